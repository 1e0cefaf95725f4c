// The s10 grammar's tests: texts lexed by the real syblexer through the token
// kernel and parsed by sybgrammar, with fresh memory handlers and an empty
// error log for each test. After each test every memory handler is
// balanced.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/nucleus.h"
#include "tree_dump.h"

// Parse options: build a tree, annotate it, the dialect value, the parser
// jump queued ahead of the text (0: none).
struct S10Options {
    int build = 1;
    int sarg = 1;
    int dialect = TSQL_S10_FULL;
    int jump = 0;
};

class S10Test : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Lexes and parses `text`; the parse's result (0 accepted, 1 rejected).
    int Parse(const std::string& text, S10Options options = {});
    // The text as one expression, search condition or SELECT statement.
    int ParseCondition(const std::string& text) { return Parse(text, {.jump = TOKEN_JUMP_CONDITION}); }

    Node* Root() const;
    std::string RootDump() const { return tree_dump::Dump(Root()); }
    // The tree of the first statement of the first batch: son 0 of the
    // batch's statement-list node, below the statement node.
    const void* FirstStatement() const;

    // Every labelled node of the last tree against the s10 son counts.
    std::vector<std::string> SonCountFaults() const;

    // Number of records in the error log.
    static int Records();

    // Releases what the last parse built.
    void Finish();

    int hNodes = -1, hTokens = -1, hTables = -1;
    int treeHandler = -1;
    tbl_symb* symbols = nullptr;
    std::string text;
};
