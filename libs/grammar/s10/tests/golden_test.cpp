// The trees of the s10 grammar where the analysis reads them: the root and
// its batches, EXECUTE, GRANT and REVOKE, the tables of a SELECT, the table
// hints, AT ISOLATION and RAISERROR, as S-expressions.
#include <gtest/gtest.h>

#include "s10_fixture.h"

namespace {

// One row gives a text, the dialect to parse it in and the exact dump expected, so any change of
// label, son order or list shape fails it.
struct Golden {
    int dialect;
    const char* text;
    const char* tree;  // the whole tree, or the first statement's with a leading '.'
};

// GoogleTest prints a failing row through this overload, which shows the SQL text only.
void PrintTo(const Golden& g, std::ostream* os) {
    *os << g.text;
}

constexpr int kS10 = TSQL_S10;
// Most rows use this dialect; the NOHOLDLOCK row with a number needs kS10, because the full
// dialect rejects that form.
constexpr int kFull = TSQL_S10_FULL;

// In a dump the number opening a node is its label, a dash holds the place of an absent son, and
// brackets enclose a list. Keywords print in capitals, while other words keep their spelling, as
// in "READ uncommitted". Some rows matter as pairs: "p 1" hangs its call directly under the batch
// with a dash where "exec p 1" has EXEC, and the call with EXEC sits one level deeper, under 3001.
// In the nested IF row ELSE is inside the inner node, so the outer IF has none.
const Golden kGoldens[] = {
    {kFull, "", "(A - -)"},
    {kFull, "select 1\ngo\nselect 2\n",
     "(A - - [A (30002 (3001 (30063 (2118 SELECT - (2119 (9001 (A 1))) - - - - - - - - - -)))) (A go (30002 "
     "(3001 (30063 (2118 SELECT - (2119 (9001 (A 2))) - - - - - - - - - -)))))] -)"},
    {kFull, "p 1", "(A - - (30002 (30038 (2088 (2101 (9100 p) (3002 (2047 1))) -)) -) -)"},
    {kFull, "exec p 1", "(A - - (30002 (3001 (30038 (2045 EXEC (2101 (9100 p) (3002 (2047 1))) -)))) -)"},
    {kFull, "grant select on t to public",
     "(A - - (30002 (3001 (30041 (4033 GRANT (4037 SELECT -) ON (9150 (9100 t)) - (A TO PUBLIC) -)))) -)"},
    {kFull, "revoke grant option for select on t from u",
     "(A - - (30002 (3001 (30057 (4059 REVOKE GRANT OPTION FOR (4037 SELECT -) ON (9150 (9100 t)) - (A FROM "
     "u) "
     "-)))) -)"},
    {kFull, "select a into t2 from t",
     ".(2118 SELECT - (2119 (9001 (A (9100 a#C)))) (2085 INTO (9101 (9100 t2))) (2060 FROM (2007 (2145 (9102 "
     "(9100 t))) - -)) - - - - - - - -)"},
    {kFull, "select a from t holdlock shared",
     ".(2118 SELECT - (2119 (9001 (A (9100 a#C)))) - (2060 FROM (4039 (2145 (9102 (9100 t))) - HOLDLOCK "
     "SHARED -)) - - - - - - - -)"},
    {kS10, "select a from t noholdlock (5)",
     ".(2118 SELECT - (2119 (9001 (A (9100 a#C)))) - (2060 FROM (4042 (2145 (9102 (9100 t))) - NOHOLDLOCK ( "
     "5 ))) - - - - - - - -)"},
    {kFull, "select a from t x (index i) shared",
     ".(2118 SELECT - (2119 (9001 (A (9100 a#C)))) - (2060 FROM (5005 (2145 (9102 (9100 t))) (2144 x) (A ( "
     "INDEX i )) SHARED)) - - - - - - - -)"},
    {kFull, "select a from t at isolation read uncommitted",
     ".(2118 SELECT - (2119 (9001 (A (9100 a#C)))) - (2060 FROM (2007 (2145 (9102 (9100 t))) - -)) - - - - - "
     "- - (5003 (A AT ISOLATION READ uncommitted)))"},
    {kFull, "raiserror 99 'msg', @a, 2", ".(4050 RAISERROR 99 'msg' , [A @a (A , 2)])"},
    {kFull, "raiserror 99 'msg' with errordata a = 1",
     ".(4052 RAISERROR 99 'msg' WITH ERRORDATA (2123 a = (9001 (A 1))))"},
    {kFull, "rollback trigger with raiserror 99 'x'",
     ".(4064 ROLLBACK TRIGGER WITH (4047 RAISERROR 99 'x'))"},
    {kFull, "if a = 1 if b = 2 print 'x' else print 'y'",
     ".(2077 IF (9113 (9120 (9001 (A (9100 a#C))) (A =) (9001 (A 1)))) (30042 (2078 IF (9113 (9120 (9001 (A "
     "(9100 b#C))) (A =) (9001 (A 2)))) (30052 (2092 PRINT 'x')) ELSE (30052 (2092 PRINT 'y')))))"},
    {kFull, "create view v as select 1 select 2",
     "(A - - (30002 [3001 (3001 (30020 (2025 CREATE VIEW (9152 (9100 v)) - AS (2158 (2118 SELECT - (2119 "
     "(9001 (A 1))) - - - - - - - - - -))))) (30063 (2118 SELECT - (2119 (9001 (A 2))) - - - - - - - - - "
     "-))]) -)"},
    {kFull, "create table t (a int,)", ".(4017 CREATE TABLE (9152 (9100 t)) ( (A a#C int -) , ) -)"},
    {kFull, "set transaction isolation level read uncommitted",
     ".(5012 SET TRANSACTION ISOLATION LEVEL READ uncommitted)"},
    {kFull, "select a from t group by a",
     ".(2118 SELECT - (2119 (9001 (A (9100 a#C)))) - (2060 FROM (2007 (2145 (9102 (9100 t))) - -)) - (2073 "
     "GROUP BY (9001 (A (9100 a#C)))) - - - - - -)"},
    {kFull, "select *, t.* from t where x.syb_identity = 1",
     ".(2118 SELECT - [A (2119 (2105 *#C)) (A , (2119 (2106 t . (2105 *#C))))] - (2060 FROM (2007 (2145 "
     "(9102 (9100 t))) - -)) (2163 WHERE (9113 (9120 (9001 (A (A x . SYB_IDENTITY))) (A =) (9001 (A 1))))) - "
     "- - - - - -)"},
    {kFull, "select d.o.x from t where update(x)",
     ".(2118 SELECT - (2119 (9001 (A (9100 d . (9100 o . (9100 x#C)))))) - (2060 FROM (2007 (2145 (9102 "
     "(9100 t))) - -)) (2163 WHERE (9113 (2146 UPDATE ( x#C )))) - - - - - - -)"},
    {kFull, "declare c cursor for select a from t for update of a",
     ".(4020 DECLARE (9105 c) CURSOR FOR (2152 SELECT - (2119 (9001 (A (9100 a#C)))) (2060 FROM (2007 (2145 "
     "(9102 (9100 t))) - -)) - - -) - (4046 FOR UPDATE OF (9100 a#C) -))"},
};

// The fixture supplies the parse and the dumps; the row arrives as the test parameter.
class GoldenTest : public S10Test, public ::testing::WithParamInterface<Golden> {};

TEST_P(GoldenTest, BuildsItsTree) {
    const Golden& g = GetParam();
    // A rejected text leaves a null root, so the test must stop here before it looks for a
    // statement.
    ASSERT_EQ(Parse(g.text, {.dialect = g.dialect}), 0);
    // The dot is a marker in the table and not part of the dump, whose trees here all open with a
    // parenthesis.
    const bool statement = g.tree[0] == '.';
    // Both sides switch on the same marker: with it the first statement is compared with the text
    // after the dot, and without it the root with the full text.
    EXPECT_EQ(statement ? s10_tree::Dump(FirstStatement()) : RootDump(), statement ? g.tree + 1 : g.tree);
}

// Each row becomes a test of its own, so one tree that differs does not hide the results of the
// others.
INSTANTIATE_TEST_SUITE_P(Texts, GoldenTest, ::testing::ValuesIn(kGoldens));

}  // namespace
