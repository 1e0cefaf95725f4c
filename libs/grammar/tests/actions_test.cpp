// The tree-building actions: the pattern translator, MK_TREE and MK_LIST
// shapes and errors against the real tree manager, failed builds, column
// marks, parameter direction and the meta-command calls.

#include <cstring>
#include <string>

#include "grammar_fixture.h"
#include "memkeeper/memkeeper.h"
#include "metacommand/metacommand.h"
#include "tests/support/grammar/tree_dump.h"
#include "tree/arbor_navigation.h"

namespace {

// Given to the probe as its kind, and therefore the label that opens the expected shapes below.
constexpr int32_t kKind = 3002;

}  // namespace

// Each "~k" puts '_' at position k of n and the other positions stay '*', so "~1,~3" over 4 gives
// "_*_*". Repeating a position changes nothing and a leading zero is accepted. A position of 0,
// one above n, or a number too long to hold is refused with 101. A count of 255 still works and
// 256 is refused with 100.
TEST_F(GrammarTest, CommandPatternsTranslateOrFileTheirError) {
    struct Case {
        const char* commands;
        int n;
        const char* selection;  // null: refused
        int message;
    } cases[] = {
        {"", 3, "***", 0},         {"~2", 3, "*_*", 0},
        {"~1,~3", 4, "_*_*", 0},   {"~03", 3, "**_", 0},
        {"~1,~1", 2, "_*", 0},     {"~255", 255, nullptr, 0},  // checked below: the last of 255
        {"~1", 256, nullptr, 100}, {"~0", 4, nullptr, 101},
        {"~5", 4, nullptr, 101},   {"~99999999999999999999", 3, nullptr, 101},
        {"~", 2, nullptr, 102},    {"~,~1", 2, nullptr, 102},
        {"1", 2, nullptr, 103},    {",~1", 2, nullptr, 103},
        {"~1,", 3, nullptr, 103},  {"~1;~2", 3, nullptr, 104},
        {"~1x", 3, nullptr, 104},  {"~1 ", 3, nullptr, 104},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commands);
        // The records are compared as a whole list, so those of the previous case must go first.
        FaultlogDLL_Test_Clear();
        const char* got = TestGrammar_Cmds2Pattern(c.commands, c.n);
        // Its expected text is built here instead of in the table, where its null selection would
        // read as a refusal.
        if (std::strcmp(c.commands, "~255") == 0) {
            ASSERT_NE(got, nullptr);
            EXPECT_EQ(std::string(got), std::string(254, '*') + "_");
            continue;
        }
        if (c.selection != nullptr) {
            ASSERT_NE(got, nullptr);
            EXPECT_STREQ(got, c.selection);
            EXPECT_EQ(Records(), std::vector<Filed>{});
        } else {
            EXPECT_EQ(got, nullptr);
            EXPECT_EQ(Records(), (std::vector<Filed>{{"YAC_TEST", c.message, 2}}));
        }
    }
}

// The record is filed under YAC_TEST, but its text names the function with the grammar's own
// prefix, t01.
TEST_F(GrammarTest, ErrorTextsNameTheLibrary) {
    EXPECT_EQ(TestGrammar_Cmds2Pattern("x", 2), nullptr);
    const CErrorDescription* records[4];
    ASSERT_EQ(FaultlogDLL_Test_ListErrors(records, 4), 1);
    EXPECT_STREQ(
        records[0]->GetErrorMsg(),
        "Parse_t01_DLL_Cmds2Pattern(): 1st character of a command should be in set of characters : { '~' }.");
}

// In a pattern '*' keeps a value and '_' drops it: "~1,~3" over PRINT a b c becomes "_*_*" and
// leaves a and c. A pattern that cannot be used files its own error first and then 107 for the
// failed node. "**" is refused with 105 because the rule has three values. "___" fits but keeps
// nothing, so only 107 is filed.
TEST_F(GrammarTest, TreePatternsShapeTheNodeOrFail) {
    struct Case {
        const char* script;
        const char* pattern;  // null: no pattern
        const char* shape;    // the statement's tree; null: the build fails
        std::vector<int> messages;
    } cases[] = {
        {"PRINT a b", nullptr, "(3002 PRINT a b)", {}},
        {"PRINT a", "~1", "(3002 a)", {}},
        {"PRINT a b c", "~1,~3", "(3002 a c)", {}},
        {"PRINT a b", "*_*", "(3002 PRINT b)", {}},
        {"PRINT a b c d", "", "(3002 PRINT a b c d)", {}},
        {"PRINT a b c", "~0", nullptr, {101, 107}},
        {"PRINT a b c", "~5", nullptr, {101, 107}},
        {"PRINT a", "1", nullptr, {103, 107}},
        {"PRINT a", "~", nullptr, {102, 107}},
        {"PRINT a b", "~1;~2", nullptr, {104, 107}},
        {"PRINT a b", "**", nullptr, {105, 107}},
        {"PRINT a b", "___", nullptr, {107}},  // keeps nothing
        {"PRINT", "~1", nullptr, {107}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.script << " / " << (c.pattern ? c.pattern : "(none)"));
        FaultlogDLL_Test_Clear();
        // The list pattern stays null, so only the tree pattern can shape or fail the build.
        TestGrammar_SetProbe(kKind, c.pattern, nullptr);
        std::vector<Filed> expected;
        for (int m : c.messages) expected.push_back({"YAC_TEST", m, 2});
        if (c.shape != nullptr) {
            EXPECT_EQ(Parse(c.script), 0);
            EXPECT_EQ(tree_dump::OneLine(FirstStatement()), c.shape);
        } else {
            // A failed build ends the parse with -4 and leaves no root, so no partial tree can be
            // read.
            EXPECT_EQ(Parse(c.script), -4);
            EXPECT_EQ(Root(), nullptr);
        }
        EXPECT_EQ(Records(), expected);
    }
}

