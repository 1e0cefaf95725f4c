// The Release Profile Manager on DEMO through the program's own wiring:
// start-up logs in, Ctrl+M opens the one manager window over the working
// directory, which lists the profiles there, a second Ctrl+M raises the same
// window, and Start Extraction(s) on a profile of the bookshop database
// opens a report window and writes the profile's script.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/frame/main_frame.h"
#include "app/frame/qt_shell.h"
#include "app/frame/tests/road_test.h"
#include "app/main/extraction_host.h"
#include "app/qt/main_menu.h"
#include "extract/qt/manager/delta_dialogs.h"
#include "extract/qt/manager/manager_command.h"
#include "extract/qt/manager/manager_window.h"
#include "extract/qt/profile_dialogs.h"
#include "foundation/application/edit_gen_doc.h"
#include "foundation/application/main_app.h"
#include "foundation/commands/command_ids.h"
#include "foundation/connection/server_connection.h"
#include "foundation/profiles/release_profile.h"

namespace {

// Answers start-up's dialogs and the details of the profile each run loads.
class DialogDriver : public RoadDialogDriver {
public:
    DialogDriver()
        : RoadDialogDriver([](QWidget& modal, std::vector<std::string>& seen) {
              auto* details = dynamic_cast<CReleaseProfileDetailsDialog*>(&modal);
              if (details == nullptr) return false;
              seen.push_back("Release Profile Details");
              details->okButton->click();
              return true;
          }) {}
};

// The program as its main() wires it: the frame, the extraction commands
// and the Release Profile Manager command.
struct Program {
    explicit Program(AppServices& services)
        : app(services),
          shell(app, QCoreApplication::applicationFilePath()),
          extraction(app),
          profileManager(app, extraction) {
        InstallExtractionCommands(shell.Commands(), extraction);
        InstallProfileManagerCommand(shell.Commands(), profileManager);
    }
    CMainApp app;
    QtAppShell shell;
    AppExtractionHost extraction;
    ProfileManagerCommand profileManager;
};

class ManagerRoadTest : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        // The manager lists the working directory's profiles.
        previousDirectory = std::filesystem::current_path();
        std::filesystem::create_directories(root + "/work");
        std::filesystem::current_path(root + "/work");
    }
    void TearDown() override {
        std::filesystem::current_path(previousDirectory);
        RoadTest::TearDown();
    }

    static std::string ReadAll(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static QAction* ToolButton(CMainFrame& frame, int32_t id) {
        for (QAction* a : frame.ToolBar()->actions()) {
            if (a->data().isValid() && a->data().toInt() == id) return a;
        }
        return nullptr;
    }

    // The bookshop database's profile "bookshop.rpf" in the working
    // directory, writing one script "bookshop.sql" there.
    void SaveBookshopProfile(CServerConnection& connection) {
        const std::string work = root + "/work/";
        ASSERT_EQ(connection.UseDatabase("bookshop"), 1);
        CReleaseProfile profile;
        ASSERT_EQ(profile.SetFromDatabase(connection, nullptr, false), 1);
        profile.GetSelection().SelectAll(false);
        CFileOptions& options = profile.GetFileOptions();
        options.baseDirectory = work;
        options.SetDefaultNames();
        options.outputMode = CFileOptions::kSingleFile;
        options.singleOutputFile = work + "bookshop.sql";
        options.createFlag = 1;
        options.dropFlag = 0;
        profile.description = "Road test\r\nsecond line";
        ASSERT_EQ(profile.BuildDatabaseImage(connection, false), 1);
        ASSERT_EQ(profile.Save(work + "bookshop.rpf"), 1);
    }

    std::filesystem::path previousDirectory;
};

TEST_F(ManagerRoadTest, CtrlMOnDemoListsTheWorkingDirectorysProfilesAndStartWritesTheScript) {
    Program program(services);
    CMainApp& app = program.app;
    QtAppShell& shell = program.shell;
    {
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
    SaveBookshopProfile(connection);
    ASSERT_EQ(connection.UseDatabase("master"), 1);
    std::ofstream(work + "notes.RPF") << "no profile";
    prompt.Clear();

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
    QApplication::setActiveWindow(frame);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_M, Qt::ControlModifier);
    ASSERT_NE(app.profileManager, nullptr);
    QPointer<CProfileManagerDialog> window = static_cast<CProfileManagerDialog*>(app.profileManager);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->pathMask->text().toStdString(), work + "*.rpf");
    ASSERT_EQ(window->list->count(), 2);
    const std::string first = window->list->item(0)->text().toStdString();
    EXPECT_EQ(first.substr(0, first.find('\t', first.find('\t') + 1)), "bookshop.rpf\tbookshop");
    EXPECT_EQ(first.substr(first.rfind('\t')), "\tRoad test");
    EXPECT_EQ(window->list->item(1)->text(), "notes.RPF\t-\t-\t<invalid profile>");
    EXPECT_FALSE(window->delta->isEnabled());

    // A second Ctrl+M raises the same window.
    QApplication::setActiveWindow(frame);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(app.profileManager, window.data());

    // Start Extraction(s) on the profile: File New on the DEMO login, the
    // profile's details, a new report window and the script.
    window->list->item(0)->setSelected(true);
    ASSERT_TRUE(window->start->isEnabled());
    EXPECT_TRUE(window->delta->isEnabled()) << "Build Delta Scripts on the one profile";
    const int windowsBefore = app.reportWindowCount;
    {
        DialogDriver driver;
        window->start->click();
        EXPECT_EQ(driver.seen, (std::vector<std::string>{"Connection Manager", "Release Profile Details"}));
    }
    EXPECT_EQ(app.reportWindowCount, windowsBefore + 1);
    const std::string script = ReadAll(work + "bookshop.sql");
    EXPECT_NE(script.find("create table"), std::string::npos) << script.substr(0, 400);
    EXPECT_NE(script.find("create procedure"), std::string::npos);
    if (window) window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app.profileManager, nullptr);
    app.ExitInstance();
}

