// The calls of the layer against the embedded server: start, logins,
// requests, the result cursor, cancel and end of request, conversions,
// server listing, callbacks, journal and fault injection.
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "bridge_test.h"
#include "sqlbridge/datetime.h"

using namespace bridgetest;
namespace emb = sqlbridge::embedded;

namespace {

// Fixture with one login whose default database is shop, and one table of three rows. Row 2 has
// NULL in each nullable column and row 3 a date without a time and a negative amount, so changing
// a row affects the cursor, count and fault tests together.
class Calls : public BridgeTest {
protected:
    Calls() {
        fx->Login("anna", "s3cret", "shop");
        fx->Database("shop")
            .User("anna", "anna")
            .Table("dbo.orders",
                   {"id int", "note varchar(40) null", "placed datetime null", "amount money null"})
            .Rows("dbo.orders", {{"1", "first", "1997-10-31 14:05:00", "12.50"},
                                 {"2", emb::kNull, emb::kNull, emb::kNull},
                                 {"3", "third", "1998-01-02", "-3.25"}});
        // Builder calls report trouble through Error(), not a return value. A constructor cannot
        // use the ASSERT_ macros, so a broken setup is recorded here as a failure but the test
        // body still runs.
        EXPECT_EQ(fx->Error(), "");
    }
};

TEST_F(Calls, StartReportsTheLayerAndDescribesIt) {
    EXPECT_EQ(dbinitopenclient(0, 0), SQLB_LAYER_SYBASE_DBLIB);
    char text[256];
    void* module = nullptr;
    ASSERT_EQ(dbgetopenclienttype(text, &module, 0, 0), 1);
    EXPECT_NE(std::strstr(text, "FreeTDS"), nullptr);
    EXPECT_NE(std::strstr(text, "SQLite"), nullptr);
    ASSERT_NE(module, nullptr);
    char path[512];
    EXPECT_GT(dbgetmodulefilename(module, path, sizeof path), 0);
    EXPECT_NE(std::strstr(path, "sybdb"), nullptr);
    // The override changes what the next dbinitopenclient reports, so it has to follow the checks
    // on the unmodified answer.
    emb::SetReportedLayerType(SQLB_LAYER_MICROSOFT_DBLIB);
    EXPECT_EQ(dbinitopenclient(0, 0), SQLB_LAYER_MICROSOFT_DBLIB);
}

TEST_F(Calls, LoginChecksThePasswordAndChoosesTheDatabase) {
    // One bad password leaves two notes: the server's own 4002 and the layer's SQLB_ERR_LOGIN. The
    // caller sees only a null handle.
    EXPECT_EQ(Login("anna", "wrong"), nullptr);
    EXPECT_TRUE(HasNote(4002));
    EXPECT_TRUE(HasNote(SQLB_ERR_LOGIN));
    EXPECT_EQ(Login("nobody", ""), nullptr);

    // The last argument picks the starting database: 1 takes the login's default (shop), 0 stays
    // in master.
    DBHANDLE h = Login("anna", "s3cret", 1);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(Scan(h, "select db_name()", 1), (Table{{"shop"}}));
    DBHANDLE m = Login("anna", "s3cret", 0);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Scan(m, "select db_name()", 1), (Table{{"master"}}));

    // Failed logins are journalled too, and the anna attempt above is the first entry, so building
    // the fixture must not leave entries of its own.
    auto entries = fx->journal().Entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries[0].kind, "login-failed");
}

TEST_F(Calls, UseDatabaseChangesOrRefuses) {
    DBHANDLE h = Login();
    EXPECT_NE(dbusedb(h, "shop", 0), 0);
    EXPECT_EQ(Scan(h, "select db_name()", 1), (Table{{"shop"}}));
    // Notes pile up across calls. Clearing them here means a 911 found below can only come from
    // the refused dbusedb.
    Notes().clear();
    EXPECT_EQ(dbusedb(h, "nosuch", 0), 0);
    EXPECT_TRUE(HasNote(911));
    // A refused change must keep the old database current; falling back to master would fail here.
    EXPECT_EQ(Scan(h, "select db_name()", 1), (Table{{"shop"}}));
}