// For "a , b" the pattern covers three values: the list so far, the comma and the new item. "~2"
// drops the comma, so b is appended bare; with both kept they are wrapped as (A , b). The first
// value must stay, so "~1" and its spelled form "_**" both give 110. "**" has the wrong length
// (106), and "*__" leaves nothing to append, which files 108 alone.
TEST_F(GrammarTest, ListPatternsAppendToTheFirstValueOrFail) {
    struct Case {
        const char* script;
        const char* pattern;
        const char* shape;
        std::vector<int> messages;
    } cases[] = {
        {"SELECT a , b", nullptr, "[3002 a (A , b)]", {}},
        {"SELECT a b", nullptr, "[3002 a b]", {}},
        {"SELECT a , b , c", nullptr, "[3002 a (A , b) (A , c)]", {}},
        {"SELECT a , b , c", "~2", "[3002 a b c]", {}},
        {"SELECT a , b", "***", "[3002 a (A , b)]", {}},
        {"SELECT a , b", "~1", nullptr, {110, 108}},
        {"SELECT a , b", "_**", nullptr, {110, 108}},
        {"SELECT a , b", "**", nullptr, {106, 108}},
        {"SELECT a , b", "*__", nullptr, {108}},
        {"SELECT a , b", "~4", nullptr, {101, 108}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.script << " / " << (c.pattern ? c.pattern : "(none)"));
        FaultlogDLL_Test_Clear();
        TestGrammar_SetProbe(kKind, nullptr, c.pattern);
        std::vector<Filed> expected;
        for (int m : c.messages) expected.push_back({"YAC_TEST", m, 2});
        if (c.shape != nullptr) {
            EXPECT_EQ(Parse(c.script), 0);
            EXPECT_EQ(tree_dump::OneLine(FirstStatement()), c.shape);
        } else {
            EXPECT_EQ(Parse(c.script), -4);
            EXPECT_EQ(Root(), nullptr);
        }
        EXPECT_EQ(Records(), expected);
    }
}

// The first statement sits inside a 3001 node of its own within the 3001 list, while the later
// ones are appended directly.
TEST_F(GrammarTest, AStatementListHoldsTheFirstNodeThenTheItems) {
    EXPECT_EQ(Parse("a ; b ; c"), 0);
    EXPECT_EQ(tree_dump::OneLine(Root()), "[3001 (3001 (A a)) (A b) (A c)]");
}

// Every allocation of a parse fails in turn: a failed node is 107 and a
// failed list 108, both -4; a failed leaf stops the kernel's fetch (1); a
// failed tree handler stops NucleusDLL_Init. Nothing is lost.
TEST_F(GrammarTest, FailedAllocationsEndTheParseWithoutLeaks) {
    struct Case {
        const char* script;
        int message;  // the failure the probe's own build gives
    } cases[] = {
        {"PRINT a b", 107},
        {"SELECT a , b", 108},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        TestGrammar_SetProbe(kKind, nullptr, nullptr);
        // Both 107 and 108 are accepted at any step below, so this flag is what proves that the
        // probe's own build was among the failures.
        bool sawProbeFailure = false;
        // Each round fails one later allocation. The loop ends when the parse succeeds, meaning k
        // has passed its last allocation, and the bound of 100 stops it if that never happens.
        for (int k = 1;; ++k) {
            ASSERT_LT(k, 100);
            FaultlogDLL_Test_Clear();
            HeapwardDLL_Test_FailNthAlloc(k);
            int result = Parse(c.script);
            // Disarmed straight after the parse, so that the checks and the cleanup below allocate
            // normally.
            HeapwardDLL_Test_FailNthAlloc(0);
            if (result == 0) break;
            if (result == 99) continue;  // the kernel's tree handler
            EXPECT_EQ(Root(), nullptr);
            // Only this module's records are compared, because other libraries may file their own
            // when an allocation fails.
            std::vector<Filed> mine = Records("YAC_TEST");
            if (result == -4) {
                ASSERT_EQ(mine.size(), 1u) << k;
                EXPECT_TRUE(mine[0] == (Filed{"YAC_TEST", 107, 2}) || mine[0] == (Filed{"YAC_TEST", 108, 2}))
                    << k;
                sawProbeFailure |= mine[0].number == c.message;
            } else {
                // A failure outside the tree actions ends in 1, and the grammar itself must then
                // file nothing.
                EXPECT_EQ(result, 1) << k;
                EXPECT_EQ(mine, std::vector<Filed>{}) << k;
            }
            Finish();
        }
        EXPECT_TRUE(sawProbeFailure);
    }
}

