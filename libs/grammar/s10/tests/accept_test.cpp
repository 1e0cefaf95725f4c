// Which texts the s10 grammar accepts, under which dialect value: batches
// and separators, the statements that stand alone in a batch, the dangling
// ELSE, CREATE SCHEMA, the dialect gates, the cursor's FOR BROWSE and the
// words the s10 lexer reads as identifiers.
#include <gtest/gtest.h>

#include "s10_fixture.h"

namespace {

struct Case {
    int dialect;
    const char* text;
    int result;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.dialect << ": " << c.text;
}

constexpr int kS10 = TSQL_S10;
constexpr int kFull = TSQL_S10_FULL;

const Case kCases[] = {
    // Texts, batches and separators.
    {kFull, "", 0},
    {kFull, "go\ngo\n", 0},
    {kFull, "select 1\ngo\nselect 2\ngo\n", 0},
    {kFull, "go\nselect 1\n", 0},
    // CREATE PROCEDURE, RULE, DEFAULT and TRIGGER stand alone in their batch,
    // the body running to the separator; CREATE VIEW does not.
    {kFull, "create procedure p as select 1 select 2\n", 0},
    {kFull, "create procedure p @a int, @b char(10) = 'x' output as select @a\ngo\nexec p 1\n", 0},
    {kFull, "select 1 create procedure p as select 2", 1},
    {kFull, "create view v as select 1 select 2", 0},
    {kFull, "create proc p as", 1},
    {kFull, "create trigger tr on t for insert, update as if update(a) rollback trigger", 0},
    {kFull, "create rule r as @v > 0", 0},
    {kFull, "create default d as 0", 0},
    // A procedure call without EXEC only at the head of a batch.
    {kFull, "p 1", 0},
    {kFull, "p 1 select 2", 0},
    {kFull, "select 2 p 1", 1},
    // Blocks need a statement; ELSE belongs to the nearest IF.
    {kFull, "begin end", 1},
    {kFull, "begin select 1 end", 0},
    {kFull, "if a = 1 if b = 2 print 'x' else print 'y'", 0},
    {kFull, "while @i < 3 begin select @i = @i + 1 break end", 0},
    // CREATE SCHEMA takes the CREATE TABLE, CREATE VIEW, GRANT and REVOKE
    // that follow it; any other CREATE there is an error.
    {kFull, "create schema authorization u create table t (a int) create index i on t (a)", 1},
    {kFull, "create schema authorization u create table t (a int) select 1", 0},
    {kFull, "create schema authorization u create table t (a int) grant select on t to public", 0},
    // HOLDLOCK and NOHOLDLOCK with a number: dialect 2 only.
    {kS10, "select a from t holdlock (5)", 0},
    {kFull, "select a from t holdlock (5)", 1},
    {kS10, "select a from t noholdlock (5)", 0},
    {kFull, "select a from t noholdlock (5)", 1},
    {kS10, "select a from t holdlock shared", 0},
    // The index hint, AT ISOLATION and four SET forms: above 3 only.
    {kFull, "select a from t (index i)", 0},
    {kS10, "select a from t (index i)", 1},
    {kFull, "select a from t (index i prefetch 16 lru) holdlock", 0},
    {kFull, "select a from t at isolation read uncommitted", 0},
    {kS10, "select a from t at isolation read uncommitted", 1},
    {kFull, "readtext t.c @p 0 10 at isolation serializable", 0},
    {kS10, "readtext t.c @p 0 10 at isolation serializable", 1},
    {kFull, "set table count 4", 0},
    {kS10, "set table count 4", 1},
    {kFull, "set transaction isolation level read uncommitted", 0},
    {kS10, "set transaction isolation level read uncommitted", 1},
    {kFull, "set transaction isolation level serializable", 0},
    {kS10, "set transaction isolation level serializable", 1},
    {kFull, "set rowcount @n", 0},
    {kS10, "set rowcount @n", 1},
    {kS10, "set rowcount 10", 0},
    {kS10, "set transaction isolation level 1", 0},
    {kS10, "select a from t where b like 'a%' escape '!'", 0},
    // FOR BROWSE after FOR UPDATE: refused inside DECLARE CURSOR only.
    {kFull, "declare c cursor for select a from t for update for browse", 1},
    {kFull, "select a from t for update for browse", 0},
    {kFull, "declare c cursor for select a from t for update of a", 0},
    {kFull, "declare c cursor for select a from t for read only\nselect a from t for update for browse", 0},
    // Words of other dialects.
    {kFull, "select case when a = 1 then 2 end from t", 1},
    {kFull, "select a from t join u on t.a = u.a", 1},
    {kFull, "select 1 updatetext t.c @p 0 null 'x'", 1},
    // The lexer gives COALESCE no keyword code: it is an ordinary function
    // name here, and a batch may open with UPDATETEXT as a procedure name.
    {kFull, "select coalesce(a, 1) from t", 0},
    {kFull, "updatetext t.c @p 0 null 'x'", 1},
    {kFull, "updatetext @p, 0", 0},
    {kFull, "select right(a, 2), plan from t", 0},
    {kFull, "waitfor delay '00:00:05'", 0},
    {kFull, "dump database d to dev1 stripe on dev2 at backupsrv with init", 0},
    // Statements s10 only knows.
    {kFull, "online database d", 0},
    {kFull, "alter table t partition 4", 0},
    {kFull, "create table t (a int, b char(5) null,) with max_rows_per_page = 10", 0},
    {kFull, "select id = identity(10), a into t2 from t", 0},
};

class AcceptTest : public S10Test, public ::testing::WithParamInterface<Case> {};

TEST_P(AcceptTest, GivesItsResultWithAndWithoutTheTree) {
    const Case& c = GetParam();
    EXPECT_EQ(Parse(c.text, {.dialect = c.dialect}), c.result);
    if (c.result == 0) {
        EXPECT_NE(Root(), nullptr);
        EXPECT_EQ(SonCountFaults(), std::vector<std::string>{}) << RootDump();
    } else {
        EXPECT_EQ(Root(), nullptr);
    }
    EXPECT_EQ(Records(), 0);
    // Gates and the context word work the same without the build flag.
    EXPECT_EQ(Parse(c.text, {.build = 0, .sarg = 0, .dialect = c.dialect}), c.result);
    EXPECT_EQ(Root(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Texts, AcceptTest, ::testing::ValuesIn(kCases));

}  // namespace
