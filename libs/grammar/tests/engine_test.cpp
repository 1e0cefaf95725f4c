// The engine: results, the root, the stacks' growth into global memory and
// its failures, PrepareToParse, gates and context words.

#include <string>

#include "grammar_fixture.h"
#include "tests/support/grammar/tree_dump.h"
#include "tree/arbor_handlers.h"
#include "winapi/globalmem.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Allocations made while it lives are not leaks to the leak checker: a block
// whose GlobalFree fails is lost on purpose.
struct IntendedLeak {
    // The flag is kept in on_ so that the destructor re-enables the leak checker exactly when the
    // constructor disabled it; with false both do nothing.
    explicit IntendedLeak(bool on) : on_(on) {
#if defined(__SANITIZE_ADDRESS__)
        if (on_) __lsan_disable();
#endif
    }
    ~IntendedLeak() {
#if defined(__SANITIZE_ADDRESS__)
        if (on_) __lsan_enable();
#endif
    }
    bool on_;
};

// Builds the script text for NestedShape: depth 2 around a gives "#e ( ( a ) )". Every parenthesis
// is set off by a blank because GrammarTest::Tokens splits words at blanks only; "((" would become
// one identifier.
std::string Nested(int depth, const std::string& inner) {
    std::string text = "#e";
    for (int i = 0; i < depth; ++i) text += " (";
    text += " " + inner;
    for (int i = 0; i < depth; ++i) text += " )";
    return text;
}

// The tree of `depth` parentheses around the identifier a, as the test
// grammar builds it.
std::string NestedShape(int depth) {
    // Grown from the inside out, one 9001/2091 pair per parenthesis: depth 1 gives "(3001 (9001
    // (2091 ( (9001 (A a#C)) ))))".
    std::string shape = "(9001 (A a#C))";
    for (int i = 0; i < depth; ++i) shape = "(9001 (2091 ( " + shape + " )))";
    return "(3001 " + shape + ")";
}

}  // namespace

