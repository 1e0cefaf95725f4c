// The embedded server keeps its prepared statements per database: a kept
// statement must answer like a fresh one, and a change of the schema must be
// seen by the next request.
#include <gtest/gtest.h>

#include <cstdio>

#include "bridge_test.h"
#include "sqlbridge/embedded/sqlite_db.h"

using namespace bridgetest;
namespace emb = sqlbridge::embedded;

namespace {

TEST(StatementCache, AKeptStatementStartsAgainWithNoBindings) {
    emb::Database db("");
    db.Exec("create table t(a integer, b text)");
    db.Prepare("insert into t values (?1, ?2)").Bind(1, int64_t{1}).Bind(2, std::string("one")).Run();
    // The kept insert is taken again: ?2 must not keep "one".
    db.Prepare("insert into t values (?1, ?2)").Bind(1, int64_t{2}).Run();
    EXPECT_EQ(db.CachedStatements(), 1u);

    emb::Statement read = db.Prepare("select a, b from t order by a");
    ASSERT_TRUE(read.Step());
    EXPECT_EQ(read.Text(1), "one");
    ASSERT_TRUE(read.Step());
    EXPECT_TRUE(read.IsNull(1));
    // The same text asked for while it is in use is a statement of its own,
    // stepped from the start.
    {
        emb::Statement again = db.Prepare("select a, b from t order by a");
        ASSERT_TRUE(again.Step());
        EXPECT_EQ(again.Int(0), 1);
    }
    EXPECT_FALSE(read.Step());
}

TEST(StatementCache, TextThatMayChangeTheSchemaDropsKeptStatements) {
    struct Case {
        const char* sql;
        bool keeps;
    } cases[] = {
        {"begin", true},
        {"commit", true},
        {"savepoint s", true},
        {"release s", true},
        {"  pragma foreign_keys = off", true},
        {"create table u(x)", false},
        {"drop table u", false},
        {"create index i on t(a)", false},
        {"insert into t values (9, 'x')", false},
    };
    emb::Database db("");
    db.Exec("create table t(a integer, b text)");
    for (const Case& c : cases) {
        db.Prepare("select count(*) from t").Run();
        ASSERT_EQ(db.CachedStatements(), 1u) << c.sql;
        db.Exec(c.sql);
        EXPECT_EQ(db.CachedStatements(), c.keeps ? 1u : 0u) << c.sql;
    }
}

class StatementCacheServer : public BridgeTest {
protected:
    StatementCacheServer() {
        fx->Database("shop").Table("dbo.a", {"id int"}).Rows("dbo.a", {{"1"}, {"2"}});
        EXPECT_EQ(fx->Error(), "");
        h = Login();
        dbusedb(h, "shop", 0);
    }
    Table Names(const std::string& kind) {
        Table out;
        for (const auto& row : Query(h, "sp_a_getobjectlist " + kind)) out.push_back({row[0]});
        return out;
    }
    DBHANDLE h;
};

TEST_F(StatementCacheServer, ObjectsMadeAfterTheFirstRequestsAreSeen) {
    EXPECT_EQ(Names("3"), (Table{{"a"}}));
    Table before = Query(h, "select * from a");
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(Names("7"), Table{});

    fx->Database("shop")
        .Table("dbo.b", {"id int", "name varchar(10)"})
        .Rows("dbo.b", {{"7", "seven"}})
        .Procedure("dbo.p", "create procedure p as select 1");
    ASSERT_EQ(fx->Error(), "");

    EXPECT_EQ(Names("3"), (Table{{"a"}, {"b"}}));
    EXPECT_EQ(Names("7"), (Table{{"p"}}));
    EXPECT_EQ(Query(h, "select * from a"), before);
    Table b = Query(h, "select * from b");
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(b.back(), (std::vector<std::string>{"7", "seven"}));
    Table text = Scan(h, "sp_a_spinfo 'dbo.p'", 2);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0][0], "create procedure p as select 1");
}

// A bulk copy into a table made after the server answered requests on it.
TEST_F(StatementCacheServer, BulkCopyIntoATableMadeLater) {
    std::string file = PrivateTempPath("statement_cache.dat");
    ASSERT_EQ(dbbcp_init(h, "shop..a", file.c_str(), nullptr, SQLB_BCP_OUT), 1);
    int32_t rows = 0;
    ASSERT_EQ(dbbcp_exec(h, &rows), 1);
    EXPECT_EQ(rows, 2);

    fx->Database("shop").Table("dbo.c", {"id int"});
    ASSERT_EQ(fx->Error(), "");
    ASSERT_EQ(dbbcp_init(h, "shop..c", file.c_str(), nullptr, SQLB_BCP_IN), 1);
    ASSERT_EQ(dbbcp_exec(h, &rows), 1);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(Query(h, "select * from c"), Query(h, "select * from a"));
    std::remove(file.c_str());
}

}  // namespace
