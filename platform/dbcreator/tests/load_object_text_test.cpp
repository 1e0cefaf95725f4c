// Object texts for the analysis libraries, read from the embedded server:
// the kinds and their procedures, texts longer than many pieces, names that
// need quoting, and connections that are missing or die.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dbcreator/dbcreator.h"
#include "sqlbridge/embedded/embedded.h"
#include "sqlbridge/sqlbridge.h"

namespace {

using sqlbridge::embedded::Fixture;

// Each test gets its own embedded server with a small database. Tests that need a connection call
// Login; the fixture closes it afterwards.
class LoadObjectText : public ::testing::Test {
protected:
    LoadObjectText() {
        // The client library is initialised before the server fixture is built and before any
        // connection is made.
        dbinitopenclient(0, 0);
        fx = std::make_unique<Fixture>("DBCSRV");
        fx->Database("shop")
            .Table("orders", {"id int"})
            .View("v_orders", "create view v_orders as\nselect id from orders\n")
            .Procedure("p_one", "\r\n  create procedure p_one as\r\r\nselect 1\n\t \n");
    }
    // The connection is closed while the server behind it still exists, so the order matters.
    ~LoadObjectText() override {
        if (h != nullptr) dbdisconnect(h);
        fx.reset();
    }
    DBHANDLE Login() {
        h = dbconnect("DBCSRV", "sa", "", "testhost", "TX/gantry", 5, 1, 0);
        EXPECT_NE(h, nullptr);
        EXPECT_EQ(dbusedb(h, "shop", 0), 1);
        // Forgets the requests made by logging in and choosing the database, so the journal holds
        // only what the test itself causes.
        fx->journal().Clear();
        return h;
    }
    // Gives null a printable form, so a missing text can stand in the same table as real ones and
    // be compared as a string.
    static std::string Text(const char* text) { return text == nullptr ? "<null>" : std::string(text); }

    std::unique_ptr<Fixture> fx;
    DBHANDLE h = nullptr;
};

struct TextCase {
    const char* title;
    unsigned char kind;
    const char* name;
    const char* request;  // what the server is asked, "" for nothing
    const char* expected;
};

// Checks both ends of the call: the request the server received and the text that came back. The
// quote cases show that a quote in a name is doubled, so the rest of the name stays inside the
// literal.
TEST_F(LoadObjectText, EachKindAsksItsProcedureAndGetsTheClosedText) {
    const TextCase cases[] = {
        {"view", 'V', "v_orders", "sp_a_viewinfo 'v_orders'",
         "create view v_orders as\r\nselect id from orders\r\n"},
        {"procedure, ends trimmed, CR run one line end", 'P', "p_one", "sp_a_spinfo 'p_one'",
         "create procedure p_one as\r\nselect 1\r\n"},
        {"owner given", 'P', "dbo.p_one", "sp_a_spinfo 'dbo.p_one'",
         "create procedure p_one as\r\nselect 1\r\n"},
        {"quote in the name", 'P', "it's", "sp_a_spinfo 'it''s'", "<null>"},
        {"injection stays a literal", 'P', "x'; drop table orders --",
         "sp_a_spinfo 'x''; drop table orders --'", "<null>"},
        {"no such object", 'V', "v_none", "sp_a_viewinfo 'v_none'", "<null>"},
        {"unknown kind", 'T', "p_one", "", "<null>"},
        {"empty name", 'P', "", "", "<null>"},
    };
    Login();
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.title);
        fx->journal().Clear();
        EXPECT_EQ(Text(CreateDB_LoadOneObjText(h, 1, c.kind, c.name, 0)), c.expected);
        // An empty request becomes an empty list, not a list with one empty string. It proves that
        // an unknown kind or an empty name never reaches the server.
        const std::vector<std::string> expected =
            *c.request ? std::vector<std::string>{c.request} : std::vector<std::string>{};
        EXPECT_EQ(fx->journal().Requests(), expected);
        // A missing object must come back as no text, not because the server rejected the
        // statement.
        for (const auto& e : fx->journal().Entries()) EXPECT_NE(e.kind, "refused") << e.text;
    }
    // The tables are untouched and the connection takes the next request.
    EXPECT_EQ(Text(CreateDB_LoadOneObjText(h, 1, 'V', "v_orders", 0)),
              "create view v_orders as\r\nselect id from orders\r\n");
}

