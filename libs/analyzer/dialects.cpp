// The dialect table: each dialect value bound to its lexer library and to
// the exports of its grammar library.

#include "analyzer/dialects.h"

#include <iterator>

#include "grammar/grammar_exports.h"
#include "lexers/lexer_api.h"

// Binds each dialect value to a table of lexer functions and a table of grammar functions, so that
// the analysis calls them through pointers without naming a library. The macros build these tables
// from a tag, build switches decide whether the s10 and 49x grammars take part, and FindDialect
// looks up the finished row.
GANTRY_GRAMMAR_EXPORTS(m60);
GANTRY_GRAMMAR_EXPORTS(p23);
#if GANTRY_ANALYST_S10
GANTRY_GRAMMAR_EXPORTS(s10);
#endif
#if GANTRY_ANALYST_49X
GANTRY_GRAMMAR_EXPORTS(49x);
#endif

namespace analyst {
namespace {

// The initialisers are positional and must follow the order of LexerOps. Several members share a
// type, such as yyText and commentAddr, so a swap would still compile.
#define ANALYST_LEXER(tag)                       \
    const LexerOps kLexer_##tag =                \
        {                                        \
            Lex_##tag##_DLL_PrepareToScan,       \
            Lex_##tag##_DLL_EnableGoMatching,    \
            Lex_##tag##_DLL_SetAdditionalParams, \
            Lex_##tag##_DLL_yylex,               \
            Lex_##tag##_DLL_CurrentTokenPos,     \
            Lex_##tag##_DLL_NextTokenPos,        \
            Lex_##tag##_DLL_yyText,              \
            Lex_##tag##_DLL_CommentAddr,         \
            Lex_##tag##_DLL_QuotedStringAddr,    \
            Lex_##tag##_DLL_yyLeng,              \
    }

#define ANALYST_GRAMMAR(tag)                                                                        \
    const GrammarOps kGrammar_##tag = {Parse_##tag##_DLL_PrepareToParse, Parse_##tag##_DLL_yyparse, \
                                       Parse_##tag##_DLL_GetRoot}

// All four lexers are bound whatever the switches, so a dialect without its grammar can still be
// lexed with nAction 1.
ANALYST_LEXER(49x);
ANALYST_LEXER(s10);
ANALYST_LEXER(m60);
ANALYST_LEXER(p23);

ANALYST_GRAMMAR(m60);
ANALYST_GRAMMAR(p23);
#if GANTRY_ANALYST_S10
ANALYST_GRAMMAR(s10);
constexpr const GrammarOps* kGrammarS10 = &kGrammar_s10;
#else
// A null keeps the rows of kDialects the same in every build.
constexpr const GrammarOps* kGrammarS10 = nullptr;
#endif
#if GANTRY_ANALYST_49X
ANALYST_GRAMMAR(49x);
constexpr const GrammarOps* kGrammar49x = &kGrammar_49x;
#else
constexpr const GrammarOps* kGrammar49x = nullptr;
#endif

// The plain and FULL values share lexer and grammar; the analysis passes the dialect value on to
// both.
const Dialect kDialects[] = {
    {TSQL_49X, &kLexer_49x, kGrammar49x, kMsgPrepare49x, true},
    {TSQL_S10, &kLexer_s10, kGrammarS10, kMsgPrepareS10, true},
    {TSQL_M60, &kLexer_m60, &kGrammar_m60, kMsgPrepareM60, true},
    {TSQL_S10_FULL, &kLexer_s10, kGrammarS10, kMsgPrepareS10, true},
    {TSQL_M60_FULL, &kLexer_m60, &kGrammar_m60, kMsgPrepareM60, true},
    {TSQL_P23, &kLexer_p23, &kGrammar_p23, kMsgPrepareP23, false},
};

}  // namespace

// The result points into the static table: callers must not free it, and it stays valid between
// calls.
const Dialect* FindDialect(int32_t value) {
    for (const Dialect& d : kDialects)
        if (d.value == value) return &d;
    return nullptr;
}

}  // namespace analyst
