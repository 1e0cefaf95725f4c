// Leaf and comment allocation, the keyword table, the leaf functions that
// the tree manager binds by name (display, delete, packed text and its
// length) and the echo.
#pragma once

#include "kernel/nucleus.h"

// Allocators: every record and text copy comes from the kernel's leaf
// memory handler (set by NucleusDLL_Init). Null after filing the failure;
// nothing is left allocated then. The chain link is left null.
GANTRY_C_EXPORT Keyword* NucleusDLL_Alloc_Keyword(const TokInfo* position, int32_t code,
                                                  uint32_t casePattern);
GANTRY_C_EXPORT SglCh* NucleusDLL_Alloc_SglCh(const TokInfo* position, char character);
GANTRY_C_EXPORT SglId* NucleusDLL_Alloc_SglId(const TokInfo* position, symbol_elt* element);
GANTRY_C_EXPORT Cst* NucleusDLL_Alloc_Cst(const TokInfo* position, int32_t code, const char* text);
// The comment's next link starts as the position's comment pointer.
GANTRY_C_EXPORT Comment* NucleusDLL_Alloc_Comment(const TokInfo* position, const char* text);

// The keyword's constant text; "???" (and a filed message) for a code
// without text.
GANTRY_C_EXPORT const char* NucleusDLL_Code_2_Keyword(int32_t code);

// Display functions: the leaf's comments, then the leaf, echoed into the window.
GANTRY_C_EXPORT void NucleusDLL_Display_SglId(HWND window, void* leaf);
GANTRY_C_EXPORT void NucleusDLL_Display_Keyword(HWND window, void* leaf);
GANTRY_C_EXPORT void NucleusDLL_Display_Cst(HWND window, void* leaf);
GANTRY_C_EXPORT void NucleusDLL_Display_SglCh(HWND window, void* leaf);

// Delete functions: mark the leaf KILLED, free its text, its comments and
// the record. 1 when every free succeeded; a leaf already killed gives 0.
GANTRY_C_EXPORT int32_t NucleusDLL_Delete_SglId(void* leaf);
GANTRY_C_EXPORT int32_t NucleusDLL_Delete_Keyword(void* leaf);
GANTRY_C_EXPORT int32_t NucleusDLL_Delete_Cst(void* leaf);
GANTRY_C_EXPORT int32_t NucleusDLL_Delete_SglCh(void* leaf);

// Packed text: one blank between tokens, none around a single character,
// "go" on a line of its own. Written at the kernel's cursor through the
// tree manager's bounded append; an empty text restarts the writing.
GANTRY_C_EXPORT void NucleusDLL_Append_SglId(char* text, void* leaf);
GANTRY_C_EXPORT void NucleusDLL_Append_Keyword(char* text, void* leaf);
GANTRY_C_EXPORT void NucleusDLL_Append_Cst(char* text, void* leaf);
GANTRY_C_EXPORT void NucleusDLL_Append_SglCh(char* text, void* leaf);

// Packed length: the same rules counted into the packed length counter
// (the text argument is ignored and never written).
GANTRY_C_EXPORT void NucleusDLL_AppendLength_SglId(char* ignored, void* leaf);
GANTRY_C_EXPORT void NucleusDLL_AppendLength_Keyword(char* ignored, void* leaf);
GANTRY_C_EXPORT void NucleusDLL_AppendLength_Cst(char* ignored, void* leaf);
GANTRY_C_EXPORT void NucleusDLL_AppendLength_SglCh(char* ignored, void* leaf);

// Echo of one text at its position (restart not 0: restart the echo, the
// other arguments are ignored). Blanks and line breaks (CR LF) rebuild the
// layout between tokens; everything is appended at the end of the window's
// text.
GANTRY_C_EXPORT void NucleusDLL_DisplayToken(int32_t restart, const char* text, HWND window,
                                             const TokPos* position);
GANTRY_C_EXPORT void NucleusDLL_DisplayComments(HWND window, Comment* list);

// Frees a comment list with its texts: 1 when every free succeeded.
GANTRY_C_EXPORT int32_t NucleusDLL_DelCommentList(Comment* list);
