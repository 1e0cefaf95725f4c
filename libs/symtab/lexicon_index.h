// The side index of a table: open addressing from a text's 64-bit hash to
// its element, so that finding a symbol does not walk its chain. The chains
// stay the record of the table (the enumerators and the chain hash read
// them); the index only points into them and is kept in step by Inserts,
// Deletes and Empty.
//
// A new text is linked at the head of its chain and the chain marked out of
// order; the chain is put back in ascending order (a merge sort of its links)
// when it is next read in order: by an enumerator or the dump of the table,
// when its place is looked for (a delete), or when the index is dropped.
// While an enumerator runs on the table, new texts go straight to their
// place, so that the walk sees the chains as they stand.
//
// The index is a few blocks of the table's memory handler. When it cannot grow
// (an allocation failed) it is dropped and the table goes on with its chains
// alone: the index changes how fast a symbol is found, never what is found.
#pragma once

#include <cstdint>

#include "symtab/lexicon.h"

namespace lexicon {

// The hash of `text` as the table compares texts (A to Z fold to a to z in
// the case-blind mode).
uint64_t IndexHash(const tbl_symb& table, const char* text);

// A new empty index of a table of `chains` chains, from the table's
// handler, or null when that fails.
lexicon_index* NewIndex(int32_t memHandler, int32_t chains);

// The element holding `text` (hash `hash`), or null.
symbol_elt* IndexFind(const tbl_symb& table, uint64_t hash, const char* text);

// Adds an element just linked into its chain; drops the index when it
// cannot grow.
void IndexAdd(tbl_symb& table, uint64_t hash, symbol_elt* element);

// Takes out an element about to be unlinked.
void IndexRemove(tbl_symb& table, uint64_t hash, const symbol_elt* element);

// The link of `chain` that holds the first element not lower than `text`,
// as a walk of the chain from its head finds it (the chain is put back in
// order first). A chain whose walk grows
// long gets a tree of its order (chain_order.h), which finds the link
// without the walk from then on.
symbol_elt** IndexFindLink(tbl_symb& table, int32_t chain, const char* text);

// Marks `chain` out of order when the element just linked at its head does
// not sort before the next one.
void IndexLinkedUnordered(tbl_symb& table, int32_t chain);

// Puts every chain left out of order back in ascending order.
void IndexOrderChains(tbl_symb& table);

// Adds an element just linked into `chain` to the chain's tree.
void IndexLinked(tbl_symb& table, int32_t chain, symbol_elt* element);

// Takes an element about to be unlinked out of its chain's tree.
void IndexForget(tbl_symb& table, int32_t chain, const symbol_elt* element);

// Forgets every element, keeping the index's room.
void IndexClear(tbl_symb& table);

// Frees the index (trees included) of a table being deleted; false when a
// free failed.
bool IndexRelease(tbl_symb& table);

}  // namespace lexicon
