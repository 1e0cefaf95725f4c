/*
 * Gives a table its order of texts, the sort that puts a chain into that order, and the chain a
 * text belongs to. The comparison and the hash branch on the same case mode and must change
 * together: texts that compare equal have to land in one chain, or a search of that chain would
 * miss them.
 */
#include "symtab/symbol_order.h"

#include <cstddef>

namespace lexicon {

namespace {

unsigned char FoldCase(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

}  // namespace

int CompareTexts(const tbl_symb& table, const char* a, const char* b) {
    // An element whose text a user cleared compares as the empty text.
    if (a == nullptr) a = "";
    if (b == nullptr) b = "";
    const auto* pa = reinterpret_cast<const unsigned char*>(a);
    const auto* pb = reinterpret_cast<const unsigned char*>(b);
    const bool fold = table.bCase_Sensitive == CONFOND_UPPER_AND_LOWER_CASES;
    for (;; ++pa, ++pb) {
        const unsigned char ca = fold ? FoldCase(*pa) : *pa;
        const unsigned char cb = fold ? FoldCase(*pb) : *pb;
        // A shorter text meets its terminator first, and 0 is below the other byte values: "a"
        // sorts before "abc".
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == '\0') return 0;
    }
}

void SortChain(const tbl_symb& table, symbol_elt*& head) {
    // Bottom up: runs of width 1, 2, 4 ... merged pairwise until one is left.
    for (std::size_t width = 1;; width *= 2) {
        symbol_elt* rest = head;
        symbol_elt** tail = &head;
        std::size_t merges = 0;
        while (rest != nullptr) {
            ++merges;
            symbol_elt* left = rest;
            symbol_elt* right = left;
            std::size_t leftSize = 0;
            while (leftSize < width && right != nullptr) {
                right = right->next;
                ++leftSize;
            }
            std::size_t rightSize = width;
            while (leftSize > 0 || (rightSize > 0 && right != nullptr)) {
                symbol_elt* next;
                if (leftSize == 0) {
                    next = right, right = right->next, --rightSize;
                } else if (rightSize == 0 || right == nullptr ||
                           CompareTexts(table, left->text, right->text) <= 0) {
                    // A tie takes the left element, which keeps equal texts in the order they had.
                    next = left, left = left->next, --leftSize;
                } else {
                    next = right, right = right->next, --rightSize;
                }
                *tail = next;
                tail = &next->next;
            }
            rest = right;
        }
        *tail = nullptr;
        // For b, a, c: width 1 gives a, b and c in two merges, width 2 gives a, b, c in one, which
        // ends the sort. An empty chain makes no merge and ends at once.
        if (merges <= 1) return;
    }
}

int32_t ChainOf(const tbl_symb& table, const char* text) {
    return table.bCase_Sensitive == CONFOND_UPPER_AND_LOWER_CASES
               ? LexiconDLL_hash_uppered_string(text, table.nMax)
               : LexiconDLL_hash_string(text, table.nMax);
}

}  // namespace lexicon