TEST_F(GrammarTest, RejectedTextsFileNothingAndLeaveNoRoot) {
    struct Case {
        const char* script;
        const char* why;
    } cases[] = {
        {"%32000", "a lexer error as the first token"},
        {"PRINT a %32001", "a lexer error after a token"},
        {"PRINT a %32002", "a premature end"},
        {"ALTER", "a code of the table that is no token of the grammar"},
        {"%500", "a code above the grammar's highest"},
        {"%256", "the code the parse routine keeps for its error token"},
        {"PRINT a ; ; PRINT b", "a syntax error in the middle"},
        {"PRINT a )", "a syntax error after the start rule could be reduced"},
        {"#e ( a", "the end inside a parenthesis"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each text is parsed with and without tree building, since a rejection must not depend on
        // the actions having built anything.
        for (int build : {1, 0}) {
            FaultlogDLL_Test_Clear();
            EXPECT_EQ(Parse(c.script, {.build = build}), 1);
            EXPECT_EQ(Root(), nullptr);
            // Just the grammar's own module is compared, so a record filed by another module does
            // not fail the case.
            EXPECT_EQ(Records("YAC_TEST"), std::vector<Filed>{});
        }
    }
}

TEST_F(GrammarTest, AcceptedTextsGiveTheirTree) {
    // In the shapes, parentheses enclose a node and square brackets a list: "a ; b" gives a list
    // whose first element is the statement a. The empty script is accepted too, and its root dumps
    // as "-".
    struct Case {
        const char* script;
        const char* shape;
    } cases[] = {
        {"", "-"},
        {"PRINT a b", "(3001 (A PRINT a b))"},
        {"a ; b", "[3001 (3001 (A a)) (A b)]"},
        {"#e a + 1", "(3001 (9001 (9001 (A a#C)) + (A 1)))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(Parse(c.script), 0);
        EXPECT_EQ(tree_dump::OneLine(Root()), c.shape);
        EXPECT_EQ(Records(), std::vector<Filed>{});
    }
}

TEST_F(GrammarTest, WithoutTheBuildFlagNothingIsBuilt) {
    EXPECT_EQ(Parse("PRINT a b ; #e ( a + 1 )", {.build = 0}), 0);
    EXPECT_EQ(Root(), nullptr);
    EXPECT_EQ(Records(), std::vector<Filed>{});
}

TEST_F(GrammarTest, AFetchFailureRejectsTheText) {
    // Any record held by errorhub makes the kernel's next fetch fail.
    EXPECT_EQ(Parse_t01_DLL_PrepareToParse(1, 0, 0, 0, 0, TSQL_M60_FULL, 0), 1);
    ASSERT_EQ(NucleusDLL_Init(TSQL_M60_FULL, 0, 0, 1, 0, 0, hNodes, hTokens), 1);
    FaultlogDLL_AddError(new CErrorDescription(7, "/src/OTHER.cpp", "<unknown>", 3, "elsewhere", 1));
    scripted_lexer::Load(Tokens("PRINT a"));
    NucleusDLL_FetchTokenInit(nullptr, symbols);
    EXPECT_EQ(Parse_t01_DLL_yyparse(), 1);
    // The record added above belongs to the module OTHER, so the unfiltered list would not be
    // empty.
    EXPECT_EQ(Records("YAC_TEST"), std::vector<Filed>{});
}

TEST_F(GrammarTest, DeepNestingMovesTheStacksAndKeepsTheTree) {
    for (int depth : {1, 150, 1000}) {
        SCOPED_TRACE(depth);
        EXPECT_EQ(Parse(Nested(depth, "a")), 0);
        EXPECT_EQ(tree_dump::OneLine(Root()), NestedShape(depth));
        EXPECT_EQ(Records(), std::vector<Filed>{});
        // Checked while the tree still exists: the stack blocks must be gone when yyparse returns,
        // not just after Finish.
        EXPECT_EQ(winapi::GlobalBlockCount(), globalBlocksAtStart);
    }
}

TEST_F(GrammarTest, NestingPastTheDeepestStackFailsWithError1) {
    std::string text = "#e";
    // The parentheses are never closed. A parse that reached the end of this text would return 1,
    // as for "#e ( a", so -2 shows that the stack limit stopped it first. Building is off, so no
    // tree is made for the nesting.
    for (int i = 0; i < 131100; ++i) text += " (";
    EXPECT_EQ(Parse(text, {.build = 0}), -2);
    EXPECT_EQ(Records(), (std::vector<Filed>{{"YAC_TEST", 1, 4}}));
    EXPECT_EQ(Root(), nullptr);
}

// A nesting of 1000 grows the stacks twice (400 to 800 to 1600 entries):
// two allocations and two locks, then two unlocks and two reallocations and
// two locks; the release unlocks and frees both blocks.
TEST_F(GrammarTest, GlobalMemoryFailuresAreFiledWithTheirResults) {
    using winapi::GlobalCall;
    struct Case {
        // The k-th call of this kind fails during one parse. Reallocations count as Alloc, so
        // Alloc 3 and 4 are those of the second growth.
        GlobalCall call;
        int k;
        // A failure while the stacks grow ends the parse with -2. Unlock 3 and 4 and both Free
        // calls belong to the release after the parse, so there the result stays 0 and the failure
        // shows in the record alone.
        int result;
        int message;
        bool leaks;
    } cases[] = {
        {GlobalCall::Alloc, 1, -2, 2, false},  {GlobalCall::Alloc, 2, -2, 2, false},
        {GlobalCall::Alloc, 3, -2, 2, false},  {GlobalCall::Alloc, 4, -2, 2, false},
        {GlobalCall::Lock, 1, -2, 3, false},   {GlobalCall::Lock, 2, -2, 3, false},
        {GlobalCall::Lock, 4, -2, 3, false},   {GlobalCall::Unlock, 1, -2, 2, false},
        {GlobalCall::Unlock, 2, -2, 2, false}, {GlobalCall::Unlock, 3, 0, 4, false},
        {GlobalCall::Unlock, 4, 0, 6, false},  {GlobalCall::Free, 1, 0, 5, true},
        {GlobalCall::Free, 2, 0, 7, true},
    };
    // Runs on over all cases, because a block lost in one case is still counted by
    // GlobalBlockCount in the next ones: it ends at 2, one for each failed Free.
    std::size_t leaked = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.call) << "/" << c.k);
        FaultlogDLL_Test_Clear();
        winapi::FailNthGlobalCall(c.call, c.k);
        {
            // The inner scope limits the leak exemption to the parse itself; allocations made by
            // the checks below are watched again.
            IntendedLeak leak(c.leaks);
            EXPECT_EQ(Parse(Nested(1000, "a")), c.result);
        }
        // Zero disarms the failure, so a call number that was not reached cannot strike in a later
        // case.
        winapi::FailNthGlobalCall(c.call, 0);
        EXPECT_EQ(Records(), (std::vector<Filed>{{"YAC_TEST", c.message, 4}}));
        if (c.result != 0) {
            EXPECT_EQ(Root(), nullptr);
        }
        if (c.leaks) ++leaked;
        EXPECT_EQ(winapi::GlobalBlockCount(), globalBlocksAtStart + leaked);
    }
    // TearDown compares the block count once more and has to allow for the blocks lost here.
    expectedLeakedBlocks = leaked;
}

