// The s10 actions beside the trees: the direction of an EXECUTE parameter,
// the SARG annotation of search conditions, the meta-command calls, and
// what the build flag leaves out.
#include <gtest/gtest.h>

#include <string>

#include "grammar/node_kinds.h"
#include "metacommand/metacommand.h"
#include "s10_fixture.h"
#include "tree/arbor_elements.h"
#include "tree/arbor_sarg.h"

using namespace node_kinds;

namespace {

// One row pairs an EXECUTE text with the label its first parameter node must carry.
struct Direction {
    const char* text;
    int32_t kind;
};

// GoogleTest finds this overload through the argument's namespace and prints the row's text in
// place of its raw bytes.
void PrintTo(const Direction& d, std::ostream* os) {
    *os << d.text;
}

// The rows pin a whole-word match that ignores case: "oUt" counts as out, while "ou" and "outputs"
// are still accepted but give the followed-by-another-word kind. A leading "@x =" moves each
// outcome to its NAMED counterpart.
const Direction kDirections[] = {
    {"exec p @a out", NK_OUT_PARAMETER},
    {"exec p @a OUT", NK_OUT_PARAMETER},
    {"exec p @a Output", NK_OUTPUT_PARAMETER},
    {"exec p @a OUTPUT", NK_OUTPUT_PARAMETER},
    {"exec p @a outputs", NK_PARAMETER_FOLLOWED_BY_ANOTHER_WORD},
    {"exec p @a ou", NK_PARAMETER_FOLLOWED_BY_ANOTHER_WORD},
    {"exec p @x = @a oUt", NK_NAMED_OUT_PARAMETER},
    {"exec p @x = @a output", NK_NAMED_OUTPUT_PARAMETER},
    {"exec p @x = @a other", NK_NAMED_PARAMETER_FOLLOWED_BY_ANOTHER_WORD},
};

class DirectionTest : public S10Test, public ::testing::WithParamInterface<Direction> {};

TEST_P(DirectionTest, TheWordAfterTheVariableGivesTheKind) {
    ASSERT_EQ(Parse(GetParam().text), 0);
    // Every row passes exactly one parameter, so son 0 of the list is the node whose label is
    // tested.
    const void* parameters = tree_walk::Find(Root(), NK_ACTUAL_PARAMETER_LIST);
    const Node* parameter = static_cast<const Node*>(tree_walk::Son(parameters, 0));
    ASSERT_NE(parameter, nullptr) << RootDump();
    EXPECT_EQ(parameter->label, GetParam().kind) << RootDump();
}

INSTANTIATE_TEST_SUITE_P(Words, DirectionTest, ::testing::ValuesIn(kDirections));

// The sarg value is expected on the whole condition, while join is the 0 or 1 expected from its
// comparison.
struct Sarg {
    const char* condition;
    int32_t sarg;
    int32_t join;
};

void PrintTo(const Sarg& s, std::ostream* os) {
    *os << s.condition;
}

// The later rows show how values combine. NOT turns the SARG_TRUE of "a = 5" into SARG_FALSE; AND
// keeps SARG_TRUE when both sides have it, but "a = 5 and f(a) = 1" falls to SARG_NEVER. A call
// follows its arguments: f(1, 2) gives SARG_ALWAYS against a constant, and f(a) gives SARG_NEVER
// because it reads a column.
const Sarg kSargs[] = {
    {"a = 5", SARG_TRUE, 0},
    {"5 > a", SARG_TRUE, 0},
    {"a <> 5", SARG_FALSE, 0},
    {"a != 5", SARG_FALSE, 0},
    {"a = b", SARG_ALWAYS, 1},
    {"t.a = u.b", SARG_ALWAYS, 1},
    {"1 = 2", SARG_ALWAYS, 0},
    {"a = b + 1", SARG_NEVER, 0},
    {"a like 'ab%'", SARG_TRUE, 0},
    // The string leaf's text holds its quotes: the pattern's prefix is
    // sargable from one character on.
    {"a like 'a%'", SARG_TRUE, 0},
    {"a like '%a'", SARG_NEVER, 0},
    {"a like '_a'", SARG_NEVER, 0},
    {"a like 'ab%' escape '!'", SARG_DUNNO, 0},
    {"a not like 'ab%'", SARG_FALSE, 0},
    {"update(x)", SARG_NEVER, 0},
    {"x.syb_identity = 5", SARG_TRUE, 0},
    {"syb_identity = 5", SARG_TRUE, 0},
    {"-x.syb_identity = 5", SARG_NEVER, 0},
    {"user = 'dbo'", SARG_ALWAYS, 0},
    {"f(a) = 5", SARG_NEVER, 0},
    {"f(1, 2) = 5", SARG_ALWAYS, 0},
    {"f(1, using bytes) = 5", SARG_ALWAYS, 0},
    {"f(a, using bytes) = 5", SARG_NEVER, 0},
    {"f(, using bytes) = 5", SARG_ALWAYS, 0},
    {"a = (select max(b) from t)", SARG_NEVER, 0},
    {"a = (select max(1))", SARG_TRUE, 0},
    {"not a = 5", SARG_FALSE, 0},
    {"a = 5 and b = 6", SARG_TRUE, 0},
    {"a = 5 or b <> 6", SARG_NEVER, 0},
    {"a = 5 and f(a) = 1", SARG_NEVER, 0},
    {"a between 1 and 2", SARG_TRUE, 0},
    {"a is null", SARG_TRUE, 0},
    {"a in (1, 2)", SARG_TRUE, 0},
    {"exists (select 1 from t)", SARG_NEVER, 0},
};

class SargTest : public S10Test, public ::testing::WithParamInterface<Sarg> {};

TEST_P(SargTest, TheConditionGetsItsSargValue) {
    ASSERT_EQ(ParseCondition(GetParam().condition), 0);
    // The condition is the root's first son, as the parse starts at the condition and not at a
    // batch.
    const auto* condition = static_cast<const NodeOrListElem*>(tree_walk::Son(Root(), 0));
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(SARG_GetIfSarg(condition), GetParam().sarg) << RootDump();
    // The join flag is read from a comparison node when the tree has one, since the condition can
    // be a wrapper around it. Rows such as "a is null" have no comparison and ask the condition
    // itself.
    EXPECT_EQ(
        SARG_GetIfJoin(tree_walk::Find(Root(), NK_COMPARISON) == nullptr
                           ? condition
                           : static_cast<const NodeOrListElem*>(tree_walk::Find(Root(), NK_COMPARISON))),
        GetParam().join);
}

INSTANTIATE_TEST_SUITE_P(Conditions, SargTest, ::testing::ValuesIn(kSargs));

TEST_F(S10Test, WithoutTheSargFlagNothingIsAnnotated) {
    ASSERT_EQ(Parse("a = 5", {.sarg = 0, .jump = TOKEN_JUMP_CONDITION}), 0);
    // The raw word is read here, not the decoded value. The same text gives SARG_TRUE in the table
    // above, so the zero comes from the flag and not from the condition.
    EXPECT_EQ(static_cast<const Node*>(tree_walk::Son(Root(), 0))->sarg, 0u);
}

// A USING argument list keeps the SARG word of its expression list, so f(1,
// using x) is as constant as f(1); the list of f(1, 2, using bytes) is the
// expressions, then the USING part.
TEST_F(S10Test, AnArgumentListEndsWithItsUsingPart) {
    ASSERT_EQ(Parse("f(1, 2, using bytes)", {.jump = TOKEN_JUMP_EXPRESSION}), 0);
    // Brackets in a dump enclose a list, and each element after the first holds its own comma, so
    // this argument list has three elements.
    EXPECT_EQ(RootDump(),
              "(A (9001 (A (2057 f ( [A (9001 (A 1)) (A , (9001 (A 2))) (A , USING bytes)] )))))");
    const auto* call = static_cast<const NodeOrListElem*>(tree_walk::Find(Root(), NK_S10_FUNCTION_CALL));
    // Both expressions are constants and the USING part does not change that, so the whole call
    // counts as constant.
    EXPECT_EQ(SARG_GetIfCste(call), 1);
}

// The arithmetic and bit operators share one level, grouping from the left;
// AND binds tighter than OR; NOT takes one predicate.
TEST_F(S10Test, OperatorsGroupFromTheLeft) {
    struct Case {
        int jump;
        const char* text;
        const char* tree;
    };
    // The first tree reads (a + b) * c, so a change that gave * a higher level would break it. In
    // "a - - 1" the second minus belongs to the constant, as (A - 1). In the third the AND node is
    // the right operand of OR, and in the fourth NOT encloses "a = 1" alone. A dash in the SELECT
    // tree marks an absent clause.
    const Case cases[] = {
        {TOKEN_JUMP_EXPRESSION, "a + b * c",
         "(A (9001 (9001 (9001 (A (9100 a#C))) + (A (9100 b#C))) * (A (9100 c#C))))"},
        {TOKEN_JUMP_EXPRESSION, "a - - 1", "(A (9001 (9001 (A (9100 a#C))) - (A - 1)))"},
        {TOKEN_JUMP_CONDITION, "a = 1 or b = 2 and c = 3",
         "(A (9111 (9113 (9120 (9001 (A (9100 a#C))) (A =) (9001 (A 1)))) OR (9110 (9113 (9120 (9001 (A "
         "(9100 b#C))) (A =) (9001 (A 2)))) AND (9113 (9120 (9001 (A (9100 c#C))) (A =) (9001 (A 3)))))))"},
        {TOKEN_JUMP_CONDITION, "not a = 1 and b = 2",
         "(A (9110 (9112 NOT (9120 (9001 (A (9100 a#C))) (A =) (9001 (A 1)))) AND (9113 (9120 (9001 (A "
         "(9100 b#C))) (A =) (9001 (A 2))))))"},
        {TOKEN_JUMP_SELECT, "select a from t",
         "(A (2118 SELECT - (2119 (9001 (A (9100 a#C)))) - (2060 FROM (2007 (2145 (9102 (9100 t))) - -)) - - "
         "- "
         "- - - - -))"},
    };
    for (const Case& c : cases) {
        // The assertion stops the loop at a rejected text, because there would be no tree to dump.
        ASSERT_EQ(Parse(c.text, {.jump = c.jump}), 0) << c.text;
        EXPECT_EQ(RootDump(), c.tree) << c.text;
    }
}

// Gives a null leaf a printable form, so a missing prompt or variable shows up as a failed
// comparison with its expected text.
std::string Prompt(void* leaf) {
    return leaf == nullptr ? "-" : tree_dump::OneLine(leaf);
}

TEST_F(S10Test, MetaCommandBlocksCallTheLibraryInTheirOrder) {
    // Two blocks cover both cases: one with CONFIRM and two fields, and one with neither.
    const char* text =
        "META_BEGIN\n"
        "CARTOUCHE WITH CONFIRM BEGIN 'Name' @@name varchar(30) MANDATORY DEFAULT {'x'},\n"
        "  'Age' @@age int OPTIONAL END\n"
        "CARTOUCHE BEGIN END\n"
        "META_END\n"
        "select 1\n";
    ASSERT_EQ(Parse(text), 0);
    const std::vector<metacommand::Call> calls = metacommand::Calls();
    // The count must hold before the indexing below, so a shortfall ends the test here.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].kind, metacommand::CallKind::FieldDescr);
    EXPECT_EQ(calls[0].value, 403);
    EXPECT_EQ(Prompt(calls[0].prompt), "'Name'");
    EXPECT_EQ(Prompt(calls[0].variable), "@@name");
    EXPECT_NE(calls[0].datatype, nullptr);
    EXPECT_EQ(tree_dump::OneLine(calls[0].defaultClause), "(A DEFAULT { (9001 (A 'x')) })");
    EXPECT_EQ(calls[1].kind, metacommand::CallKind::FieldDescr);
    EXPECT_EQ(calls[1].value, 406);
    EXPECT_EQ(Prompt(calls[1].prompt), "'Age'");
    EXPECT_EQ(calls[1].defaultClause, nullptr);
    // The confirm call comes after the calls for its block's fields, although WITH CONFIRM is
    // written before them. The second block has no fields and still makes its confirm call, with
    // value 0.
    EXPECT_EQ(calls[2].kind, metacommand::CallKind::ConfirmFlag);
    EXPECT_EQ(calls[2].value, 301);
    EXPECT_EQ(calls[3].kind, metacommand::CallKind::ConfirmFlag);
    EXPECT_EQ(calls[3].value, 0);
    // Only the label and the start of the first keyword are compared, which leaves the rest of the
    // block's tree open.
    EXPECT_EQ(tree_dump::OneLine(tree_walk::Son(Root(), 0)).substr(0, 12), "(30001 META_");

    // Empties the record of the first parse, so that the check below speaks for the second parse
    // alone.
    metacommand::ClearCalls();
    ASSERT_EQ(Parse(text, {.build = 0, .sarg = 0}), 0);
    EXPECT_TRUE(metacommand::Calls().empty());
    EXPECT_EQ(Root(), nullptr);
}

// The root is the start rule's node only with the build flag, and only
// after an accepted parse.
TEST_F(S10Test, TheRootIsNullWithoutTheBuildFlagOrAfterARejection) {
    // The three texts are a statement, an empty input and a call without EXEC, which reach the
    // start rule by different ways.
    const std::string texts[] = {"select 1", "", "p 1"};
    for (const std::string& text : texts) {
        ASSERT_EQ(Parse(text, {.build = 0, .sarg = 0}), 0) << text;
        EXPECT_EQ(Root(), nullptr) << text;
    }
    // An accepted parse comes first, so the null root after the rejection shows that the earlier
    // tree is no longer returned.
    ASSERT_EQ(Parse("select 1"), 0);
    ASSERT_NE(Root(), nullptr);
    ASSERT_EQ(Parse("select 1 from"), 1);
    EXPECT_EQ(Root(), nullptr);
    // Here the syntax is valid and the dialect gate refuses it, which must clear the root just as
    // a syntax error does.
    ASSERT_EQ(Parse("set rowcount @n", {.dialect = TSQL_S10}), 1);
    EXPECT_EQ(Root(), nullptr);
}

// The cursor word is a flag set for the cursor's query only: after the
// DECLARE CURSOR (or a failed one) the next parse starts without it.
TEST_F(S10Test, TheCursorWordLastsForTheDeclarationOnly) {
    // The declaration must fail at FOR BROWSE, and the next line then shows that the failure did
    // not leave the flag set.
    ASSERT_EQ(Parse("declare c cursor for select a from t for update for browse"), 1);
    EXPECT_EQ(Parse("select a from t for update for browse"), 0);
    // Both statements share one parse, so the flag has to be dropped as the declaration ends and
    // not merely when a new parse starts.
    EXPECT_EQ(Parse("declare c cursor for select a from t\nselect a from t for read only for browse"), 0);
}

}  // namespace
