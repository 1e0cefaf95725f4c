// The logic of "Database Check Script Generation" and the Database Check
// Script command on the embedded server: the database list and its change,
// Browse, OK and its box, and the window busy while the dialog runs, its
// connection back in its own database afterwards.
#include "extract/logic/check_script_logic.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "extract/check/check_script_process.h"
#include "extract/commands/extraction_commands.h"
#include "foundation/connection/tests/connection_test.h"
#include "foundation/core/confirm_overwrite.h"
#include "tests/support/scratch_folder.h"

namespace {

// Each test starts with the connection in "shop". "alpha" gives a second database to change to,
// and "shopfloor" begins with the same letters, so a lookup that matched by prefix could pick the
// wrong entry.
class CheckLogic : public conntest::ServerTest {
protected:
    void SetUp() override {
        server->Database("alpha");
        server->Database("shop").Table("customers", {"id int"});
        server->Database("shopfloor");
        ASSERT_EQ(server->Error(), "");
        connection = &Login();
        ASSERT_EQ(connection->UseDatabase("shop"), 1);
    }
    testsupport::ScratchFolder folder;
    CServerConnection* connection = nullptr;
};

TEST_F(CheckLogic, TheListSelectsTheCurrentDatabaseAndAChangeMovesTheProcessOnly) {
    CCheckScriptProcess process(*connection, false);
    CCheckScriptLogic logic(process);
    const int32_t selected = logic.LoadDatabases();
    // This has to be an ASSERT: a negative index cast to size_t would become huge and read far
    // outside the list.
    ASSERT_GE(selected, 0);
    EXPECT_EQ(logic.Databases()[static_cast<std::size_t>(selected)], "shop");
    CheckScriptValues v = logic.Values();
    v.database = "alpha";
    // The process did not get this value in any other way, so finding it there afterwards shows
    // that ChangeDatabase takes over the whole set of values and not just the name.
    v.tableAlloc = 1;
    EXPECT_TRUE(logic.ChangeDatabase(v));
    EXPECT_EQ(process.GetDatabase(), "alpha");
    EXPECT_EQ(process.tableAlloc, 1) << "the controls' values are taken first";
}

TEST_F(CheckLogic, OkIsEnabledWhileAnyCheckIsOn) {
    struct Case {
        int32_t s, d, p, t, i;
        bool enabled;
    };
    // The rows cover no check at all, the first alone, the last alone and two together. All five
    // flags are overwritten for each row, so the defaults of CheckScriptValues do not influence
    // the result.
    for (const Case& c : {Case{0, 0, 0, 0, 0, false}, Case{1, 0, 0, 0, 0, true}, Case{0, 0, 0, 0, 1, true},
                          Case{0, 1, 0, 1, 0, true}}) {
        CheckScriptValues v;
        v.updateStatistics = c.s;
        v.checkDb = c.d;
        v.checkAlloc = c.p;
        v.tableAlloc = c.t;
        v.indexAlloc = c.i;
        EXPECT_EQ(CCheckScriptLogic::OkEnabled(v), c.enabled);
    }
}

TEST_F(CheckLogic, ABrowsedPathKeepsItsCaseWithShortNamesOrNot) {
    // The same mixed-case path is tried under both name conventions, and the streamed flag tells
    // which one failed.
    for (bool useNames83 : {true, false}) {
        CCheckScriptProcess process(*connection, useNames83);
        CCheckScriptLogic logic(process);
        logic.Browsed(logic.Values(), "/Tmp/Checks/DB.SQL");
        EXPECT_EQ(process.outputPath, "/Tmp/Checks/DB.SQL") << useNames83;
    }
}

TEST_F(CheckLogic, OkWritesTheScriptAndTellsWhereOnlyOnSuccess) {
    CCheckScriptProcess process(*connection, false);
    CCheckScriptLogic logic(process);
    CheckScriptValues v = logic.Values();
    v.outputPath = folder.Path("db_check.sql");
    EXPECT_EQ(logic.Ok(v), 1);
    ASSERT_EQ(prompt.Count(), 1u);
    EXPECT_EQ(prompt.Last().text, std::string(CCheckScriptLogic::kSuccess) + v.outputPath);
    // peek returns EOF for a missing file as well as for an empty one, so this checks that
    // something was written.
    EXPECT_NE(std::ifstream(v.outputPath).peek(), EOF);

    class Yes : public OverwriteDialog {
    public:
        int32_t Ask(const std::string&, bool) override { return kOverwriteYes; }
    } yes;
    OverwriteDialog* previous = SetOverwriteDialog(&yes);
    // On Linux this device can be opened, but writes to it fail for lack of space, so the failure
    // comes from writing and not from opening.
    v.outputPath = "/dev/full";
    const std::size_t before = prompt.Count();
    EXPECT_EQ(logic.Ok(v), 0);
    const std::vector<winapi::PromptRecord> records = prompt.Records();
    // A failure may raise prompts of its own. The loop looks just at those added since `before`,
    // and none of them may carry the success text.
    for (std::size_t i = before; i < records.size(); ++i)
        EXPECT_EQ(records[i].text.find(CCheckScriptLogic::kSuccess), std::string::npos);
    // `yes` is local, so leaving it registered would keep a pointer to a dead object. The checks
    // since the registration are EXPECTs, which do not return early and skip this line.
    SetOverwriteDialog(previous);
}

// The command over a host whose dialog changes the database.
class Window : public ExtractionWindow {
public:
    explicit Window(CServerConnection& c) : connection_(c) {}
    int32_t ReportKind() const override { return 1; }
    bool IsBusy() const override { return busy; }
    CServerConnection* Connection() const override { return &connection_; }
    ReportSink* Report() override { return nullptr; }
    void AttachSession(std::unique_ptr<CExtractionSession>) override {}
    CExtractionSession* Session() const override { return nullptr; }
    void ClearScriptDatabase() override {}
    void SetBusy(bool b) override { busy = b; }
    bool busy = false;

private:
    CServerConnection& connection_;
};

// Stands in for the application: where the real dialog would open, it notes what the command has
// set up and counts the runs.
class Host : public ExtractionCommandHost {
public:
    explicit Host(Window& w) : window(w) {}
    ExtractionWindow* CurrentReportWindow() override { return &window; }
    void RunFileNew() override {}
    void RepaintCurrentFrame() override {}
    void IdlePass() override {}
    bool AskConnection() const override { return true; }
    bool OpenExtractionDialog(CExtractionSession&) override { return true; }
    void RunCheckScriptDialog(CCheckScriptProcess& process) override {
        // The busy state and the parent are recorded here because they matter while the dialog
        // runs; by the time the command returns, the window is no longer busy.
        busyDuring = window.busy;
        childOfWindow = process.GetParent() == window.Connection();
        // Moving to another database gives the test something to detect: the window's connection
        // must be in "shop" at the end in spite of this change.
        process.UseDatabase("alpha");
        ++runs;
    }
    bool UseNames83() const override { return false; }
    Window& window;
    bool busyDuring = false, childOfWindow = false;
    int runs = 0;
};

TEST_F(CheckLogic, TheCommandRunsTheDialogOnAChildWithTheWindowBusy) {
    Window window(*connection);
    Host host(window);
    RunDatabaseCheckScript(host);
    EXPECT_EQ(host.runs, 1);
    EXPECT_TRUE(host.busyDuring);
    EXPECT_TRUE(host.childOfWindow);
    EXPECT_FALSE(window.busy);
    EXPECT_EQ(connection->QueryDatabaseName(), "shop") << "the window's connection is back in its database";
    // The flag is set by hand to imitate work in progress. The count staying at 1 shows that the
    // second command never reached the dialog.
    window.busy = true;
    RunDatabaseCheckScript(host);
    EXPECT_EQ(host.runs, 1) << "a busy window runs nothing";
}

}  // namespace
