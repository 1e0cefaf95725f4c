// How a table orders and places its texts: the comparison of its case mode
// and the chain a text hashes to.
#pragma once

#include <cstdint>

#include "symtab/lexicon.h"

namespace lexicon {

// < 0, 0 or > 0 as `a` sorts before, with or after `b`. In the case-blind
// mode A to Z compare as a to z; bytes compare as unsigned values.
int CompareTexts(const tbl_symb& table, const char* a, const char* b);

// Sorts the chain that starts at `head` into ascending order (a stable
// merge sort of its links; nothing is allocated).
void SortChain(const tbl_symb& table, symbol_elt*& head);

// The chain of `text` in `table`.
int32_t ChainOf(const tbl_symb& table, const char* text);

}  // namespace lexicon
