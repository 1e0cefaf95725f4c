// A lexer of the tests: it replays a table of token codes, texts and
// positions, and registers itself under the four lexer libraries' names so
// that the kernel binds it as the lexer of every dialect.
#pragma once

#include <string>
#include <vector>

struct ScriptToken {
    int code;
    std::string text;      // yyText, or the comment's / quoted string's text
    int row, col;          // CurrentTokenPos
    int nextRow, nextCol;  // NextTokenPos
};

namespace scripted_lexer {

// Registers the lexer modules (mslexer, syblexer, altlexer, pllexer).
void Register();
void Unregister();

// Replaces the script; the next yylex returns its first token. After the
// last token every yylex returns 0 at the end position of the last token.
void Load(std::vector<ScriptToken> script);

// Number of yylex calls since the last Load.
int Calls();

}  // namespace scripted_lexer
