// The Release Profile Manager on DEMO through the program's own wiring:
// start-up logs in, Ctrl+M opens the one manager window over the working
// directory, which lists the profiles there, a second Ctrl+M raises the same
// window, and Start Extraction(s) on a profile of the bookshop database
// opens a report window and writes the profile's script.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/commands/command_ids.h"
#include "app/connection/server_connection.h"
#include "app/dialogs/app_dialogs.h"
#include "app/dialogs/connection_dialogs.h"
#include "app/dialogs/main_menu.h"
#include "app/dialogs/qt_services.h"
#include "app/frame/edit_gen_doc.h"
#include "app/frame/main_app.h"
#include "app/frame/main_frame.h"
#include "app/frame/qt_shell.h"
#include "app/frame/tests/frame_fixture.h"
#include "app/frame/tests/qt_app.h"
#include "app/frame/whats_new_dialog.h"
#include "app/main/extraction_host.h"
#include "extract/manager/qt/manager_command.h"
#include "extract/manager/qt/manager_window.h"
#include "extract/profiles/release_profile.h"
#include "extract/qt/profile_dialogs.h"

namespace {

// Answers the modal dialogs of start-up and of the run as a user would and
// notes which came up; whatever is still up at the deadline is cancelled.
class DialogDriver {
public:
    // The timer fires inside the nested event loop that a modal dialog runs, so the driver can
    // answer while InitInstance or the click on Start has not yet returned. Polling stops when the
    // object goes, which is why each use sits in a scope of its own.
    DialogDriver() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        timer_.start(10);
        deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    }

    std::vector<std::string> seen;

private:
    void Tick() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == last_) return;
        // Each dialog is answered once: later ticks find the same pointer and return, so seen gets
        // one entry for it. Being a QPointer, last_ turns null when the dialog is destroyed, and a
        // new dialog at the same address is not mistaken for the old one.
        last_ = modal;
        if (std::chrono::steady_clock::now() > deadline_) {
            seen.push_back("cancelled at deadline");
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        } else if (auto* news = dynamic_cast<CWhatsNewDialog*>(modal)) {
            seen.push_back("What's New");
            news->reject();
        } else if (auto* id = dynamic_cast<CClientIdDialog*>(modal)) {
            seen.push_back("Client Identification");
            // click() runs the button's handlers before it returns, so the text has to be in the
            // edit first. The same holds for the login fields below.
            id->Edit()->setText("WS01");
            id->OkButton()->click();
        } else if (auto* login = dynamic_cast<CConnectionDialog*>(modal)) {
            seen.push_back("SQL Server Connection");
            login->Server()->setEditText("DEMO");
            login->User()->setText("sa");
            login->Password()->clear();
            login->OkButton()->click();
        } else if (auto* details = dynamic_cast<CReleaseProfileDetailsDialog*>(modal)) {
            seen.push_back("Release Profile Details");
            details->okButton->click();
        } else if (auto* manager = dynamic_cast<CConnectionManagerDialog*>(modal)) {
            seen.push_back("Connection Manager");
            manager->OkButton()->click();
        } else {
            // A dialog without a branch above is noted with its title and rejected, so that the
            // call waiting for it can go on. The extraction step of the test looks for the prefix
            // "unexpected" in these entries.
            seen.push_back("unexpected " + modal->windowTitle().toStdString());
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        }
    }

    QTimer timer_;
    QPointer<QWidget> last_;
    std::chrono::steady_clock::time_point deadline_;
};

class ManagerRoadTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        TestApplication();
        // Per-user data that follows the XDG rules then lands under the fixture's root and not in
        // the home directory of whoever runs the test.
        setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
        InstallQtServices();
        InstallDialogServices();
        // Set after both installs, so that the fixture's prompt is the one in force whatever they
        // put there.
        winapi::SetPromptService(&prompt);
        Set("Preference Settings", "DisplayLicense", "0");
        services = ProgramServices();
        // Registration reports 1 and its counterpart does nothing, so the test replaces both
        // process hooks before the application gets its services.
        services.registerProcess = [](const char*) { return 1; };
        services.unregisterProcess = [] {};
        // The manager lists the working directory's profiles.
        previousDirectory = std::filesystem::current_path();
        std::filesystem::create_directories(root + "/work");
        std::filesystem::current_path(root + "/work");
    }
    void TearDown() override {
        // The working directory belongs to the whole process. Without this step later tests in the
        // same program would start in this test's work folder.
        std::filesystem::current_path(previousDirectory);
        UninstallDialogServices();
        unsetenv("XDG_DATA_HOME");
        FrameTest::TearDown();
    }

    // Binary mode keeps the line ends as written. A file that cannot be opened gives an empty
    // string, so the searches in the test fail with a message instead of crashing.
    static std::string ReadAll(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The action's data holds the command id. The isValid check matters because toInt on an empty
    // QVariant gives 0, which would make a separator look like command 0. The result is null when
    // no action matches.
    static QAction* ToolButton(CMainFrame& frame, int32_t id) {
        for (QAction* a : frame.ToolBar()->actions()) {
            if (a->data().isValid() && a->data().toInt() == id) return a;
        }
        return nullptr;
    }

    AppServices services;
    std::filesystem::path previousDirectory;
};

