// Layout-preserving restitution of leaves and trees, identifier mapping,
// the lengths of the written texts and the position queries on leaves.
#pragma once

#include "kernel/nucleus.h"

// Writes one element at its row and column: the line breaks (CR LF) and
// blanks since the previous element, then its text (a leaf's comments come
// first). (null, anything) resets the writer; the first element after a
// reset is written at the start of the output.
GANTRY_C_EXPORT void NucleusDLL_Append_Token(char* output, void* leaf);
// Counts what NucleusDLL_Append_Token would write, mapping included; a null
// first argument resets the count.
GANTRY_C_EXPORT void NucleusDLL_Append_Length(char* output, void* leaf);
// What NucleusDLL_Append_Length has counted since its last reset, so that
// a caller writing leaf by leaf can size its output first.
GANTRY_C_EXPORT long NucleusDLL_GetAppendedLength(void);

// The identifier mapping of the writer: renaming pairs, or a referenced and
// a mapped symbols table with a hugetext character map. Four nulls clear it.
GANTRY_C_EXPORT void NucleusDLL_SetMappingEnv(const hstr_couple* pairs, tbl_symb* lpRST, tbl_symb* lpMST,
                                              void* lpMap);

// The restituted text of a tree and of the trailing comments: 1, or 0.
GANTRY_C_EXPORT int32_t NucleusDLL_Tree_2_Text(int32_t handler, char* output, void* root, Comment* trailing);
// Its length, -1 on failure.
GANTRY_C_EXPORT long NucleusDLL_Tree_2_Length(int32_t handler, void* root, Comment* trailing);
// The length of the packed text of the tree, -1 on failure, 0 for no root.
GANTRY_C_EXPORT long NucleusDLL_Tree_2_PackedLength(int32_t handler, void* root);

// First (next) row and column of a leaf: 1 when given.
GANTRY_C_EXPORT int32_t NucleusDLL_GetLeaf1stCharPos(void* leaf, int32_t* row, int32_t* column);
GANTRY_C_EXPORT int32_t NucleusDLL_GetLeafLastCharPos(void* leaf, int32_t* row, int32_t* column);
// Row and column of the leaf whose written text covers `pointer`: 1 found,
// 0 no leaf, -1 a record that is no leaf.
GANTRY_C_EXPORT int32_t NucleusDLL_RowColFromTxtPtr(int32_t handler, void* root, const char* text,
                                                    const char* pointer, int32_t* row, int32_t* column);
// The first keyword leaf of `code` (SglCh leaf of `character`) from the
// root's first leaf on along the leaf chain: 1 when found with a position.
GANTRY_C_EXPORT int32_t NucleusDLL_GetPosForKeyword(void* root, int32_t code, int32_t* row, int32_t* column,
                                                    void** leaf);
GANTRY_C_EXPORT int32_t NucleusDLL_GetPosForSglCh(void* root, char character, int32_t* row, int32_t* column,
                                                  void** leaf);
