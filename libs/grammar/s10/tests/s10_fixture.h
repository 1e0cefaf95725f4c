// The s10 grammar's tests: texts lexed by the real syblexer through the token
// kernel and parsed by sybgrammar, with fresh memory handlers and an empty
// error log for each test. After each test every memory handler is
// balanced and nothing was filed.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/nucleus.h"
#include "tests/support/grammar/parse_heaps.h"
#include "tests/support/grammar/tree_dump.h"
#include "tests/support/grammar/tree_walk.h"

// Parse options: build a tree, annotate it, the dialect value, the parser
// jump queued ahead of the text (0: none).
struct S10Options {
    int build = 1;
    int sarg = 1;
    int dialect = TSQL_S10_FULL;
    int jump = 0;
};

class S10Test : public ::testing::Test, protected ParseHeaps {
protected:
    void SetUp() override;
    void TearDown() override;

    // Lexes and parses `text`; the parse's result (0 accepted, 1 rejected).
    // Every node of an accepted tree must have a son count of the s10 table.
    int Parse(const std::string& text, S10Options options = {});
    // The text as one expression, search condition or SELECT statement.
    int ParseCondition(const std::string& text) { return Parse(text, {.jump = TOKEN_JUMP_CONDITION}); }

    Node* Root() const;
    std::string RootDump() const { return tree_dump::OneLine(Root()); }
    // The tree of the first statement of the first batch: son 0 of the
    // batch's statement-list node, below the statement node.
    const void* FirstStatement() const;

    // Every labelled node of the last tree against the s10 son counts.
    std::vector<std::string> SonCountFaults() const;

    // Number of records in the error log.
    static int Records();

    std::string text;
};
