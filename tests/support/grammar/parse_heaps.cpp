/*
 * Sets up the memory handlers and symbol table for a test parse and checks that everything taken
 * from them is given back. OpenHeaps comes first; ReleaseParse must run before CloseHeaps, or the
 * parse's nodes and leaves still count in the balances.
 */
#include "parse_heaps.h"

#include <gtest/gtest.h>

#include "kernel/nucleus_fetch.h"
#include "kernel/nucleus_leaves.h"
#include "memkeeper/memkeeper.h"
#include "tree/arbor_elements.h"
#include "tree/arbor_handlers.h"

void ParseHeaps::OpenHeaps() {
    hNodes = HeapwardDLL_AllocMemoryHandler(48);
    hTokens = HeapwardDLL_AllocMemoryHandler(64);
    hTables = HeapwardDLL_AllocMemoryHandler(20);
    ASSERT_GE(hNodes, 0);
    ASSERT_GE(hTokens, 0);
    ASSERT_GE(hTables, 0);
    // The symbol table draws on hTables, so that handler is made and checked first.
    symbols = LexiconDLL_Create(16, DISTINCT_UPPER_AND_LOWER_CASES, hTables);
    ASSERT_NE(symbols, nullptr);
}

void ParseHeaps::CloseHeaps() {
    // Deleted before the balances are read, as its own memory counts in hTables.
    EXPECT_EQ(LexiconDLL_Delete(symbols), 1);
    EXPECT_EQ(HeapwardDLL_GetBalance(hTokens), 0) << "leaves or comments left allocated";
    EXPECT_EQ(HeapwardDLL_GetBalance(hNodes), 0) << "nodes or lists left allocated";
    EXPECT_EQ(HeapwardDLL_GetBalance(hTables), 0) << "symbols left allocated";
    HeapwardDLL_FreeMemoryHandler(hNodes);
    HeapwardDLL_FreeMemoryHandler(hTokens);
    HeapwardDLL_FreeMemoryHandler(hTables);
}

void ParseHeaps::ReleaseParse() {
    // The reset to -1 below makes a second call, or one without a tree, do nothing. The trees go
    // before their handler, which is needed to find them.
    if (treeHandler >= 0) {
        EXPECT_EQ(ArborDLL_DelListOfTrees(treeHandler, ArborDLL_GetListOfTrees(treeHandler)), 1);
        EXPECT_EQ(NucleusDLL_DelListOfLeaves(NucleusDLL_GetListOfLeaves()), 1);
        EXPECT_EQ(NucleusDLL_DelCommentList(NucleusDLL_GetCommentList()), 1);
        EXPECT_EQ(ArborDLL_FreeTreeHandler(treeHandler), 1);
        treeHandler = -1;
    }
}
