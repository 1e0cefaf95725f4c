// The login sequence of the program's connection, statement by statement, on
// each version personality.
#include "bridge_test.h"

using namespace bridgetest;
namespace emb = sqlbridge::embedded;

namespace {

// Gives one row either way: the level the procedure puts into @v, or '0.0' when the procedure does
// not exist.
const char* kRepositoryLevel =
    "declare @v varchar(255) if exists ( select * from TXMM..sysobjects where name = "
    "'GetCompatibilityAPILevel' and "
    "type = 'P' ) exec TXMM..GetCompatibilityAPILevel @v out else select @v = '0.0' select @v";
const char* kSybase = "select 1 from master..sysdatabases where name='sybsystemprocs'";
// A row needs both a two-byte kpid column in sysprocesses and an object named sysreferences;
// either one alone gives an empty result.
const char* kMicrosoft =
    "select 1 from master..syscolumns where length=2 and name='kpid' and "
    "id=object_id('master..sysprocesses') and "
    "exists (select name from master..sysobjects where name='sysreferences')";
// The leading character of each name is left out, so the length sent beside the text is one less
// than that of the stored name. Without a configured sort order both ids fall back to 0.
const char* kMapSybase =
    "declare @sortid tinyint, @charid tinyint select @sortid = value from master..syscurconfigs where "
    "(config = 123) "
    "select @charid = value from master..syscurconfigs where (config = 131) if (@sortid is NULL) select "
    "@sortid = 0, "
    "@charid = 0 select substring(name,2,16), datalength(name)-1   from master..spt_values  where (type = "
    "'Z')    and "
    "(low = @charid)    and (high = @sortid)  order by number";
// Differs from the other map query in finding the sort order through syscharsets and in matching
// spt_values on high alone.
const char* kMapMicrosoft =
    "declare @sortid tinyint select @sortid = id from master..syscharsets, master..syscurconfigs where (id = "
    "value) and "
    "(config = 1123) if (@sortid is NULL) select @sortid = 0 select substring(name,2,16), datalength(name)-1 "
    "  from "
    "master..spt_values  where (type = 'Z')    and (high = @sortid)  order by number";

struct Personality {
    int32_t version;
    bool sybase, microsoft;
};

class LoginSequence : public ::testing::TestWithParam<Personality> {};

// The version the program derives from the two detection queries.
int32_t Detect(DBHANDLE h) {
    // The order matters: a row here settles the answer, and the second query is then not sent.
    // With no row from either query the result is 0x490.
    if (!Scan(h, kSybase, 1).empty()) return 0x1000;
    return Scan(h, kMicrosoft, 1).empty() ? 0x490 : 0x600;
}

// Runs once for each personality. Each request is read to its end or closed with dbendrequest
// before the next one is sent on the same handle.
TEST_P(LoginSequence, AnswersEveryStepOfTheLogin) {
    const Personality p = GetParam();
    dbinitopenclient(0, 0);
    emb::Fixture fx("SEQSRV", p.version);
    fx.Database("sales");
    // The login names sales as its default database, and the user added below lets ed into it. The
    // check of Error covers the whole setup, before any connection is tried.
    fx.Login("ed", "pw", "sales");
    fx.Database("sales").User("ed", "ed");
    ASSERT_EQ(fx.Error(), "");
    DBHANDLE h = dbconnect("SEQSRV", "ed", "pw", "host1", "TX/gantry", 30, 1, 0);
    ASSERT_NE(h, nullptr);

    EXPECT_TRUE(Scan(h, "select 1 from master..sysdatabases where name='TXMM'", 1).empty());
    EXPECT_EQ(Detect(h), p.version);
    // No dbusedb was called, so being in sales comes from the default database of the login.
    EXPECT_EQ(Scan(h, "select db_name()", 1), (Table{{"sales"}}));
    ASSERT_EQ(dbcallrequest(h, "set dateformat mdy"), 1);
    EXPECT_EQ(dbendrequest(h), 1);
    Table months = Scan(h, "select months, shortmonths from master..syslanguages", 2);
    ASSERT_EQ(months.size(), 1u);
    EXPECT_EQ(months[0][1], "Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec");
    Table version = Scan(h, "sp_a_returnreverseversion", 1);
    ASSERT_EQ(version.size(), 1u);
    std::string row = version[0][0];
    // The date starts two characters after the first comma, and its ten characters are compared.
    EXPECT_EQ(row.substr(row.find(',') + 2, 10), "10/31/1997");
    EXPECT_EQ(Scan(h, "select 1 where 'A'='a'", 1).size(), 1u);
    ASSERT_EQ(dbcallrequest(
                  h, "if not exists ( select name from master..spt_values where type='Z' ) exec sp_helpsort"),
              1);
    EXPECT_EQ(dbendrequest(h), 1);

    // The case map: rows of text and length that rebuild the sort order.
    ASSERT_EQ(dbcallrequest(h, p.version == 0x600 ? kMapMicrosoft : kMapSybase), 1);
    std::string map;
    char piece[256];
    int32_t length = 0;
    // The rows are fragments of one string and are joined without a separator, since a pair such
    // as A=a may be split between two rows. The length column bounds what is kept of each.
    while (dbscanf(h, nullptr, "%s256%d", piece, &length))
        map += std::string(piece).substr(0, static_cast<size_t>(length));
    EXPECT_NE(map.find("A=a B=b"), std::string::npos);

    // Everything the login sent was answered.
    for (const auto& e : fx.journal().Entries()) EXPECT_NE(e.kind, "refused") << e.text;
    dbdisconnect(h);
}

// The version is both the one the server is started with and the one Detect must find again from
// the answers.
INSTANTIATE_TEST_SUITE_P(Versions, LoginSequence,
                         ::testing::Values(Personality{0x490, false, false}, Personality{0x600, false, true},
                                           Personality{0x1000, true, false}));

TEST(LoginRepository, DetectsTheRepositoryAndItsLevel) {
    dbinitopenclient(0, 0);
    emb::Fixture fx("REPOSRV", 0x600);
    fx.Repository("1.2");
    ASSERT_EQ(fx.Error(), "");
    DBHANDLE h = dbconnect("REPOSRV", "sa", "", "", "TX/gantry", 30, 1, 0);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(Scan(h, "select 1 from master..sysdatabases where name='TXMM'", 1).size(), 1u);
    EXPECT_EQ(Scan(h, "select 1 from TXMM..sysobjects where type = 'U' and name = 'Lck'", 1).size(), 1u);
    ASSERT_EQ(dbcallrequest(h, "TXMM..InitConnection"), 1);
    EXPECT_EQ(dbendrequest(h), 1);
    // The procedure exists here, so the exec branch runs and returns the level given to Repository
    // above, not '0.0'.
    EXPECT_EQ(Scan(h, kRepositoryLevel, 1), (Table{{"1.2"}}));
    dbdisconnect(h);
}

TEST(LoginCaseSensitive, AnswersNoRowAndAMapWithoutJoiners) {
    dbinitopenclient(0, 0);
    emb::Fixture fx("CASESRV", 0x1000);
    fx.CaseSensitive(true);
    DBHANDLE h = dbconnect("CASESRV", "sa", "", "", "", 30, 1, 0);
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(Scan(h, "select 1 where 'A'='a'", 1).empty());
    Table rows = Scan(h,
                      "select substring(name,2,16), datalength(name)-1 from master..spt_values where "
                      "type='Z' order by number",
                      2);
    ASSERT_FALSE(rows.empty());
    std::string all;
    for (auto& r : rows) all += r[0];
    // A joiner such as the one in A=a would be found by the left search but not by the right one:
    // in "A=a = " they give 1 and 4.
    EXPECT_EQ(all.find('='), all.find("= "));  // '=' only as a listed character
    dbdisconnect(h);
}

}  // namespace
