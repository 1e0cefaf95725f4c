// Words that are keywords in one dialect and names in another: in each of
// the 49x, s10 and m60 dialects, each word as a column name (the syntax
// check of a SELECT) and as the keyword it is elsewhere (the analysis of a
// statement that needs it as a keyword). A word the lexer of a dialect
// makes a keyword that its grammar does not use would refuse the column.

#include <string>

#include "analyst_fixture.h"

namespace {

// Accepted by dialect 1 (49x), 4 (s10) and 5 (m60).
struct Accepted {
    bool a49x, s10, m60;
};

struct WordCase {
    const char* word;
    const char* keywordUse;  // a statement in which the word can only be a keyword
    Accepted asColumn;       // select <word> from t
    Accepted asKeyword;
};

void PrintTo(const WordCase& c, std::ostream* os) {
    *os << c.word;
}

const WordCase kCases[] = {
    // System 10 and m60 words that 4.9x servers do not know.
    {"open", "if 1 = 1 open c", {true, false, false}, {false, true, true}},
    {"fetch", "if 1 = 1 fetch c", {true, false, false}, {false, true, true}},
    // (m60 writes DEALLOCATE c, without CURSOR.)
    {"deallocate", "if 1 = 1 deallocate cursor c", {true, false, false}, {false, true, false}},
    {"schema",
     "create schema authorization u create table t (a int)",
     {true, false, false},
     {false, true, true}},
    {"authorization",
     "create schema authorization u create table t (a int)",
     {true, false, false},
     {false, true, true}},
    {"online", "online database d", {true, false, true}, {false, true, false}},
    // Words of the 4.9x and System 10 grammars only.
    {"partition", "alter table t partition 4", {false, false, true}, {true, true, false}},
    {"role", "set role 'sa_role' on", {false, false, true}, {true, true, false}},
    // Words of the m60 grammar only.
    {"right", "select a from t right join u on t.a = u.a", {true, true, false}, {false, false, true}},
    {"case", "select case when a = 1 then 2 end from t", {true, true, false}, {false, false, true}},
    {"then", "select case when a = 1 then 2 end from t", {true, true, false}, {false, false, true}},
    // Function-like words of the m60 grammar that the s10 and 49x lexers
    // leave as names: there they are a function call or a column, as any
    // other name. (In m60 all but the first two stand alone as values, so
    // that a select of them is accepted there too.)
    {"coalesce", "select coalesce(a, 1) from t", {true, true, false}, {true, true, true}},
    {"nullif", "select nullif(a, 1) from t", {true, true, false}, {true, true, true}},
    {"current_user", "select current_user", {true, true, true}, {true, true, true}},
    {"session_user", "select session_user", {true, true, true}, {true, true, true}},
    {"system_user", "select system_user", {true, true, true}, {true, true, true}},
    {"current_timestamp", "select current_timestamp", {true, true, true}, {true, true, true}},
    {"identitycol", "select identitycol from t", {true, true, true}, {true, true, true}},
};

class DialectWords : public AnalystTest, public ::testing::WithParamInterface<WordCase> {
protected:
    static bool ColumnAccepted(int dialect, const std::string& word) {
        const std::string text = "select " + word + " from t";
        int32_t status = -1, row = 0, col = 0, len = 0;
        AnalystDLL_CheckTextSyntax(TOKEN_JUMP_SELECT, text.c_str(), dialect, &status, &row, &col, &len);
        EXPECT_TRUE(status == 0 || status == 1) << dialect << ": " << text << " status " << status;
        return status == 1;
    }
    bool KeywordAccepted(int dialect, const char* text) {
        Analyze(dialect, text);
        const int status = info_.nParseStatus;
        EXPECT_TRUE(status == 0 || status == -5) << dialect << ": " << text << " status " << status;
        EXPECT_EQ(info_.nLexStatus, 0) << dialect << ": " << text;
        Release();
        return status == 0;
    }
};

TEST_P(DialectWords, AsAColumnNameAndAsAKeyword) {
    const WordCase& c = GetParam();
    EXPECT_EQ(ColumnAccepted(TSQL_49X, c.word), c.asColumn.a49x) << "49x column";
    EXPECT_EQ(ColumnAccepted(TSQL_S10_FULL, c.word), c.asColumn.s10) << "s10 column";
    EXPECT_EQ(ColumnAccepted(TSQL_M60_FULL, c.word), c.asColumn.m60) << "m60 column";
    EXPECT_EQ(KeywordAccepted(TSQL_49X, c.keywordUse), c.asKeyword.a49x) << "49x keyword";
    EXPECT_EQ(KeywordAccepted(TSQL_S10_FULL, c.keywordUse), c.asKeyword.s10) << "s10 keyword";
    EXPECT_EQ(KeywordAccepted(TSQL_M60_FULL, c.keywordUse), c.asKeyword.m60) << "m60 keyword";
}

INSTANTIATE_TEST_SUITE_P(Analyzer, DialectWords, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.word); });

}  // namespace
