// The m60 grammar tests' fixture: texts go through the real token kernel and
// mslexer, prepared as the analysis driver prepares them (GO matching on, a
// parser jump queued for a single expression, condition or SELECT), and are
// parsed by msgrammar. After each test every memory handler is balanced, and
// every tree accepted in the test was checked for the son count of each of
// its nodes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grammar/grammar_exports.h"
#include "kernel/nucleus.h"
#include "tests/support/grammar/parse_heaps.h"
#include "tests/support/grammar/tree_dump.h"
#include "tests/support/grammar/tree_walk.h"

GANTRY_GRAMMAR_EXPORTS(m60);

struct M60Options {
    int dialect = TSQL_M60_FULL;
    int build = 1;
    int sarg = 0;
    int jump = 0;  // 0, or the parser-jump token queued ahead of the text
};

// The son counts the productions give a node of each kind (a kind without a
// table entry is not checked: ABSTRACT and list kinds).
const tree_walk::SonCounts& M60SonCounts();

class M60Test : public ::testing::Test, protected ParseHeaps {
protected:
    void SetUp() override;
    void TearDown() override;

    // 0 accepted, 1 rejected, or the engine's failure codes; 99 when the
    // kernel or the grammar could not be prepared.
    int Parse(const std::string& text, M60Options options = {});
    // The dump of the last accepted tree (the root), or "<no root>".
    std::string Tree(bool sarg = false) const;
    Node* Root() const { return Parse_m60_DLL_GetRoot(); }
    // The own tree of the first statement of the first batch of a text of
    // statements (under its 3001 and statement nodes).
    const void* FirstStatement() const;
    // Releases what the last parse built.
    void Finish();

    std::string text_;
};

// The records filed since the last clear, as source#number.
std::string FiledRecords();

using tree_walk::Element;
using tree_walk::LabelOf;
using tree_walk::Son;
