// The p23 grammar tests' fixture: fresh memory handlers and a symbol table,
// the real pllexer and token kernel, and a parse of one text with
// plgrammar. After each test every memory handler is balanced, no global
// memory block is left and nothing is filed with errorhub.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "errorhub/errorhub.h"
#include "grammar/grammar_exports.h"
#include "kernel/nucleus.h"

GANTRY_GRAMMAR_EXPORTS(p23);

class P23Test : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Lexes and parses the text (dialect 101), with or without the build
    // flag; a leading parser-jump code goes to the kernel's queue first, as
    // the analysis queues it (0: none). The parse's result, or 99/98 when
    // the kernel or the grammar could not be readied.
    int Parse(const std::string& text, bool build = true, int jump = 0);

    // Releases what the last parse built (trees, leaves, comments, tree
    // handler).
    void Finish();

    Node* Root() const { return Parse_p23_DLL_GetRoot(); }
    // The block below the root and the unit, or null.
    const Node* Block() const;
    // The statement of a block's only statement item (the item's labeled
    // statement's second son), or null.
    const void* OnlyStatement() const;

    // The root's text as the kernel writes it back, trailing comments
    // included.
    std::string RootText() const;

    int hNodes = -1, hTokens = -1, hTables = -1;
    int treeHandler = -1;
    tbl_symb* symbols = nullptr;
    std::string text_;  // the text being parsed: the lexer reads it in place
    std::size_t globalBlocksAtStart = 0;
};
