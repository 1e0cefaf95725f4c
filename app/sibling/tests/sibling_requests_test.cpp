// The requests of the sibling tools on an embedded server: the schema
// tool's extraction, the query tool's backups and restores with their
// announcements, and the hand-over of scripts to a test query tool.
#include "app/sibling/sibling_requests.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "appcomm/appcomm.h"
#include "bcp/bcp_job.h"
#include "bcp/bcp_profile.h"
#include "bcp/bcp_session.h"
#include "extract/session/extraction_session.h"
#include "foundation/application/edit_gen_doc.h"
#include "foundation/application/main_app.h"
#include "foundation/catalogue/kind_object_list.h"
#include "foundation/catalogue/object_kinds.h"
#include "foundation/catalogue/object_selection.h"
#include "foundation/connection/tests/connection_test.h"
#include "foundation/profiles/release_profile.h"
#include "foundation/sibling/sibling_blocks.h"
#include "tests/support/scratch_folder.h"

using gantry::sibling::LoginFields;
using gantry::sibling::QueryToolRequest;
using gantry::sibling::SchemaEntry;
using gantry::sibling::SchemaToolRequest;

namespace {

// The windows, as the menu commands would open them, without a toolkit.
class FakeHost : public SiblingHost {
public:
    // `dataDirectory` is where the new BCP sessions keep their data files.
    FakeHost(CMainApp& app, const std::string& dataDirectory) : app_(app), dataDirectory_(dataDirectory) {}

    void RunScriptExtraction() override {
        CReportDoc* window = app_.currentReportWindow;
        if (window == nullptr) return;
        // Only a window without a session gets one. The second call of a schema request therefore
        // finds the first call's session, with the selection made in between.
        if (window->GetReportKind() == CReportDoc::kKindNone) {
            window->SetReportKind(CReportDoc::kKindExtraction,
                                  new CExtractionSession(window->GetConnection(), window));
        }
        // Records the flag as it is at the time of the call, so a test can tell the silent call
        // from the one that would open the dialog.
        calls.push_back(app_.askConnection == 1 ? "extraction dialog" : "extraction");
    }
    void RunBcpTransfer() override {
        CReportDoc* window = app_.currentReportWindow;
        if (window == nullptr) return;
        if (window->GetReportKind() == CReportDoc::kKindNone) {
            auto* session = new CBcpSession(window->GetConnection(), window);
            // Ends in a slash, so ChooseBackupFile uses it as it stands and proposes files inside
            // the test's scratch folder.
            session->GetJobList().dataDirectory = dataDirectory_ + "/";
            window->SetReportKind(CReportDoc::kKindBcp, session);
        }
        calls.push_back(app_.askConnection == 1 ? "bcp dialog" : "bcp");
    }
    bool RunBackupRestoreDialog(CBcpSession& session) override {
        calls.push_back("backup/restore dialog");
        // Noted while the dialog "runs", because Backup puts the setting back before a test could
        // look at it.
        promptOverwritesInDialog = app_.bcp.promptOverwrites;
        if (duringDialog) duringDialog(session);
        // With no answer queued the dialog ends with OK, so a test queues only its cancellations.
        if (dialogAnswers.empty()) return true;
        const bool ok = dialogAnswers.front();
        dialogAnswers.pop_front();
        return ok;
    }
    std::optional<std::string> ChooseTargetDatabase(CServerConnection&,
                                                    const std::string& proposed) override {
        // The proposal is part of the recorded call, which lets a test check which database was
        // offered apart from the one returned.
        calls.push_back("target database " + proposed);
        return targetDatabase;
    }
    void CloseReportWindow(CReportDoc& window) override {
        calls.push_back("close");
        if (closeWindow) closeWindow(window);
    }
    OwnerWindow* MainWindow() override { return nullptr; }

