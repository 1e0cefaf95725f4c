// The module of a grammar library: one line in the source file named for its
// module key defines its string table (the messages name the library by its
// dialect tag), its LibraryModule, its static error handler and its six
// exports over the engine:
//
//   // YAC_MS60.cpp
//   #include "grammar/grammar_library.h"
//   GANTRY_GRAMMAR_LIBRARY("msgrammar", "YAC_MS60", m60)
//
// The generated parse routine must be named <tag>_yyparse (the build gives
// the grammar the prefix <tag>_yy unless told another).
#pragma once

#include <iterator>

#include "common/library_module.h"
#include "grammar/grammar_engine.h"
#include "grammar/grammar_exports.h"

// clang-format off
#define GANTRY_GRAMMAR_STRINGS(TAG)                                                                                  \
    {gantry::grammar::kMsgStackOverflow,                                                                             \
     "PARSER INTERNAL ERROR : yyParseDLL_yyparse() : Parser stack overflow (increase value of YYMAXDEPTH in file "  \
     "'BISON.SIM' or redefine it bigger if possible)."},                                                             \
    {gantry::grammar::kMsgStackAlloc,                                                                                \
     "PARSER INTERNAL ERROR : yyParseDLL_yyparse() : Can't allocate memory ('Global[Re]Alloc(...)' failed) for "    \
     "parsers' stacks growing."},                                                                                    \
    {gantry::grammar::kMsgStackLock,                                                                                 \
     "PARSER INTERNAL ERROR : yyParseDLL_yyparse() : Can't lock memory ('GlobalLock(...)' failed) for parsers' "    \
     "stacks growing."},                                                                                             \
    {gantry::grammar::kMsgReleaseUnlockStates,                                                                       \
     "PARSER INTERNAL ERROR : yy_release_memory() : GlobalUnlock(ahAlloca_ss) call returned value different of 0."}, \
    {gantry::grammar::kMsgReleaseFreeStates,                                                                         \
     "PARSER INTERNAL ERROR : yy_release_memory() : GlobalFree(ahAlloca_ss) returned ahAlloca_ss."},                 \
    {gantry::grammar::kMsgReleaseUnlockValues,                                                                       \
     "PARSER INTERNAL ERROR : yy_release_memory() : GlobalUnlock(ahAlloca_vs) call returned value different of 0."}, \
    {gantry::grammar::kMsgReleaseFreeValues,                                                                         \
     "PARSER INTERNAL ERROR : yy_release_memory() : GlobalFree(ahAlloca_vs) returned ahAlloca_vs."},                 \
    {gantry::grammar::kMsgPatternTooLong,                                                                            \
     "Parse_" TAG "_DLL_Cmds2Pattern(): Change value of define 'PATTERN_MAX_LENGHT', which is too small in "         \
     "relation to length of pattern to be created."},                                                                \
    {gantry::grammar::kMsgPatternBadIndex,                                                                           \
     "Parse_" TAG "_DLL_Cmds2Pattern(): Index calculated doesn't correspond to a valid number of son ( in "          \
     "[1..N] )."},                                                                                                   \
    {gantry::grammar::kMsgPatternDigitExpected,                                                                      \
     "Parse_" TAG "_DLL_Cmds2Pattern(): A digit in ['0'..'9'] is waited at a place where it doesn't appear."},       \
    {gantry::grammar::kMsgPatternTildeExpected,                                                                      \
     "Parse_" TAG "_DLL_Cmds2Pattern(): 1st character of a command should be in set of characters : { '~' }."},     \
    {gantry::grammar::kMsgPatternCommaExpected,                                                                      \
     "Parse_" TAG "_DLL_Cmds2Pattern(): A symbol ',' is waited at a place where it doesn't appear."},                \
    {gantry::grammar::kMsgTreePatternLength,                                                                         \
     "Parse_" TAG "_DLL_MkTree(): The length of pattern given in argument or calculated by parsing of a "            \
     "'commands' pattern doesn't correspond to number of elements in right part of a rule."},                        \
    {gantry::grammar::kMsgListPatternLength,                                                                         \
     "Parse_" TAG "_DLL_MkList(): The length of pattern given in argument doesn't correspond to number of elements " \
     "in right part of a rule -1 (because $1 is never to be specified in pattern)."},                                \
    {gantry::grammar::kMsgTreeNotBuilt,                                                                              \
     "MACRO 'MK_TREE()': The returned node, built when reducing a rule, is NULL."},                                  \
    {gantry::grammar::kMsgListNotBuilt,                                                                              \
     "MACRO 'MK_LIST()': The returned list-head, built when reducing a rule, is NULL."},                             \
    {gantry::grammar::kMsgNoTreeHandler,                                                                             \
     "Parse_" TAG "_DLL_PrepareToParse():  This function, which calls function 'ArborDLL_GetTsqlTreeId()', should "  \
     "be called only after having already successfully called function NucleusDLL_Init() !"}