TEST_F(Calls, RefusedStatementGives102AndLeavesNothingPending) {
    DBHANDLE h = Login();
    Notes().clear();
    EXPECT_EQ(dbcallrequest(h, "delete from orders"), 0);
    // The size is checked exactly: a refused statement gives one server message with no extra
    // layer error behind it, and that message carries the handle it belongs to.
    ASSERT_EQ(Notes().size(), 1u);
    EXPECT_EQ(Notes()[0].number, 102);
    EXPECT_EQ(Notes()[0].severity, 15);
    EXPECT_EQ(Notes()[0].handle, h);
    // Status 2 is the idle state: the refusal left nothing to read. dbendrequest therefore answers
    // 0 here, while it answers 1 after the accepted request below.
    EXPECT_EQ(dbgetconnectionstatus(h), 2);
    EXPECT_EQ(dbendrequest(h), 0);
    EXPECT_EQ(dbcallrequest(h, "select db_name()"), 1);
    EXPECT_EQ(dbendrequest(h), 1);
    EXPECT_EQ(dbgetconnectionstatus(h), 2);
}

TEST_F(Calls, ColumnCallsReadTypesDataAndNulls) {
    DBHANDLE h = Login();
    dbusedb(h, "shop", 0);
    ASSERT_EQ(dbcallrequest(h, "select * from dbo.orders"), 1);
    // An accepted request has no columns yet. They appear only after dbgetresult has moved to the
    // first result set.
    EXPECT_EQ(dbgetnumcols(h), 0);
    ASSERT_EQ(dbgetresult(h, 0), 1);
    ASSERT_EQ(dbgetnumcols(h), 4);
    int32_t type = 0;
    // The return value is the column's length and the type comes back through the pointer. Columns
    // count from 1, so 4 is the last one here and 5 gives -1 below.
    EXPECT_EQ(dbgetcolinfo(h, 1, nullptr, &type), 4);
    EXPECT_EQ(type, SQLB_INT4);
    dbgetcolinfo(h, 2, nullptr, &type);
    EXPECT_EQ(type, SQLB_VARCHAR);
    dbgetcolinfo(h, 3, nullptr, &type);
    EXPECT_EQ(type, SQLB_DATETIME);
    dbgetcolinfo(h, 4, nullptr, &type);
    EXPECT_EQ(type, SQLB_MONEY);
    EXPECT_STREQ(dbgetcolname(h, 2), "note");
    EXPECT_EQ(dbgetcolinfo(h, 5, nullptr, &type), -1);

    // dbgetnextrow answers -1 for a row and -2 at the end of the set, so a plain test for non-zero
    // cannot tell the two apart.
    ASSERT_EQ(dbgetnextrow(h, 0), -1);
    int32_t id;
    // The column pointer is raw bytes with no promise of alignment, so the value is copied out
    // instead of read through a cast pointer.
    std::memcpy(&id, dbgetcoldata(h, 1), 4);
    EXPECT_EQ(id, 1);
    EXPECT_EQ(dbgetcollen(h, 2), 5);
    // The length excludes any terminator, so the string is built from pointer and length: "first"
    // is 5 bytes.
    EXPECT_EQ(std::string(static_cast<const char*>(dbgetcoldata(h, 2)), 5), "first");
    ASSERT_EQ(dbgetnextrow(h, 0), -1);
    // NULL shows as a null pointer together with length 0. Callers must test the pointer before
    // they copy.
    EXPECT_EQ(dbgetcoldata(h, 2), nullptr);
    EXPECT_EQ(dbgetcollen(h, 2), 0);
    ASSERT_EQ(dbgetnextrow(h, 0), -1);
    EXPECT_EQ(dbgetnextrow(h, 0), -2);
    // With the rows used up and no further result set, the connection is idle again without a call
    // to dbendrequest.
    EXPECT_EQ(dbgetresult(h, 0), 0);
    EXPECT_EQ(dbgetconnectionstatus(h), 2);
}

