// Switching databases: no dbusedb when the names already match through the
// server's comparison, an error box when the switch fails.
#include "connection_test.h"

namespace conntest {
namespace {

class UseDatabase : public ServerTest {
protected:
    // Counts the journal's "usedb" entries, the trace of a real switch. Each comparison adds 0 or
    // 1.
    int UseDbEntries() const {
        int n = 0;
        for (const auto& e : Entries()) n += e.kind == "usedb";
        return n;
    }
};

TEST_F(UseDatabase, SwitchesAndStoresTheServersName) {
    server->Database("Sales");
    CServerConnection& c = Login();
    server->journal().Clear();
    EXPECT_EQ(c.UseDatabase("Sales"), 1);
    EXPECT_EQ(UseDbEntries(), 1);
    EXPECT_EQ(c.GetDatabase(), "Sales");

    server->journal().Clear();
    EXPECT_EQ(c.UseDatabase("SALES"), 1);  // the case-insensitive map makes them equal
    EXPECT_EQ(UseDbEntries(), 0);
    EXPECT_EQ(c.GetDatabase(), "Sales");
    // The comparison costs one query for the current name, but no switch. The stored name keeps
    // the server's spelling.
    EXPECT_EQ(Requests(), std::vector<std::string>{"select db_name()"});

    EXPECT_EQ(c.UseDatabase(nullptr), 1);  // its own database
    EXPECT_EQ(prompt.Count(), 0u);
}

TEST_F(UseDatabase, OnACaseSensitiveServerAnotherCaseIsAnotherName) {
    server->CaseSensitive(true);
    server->Database("Sales");
    CServerConnection& c = Login();
    c.UseDatabase("Sales");
    server->journal().Clear();
    EXPECT_EQ(c.UseDatabase("SALES"), 0);
    // The names differ here, so the switch is really attempted and the server turns it down. In
    // the first test the same spelling caused no entry.
    EXPECT_EQ(UseDbEntries(), 1);
    ASSERT_EQ(prompt.Count(), 1u);
    EXPECT_EQ(prompt.Last().text, "ERROR:\nUnable to change the current database to:\n\"SALES\"");
    EXPECT_EQ(prompt.Last().type & MB_ICONMASK, MB_ICONEXCLAMATION);
}

TEST_F(UseDatabase, ANameThatIsNoIdentifierIsNeverSent) {
    CServerConnection& c = Login();
    server->journal().Clear();
    // The name is rejected before any switch is tried, yet the user sees the same kind of error
    // box as for a failed one. The stored database stays as it was.
    EXPECT_EQ(c.UseDatabase("master; drop database Sales"), 0);
    EXPECT_EQ(UseDbEntries(), 0);
    ASSERT_EQ(prompt.Count(), 1u);
    EXPECT_NE(prompt.Last().text.find("Unable to change the current database"), std::string::npos);
    EXPECT_EQ(c.GetDatabase(), "master");
}

TEST_F(UseDatabase, ThirtyCharacterNamesAreKeptWhole) {
    const std::string name = "db_with_a_name_of_thirty_chars";
    // Guards the literal itself: a shortened name would no longer test the full length.
    ASSERT_EQ(name.size(), 30u);
    server->Database(name);
    CServerConnection& c = Login();
    EXPECT_EQ(c.UseDatabase(name.c_str()), 1);
    EXPECT_EQ(c.GetDatabase(), name);
    EXPECT_EQ(c.QueryDatabaseName(), name);
}

TEST_F(UseDatabase, WithoutALayerNothingHappens) {
    // Neither Login() nor StartLayer() has run, so the call returns 0 and, unlike a failed switch,
    // shows no box.
    connections.push_back(std::make_unique<CServerConnection>("TESTSRV", "sa", ""));
    EXPECT_EQ(connections.back()->UseDatabase("master"), 0);
    EXPECT_EQ(prompt.Count(), 0u);
}

}  // namespace
}  // namespace conntest