    std::vector<std::string> calls;
    std::deque<bool> dialogAnswers;
    std::function<void(CBcpSession&)> duringDialog;
    std::function<void(CReportDoc&)> closeWindow;
    std::optional<std::string> targetDatabase = std::string("shop");
    // Neither of the setting's values 0 and 1, so it shows whether a dialog has run at all.
    int32_t promptOverwritesInDialog = -1;

private:
    CMainApp& app_;
    // A reference to the caller's string, which must outlive the host. The fixture's `root` does,
    // as it is declared before it.
    const std::string& dataDirectory_;
};

// The window the announcements of this process come to.
class AnnouncementWindow : public HWND__ {
public:
    // Turns an announcement into its direction and status, such as "out 0" or "in 2", so that a
    // whole exchange can be compared as a list. Other messages are answered but not recorded.
    LRESULT HandleMessage(unsigned int message, WPARAM wParam, LPARAM) override {
        if (message == AfterBcpOutMessage()) received.push_back("out " + std::to_string(wParam));
        if (message == AfterBcpInMessage()) received.push_back("in " + std::to_string(wParam));
        return 1;
    }
    std::vector<std::string> received;
};

// A file that cannot be opened reads as an empty string, so a missing record shows up as a failed
// comparison.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Joins an application, a fake host and the real SiblingRequests to an embedded server. Tests call
// the application's handlers, which go through siblingService to the object under test, and then
// look at the host's calls, the open windows and the announcements.
class SiblingRequestsTest : public conntest::ServerTest {
protected:
    SiblingRequestsTest() {
        // Announcements go only to this test's own processes.
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        // Kept as an optional because an unset variable and an empty one differ, and the
        // destructor has to put back the right one.
        if (runtime != nullptr) oldRuntime = runtime;
        setenv("XDG_RUNTIME_DIR", root.c_str(), 1);

        ConnectionAppHooks hooks;
        // Root connections are entered in this test's application, whose list Connect searches
        // when it may reuse a login.
        hooks.addRootConnection = [this](CServerConnection* c) { app.AddRootConnection(c); };
        hooks.replaceRootConnection = [this](CServerConnection* o, CServerConnection* n) {
            app.ReplaceConnection(o, n);
        };
        previousHooks = SetConnectionAppHooks(hooks);

        server->Login("bob", "secret");
        // The objects are chosen for the expected results: two views and two indexes, so that
        // selecting one gives a partial state, a single procedure for the full state, and empty_t
        // for the backup status 2. The user "bob" gives the backups a second login.
        server->Database("shop", "1995-01-02")
            .Dated("1996-03-04")
            .User("bob", "bob")
            .Table("customers", {"cust_id int", "name varchar(40)", "note varchar(10) null"})
            .Table("orders", {"order_no int", "cust_id int"})
            .Table("empty_t", {"id int"})
            .Rows("customers", {{"1", "Ann", "x"}, {"2", "Bob", sqlbridge::embedded::kNull}})
            .Rows("orders", {{"10", "1"}})
            .Index("customers", "ix_name", {"name"})
            .Index("orders", "ix_cust", {"cust_id"})
            .View("v_customers", "create view v_customers as select name from customers")
            .View("v_orders", "create view v_orders as select order_no from orders")
            .Procedure("p_orders", "create procedure p_orders as select * from orders");
        StartLayer();

        // Stands in for File New. A document that refuses to start is not kept and is destroyed at
        // the end of the handler.
        app.fileNewHandler = [this](CMainApp& a) {
            auto document = std::make_unique<CReportDoc>(a);
            if (document->OnNewDocument()) windows.push_back(std::move(document));
        };
        // Removing the document from the vector destroys it, which is what closing a window
        // amounts to here.
        host.closeWindow = [this](CReportDoc& window) {
            std::erase_if(windows, [&](const auto& w) { return w.get() == &window; });
        };
        // With both questions off, a backup takes the proposed file name without a dialog. Tests
        // that need a question turn it on themselves.
        app.bcp.promptNewFile = 0;
        app.bcp.promptOverwrites = 0;
        app.siblingService = &requests;
        txcom_registerwindow(&announcements);
    }

