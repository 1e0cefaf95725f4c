// The statements of row-by-row transfers on the embedded server: inserts
// with literal values, what a server refuses in them, identity_insert,
// truncate table and set textsize.
#include "bridge_test.h"

using namespace bridgetest;
namespace emb = sqlbridge::embedded;

namespace {

// Sends insert, truncate, set and transaction statements to the embedded server and compares
// return codes, raised error numbers and stored rows with fixed expectations. Statements go mostly
// through Run, which reports the outcome of one statement and gathers its errors from Notes();
// Query then reads the tables back. The constructor builds the shop database anew for each test,
// with t for the literal forms, ident for identity values and keyed for duplicate keys. A
// transaction belongs to its login, so the transaction test opens further logins beside h.
class BulkStatements : public BridgeTest {
protected:
    BulkStatements() {
        // The login and its user let a table belong to an owner other than dbo, so statements have
        // to name it as shop.joe.ident.
        fx->Login("joe", "pw");
        fx->Database("shop")
            .User("joe", "joe")
            .Table("dbo.t",
                   {"id int", "small tinyint null", "name char(5) null", "price money null", "f float null",
                    "d decimal(5,2) null", "day datetime null", "bin varbinary(2) null", "note text null"})
            .Table("joe.ident", {"id int identity", "name varchar(10) null"})
            .Table("dbo.keyed", {"k int", "v int null"})
            .Index("dbo.keyed", "keyed_k", {"k"}, 0x2);
        EXPECT_EQ(fx->Error(), "");
        h = Login();
        // The current database is not shop, so the statements must carry the database name to
        // reach its tables.
        dbusedb(h, "master", 0);
    }
    // 1 when the statement ran, 0 when it failed; the message numbers raised.
    int Run(const std::string& sql, std::vector<int32_t>* numbers = nullptr) {
        Notes().clear();
        // dbendrequest runs only after a successful call, and both must return 1 for the statement
        // to count as run.
        int ok = dbcallrequest(h, sql.c_str()) == 1 && dbendrequest(h) == 1;
        // Severities up to 10 are information and are left out. Numbers are appended without
        // emptying the vector, so a caller that uses it again clears it first.
        if (numbers != nullptr)
            for (const Note& n : Notes())
                if (!n.error && n.severity > 10) numbers->push_back(n.number);
        return ok;
    }
    // The length of the note of the first row.
    int32_t NoteLength() {
        // Stays -1 when no row can be read, which keeps a failure apart from an empty note of
        // length 0.
        int32_t length = -1;
        // Here -1 from dbgetnextrow means that a row was read. Columns count from 1, and note is
        // the ninth column of t.
        if (dbcallrequest(h, "select * from shop..t") == 1 && dbgetresult(h, 0) == 1 &&
            dbgetnextrow(h, 0) == -1)
            length = dbgetcollen(h, 9);
        dbendrequest(h);
        return length;
    }
    DBHANDLE h;
};

TEST_F(BulkStatements, InsertsTakeEveryLiteralForm) {
    ASSERT_EQ(
        Run("insert shop..t(id,small,name,price,f,d,day,bin,note) values (-5,255,'it''s',12.3456,-1.5e3,"
            "-12.5,'10-31-1997 14:05:00:000',0x0aff,\"long text\")"),
        1);
    ASSERT_EQ(Run("insert into shop.dbo.t(id) values (+7)"), 1);
    // A decimal number goes into an integer column with its whole part.
    ASSERT_EQ(Run("insert shop..t(id,small) values (-8.75,0.000000)"), 1);
    Table rows = Query(h, "select * from shop..t");
    ASSERT_EQ(rows.size(), 3u);
    // The fraction is cut off, not rounded: -8.75 gives -8, where rounding would give -9.
    EXPECT_EQ(rows[2][0], "-8");
    EXPECT_EQ(rows[2][1], "0");
    // The values come back in the form of their column: -1.5e3 as -1500, -12.5 with the two
    // decimals of decimal(5,2), the doubled quote as one, and the binary value without its 0x.
    EXPECT_EQ(rows[0], (std::vector<std::string>{"-5", "255", "it's", "12.3456", "-1500", "-12.50",
                                                 "Oct 31 1997  2:05:00:000PM", "0aff", "long text"}));
    EXPECT_EQ(rows[1][0], "7");
    // A nullable column that the insert does not list is stored as NULL.
    EXPECT_EQ(rows[1][1], "NULL");
}

TEST_F(BulkStatements, WhatAServerRefusesRaisesItsErrorAndInsertsNothing) {
    struct Case {
        const char* sql;
        int32_t number;
    };
    // Several values sit just past a limit: 256 for tinyint, seven characters for char(5), three
    // bytes for varbinary(2). Text is refused for a binary column even when it looks like hex. In
    // the cases with a second statement the first insert is valid by itself, yet the batch is
    // refused as a whole with 102.
    const Case cases[] = {
        {"insert shop..t(id,name) values (NULL,'a')", 515},
        {"insert shop..t(id) values ('abc')", 245},
        {"insert shop..t(id,small) values (1,256)", 220},
        {"insert shop..t(id,name) values (1,'toolong')", 8152},
        {"insert shop..t(id,bin) values (1,0x0aff00)", 8152},
        {"insert shop..t(id,bin) values (1,'0aff')", 257},
        {"insert shop..t(id,day) values (1,'02-30-1997')", 241},
        {"insert shop..t(id,nope) values (1,2)", 207},
        {"insert shop..t(id) values (1,2)", 121},
        {"insert shop..nothing(id) values (1)", 208},
        {"insert shop..t(id) values (1); drop table t", 102},
        {"insert shop..t(id) values (1) insert shop..t(id) values (2)", 102},
        {"insert shop..t(id) values (f(1))", 102},
        {"insert shop.joe.ident(id,name) values (5,'x')", 544},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> numbers;
        EXPECT_EQ(Run(c.sql, &numbers), 0) << c.sql;
        // Comparing the whole vector also makes sure that a refused statement raises one error and
        // no further ones.
        EXPECT_EQ(numbers, std::vector<int32_t>{c.number}) << c.sql;
    }
    EXPECT_TRUE(Query(h, "select * from shop..t").empty());
    // The next statement works.
    EXPECT_EQ(Run("insert shop..t(id) values (1)"), 1);
    EXPECT_EQ(Query(h, "select * from shop..t").size(), 1u);
}

TEST_F(BulkStatements, UniqueIndexesRefuseDuplicateKeys) {
    EXPECT_EQ(Run("insert shop..keyed(k,v) values (1,1)"), 1);
    std::vector<int32_t> numbers;
    // Only v differs from the stored row. The index covers k alone, so the key 1 is already taken.
    EXPECT_EQ(Run("insert shop..keyed(k,v) values (1,2)", &numbers), 0);
    EXPECT_EQ(numbers, std::vector<int32_t>{2601});
    EXPECT_EQ(Run("insert shop..keyed(k,v) values (2,2)"), 1);
}

TEST_F(BulkStatements, IdentityValuesComeFromTheServerUnlessIdentityInsertIsOn) {
    EXPECT_EQ(Run("insert shop.joe.ident(name) values ('a')"), 1);
    EXPECT_EQ(Run("set identity_insert shop.joe.ident on"), 1);
    EXPECT_EQ(Run("insert shop.joe.ident(id,name) values (100,'b')"), 1);
    std::vector<int32_t> numbers;
    // While identity_insert is on the id must be given, so leaving it out is an error.
    EXPECT_EQ(Run("insert shop.joe.ident(name) values ('c')", &numbers), 0);
    EXPECT_EQ(numbers, std::vector<int32_t>{545});
    EXPECT_EQ(Run("set identity_insert shop.joe.ident off"), 1);
    EXPECT_EQ(Run("insert shop.joe.ident(name) values ('d')"), 1);
    // The explicit 100 moves the counter on, so the next row gets 101. The refused insert of 'c'
    // used up no number.
    EXPECT_EQ(Query(h, "select * from shop.joe.ident"), (Table{{"1", "a"}, {"100", "b"}, {"101", "d"}}));
    numbers.clear();
    // Refused because t has no identity column.
    EXPECT_EQ(Run("set identity_insert shop..t on", &numbers), 0);
    EXPECT_EQ(numbers, std::vector<int32_t>{8106});
}

TEST_F(BulkStatements, TruncateAndTextSize) {
    // 40000 characters is longer than the default text size, so the cut can be seen.
    ASSERT_EQ(Run("insert shop..t(id,note) values (1,'" + std::string(40000, 'x') + "')"), 1);
    // Text comes cut to the login's text size: 32768 until it is set.
    EXPECT_EQ(NoteLength(), 32768);
    // The limit works on reading only: the note was stored in full, and the same row gives all
    // 40000 characters once the limit is raised.
    EXPECT_EQ(Run("set textsize 2147483647"), 1);
    EXPECT_EQ(NoteLength(), 40000);
    EXPECT_EQ(Run("set textsize 10"), 1);
    EXPECT_EQ(NoteLength(), 10);
    // The table still holds a row here, so the empty result comes from the condition.
    EXPECT_EQ(Query(h, "select * from shop..t where 1 = 0").size(), 0u);
    EXPECT_EQ(Run("truncate table shop..t"), 1);
    EXPECT_TRUE(Query(h, "select * from shop..t").empty());
    std::vector<int32_t> numbers;
    EXPECT_EQ(Run("truncate table shop..none", &numbers), 0);
    EXPECT_EQ(numbers, std::vector<int32_t>{208});
}

}  // namespace

