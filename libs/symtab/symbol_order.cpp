#include "symtab/symbol_order.h"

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
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == '\0') return 0;
    }
}

int32_t ChainOf(const tbl_symb& table, const char* text) {
    return table.bCase_Sensitive == CONFOND_UPPER_AND_LOWER_CASES
               ? LexiconDLL_hash_uppered_string(text, table.nMax)
               : LexiconDLL_hash_string(text, table.nMax);
}

}  // namespace lexicon
