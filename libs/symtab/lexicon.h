// symboltable: hashed sets of strings for the SQL analysis chain.
//
// A table is a fixed number of chains; a string is hashed to one chain and
// each chain is kept in ascending order, so a lookup walks one chain and stops
// at the first greater text. Every string is stored once and each element
// carries one pointer-sized value for its user. Every record of a table (the
// header, the chain heads, the elements and their texts) comes from the
// memkeeper handler the table was created with.
//
// Failures are filed with errorhub under the module key TBL_SYMB (severity 1)
// and reported through the return value; nothing is shown to the user.
#pragma once

#include <cstdint>

#include "common/get_actions.h"
#include "gantry_export.h"
#include "winapi/window.h"

// Letter-case modes of a table.
inline constexpr int32_t CONFOND_UPPER_AND_LOWER_CASES = 0;   // "Select" and "SELECT" are one symbol
inline constexpr int32_t DISTINCT_UPPER_AND_LOWER_CASES = 1;  // plain byte comparison

// Actions of the enumerators: GET_STOP, GET_1ST, GET_NEXT (common/get_actions.h).

// Each enumerator family (texts, elements, elements in ascending order) has
// this many process-wide entries, numbered from 0. GET_1ST writes the entry
// number it took; GET_STOP writes LEXICON_ENTRY_STOPPED; when every entry is
// taken, GET_1ST writes LEXICON_ENTRY_COUNT.
inline constexpr int32_t LEXICON_ENTRY_COUNT = 10;
inline constexpr int32_t LEXICON_ENTRY_STOPPED = -1;

// What GET_STOP returns when the entry number or the table is not the one
// the iteration was started with: a non-null value that is neither a text
// nor an element (compare it as an integer; never dereference it).
inline constexpr uintptr_t LEXICON_REFUSED_STOP_SYMBOLS = 1;    // LexiconDLL_Enumerate_Symbols
inline constexpr uintptr_t LEXICON_REFUSED_STOP_ELEMENTS = 12;  // the two element enumerators

// One symbol of a table.
struct symbol_elt {
    char* text;        // the table's own NUL-terminated copy of the string
    uintptr_t value;   // 0 when inserted, then free for the table's user (may hold an address)
    symbol_elt* next;  // following element of the same chain (ascending)
};

// The table's own index from text to element (see lexicon_index.h).
struct lexicon_index;

// A symbol table. Its users only keep and pass the pointer.
struct tbl_symb {
    int32_t memHandler;       // memkeeper handler of every record of the table
    int32_t nMax;             // number of chains
    int32_t bCase_Sensitive;  // CONFOND_UPPER_AND_LOWER_CASES or DISTINCT_UPPER_AND_LOWER_CASES
    symbol_elt** heads;       // nMax chain heads, null for an empty chain
    lexicon_index* index;     // finds an element without its chain; null: chains alone
};

// A new empty table of wHeight chains in the given case mode, allocated from
// memHandler; null after filing why (bad handler, chain count below 1, bad
// case mode, allocation failure).
GANTRY_C_EXPORT tbl_symb* LexiconDLL_Create(int32_t wHeight, int32_t caseMode, int32_t memHandler);

// Removes every element and leaves the table usable. 1, or 0 when a free
// failed (the emptying goes on). A null table or one without heads gives 1.
GANTRY_C_EXPORT int32_t LexiconDLL_Empty(tbl_symb* table);

// Empties the table and frees its heads and header. 1 when everything was
// freed (also for null), else 0.
GANTRY_C_EXPORT int32_t LexiconDLL_Delete(tbl_symb* table);

// The element holding `text` (compared by the table's case mode), or null.
GANTRY_C_EXPORT symbol_elt* LexiconDLL_Symbol_Exists(const char* text, tbl_symb* table);

// The table's element for `text`: the one already held (untouched), or a new
// one with its own copy of the text and value 0. Null for null arguments or a
// failed allocation (filed).
GANTRY_C_EXPORT symbol_elt* LexiconDLL_Symbol_Inserts(const char* text, tbl_symb* table);

// Removes the element holding `text`: 1 when it was removed and both its
// frees succeeded, else 0 (also when absent). Nothing is filed.
GANTRY_C_EXPORT int32_t LexiconDLL_Symbol_Deletes(const char* text, tbl_symb* table);

// Appends a readable dump of the table to the edit control's text.
GANTRY_C_EXPORT void LexiconDLL_Display(HWND editControl, tbl_symb* table);

// Enumerators: GET_1ST starts an iteration on a free entry and writes its
// number to *entry; GET_NEXT continues it; GET_STOP ends it and frees the
// entry. Each returns the current text or element, null at the end. The
// chain-order enumerators tolerate the removal of the element just returned.
GANTRY_C_EXPORT char* LexiconDLL_Enumerate_Symbols(int32_t* entry, tbl_symb* table, int32_t action);
GANTRY_C_EXPORT symbol_elt* LexiconDLL_Enumerate_Elements(int32_t* entry, tbl_symb* table, int32_t action);
GANTRY_C_EXPORT symbol_elt* LexiconDLL_Enumerate_Elements_Sorted(int32_t* entry, tbl_symb* table,
                                                                 int32_t action);

// Chain number 0 .. n-1 of `text` (0 for null text, -1 when n <= 0); the
// uppered form folds a to z to upper case first.
GANTRY_C_EXPORT int32_t LexiconDLL_hash_string(const char* text, int32_t n);
GANTRY_C_EXPORT int32_t LexiconDLL_hash_uppered_string(const char* text, int32_t n);

// hashpjw of `text` modulo n; -1 when n <= 0, 0 for null text. Not used by
// the tables.
GANTRY_C_EXPORT int32_t LexiconDLL_HPJW(const char* text, int32_t n);
