// The sibling tools and the program on DEMO, through the program's own
// wiring: a schema tool request arrives over appcomm and leaves the Script
// Extraction dialog open on its selection; Send File To Querysmith asks the
// target database and starts the test query tool found first on PATH.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "app/frame/edit_gen_view.h"
#include "app/frame/main_frame.h"
#include "app/frame/qt_shell.h"
#include "app/frame/tests/road_test.h"
#include "app/main/extraction_host.h"
#include "app/main/sibling_host.h"
#include "app/sibling/sibling_commands.h"
#include "appcomm/appcomm.h"
#include "extract/qt/script_extraction_dialog.h"
#include "foundation/application/edit_gen_doc.h"
#include "foundation/application/main_app.h"
#include "foundation/catalogue/kind_object_list.h"
#include "foundation/catalogue/object_kinds.h"
#include "foundation/catalogue/object_selection.h"
#include "foundation/connection/server_connection.h"
#include "foundation/profiles/release_profile.h"
#include "foundation/qt/connection_dialogs.h"
#include "foundation/sibling/sibling_blocks.h"
#ifdef GANTRY_HAVE_BCP
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bcp/qt/assignment_dialogs.h"
#include "bcp/qt/transfer_dialog.h"
#include "sqlbridge/embedded/embedded.h"

// Handed to posix_spawn below, so that the listener runs with this test's XDG_RUNTIME_DIR.
extern char** environ;
#endif

namespace {

// Past start-up: the Target Database dialog chooses `database`.
class Driver : public RoadDialogDriver {
public:
    // The handler keeps its own copy of `database`, since it is called long after the
    // constructor's parameter is gone. It returns false for a modal it does not know.
    explicit Driver(std::string database = "bookshop")
        : RoadDialogDriver([database](QWidget& modal, std::vector<std::string>& seen) {
              auto* target = dynamic_cast<CTargetDatabaseDialog*>(&modal);
              if (target == nullptr) return false;
              // Noted before the choice is changed, so `seen` tells which database the dialog
              // offered by itself, not the one chosen here.
              seen.push_back("Target Database " + target->List()->currentItem()->text().toStdString());
              const auto items =
                  target->List()->findItems(QString::fromStdString(database), Qt::MatchExactly);
              // A name that is not in the list leaves the offered item current, and the dialog is
              // accepted all the same.
              if (!items.isEmpty()) target->List()->setCurrentItem(items.front());
              target->accept();
              return true;
          }) {}
};

// Returns the bytes as they are in the file, without translation. A file that can't be opened
// gives "", so a missing file shows up in the caller's comparison.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Builds the application with its shell, extraction host and sibling host as the program does, so
// that requests take the real way in. The objects refer to one another, which fixes the order in
// which they are made and destroyed.
class SiblingRoadTest : public RoadTest {
protected:
    void SetUp() override {
        // Comes first because the base fixture provides `root`, `services` and `prompt`, which the
        // steps below use.
        RoadTest::SetUp();
        // The real registration, in a runtime folder of this test alone,
        // closed to others as it must be.
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        // Copied at once, as the pointer from getenv may no longer hold after the setenv below.
        // `hadRuntime` tells an unset variable from an empty one when TearDown puts it back.
        if (runtime != nullptr) oldRuntime = runtime;
        hadRuntime = runtime != nullptr;
        std::filesystem::create_directory(root + "/run");
        std::filesystem::permissions(root + "/run", std::filesystem::perms::owner_all);
        // Must be set before the application object is made: `registered` is checked straight
        // after its construction, and the registration belongs in this test's own folder.
        setenv("XDG_RUNTIME_DIR", (root + "/run").c_str(), 1);
        services = ProgramServices();  // with the real registration

        app = std::make_unique<CMainApp>(services);
        ASSERT_EQ(app->registered, 1);
        shell = std::make_unique<QtAppShell>(*app, QCoreApplication::applicationFilePath());
        extraction = std::make_unique<AppExtractionHost>(*app);
        InstallExtractionCommands(shell->Commands(), *extraction);
        host = std::make_unique<AppSiblingHost>(*app, *shell, *extraction);
        requests = std::make_unique<SiblingRequests>(*app, *host);
        // The application gets a plain pointer, while the fixture keeps the ownership. TearDown
        // has to clear it before `requests` goes.
        app->siblingService = requests.get();
        InstallSendFileCommand(shell->Commands(), *app);
        // Has to exist before InitInstance, which does not return while a modal dialog waits for
        // an answer.
        Driver driver;
        ASSERT_EQ(app->InitInstance(*shell, {}), 1);
        ASSERT_NE(app->currentReportWindow, nullptr);
        // Drops what start-up reported, so that a test's check for no messages speaks of its own
        // actions alone.
        prompt.Clear();
    }
    void TearDown() override {
        // A fatal assertion in SetUp returns early and TearDown still runs, so there may be no
        // application yet.
        if (app) {
            app->ExitInstance();
            app->siblingService = nullptr;
        }
        // Destroyed in the reverse order of their making, because each may still use the ones made
        // before it: `requests` holds the host, the host holds the shell and the extraction host,
        // and all of them hold the application.
        requests.reset();
        host.reset();
        extraction.reset();
        shell.reset();
        app.reset();
        if (hadRuntime)
            setenv("XDG_RUNTIME_DIR", oldRuntime.c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        RoadTest::TearDown();
    }

    // Sends the block from `module` as a sibling would and lets the event
    // loop deliver it; true when it was answered.
    bool Call(const char* module, std::vector<unsigned char>& block) {
        // Written by the caller's thread and polled by this one, hence atomic. `answered` can be a
        // plain bool because it is read after join().
        std::atomic<bool> done{false};
        bool answered = false;
        // CallProcess waits for the answer, and the answer comes from this same process through
        // the event loop of the test's thread. Called directly it would block the loop that has to
        // serve it.
        std::thread caller([&] {
            answered = appcomm::CallProcess("GANTRY", module, block, 20000);
            done = true;
        });
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // The deadline ends the pumping, not the call: join() still waits until CallProcess
        // returns by itself. Modal dialogs that the request opens run inside processEvents, so a
        // test needs its dialog driver in place before Call.
        while (!done && std::chrono::steady_clock::now() < until) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        caller.join();
        return answered;
    }

    // Finds the dialog among the application's top-level windows, since the request opens it
    // without handing it to the test. Hidden ones are passed over, as a closed dialog may stay in
    // the list until it is deleted. Null when none is showing.
    static CScriptExtractionDialog* OpenExtractionDialog() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = dynamic_cast<CScriptExtractionDialog*>(w); d != nullptr && d->isVisible()) return d;
        }
        return nullptr;
    }

    std::string oldRuntime;
    bool hadRuntime = false;
    std::unique_ptr<CMainApp> app;
    std::unique_ptr<QtAppShell> shell;
    std::unique_ptr<AppExtractionHost> extraction;
    std::unique_ptr<AppSiblingHost> host;
    std::unique_ptr<SiblingRequests> requests;
};

}  // namespace

