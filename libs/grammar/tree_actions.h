// The tree-building operations of the reduce actions, and the small parts
// the actions are made of besides them: column marks, the direction of a
// procedure parameter and the meta-command calls.
//
// A rule's values are read through the engine's accessors (ReducedQty,
// ValueAt); nodes and lists are built in the tree handler that
// PrepareToParse stored.
#pragma once

#include <cstdint>

#include "grammar/grammar_engine.h"

namespace gantry::grammar {

// Longest selection pattern a command pattern can be translated into.
inline constexpr int kPatternMaxLength = 256;

// A command pattern ("~2", "~1,~3": the positions to leave out) as a
// selection pattern of n characters ('*' keep, '_' leave out) in the
// module's pattern buffer; null after filing error 100 to 104.
const char* Cmds2Pattern(const char* commands, int32_t n);

// A node of `kind` over the rule's values, all of them (no pattern) or
// those the pattern keeps; null when nothing is kept or on failure (105 for
// a pattern of the wrong length).
Node* MkTree(int32_t kind, const char* pattern);

// $1 with the rule's further values appended (one value as it is, several
// under an ABSTRACT node); null when nothing is appended or on failure (106,
// 110).
ListHead* MkList(int32_t kind, const char* pattern);

// A build that gave null: files 107 or 108, tells the kernel and makes the
// parse end with -4.
void BuildFailed(int message, int sourceLine);

// Builds are made only with the build flag.
inline bool Building() {
    return State().buildTree != 0;
}

// With the build flag, marks an identifier or single-character leaf as a
// column name (first byte of its mark word).
void MarkColumn(void* leaf);

// The kind of a parameter followed by a word: `outKind` when the word's
// first leaf reads "OUT", `outputKind` for "OUTPUT" (letter case aside),
// else `otherKind`.
int32_t DirectionKind(void* word, int32_t outKind, int32_t outputKind, int32_t otherKind);

// The meta-command calls, made only with the build flag.
void MetaConfirm(int32_t flag);
void MetaField(void* prompt, void* variable, void* datatype, int32_t presence, void* defaultClause);

}  // namespace gantry::grammar
