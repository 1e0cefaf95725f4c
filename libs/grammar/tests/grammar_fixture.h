// The grammar tests' fixture: fresh memory handlers, a symbol table, an
// empty error handler and the scripted lexer, and a parse of the test
// grammar from a script of words. After each test every memory handler is
// balanced and no global memory block is left.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "errorhub/errorhub.h"
#include "kernel/nucleus.h"
#include "scripted_lexer.h"
#include "test_grammar_hooks.h"
#include "tests/support/grammar/parse_heaps.h"

struct Filed {
    std::string module;  // the file part of the record's source, without extension
    int number;
    int severity;
    bool operator==(const Filed&) const = default;
};
void PrintTo(const Filed& f, std::ostream* os);

// Parse options: build a tree, annotate it, the dialect value.
struct Options {
    int build = 1;
    int sarg = 1;
    int dialect = TSQL_M60_FULL;
};

class GrammarTest : public ::testing::Test, protected ParseHeaps {
protected:
    void SetUp() override;
    void TearDown() override;

    // The script's tokens, one per blank-separated word: keywords of the
    // test grammar by their text, digits an integer, 'text' a quoted string
    // (without its quotes), @name a variable, #e and #c the expression and
    // condition jumps (queued with the kernel when they lead the script), %N
    // the bare code N, one other character its own
    // code, any other word an identifier.
    static std::vector<ScriptToken> Tokens(const std::string& script);

    // Initialises the kernel and the grammar, and parses the script.
    int Parse(const std::string& script, Options options = {});
    int Parse(std::vector<ScriptToken> tokens, Options options = {});

    // Releases what the last parse built (trees, leaves, comments, tree
    // handler).
    void Finish();

    Node* Root() const { return Parse_t01_DLL_GetRoot(); }
    // The tree of the script's first statement (son 0 of the root's 3001
    // node), or null.
    void* FirstStatement() const;

    static std::vector<Filed> Records();
    static std::vector<Filed> Records(const std::string& module);

    std::size_t globalBlocksAtStart = 0;
    std::size_t expectedLeakedBlocks = 0;  // blocks a failed release must leave behind
};
