// The ten operations every lexer library exports, named with its dialect
// tag (Lex_m60_DLL_yylex, ...), over one scanner of the library, and the
// library's registration in the module registry, through which the token
// kernel binds the operations by name.
//
//   PrepareToScan(window, text, length)  scanning starts at the text's start;
//                                        the text must stay valid while scanned
//   EnableGoMatching(on)                 "go" alone on its row becomes 410
//   SetAdditionalParams(dialect, -1, param)  kept; no effect on the tokens
//   yylex()                              the next code; 0 at the end
//   CurrentTokenPos(row, column)         the token's first row and column
//   NextTokenPos(row, column)            the position right after the token
//   yyText(), CommentAddr(), QuotedStringAddr()  the token's text as written
//   yyLeng()                             its length
//
// A lexer error (32000 a NUL byte, 32001 a byte that starts no token, 32002
// the text ends inside a string, a bracketed name or a comment) reports the
// position of the offending token and its text so far. At the end of the
// text the position is the end position and the length 0.
#pragma once

#include <iterator>

#include "gantry_export.h"
#include "lexers/lexer_api.h"
#include "lexers/scanner.h"
#include "winapi/module.h"
#include "winapi/window.h"

#define GANTRY_LEXER_LIBRARY(tag, libraryName, scanner)                                                  \
    GANTRY_C_EXPORT void Lex_##tag##_DLL_PrepareToScan(HWND, const char* text, unsigned long length) {   \
        scanner.Prepare(text, length);                                                                   \
    }                                                                                                    \
    GANTRY_C_EXPORT void Lex_##tag##_DLL_EnableGoMatching(int on) {                                      \
        scanner.SetGoMatching(on != 0);                                                                  \
    }                                                                                                    \
    GANTRY_C_EXPORT void Lex_##tag##_DLL_SetAdditionalParams(int dialect, int param2, int param3) {      \
        scanner.SetParams(dialect, param2, param3);                                                      \
    }                                                                                                    \
    GANTRY_C_EXPORT int Lex_##tag##_DLL_yylex(void) {                                                    \
        return scanner.Scan();                                                                           \
    }                                                                                                    \
    GANTRY_C_EXPORT void Lex_##tag##_DLL_CurrentTokenPos(int* row, int* column) {                        \
        if (row != nullptr) *row = scanner.Current().first.row;                                          \
        if (column != nullptr) *column = scanner.Current().first.col;                                    \
    }                                                                                                    \
    GANTRY_C_EXPORT void Lex_##tag##_DLL_NextTokenPos(int* row, int* column) {                           \
        if (row != nullptr) *row = scanner.Current().next.row;                                           \
        if (column != nullptr) *column = scanner.Current().next.col;                                     \
    }                                                                                                    \
    GANTRY_C_EXPORT char* Lex_##tag##_DLL_yyText(void) {                                                 \
        return scanner.Text();                                                                           \
    }                                                                                                    \
    GANTRY_C_EXPORT char* Lex_##tag##_DLL_CommentAddr(void) {                                            \
        return scanner.Text();                                                                           \
    }                                                                                                    \
    GANTRY_C_EXPORT char* Lex_##tag##_DLL_QuotedStringAddr(void) {                                       \
        return scanner.Text();                                                                           \
    }                                                                                                    \
    GANTRY_C_EXPORT int Lex_##tag##_DLL_yyLeng(void) {                                                   \
        return static_cast<int>(scanner.Current().text.size());                                          \
    }                                                                                                    \
    namespace {                                                                                          \
    const winapi::ExportEntry kLexerExports[] = {                                                        \
        {"Lex_" #tag "_DLL_PrepareToScan", winapi::AsProc(Lex_##tag##_DLL_PrepareToScan)},               \
        {"Lex_" #tag "_DLL_EnableGoMatching", winapi::AsProc(Lex_##tag##_DLL_EnableGoMatching)},         \
        {"Lex_" #tag "_DLL_SetAdditionalParams", winapi::AsProc(Lex_##tag##_DLL_SetAdditionalParams)},   \
        {"Lex_" #tag "_DLL_yylex", winapi::AsProc(Lex_##tag##_DLL_yylex)},                               \
        {"Lex_" #tag "_DLL_CurrentTokenPos", winapi::AsProc(Lex_##tag##_DLL_CurrentTokenPos)},           \
        {"Lex_" #tag "_DLL_NextTokenPos", winapi::AsProc(Lex_##tag##_DLL_NextTokenPos)},                 \
        {"Lex_" #tag "_DLL_yyText", winapi::AsProc(Lex_##tag##_DLL_yyText)},                             \
        {"Lex_" #tag "_DLL_CommentAddr", winapi::AsProc(Lex_##tag##_DLL_CommentAddr)},                   \
        {"Lex_" #tag "_DLL_QuotedStringAddr", winapi::AsProc(Lex_##tag##_DLL_QuotedStringAddr)},         \
        {"Lex_" #tag "_DLL_yyLeng", winapi::AsProc(Lex_##tag##_DLL_yyLeng)},                             \
    };                                                                                                   \
    const lexers::LexerRegistration kRegistration(libraryName, kLexerExports, std::size(kLexerExports)); \
    }

namespace lexers {

// Registers the library under its name for its lifetime.
class LexerRegistration {
public:
    LexerRegistration(const char* name, const winapi::ExportEntry* exports, std::size_t count)
        : module_(winapi::RegisterModule(name, nullptr, 0, exports, count)) {}
    ~LexerRegistration() {
        if (module_ != nullptr) winapi::UnregisterModule(module_);
    }
    LexerRegistration(const LexerRegistration&) = delete;
    LexerRegistration& operator=(const LexerRegistration&) = delete;

private:
    HINSTANCE module_;
};

}  // namespace lexers