TEST_F(SiblingRoadTest, SchemaToolRequestOpensTheExtractionDialogOnItsSelection) {
    // Kept to tell the start-up window from the one that the request opens.
    CReportDoc* first = app->currentReportWindow;
    gantry::sibling::SchemaToolRequest request;
    request.login = {"DEMO", "sa", "", "bookshop"};
    // Three entries go in, yet one procedure and one view are expected to be selected below:
    // p_missing names no object to select and must not spoil the rest.
    request.entries = {{2, "p_add_order", ""}, {1, "v_top_books", ""}, {2, "p_missing", ""}};
    // Not const, because Call hands the same vector on for the answer.
    std::vector<unsigned char> block = gantry::sibling::WriteSchemaToolRequest(request);
    ASSERT_TRUE(Call("SCHEMASMITH", block));

    // A new report window on bookshop, its extraction dialog open (and
    // active, so that no report window is the current one).
    EXPECT_TRUE(prompt.Messages().empty());
    CReportDoc* window = nullptr;
    // The area can hold other windows than reports. Both casts give null for those, and the
    // start-up window is ruled out by its address.
    for (QMdiSubWindow* w : shell->MainFrame()->MdiArea()->subWindowList()) {
        auto* child = qobject_cast<CChildFrame*>(w);
        auto* report = child != nullptr ? dynamic_cast<CReportDoc*>(&child->Document()) : nullptr;
        if (report != nullptr && report != first) window = report;
    }
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(app->reportWindowCount, 2);
    EXPECT_EQ(window->GetReportKind(), CReportDoc::kKindExtraction);
    EXPECT_EQ(window->GetConnection()->GetDatabase(), "bookshop");
    EXPECT_TRUE(window->IsDialogOpen());
    // A QPointer turns null when the dialog is deleted, so it can't be left dangling by the close
    // below.
    QPointer<CScriptExtractionDialog> dialog = OpenExtractionDialog();
    ASSERT_FALSE(dialog.isNull());
    CObjectSelection& selection = dialog->Logic().Profile().GetSelection();
    EXPECT_EQ(selection.GetKindList(ObjectKind::Procedure)->CountSelected(), 1);
    EXPECT_EQ(selection.GetKindList(ObjectKind::View)->CountSelected(), 1);
    // Tables were not named in the request, so nothing of that kind may be selected.
    EXPECT_EQ(selection.GetKindState(ObjectKind::Table), CObjectSelection::kNone);
    EXPECT_TRUE(dialog->customSelection->isChecked());
    EXPECT_EQ(app->askConnection, 1);
    dialog->close();
    // A deletion put off with deleteLater() waits for the event loop, which does not run here any
    // more. Sending the event now removes such a dialog while the application it works on still
    // exists.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(SiblingRoadTest, SendFileToQuerysmithStartsTheQueryToolOnTheChosenDatabase) {
    const std::string record = root + "/record";
    // Names the file where the fake tool writes down how it was called. The tool inherits the
    // variable, so it must be set before the start.
    setenv("QUERYSMITH_RECORD", record.c_str(), 1);
    const std::string oldPath = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    // The fake's folder goes in front because the first match on PATH is the one started. The old
    // path stays behind it for everything else.
    setenv("PATH", (std::string(FAKE_QUERYSMITH_DIR) + ":" + oldPath).c_str(), 1);
    const std::string script = root + "/orders.sql";
    // The unnamed stream is closed at the end of this statement, so the script is complete on disk
    // before the command looks at it.
    std::ofstream(script) << "select 1\n";

    // The script's path selected in the report window.
    CReportDoc* window = app->currentReportWindow;
    auto* view = dynamic_cast<CEditGenView*>(window->GetView());
    ASSERT_NE(view, nullptr);
    view->setPlainText(QString::fromStdString(script));
    // The command takes the file from the selected text, so without a selection there would be no
    // path to send.
    view->selectAll();
    int result = 0;
    {
        // The window's connection is on master, which the dialog offers first; the driver switches
        // to bookshop. The two differ so that the recorded call proves that the choice was used.
        Driver driver("bookshop");
        result = RunSendFileToQueryTool(*app);
        EXPECT_EQ(driver.seen, std::vector<std::string>{"Target Database master"});
    }
    // Put back before the fatal assertion on `call`, which would leave the test at once with the
    // changed PATH still set for later tests.
    setenv("PATH", oldPath.c_str(), 1);
    unsetenv("QUERYSMITH_RECORD");
    EXPECT_EQ(result, 1);
    const std::string recorded = ReadAll(record);
    // The bytes are handed over by pointer and length, so `recorded` must stay alive and unchanged
    // while they are read.
    const auto call = gantry::sibling::ReadQueryToolCall(
        {reinterpret_cast<const unsigned char*>(recorded.data()), recorded.size()});
    ASSERT_TRUE(call);
    EXPECT_EQ(call->login.server, "DEMO");
    EXPECT_EQ(call->login.login, "sa");
    EXPECT_EQ(call->login.database, "bookshop");
    EXPECT_EQ(call->files, std::vector<std::string>{script});
    EXPECT_TRUE(prompt.Messages().empty());
}