// clang-format on

#define GANTRY_GRAMMAR_LIBRARY(LIBRARY, KEY, TAG) \
    GANTRY_GRAMMAR_LIBRARY_PARSER(LIBRARY, KEY, TAG, TAG##_yyparse)

// The same, for a grammar whose generated parse routine is named otherwise
// (a tag that does not start an identifier, such as 49x).
#define GANTRY_GRAMMAR_LIBRARY_PARSER(LIBRARY, KEY, TAG, PARSER)                                     \
    GANTRY_GRAMMAR_EXPORTS(TAG);                                                                     \
    int PARSER(void);                                                                                \
    namespace {                                                                                      \
    const winapi::StringEntry kGrammarStrings[] = {GANTRY_GRAMMAR_STRINGS(#TAG)};                    \
    const winapi::ExportEntry kGrammarExports[] = {                                                  \
        {"Parse_" #TAG "_DLL_PrepareToParse", winapi::AsProc(Parse_##TAG##_DLL_PrepareToParse)},     \
        {"Parse_" #TAG "_DLL_yyparse", winapi::AsProc(Parse_##TAG##_DLL_yyparse)},                   \
        {"Parse_" #TAG "_DLL_GetRoot", winapi::AsProc(Parse_##TAG##_DLL_GetRoot)},                   \
        {"Parse_" #TAG "_DLL_yyLVal", winapi::AsProc(Parse_##TAG##_DLL_yyLVal)},                     \
        {"Parse_" #TAG "_DLL_yyReducedQty", winapi::AsProc(Parse_##TAG##_DLL_yyReducedQty)},         \
        {"Parse_" #TAG "_DLL_yyAddrElt", winapi::AsProc(Parse_##TAG##_DLL_yyAddrElt)},               \
    };                                                                                               \
    /* Built at library load, before any function of the library can run. */                         \
    gantry::LibraryModule gGrammarModule(LIBRARY, KEY, __FILE__, kGrammarStrings,                    \
                                         std::size(kGrammarStrings), kGrammarExports,                \
                                         std::size(kGrammarExports));                                \
    CErrorHandler gGrammarHandler;                                                                   \
    }                                                                                                \
    gantry::LibraryModule& gantry::grammar::Module() {                                               \
        return gGrammarModule;                                                                       \
    }                                                                                                \
    CErrorHandler& gantry::grammar::ErrorHandler() {                                                 \
        return gGrammarHandler;                                                                      \
    }                                                                                                \
    int32_t Parse_##TAG##_DLL_PrepareToParse(int32_t nAction, int32_t nBuildTree, int32_t, int32_t,  \
                                             int32_t nComputeSarg, int32_t nTSQL_Version, int32_t) { \
        return gantry::grammar::PrepareToParse(nAction, nBuildTree, nComputeSarg, nTSQL_Version);    \
    }                                                                                                \
    int32_t Parse_##TAG##_DLL_yyparse(void) {                                                        \
        return gantry::grammar::Parse(&PARSER);                                                      \
    }                                                                                                \
    Node* Parse_##TAG##_DLL_GetRoot(void) {                                                          \
        return gantry::grammar::State().root;                                                        \
    }                                                                                                \
    YYSTYPE* Parse_##TAG##_DLL_yyLVal(void) {                                                        \
        return NucleusDLL_Get_yylval_ptr();                                                          \
    }                                                                                                \
    int32_t Parse_##TAG##_DLL_yyReducedQty(void) {                                                   \
        return gantry::grammar::ReducedQty();                                                        \
    }                                                                                                \
    YYSTYPE* Parse_##TAG##_DLL_yyAddrElt(int32_t i) {                                                \
        return gantry::grammar::ValueAt(i);                                                          \
    }
