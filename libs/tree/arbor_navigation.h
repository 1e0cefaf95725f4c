// Father links, climbing, leaf finding, list iteration and edits, element
// searches and measures.
#pragma once

#include "tree/arbor.h"

// Sets the father link of every element below the root (not the root's).
GANTRY_C_EXPORT void ArborDLL_BuildFathers(void* root);

// Climb from the element itself along the father links.
GANTRY_C_EXPORT void* ArborDLL_ClimbUpToDesiredKind(void* element, SonKind kind);
GANTRY_C_EXPORT void* ArborDLL_ClimbUpToLabeledElt(void* element, int32_t label);
// The highest element of the unbroken run of elements carrying `label`
// that starts at the element; nullptr when the element does not carry it.
GANTRY_C_EXPORT void* ArborDLL_ClimbUpSoLongLabelMatch(void* element, int32_t label);
GANTRY_C_EXPORT void* ArborDLL_ClimbUpToLabeledEltMultiple(void* element, const int32_t* labels);

// Leaves in walk order. FindNthLeaf counts from 1; n == 0 goes on with the
// count left over by the previous call.
GANTRY_C_EXPORT void* ArborDLL_Find1stLeaf(void* element);
GANTRY_C_EXPORT void* ArborDLL_FindNthLeaf(void* element, int32_t n);
GANTRY_C_EXPORT void* ArborDLL_FindLastLeaf(void* element);

// Iterates over the non-null sons of a list (GET_1ST, GET_NEXT, GET_LAST,
// GET_PREV, GET_STOP); one iteration at a time in the process.
GANTRY_C_EXPORT void* ArborDLL_IterateListSons(void* list, int32_t action);

// List edits. The element must belong to the list.
GANTRY_C_EXPORT int32_t ArborDLL_SetEltAs1stOfList(ListHead* list, ListElt* element);
// Inserts `son` before `element` (at the end when element or list is empty;
// in a new ABSTRACT list when list is nullptr). Returns the list or nullptr.
GANTRY_C_EXPORT ListHead* ArborDLL_InsertInList(int32_t handler, ListHead* list, ListElt* element, void* son);
// 1 removed, 2 not found, 0 release failed. The son is not released.
GANTRY_C_EXPORT int32_t ArborDLL_DetachSonFromList(int32_t handler, ListHead* list, void* son);
GANTRY_C_EXPORT int32_t ArborDLL_DetachListEltFromList(int32_t handler, ListHead* list, ListElt* element);
GANTRY_C_EXPORT ListElt* ArborDLL_FindEltBySonPtr(const ListHead* list, const void* son);

// First element matching the kind bits (SEARCH_ON_*), single labels (or
// ARBOR_ANY_LABEL) and sub-alphabet, depth first (pre-order) or breadth
// first. ArborDLL_Find1stMatchingEltWidthwise(-1, 0, 0, 0, nullptr, nullptr)
// releases the breadth-first queue.
GANTRY_C_EXPORT void* ArborDLL_Find1stMatchingElt(int32_t handler, uint32_t kind, int32_t nodeLabel,
                                                  int32_t listLabel, const char* subAlphabet, void* root);
GANTRY_C_EXPORT void* ArborDLL_Find1stMatchingEltWidthwise(int32_t handler, uint32_t kind, int32_t nodeLabel,
                                                           int32_t listLabel, const char* subAlphabet,
                                                           void* root);

// Greatest number of steps from the root down to an element below it.
GANTRY_C_EXPORT uint32_t ArborDLL_GetTreeMaxDepth(void* root);
// Leaves from the element's first to its last leaf along the leaf chain;
// 0 for nullptr, -1 when it has no leaf (or the chain does not reach it).
GANTRY_C_EXPORT int32_t ArborDLL_CountLeaves(void* element);
// Father steps from `lower` up to `upper`; ARBOR_NOT_AN_ANCESTOR when unrelated.
GANTRY_C_EXPORT uint32_t ArborDLL_GetEltsDeltaDepth(void* upper, void* lower);
