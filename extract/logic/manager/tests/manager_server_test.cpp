// Start Extraction(s) over a real session on the embedded server: two
// profiles saved from the database, run one after the other.
#include <gtest/gtest.h>

#include <fstream>

#include "extract/logic/manager/delta_dialogs_logic.h"
#include "extract/logic/manager/profile_manager.h"
#include "extract/logic/manager/session_run.h"
#include "extract/session/tests/session_fixture.h"
#include "foundation/connection/tests/connection_test.h"

namespace {

using sessiontest::SessionTest;
using sqlbridge::embedded::kVersion490;
using sqlbridge::embedded::kVersion600;

// Reads in binary, so line ends stay as written and the count of "use shop\r\ngo" below can rely
// on the carriage return. A file that cannot be opened gives an empty string, not an error.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The fixture is also the manager's host: a run the manager asks for gets a session built on the
// fixture's own connection, so scripts come from the embedded server and not from a recorder.
class ManagerServer : public SessionTest, public ProfileManagerHost {
protected:
    bool RunRename(RenameProfileForm&) override { return false; }
    bool RunImport(ProfileImportForm&) override { return false; }
    ProfileExtractionRun* OpenExtractionRun() override {
        session_ = std::make_unique<CExtractionSession>(connection, &report);
        run_ = std::make_unique<SessionExtractionRun>(*session_);
        return run_.get();
    }
    void CloseManager() override {}

    // A profile of every object of "shop" writing one script.
    void SaveProfile(const std::string& name, const std::string& script) {
        // A failed ASSERT here leaves only this helper; the calling test goes on to its own
        // checks.
        auto source = MakeSession(CFileOptions::kSingleFile, false);
        CReleaseProfile& profile = *source->GetProfile();
        profile.GetFileOptions().singleOutputFile = folder.Path(script);
        ASSERT_EQ(profile.Save(folder.Path(name)), 1);
    }

    std::unique_ptr<CExtractionSession> session_;
    // Built on *session_ and declared after it, so it is destroyed first when the fixture goes.
    std::unique_ptr<SessionExtractionRun> run_;
};

TEST_P(ManagerServer, StartExtractionsWritesEveryProfileAndOneXrefFile) {
    if (GetParam() == kVersion490) GTEST_SKIP() << "4.9x tables have no constraint pieces";
    SaveProfile("one.rpf", "one.sql");
    SaveProfile("two.rpf", "two.sql");
    ProfileManager manager(*this, folder.root() + "/");
    manager.FillProfileList();
    ASSERT_EQ(manager.Lines().size(), 2u);
    manager.SetSelected(0, true);
    manager.SetSelected(1, true);
    // Queued before the start, because the path is asked for while OnStartExtractions runs.
    prompt.QueuePath(folder.Path("x-refs.sql"));
    manager.OnStartExtractions();

    for (const char* script : {"one.sql", "two.sql"}) {
        const std::string text = ReadAll(folder.Path(script));
        EXPECT_NE(text.find("create table"), std::string::npos) << script;
        EXPECT_EQ(text.find("alter table"), std::string::npos)
            << script << ": constraints go to the X-ref file";
    }
    const std::string xref = ReadAll(folder.Path("x-refs.sql"));
    // Two profiles give two parts and the foreign keys a third, hence 3.
    EXPECT_EQ(Count(xref, "use shop\r\ngo"), 3u) << "one part per profile, then the foreign keys of both";
    EXPECT_NE(xref.find("alter table dbo.customers"), std::string::npos);
    // Every foreign key after every key it may reference.
    const std::size_t firstForeign = xref.find("foreign key");
    ASSERT_NE(firstForeign, std::string::npos);
    // The first foreign key is compared with the last primary key, which proves the order for all
    // of them. If no primary key was written, rfind gives npos, the largest value, and the check
    // fails as it should.
    EXPECT_GT(firstForeign, xref.rfind("primary key"));
    EXPECT_GT(firstForeign, xref.find("** Generated script (create): X-Referencing Foreign Keys"));
}

// The comparison database chosen by the login anna, who may use sales_old
// but is no user of sales: the server refuses sales (916) and an unknown
// name (911); either keeps the connection and the form where they were.
class ComparisonDatabase : public conntest::ServerTest {};

TEST_F(ComparisonDatabase, AcceptSwitchesOnlyToADatabaseTheLoginMayUse) {
    server->Login("anna", "s3cret");
    server->Database("sales");
    // Only sales_old gets a user for anna; sales exists without one, so the two refusals below
    // have different causes.
    server->Database("sales_old").User("anna", "anna");
    StartLayer();
    CServerConnection c("TESTSRV", "anna", "s3cret");
    ASSERT_EQ(c.Connect(), 1);
    // The list offers sales too, although this login may not use it: the refusal comes when the
    // choice is accepted, not when the names are listed.
    EXPECT_EQ(
        ComparisonDatabaseForm::DatabaseNames(c),
        (std::vector<std::string>{"master", "model", "sales", "sales_old", "sybsystemprocs", "tempdb"}));
    struct Case {
        const char* chosen;
        bool accepted;
        const char* database;  // the connection's and the form's afterwards
    };
    // The order matters, as all cases share one connection. The refused names come first and
    // expect it still in master; sales_old comes last because it moves the connection for good.
    const Case cases[] = {
        {"sales", false, "master"}, {"nosuch", false, "master"}, {"sales_old", true, "sales_old"}};
    for (const Case& c0 : cases) {
        // Boxes of the case before would otherwise be counted in this one.
        prompt.Clear();
        ComparisonDatabaseForm form("master");
        EXPECT_EQ(form.Accept(c, c0.chosen), c0.accepted) << c0.chosen;
        EXPECT_EQ(c.QueryDatabaseName(), c0.database) << c0.chosen;
        EXPECT_EQ(form.database, c0.database) << c0.chosen;
        if (c0.accepted) {
            EXPECT_EQ(prompt.Count(), 0u);
        } else {
            ASSERT_EQ(prompt.Count(), 2u) << "the connection's box, then the dialog's";
            EXPECT_EQ(prompt.Last().text, kUnusableDatabase);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Personalities, ManagerServer, ::testing::Values(kVersion600),
                         [](const auto& info) { return sessiontest::VersionTag(info.param); });

}  // namespace
