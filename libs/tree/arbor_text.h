// Writing trees as text, the structure notations, the text search and the
// leaf under a text position.
#pragma once

#include "hugetext/hugetext.h"
#include "tree/arbor.h"

// ---------------------------------------------------------------------------
// Appending from a text-write function
//
// During a bounded walk (the *Bounded writers below and every internal
// walk) the walk's buffer has a capacity. A text-write function appends
// through ArborDLL_TxtAppend, which writes only what fits and terminates
// the text; when a piece does not fit, nothing of it is written, the
// result is nullptr and the walk fails. Outside a bounded walk, or for a
// pointer outside the walk's buffer, the append is not limited.

// Writes `length` characters of `piece` at `at` and a terminator after
// them. Returns the position after the piece, or nullptr when it does not fit.
GANTRY_C_EXPORT char* ArborDLL_TxtAppend(char* at, const char* piece, size_t length);
// Characters that may still be written from `at` (terminator excluded).
GANTRY_C_EXPORT size_t ArborDLL_TxtRoom(const char* at);

// ---------------------------------------------------------------------------
// Writing a subtree

// Empties `text` and lets each leaf below the root append its text, in walk
// order. nullptr text or root: the text is returned untouched. The text is
// not bounded: the caller provides room for the whole text.
GANTRY_C_EXPORT char* ArborDLL_StrWriteTree(int32_t handler, char* text, void* root);
// The same two walks appending to the end of the text without emptying it.
GANTRY_C_EXPORT void ArborDLL_StrWriteSons(int32_t handler, char* text, Node* node);
GANTRY_C_EXPORT void ArborDLL_StrWriteList(int32_t handler, char* text, ListHead* list);

// Structure notation: "[" sons "," ... "]" for a node, "(" ... ")" for a
// list, a leaf's letter, "-" for nullptr, "*" for a killed element.
GANTRY_C_EXPORT char* ArborDLL_StrWriteTreeStructure(char* text, void* root);
// The same, each leaf written as "{" its text "}".
GANTRY_C_EXPORT char* ArborDLL_StrWriteTreeMixed(int32_t handler, char* text, void* root);

// Bounded twins: `capacity` bytes of `text` may be written, terminator
// included. They return the text, or nullptr (with a message) when the
// text does not fit; the text then holds what fitted, terminated.
GANTRY_C_EXPORT char* ArborDLL_StrWriteTreeBounded(int32_t handler, char* text, size_t capacity, void* root);
GANTRY_C_EXPORT char* ArborDLL_StrWriteTreeStructureBounded(char* text, size_t capacity, void* root);
GANTRY_C_EXPORT char* ArborDLL_StrWriteTreeMixedBounded(int32_t handler, char* text, size_t capacity,
                                                        void* root);

// Length twins: the number of characters the writers above write for the
// root (terminator excluded), or -1 on failure.
GANTRY_C_EXPORT int32_t ArborDLL_StrWriteTreeLength(int32_t handler, void* root);
GANTRY_C_EXPORT int32_t ArborDLL_StrWriteTreeStructureLength(void* root);
GANTRY_C_EXPORT int32_t ArborDLL_StrWriteTreeMixedLength(int32_t handler, void* root);

// ---------------------------------------------------------------------------
// Text search

// Searches `pattern` in the text written for the root, never inside quoted
// strings, rejecting a match preceded by an item of `headers` or followed
// by an item of `footers` (items separated by '\n'). `kind` is FIND_FIRST,
// FIND_NEXT or FIND_ALL, negated to search backwards. `*userText` receives
// the library's copy of the written text; the result points into it.
// `map` is a hugetext character map or nullptr. `textLength` is the
// caller's idea of the text's length; the library measures the text itself.
GANTRY_C_EXPORT char* ArborDLL_FindTsqlString(int32_t handler, void* root, int32_t textLength,
                                              char** userText, HMAP map, const char* pattern,
                                              const char* headers, const char* footers,
                                              int32_t abortingPaired, int32_t kind, HINSTANCE module,
                                              const char* callbackName);
// Resets the text search of the handler: 1, or 0 for a bad handler.
GANTRY_C_EXPORT int32_t ArborDLL_FinishTsqlStringSearch(int32_t handler);

// The leaf whose written text covers `pointer`; `text` must be the text
// written for the root.
GANTRY_C_EXPORT void* ArborDLL_LeafFromTxtPtr(int32_t handler, void* root, const char* text,
                                              const char* pointer);