TEST_F(GrammarTest, PrepareWithoutAnSqlTreeHandlerFiles109) {
    // With -1 as the current tree id, preparing a parse that builds finds no handler. The lookup
    // files its own record first and the grammar adds 109 after it; the comparison depends on that
    // order.
    ArborDLL_SetTsqlTreeId(-1);
    EXPECT_EQ(Parse_t01_DLL_PrepareToParse(3, 1, 1, 0, 1, TSQL_M60_FULL, 0), 0);
    EXPECT_EQ(Records(), (std::vector<Filed>{{"ARBOR", 148, 1}, {"YAC_TEST", 109, 2}}));
    std::vector<Filed> none;
    FaultlogDLL_Test_Clear();
    // The same call with the build flag off succeeds and files nothing, since no tree handler is
    // needed then.
    EXPECT_EQ(Parse_t01_DLL_PrepareToParse(3, 0, 1, 0, 1, TSQL_M60_FULL, 0), 1);
    EXPECT_EQ(Records(), none);
}

TEST_F(GrammarTest, DialectAndContextGatesRejectWithoutARecord) {
    // The order of the cases matters: the last one follows a text that raised the context word,
    // and "b" is accepted again because each Parse prepares anew.
    struct Case {
        const char* script;
        int dialect;
        int result;
    } cases[] = {
        {"WHERE a", TSQL_M60_FULL, 0},    {"WHERE a", TSQL_M60, 1}, {"b ; WITH a", TSQL_M60_FULL, 0},
        {"WITH a ; b", TSQL_M60_FULL, 1},  // the marker raised the context word
        {"b", TSQL_M60_FULL, 0},           // PrepareToParse reset it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        for (int build : {1, 0}) {
            EXPECT_EQ(Parse(c.script, {.build = build, .dialect = c.dialect}), c.result);
            // A gate answers 1 like a syntax error but must leave the whole record list empty, not
            // just the part of this grammar.
            EXPECT_EQ(Records(), std::vector<Filed>{});
            if (c.result != 0) {
                EXPECT_EQ(Root(), nullptr);
            }
        }
    }
}

TEST_F(GrammarTest, ValueAccessorsAreEmptyOutsideAnAction) {
    // A successful parse comes first, so the accessors are seen to be reset after real reductions
    // and not merely unset from the start.
    EXPECT_EQ(Parse("PRINT a"), 0);
    EXPECT_EQ(Parse_t01_DLL_yyReducedQty(), 0);
    EXPECT_EQ(Parse_t01_DLL_yyAddrElt(1), nullptr);
    // Outside an action the accessor falls back to the kernel's own token value, so it is not null
    // like the element address above.
    EXPECT_EQ(Parse_t01_DLL_yyLVal(), NucleusDLL_Get_yylval_ptr());
}
