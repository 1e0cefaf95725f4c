// The login sequence against embedded servers of each version, statement by
// statement, and the checks that can stop it or warn.
#include <utility>

#include "connection_test.h"
#include "foundation/connection/month_names.h"

namespace conntest {
namespace {

using sqlbridge::embedded::kVersion1000;
using sqlbridge::embedded::kVersion490;
using sqlbridge::embedded::kVersion600;

std::string CaseMapQuery(int32_t version) {
    if (version == kVersion600)
        return "declare @sortid tinyint select @sortid = id from master..syscharsets, master..syscurconfigs "
               "where (id "
               "= value) and (config = 1123) if (@sortid is NULL) select @sortid = 0 select "
               "substring(name,2,16), "
               "datalength(name)-1   from master..spt_values  where (type = 'Z')    and (high = @sortid)  "
               "order by "
               "number";
    return "declare @sortid tinyint, @charid tinyint select @sortid = value from master..syscurconfigs where "
           "(config = "
           "123) select @charid = value from master..syscurconfigs where (config = 131) if (@sortid is NULL) "
           "select "
           "@sortid = 0, @charid = 0 select substring(name,2,16), datalength(name)-1   from "
           "master..spt_values  where "
           "(type = 'Z')    and (low = @charid)    and (high = @sortid)  order by number";
}

std::vector<std::string> ExpectedSequence(int32_t version, bool repository) {
    std::vector<std::string> s = {"select 1 from master..sysdatabases where name='TXMM'"};
    if (repository) {
        s.push_back("select 1 from TXMM..sysobjects where type = 'U' and name = 'Lck'");
        s.push_back("TXMM..InitConnection");
        s.push_back(
            "declare @v varchar(255) if exists ( select * from TXMM..sysobjects where name = "
            "'GetCompatibilityAPILevel' and type = 'P' ) exec TXMM..GetCompatibilityAPILevel @v out else "
            "select @v = "
            "'0.0' select @v");
    }
    s.push_back("select 1 from master..sysdatabases where name='sybsystemprocs'");
    if (version != kVersion1000)
        s.push_back(
            "select 1 from master..syscolumns where length=2 and name='kpid' and "
            "id=object_id('master..sysprocesses') "
            "and exists (select name from master..sysobjects where name='sysreferences')");
    s.push_back("select db_name()");
    s.push_back("set dateformat mdy");
    s.push_back("select months, shortmonths from master..syslanguages");
    s.push_back("sp_a_returnreverseversion");
    s.push_back("select 1 where 'A'='a'");
    s.push_back("if not exists ( select name from master..spt_values where type='Z' ) exec sp_helpsort");
    s.push_back(CaseMapQuery(version));
    return s;
}

struct Personality {
    int32_t version;
    bool repository;
};

class LoginSequence : public ServerTest, public ::testing::WithParamInterface<Personality> {
protected:
    LoginSequence() : ServerTest(GetParam().version) {}
};

TEST_P(LoginSequence, SendsEveryCheckInOrderAndDetectsTheVersion) {
    if (GetParam().repository) server->Repository("1.0");
    server->journal().Clear();
    CServerConnection& c = Login();

    const auto entries = Entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front().kind, "connect");
    EXPECT_EQ(entries.front().text, "sa");
    EXPECT_EQ(Requests(), ExpectedSequence(GetParam().version, GetParam().repository));
    for (const auto& e : entries) EXPECT_NE(e.kind, "refused") << e.text;

    EXPECT_EQ(c.GetVersion(), GetParam().version);
    EXPECT_EQ(c.HasRepository(), GetParam().repository);
    EXPECT_EQ(c.GetStatus(), ConnectionStatus::kAvailable);
    EXPECT_EQ(c.GetDatabase(), "master");
    // The embedded servers answer as Sybase DB-Library: native bulk copy only on 0x1000.
    EXPECT_EQ(c.LayerMatchesServer(), GetParam().version == kVersion1000);
    EXPECT_NE(c.GetCaseMap(), nullptr) << "the server's map rows did not make a character map";
    EXPECT_TRUE(c.IsCaseInsensitive());

