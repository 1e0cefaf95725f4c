// Included by every grammar file in its `%code top` section, ahead of the
// generated parser's renaming of YYSTYPE: the kernel's parser value becomes
// the parser's value type (one type for the kernel and every grammar), and
// the stacks grow through the engine's hook.
//
//   %code top { #include "grammar/parser_top.h" }
//   %define api.value.type {GrammarValue}
//   %code { #include "grammar/parser_actions.h" }
#pragma once

#include "grammar/grammar_engine.h"
#include "grammar/node_kinds.h"
#include "grammar/sarg_calculus.h"
#include "grammar/tree_actions.h"
#include "kernel/nucleus.h"

using GrammarValue = YYSTYPE;

// The skeleton keeps a memory-exhausted exit that the growth hook never
// takes.
#pragma GCC diagnostic ignored "-Wunused-label"

#define YYINITDEPTH 400
#define YYMAXDEPTH 131072
#define yyoverflow(message, states, stateBytes, values, valueBytes, capacity) \
    gantry::grammar::GrowStacks((states), (stateBytes), (values), (capacity))
