// Tree handlers, leaf function tables bound by name, the SQL tree handler
// and the type query of an element.
#pragma once

#include "tree/arbor.h"

// Takes the first free handler slot for trees whose leaves use the letters
// of `alphabet` (distinct, not 0x01 nor '*', at most 254) and whose
// elements come from memory handler `memHandler`. Returns 0-19, or -1.
GANTRY_C_EXPORT int32_t ArborDLL_AllocTreeHandler(const char* alphabet, int32_t memHandler);

// 1 when `handler` is 0-19 and taken, else 0; files nothing.
GANTRY_C_EXPORT int32_t ArborDLL_GoodTreeHandlerNo(int32_t handler);

// Ends the handler's pattern and text searches and frees the slot: 1, or 0.
// The trees must have been released before.
GANTRY_C_EXPORT int32_t ArborDLL_FreeTreeHandler(int32_t handler);

// The SQL tree handler: the handler of the analysis under way (-1: none).
GANTRY_C_EXPORT void ArborDLL_SetTsqlTreeId(int32_t handler);
GANTRY_C_EXPORT int32_t ArborDLL_GetTsqlTreeId(void);

// Make `alphabet` the handler's alphabet and fill one table of leaf
// functions: `names` is a comma-separated list, one exported name of
// `module` per letter in order; a last name holding a '.' is cut there and
// serves every remaining letter. The list is only read. 1, or 0.
GANTRY_C_EXPORT int32_t ArborDLL_FctsForDelete(int32_t handler, HINSTANCE module, const char* alphabet,
                                               const char* names);
GANTRY_C_EXPORT int32_t ArborDLL_FctsForDisplay(int32_t handler, HINSTANCE module, const char* alphabet,
                                                const char* names);
GANTRY_C_EXPORT int32_t ArborDLL_FctsForTxtWrite(int32_t handler, HINSTANCE module, const char* alphabet,
                                                 const char* names);

// The label of a Node or ListHead; ARBOR_BAD_TYPE for nullptr, a killed
// element or a leaf.
GANTRY_C_EXPORT int32_t ArborDLL_GetType(const void* element);

// Keeps a caller's table of function pointers and its first entry; nothing
// in the library reads them.
GANTRY_C_EXPORT void ArborDLL_SetFctPtrs(FARPROC* table);
