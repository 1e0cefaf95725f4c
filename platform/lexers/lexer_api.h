// The operations of the four lexer libraries, for their callers: mslexer
// (tag m60), syblexer (s10), altlexer (49x) and pllexer (p23). What each
// operation does is described in lexers/lexer_library.h; the token codes are
// in lexers/token_codes.h.
#pragma once

#include "gantry_export.h"
#include "winapi/window.h"

#define GANTRY_LEXER_DECLARE(tag)                                                                            \
    GANTRY_C_EXPORT void Lex_##tag##_DLL_PrepareToScan(HWND window, const char* text, unsigned long length); \
    GANTRY_C_EXPORT void Lex_##tag##_DLL_EnableGoMatching(int on);                                           \
    GANTRY_C_EXPORT void Lex_##tag##_DLL_SetAdditionalParams(int dialect, int param2, int param3);           \
    GANTRY_C_EXPORT int Lex_##tag##_DLL_yylex(void);                                                         \
    GANTRY_C_EXPORT void Lex_##tag##_DLL_CurrentTokenPos(int* row, int* column);                             \
    GANTRY_C_EXPORT void Lex_##tag##_DLL_NextTokenPos(int* row, int* column);                                \
    GANTRY_C_EXPORT char* Lex_##tag##_DLL_yyText(void);                                                      \
    GANTRY_C_EXPORT char* Lex_##tag##_DLL_CommentAddr(void);                                                 \
    GANTRY_C_EXPORT char* Lex_##tag##_DLL_QuotedStringAddr(void);                                            \
    GANTRY_C_EXPORT int Lex_##tag##_DLL_yyLeng(void);

GANTRY_LEXER_DECLARE(m60)
GANTRY_LEXER_DECLARE(s10)
GANTRY_LEXER_DECLARE(49x)
GANTRY_LEXER_DECLARE(p23)
