// SARG annotation of search conditions, and a left-deep tree of one parse.

#include <string>
#include <vector>

#include "grammar_fixture.h"
#include "tree/arbor_elements.h"
#include "tree/arbor_navigation.h"
#include "tree/arbor_sarg.h"

namespace {

// One sample condition for each of the five SARG values. The first test ties each name to its
// value; the combination test then builds on them.
const char* const kTrue = "a = 5";
const char* const kFalse = "a # 5";
const char* const kAlways = "5 = 5";
const char* const kNever = "f ( a ) = 5";
// The ESCAPE clause makes the difference: the same LIKE without it is SARG_TRUE.
const char* const kDunno = "a LIKE 'ab%' ESCAPE 'x'";

}  // namespace

class SargTest : public GrammarTest {
protected:
    // The SARG word of the condition of "#c <condition>".
    uint32_t WordOf(const std::string& condition, int sarg = 1) {
        // A non-fatal check, since the fatal ones cannot be used in a function that returns a
        // value.
        EXPECT_EQ(Parse("#c " + condition, {.sarg = sarg}), 0) << condition;
        const void* node = FirstStatement();
        // All bits set stands for "no tree", so that a missing node cannot pass for the word 0 of
        // a condition without annotation.
        return node != nullptr ? SARG_Get(static_cast<const NodeOrListElem*>(node)) : 0xFFFFFFFFu;
    }
    // Takes the value field out of the word; the kind flags lie outside it and are compared
    // separately.
    static int32_t ValueOf(uint32_t word) {
        return static_cast<int32_t>((word & SARG_VALUE_BITS) >> SARG_VALUE_SHIFT);
    }
};

