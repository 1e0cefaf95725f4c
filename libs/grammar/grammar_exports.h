// The six functions every grammar library exports, named with its dialect
// tag: GANTRY_GRAMMAR_EXPORTS(m60) declares Parse_m60_DLL_PrepareToParse,
// Parse_m60_DLL_yyparse, Parse_m60_DLL_GetRoot, Parse_m60_DLL_yyLVal,
// Parse_m60_DLL_yyReducedQty and Parse_m60_DLL_yyAddrElt.
//
//   PrepareToParse(nAction, nBuildTree, nBuildTables, nRecordKeywords,
//                  nComputeSarg, nTSQL_Version, nExtra)
//       1 ready; 0 after filing 109 (a tree is wanted and the tree manager
//       has no SQL tree handler). Call it after NucleusDLL_Init and before
//       NucleusDLL_FetchTokenInit.
//   yyparse()        0 accepted, 1 rejected (nothing filed), -2 stack or
//                    memory failure, -4 a node or list was not built
//   GetRoot()        the tree of the last accepted parse, or null
//   yyLVal()         the token kernel's parser value
//   yyReducedQty(), yyAddrElt(i)
//                    the length and the i-th value (from 1) of the rule
//                    being reduced; meaningful only inside an action
#pragma once

#include <cstdint>

#include "gantry_export.h"
#include "kernel/nucleus.h"

#define GANTRY_GRAMMAR_EXPORTS(TAG)                                                         \
    GANTRY_C_EXPORT int32_t Parse_##TAG##_DLL_PrepareToParse(                               \
        int32_t nAction, int32_t nBuildTree, int32_t nBuildTables, int32_t nRecordKeywords, \
        int32_t nComputeSarg, int32_t nTSQL_Version, int32_t nExtra);                       \
    GANTRY_C_EXPORT int32_t Parse_##TAG##_DLL_yyparse(void);                                \
    GANTRY_C_EXPORT Node* Parse_##TAG##_DLL_GetRoot(void);                                  \
    GANTRY_C_EXPORT YYSTYPE* Parse_##TAG##_DLL_yyLVal(void);                                \
    GANTRY_C_EXPORT int32_t Parse_##TAG##_DLL_yyReducedQty(void);                           \
    GANTRY_C_EXPORT YYSTYPE* Parse_##TAG##_DLL_yyAddrElt(int32_t i)
