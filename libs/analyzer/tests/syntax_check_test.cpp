// The syntax check of fragments behind a parser jump, as one table; the
// jump queue is empty after every check.

#include "analyst_fixture.h"

namespace {

struct CheckCase {
    const char* name;
    const char* fragment;
    int dialect;
    int jump;
    // In these cases 1 is accepted, 0 is a syntax error with its place, 2 is a refusal that leaves
    // records, and 3 is a byte the lexer cannot read.
    int status;  // and the result: 1 only for status 1
    // Row and column count from 1; all three are -1 when there is no place to tell. A length of 0
    // marks a failure at the end of the text or before the first token.
    int row, col, len;
};

constexpr int kExpr = TOKEN_JUMP_EXPRESSION;
constexpr int kCond = TOKEN_JUMP_CONDITION;
constexpr int kSelect = TOKEN_JUMP_SELECT;

// "a +" has 3 characters, so its missing operand is reported at column 4 with length 0. In "  and
// and" the second word starts at column 7 and is 3 long, which is the place given on row 2.
const CheckCase kCases[] = {
    {"Expression", "a + b * 2", TSQL_M60_FULL, kExpr, 1, -1, -1, -1},
    {"Condition", "a = 1 and b like 'x%'", TSQL_M60, kCond, 1, -1, -1, -1},
    {"Select", "select a from t where b = 1", TSQL_M60_FULL, kSelect, 1, -1, -1, -1},
    {"EmptyFragment", "", TSQL_M60_FULL, kExpr, 1, -1, -1, -1},
    {"ExpressionCutShort", "a +", TSQL_M60_FULL, kExpr, 0, 1, 4, 0},
    {"ConditionIsNoExpression", "a + 1", TSQL_M60_FULL, kCond, 0, 1, 6, 0},
    {"TwoLinesWrongToken", "a = 1\n  and and", TSQL_M60_FULL, kCond, 0, 2, 7, 3},
    {"UnclosedString", "a = 'x", TSQL_M60_FULL, kCond, 0, 1, 5, 2},
    {"BadByte", "a = \x01", TSQL_M60_FULL, kCond, 3, 1, 5, 1},
    {"UnknownDialect", "a + b", 7, kExpr, 2, -1, -1, -1},
    // Rejected at the jump itself, before the lexer read a token.
    {"P23HasNoJumpRules", "x + 1", TSQL_P23, kExpr, 0, 1, 1, 0},
    {"S10Expression", "a + b", TSQL_S10_FULL, kExpr, GANTRY_TEST_S10 ? 1 : 2, -1, -1, -1},
};

void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class SyntaxCheck : public AnalystTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(SyntaxCheck, StatusAndPlaceOfTheFailingToken) {
    const CheckCase& c = GetParam();
    // 99 is not an expected value of any case, so a result left unwritten fails the comparison.
    int32_t status = 99, row = 99, col = 99, len = 99;
    const int32_t result =
        AnalystDLL_CheckTextSyntax(c.jump, c.fragment, c.dialect, &status, &row, &col, &len);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(result, c.status == 1 ? 1 : 0);
    EXPECT_EQ(row, c.row);
    EXPECT_EQ(col, c.col);
    EXPECT_EQ(len, c.len);
    // A jump left in the queue would still be waiting when the next text is parsed.
    EXPECT_EQ(NucleusDLL_GetParserJump(), 0) << "the jump queue is emptied";
    // Syntax errors and bad bytes are told by the status and place alone; only status 2 comes with
    // records.
    if (c.status == 2)
        EXPECT_NE(TakeRecords(), "");
    else
        EXPECT_EQ(HeldRecords(), "");
}

INSTANTIATE_TEST_SUITE_P(Analyzer, SyntaxCheck, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The null is in turn the fragment, the status and the length. The outputs that are given must
// stay at 99 as well.
TEST_F(AnalystTest, SyntaxCheckWithANullArgumentWritesNothing) {
    int32_t status = 99, row = 99, col = 99, len = 99;
    EXPECT_EQ(AnalystDLL_CheckTextSyntax(kExpr, nullptr, TSQL_M60_FULL, &status, &row, &col, &len), 0);
    EXPECT_EQ(AnalystDLL_CheckTextSyntax(kExpr, "a", TSQL_M60_FULL, nullptr, &row, &col, &len), 0);
    EXPECT_EQ(AnalystDLL_CheckTextSyntax(kExpr, "a", TSQL_M60_FULL, &status, &row, &col, nullptr), 0);
    EXPECT_EQ(status, 99);
    EXPECT_EQ(row, 99);
}

TEST_F(AnalystTest, SyntaxCheckWithAFullJumpQueue) {
    // Takes up every place in the queue, so the check cannot add its own jump and gives status 3
    // without a position.
    for (int i = 0; i < NUCLEUS_MAX_PARSER_JUMPS; ++i) ASSERT_EQ(NucleusDLL_AddParserJump(kExpr), 1);
    int32_t status = 99, row = 99, col = 99, len = 99;
    EXPECT_EQ(AnalystDLL_CheckTextSyntax(kExpr, "a", TSQL_M60_FULL, &status, &row, &col, &len), 0);
    EXPECT_EQ(status, 3);
    EXPECT_EQ(row, -1);
    // The queued jumps are this test's own and would otherwise reach later tests.
    NucleusDLL_CleanParserJumps();
}

TEST_F(AnalystTest, SyntaxCheckAfterARefusedAnalysisLeavesNoJump) {
    Analyze(7, "x");  // leaves a record of the driver
    int32_t status, row, col, len;
    EXPECT_EQ(AnalystDLL_CheckTextSyntax(kExpr, "a + 1", TSQL_M60_FULL, &status, &row, &col, &len), 0);
    // "a + 1" is a valid expression, so the status comes from the old record alone. Records have
    // to be taken before a check whose status is to count.
    EXPECT_EQ(status, 2) << "records of the driver left by an earlier call";
    EXPECT_EQ(NucleusDLL_GetParserJump(), 0);
    TakeRecords();
}

}  // namespace
