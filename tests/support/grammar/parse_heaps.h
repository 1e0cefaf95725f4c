// The memory handlers and the symbol table a test parse needs, the release
// of what a parse built, and the check that the test left every handler
// balanced. Grammar test fixtures
// derive from it.
#pragma once

#include "kernel/nucleus.h"

struct ParseHeaps {
    int hNodes = -1, hTokens = -1, hTables = -1;
    tbl_symb* symbols = nullptr;
    int treeHandler = -1;  // the tree handler of the last parse with a tree, or -1

    // Makes the handlers (nodes, leaves, symbols) and the symbol table.
    void OpenHeaps();
    // Deletes the symbol table, checks that each handler is balanced and
    // frees the handlers.
    void CloseHeaps();
    // Releases the trees, leaves, comments and tree handler of the last
    // parse with a tree.
    void ReleaseParse();
};
