// Runs one of the four lexers over a text through its exported operations.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "lexers/lexer_api.h"
#include "lexers/token_codes.h"

// What one call of yylex reported. The text is copied into a string because the lexer's own copy
// lasts only until the next scan.
struct Lexed {
    int code;
    std::string text;
    int row, col, nextRow, nextCol;
    int length;
};

// The operations of one lexer library.
struct LexerOps {
    const char* tag;
    void (*prepare)(HWND, const char*, unsigned long);
    void (*goMatching)(int);
    void (*params)(int, int, int);
    int (*yylex)();
    void (*current)(int*, int*);
    void (*next)(int*, int*);
    char* (*text)();
    char* (*comment)();
    char* (*quoted)();
    int (*leng)();
};

// The # makes the tag a string and ## pastes it into the function names, so 49x works although it
// is no identifier by itself: the pasted result starts with Lex_.
#define LEXER_OPS(tag)                                                                                   \
    LexerOps {                                                                                           \
#tag, Lex_##tag##_DLL_PrepareToScan, Lex_##tag##_DLL_EnableGoMatching,                           \
            Lex_##tag##_DLL_SetAdditionalParams, Lex_##tag##_DLL_yylex, Lex_##tag##_DLL_CurrentTokenPos, \
            Lex_##tag##_DLL_NextTokenPos, Lex_##tag##_DLL_yyText, Lex_##tag##_DLL_CommentAddr,           \
            Lex_##tag##_DLL_QuotedStringAddr, Lex_##tag##_DLL_yyLeng                                     \
    }

inline const LexerOps kM60 = LEXER_OPS(m60);
inline const LexerOps kS10 = LEXER_OPS(s10);
inline const LexerOps k49x = LEXER_OPS(49x);
inline const LexerOps kP23 = LEXER_OPS(p23);

// Every token up to and including the end (0) or the first error.
inline std::vector<Lexed> LexAll(const LexerOps& ops, const std::string& text, bool go = false) {
    ops.prepare(nullptr, text.data(), static_cast<unsigned long>(text.size()));
    ops.goMatching(go ? 1 : 0);
    ops.params(0, -1, 0);
    std::vector<Lexed> tokens;
    // The cap ends the loop if a lexer never reaches an end or error code; a text of more tokens
    // would be cut off here.
    for (int i = 0; i < 10000; ++i) {
        Lexed t{};
        t.code = ops.yylex();
        ops.current(&t.row, &t.col);
        ops.next(&t.nextRow, &t.nextCol);
        // Comments and strings are read through their own operations, so the tests exercise those
        // too.
        t.text = t.code == TOKEN_COMMENT ? ops.comment() : t.code == TOKEN_STRING ? ops.quoted() : ops.text();
        t.length = ops.leng();
        tokens.push_back(t);
        // Keyword codes stop at 636 and errors start at 32000, so this catches the end and errors
        // only.
        if (t.code <= 0 || t.code >= 32000) break;
    }
    // The switch stays set in the lexer between texts; left on, it would change later runs that
    // set up the lexer without this function.
    ops.goMatching(0);
    return tokens;
}

inline std::vector<int> Codes(const std::vector<Lexed>& tokens) {
    std::vector<int> codes;
    for (const Lexed& t : tokens) codes.push_back(t.code);
    return codes;
}
