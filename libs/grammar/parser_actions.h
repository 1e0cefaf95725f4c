// Included by every grammar file in its `%code` section: the parser's token
// source and syntax-error hook, and the one-line forms of the reduce
// actions. In an action, `$$` is the parser's `yyval`; the forms read the
// rule's values through the engine's accessors.
//
//   BUILD_TREE(kind, pattern)  $$ = a node of kind over the kept values
//   BUILD_LIST(kind, pattern)  $$ = $1 with the kept values appended
//   SET_ROOT()                 the start rule's value becomes the root
//   GATE(condition)            the parse ends with 1 unless the condition holds
//   CONTEXT(i), DIALECT()      context word i (set by markers), dialect value
//   SARG_ON()                  annotate: with the SARG flag only
//
//   GANTRY_KEYWORD_CODE(NAME)  checks at compile time that the token NAME has
//                              the code KW_NAME of the shared token table
//   GANTRY_TOKEN_CODE(NAME, CODE)  the same against any TOKEN_ constant
//
// A pattern is null (keep every value), a selection pattern ("*_*") or a
// command pattern ("~2"). Without the build flag BUILD_TREE and BUILD_LIST
// leave $$ as it is ($1, or null for an empty rule).
#pragma once

#include "grammar/parser_top.h"

// The token kernel's next token; its leaf becomes the token's value.
static int yylex(void) {
    int32_t code = NucleusDLL_FetchToken();
    yylval = *NucleusDLL_Get_yylval_ptr();
    return gantry::grammar::TokenFor(code);
}

// Syntax errors end the parse without a message (there is no recovery).
static void yyerror(const char*) {}

#define BUILD_TREE(kind, pattern)                                                          \
    do {                                                                                   \
        if (gantry::grammar::Building()) {                                                 \
            yyval.leaf = gantry::grammar::MkTree((kind), (pattern));                       \
            if (yyval.leaf == nullptr) {                                                   \
                gantry::grammar::BuildFailed(gantry::grammar::kMsgTreeNotBuilt, __LINE__); \
                YYABORT;                                                                   \
            }                                                                              \
        }                                                                                  \
    } while (0)

#define BUILD_LIST(kind, pattern)                                                          \
    do {                                                                                   \
        if (gantry::grammar::Building()) {                                                 \
            yyval.leaf = gantry::grammar::MkList((kind), (pattern));                       \
            if (yyval.leaf == nullptr) {                                                   \
                gantry::grammar::BuildFailed(gantry::grammar::kMsgListNotBuilt, __LINE__); \
                YYABORT;                                                                   \
            }                                                                              \
        }                                                                                  \
    } while (0)

#define SET_ROOT() gantry::grammar::SetRoot(yyval)

#define GATE(condition)            \
    do {                           \
        if (!(condition)) YYABORT; \
    } while (0)

#define CONTEXT(i) (gantry::grammar::State().context[(i)])
#define DIALECT() (gantry::grammar::State().dialect)
#define SARG_ON() (gantry::grammar::sarg::On())

#define GANTRY_KEYWORD_CODE(NAME) \
    static_assert(T_##NAME == KW_##NAME, "the token " #NAME " must have the code of its keyword")
#define GANTRY_TOKEN_CODE(NAME, CODE) \
    static_assert(T_##NAME == (CODE), "the token " #NAME " must have the code of the token table")
