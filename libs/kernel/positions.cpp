// Position queries on leaves.

#include "kernel/kernel_module.h"

using namespace nucleus;

namespace {

// The position of a leaf for the getters: null after filing why for a
// killed leaf or a record that is no leaf (tree nodes included).
const TokInfo* PositionOf(void* leaf) {
    // The leaf is read before any test for null, so callers must rule out null first, as both
    // getters do.
    SonKind kind = static_cast<TreeElt*>(leaf)->kind;
    if (kind == KILLED) {
        File(kMsgKilledLeaf, __LINE__);
        return nullptr;
    }
    // A comment pseudo leaf carries comments but stands for no token, so it is turned into null
    // before LeafPosition is asked. It then ends in the same message as a record of unknown kind.
    const TokInfo* pos = kind == COMMENT_PSEUDO_LEAF ? nullptr : LeafPosition(leaf);
    if (pos == nullptr) File(kMsgAppendUnknownLeaf, __LINE__);
    return pos;
}

// Either pointer may be null, which lets a caller ask for the row or the column alone.
void Give(int32_t* row, int32_t* column, int32_t r, int32_t c) {
    if (row != nullptr) *row = r;
    if (column != nullptr) *column = c;
}

// The first leaf of `kind` below the root satisfying `match`, followed along
// the leaf chain; its first position when both parts are above 0.
template <typename Match>
int32_t FindOnChain(void* root, SonKind kind, Match match, int32_t* row, int32_t* column, void** found) {
    // Cleared before anything can fail, so a return of 0 leaves the caller with a null leaf. Row
    // and column keep their old values in that case.
    if (found != nullptr) *found = nullptr;
    if (root == nullptr) return 0;
    for (void* leaf = ArborDLL_Find1stLeaf(root); leaf != nullptr; leaf = static_cast<TreeElt*>(leaf)->next) {
        // The kind is tested first because `match` casts the leaf to the record type of that kind.
        if (static_cast<TreeElt*>(leaf)->kind != kind || !match(leaf)) continue;
        int32_t r = 0, c = 0;
        // A match without a usable position ends the search with 0; later leaves that would also
        // match are not tried.
        if (NucleusDLL_GetLeaf1stCharPos(leaf, &r, &c) != 1 || r <= 0 || c <= 0) return 0;
        Give(row, column, r, c);
        if (found != nullptr) *found = leaf;
        return 1;
    }
    return 0;
}

}  // namespace

int32_t NucleusDLL_GetLeaf1stCharPos(void* leaf, int32_t* row, int32_t* column) {
    if (leaf == nullptr || (row == nullptr && column == nullptr)) return 0;
    const TokInfo* pos = PositionOf(leaf);
    if (pos == nullptr) return 0;
    Give(row, column, pos->firstRow, pos->firstCol);
    return 1;
}

int32_t NucleusDLL_GetLeafLastCharPos(void* leaf, int32_t* row, int32_t* column) {
    if (leaf == nullptr || (row == nullptr && column == nullptr)) return 0;
    const TokInfo* pos = PositionOf(leaf);
    if (pos == nullptr) return 0;
    // The recorded next position is given, one past the token's end: a six-character token at row
    // 1, column 1 gives column 7.
    Give(row, column, pos->nextRow, pos->nextCol);
    return 1;
}

// The result tells three cases apart: 1 with a position, 0 with row and column 0 when no leaf is
// found, and -1 with both at -1 when the leaf has no position. The last case files no message
// here.
int32_t NucleusDLL_RowColFromTxtPtr(int32_t handler, void* root, const char* text, const char* pointer,
                                    int32_t* row, int32_t* column) {
    void* leaf = ArborDLL_LeafFromTxtPtr(handler, root, text, pointer);
    if (leaf == nullptr) {
        Give(row, column, 0, 0);
        File(kMsgRowColUnknownLeaf, __LINE__);
        return 0;
    }
    SonKind kind = static_cast<TreeElt*>(leaf)->kind;
    const TokInfo* pos = kind == COMMENT_PSEUDO_LEAF ? nullptr : LeafPosition(leaf);
    if (pos == nullptr) {
        Give(row, column, -1, -1);
        return -1;
    }
    Give(row, column, pos->firstRow, pos->firstCol);
    return 1;
}

int32_t NucleusDLL_GetPosForKeyword(void* root, int32_t code, int32_t* row, int32_t* column, void** leaf) {
    return FindOnChain(
        root, LEAF_KEYWORD, [code](void* l) { return static_cast<Keyword*>(l)->code == code; }, row, column,
        leaf);
}

int32_t NucleusDLL_GetPosForSglCh(void* root, char character, int32_t* row, int32_t* column, void** leaf) {
    return FindOnChain(
        root, LEAF_SGLCH, [character](void* l) { return static_cast<SglCh*>(l)->character == character; },
        row, column, leaf);
}
