// Creating and releasing nodes and lists, the list of trees of a handler,
// list counts and the display walks.
#pragma once

#include "tree/arbor.h"

// A node with `nSons` son slots (all nullptr; the caller fills them),
// label `label` and a zero SARG word, appended to the list of trees.
// nullptr for a negative count, a bad handler or a failed allocation.
GANTRY_C_EXPORT Node* ArborDLL_CreateNode(int32_t handler, int32_t label, int32_t nSons);

// first == nullptr: a new list of `label` holding `elt`;
// first a ListHead: `elt` appended to it (label ignored), first returned;
// first anything else: a new list of `label` holding first, then `elt`.
GANTRY_C_EXPORT ListHead* ArborDLL_CreateList(int32_t handler, int32_t label, void* first, void* elt);

// Removes the last element of the list (not its son): 1, or 0.
GANTRY_C_EXPORT int32_t ArborDLL_UndoCreateList(int32_t handler, ListHead* list);

// Release a tree from any root, leaves through the delete table; every
// released node and list is marked KILLED. 1 when every release succeeded.
GANTRY_C_EXPORT int32_t ArborDLL_DeleteTree(int32_t handler, void* root);
GANTRY_C_EXPORT int32_t ArborDLL_DeleteList(int32_t handler, void* root);

// Releases the list head and its elements, not the sons: 1, or 0.
GANTRY_C_EXPORT int32_t ArborDLL_DeleteListNotSons(int32_t handler, void* list);

// The list of trees: every node and list created through the handler.
GANTRY_C_EXPORT void ArborDLL_ResetListOfTrees(int32_t handler);
GANTRY_C_EXPORT void* ArborDLL_GetListOfTrees(int32_t handler);
// Releases every node and list from `first` on along the list of trees
// (sons and leaves are not visited): 1 when every release succeeded.
GANTRY_C_EXPORT int32_t ArborDLL_DelListOfTrees(int32_t handler, void* first);

// Counts of a list (0 for nullptr): elements whose son is not nullptr, the
// same restricted to sons of kind `kind`, and all elements.
GANTRY_C_EXPORT int32_t ArborDLL_CountListSons(const ListHead* list);
GANTRY_C_EXPORT int32_t ArborDLL_CountListSonsByKind(const ListHead* list, SonKind kind);
GANTRY_C_EXPORT int32_t ArborDLL_GetListLength(const ListHead* list);

// Pass every leaf below the root to its display function with the window.
GANTRY_C_EXPORT void ArborDLL_DisplaySons(int32_t handler, HWND window, void* root);
GANTRY_C_EXPORT void ArborDLL_DisplayList(int32_t handler, HWND window, void* root);
