// The search-argument annotation of m60 conditions: the SARG value and
// flags of a condition parsed alone (after the condition jump).

#include "lexers/token_codes.h"
#include "m60_fixture.h"
#include "tree/arbor_sarg.h"

namespace {

// The condition jump lets a bare condition be parsed without a SELECT around it, which leaves the
// condition's node directly under the root.
class M60SargTest : public M60Test {
protected:
    // The SARG word of the condition's node (the root's only son).
    uint32_t WordOf(const std::string& condition, int sarg = 1) {
        // A failed parse is recorded but does not stop the helper, because ASSERT cannot be used
        // in a function that returns a value.
        EXPECT_EQ(Parse(condition, {.sarg = sarg, .jump = TOKEN_JUMP_CONDITION}), 0) << condition;
        const void* node = Son(Root(), 0);
        // A missing node gives a word with all bits set, which cannot be confused with the 0 of a
        // node that was not annotated.
        return node != nullptr ? SARG_Get(static_cast<const NodeOrListElem*>(node)) : 0xFFFFFFFFu;
    }
};

int32_t ValueOf(uint32_t word) {
    // Masks before shifting so that the kind flags stored in the same word do not reach the value.
    return static_cast<int32_t>((word & SARG_VALUE_BITS) >> SARG_VALUE_SHIFT);
}

// The last rows show how values combine. NOT turns TRUE into FALSE. AND of two TRUE sides stays
// TRUE, and a constant side such as 1 = 1 does not disturb it. OR of TRUE and FALSE gives NEVER,
// while OR of two FALSE sides stays FALSE. An ESCAPE makes LIKE DUNNO, and AND with a TRUE side
// keeps it so. The constant flag does not pass up: EXISTS (SELECT 1) has it alone, but a = 5 AND
// EXISTS (SELECT 1) expects no flags.
TEST_F(M60SargTest, ConditionsGetTheirSargValueAndFlags) {
    struct Case {
        const char* condition;
        int32_t value;
        uint32_t flags;  // SARG_KIND_BITS of the condition
    } cases[] = {
        // Comparisons: the operator's Ope flag for a column against a constant.
        {"a = 5", SARG_TRUE, 0},
        {"5 = a", SARG_TRUE, 0},
        {"a >= @v", SARG_TRUE, 0},
        {"a <> 5", SARG_FALSE, 0},
        {"a != 'x'", SARG_FALSE, 0},
        {"t.a = u.b", SARG_ALWAYS, SARG_JOIN},
        {"5 = 5", SARG_ALWAYS, SARG_CSTE},
        {"f(a) = 5", SARG_NEVER, 0},
        {"a + 1 = 5", SARG_NEVER, 0},
        {"-a = 5", SARG_NEVER, 0},
        {"-5 = a", SARG_TRUE, 0},
        {"(a) = 5", SARG_TRUE, 0},
        {"a = (SELECT max(b) FROM t)", SARG_NEVER, 0},
        {"a = (SELECT 1)", SARG_TRUE, 0},
        // LIKE: the quoted prefix (the leaf's text holds its quotes) before the first wildcard.
        {"a LIKE 'ab%'", SARG_TRUE, 0},
        {"a LIKE 'a%'", SARG_TRUE, 0},
        {"a LIKE '%a'", SARG_NEVER, 0},
        {"a LIKE '_'", SARG_NEVER, 0},
        {"a LIKE \"ab_\"", SARG_TRUE, 0},
        {"a LIKE ('abc%')", SARG_TRUE, 0},
        {"a NOT LIKE 'ab%'", SARG_FALSE, 0},
        {"a LIKE 'ab%' ESCAPE '!'", SARG_DUNNO, 0},
        {"a LIKE b", SARG_NEVER, 0},
        {"a LIKE @p", SARG_NEVER, 0},
        {"'x' LIKE 'y'", SARG_ALWAYS, SARG_CSTE},
        // BETWEEN, IS NULL, IN, outer joins.
        {"a BETWEEN 1 AND 2", SARG_TRUE, 0},
        {"a NOT BETWEEN 1 AND 2", SARG_FALSE, 0},
        {"1 BETWEEN 0 AND 2", SARG_ALWAYS, SARG_CSTE},
        {"a BETWEEN b AND 2", SARG_NEVER, 0},
        {"a IS NULL", SARG_TRUE, 0},
        {"a IS NOT NULL", SARG_FALSE, 0},
        {"NULL IS NULL", SARG_ALWAYS, SARG_CSTE},
        {"a IN (1, 2)", SARG_TRUE, 0},
        {"a NOT IN (1, 2)", SARG_FALSE, 0},
        {"a IN (1, b)", SARG_NEVER, 0},
        {"a IN (SELECT 1)", SARG_TRUE, 0},
        {"a IN (SELECT b FROM t)", SARG_DUNNO, 0},
        {"a NOT IN (SELECT 1)", SARG_FALSE, 0},
        {"a *= b", SARG_ALWAYS, SARG_OUTER_JOIN},
        {"a =* b", SARG_ALWAYS, SARG_OUTER_JOIN},
        {"a > ANY (SELECT 1)", SARG_TRUE, 0},
        {"a <> ALL (SELECT 1)", SARG_FALSE, 0},
        {"EXISTS (SELECT 1)", SARG_NEVER, SARG_CSTE},
        {"TSEQUAL(a, b)", SARG_NEVER, 0},
        {"UPDATE(a)", SARG_NEVER, 0},
        // NOT, AND, OR.
        {"NOT a = 5", SARG_FALSE, 0},
        {"NOT (a = 5)", SARG_FALSE, 0},
        {"a = 5 AND b = 6", SARG_TRUE, 0},
        {"a = 5 OR b <> 6", SARG_NEVER, 0},
        {"a = 5 AND EXISTS (SELECT 1)", SARG_NEVER, 0},
        {"a = 5 AND 1 = 1", SARG_TRUE, 0},
        {"a <> 5 OR b <> 6", SARG_FALSE, 0},
        {"a LIKE 'ab%' ESCAPE '!' AND b = 1", SARG_DUNNO, 0},
    };
    for (const Case& c : cases) {
        // Value and flags come from one parse but are compared apart, so a failure tells which
        // half of the word is wrong.
        uint32_t word = WordOf(c.condition);
        EXPECT_EQ(ValueOf(word), c.value) << c.condition;
        EXPECT_EQ(word & SARG_KIND_BITS, c.flags) << c.condition;
    }
}

// Compares the whole word with 0, so a stray flag fails as well as a stray value.
TEST_F(M60SargTest, NothingIsAnnotatedWithoutTheFlag) {
    EXPECT_EQ(WordOf("a = 5 AND b LIKE 'ab%'", 0), 0u);
}

// A variable counts as constant, and a function call is constant when its arguments are: f(1, 2)
// is, f(a) is not. Aggregates differ among themselves, since sum(1) is expected to be not constant
// while max(1) and count(*) are. A CASE over a column is not constant even when its branches are.
TEST_F(M60SargTest, ExpressionsCarryTheirConstantFlag) {
    struct Case {
        const char* expression;
        bool constant;
    } cases[] = {
        {"1 + 2 * 3", true},
        {"'a' + @v", true},
        {"a + 1", false},
        {"-(1)", true},
        {"convert(int, '1')", true},
        {"sum(1)", false},
        {"max(1)", true},
        {"count(*)", true},
        {"CASE WHEN 1 = 1 THEN 2 ELSE 3 END", true},
        {"CASE a WHEN 1 THEN 2 END", false},
        {"f(1, 2)", true},
        {"f(a)", false},
    };
    for (const Case& c : cases) {
        // Uses the expression jump, so son 0 of the root is the expression's own node and not that
        // of a condition.
        ASSERT_EQ(Parse(c.expression, {.sarg = 1, .jump = TOKEN_JUMP_EXPRESSION}), 0) << c.expression;
        const void* node = Son(Root(), 0);
        // Any nonzero result counts as constant, so the comparison does not depend on which bit
        // holds the flag.
        EXPECT_EQ(SARG_GetIfCste(static_cast<const NodeOrListElem*>(node)) != 0, c.constant) << c.expression;
    }
}

}  // namespace
