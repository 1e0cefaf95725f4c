// Catalogue queries: lists, single values, row counts by version, column
// type names, and names from outside that never change a statement.
#include "connection_test.h"
#include "foundation/catalogue/bcp_column.h"
#include "foundation/catalogue/kind_object_list.h"
#include "foundation/catalogue/object_kinds.h"

namespace conntest {
namespace {

using sqlbridge::embedded::kNull;
using sqlbridge::embedded::kVersion1000;
using sqlbridge::embedded::kVersion490;
using sqlbridge::embedded::kVersion600;

// Gives midnight local time as a time_t. tm_year counts from 1900 and tm_mon from 0, so
// Local(1996, 5, 1) stores 96 and 4.
std::time_t Local(int y, int mo, int d) {
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    // -1 lets mktime work out daylight saving for the date. The 0 left by tm{} would claim
    // standard time and put a summer date an hour off.
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

// True when the journal holds a refused entry whose text begins with `start`. rfind with position
// 0 tries only the beginning of the text, so a match further in does not count.
bool WasRefused(const std::vector<sqlbridge::embedded::JournalEntry>& entries, const std::string& start) {
    for (const auto& e : entries)
        if (e.kind == "refused" && e.text.rfind(start, 0) == 0) return true;
    return false;
}

class Queries : public ServerTest {};

TEST_F(Queries, ListsServersDatabasesUsersAndTables) {
    server->Login("joe", "pw");
    server->Database("Sales")
        .User("joe", "joe")
        .Guest()
        .Table("orders", {"id int"})
        .Table("joe.notes", {"n int"});
    CServerConnection& c = Login();

    RecordingList servers;
    EXPECT_NE(FillServerCombo(servers), 0);
    EXPECT_NE(std::find(servers.items.begin(), servers.items.end(), "TESTSRV"), servers.items.end());

    RecordingList databases;
    // The stale entry and the reset count show together that the list is emptied once before it is
    // filled. The returned count would differ from the size if "stale" were still there.
    databases.items = {"stale"};
    const int count = c.FillDatabaseList(databases);
    EXPECT_EQ(count, static_cast<int>(databases.items.size()));
    EXPECT_EQ(databases.resets, 1);
    EXPECT_NE(std::find(databases.items.begin(), databases.items.end(), "Sales"), databases.items.end());
    EXPECT_NE(std::find(databases.items.begin(), databases.items.end(), "master"), databases.items.end());

    ASSERT_EQ(c.UseDatabase("Sales"), 1);
    // Seeded so that appending instead of replacing would break the comparison below.
    std::vector<std::string> users = {"old"};
    // Three, though the test adds only joe and the guest: dbo belongs to the database without
    // being declared. The comparison also fixes the order of the names.
    EXPECT_EQ(c.GetUserNames(users), 3);
    EXPECT_EQ(users, (std::vector<std::string>{"dbo", "guest", "joe"}));

    std::vector<std::string> tables;
    EXPECT_EQ(c.GetUserTables(tables), 2);
    // Names come back qualified by owner. "orders" was declared without one and is listed under
    // dbo.
    EXPECT_EQ(tables, (std::vector<std::string>{"dbo.orders", "joe.notes"}));
}

TEST_F(Queries, ObjectListsWithTheirFiltersAndDates) {
    server->Login("joe", "pw");
    // Each Dated() sets the creation date of the objects declared after it: code_t gets 1900,
    // p_one 1996, and p_two and joe.q_three share the 1997 date. The filter checks below depend on
    // this order.
    server->Database("shop")
        .User("joe", "joe")
        .Dated("1900-01-01")
        .Type("code_t", "char(4)")
        .Dated("1996-05-01")
        .Procedure("p_one", "create procedure p_one as select 1")
        .Dated("1997-03-01 10:30:00")
        .Procedure("p_two", "create procedure p_two as select 2")
        .Procedure("joe.q_three", "create procedure q_three as select 3");
    CServerConnection& c = Login();
    ASSERT_EQ(c.UseDatabase("shop"), 1);
    CKindObjectList list(ObjectKind::Procedure, 0);

    // Clearing the journal first leaves only the statement of the next call in Requests().
    server->journal().Clear();
    EXPECT_EQ(c.LoadObjectList(ObjectKind::Procedure, list, "", "", "", ""), 1);
    // Empty filters add no parameters; the request carries the kind number alone.
    EXPECT_EQ(Requests(), std::vector<std::string>{"sp_a_getobjectlist 7"});
    ASSERT_EQ(list.GetCount(), 3);
    CDbObjectInfo* one = list.FindByName("p_one");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->owner, "dbo");
    EXPECT_EQ(one->selected, 1);
    EXPECT_EQ(one->creationDate, Local(1996, 5, 1));

    server->journal().Clear();
    // Each filter that is set becomes a named parameter. p_one falls out by its 1996 date, q_three
    // by its owner and its name, which leaves p_two. The same list object is loaded again, so a
    // count of 1 also shows that the three earlier entries were dropped.
    EXPECT_EQ(c.LoadObjectList(ObjectKind::Procedure, list, "01/01/1997", "12/31/1997", "dbo", "p%"), 1);
    EXPECT_EQ(Requests(), std::vector<std::string>{"sp_a_getobjectlist 7, @date1= '01/01/1997', @date2= "
                                                   "'12/31/1997', @owner= 'dbo', @name= 'p%'"});
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetAt(0)->name, "p_two");