TEST_F(SargTest, ConditionsGetTheirSargValueAndFlags) {
    // A negation swaps TRUE and FALSE but leaves DUNNO and NEVER as they are. A comparison of
    // constants is ALWAYS with the SARG_CSTE flag, while a join is also ALWAYS and differs by its
    // flag alone.
    struct Case {
        std::string condition;
        int32_t value;
        uint32_t flags;  // of SARG_KIND_BITS
    } cases[] = {
        {kTrue, SARG_TRUE, 0},
        {kFalse, SARG_FALSE, 0},
        {"a = b", SARG_ALWAYS, SARG_JOIN},
        {kNever, SARG_NEVER, 0},
        {kAlways, SARG_ALWAYS, SARG_CSTE},
        {"5 = a", SARG_TRUE, 0},
        {"( a ) = ( 5 + 1 )", SARG_TRUE, 0},
        {"a LIKE 'ab%'", SARG_TRUE, 0},
        {"a LIKE 'abc'", SARG_TRUE, 0},
        {"a LIKE 'a%'", SARG_NEVER, 0},
        {"a LIKE '_ab'", SARG_NEVER, 0},
        {"a LIKE ( 'ab_' )", SARG_TRUE, 0},
        {kDunno, SARG_DUNNO, 0},
        {"a LIKE b", SARG_NEVER, 0},
        {"a LIKE 5", SARG_NEVER, 0},
        {"'ab' LIKE 'ab%'", SARG_ALWAYS, SARG_CSTE},
        {"a NOT LIKE 'ab%'", SARG_FALSE, 0},
        {"a BETWEEN 1 AND 2", SARG_TRUE, 0},
        {"1 BETWEEN 1 AND 2", SARG_ALWAYS, SARG_CSTE},
        {"a BETWEEN b AND 2", SARG_NEVER, 0},
        {"a IS NULL", SARG_TRUE, 0},
        {"a IS NOT NULL", SARG_FALSE, 0},
        {"5 IS NULL", SARG_ALWAYS, SARG_CSTE},
        {"f ( a ) IS NULL", SARG_NEVER, 0},
        {"a IN ( 1 , 2 )", SARG_TRUE, 0},
        {"a IN ( 1 , b )", SARG_NEVER, 0},
        {"1 IN ( 1 , 2 )", SARG_ALWAYS, SARG_CSTE},
        {"EXISTS ( 1 )", SARG_NEVER, SARG_CSTE},
        {"a *= b", SARG_ALWAYS, SARG_OUTER_JOIN},
        {"NOT { a = 5 }", SARG_FALSE, 0},
        {"NOT { a # 5 }", SARG_TRUE, 0},
        {std::string("NOT { ") + kDunno + " }", SARG_DUNNO, 0},
        {std::string("NOT { ") + kNever + " }", SARG_NEVER, 0},
        {"a = 5 AND b = 6", SARG_TRUE, 0},
        {"a = 5 OR b # 6", SARG_NEVER, 0},
        {"EXISTS ( 1 ) AND a = 5", SARG_NEVER, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        uint32_t word = WordOf(c.condition);
        EXPECT_EQ(ValueOf(word), c.value);
        // Compared as a whole, so an unexpected extra flag fails the case as well as a missing
        // one.
        EXPECT_EQ(word & SARG_KIND_BITS, c.flags);
    }
}

TEST_F(SargTest, AndOrCombineTheValuesOfTheirConditions) {
    // The rules behind the table: NEVER wins over everything, then DUNNO; ALWAYS is neutral and
    // gives way to the other side; TRUE with FALSE gives NEVER; equal values stay.
    struct Case {
        const char* left;
        const char* right;
        int32_t value;
    } cases[] = {
        {kTrue, kTrue, SARG_TRUE},     {kTrue, kFalse, SARG_NEVER},  {kFalse, kFalse, SARG_FALSE},
        {kAlways, kFalse, SARG_FALSE}, {kTrue, kAlways, SARG_TRUE},  {kAlways, kAlways, SARG_ALWAYS},
        {kNever, kAlways, SARG_NEVER}, {kTrue, kNever, SARG_NEVER},  {kDunno, kTrue, SARG_DUNNO},
        {kFalse, kDunno, SARG_DUNNO},  {kDunno, kNever, SARG_NEVER}, {kAlways, kDunno, SARG_DUNNO},
    };
    for (const Case& c : cases) {
        // AND and OR must give the same value for every pair, so each row serves both operators.
        for (const char* op : {" AND ", " OR "}) {
            std::string text = std::string(c.left) + op + c.right;
            SCOPED_TRACE(text);
            EXPECT_EQ(ValueOf(WordOf(text)), c.value);
        }
    }
}

TEST_F(SargTest, WithoutTheSargFlagNothingIsAnnotated) {
    // The whole word is compared with 0, so neither a value nor a flag may have been written, even
    // for the constant condition.
    EXPECT_EQ(WordOf("a = 5 AND 5 = 5", 0), 0u);
    // The SARG flag needs the build flag.
    EXPECT_EQ(Parse("#c a = 5", {.build = 0, .sarg = 1}), 0);
    EXPECT_EQ(Root(), nullptr);
}

// A left-deep tree of 131 000 levels from one parse (the parser stack stays
// shallow): father links, text restitution and deletion walk it without
// recursion.
TEST_F(GrammarTest, ALeftDeepTreeOfOneParseIsWalkedAndDeleted) {
    constexpr int kLevels = 131000;
    // The tokens are made directly, without a script. The jump token leads the list, and Parse
    // moves it to the kernel's queue.
    std::vector<ScriptToken> tokens = {ScriptToken{TOKEN_JUMP_EXPRESSION, "", 1, 1, 1, 1}};
    int col = 1;
    // Gives 131 001 identifiers with 131 000 plus signs between them. Each token starts at the
    // column where the last one ended, so the text has no blanks.
    for (int i = 0; i <= kLevels; ++i) {
        // The comma operator puts both the token and the column step under the if; as two
        // statements, the column would also advance before the first identifier.
        if (i > 0) tokens.push_back(ScriptToken{'+', "+", 1, col, 1, col + 1}), col += 1;
        tokens.push_back(ScriptToken{TOKEN_IDENTIFIER, "a", 1, col, 1, col + 1});
        col += 1;
    }
    ASSERT_EQ(Parse(std::move(tokens), {.sarg = 0}), 0);
    void* expression = FirstStatement();
    ASSERT_NE(expression, nullptr);
    // The father links are set here, and the climb below depends on them.
    ArborDLL_BuildFathers(Root());
    void* deepest = ArborDLL_FindNthLeaf(expression, 1);
    ASSERT_NE(deepest, nullptr);
    int depth = 0;
    // Counts from the leaf up to the root's son; the root itself is left out. For "a + 1" that is
    // a, its A node and two 9001 nodes: 4, or 1 level + 3.
    for (void* e = deepest; e != nullptr && e != Root(); e = static_cast<TreeElt*>(e)->father) ++depth;
    EXPECT_EQ(depth, kLevels + 3);  // a, its operand, the operand's 9001 node, one 9001 node per level

    long length = NucleusDLL_Tree_2_Length(treeHandler, Root(), nullptr);
    ASSERT_EQ(length, 2L * kLevels + 1);
    // One character more than the length, for the terminating zero that the text call writes.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    ASSERT_EQ(NucleusDLL_Tree_2_Text(treeHandler, text.data(), Root(), nullptr), 1);
    EXPECT_EQ(text.substr(0, 6), "a+a+a+");
    EXPECT_EQ(text[static_cast<std::size_t>(length) - 1], 'a');

    // Every node and leaf goes with the tree (the fixture checks the
    // balances).
    EXPECT_EQ(ArborDLL_DeleteTree(treeHandler, Root()), 1);
    ArborDLL_ResetListOfTrees(treeHandler);
    EXPECT_EQ(ArborDLL_FreeTreeHandler(treeHandler), 1);
    // TearDown still calls Finish; -1 tells it that there is no handler left to release.
    treeHandler = -1;
}