// The query tool as the program sees it: records what it is handed.
class RecordingQueryTool : public SiblingService {
public:
    void OnSchemaToolRequest(unsigned char*, std::size_t) override {}
    void OnDataBackupRequest(unsigned char*, std::size_t) override {}
    void OnDataRestoreRequest(unsigned char*, std::size_t) override {}
    int SendFilesToQueryTool(CServerConnection&, const std::vector<std::string>& sent,
                             const char* database) override {
        files = sent;
        target = database != nullptr ? database : "<none>";
        return 1;
    }
    int SendSessionFiles(CExtractionSession&) override { return 0; }
    std::vector<std::string> files;
    std::string target;
};

// Build Delta Scripts on DEMO: the bookshop profile against the database
// after a procedure was added; the delta dialogs answered as a user would,
// a new report window, the create script of the new procedure, and with
// "ExecuteScripts" on the written scripts handed to the query tool with the
// compared database proposed.
TEST_F(ManagerRoadTest, BuildDeltaScriptsOnDemoWritesTheScriptOfWhatChanged) {
    Program program(services);
    CMainApp& app = program.app;
    RecordingQueryTool queryTool;
    app.siblingService = &queryTool;
    {
        DialogDriver driver;
        ASSERT_EQ(app.InitInstance(program.shell, {}), 1);
    }
    CReportDoc* report = app.currentReportWindow;
    ASSERT_NE(report, nullptr);
    CServerConnection& connection = *report->GetConnection();
    SaveBookshopProfile(connection);
    DBHANDLE h = connection.GetHandle();
    ASSERT_EQ(dbcallrequest(h, "create procedure p_road_new as select 1"), 1);
    ASSERT_EQ(dbendrequest(h), 1);
    ASSERT_EQ(connection.UseDatabase("master"), 1);
    prompt.Clear();

    program.profileManager.Run();
    QPointer<CProfileManagerDialog> window = static_cast<CProfileManagerDialog*>(app.profileManager);
    ASSERT_FALSE(window.isNull());
    ASSERT_EQ(window->list->count(), 1);
    window->list->item(0)->setSelected(true);
    ASSERT_TRUE(window->delta->isEnabled());
    const int windowsBefore = app.reportWindowCount;
    app.reverse.executeScripts = 1;
    {
        RoadDialogDriver driver([](QWidget& modal, std::vector<std::string>& seen) {
            if (auto* database = dynamic_cast<CComparisonDatabaseDialog*>(&modal)) {
                seen.push_back("Comparison Database " + database->list->currentItem()->text().toStdString());
                database->okButton->click();
                return true;
            }
            if (auto* script = dynamic_cast<CDeltaScriptDialog*>(&modal)) {
                seen.push_back("Delta Script Generation");
                script->startButton->click();
                return true;
            }
            return false;
        });
        window->delta->click();
        EXPECT_EQ(driver.seen, (std::vector<std::string>{"Connection Manager", "Comparison Database bookshop",
                                                         "Delta Script Generation"}))
            << "the connection is chosen as File New chooses it";
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "the manager closes for the delta";
    EXPECT_EQ(app.profileManager, nullptr);
    EXPECT_EQ(app.reportWindowCount, windowsBefore + 1);
    const std::string creates = ReadAll(root + "/work/df_creat.sql");
    EXPECT_NE(creates.find("create procedure p_road_new as select 1"), std::string::npos)
        << creates.substr(0, 400);
    EXPECT_FALSE(std::filesystem::exists(root + "/work/df_alter.sql")) << "no table gained columns";
    ASSERT_FALSE(queryTool.files.empty()) << "the scripts go to the query tool";
    EXPECT_NE(queryTool.files.back().find("df_creat.sql"), std::string::npos)
        << "the create script comes last";
    EXPECT_EQ(queryTool.target, "bookshop");
    EXPECT_EQ(app.reverse.executeScripts, 1) << "the setting comes back";
    app.siblingService = nullptr;
    app.ExitInstance();
}

}  // namespace