    ~SiblingRequestsTest() override {
        // Delivered while the announcement window is still registered, so no message is left over
        // for a later test.
        appcomm::DeliverPending();
        txcom_unregisterwindow(&announcements);
        // The windows and then the error document are destroyed while the application and this
        // test's hooks are still in place.
        windows.clear();
        messages.reset();
        SetConnectionAppHooks(previousHooks);
        if (oldRuntime)
            setenv("XDG_RUNTIME_DIR", oldRuntime->c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
    }

    // What was announced since the last call.
    std::vector<std::string> Announced() {
        // Announcements are posted, not sent, so they have to be delivered before they can be
        // read. The swap also empties the record, and the next call reports only what is new.
        appcomm::DeliverPending();
        std::vector<std::string> out;
        out.swap(announcements.received);
        return out;
    }

    // The server and the database are fixed; the tests vary the login, the table and the mapping.
    // Code 1 marks a backup and 0 a restore.
    static std::vector<uint8_t> QueryBlock(const std::string& login, const std::string& password,
                                           const std::string& table, int32_t code,
                                           std::vector<int32_t> mapping = {}) {
        QueryToolRequest request;
        request.login = LoginFields{"TESTSRV", login, password, "shop"};
        request.table = table;
        request.code = code;
        request.mapping = std::move(mapping);
        return gantry::sibling::WriteQueryToolRequest(request);
    }

    // Null when no backup window is remembered and also when its session is of another kind, so
    // tests check it before use.
    CBcpSession* PendingSession() const {
        return app.pendingBackupWindow != nullptr
                   ? dynamic_cast<CBcpSession*>(app.pendingBackupWindow->GetSession())
                   : nullptr;
    }

    // The order of these members matters: the host refers to the application and to `root`, and
    // the requests refer to the application and the host, so what is referred to is built first
    // and destroyed last.
    testsupport::ScratchFolder scratch{"gantry-sibling"};
    std::string root = scratch.root();
    std::optional<std::string> oldRuntime;
    ConnectionAppHooks previousHooks;
    CMainApp app{AppServices{}};
    std::unique_ptr<CErrorDoc> messages = std::make_unique<CErrorDoc>(app);
    std::vector<std::unique_ptr<CReportDoc>> windows;
    FakeHost host{app, root};
    SiblingRequests requests{app, host};
    AnnouncementWindow announcements;
};

std::vector<std::string> SelectedNames(CObjectSelection& selection, int32_t kind) {
    std::vector<std::string> names;
    CKindObjectList* list = selection.GetKindList(kind);
    // GetNext returns the record at the position and moves the position on; 0 ends the walk. The
    // names come out in list order.
    for (ListPosition pos = list->GetHeadPosition(); pos != 0;) {
        CDbObjectInfo* record = list->GetNext(pos);
        if (record->selected != 0) names.push_back(record->name);
    }
    return names;
}

}  // namespace

TEST_F(SiblingRequestsTest, SchemaRequestOpensAnExtractionWithItsSelection) {
    SchemaToolRequest request;
    request.login = LoginFields{"TESTSRV", "sa", "", "shop"};
    // The first four entries name real objects. The other three must be passed over quietly: a
    // missing table, an index on a missing table, and the kind 9, which is none of the known kinds
    // although "orders" exists.
    request.entries = {
        {1, "v_customers", ""},      {2, "p_orders", ""},      {3, "customers", ""},
        {4, "ix_name", "customers"}, {3, "no_such_table", ""}, {4, "ix_cust", "no_such_table"},
        {9, "orders", ""},
    };
    std::vector<uint8_t> block = gantry::sibling::WriteSchemaToolRequest(request);
    app.OnSchemaToolRequest(block.data(), block.size());

    // A session without the dialog first; the dialog opens on the selection.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"extraction", "extraction dialog"}));
    EXPECT_EQ(app.askConnection, 1);
    EXPECT_EQ(app.serverName, "TESTSRV");
    EXPECT_EQ(app.userLogin, "sa");
    ASSERT_EQ(windows.size(), 1u);
    CReportDoc& window = *windows[0];
    EXPECT_EQ(window.GetConnection()->GetDatabase(), "shop");
    auto* session = dynamic_cast<CExtractionSession*>(window.GetSession());
    ASSERT_NE(session, nullptr);
    CObjectSelection& selection = session->GetSelection();
    EXPECT_EQ(SelectedNames(selection, ObjectKind::View), std::vector<std::string>{"v_customers"});
    EXPECT_EQ(SelectedNames(selection, ObjectKind::Procedure), std::vector<std::string>{"p_orders"});
    EXPECT_EQ(SelectedNames(selection, ObjectKind::Table), std::vector<std::string>{"customers"});
    // The entry gave "ix_name" and "customers" separately; the owner was added from the table that
    // was found.
    EXPECT_EQ(SelectedNames(selection, ObjectKind::Index),
              std::vector<std::string>{"dbo.customers(ix_name)"});
    // One of two views, one of three tables and one of two indexes are partial selections, while
    // the one procedure is all there is.
    EXPECT_EQ(selection.GetKindState(ObjectKind::View), CObjectSelection::kPartial);
    EXPECT_EQ(selection.GetKindState(ObjectKind::Procedure), CObjectSelection::kAll);
    EXPECT_EQ(selection.GetKindState(ObjectKind::Table), CObjectSelection::kPartial);
    EXPECT_EQ(selection.GetKindState(ObjectKind::Index), CObjectSelection::kPartial);
    // No entry can name these kinds, so their state shows that the selection was cleared before
    // the request was applied.
    for (int32_t kind : {ObjectKind::Rule, ObjectKind::Default, ObjectKind::Trigger, ObjectKind::UserGroup}) {
        EXPECT_EQ(selection.GetKindState(kind), CObjectSelection::kNone) << kind;
    }
    EXPECT_TRUE(prompt.Messages().empty());
}

TEST_F(SiblingRequestsTest, SchemaRequestThatCannotConnectTellsSoAndOpensNothing) {
    struct Case {
        const char* what;
        LoginFields login;
    };
    // The cases fail at different points of Connect: the first at the login, the second after a
    // good login, when the database cannot be used.
    const Case cases[] = {
        {"wrong password", {"TESTSRV", "bob", "wrong", "shop"}},
        {"no such database", {"TESTSRV", "sa", "", "nowhere"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompt.Clear();
        SchemaToolRequest request;
        request.login = c.login;
        request.entries = {{3, "customers", ""}};
        std::vector<uint8_t> block = gantry::sibling::WriteSchemaToolRequest(request);
        app.OnSchemaToolRequest(block.data(), block.size());
        EXPECT_TRUE(windows.empty());
        EXPECT_TRUE(host.calls.empty());
        // Also holds for the second case, where a login had succeeded: the connection is deleted
        // and leaves no root behind.
        EXPECT_TRUE(app.rootConnections.empty());
        const auto boxes = prompt.Messages();
        // Other boxes may come first; the one naming the failed request has to be the last.
        ASSERT_FALSE(boxes.empty());
        EXPECT_NE(boxes.back().find(std::string("ERROR:\n") + kSchemaConnectionFailedText), std::string::npos)
            << boxes.back();
    }
}

// One step of a conversation with the query tool.
struct Step {
    // Short is a backup whose block is cut off, and CloseWindow closes the remembered window
    // without sending a request.
    enum Kind { Backup, Restore, CloseWindow, Short } kind;
    std::string login;
    std::string password;
    std::string table;
    const char* announced;  // nullptr: nothing
    int dialogs;            // backup/restore dialogs shown
    std::size_t windows;    // report windows open afterwards
    int32_t pendingCount;
    // Left empty, the transfer dialog ends with OK.
    std::deque<bool> dialogAnswers = {};
    bool askFile = false;  // the file dialog asks (and is cancelled)
};

TEST_F(SiblingRequestsTest, BackupsAndRestoresAnnounceTheirOutcome) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    // Reads as: "sa" backs up customers, status 0 is announced, one dialog is shown, and one
    // window and one pending backup remain. Several cases need it as their first step.
    const Step backup{Step::Backup, "sa", "", "customers", "out 0", 1, 1, 1};
    // In the first case "bob" does not match the waiting window of "sa", so a second window opens
    // and the count starts again at 1. Backups refused after the window was opened leave it there
    // with the count at 0, whereas a wrong login or a short block opens none.
    const Case cases[] = {
        {"two backups reuse one window, another login opens a new one",
         {backup,
          {Step::Backup, "sa", "", "orders", "out 0", 1, 1, 2},
          {Step::Backup, "bob", "secret", "customers", "out 0", 1, 2, 1}}},
        {"an empty table gives 2", {{Step::Backup, "sa", "", "empty_t", "out 2", 0, 1, 0}}},
        {"a cancelled file dialog gives 3",
         {{Step::Backup, "sa", "", "customers", "out 3", 0, 1, 0, {}, true}}},
        {"a cancelled transfer dialog gives 3",
         {{Step::Backup, "sa", "", "customers", "out 3", 1, 1, 0, {false}}}},
        {"a wrong login gives 1", {{Step::Backup, "bob", "wrong", "customers", "out 1", 0, 0, 0}}},
        {"a table name that is not one gives 4",
         {{Step::Backup, "sa", "", "customers; drop table orders", "out 4", 0, 1, 0}}},
        {"a short backup block gives 4", {{Step::Short, "sa", "", "customers", "out 4", 0, 0, 0}}},
        {"a restore without a backup gives 2", {{Step::Restore, "sa", "", "customers", "in 2", 0, 0, 0}}},
        {"a missing job gives 1",
         {backup,
          {Step::Restore, "sa", "", "orders", "in 1", 0, 1, 1},
          {Step::Restore, "sa", "", "x'", "in 1", 0, 1, 1}}},
        {"only the last restore shows the dialog",
         {backup,
          {Step::Backup, "sa", "", "orders", "out 0", 1, 1, 2},
          {Step::Restore, "sa", "", "customers", "in 0", 0, 1, 1},
          {Step::Restore, "sa", "", "orders", "in 0", 1, 1, 0},
          {Step::Restore, "sa", "", "orders", "in 2", 0, 1, 0}}},
        {"a cancelled restore closes the window of the backups",
         {backup,
          {Step::Restore, "sa", "", "customers", "in 3", 1, 0, 0, {false}},
          {Step::Restore, "sa", "", "customers", "in 2", 0, 0, 0}}},
        {"a restore after the window closed gives 2",
         {backup,
          {Step::CloseWindow, "sa", "", "", nullptr, 0, 0, 0},
          {Step::Restore, "sa", "", "customers", "in 2", 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture, so windows, pending state and earlier announcements are
        // cleared to keep one case from deciding the next.
        windows.clear();
        app.pendingBackupWindow = nullptr;
        app.pendingBackupCount = 0;
        Announced();
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            SCOPED_TRACE("step " + std::to_string(i + 1));
            host.calls.clear();
            host.dialogAnswers = step.dialogAnswers;
            app.bcp.promptNewFile = step.askFile ? 1 : 0;
            const std::string& password = step.password;
            std::vector<uint8_t> block;
            switch (step.kind) {
                case Step::Backup:
                    block = QueryBlock(step.login, password, step.table, 1);
                    app.OnDataBackupRequest(block.data(), block.size());
                    break;
                case Step::Short:
                    block = QueryBlock(step.login, password, step.table, 1);
                    // Too short to be parsed, so Backup answers 4 before it looks at the login and
                    // no window opens.
                    block.resize(200);
                    app.OnDataBackupRequest(block.data(), block.size());
                    break;
                case Step::Restore:
                    block = QueryBlock(step.login, password, step.table, 0);
                    app.OnDataRestoreRequest(block.data(), block.size());
                    break;
                case Step::CloseWindow:
                    // Destroys the document as a user's closing would. The expected count of 0
                    // shows that the application forgets the pending backups along with their
                    // window.
                    std::erase_if(windows, [&](const auto& w) { return w.get() == app.pendingBackupWindow; });
                    break;
            }
            const auto announced = Announced();
            if (step.announced != nullptr) {
                // Compares the whole list, so a request that announced its status twice would fail
                // as well.
                EXPECT_EQ(announced, std::vector<std::string>{step.announced});
            } else {
                EXPECT_TRUE(announced.empty());
            }
            EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "backup/restore dialog"),
                      step.dialogs);
            EXPECT_EQ(windows.size(), step.windows);
            EXPECT_EQ(app.pendingBackupCount, step.pendingCount);
        }
    }
    // The dialog of a backup runs without overwrite questions; the setting
    // comes back afterwards.
    EXPECT_EQ(host.promptOverwritesInDialog, 0);
}

TEST_F(SiblingRequestsTest, BackupJobExportsTheTableAndTheRestoreTakesTheMapping) {
    // Starts at 1 because Backup lowers the setting to 0 for its dialog; only a starting value
    // other than 0 can show that it comes back.
    app.bcp.promptOverwrites = 1;
    std::vector<uint8_t> backup = QueryBlock("sa", "", "customers", 1);
    app.OnDataBackupRequest(backup.data(), backup.size());
    EXPECT_EQ(app.bcp.promptOverwrites, 1);
    ASSERT_EQ(Announced(), std::vector<std::string>{"out 0"});
    CBcpSession* session = PendingSession();
    ASSERT_NE(session, nullptr);
    // The first call, made with the ask-connection flag at 0, only gives the window its session;
    // the dialog comes afterwards.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"bcp", "backup/restore dialog"}));
    auto& jobs = session->GetJobList().Jobs();
    ASSERT_EQ(jobs.size(), 1u);
    // The restore below changes this same job in place and makes no new one, so the later checks
    // can go on reading through this reference.
    CBcpJob& job = *jobs[0];
    EXPECT_EQ(job.GetType(), CBcpJob::kTextExport);
    // A finished backup waits in the list disabled until its restore enables it.
    EXPECT_FALSE(job.IsEnabled());
    EXPECT_EQ(job.GetDatabase(), "shop");
    EXPECT_EQ(job.GetFilePath(), root + "/customers.txt");
    EXPECT_EQ(job.GetRows(), 2);
    EXPECT_EQ(job.Columns().size(), 3u);
    EXPECT_EQ(session->GetJobList().database, "shop");
    // The chosen file was only tried: nothing is left of it.
    EXPECT_FALSE(std::filesystem::exists(root + "/customers.txt"));

    // Field numbers only from 0 to the column count; anything else, negative
    // or past it, is the column's default assignment.
    std::ofstream(root + "/customers.txt") << "1\tAnn\tx\r\n";
    // The fake dialog transfers no data, so the file had to be written by hand. Of the mapping, -2
    // lies below the range and 7 above the three columns, so only the third column gets the field
    // asked for.
    std::vector<uint8_t> restore = QueryBlock("sa", "", "customers", 0, {-2, 7, 1});
    app.OnDataRestoreRequest(restore.data(), restore.size());
    ASSERT_EQ(Announced(), std::vector<std::string>{"in 0"});
    int32_t written = 0;
    // Restore writes the number of columns into the sender's own buffer, at byte 208. It is copied
    // out because the buffer is only a run of bytes.
    std::memcpy(&written, restore.data() + 208, 4);
    EXPECT_EQ(written, 3);
    EXPECT_EQ(job.GetType(), CBcpJob::kTextImport);
    EXPECT_TRUE(job.IsEnabled());
    ASSERT_EQ(job.Columns().size(), 3u);
    EXPECT_EQ(job.Columns()[0].assignment, CBcpColumn::kAssignNumeric);  // int, not null
    EXPECT_EQ(job.Columns()[1].assignment, CBcpColumn::kAssignString);   // varchar, not null
    EXPECT_EQ(job.Columns()[2].assignment, 1);
}

// Trying the proposed file must not cost an earlier backup its data: the
// file already there keeps its bytes when the transfer is cancelled.
TEST_F(SiblingRequestsTest, AnExistingBackupFileSurvivesACancelledBackup) {
    // With both questions off the existing file is taken without asking, so the trial open in
    // ChooseBackupFile really does touch it.
    app.bcp.promptNewFile = 0;
    app.bcp.promptOverwrites = 0;
    std::ofstream(root + "/customers.txt") << "1\tAnn\tx\r\n";
    // The cancellation comes after the trial open, so the open is the only thing that could have
    // changed the file.
    host.dialogAnswers = {false};
    std::vector<uint8_t> backup = QueryBlock("sa", "", "customers", 1);
    app.OnDataBackupRequest(backup.data(), backup.size());
    ASSERT_EQ(Announced(), std::vector<std::string>{"out 3"});
    // Read as binary, so that the line end is compared byte for byte.
    std::ifstream in(root + "/customers.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "1\tAnn\tx\r\n");
}

TEST_F(SiblingRequestsTest, BackupFileThatCannotBeWrittenIsAskedAgain) {
    app.bcp.promptNewFile = 1;
    // The first path lies in a folder that does not exist, so opening it fails; the second can be
    // written and ends the loop.
    prompt.QueuePath(root + "/no/such/folder/customers.txt");
    prompt.QueuePath(root + "/chosen.txt");
    std::vector<uint8_t> backup = QueryBlock("sa", "", "customers", 1);
    app.OnDataBackupRequest(backup.data(), backup.size());
    ASSERT_EQ(Announced(), std::vector<std::string>{"out 0"});
    const auto records = prompt.Records();
    // Dialogs and boxes go into one list because their order matters: the dialog, the box about
    // the unusable file, then the dialog again. The box gives the file's name without its folder.
    std::vector<std::string> asked;
    for (const auto& r : records) {
        if (r.kind == winapi::PromptRecord::Kind::SaveFile) asked.push_back(r.caption);
        if (r.kind == winapi::PromptRecord::Kind::MessageBox) asked.push_back(r.text);
    }
    EXPECT_EQ(asked, (std::vector<std::string>{kBackupFileTitle, BackupFileUnusableText("customers.txt"),
                                               kBackupFileTitle}));
    ASSERT_NE(PendingSession(), nullptr);
    EXPECT_EQ(PendingSession()->GetJobList().Jobs()[0]->GetFilePath(), root + "/chosen.txt");
}

TEST_F(SiblingRequestsTest, RequestArrivingWhileTheRestoreDialogIsOpenWaitsForIt) {
    // The restore needs a pending backup, so one is made first by a direct call.
    std::vector<uint8_t> backup = QueryBlock("sa", "", "customers", 1);
    app.OnDataBackupRequest(backup.data(), backup.size());
    ASSERT_EQ(Announced(), std::vector<std::string>{"out 0"});

    // This process takes the requests as the program does.
    class RequestWindow : public HWND__ {
    public:
        RequestWindow(CMainApp& app, HWND announcements) : app_(app), announcements_(announcements) {}
        LRESULT HandleMessage(unsigned int message, WPARAM wParam, LPARAM lParam) override {
            // This window is registered in place of the announcement window, so whatever is not a
            // request has to be passed on to it.
            if (message != WM_CALLPROCEDURE) return SendMessageA(announcements_, message, wParam, lParam);
            if (wParam == 0 || lParam == 0) return 0;
            auto* block = reinterpret_cast<unsigned char*>(lParam);
            // The size is that of the shared block itself, so the handlers know where the sender's
            // data ends.
            const std::size_t size = txcom_blocksize(lParam);
            const auto code = gantry::sibling::ReadQueryToolCode({block, size});
            if (code == 1) app_.OnDataBackupRequest(block, size);
            if (code == 0) app_.OnDataRestoreRequest(block, size);
            // Noted when a handler has finished, not when it starts. A backup run inside the
            // restore's dialog would finish first and stand ahead of the restore.
            order.push_back(code == 1 ? "backup" : "restore");
            // Comes after the handler has finished with the block, and ends the call for the
            // process that made it.
            txcom_endcallprocedure(wParam, lParam);
            return 1;
        }
        std::vector<std::string> order;

    private:
        CMainApp& app_;
        HWND announcements_;
    };
    RequestWindow window(app, &announcements);
    std::mutex mutex;
    std::condition_variable cv;
    int wakes = 0;
    appcomm::SetWaker([&] {
        // The waker can run on another thread than the one waiting, so the counter changes under
        // the mutex.
        std::lock_guard lock(mutex);
        ++wakes;
        cv.notify_all();
    });
    // Gives up after ten seconds, so a wake that never comes fails the test and does not hang it.
    auto waitForWake = [&](int count) {
        std::unique_lock lock(mutex);
        return cv.wait_for(lock, std::chrono::seconds(10), [&] { return wakes >= count; });
    };
    // The callers below address their requests to this name.
    ASSERT_EQ(txcom_registeruniqueprocess("GANTRY"), 1);
    txcom_registerwindow(&window);

    std::vector<unsigned char> restore = QueryBlock("sa", "", "customers", 0, {1, 2, 3});
    std::vector<unsigned char> second = backup;
    // A value the delivery is not expected to return, so the 0 checked later must come from the
    // call inside the dialog.
    std::size_t nested = 99;
    std::size_t waitingDuringDialog = 0;
    std::thread laterCaller;
    // Runs inside the restore's dialog: a second request is sent from another thread, its arrival
    // is awaited, and only then is delivery tried. It must deliver nothing and leave one message
    // waiting.
    host.duringDialog = [&](CBcpSession&) {
        // The delayed backup opens a dialog too and comes through here again. The thread has been
        // started by then, so the second visit does nothing.
        if (laterCaller.joinable()) return;
        const int before = wakes;
        laterCaller = std::thread([&] { appcomm::CallProcess("GANTRY", "QUERYSMITH", second, 10000); });
        ASSERT_TRUE(waitForWake(before + 1));
        nested = appcomm::DeliverPending();
        waitingDuringDialog = appcomm::PendingCount();
    };
    bool answered = false;
    // The call waits for its answer, which only this thread can give by delivering, so it needs a
    // thread of its own.
    std::thread caller([&] { answered = appcomm::CallProcess("GANTRY", "QUERYSMITH", restore, 10000); });
    ASSERT_TRUE(waitForWake(1));
    // One delivery handles the restore and, after it, the backup that had to wait.
    EXPECT_GE(appcomm::DeliverPending(), 2u);
    // Joined only after the delivery; before it, the callers would still be waiting for answers
    // from this thread.
    caller.join();
    laterCaller.join();

    EXPECT_TRUE(answered);
    EXPECT_EQ(nested, 0u);
    EXPECT_EQ(waitingDuringDialog, 1u);
    // The restore has finished before the backup, although the backup arrived while the restore's
    // dialog was open.
    EXPECT_EQ(window.order, (std::vector<std::string>{"restore", "backup"}));
    // The window and the waker use local variables of this test, so both are taken away before it
    // ends. The announcement window is registered again to receive what is still queued.
    txcom_unregisterwindow(&window);
    txcom_unregisterprocess();
    appcomm::SetWaker(nullptr);
    txcom_registerwindow(&announcements);
    EXPECT_EQ(Announced(), (std::vector<std::string>{"in 0", "out 0"}));
}

// --- hand-over to the query tool ------------------------------------------------

class HandOverTest : public SiblingRequestsTest {
protected:
    HandOverTest() {
        const char* path = std::getenv("PATH");
        // An unset PATH is kept as an empty string, which is what the destructor then puts back.
        oldPath = path != nullptr ? path : "";
        // The test query tool finds this name in its environment and writes the block it received
        // there, and its arguments to the same name with ".args".
        record = root + "/record";
        setenv("QUERYSMITH_RECORD", record.c_str(), 1);
        // As the only folder in PATH it makes the query tool impossible to find.
        std::filesystem::create_directory(root + "/empty");
    }
    ~HandOverTest() override {
        setenv("PATH", oldPath.c_str(), 1);
        unsetenv("QUERYSMITH_RECORD");
    }
    // Placed ahead of the old PATH, so the test tool is found before any program of the same name.
    void QuerySmithOnPath() { setenv("PATH", (std::string(FAKE_QUERYSMITH_DIR) + ":" + oldPath).c_str(), 1); }
    // The test query tool ends once it has answered; the next one started
    // must not find the last still registered under its name.
    static bool StartedToolsEnded() {
        // Waits twenty seconds at most and then reports what is still running, so that the
        // caller's assertion fails and the wait does not go on for good.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (appcomm::StartedProgramsRunning() > 0 && std::chrono::steady_clock::now() < until) {
            std::this_thread::yield();
        }
        return appcomm::StartedProgramsRunning() == 0;
    }

    std::string oldPath, record;
};

TEST_F(HandOverTest, QueryToolGetsTheFilesOnTheChosenDatabase) {
    QuerySmithOnPath();
    CServerConnection& connection = Login();
    ASSERT_EQ(connection.UseDatabase("shop"), 1);
    // Differs from the connection's own "shop", which is proposed, so the block shows that the
    // chosen database is sent and not the proposal.
    host.targetDatabase = "master";
    const std::vector<std::string> files{root + "/create.sql", root + "/drop.sql"};
    EXPECT_EQ(app.SendFilesToQueryTool(connection, files, nullptr), 1);
    EXPECT_EQ(host.calls, std::vector<std::string>{"target database shop"});

    // The expected block byte for byte: 176 bytes of head and 260 for each path, so the second
    // path starts at 176 + 260 = 436. What is not set below stays zero and is compared too, so
    // stray bytes after a short text would fail.
    std::string golden(176 + 260 * 2, '\0');
    golden.replace(0, 7, "TESTSRV");
    golden.replace(32, 2, "sa");
    golden.replace(96, 6, "master");
    golden[160] = 1;
    golden[172] = 2;
    golden.replace(176, files[0].size(), files[0]);
    golden.replace(436, files[1].size(), files[1]);
    EXPECT_EQ(ReadFile(record), golden);
    // The arguments are the part of the start command after the program's name.
    EXPECT_EQ(ReadFile(record + ".args"), "-N\n");

    // One file, with the database proposed by the caller.
    ASSERT_TRUE(StartedToolsEnded());
    host.calls.clear();
    EXPECT_EQ(app.SendFileToQueryTool(connection, files[0], "tempdb"), 1);
    EXPECT_EQ(host.calls, std::vector<std::string>{"target database tempdb"});
    // A block for one file is one path field shorter, 436 bytes in all.
    EXPECT_EQ(ReadFile(record).size(), 176u + 260u);
}

TEST_F(HandOverTest, NothingIsSentWhenTheToolOrTheChoiceIsMissing) {
    CServerConnection& connection = Login();
    struct Case {
        const char* what;
        bool onPath;
        bool chosen;
        std::string file;
        std::string box;  // the box shown, "" for none
        bool asked;       // the target database dialog came
    };
    // A missing program is noticed only at the start, after the database was chosen. The long path
    // has 260 characters, as many as its field has bytes, which leaves no room for an ending zero,
    // and it is refused before the dialog comes.
    const Case cases[] = {
        {"the program is missing", false, true, root + "/a.sql", kQueryToolStartFailedText, true},
        {"the target dialog is cancelled", true, false, root + "/a.sql", "", true},
        {"a path longer than its field", true, true, "/" + std::string(259, 'p'), "is too long", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompt.Clear();
        host.calls.clear();
        if (c.onPath)
            QuerySmithOnPath();
        else
            setenv("PATH", (root + "/empty").c_str(), 1);
        // An empty optional is the host's answer for a cancelled dialog.
        host.targetDatabase = c.chosen ? std::optional<std::string>("shop") : std::nullopt;
        EXPECT_EQ(app.SendFileToQueryTool(connection, c.file, nullptr), 0);
        ASSERT_TRUE(StartedToolsEnded());
        // The tool writes this file when it runs, so its absence shows that it was not started.
        EXPECT_FALSE(std::filesystem::exists(record + ".args"));
        EXPECT_EQ(!host.calls.empty(), c.asked);
        const auto boxes = prompt.Messages();
        if (c.box.empty()) {
            EXPECT_TRUE(boxes.empty());
        } else {
            // Exactly one box: the refusal is told once and not again by a later step.
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_NE(boxes[0].find(c.box), std::string::npos) << boxes[0];
        }
    }
}

TEST_F(HandOverTest, SessionFilesGoWithTheSessionsConnection) {
    QuerySmithOnPath();
    CServerConnection& connection = Login();
    ASSERT_EQ(connection.UseDatabase("shop"), 1);
    CExtractionSession session(&connection, nullptr);
    std::vector<std::string> files;
    // A session without output files would make SendSessionFiles return 0 early, so this is
    // settled first. The names are kept for comparison with the ones sent.
    ASSERT_GT(session.GetProfile()->GetOutputFiles(files), 0);
    EXPECT_EQ(app.SendSessionFiles(session), 1);
    EXPECT_EQ(host.calls, std::vector<std::string>{"target database shop"});
    const std::string recorded = ReadFile(record);
    // Parsed here, since the byte layout is checked by the test with the expected block; what
    // matters is that the same files arrive in the same order.
    const auto call = gantry::sibling::ReadQueryToolCall(
        {reinterpret_cast<const uint8_t*>(recorded.data()), recorded.size()});
    ASSERT_TRUE(call);
    EXPECT_EQ(call->files, files);
}