TEST_F(Calls, CancelDropsTheRestAndTheNextRequestWorks) {
    DBHANDLE h = Login();
    dbusedb(h, "shop", 0);
    ASSERT_EQ(dbcallrequest(h, "select * from orders"), 1);
    // Status tells how far the reading got: 6 once the request is accepted, 7 while rows are being
    // read, 2 when nothing is pending.
    EXPECT_EQ(dbgetconnectionstatus(h), 6);
    dbgetresult(h, 0);
    dbgetnextrow(h, 0);
    EXPECT_EQ(dbgetconnectionstatus(h), 7);
    EXPECT_EQ(dbcancelquery(h), 1);
    EXPECT_EQ(dbgetconnectionstatus(h), 2);
    // After a cancel there is no result set at all, so the answer is 0 and not the -2 that marks
    // the end of a set.
    EXPECT_EQ(dbgetnextrow(h, 0), 0);
    EXPECT_EQ(Scan(h, "select count(1) from orders", 1), (Table{{"3"}}));
    // A new request also drops what an earlier one left unread.
    ASSERT_EQ(dbcallrequest(h, "select * from orders"), 1);
    EXPECT_EQ(Scan(h, "select count(*) from orders", 1), (Table{{"3"}}));
}

TEST_F(Calls, ProcedureStatusAndEndProc) {
    DBHANDLE h = Login();
    ASSERT_EQ(dbcallrequest(h, "sp_a_returnreverseversion"), 1);
    // A procedure call has its own states: 3 before its row is read and 4 after it, until
    // dbendproc collects the status and returns the connection to 2.
    EXPECT_EQ(dbgetconnectionstatus(h), 3);
    char row[256];
    int32_t set = -1;
    ASSERT_EQ(dbscanf(h, &set, "%s", row), 1);
    EXPECT_EQ(dbgetconnectionstatus(h), 4);
    // Starts at 99 so that the 0 checked below must have been written by dbendproc.
    int32_t status = 99;
    EXPECT_EQ(dbendproc(h, &status, SQLB_INT4), 1);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(dbgetconnectionstatus(h), 2);
}

TEST_F(Calls, ConvertData) {
    int32_t v = -42;
    char text[64];
    // Text results return their length without the NUL, so "-42" gives 3 though it takes 4 bytes
    // of the target. Conversions need no connection, hence the null handle.
    EXPECT_EQ(dbconvertdata(nullptr, SQLB_INT4, &v, 4, SQLB_CHAR, text, sizeof text), 3);
    EXPECT_STREQ(text, "-42");
    EXPECT_EQ(dbconvertdata(nullptr, SQLB_INT4, &v, 4, SQLB_CHAR, text, 3), -1);  // "-42" and NUL need 4

    SQLB_DATE d{};
    // A source length of -1 means the text ends at its NUL. The return value is the 8 bytes of the
    // datetime written.
    EXPECT_EQ(dbconvertdata(nullptr, SQLB_CHAR, "10/31/1997 14:05", -1, SQLB_DATETIME, &d, 8), 8);
    SQLB_DATEREC r{};
    ASSERT_EQ(dbcrackdate(nullptr, &r, &d), 1);
    EXPECT_EQ(r.year, 1997);
    EXPECT_EQ(r.month, 10);
    EXPECT_EQ(r.day, 31);
    EXPECT_EQ(r.hour, 14);
    EXPECT_EQ(r.minute, 5);
    // Hour 14 prints as " 2" with PM at the end. The hour keeps two columns, which makes the text
    // 26 characters long.
    EXPECT_EQ(dbconvertdata(nullptr, SQLB_DATETIME, &d, 8, SQLB_CHAR, text, sizeof text), 26);
    EXPECT_STREQ(text, "Oct 31 1997  2:05:00:000PM");
    Notes().clear();
    EXPECT_EQ(dbconvertdata(nullptr, SQLB_CHAR, "not a date", -1, SQLB_DATETIME, &d, 8), -1);
    EXPECT_TRUE(HasNote(SQLB_ERR_CONVERT));
    // Money is a 64-bit count of ten-thousandths: 125000 / 10000 = 12.5.
    int64_t money = 125000;  // 12.50
    unsigned char raw[8];
    // The high half goes first in memory, then the low half, whatever the machine's own order for
    // 64-bit values. For 125000 the halves are 0 and 125000.
    int32_t hi = static_cast<int32_t>(money >> 32);
    uint32_t lo = static_cast<uint32_t>(money);
    std::memcpy(raw, &hi, 4);
    std::memcpy(raw + 4, &lo, 4);
    // Text keeps every digit: money four decimals, float 17 significant digits.
    EXPECT_EQ(dbconvertdata(nullptr, SQLB_MONEY, raw, 8, SQLB_CHAR, text, sizeof text), 7);
    EXPECT_STREQ(text, "12.5000");
    double third = 1.0 / 3.0;
    // 19 is "0." plus 17 digits, enough for a double to survive the trip to text and back.
    EXPECT_EQ(dbconvertdata(nullptr, SQLB_FLT8, &third, 8, SQLB_CHAR, text, sizeof text), 19);
    EXPECT_STREQ(text, "0.33333333333333331");
}

