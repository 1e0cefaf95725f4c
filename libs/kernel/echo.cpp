// The echo of tokens into an edit window, and the display functions of the
// four leaf kinds.

#include <cstring>

#include "kernel/kernel_module.h"
#include "winapi/editsink.h"

namespace {

struct EchoState {
    int32_t currentRow = 1;
    int32_t startCol = 0;  // 0: nothing echoed since the restart
    int32_t lastNextRow = 0;
    int32_t lastNextCol = 0;
    int32_t newline = 0;
};

EchoState& Echo() {
    static EchoState state;
    return state;
}

// Appends at the end of the window's text: select the end, scroll the caret
// into view, replace the selection.
void AppendPiece(HWND window, const char* piece) {
    SendMessageA(window, EM_SETSEL, static_cast<WPARAM>(-1), static_cast<LPARAM>(-1));
    SendMessageA(window, EM_SCROLLCARET, 0, 0);
    SendMessageA(window, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(piece));
}

void AppendLineBreaks(HWND window, int32_t count) {
    for (int32_t i = 0; i < count; ++i) AppendPiece(window, "\r\n");
}

// Blanks go out in runs of a fixed buffer.
void AppendBlanks(HWND window, int32_t count) {
    char blanks[65];
    while (count > 0) {
        int32_t n = count < 64 ? count : 64;
        std::memset(blanks, ' ', static_cast<std::size_t>(n));
        blanks[n] = '\0';
        AppendPiece(window, blanks);
        count -= n;
    }
}

void DisplayLeaf(HWND window, void* leaf, const char* text) {
    const TokInfo* pos = nucleus::LeafPosition(leaf);
    if (pos == nullptr) return;
    NucleusDLL_DisplayComments(window, pos->comments);
    NucleusDLL_DisplayToken(0, text, window, pos);
}

}  // namespace

void NucleusDLL_DisplayToken(int32_t restart, const char* text, HWND window, const TokPos* position) {
    EchoState& e = Echo();
    if (restart != 0) {
        e.newline = 0;
        e.currentRow = 1;
        e.startCol = 0;
        return;
    }
    if (position == nullptr) return;
    const int32_t r1 = position->firstRow, c1 = position->firstCol;
    if (e.startCol != 0) {
        if (r1 == e.lastNextRow) {
            if (c1 > e.lastNextCol) AppendBlanks(window, c1 - e.lastNextCol);
        } else {
            AppendLineBreaks(window, r1 - (e.newline == 0 ? e.currentRow : e.lastNextRow));
            AppendBlanks(window, c1 - 1);
        }
    } else {
        AppendLineBreaks(window, r1 - 1);
        AppendBlanks(window, c1 - 1);
    }
    e.currentRow = r1;
    e.startCol = c1;
    e.lastNextRow = position->nextRow;
    e.lastNextCol = position->nextCol;
    if (text != nullptr) {
        AppendPiece(window, text);
        e.newline = std::strchr(text, '\n') != nullptr ? 1 : 0;
    }
}

void NucleusDLL_DisplayComments(HWND window, Comment* list) {
    for (Comment* c = list; c != nullptr; c = c->next)
        NucleusDLL_DisplayToken(0, c->lpComTxt, window, &c->pos);
}

void NucleusDLL_Display_SglId(HWND window, void* leaf) {
    if (leaf != nullptr) DisplayLeaf(window, leaf, nucleus::SglIdText(static_cast<SglId*>(leaf)));
}

void NucleusDLL_Display_Keyword(HWND window, void* leaf) {
    if (leaf == nullptr) return;
    char buffer[nucleus::kKeywordBufferSize];
    DisplayLeaf(window, leaf, nucleus::KeywordLeafText(static_cast<Keyword*>(leaf), buffer));
}

void NucleusDLL_Display_Cst(HWND window, void* leaf) {
    if (leaf == nullptr) return;
    const char* text = static_cast<Cst*>(leaf)->szCst;
    DisplayLeaf(window, leaf, text != nullptr ? text : "");
}

void NucleusDLL_Display_SglCh(HWND window, void* leaf) {
    if (leaf == nullptr) return;
    const char text[2] = {static_cast<SglCh*>(leaf)->character, '\0'};
    DisplayLeaf(window, leaf, text);
}
