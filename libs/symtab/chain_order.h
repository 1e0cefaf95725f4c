// The order of one long chain, kept beside it: every element of the chain,
// in chain order, in a B+-tree of the table's memory handler, so that the
// place of a new text (the element it follows) is found in a few node reads
// instead of a walk of the chain. The chain stays the record; the tree only
// points into it.
//
// Each entry holds the element and the first 8 bytes of its text as the table
// compares them (folded in the case-blind mode, zeros past the end), high
// byte first: most comparisons of a descent compare two integers and read no
// element. An inner node's separators are exactly the first elements of its
// children (kept so when an element goes), so a separator always points to a
// live element.
#pragma once

#include <cstdint>

#include "symtab/lexicon.h"

namespace lexicon {

struct OrderNode;

// The key of `text` for the entries of the table's trees.
uint64_t OrderKey(const tbl_symb& table, const char* text);

// A tree of the chain that starts at `head` (null for an empty chain), or
// null when an allocation failed (nothing is left allocated).
OrderNode* OrderBuild(const tbl_symb& table, const symbol_elt* head);

// The element of the tree that sorts last before `text` (key `key`), or null
// when none does (a new element for `text` would head the chain).
symbol_elt* OrderBefore(const tbl_symb& table, const OrderNode* root, uint64_t key, const char* text);

// Adds an element just linked into the chain; false when an allocation
// failed, after which the tree must be freed (it may lack the element).
bool OrderInsert(const tbl_symb& table, OrderNode*& root, symbol_elt* element);

// Takes out an element about to be unlinked; the root becomes null when the
// tree is left empty. A node that fails to be freed is dropped all the same
// (its handler releases it). False when the element is not where its text
// sorts (a user changed the text): the tree must then be freed.
bool OrderRemove(const tbl_symb& table, OrderNode*& root, const symbol_elt* element);

// Frees every node; false when a free failed.
bool OrderFree(const tbl_symb& table, OrderNode* root);

}  // namespace lexicon