// Damaged, mis-sized and overflowing values are refused before a byte is
// written past the target or an undefined conversion runs.
TEST_F(Calls, ConvertRefusesBadLengthsAndOverflow) {
    const double nan = std::nan(""), inf = HUGE_VAL, huge = 1e300, fine = 42.9;
    // A day has 300 * 86400 = 25920000 ticks, numbered from 0, so badTicks is the first value past
    // the end of a day.
    const SQLB_DATE lowDay{INT32_MIN, 0}, highDay{INT32_MAX, 0}, badTicks{0, 300u * 86400u};
    // Really 64 bytes long, so the case that claims a 64-byte int source does not itself read out
    // of bounds.
    unsigned char wide[64] = {7};
    // One conversion and its outcome. A destLen of -1 leaves the size to the target type; want is
    // the returned length, or -1 for a refusal.
    struct Case {
        const char* name;
        int32_t srcType;
        const void* src;
        int32_t srcLen;
        int32_t destType;
        int32_t destLen;
        int32_t want;
        const char* text;  // part of the error text, or null
    };
    const Case cases[] = {
        {"longer int source", SQLB_INT4, wide, 64, SQLB_INT4, -1, -1, "length"},
        {"shorter int source", SQLB_INT4, wide, 2, SQLB_INT4, -1, -1, "length"},
        {"target too small", SQLB_INT4, wide, 4, SQLB_INT4, 2, -1, "fit"},
        {"datetime into 4 bytes", SQLB_CHAR, "10/31/1997", -1, SQLB_DATETIME, 4, -1, "fit"},
        {"NaN to int", SQLB_FLT8, &nan, 8, SQLB_INT4, -1, -1,
         "Arithmetic overflow error converting float to data type int."},
        {"infinity to smallint", SQLB_FLT8, &inf, 8, SQLB_INT2, -1, -1, "Arithmetic overflow"},
        {"1e300 to int", SQLB_FLT8, &huge, 8, SQLB_INT4, -1, -1, "Arithmetic overflow"},
        {"1e300 to real", SQLB_FLT8, &huge, 8, SQLB_REAL, -1, -1, "Arithmetic overflow"},
        {"1e300 to money", SQLB_FLT8, &huge, 8, SQLB_MONEY, -1, -1, "Arithmetic overflow"},
        {"day near INT32_MIN to text", SQLB_DATETIME, &lowDay, 8, SQLB_CHAR, 64, -1, nullptr},
        {"day near INT32_MAX to text", SQLB_DATETIME, &highDay, 8, SQLB_CHAR, 64, -1, nullptr},
        {"ticks past the day", SQLB_DATETIME, &badTicks, 8, SQLB_CHAR, 64, -1, nullptr},
        {"damaged date to smalldatetime", SQLB_DATETIME, &lowDay, 8, SQLB_DATETIME4, -1, -1, nullptr},
        {"a float that fits", SQLB_FLT8, &fine, 8, SQLB_INT4, 4, 4, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Larger than the biggest destLen in the table (64), so an overrun lands in marked bytes
        // of this array and can be seen.
        unsigned char out[80];
        std::memset(out, 0xAB, sizeof out);
        Notes().clear();
        EXPECT_EQ(dbconvertdata(nullptr, c.srcType, c.src, c.srcLen, c.destType, out, c.destLen), c.want);
        if (c.want < 0) {
            // ASSERT, because back() on an empty list below would be undefined.
            ASSERT_TRUE(HasNote(SQLB_ERR_CONVERT));
            if (c.text) {
                EXPECT_NE(Notes().back().text.find(c.text), std::string::npos) << Notes().back().text;
            }
        }
        // Nothing lands past the target's own size.
        const size_t room = c.destLen > 0 ? static_cast<size_t>(c.destLen) : 8;
        // With destLen -1 the check starts at byte 8, the size of the largest fixed target used.
        // With destLen 2 it starts at byte 2, so a four-byte int written there would be caught.
        for (size_t i = room; i < sizeof out; ++i) ASSERT_EQ(out[i], 0xAB) << i;
    }
    // Float to int drops the fraction: 42.9 becomes 42, not 43.
    int32_t v = 0;
    ASSERT_EQ(dbconvertdata(nullptr, SQLB_FLT8, &fine, 8, SQLB_INT4, &v, -1), 4);
    EXPECT_EQ(v, 42);
}

TEST_F(Calls, CrackRefusesDaysOutsideDatetime) {
    // Besides the extremes of the day counter, the list holds the nearest days outside the range:
    // the day before 1753-01-01 and the day after 9999-12-31.
    const SQLB_DATE cases[] = {{INT32_MIN, 0},
                               {INT32_MIN + 1, 5},
                               {INT32_MAX, 0},
                               {sqlbridge::DaysFromCivil(1752, 12, 31), 0},
                               {sqlbridge::DaysFromCivil(10000, 1, 1), 0}};
    for (const SQLB_DATE& d : cases) {
        SQLB_DATEREC r{};
        Notes().clear();
        EXPECT_EQ(dbcrackdate(nullptr, &r, &d), 0) << d.days;
        EXPECT_TRUE(HasNote(SQLB_ERR_CONVERT));
    }
    // The first and last moments that must be accepted. The second uses tick 25919999, the last of
    // its day.
    const SQLB_DATE edges[] = {{sqlbridge::DaysFromCivil(1753, 1, 1), 0},
                               {sqlbridge::DaysFromCivil(9999, 12, 31), 300u * 86400u - 1}};
    for (const SQLB_DATE& d : edges) {
        SQLB_DATEREC r{};
        EXPECT_EQ(dbcrackdate(nullptr, &r, &d), 1) << d.days;
    }
}

TEST_F(Calls, ServerListHasDemoTheFixturesAndFreeTdsEntries) {
    std::string conf = PrivateTempPath("sqlbridge_list.conf");
    {
        std::ofstream out(conf);
        // testsrv repeats the fixture's server in other letter case, so the list has to merge the
        // two. REALONE exists only in this file.
        out << "[global]\n tds version = auto\n[REALONE]\n host = 127.0.0.1\n port = 1\n[testsrv]\n host = "
               "x\n";
    }
    setenv("FREETDSCONF", conf.c_str(), 1);
    std::vector<std::string> names;
    char name[320];
    for (int ok = dbgetfirstserver(name, 0, 0, 0); ok; ok = dbgetnextserver(name)) names.push_back(name);
    // Unset before the assertions, since a failing ASSERT leaves the test at once and the variable
    // would reach later tests.
    unsetenv("FREETDSCONF");
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0], "DEMO");
    EXPECT_NE(std::find(names.begin(), names.end(), "TESTSRV"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "REALONE"), names.end());
    // Both spellings are counted together. With the check for TESTSRV above, this says the
    // fixture's spelling wins and the file's entry is dropped.
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [](const std::string& n) { return n == "testsrv" || n == "TESTSRV"; }),
              1);
}

