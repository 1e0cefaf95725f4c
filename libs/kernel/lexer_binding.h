// The lexer of a dialect, bound by exported name in the lexer library's
// module: mslexer (dialects 3 and 5, operations Lex_m60_DLL_...), syblexer
// (2 and 4, Lex_s10_DLL_...), pllexer (101, Lex_p23_DLL_...) and altlexer
// (1, Lex_49x_DLL_...).
#pragma once

#include <cstdint>

namespace nucleus {

struct LexerBinding {
    int32_t dialect = 0;
    int (*yylex)() = nullptr;
    void (*currentTokenPos)(int*, int*) = nullptr;
    void (*nextTokenPos)(int*, int*) = nullptr;
    char* (*yyText)() = nullptr;
    char* (*commentAddr)() = nullptr;
    char* (*quotedStringAddr)() = nullptr;

    bool Bound() const { return yylex != nullptr; }
};

// The library name and the operation tag of a dialect; false for a value
// that selects no lexer.
bool LexerOfDialect(int32_t dialect, const char** library, const char** tag);

// Binds the operations of the dialect's lexer; an unbound result (every
// pointer null) when the dialect selects no lexer, its library is not
// loaded or it lacks one of the operations the kernel calls.
LexerBinding BindLexer(int32_t dialect);

}  // namespace nucleus