// Builds 3000 numbered lines, so a lost, repeated or swapped piece would show up in the
// comparison.
TEST_F(LoadObjectText, ATextOfManyPiecesComesWhole) {
    std::string text, expected;
    for (int i = 0; i < 3000; ++i) {
        const std::string line = "exec p_step" + std::to_string(i) + " @arg = 'a value of the call'";
        text += line + "\n";
        expected += line + "\r\n";
    }
    // Guards the test itself: if the lines were shortened, it might no longer cover several
    // pieces. The text now comes to 136890 bytes.
    ASSERT_GT(expected.size(), 2u * 0x8000);
    fx->Database("shop").Procedure("p_long", text);
    Login();
    // Version 4 is handled like 1, since only 5 switches on the special rule for piece ends.
    EXPECT_EQ(Text(CreateDB_LoadOneObjText(h, 4, 'P', "p_long", 0)), expected);
    // A single request brings the whole text, however many pieces it takes.
    EXPECT_EQ(fx->journal().Requests(), std::vector<std::string>{"sp_a_spinfo 'p_long'"});
}

TEST_F(LoadObjectText, TheTextStaysUntilTheNextCall) {
    Login();
    const char* first = CreateDB_LoadOneObjText(h, 1, 'V', "v_orders", 0);
    ASSERT_NE(first, nullptr);
    // A real copy is needed, because `first` points into the buffer that the next call clears.
    // After that call only `copy` is used.
    const std::string copy(first);
    EXPECT_EQ(Text(first), copy);
    EXPECT_EQ(CreateDB_LoadOneObjText(h, 1, 'V', "v_none", 0), nullptr);
    // A failed call in between doesn't disturb the next one, which returns its own text.
    EXPECT_NE(Text(CreateDB_LoadOneObjText(h, 1, 'P', "p_one", 0)), copy);
}

TEST_F(LoadObjectText, MissingOrDeadConnectionsGiveNull) {
    // Runs before Login, so there is no connection that could be used by mistake.
    EXPECT_EQ(CreateDB_LoadOneObjText(nullptr, 1, 'P', "p_one", 0), nullptr);
    Login();
    EXPECT_EQ(CreateDB_LoadOneObjText(h, 1, 'P', nullptr, 0), nullptr);
    // The connection dies when the procedure is requested, so this call fails during its work and
    // not at the argument checks.
    fx->faults().KillConnection("sp_a_spinfo");
    EXPECT_EQ(CreateDB_LoadOneObjText(h, 1, 'P', "p_one", 0), nullptr);
    EXPECT_NE(dbisdead(h), 0);
    // With the journal emptied, the last check shows that a connection already dead is not asked
    // again.
    fx->journal().Clear();
    EXPECT_EQ(CreateDB_LoadOneObjText(h, 1, 'V', "v_orders", 0), nullptr);
    EXPECT_TRUE(fx->journal().Requests().empty());
}

TEST_F(LoadObjectText, ARefusedRequestGivesNull) {
    Login();
    // Only one statement is refused. The second call succeeds on the same connection, so a
    // refusal, unlike a dead connection, leaves it usable.
    fx->faults().RefuseStatement("sp_a_viewinfo", 1);
    EXPECT_EQ(CreateDB_LoadOneObjText(h, 1, 'V', "v_orders", 0), nullptr);
    EXPECT_NE(CreateDB_LoadOneObjText(h, 1, 'V', "v_orders", 0), nullptr);
}

}  // namespace
