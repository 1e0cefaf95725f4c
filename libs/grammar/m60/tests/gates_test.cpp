// The constructs new in the 6.0 generation: rejected (1) with dialect 3,
// accepted with dialect 5; and the context words that decide some of them.

#include "m60_fixture.h"
#include "tests/support/case_name.h"

namespace {

// One row pairs a text with the Parse result it must give under each dialect: 0 for accepted, 1
// for rejected. Rows are 1 and 0 for a gated construct, 0 and 0 for one both dialects take, and 1
// and 1 for a text neither takes; no row expects the older dialect to accept what the fuller one
// rejects.
struct GateCase {
    // Becomes the test's name through CaseName. GoogleTest needs names to be unique within a
    // suite, so two rows must not share this text.
    const char* what;
    const char* text;
    int under3;  // result with dialect 3
    int under5;  // result with dialect 5
};

// Many gated texts sit beside a close neighbour that both dialects accept, so a gate that closes
// too much fails as surely as one that stays open. LIKE 'a!%' ESCAPE '!' expects 1 and 0, for
// example, while plain LIKE 'a%' expects 0 and 0. Other pairs find where a permission ends: USER
// is accepted with dialect 3 as DEFAULT USER, but DEFAULT 1 CHECK (a > USER) is rejected, because
// the CHECK is no longer part of the DEFAULT. A new gate needs both kinds of row.
const GateCase kGates[] = {
    // Niladic functions: in a DEFAULT constraint also with dialect 3, unless signed.
    {"USER in a select list", "SELECT USER", 1, 0},
    {"CURRENT_USER in a select list", "SELECT CURRENT_USER", 1, 0},
    {"SESSION_USER in a select list", "SELECT SESSION_USER", 1, 0},
    {"SYSTEM_USER in a select list", "SELECT SYSTEM_USER", 1, 0},
    {"CURRENT_TIMESTAMP in a select list", "SELECT CURRENT_TIMESTAMP", 1, 0},
    {"USER as a column default", "CREATE TABLE t (a char(30) DEFAULT USER)", 0, 0},
    {"CURRENT_TIMESTAMP as a column default", "CREATE TABLE t (a datetime DEFAULT CURRENT_TIMESTAMP)", 0, 0},
    {"-USER as a column default", "CREATE TABLE t (a int DEFAULT -USER)", 1, 0},
    {"USER in a table DEFAULT", "CREATE TABLE t (a char(30), DEFAULT SYSTEM_USER FOR a)", 0, 0},
    {"USER after the DEFAULT constraint", "CREATE TABLE t (a int DEFAULT 1 CHECK (a > USER))", 1, 0},
    // Conditions and subqueries.
    {"LIKE with ESCAPE", "SELECT a FROM t WHERE a LIKE 'a!%' ESCAPE '!'", 1, 0},
    {"LIKE without ESCAPE", "SELECT a FROM t WHERE a LIKE 'a%'", 0, 0},
    {"IN subquery", "SELECT a FROM t WHERE a IN (SELECT b FROM u)", 0, 0},
    {"derived table", "SELECT d.a FROM (SELECT a FROM t) d", 1, 0},
    {"IN subquery inside a derived table", "SELECT * FROM (SELECT a FROM t WHERE a IN (SELECT b FROM u)) d",
     1, 0},
    {"IN subquery after a derived table", "SELECT * FROM (SELECT a FROM t) d WHERE d.a IN (SELECT b FROM u)",
     1, 0},
    {"UNION in an IN subquery", "SELECT a FROM t WHERE a IN (SELECT b FROM u UNION SELECT c FROM v)", 1, 0},
    {"UNION ALL in an IN subquery", "SELECT a FROM t WHERE a IN (SELECT b FROM u UNION ALL SELECT c FROM v)",
     1, 0},
    {"UNION in an EXISTS subquery", "SELECT a FROM t WHERE EXISTS (SELECT b FROM u UNION SELECT c FROM v)", 1,
     0},
    {"UNION ALL in an EXISTS subquery",
     "SELECT a FROM t WHERE EXISTS (SELECT b FROM u UNION ALL SELECT c FROM v)", 1, 0},
    {"parenthesised union", "SELECT a FROM t WHERE a IN ((SELECT b FROM u) UNION SELECT c FROM v)", 1, 0},
    {"parenthesised union ALL", "SELECT a FROM t WHERE a IN ((SELECT b FROM u) UNION ALL SELECT c FROM v)", 1,
     0},
    {"UNION of a SELECT statement", "SELECT a FROM t UNION SELECT b FROM u", 0, 0},
    // Aliases and correlations with AS.
    {"subquery item AS string", "SELECT a FROM t WHERE a IN (SELECT b AS 'x' FROM u)", 1, 0},
    {"subquery item AS name", "SELECT a FROM t WHERE a IN (SELECT b AS x FROM u)", 1, 0},
    {"correlation AS name", "SELECT x.a FROM t AS x", 1, 0},
    {"correlation without AS", "SELECT x.a FROM t x", 0, 0},
    {"select item AS string", "SELECT a AS 'x' FROM t", 1, 0},
    {"select item AS name", "SELECT a AS x FROM t", 1, 0},
    {"GROUP BY WITH", "SELECT a, count(*) FROM t GROUP BY a WITH CUBE", 1, 0},
    // Procedures.
    {"INSERT EXECUTE", "INSERT t EXECUTE p", 1, 0},
    {"INSERT INTO EXEC", "INSERT INTO t (a) EXEC p 1", 1, 0},
    {"EXEC alone", "EXEC p 1", 0, 0},
    {"EXEC after INSERT EXEC", "INSERT t EXEC p\nEXEC q", 1, 0},
    {"DEFAULT as a parameter", "EXEC p DEFAULT", 1, 0},
    {"RAISERROR WITH options", "RAISERROR (50001, 16, 1) WITH LOG, NOWAIT", 1, 0},
    {"RAISERROR WITH one option", "RAISERROR (50001, 16, 1) WITH LOG", 0, 0},
    // SET.
    {"SET ROWCOUNT of a variable", "SET ROWCOUNT @n", 1, 0},
    {"SET ROWCOUNT of a number", "SET ROWCOUNT 10", 0, 0},
    {"SET option FULL", "SET showplan FULL", 1, 0},
    // Permissions.
    {"privilege columns", "GRANT SELECT (a, b) ON t TO u", 1, 0},
    {"privilege without columns", "GRANT SELECT ON t TO u", 0, 0},
    {"GRANT ALL columns", "GRANT ALL (a) ON t TO u", 1, 0},
    {"WITH GRANT OPTION", "GRANT SELECT ON t TO u WITH GRANT OPTION", 1, 0},
    {"REVOKE ALL columns", "REVOKE ALL (a) ON t FROM u", 1, 0},
    {"REVOKE GRANT OPTION FOR", "REVOKE GRANT OPTION FOR SELECT ON t FROM u", 1, 0},
    {"GRANT DUMP TABLE", "GRANT DUMP TABLE TO u", 1, 0},
    {"GRANT DUMP DATABASE", "GRANT DUMP DATABASE TO u", 0, 0},
    // Tables and constraints.
    {"ALTER TABLE CHECK CONSTRAINT", "ALTER TABLE t CHECK CONSTRAINT c", 1, 0},
    {"ALTER TABLE NOCHECK CONSTRAINT", "ALTER TABLE t NOCHECK CONSTRAINT ALL", 1, 0},
    {"ALTER TABLE WITH CHECK", "ALTER TABLE t WITH CHECK ADD CONSTRAINT c CHECK (a > 0)", 1, 0},
    {"ALTER TABLE ADD", "ALTER TABLE t ADD b int NULL", 0, 0},
    {"FILLFACTOR and a word", "CREATE TABLE t (a int PRIMARY KEY WITH FILLFACTOR = 50 x)", 1, 0},
    {"FILLFACTOR of a negative and a word", "CREATE TABLE t (a int UNIQUE WITH FILLFACTOR = -50 x)", 1, 0},
    {"FILLFACTOR alone", "CREATE TABLE t (a int PRIMARY KEY WITH FILLFACTOR = 50)", 0, 0},
    {"reference NOT FOR REPLICATION", "CREATE TABLE t (a int REFERENCES u NOT FOR REPLICATION)", 1, 0},
    {"CHECK NOT FOR REPLICATION", "CREATE TABLE t (a int CHECK NOT FOR REPLICATION (a > 0))", 0, 0},
    // Cursors, dumps.
    {"FETCH at a variable offset", "FETCH ABSOLUTE @n FROM c", 1, 0},
    {"FETCH at a constant offset", "FETCH ABSOLUTE 3 FROM c", 0, 0},
    {"DUMP TABLE", "DUMP TABLE t TO dev", 1, 0},
    {"DUMP DATABASE", "DUMP DATABASE d TO dev", 0, 0},
    // FOR BROWSE after FOR UPDATE: not in a cursor declaration, whatever the dialect.
    {"FOR UPDATE FOR BROWSE in a SELECT", "SELECT a FROM t FOR UPDATE FOR BROWSE", 0, 0},
    {"FOR UPDATE FOR BROWSE in a cursor", "DECLARE c CURSOR FOR SELECT a FROM t FOR UPDATE FOR BROWSE", 1, 1},
    {"FOR BROWSE after a cursor",
     "DECLARE c CURSOR FOR SELECT a FROM t\nSELECT a FROM t FOR UPDATE FOR BROWSE", 0, 0},
};

// Each row runs as a test of its own, so SetUp and TearDown surround every row, and a record filed
// by one text is reported against that row.
class GateTest : public M60Test, public ::testing::WithParamInterface<GateCase> {};

// The same text is parsed three times on one fixture. Parse releases the previous tree and drops
// queued jumps before it starts, so the order of the three calls should not matter; a result that
// depends on it means state has survived between parses.
TEST_P(GateTest, ResultByDialect) {
    const GateCase& c = GetParam();
    // A kernel or grammar that could not be prepared gives 99, which no row expects, so a setup
    // failure cannot pass for a rejection.
    EXPECT_EQ(Parse(c.text, {.dialect = TSQL_M60}), c.under3) << c.text;
    // The build flag is left at its default of 1, so each text accepted here also has the son
    // counts of its tree checked inside Parse.
    EXPECT_EQ(Parse(c.text, {.dialect = TSQL_M60_FULL}), c.under5) << c.text;
    // Gates do not depend on the build flag.
    EXPECT_EQ(Parse(c.text, {.dialect = TSQL_M60, .build = 0}), c.under3) << c.text;
}

// ValuesIn takes the whole array, so adding a row to kGates is enough to add a test.
INSTANTIATE_TEST_SUITE_P(M60, GateTest, ::testing::ValuesIn(kGates),
                         [](const auto& info) { return CaseName(info.param.what); });

// The parses come in pairs and their order matters. The first text of each pair breaks off inside
// a construct that sets a context word, and the second is a text whose result would change if that
// word were still set. Running the second texts alone would prove nothing.
TEST_F(M60Test, ContextWordsStartClearedOnEveryParse) {
    // A parse that ends inside INSERT ... EXEC leaves the word set; the next
    // parse must not see it.
    EXPECT_EQ(Parse("INSERT t EXEC p (", {.dialect = TSQL_M60_FULL}), 1);
    // Dialect 3 takes EXEC p alone but not as the source of an INSERT, so a word left over from
    // the text above would turn this 0 into 1.
    EXPECT_EQ(Parse("EXEC p", {.dialect = TSQL_M60}), 0);
    // The closing parenthesis and the correlation name are absent, so the parse stops while the
    // derived table is still open.
    EXPECT_EQ(Parse("SELECT * FROM (SELECT a FROM t", {.dialect = TSQL_M60_FULL}), 1);
    // An IN subquery is accepted with dialect 3, but a UNION or a derived table around it is not;
    // a 1 here points to a mark left by the open derived table.
    EXPECT_EQ(Parse("SELECT a FROM t WHERE a IN (SELECT b FROM u)", {.dialect = TSQL_M60}), 0);
    // The text ends where a table name is due, inside the query of the cursor.
    EXPECT_EQ(Parse("DECLARE c CURSOR FOR SELECT a FROM", {.dialect = TSQL_M60_FULL}), 1);
    // FOR BROWSE after FOR UPDATE is refused in a cursor declaration under both dialects, so this
    // pair can show a leftover cursor mark without changing to dialect 3.
    EXPECT_EQ(Parse("SELECT a FROM t FOR UPDATE FOR BROWSE", {.dialect = TSQL_M60_FULL}), 0);
}

}  // namespace