TEST_F(ManagerRoadTest, CtrlMOnDemoListsTheWorkingDirectorysProfilesAndStartWritesTheScript) {
    CMainApp app(services);
    QtAppShell shell(app, QCoreApplication::applicationFilePath());
    AppExtractionHost extraction(app);
    InstallExtractionCommands(shell.Commands(), extraction);
    ProfileManagerCommand profileManager(app, extraction);
    InstallProfileManagerCommand(shell.Commands(), profileManager);
    {
        // The start-up dialogs run inside InitInstance, so the driver has to exist before the
        // call. The scope ends it before the test sends its own keys.
        DialogDriver driver;
        ASSERT_EQ(app.InitInstance(shell, {}), 1);
    }
    CMainFrame* frame = shell.MainFrame();
    ASSERT_NE(frame, nullptr);
    CReportDoc* report = app.currentReportWindow;
    ASSERT_NE(report, nullptr);
    ASSERT_NE(report->GetConnection(), nullptr);

    // A profile of the bookshop database writing one script, and a file
    // that is no profile.
    const std::string work = root + "/work/";
    CServerConnection& connection = *report->GetConnection();
    ASSERT_EQ(connection.UseDatabase("bookshop"), 1);
    {
        CReleaseProfile profile;
        ASSERT_EQ(profile.SetFromDatabase(connection, nullptr, false), 1);
        profile.GetSelection().SelectAll(false);
        CFileOptions& options = profile.GetFileOptions();
        options.baseDirectory = work;
        options.SetDefaultNames();
        options.outputMode = CFileOptions::kSingleFile;
        // Assigned after SetDefaultNames, so that the defaults cannot replace this path. ReadAll
        // looks for the script under the same name later.
        options.singleOutputFile = work + "bookshop.sql";
        options.createFlag = 1;
        options.dropFlag = 0;
        // Two lines on purpose: the manager's list is expected to show just the first, "Road
        // test".
        profile.description = "Road test\r\nsecond line";
        ASSERT_EQ(profile.Save(work + "bookshop.rpf"), 1);
    }
    // The profile was taken while the connection stood in bookshop. Moving to master means the
    // manager starts with a current database that differs from the profile's.
    ASSERT_EQ(connection.UseDatabase("master"), 1);
    // The upper-case extension checks that the mask "*.rpf" finds files whatever their case, and
    // the content checks the line for an unreadable profile. The temporary stream closes at the
    // end of the statement, so the file is complete before the manager reads it.
    std::ofstream(work + "notes.RPF") << "no profile";
    prompt.Clear();

    // The enabled states are brought up to date by hand, because the checks below read them
    // straight from the actions.
    frame->UpdateCommandStates();
    QAction* menuEntry = FindCommandAction(*frame->menuBar(), cmd::kReleaseProfileManager);
    ASSERT_NE(menuEntry, nullptr);
    EXPECT_TRUE(menuEntry->isEnabled());
    QAction* button = ToolButton(*frame, cmd::kReleaseProfileManager);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->text(), "Profiles");

    // Ctrl+M in the report's view opens the manager.
    auto* view = dynamic_cast<QWidget*>(report->GetView());
    ASSERT_NE(view, nullptr);
    // Qt matches a shortcut against the active window, so the frame is activated and the view
    // focused before the key is sent.
    QApplication::setActiveWindow(frame);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_M, Qt::ControlModifier);
    ASSERT_NE(app.profileManager, nullptr);
    // The window can go away while the test still holds it. The QPointer then reads as null, which
    // the closing step relies on.
    QPointer<CProfileManagerDialog> window = static_cast<CProfileManagerDialog*>(app.profileManager);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->pathMask->text().toStdString(), work + "*.rpf");
    ASSERT_EQ(window->list->count(), 2);
    const std::string first = window->list->item(0)->text().toStdString();
    // A line has tab-separated columns: file, database, a third one, description. The inner find
    // gives the first tab and the outer one the second, so the piece before it is
    // "bookshop.rpf\tbookshop". The third column is not compared; rfind in the next check starts
    // at the last tab and yields the description.
    EXPECT_EQ(first.substr(0, first.find('\t', first.find('\t') + 1)), "bookshop.rpf\tbookshop");
    EXPECT_EQ(first.substr(first.rfind('\t')), "\tRoad test");
    EXPECT_EQ(window->list->item(1)->text(), "notes.RPF\t-\t-\t<invalid profile>");
    EXPECT_FALSE(window->delta->isEnabled());

    // A second Ctrl+M raises the same window.
    QApplication::setActiveWindow(frame);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(app.profileManager, window.data());

    // Start Extraction(s) on the profile: a new report window on DEMO, the
    // X-ref file declined, the script written.
    window->list->item(0)->setSelected(true);
    ASSERT_TRUE(window->start->isEnabled());
    EXPECT_FALSE(window->delta->isEnabled()) << "Build Delta Scripts comes with the delta run";
    const int windowsBefore = app.reportWindowCount;
    {
        DialogDriver driver;
        // The click returns after the run, so the window count and the script can be checked
        // straight away.
        window->start->click();
        for (const std::string& s : driver.seen) EXPECT_EQ(s.rfind("unexpected", 0), std::string::npos) << s;
    }
    EXPECT_EQ(app.reportWindowCount, windowsBefore + 1);
    const std::string script = ReadAll(work + "bookshop.sql");
    EXPECT_NE(script.find("create table"), std::string::npos) << script.substr(0, 400);
    EXPECT_NE(script.find("create procedure"), std::string::npos);
    if (window) window->close();
    // No event loop is running here, so a deletion posted by close() would stay pending. Sending
    // it by hand destroys the window, and app.profileManager can then be checked for null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app.profileManager, nullptr);
    app.ExitInstance();
}

}  // namespace
