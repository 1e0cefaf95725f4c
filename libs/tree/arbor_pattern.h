// Pattern search: a callback bound by name is called for every node, list
// or leaf of a tree that matches the installed pattern.
#pragma once

#include "tree/arbor.h"

// Single-label search: `nodeLabel` and `listLabel` may be ARBOR_ANY_LABEL.
// `subAlphabet` (leaf letters, "" or ARBOR_MATCH_ALL) is given exactly when
// `kind` holds SEARCH_ON_LEAVES. 1 installed, 0 refused.
GANTRY_C_EXPORT int32_t ArborDLL_InstallPatternSearch(int32_t handler, HINSTANCE module,
                                                      const char* callbackName, uint32_t kind,
                                                      int32_t nodeLabel, int32_t listLabel,
                                                      const char* subAlphabet);
// Multiple-label search: arrays ended by ARBOR_END_OF_LABELS, or
// ARBOR_ANY_LABELS; they must not hold ABSTRACT and must live while the
// pattern is in use.
GANTRY_C_EXPORT int32_t ArborDLL_InstallMultiplePatternsSearch(int32_t handler, HINSTANCE module,
                                                               const char* callbackName, uint32_t kind,
                                                               const int32_t* nodeLabels,
                                                               const int32_t* listLabels,
                                                               const char* subAlphabet);
// The same, reporting only the n-th match (then the walk stops).
GANTRY_C_EXPORT int32_t ArborDLL_InstallNthPatternSearch(int32_t handler, HINSTANCE module,
                                                         const char* callbackName, uint32_t kind,
                                                         int32_t nodeLabel, int32_t listLabel,
                                                         const char* subAlphabet, uint32_t n);
GANTRY_C_EXPORT int32_t ArborDLL_InstallNthMultiplePatternsSearch(int32_t handler, HINSTANCE module,
                                                                  const char* callbackName, uint32_t kind,
                                                                  const int32_t* nodeLabels,
                                                                  const int32_t* listLabels,
                                                                  const char* subAlphabet, uint32_t n);

// Walks the tree in pre-order: 1 completed, 0 stopped by the callback, -1 error.
GANTRY_C_EXPORT int32_t ArborDLL_ExecuteSearchings(int32_t handler, void* root);

// Uninstalls the pattern and forgets the callback: 1, or 0 for a bad handler.
GANTRY_C_EXPORT int32_t ArborDLL_FinishPatternSearch(int32_t handler);

// 1 when a pattern is installed (copied into `block` when given, stamped
// ARBOR_PATTERN_STAMP), 0 when none is, -1 for a bad handler.
GANTRY_C_EXPORT int32_t ArborDLL_GetCurrentPattern(int32_t handler, ARBOR_PatternParms* block);

// Installs a stamped copy again: 1, or 0.
GANTRY_C_EXPORT int32_t ArborDLL_ReplacePattern(int32_t handler, const ARBOR_PatternParms* block);

// A multiple-label search on the SQL tree handler that saves and restores
// the pattern in force, so that a callback may run it (10 levels at most).
// 1 when the install and the walk both succeeded, else 0.
GANTRY_C_EXPORT int32_t ArborDLL_GenericExecSearchingMultiple(HINSTANCE module, const char* callbackName,
                                                              void* root, uint32_t kind,
                                                              const int32_t* nodeLabels,
                                                              const int32_t* listLabels,
                                                              const char* subAlphabet);