    // A quote in a filter stays inside its literal.
    EXPECT_EQ(c.LoadObjectList(ObjectKind::Procedure, list, "", "", "x' or '1'='1", ""), 1);
    // The load returned 1 with no rows: an empty result is still a successful query. Had the quote
    // ended the literal, the '1'='1' part could have changed what the statement selects.
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_FALSE(WasRefused(Entries(), "sp_a_getobjectlist"));

    // The server's 1900 date means no date.
    CKindObjectList types(ObjectKind::UserDataType, 0);
    EXPECT_EQ(c.LoadObjectList(ObjectKind::UserDataType, types, "", "", "", ""), 1);
    ASSERT_EQ(types.GetCount(), 1);
    EXPECT_EQ(types.GetAt(0)->creationDate, CDbObjectInfo::kNoDate);
}

TEST_F(Queries, SingleValues) {
    server->Database("Sales", "1995-06-01").Table("orders", {"id int"});
    CServerConnection& c = Login();
    ASSERT_EQ(c.UseDatabase("Sales"), 1);
    EXPECT_EQ(c.GetDatabaseCreationDate(), Local(1995, 6, 1));
    // The two clocks are read at different moments, so up to five seconds of difference either way
    // is accepted.
    EXPECT_LE(std::abs(std::difftime(c.GetServerDate(), std::time(nullptr))), 5.0);

    server->journal().Clear();
    EXPECT_EQ(c.ObjectExists("U", "Sales", "orders"), 1);
    // Without a database name the statement reads plain sysobjects, which is that of the current
    // database. It finds the table because UseDatabase made Sales current above.
    EXPECT_EQ(c.ObjectExists("U", "", "orders"), 1);
    EXPECT_EQ(c.ObjectExists("V", "Sales", "orders"), 0);
    EXPECT_EQ(c.ObjectExists("U", "Sales", "o'brien"), 0);
    EXPECT_EQ(c.ObjectExists("U", "Sales", ""), 0);
    // Five calls but four statements: the empty object name is answered with 0 without asking the
    // server. The quote in o'brien is doubled, so it stays part of the name.
    EXPECT_EQ(Requests(), (std::vector<std::string>{
                              "select 1 from Sales..sysobjects where type='U'   and name='orders'",
                              "select 1 from sysobjects where type='U'   and name='orders'",
                              "select 1 from Sales..sysobjects where type='V'   and name='orders'",
                              "select 1 from Sales..sysobjects where type='U'   and name='o''brien'"}));
}

TEST_F(Queries, ObjectExistsWithItsOwner) {
    server->Login("joe", "pw");
    server->Database("Sales").User("joe", "joe").Table("joe.notes", {"n int"}).Table("orders", {"id int"});
    server->Database("Other").Table("notes", {"n int"});
    CServerConnection& c = Login();
    // The rows below with an empty database name are answered from Other, where notes belongs to
    // dbo. In Sales the table of that name belongs to joe, so a lookup in the wrong database gives
    // the opposite answer.
    ASSERT_EQ(c.UseDatabase("Other"), 1);
    struct Case {
        std::string database, name, owner;
        int exists;
    };
    // The last row leaves the owner empty, which matches the table whoever owns it.
    const std::vector<Case> cases = {
        {"Sales", "notes", "joe", 1},  {"Sales", "notes", "dbo", 0}, {"Sales", "orders", "dbo", 1},
        {"Sales", "orders", "joe", 0}, {"", "notes", "dbo", 1},      {"", "notes", "joe", 0},
        {"Sales", "notes", "", 1},
    };
    for (const Case& t : cases) {
        EXPECT_EQ(c.ObjectExists("U", t.database, t.name, t.owner), t.exists)
            << t.database << "." << t.owner << "." << t.name;
    }
    server->journal().Clear();
    EXPECT_EQ(c.ObjectExists("U", "Sales", "notes", "jo'e"), 0);
    // Giving an owner changes the form of the statement: sysobjects is joined to sysusers on uid
    // so that the owner can be compared by name. Both tables are read from the named database, and
    // the quote in the owner is doubled too.
    EXPECT_EQ(Requests(), std::vector<std::string>{
                              "select 1 from Sales..sysobjects o, Sales..sysusers u where o.type='U'   "
                              "and o.name='notes'   and o.uid=u.uid   and u.name='jo''e'"});
}

TEST_F(Queries, NamesThatAreNoIdentifiersAreNeverSent) {
    server->Database("Sales").Table("orders", {"id int"});
    CServerConnection& c = Login();
    c.UseDatabase("Sales");
    server->journal().Clear();
    window.lines.clear();
    // The refused call still returns its ordinary "not found" value: 0 here and -1 for the row
    // counts. A caller learns of the refusal only from the message window.
    EXPECT_EQ(c.ObjectExists("U", "Sales..orders where 1=1 --", "orders"), 0);
    EXPECT_EQ(c.GetRowCount("orders; drop table orders", false), -1);
    // The fast count is held to the same check as the exact one.
    EXPECT_EQ(c.GetRowCount("orders o, sysobjects", true), -1);
    EXPECT_TRUE(Requests().empty());
    // One line for each refused call, in call order, so index 1 belongs to the "drop table" name.
    // The assertion must stop the test here, since the indexing below relies on three lines.
    ASSERT_EQ(window.lines.size(), 3u);
    EXPECT_EQ(window.lines[1].text,
              "Host Message: Request not sent: \"orders; drop table orders\" is not a valid name.");
    EXPECT_TRUE(window.lines[1].popUp);
}

TEST_F(Queries, WithoutALoginEveryQueryGivesItsEmptyResult) {
    StartLayer();
    // Built directly instead of through Login(), so the layer runs but the connection has no
    // session.
    CServerConnection c("TESTSRV", "sa", "");
    std::vector<std::string> names = {"x"};
    EXPECT_EQ(c.GetUserNames(names), 0);
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(c.GetRowCount("orders", false), -1);
    EXPECT_EQ(c.ObjectExists("U", "", "orders"), 0);
    // Two default columns go in, so the empty vector afterwards shows that the output is cleared
    // even when nothing can be queried.
    std::vector<CBcpColumn> columns(2);
    EXPECT_EQ(c.GetTableColumns("orders", columns), 0);
    EXPECT_TRUE(columns.empty());
    // With no server to ask, the date returned is still close to the local clock, not zero.
    EXPECT_LE(std::abs(std::difftime(c.GetServerDate(), std::time(nullptr))), 5.0);
    CKindObjectList list(ObjectKind::Table, 0);
    EXPECT_EQ(c.LoadObjectList(ObjectKind::Table, list, "", "", "", ""), 0);
    EXPECT_EQ(c.QueryDatabaseName(), "");
    // Being logged out must not be reported as a refused request. The empty() test comes first
    // because back() on an empty vector is undefined.
    EXPECT_TRUE(window.lines.empty() || window.lines.back().text.find("Request") == std::string::npos);
}

// Runs each TEST_P once per server version by handing the parameter to the ServerTest constructor.
// GetParam() is static, so it can be read while the bases are still being built.
class Versions : public ServerTest, public ::testing::WithParamInterface<int32_t> {
protected:
    Versions() : ServerTest(GetParam()) {}
};

TEST_P(Versions, RowCountsExactAndFast) {
    server->Database("shop").Table("orders", {"id int"}).Rows("orders", {{"1"}, {"2"}, {"3"}});
    CServerConnection& c = Login();
    c.UseDatabase("shop");
    server->journal().Clear();
    EXPECT_EQ(c.GetRowCount("orders", false), 3);
    EXPECT_EQ(c.GetRowCount("dbo.orders", true), 3);
    // The exact count differs only for kVersion490, the fast count only for kVersion600, so
    // kVersion1000 pairs count(1) with rowcnt(doampg).
    const std::string exact =
        GetParam() == kVersion490 ? "select count(*) from orders" : "select count(1) from orders";
    const std::string fast =
        GetParam() == kVersion600
            ? "select sum(rows) from sysindexes where id=object_id('dbo.orders') and indid < 2"
            : "select sum(rowcnt(doampg)) from sysindexes where id=object_id('dbo.orders') and "
              "indid < 2";
    EXPECT_EQ(Requests(), (std::vector<std::string>{exact, fast}));
    // An unknown table gives -1, which keeps it apart from an empty table with 0 rows.
    EXPECT_EQ(c.GetRowCount("no_such", false), -1);
}

TEST_P(Versions, FastCountOfATableInAnotherDatabaseReadsItsSysindexes) {
    server->Database("other").Table("t2", {"id int"}).Rows("t2", {{"1"}, {"2"}});
    server->Database("shop");
    CServerConnection& c = Login();
    c.UseDatabase("shop");
    server->journal().Clear();
    EXPECT_EQ(c.GetRowCount("other..t2", false), 2);
    const int32_t fast = c.GetRowCount("other..t2", true);
    // The fast count was the last call, so the last request is its statement.
    const std::string sent = Requests().back();
    // sysindexes exists in each database and lists only that database's tables. Reading it from
    // shop would find no row for t2, so the prefix must be on the system table as well as inside
    // object_id().
    EXPECT_EQ(sent.find("from other..sysindexes where id=object_id('other..t2')") != std::string::npos, true)
        << sent;
    EXPECT_FALSE(WasRefused(Entries(), sent)) << sent;
    EXPECT_EQ(fast, 2);
}

TEST_P(Versions, ColumnTypeNames) {
    server->Database("shop")
        .Type("name_t", "varchar(20)")
        .Type("money_t", "numeric(12,4)")
        .Table("items", {"code char(5)", "label varchar(40) null", "amount numeric(10,2)", "name name_t",
                         "price money_t", "qty int null", "made datetime", "id numeric(10,0) identity",
                         "title nchar(10)", "note nvarchar(30) null"});
    CServerConnection& c = Login();
    c.UseDatabase("shop");
    std::vector<CBcpColumn> columns;
    ASSERT_EQ(c.GetTableColumns("dbo.items", columns), 10);
    // For kVersion490 the column query yields no precision, scale or identity. Numeric columns
    // then read "numeric(0,0)" and the identity column reports 0.
    const bool withPrecision = GetParam() != kVersion490;
    const std::string amount = withPrecision ? "numeric(10,2)" : "numeric(0,0)";
    const std::string price = withPrecision ? "numeric(12,4)" : "numeric(0,0)";
    const std::vector<std::string> names = {"code", "label", "amount", "name",  "price",
                                            "qty",  "made",  "id",     "title", "note"};
    // Columns of user types show the underlying type: name_t appears as varchar(20) and money_t as
    // its numeric. Nullability is not part of the name, so "qty int null" is plain "int".
    const std::vector<std::string> types = {
        "char(5)",   "varchar(40)", amount,     "varchar(20)",
        price,       "int",         "datetime", withPrecision ? "numeric(10,0)" : "numeric(0,0)",
        "nchar(10)", "nvarchar(30)"};
    // Stops the test on a size mismatch, before the loop indexes both vectors by the same
    // position.
    ASSERT_EQ(columns.size(), types.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        EXPECT_EQ(columns[i].name, names[i]);
        EXPECT_EQ(columns[i].typeName, types[i]) << names[i];
    }
    EXPECT_EQ(columns[0].typeCode, SQLB_CHAR);
    EXPECT_EQ(columns[1].nullable, 1);
    EXPECT_EQ(columns[0].nullable, 0);
    EXPECT_EQ(columns[5].typeCode, SQLB_INTN);  // a nullable int
    EXPECT_EQ(columns[2].precision, withPrecision ? 10 : 0);
    EXPECT_EQ(columns[2].scale, withPrecision ? 2 : 0);
    EXPECT_EQ(columns[7].identity, withPrecision ? 1 : 0);
    EXPECT_EQ(columns[3].typeCode, SQLB_VARCHAR);
}

// The lambda turns the parameter into the test name suffix, so a failure names its server version
// instead of an index.
INSTANTIATE_TEST_SUITE_P(All, Versions, ::testing::Values(kVersion490, kVersion600, kVersion1000),
                         [](const auto& info) { return VersionName(info.param); });

}  // namespace
}  // namespace conntest