TEST_F(BulkStatements, MoneyTextIsReadAsAServerReadsIt) {
    struct Case {
        const char* value;
        const char* stored;  // null: refused
    };
    // Quoted values are text and the bare one is a number literal. Commas after the first digit of
    // the whole part are dropped wherever they stand, so '1,5.00' is 15; a leading comma or one
    // after the point is refused. Money is a 64-bit count of ten-thousandths, so the largest value
    // ends in .5807 and .5808 overflows, while the negative side reaches .5808.
    const Case cases[] = {
        {"'1,500'", "1500.0000"},
        {"'1,500,000.25'", "1500000.2500"},
        {"'-922337203685477.5808'", "-922337203685477.5808"},
        {"-922337203685477.5808", "-922337203685477.5808"},
        {"'922337203685477.5807'", "922337203685477.5807"},
        {"'922337203685477.5808'", nullptr},
        {"'1,5.00'", "15.0000"},
        {"'1.500,00'", nullptr},
        {"',500'", nullptr},
        {"'ten'", nullptr},
    };
    for (const Case& c : cases) {
        // Empties the table for each case, so that the single row read below is the one this case
        // stored.
        ASSERT_EQ(Run("truncate table shop..t"), 1);
        const int ok = Run(std::string("insert shop..t(id,price) values (1,") + c.value + ")");
        EXPECT_EQ(ok, c.stored != nullptr ? 1 : 0) << c.value;
        if (c.stored == nullptr) continue;
        const Table rows = Query(h, "select * from shop..t");
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0][3], c.stored) << c.value;
    }
    // A decimal takes the point alone.
    std::vector<int32_t> numbers;
    EXPECT_EQ(Run("insert shop..t(id,d) values (1,'1,50')", &numbers), 0);
}