#ifdef GANTRY_HAVE_BCP
// The query tool's backup of a table and its restore, with the real BCP
// Data Transfer dialog; a listening process of the user hears both
// outcomes.
TEST_F(SiblingRoadTest, QueryToolBacksUpATableAndRestoresIt) {
    // The listener registers, then says "ready" on its output.
    int out[2];
    // The pipe carries the listener's standard output to the test. In the child the write end
    // becomes descriptor 1 and the read end is closed.
    ASSERT_EQ(pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string heard = root + "/heard";
    std::vector<std::string> args{ANNOUNCEMENT_LISTENER, "QUERYSMITH", heard, kAfterBcpOutName,
                                  kAfterBcpInName};
    // posix_spawn wants writable char pointers with a null at the end. They point into the strings
    // of `args`, which must not change or go away before the spawn.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t listener = 0;
    ASSERT_EQ(posix_spawn(&listener, ANNOUNCEMENT_LISTENER, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // With the test's own copy of the write end closed, read() below gets end of file if the
    // listener dies early. With the copy still open it would wait for ever.
    close(out[1]);
    char ready[6] = {};
    // Waits for the listener's word. An outcome announced before it had registered would go
    // unheard, and the last check would fail.
    EXPECT_EQ(read(out[0], ready, 6), 6);
    close(out[0]);

    // Shared by both drivers below, so the lambda leaves the driver's own list unused and fills
    // this one by reference. It is cleared between the backup and the restore.
    std::vector<std::string> seen;
    auto answers = [&seen](QWidget& modal, std::vector<std::string>&) {
        if (auto* transfer = dynamic_cast<CBcpTransferDialog*>(&modal)) {
            seen.push_back("BCP Data Transfer");
            // The transfer is begun by its Start button, whereas the column dialog is simply
            // accepted with the assignment it shows.
            transfer->Button(transfer::kStart)->click();
        } else if (auto* columns = dynamic_cast<CColumnAssignmentDialog*>(&modal)) {
            seen.push_back("Column Assignment");
            columns->accept();
        } else {
            return false;
        }
        return true;
    };
    gantry::sibling::QueryToolRequest request;
    request.login = {"DEMO", "sa", "", "bookshop"};
    request.table = "customers";
    // Code 1 makes the tool's request a backup of the table; code 0, further down, makes it a
    // restore.
    request.code = 1;
    const std::string file = root + "/customers.txt";
    // Queued ahead, since the backup asks for its file while Call is running and the test can't
    // answer then.
    prompt.QueuePath(file);
    {
        RoadDialogDriver driver(answers);
        std::vector<unsigned char> block = gantry::sibling::WriteQueryToolRequest(request);
        ASSERT_TRUE(Call("QUERYSMITH", block));
    }
    EXPECT_EQ(seen, std::vector<std::string>{"BCP Data Transfer"});
    // One backup is now waiting for its restore. The count must be back at 0 after the second
    // request.
    EXPECT_EQ(app->pendingBackupCount, 1);
    const std::string data = ReadAll(file);
    EXPECT_NE(data.find("Librairie du Pont"), std::string::npos) << data;

    seen.clear();
    request.code = 0;
    // One entry for each of the four columns in their own order; the answer's columnCount must
    // match these four.
    request.mapping = {1, 2, 3, 4};
    sqlbridge::embedded::Journal* journal = sqlbridge::embedded::JournalOf("DEMO");
    ASSERT_NE(journal, nullptr);
    // Forgets the requests of the backup and of start-up, so that the inserts counted below come
    // from the restore alone.
    journal->Clear();
    {
        RoadDialogDriver driver(answers);
        std::vector<unsigned char> block = gantry::sibling::WriteQueryToolRequest(request);
        ASSERT_TRUE(Call("QUERYSMITH", block));
        // Call has replaced the request in `block` with the answer, which has the same layout and
        // is read with the same function.
        const auto answered = gantry::sibling::ReadQueryToolRequest(block);
        ASSERT_TRUE(answered);
        EXPECT_EQ(answered->columnCount, 4);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Column Assignment", "BCP Data Transfer"}));
    EXPECT_EQ(app->pendingBackupCount, 0);
    ASSERT_NE(app->pendingBackupWindow, nullptr);
    // Each line of the file goes back as one insert of the mapped fields;
    // the rows are still there, so the server refuses them by their key and
    // they go to the error file.
    std::vector<std::string> inserts;
    for (const std::string& r : journal->ExactRequests()) {
        // rfind with position 0 looks at the start alone, so this is a prefix test: a request that
        // merely contains "insert" further on does not count.
        if (r.rfind("insert", 0) == 0) inserts.push_back(r);
    }
    // Fatal, because the checks below index up to inserts[2].
    ASSERT_EQ(inserts.size(), 3u);
    // Cut before " values", so that the table and the column order are compared without the data
    // of the row.
    EXPECT_EQ(inserts[0].substr(0, inserts[0].find(" values")),
              "insert bookshop..customers(cust_id,name,city,since)");
    // The third customer has no city. The empty field must go back as NULL, not as an empty
    // string.
    EXPECT_NE(inserts[2].find("(3,'Campus Books',NULL,"), std::string::npos) << inserts[2];
    // Still three rows: refused inserts add nothing.
    EXPECT_EQ(app->pendingBackupWindow->GetConnection()->GetRowCount("customers", false), 3);
    const std::string refused = ReadAll(root + "/customers.err");
    EXPECT_NE(refused.find("Campus Books"), std::string::npos) << refused;

    int status = 0;
    // Blocks until the listener ends by itself after the two names it was given, so its file is
    // complete when it is read below.
    waitpid(listener, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The order matters too: the backup's outcome first, then the restore's.
    EXPECT_EQ(ReadAll(heard), std::string(kAfterBcpOutName) + " 0 0\n" + kAfterBcpInName + " 0 0\n");
}
#endif