TEST_F(GrammarTest, ColumnNamesAreMarked) {
    EXPECT_EQ(Parse("#e a + 1"), 0);
    // Leaves are counted from 1, so a is leaf 1, the plus sign leaf 2 and the constant leaf 3.
    void* a = ArborDLL_FindNthLeaf(FirstStatement(), 1);
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(static_cast<TreeElt*>(a)->kind, LEAF_SGLID);
    // Compares the first byte of the mark in memory, while the constant below must have its whole
    // mark at zero.
    EXPECT_EQ(reinterpret_cast<unsigned char*>(&static_cast<SglId*>(a)->mark)[0], LEAF_COLUMN_MARK);
    void* one = ArborDLL_FindNthLeaf(FirstStatement(), 3);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(static_cast<Cst*>(one)->mark, 0u);
}

// The word is matched whole and without regard to case: "Out" gives 2048, but "OUTPUTS" is treated
// like any other word and gives 2053. The leaf keeps the spelling of the script.
TEST_F(GrammarTest, TheWordAfterAParameterGivesItsDirection) {
    struct Case {
        const char* word;
        int32_t kind;
    } cases[] = {
        {"OUTPUT", 2049}, {"output", 2049}, {"OUT", 2048}, {"Out", 2048}, {"xyz", 2053}, {"OUTPUTS", 2053},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(Parse(std::string("EXEC @v ") + c.word), 0);
        EXPECT_EQ(tree_dump::OneLine(FirstStatement()), "(" + std::to_string(c.kind) + " @v " + c.word + ")");
    }
}

TEST_F(GrammarTest, MetaCommandCallsAreMadeWithTheBuildFlagOnly) {
    using metacommand::CallKind;
    EXPECT_EQ(Parse("CONFIRM 1 ; DECLARE 'Name' @v int MANDATORY = 5 ; DECLARE 'Other' @w int OPTIONAL"), 0);
    std::vector<metacommand::Call> calls = metacommand::Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, CallKind::ConfirmFlag);
    EXPECT_EQ(calls[0].value, 1);
    EXPECT_EQ(calls[1].kind, CallKind::FieldDescr);
    // The MANDATORY declaration is recorded with 403 and the OPTIONAL one below with 406.
    EXPECT_EQ(calls[1].value, 403);
    EXPECT_EQ(tree_dump::OneLine(calls[1].prompt), "Name");
    EXPECT_EQ(tree_dump::OneLine(calls[1].variable), "@v");
    EXPECT_EQ(tree_dump::OneLine(calls[1].datatype), "int");
    // The default keeps its equals sign inside an ABSTRACT node; a declaration without one passes
    // null, as the third call shows.
    EXPECT_EQ(tree_dump::OneLine(calls[1].defaultClause), "(A = 5)");
    EXPECT_EQ(calls[2].value, 406);
    EXPECT_EQ(calls[2].defaultClause, nullptr);

    // Empties the record, so that the final check speaks for the parse without the build flag
    // alone.
    metacommand::ClearCalls();
    EXPECT_EQ(Parse("CONFIRM 1 ; DECLARE 'Name' @v int MANDATORY", {.build = 0}), 0);
    EXPECT_TRUE(metacommand::Calls().empty());
}

// An empty rule's value is null even where an earlier, deeper part of the
// parse left values above the stack's top.
TEST_F(GrammarTest, EmptyRulesGiveNull) {
    std::string deep = "#e";
    // Twelve open parentheses push the parser's stack up. Once they are reduced, old values lie
    // above its top, where the empty default clause of the DECLARE could pick one up.
    for (int i = 0; i < 12; ++i) deep += " (";
    deep += " a";
    for (int i = 0; i < 12; ++i) deep += " )";
    EXPECT_EQ(Parse(deep + " ; DECLARE 'Name' @v int OPTIONAL"), 0);
    std::vector<metacommand::Call> calls = metacommand::Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].defaultClause, nullptr);

    // The same for conditions: the nested braces leave values behind before the LIKE is parsed
    // without its ESCAPE clause.
    std::string braces = "#c";
    for (int i = 0; i < 12; ++i) braces += " {";
    braces += " a = 1";
    for (int i = 0; i < 12; ++i) braces += " }";
    EXPECT_EQ(Parse(braces + " AND a LIKE 'ab%'"), 0);
    const Node* both = static_cast<const Node*>(FirstStatement());
    ASSERT_NE(both, nullptr);
    // The AND node holds left, keyword and right, so the count is asserted before son 2 is read.
    ASSERT_EQ(both->nSons, 3);
    // The right side is a wrapper node, and the LIKE node is its first son.
    const Node* like = static_cast<const Node*>(static_cast<const Node*>(both->sons[2])->sons[0]);
    ASSERT_EQ(like->label, 9134);
    // The place of the escape clause stays in the node as son 3 and holds null when the clause is
    // absent.
    EXPECT_EQ(like->sons[3], nullptr) << "the missing ESCAPE clause";
}