// Inside a transaction the rows of an insert already read are taken from the
// statement's text; every statement lands, fails and is journalled exactly as
// when it is read in full outside one.
TEST_F(BulkStatements, PlannedInsertsReadAsAnyInsert) {
    // The same statement head in front of each case keeps the shape equal, so a plan made by the
    // first insert can serve the later ones.
    const std::string prefix = "insert shop..t(id,small,name,price,f,d,day,bin,note) values ";
    // The first eight cases are accepted; they try spacing, number forms, and quotes, parentheses
    // and comment marks inside strings, where a careless reader would end the row early. The next
    // twelve are refused for their values or syntax. The last is a plain valid row, showing that
    // inserts still work after a run of refusals.
    const char* const cases[] = {
        "(-5,255,'it''s',12.3456,-1.5e3,-12.5,'10-31-1997 14:05:00:000',0x0aff,\"long text\")",
        "(1, NULL ,'a',+1.5,2E2,1.,'Oct 31 1997',0X0AFF,'x''''y')",
        "( 2 ,null,'',0,1e+2,0,NULL,0x,'(3)')",
        "(3,1,'a',1,1,1,NULL,NULL,'--no comment /* here')",
        "(4,1,'a',1,1,1,NULL,NULL,NULL) -- a comment",
        "(5,1,'a',1,1,1,NULL,NULL,NULL)\r\n",
        "(6,1,\n'a',1,1,1,NULL,NULL,NULL)",
        "(-15.75,1,'a',-1,-1,-1,NULL,NULL,NULL)",
        "(7,1,'a')",
        "(8,256,'a',1,1,1,NULL,NULL,NULL)",
        "(NULL,1,'a',1,1,1,NULL,NULL,NULL)",
        "(9,-0x01,'a',1,1,1,NULL,NULL,NULL)",
        "(10,1,'toolong',1,1,1,NULL,NULL,NULL)",
        "(11,1,'a',1e,1,1,NULL,NULL,NULL)",
        "(12,1,'a',1,1,1,NULL,NULL,nullx)",
        "(13,1,'a',1,1,1,NULL,NULL,NULL)); drop table t",
        "(14,1,'a',1,1,1,NULL,NULL,NULL) insert shop..t(id) values (2)",
        "(15,1,'a',1,1,1,NULL,NULL,'unclosed)",
        "(16,1,'a',1,1,1,'02-30-1997',NULL,NULL)",
        "(17,1,'a',1,1,1,NULL,'0aff',NULL)",
        "(18,1,'a',1,1,1,NULL,NULL,NULL)",
    };
    struct Pass {
        std::vector<int> ok;
        std::vector<std::vector<int32_t>> numbers;
        std::vector<std::string> journal;
        Table rows;
    };
    // Runs the list once and fills pass. An ASSERT inside a lambda leaves only the lambda, which
    // is why the calls below are wrapped in ASSERT_NO_FATAL_FAILURE.
    const auto run = [&](bool inTransaction, Pass& pass) {
        ASSERT_EQ(Run("truncate table shop..t"), 1);
        if (inTransaction) {
            ASSERT_EQ(Run("begin transaction"), 1);
            // The first insert of the shape makes the plan.
            ASSERT_EQ(Run(prefix + "(0,0,'p',0,0,0,NULL,NULL,NULL)"), 1);
        }
        // Cleared after the begin and the planning insert, and read again before the commit, so
        // the journals of both passes cover the same statements.
        fx->journal().Clear();
        for (const char* values : cases) {
            // Each case gets its own list first, so an accepted statement leaves an empty entry
            // and the positions match those of cases.
            pass.numbers.emplace_back();
            pass.ok.push_back(Run(prefix + values, &pass.numbers.back()));
        }
        pass.journal = fx->journal().Requests();
        if (inTransaction) {
            ASSERT_EQ(Run("commit transaction"), 1);
        }
        pass.rows = Query(h, "select * from shop..t");
        // Only the transaction pass inserted the row with id 0 that makes the plan. No case stores
        // that id, so removing it leaves the rows comparable.
        std::erase_if(pass.rows, [](const std::vector<std::string>& row) { return row[0] == "0"; });
    };
    Pass read, planned;
    ASSERT_NO_FATAL_FAILURE(run(false, read));
    ASSERT_NO_FATAL_FAILURE(run(true, planned));
    EXPECT_EQ(planned.ok, read.ok);
    EXPECT_EQ(planned.numbers, read.numbers);
    EXPECT_EQ(planned.journal, read.journal);
    EXPECT_EQ(planned.rows, read.rows);
    // Equal passes could still be wrong in the same way, so the outcomes are also fixed here: 8
    // accepted, 12 refused and 1 accepted, which makes the 9 rows below.
    EXPECT_EQ(read.ok, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(read.rows.size(), 9u);
}

// Transactions of one login: nested by count, kept by the outermost commit,
// undone by a rollback, by a dead connection and by a logout.
TEST_F(BulkStatements, TransactionsKeepOrUndoTheirRows) {
    const auto count = [&](DBHANDLE on) { return Query(on, "select * from shop..keyed").size(); };
    // Reads the nesting depth of h alone; -1 means that the select failed or gave no number.
    const auto tranCount = [&] {
        int32_t n = -1;
        if (dbcallrequest(h, "select @@trancount") == 1) dbscanf(h, nullptr, "%d", &n);
        dbendrequest(h);
        return n;
    };
    EXPECT_EQ(tranCount(), 0);
    ASSERT_EQ(Run("begin transaction"), 1);
    ASSERT_EQ(Run("begin tran"), 1);
    EXPECT_EQ(tranCount(), 2);
    ASSERT_EQ(Run("insert shop..keyed(k,v) values (1,1)"), 1);
    // The inner commit only lowers the count from 2 to 1. The transaction stays open, and the next
    // insert still belongs to it.
    ASSERT_EQ(Run("commit tran"), 1);
    EXPECT_EQ(tranCount(), 1);
    ASSERT_EQ(Run("insert shop..keyed(k,v) values (2,2)"), 1);
    // A duplicate key inside the transaction is refused alone; the batch stays.
    std::vector<int32_t> numbers;
    EXPECT_EQ(Run("insert shop..keyed(k,v) values (2,3)", &numbers), 0);
    EXPECT_EQ(numbers, std::vector<int32_t>{2601});
    ASSERT_EQ(Run("commit transaction"), 1);
    EXPECT_EQ(count(h), 2u);

    ASSERT_EQ(Run("begin transaction"), 1);
    ASSERT_EQ(Run("insert shop..keyed(k,v) values (3,3)"), 1);
    ASSERT_EQ(Run("rollback transaction"), 1);
    // Key 3 is gone again, leaving keys 1 and 2.
    EXPECT_EQ(count(h), 2u);
    numbers.clear();
    // The rollback ended the transaction, so a commit now has nothing to close and raises an
    // error.
    EXPECT_EQ(Run("commit", &numbers), 0);
    EXPECT_EQ(numbers, std::vector<int32_t>{3902});

    // The shape of the table changing inside a transaction is seen by the next insert.
    ASSERT_EQ(Run("begin transaction"), 1);
    // Uses the two-column shape before the table changes. The insert after AddColumn names w and
    // would fail if the old shape were still in use. Both rows count, so 2 becomes 4.
    ASSERT_EQ(Run("insert shop..keyed(k,v) values (4,4)"), 1);
    fx->Database("shop").AddColumn("keyed", "w int null");
    ASSERT_EQ(Run("insert shop..keyed(k,v,w) values (5,5,5)"), 1);
    ASSERT_EQ(Run("commit"), 1);
    EXPECT_EQ(count(h), 4u);

    // A connection that dies or goes undoes its open transaction.
    DBHANDLE other = Login();
    dbusedb(other, "shop", 0);
    ASSERT_EQ(dbcallrequest(other, "begin transaction") == 1 && dbendrequest(other) == 1, true);
    // Key 6 goes in while the transaction is open; the later count of 4 shows that it was undone.
    ASSERT_EQ(dbcallrequest(other, "insert shop..keyed(k,v) values (6,6)") == 1 && dbendrequest(other) == 1,
              true);
    // The text matches the beginning of the insert of key 7 alone, so the connection dies at that
    // statement, with key 6 still uncommitted.
    fx->faults().KillConnection("insert shop..keyed(k,v) values (7,", 1);
    EXPECT_EQ(dbcallrequest(other, "insert shop..keyed(k,v) values (7,7)"), 0);
    // Counted through h, whose own connection is still alive.
    EXPECT_EQ(count(h), 4u);
    DBHANDLE third = Login();
    ASSERT_EQ(dbcallrequest(third, "begin transaction") == 1 && dbendrequest(third) == 1, true);
    ASSERT_EQ(dbcallrequest(third, "insert shop..keyed(k,v) values (8,8)") == 1 && dbendrequest(third) == 1,
              true);
    // Logs out without commit or rollback, so key 8 must disappear as well.
    dbdisconnect(third);
    EXPECT_EQ(count(h), 4u);
}