    EXPECT_EQ(window.Count("Host Message: >>> New connection on [TESTSRV] as 'sa' (hostname 'WS01')"), 1);
    EXPECT_EQ(window.Count("Host Message: Stored procedures found on server: 10/31/1997 (release 3.6)"), 1);
    EXPECT_EQ(prompt.Count(), 0u) << (prompt.Count() ? prompt.Last().text : "");
}

INSTANTIATE_TEST_SUITE_P(Versions, LoginSequence,
                         ::testing::Values(Personality{kVersion490, false}, Personality{kVersion600, false},
                                           Personality{kVersion1000, false}, Personality{kVersion1000, true},
                                           Personality{kVersion490, true}),
                         [](const auto& info) {
                             return VersionName(info.param.version) +
                                    (info.param.repository ? "_repository" : "");
                         });

struct LevelCase {
    const char* level;
    bool accepted;
    const char* messageStart;
};

class RepositoryLevel : public ServerTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(RepositoryLevel, AcceptsMajorOneWithAPointOnly) {
    server->Repository(GetParam().level);
    StartLayer();
    connections.push_back(std::make_unique<CServerConnection>("TESTSRV", "sa", ""));
    CServerConnection& c = *connections.back();
    server->journal().Clear();
    EXPECT_EQ(c.Connect(), GetParam().accepted ? 1 : 0);
    if (GetParam().accepted) {
        EXPECT_TRUE(c.HasRepository());
        EXPECT_EQ(prompt.Count(), 0u);
        return;
    }
    ASSERT_EQ(prompt.Count(), 1u);
    EXPECT_EQ(prompt.Last().text.rfind(GetParam().messageStart, 0), 0u) << prompt.Last().text;
    EXPECT_EQ(prompt.Last().type & MB_ICONMASK, MB_ICONSTOP);
    EXPECT_EQ(c.GetHandle(), nullptr);
    EXPECT_EQ(c.GetStatus(), ConnectionStatus::kUnusable);
    EXPECT_EQ(window.Count("Host Message: <<< Connection close (sa@TESTSRV)"), 1);
    EXPECT_EQ(Entries().back().kind, "disconnect");
}

INSTANTIATE_TEST_SUITE_P(Levels, RepositoryLevel,
                         ::testing::Values(LevelCase{"1.0", true, ""}, LevelCase{"1.7", true, ""},
                                           LevelCase{"1", false, "Bad repository release!"},
                                           LevelCase{"0.9", false, "Bad repository release!"},
                                           LevelCase{"2.0", false,
                                                     "This application was designed for an earlier"}));

TEST_F(ServerTest, RefusedLoginShowsTheBoxAndLeavesTheConnectionUnusable) {
    StartLayer();
    connections.push_back(std::make_unique<CServerConnection>("TESTSRV", "sa", "wrong"));
    EXPECT_EQ(connections.back()->Connect(), 0);
    ASSERT_GE(prompt.Count(), 1u);
    EXPECT_EQ(prompt.Last().text, "Open connection to server failed");
    EXPECT_EQ(connections.back()->GetStatus(), ConnectionStatus::kUnusable);
    EXPECT_EQ(connections.back()->GetHandle(), nullptr);
}

TEST_F(ServerTest, WithoutALayerTheLoginFailsSilently) {
    connections.push_back(std::make_unique<CServerConnection>("TESTSRV", "sa", ""));
    server->journal().Clear();
    EXPECT_EQ(connections.back()->Connect(), 0);
    EXPECT_TRUE(window.lines.empty());
    EXPECT_EQ(prompt.Count(), 0u);
    EXPECT_TRUE(Entries().empty());
}

struct ProcedureCase {
    const char* row;   // "" : the procedure is missing
    const char* box;   // start of the box shown, "" for none
    const char* line;  // host line logged, "" for none
};

class ProcedureCheck : public ServerTest, public ::testing::WithParamInterface<ProcedureCase> {};

TEST_P(ProcedureCheck, WarnsButTheLoginGoesOn) {
    server->ProcedureVersion(GetParam().row);
    CServerConnection& c = Login();
    EXPECT_EQ(c.GetStatus(), ConnectionStatus::kAvailable);
    if (*GetParam().box == '\0') {
        EXPECT_EQ(prompt.Count(), 0u);
    } else {
        ASSERT_EQ(prompt.Count(), 1u);
        EXPECT_EQ(prompt.Last().text.rfind(GetParam().box, 0), 0u) << prompt.Last().text;
    }
    if (*GetParam().line != '\0') {
        EXPECT_EQ(window.Count(GetParam().line), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ProcedureCheck,
    ::testing::Values(
        ProcedureCase{"procs, 10/31/1997 build 7", "",
                      "Host Message: Stored procedures found on server: 10/31/1997 build 7"},
        ProcedureCase{"procs, 03/02/1996", "The stored procedures found on this server correspond",
                      "Host Message: Stored procedures found on server: 03/02/1996"},
        // The whole date counts, not only its month and day.
        ProcedureCase{"procs, 10/31/1996", "The stored procedures found on this server correspond",
                      "Host Message: Stored procedures found on server: 10/31/1996"},
        ProcedureCase{"procs, 10/31/199", "The stored procedures found on this server correspond",
                      "Host Message: Stored procedures found on server: 10/31/199"},
        ProcedureCase{"procs,", "The stored procedures found on this server correspond",
                      "Host Message: Stored procedures found on server: "},
        ProcedureCase{"no comma here", "Gantry has not been able to find the version", ""},
        ProcedureCase{"", "Gantry requires stored procedures which have not been installed", ""}));

// Name keys are equal exactly when the names compare equal.
void ExpectKeysFollowTheComparison(const CServerConnection& c) {
    const std::pair<const char*, const char*> pairs[] = {
        {"Orders", "ORDERS"},         {"orders", "orders"}, {"a", "b"}, {"Orders", "orders"},
        {"dbo.Orders", "DBO.ORDERS"}, {"ab", "abc"},        {"", ""}};
    for (const auto& [a, b] : pairs)
        EXPECT_EQ(c.NameKey(a) == c.NameKey(b), c.CompareNames(a, b) == 0) << a << " / " << b;
}

TEST_F(ServerTest, CaseSensitiveServerComparesNamesExactly) {
    server->CaseSensitive(true);
    CServerConnection& c = Login();
    EXPECT_FALSE(c.IsCaseInsensitive());
    EXPECT_NE(c.CompareNames("Orders", "orders"), 0);
    EXPECT_EQ(c.CompareNames("orders", "orders"), 0);
    EXPECT_LT(c.CompareNames("a", "b"), 0);
    ExpectKeysFollowTheComparison(c);
}

TEST_F(ServerTest, CaseInsensitiveServerComparesThroughItsMap) {
    CServerConnection& c = Login();
    ASSERT_NE(c.GetCaseMap(), nullptr);
    EXPECT_EQ(c.CompareNames("Orders", "ORDERS"), 0);
    EXPECT_EQ(c.CompareNamesN("OrdersX", "ORDERSy", 6), 0);
    EXPECT_LT(c.CompareNames("a", "B"), 0);
    const char* text = "dbo.Orders";
    EXPECT_EQ(c.FindCharInName(text, 'O'), text + 2);  // the 'o' of dbo is in the class of 'O'
    EXPECT_EQ(c.FindTextInName(text, "ORDERS"), text + 4);
    ExpectKeysFollowTheComparison(c);
}

TEST_F(ServerTest, WithoutMapRowsTheCaseInsensitiveFlagDecides) {
    server->faults().RefuseStatement("declare @sortid");
    server->faults().RefuseStatement("select substring(name,2,16)");
    CServerConnection& c = Login();
    EXPECT_EQ(c.GetCaseMap(), nullptr);
    EXPECT_TRUE(c.IsCaseInsensitive());
    EXPECT_EQ(c.CompareNames("Orders", "ORDERS"), 0);
    ExpectKeysFollowTheComparison(c);
    const std::string first =
        "Host Message: Case-sensitivity map could not be retrieved using the sp_helpsort-like query.";
    ASSERT_EQ(window.Count(first), 1);
    for (const Line& l : window.lines) {
        if (l.text == first) {
            EXPECT_TRUE(l.popUp);
        }
    }
    EXPECT_EQ(
        window.Count("           => In order that Gantry can handle more efficiently case-insensitivity,"),
        1);
    EXPECT_EQ(Requests().back(),
              "select substring(name,2,16), datalength(name)-1 from master..spt_values where type='Z' order "
              "by number");
}

TEST_F(ServerTest, MonthNamesMatchWholeNamesOfEveryList) {
    server->Language("french",
                     "Janvier,Fevrier,Mars,Avril,Mai,Juin,Juillet,Aout,Septembre,Octobre,Novembre,Decembre",
                     "janv,fevr,mars,avr,mai,juin,juil,aout,sept,oct,nov,dec");
    CServerConnection& c = Login();
    const auto& lists = c.GetMonthNames();
    ASSERT_GE(lists.size(), 6u);
    EXPECT_EQ(lists[0], kBuiltInLongMonths);
    EXPECT_EQ(lists[1], kBuiltInShortMonths);
    struct Case {
        const char* name;
        int month;
    } cases[] = {{"JULY", 7}, {"JUL", 7}, {"july", 7}, {"DECEMBER", 12}, {"AOUT", 8}, {"JUILLET", 7},
                 {"MAI", 5},  {"JU", 0},  {"ULY", 0},  {"", 0},          {"JANV", 1}, {"SEPT", 9}};
    for (const Case& m : cases) EXPECT_EQ(c.GetMonthIndex(m.name), m.month) << m.name;
}

}  // namespace
}  // namespace conntest
