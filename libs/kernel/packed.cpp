// The packed writers: a compact text of a tree with one blank between
// tokens, none around a single character and "go" on a line of its own,
// and their length counterparts.

#include <cstring>

#include "kernel/kernel_module.h"

namespace nucleus {

const char kPackedWriterNames[] =
    "NucleusDLL_Append_SglId,NucleusDLL_Append_Keyword,NucleusDLL_Append_Cst,NucleusDLL_Append_SglCh";

WriterState& Writer() {
    static WriterState state;
    return state;
}

void StartAt(char* text) {
    Writer().base = text;
    Writer().cursor = text;
}

void KeepCursorIn(char* text) {
    WriterState& w = Writer();
    if (w.base != text || w.cursor == nullptr) {
        w.base = text;
        w.cursor = text + std::strlen(text);
    }
}

bool WriteAtCursor(const char* piece, std::size_t length) {
    WriterState& w = Writer();
    char* after = ArborDLL_TxtAppend(w.cursor, piece, length);
    if (after == nullptr) return false;
    w.cursor = after;
    return true;
}

}  // namespace nucleus

using namespace nucleus;

namespace {

const char kPackedLengthNames[] =
    "NucleusDLL_AppendLength_SglId,NucleusDLL_AppendLength_Keyword,NucleusDLL_AppendLength_Cst,"
    "NucleusDLL_AppendLength_SglCh";

// A text the length writers are walked over; the tree manager empties it,
// nothing else is written into it.
char gPlaceholder[1];

// Keyword, Cst and SglId: the blank that separates the token from the one
// before it, then the token's text.
void WriteWord(char* text, const char* word, bool isGo) {
    WriterState& w = Writer();
    if (text[0] == '\0') {
        StartAt(text);
        w.glue = 1;
    } else {
        KeepCursorIn(text);
    }
    bool blank = false;
    if (w.glue == 0)
        blank = WriteAtCursor(" ", 1);
    else
        w.cursor += std::strlen(w.cursor);
    if (isGo) {
        if (blank) *--w.cursor = '\0';
        if (WriteAtCursor("\r\n", 2) && WriteAtCursor(word, std::strlen(word))) WriteAtCursor("\r\n", 2);
        w.glue = 1;
    } else {
        WriteAtCursor(word, std::strlen(word));
        w.glue = 0;
    }
}

void CountWord(const char* word, bool isGo) {
    WriterState& w = Writer();
    if (w.counter == 0) w.glue = 1;
    if (w.glue == 0) ++w.counter;
    if (isGo) {
        if (w.glue == 0) --w.counter;
        w.counter += 6;
        w.glue = 1;
    } else {
        w.counter += static_cast<long>(std::strlen(word));
        w.glue = 0;
    }
}

}  // namespace

void NucleusDLL_Append_SglId(char* text, void* leaf) {
    if (text != nullptr && leaf != nullptr) WriteWord(text, SglIdText(static_cast<SglId*>(leaf)), false);
}

void NucleusDLL_Append_Keyword(char* text, void* leaf) {
    if (text == nullptr || leaf == nullptr) return;
    auto* keyword = static_cast<Keyword*>(leaf);
    char buffer[kKeywordBufferSize];
    WriteWord(text, KeywordLeafText(keyword, buffer), keyword->code == KW_GO);
}

void NucleusDLL_Append_Cst(char* text, void* leaf) {
    if (text == nullptr || leaf == nullptr) return;
    const char* cst = static_cast<Cst*>(leaf)->szCst;
    WriteWord(text, cst != nullptr ? cst : "", false);
}

void NucleusDLL_Append_SglCh(char* text, void* leaf) {
    if (text == nullptr || leaf == nullptr) return;
    if (text[0] == '\0')
        StartAt(text);
    else
        KeepCursorIn(text);
    WriteAtCursor(&static_cast<SglCh*>(leaf)->character, 1);
    Writer().glue = 1;
}

void NucleusDLL_AppendLength_SglId(char*, void* leaf) {
    if (leaf != nullptr) CountWord(SglIdText(static_cast<SglId*>(leaf)), false);
}

void NucleusDLL_AppendLength_Keyword(char*, void* leaf) {
    if (leaf == nullptr) return;
    auto* keyword = static_cast<Keyword*>(leaf);
    char buffer[kKeywordBufferSize];
    CountWord(KeywordLeafText(keyword, buffer), keyword->code == KW_GO);
}

void NucleusDLL_AppendLength_Cst(char*, void* leaf) {
    if (leaf == nullptr) return;
    const char* cst = static_cast<Cst*>(leaf)->szCst;
    CountWord(cst != nullptr ? cst : "", false);
}

void NucleusDLL_AppendLength_SglCh(char*, void* leaf) {
    if (leaf == nullptr) return;
    ++Writer().counter;
    Writer().glue = 1;
}

long NucleusDLL_Tree_2_PackedLength(int32_t handler, void* root) {
    if (root == nullptr) return 0;
    Writer().counter = 0;
    if (ArborDLL_FctsForTxtWrite(handler, Instance(), NUCLEUS_LEAF_ALPHABET, kPackedLengthNames) == 0) {
        File(kMsgPackedInstall, __LINE__);
        return -1;
    }
    ArborDLL_StrWriteTree(handler, gPlaceholder, root);
    if (ArborDLL_FctsForTxtWrite(handler, Instance(), NUCLEUS_LEAF_ALPHABET, kPackedWriterNames) == 0) {
        File(kMsgPackedRestore, __LINE__);
        return -1;
    }
    return Writer().counter;
}
