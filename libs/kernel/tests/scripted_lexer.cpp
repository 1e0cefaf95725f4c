/*
 * Replays a prepared list of tokens under the export names of the lexers. Load sets the script,
 * each Yylex makes the next entry current, and the position, text and length functions answer from
 * that entry until the next call. All four modules share this state, so one script serves every
 * dialect.
 */
#include "scripted_lexer.h"

#include <iterator>

#include "winapi/module.h"

namespace {

std::vector<ScriptToken> gScript;
std::size_t gNext = 0;
int gCalls = 0;
ScriptToken gCurrent{0, "", 1, 1, 1, 1};
HINSTANCE gModules[4] = {};

int Yylex() {
    ++gCalls;
    if (gNext < gScript.size()) {
        gCurrent = gScript[gNext++];
    } else {
        int row = gCurrent.nextRow, col = gCurrent.nextCol;
        // The end token is empty, so its next position equals its start and further calls stay at
        // the same place.
        gCurrent = ScriptToken{0, "", row, col, row, col};
    }
    return gCurrent.code;
}

void CurrentTokenPos(int* row, int* col) {
    *row = gCurrent.row;
    *col = gCurrent.col;
}

void NextTokenPos(int* row, int* col) {
    *row = gCurrent.nextRow;
    *col = gCurrent.nextCol;
}

char* Text() {
    // The pointer leads into the current token and holds only until the next Yylex or Load.
    return gCurrent.text.data();
}
int Leng() {
    return static_cast<int>(gCurrent.text.size());
}

// The tag is used both as a string in the export names and as part of the array's name.
#define SCRIPTED_EXPORTS(tag)                                                  \
    const winapi::ExportEntry kExports_##tag[] = {                             \
        {"Lex_" #tag "_DLL_yylex", winapi::AsProc(Yylex)},                     \
        {"Lex_" #tag "_DLL_CurrentTokenPos", winapi::AsProc(CurrentTokenPos)}, \
        {"Lex_" #tag "_DLL_NextTokenPos", winapi::AsProc(NextTokenPos)},       \
        {"Lex_" #tag "_DLL_yyText", winapi::AsProc(Text)},                     \
        {"Lex_" #tag "_DLL_CommentAddr", winapi::AsProc(Text)},                \
        {"Lex_" #tag "_DLL_QuotedStringAddr", winapi::AsProc(Text)},           \
        {"Lex_" #tag "_DLL_yyLeng", winapi::AsProc(Leng)},                     \
    };

SCRIPTED_EXPORTS(m60)
SCRIPTED_EXPORTS(s10)
SCRIPTED_EXPORTS(49x)
SCRIPTED_EXPORTS(p23)

}  // namespace

namespace scripted_lexer {

void Register() {
    gModules[0] = winapi::RegisterModule("mslexer", nullptr, 0, kExports_m60, std::size(kExports_m60));
    gModules[1] = winapi::RegisterModule("syblexer", nullptr, 0, kExports_s10, std::size(kExports_s10));
    gModules[2] = winapi::RegisterModule("altlexer", nullptr, 0, kExports_49x, std::size(kExports_49x));
    gModules[3] = winapi::RegisterModule("pllexer", nullptr, 0, kExports_p23, std::size(kExports_p23));
}

void Unregister() {
    for (HINSTANCE& m : gModules) {
        if (m != nullptr) winapi::UnregisterModule(m);
        // Clearing the handle makes a second Unregister harmless.
        m = nullptr;
    }
}

void Load(std::vector<ScriptToken> script) {
    gScript = std::move(script);
    gNext = 0;
    gCalls = 0;
    // With an empty script the end is reported at row 1, column 1.
    gCurrent = ScriptToken{0, "", 1, 1, 1, 1};
}

int Calls() {
    return gCalls;
}

}  // namespace scripted_lexer