TEST_F(Calls, JournalHoldsEveryStatementNormalised) {
    DBHANDLE h = Login();
    // Login has already run, so clearing here makes the three calls below entries 0 to 2.
    fx->journal().Clear();
    // Runs of white space become one blank, a line break included. Inside quotes the text is kept,
    // so 'a  b' in the next call still has two blanks.
    dbcallrequest(h, "select   db_name(\n)");
    dbcallrequest(h, "bogus  text 'a  b'");
    dbusedb(h, "shop", 0);
    auto entries = fx->journal().Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].kind, "request");
    EXPECT_EQ(entries[0].text, "select db_name( )");
    EXPECT_EQ(entries[1].kind, "refused");
    EXPECT_EQ(entries[1].text, "bogus text 'a  b'");
    EXPECT_EQ(entries[2].kind, "usedb");
}

// The journal is a ring of the last entries: a long run keeps only those.
TEST_F(Calls, JournalKeepsOnlyTheLastEntries) {
    DBHANDLE h = Login();
    fx->journal().Clear();
    fx->journal().SetCapacity(3);
    for (int i = 0; i < 10; ++i) dbcallrequest(h, ("select " + std::to_string(i)).c_str());
    EXPECT_EQ(fx->journal().Requests(), (std::vector<std::string>{"select 7", "select 8", "select 9"}));
    // Shrinking takes effect at once: of 7, 8 and 9 only the newest stays, with no new request
    // needed.
    fx->journal().SetCapacity(1);
    EXPECT_EQ(fx->journal().Requests(), (std::vector<std::string>{"select 9"}));
    fx->journal().SetCapacity(0);  // at least one is kept
    dbcallrequest(h, "select 10");
    EXPECT_EQ(fx->journal().Requests(), (std::vector<std::string>{"select 10"}));
    fx->journal().Clear();
    EXPECT_TRUE(fx->journal().Entries().empty());
    fx->journal().SetCapacity(sqlbridge::embedded::Journal::kDefaultJournalCapacity);
}

