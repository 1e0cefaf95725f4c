// Search-argument (SARG) annotation of the nodes of expressions and search
// conditions.
//
// The readers give a default when the SARG flag is off or the value is not
// a node or a list (null or a leaf): Cste 1, Col 0, Ope 0, Sarg 2 (Always),
// Word 0. The writers change nothing then. Each Annotate function writes,
// in this order, the Cste flag, the SARG value and the Join flag of `node`
// ($$) from the values of the rule that built it.
#pragma once

#include <cstdint>

#include "grammar/grammar_engine.h"
#include "tree/arbor_sarg.h"

namespace gantry::grammar::sarg {

bool On();

int32_t Cste(const void* value);
int32_t Col(const void* value);
int32_t Ope(const void* value);
int32_t Sarg(const void* value);
uint32_t Word(const void* value);

void SetCste(void* node, bool flag);
void SetCol(void* node, bool flag);
void SetOpe(void* node, bool flag);
void SetJoin(void* node, bool flag);
void SetOuterJoin(void* node, bool flag);
void SetSarg(void* node, int32_t value);
void Copy(void* node, const void* from);  // SARG_Set(node, Word(from))

// The SARG value of an AND or OR of two conditions.
int32_t Combine(int32_t a, int32_t b);
// The SARG value of NOT over a condition of SARG value a.
int32_t Negate(int32_t a);

// Cste := the AND of the operands' Cste (an arithmetic node, CASE, WHEN,
// function calls, lists, SELECT).
void AllConstant(void* node, const void* a, const void* b = nullptr, const void* c = nullptr);

// 9110 AND, 9111 OR.
void AndOr(void* node, const void* left, const void* right);
// 9112 NOT.
void Not(void* node, const void* condition);
// 9120: left op right.
void Comparison(void* node, const void* left, const void* op, const void* right);
// 9121-9123: left op ANY|SOME|ALL subquery.
void Quantified(void* node, const void* left, const void* op, const void* subquery);
// 9128 (match 1) and 9129 (match 0): left [NOT] IN subquery.
void InSubquery(void* node, const void* left, const void* subquery, int32_t match);
// 9130 (match 1) and 9131 (match 0): left [NOT] IN ( list ).
void InList(void* node, const void* left, const void* list, int32_t match);
// 9136 (match 1) and 9137 (match 0): value [NOT] BETWEEN low AND high.
void Between(void* node, const void* value, const void* low, const void* high, int32_t match);
// 9138 (match 1) and 9139 (match 0): value IS [NOT] NULL.
void IsNull(void* node, const void* value, int32_t match);
// 9134 (match 1) and 9135 (match 0): left [NOT] LIKE pattern [escape].
void Like(void* node, const void* left, const void* pattern, const void* escape, int32_t match);
// 9124 EXISTS, 9125 TSEQUAL: Cste as given, SARG value NEVER.
void Never(void* node, int32_t cste);
// 9126, 9127: the outer-join operators.
void OuterJoin(void* node);

}  // namespace gantry::grammar::sarg