TEST_F(Calls, FaultInjection) {
    DBHANDLE h = Login();
    dbusedb(h, "shop", 0);

    // The fault matches on the start of the statement text, and the last argument is how many
    // times it strikes.
    fx->faults().RefuseStatement("select db_name", 1);
    Notes().clear();
    EXPECT_EQ(dbcallrequest(h, "select db_name()"), 0);
    EXPECT_TRUE(HasNote(102));
    EXPECT_EQ(dbcallrequest(h, "select db_name()"), 1);  // only once

    // The table has three rows, so 2 shows the result was cut short.
    fx->faults().StopAfterRows("select * from orders", 2);
    EXPECT_EQ(Query(h, "select * from orders").size(), 2u);

    fx->faults().MessageBefore("select count", 1205, 13, "Deadlock");
    Notes().clear();
    // The message does not stop the request from being accepted; the failure only shows when the
    // request is ended.
    ASSERT_EQ(dbcallrequest(h, "select count(1) from orders"), 1);
    EXPECT_TRUE(HasNote(1205));
    EXPECT_EQ(dbendrequest(h), 0);  // severity 13 fails the request

    // Without this the severity 13 message would strike the next count as well and hide that
    // severity 0 lets it succeed.
    fx->faults().Clear();
    fx->faults().MessageAfter("select count", 50001, 0, "information");
    ASSERT_EQ(dbcallrequest(h, "select count(1) from orders"), 1);
    EXPECT_EQ(dbendrequest(h), 1);

    fx->faults().KillConnection("select getdate");
    Notes().clear();
    EXPECT_EQ(dbcallrequest(h, "select getdate()"), 0);
    EXPECT_TRUE(HasNote(SQLB_ERR_DEAD));
    EXPECT_NE(dbisdead(h), 0);
    EXPECT_EQ(dbgetconnectionstatus(h), 0);
    // The fault names only getdate, so this refusal comes from the dead connection: killing it is
    // lasting.
    EXPECT_EQ(dbcallrequest(h, "select db_name()"), 0);
}

TEST_F(Calls, NullAndClosedHandlesAreSafe) {
    EXPECT_NE(dbisdead(nullptr), 0);
    EXPECT_EQ(dbcallrequest(nullptr, "select 1"), 0);
    // The null handle is caught before the null output pointer matters, and the answer is 0 as for
    // no row.
    EXPECT_EQ(dbscanf(nullptr, nullptr, "%d", nullptr), 0);
    DBHANDLE h = dbconnect("TESTSRV", "sa", "", "", "", 0, 1, 0);
    ASSERT_NE(h, nullptr);
    dbdisconnect(h);
    // A closed handle must still be recognised: it reports dead and refuses requests, just as the
    // null handle does.
    EXPECT_NE(dbisdead(h), 0);
    EXPECT_EQ(dbcallrequest(h, "select db_name()"), 0);
}

}  // namespace
