// The command walk of the program as its main() wires it, on DEMO: from the
// main frame with a logged-in report window, and then with the PVCS report
// window over a copy of the sample version manager folder, every enabled
// command of the menus and the tool bar is run, and every dialog it opens is
// looked into (its "..." buttons pressed) and closed again. The commands
// that hand over to the query tool find the test's stand-in first on PATH;
// the external editor is a program that ends at once.
#include "tests/walk/command_walk.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/frame/edit_gen_view.h"
#include "app/frame/main_frame.h"
#include "app/frame/qt_shell.h"
#include "app/frame/tests/road_test.h"
#include "app/main/program_commands.h"
#include "app/qt/main_menu.h"
#include "extract/qt/manager/delta_dialogs.h"
#include "foundation/application/edit_gen_doc.h"
#include "foundation/application/main_app.h"
#include "foundation/commands/command_ids.h"
#include "foundation/connection/server_connection.h"
#include "foundation/profiles/release_profile.h"
#include "foundation/qt/connection_dialogs.h"
#include "pvcs/logic/pvcs_commands.h"
#include "pvcs/qt/pvcs_dialogs.h"
#include "ui/qt_prompt.h"

namespace {

// The commands the walk runs last, once the others are through.
const std::vector<CommandWalk::Skip> kLast = {
    {cmd::kFileClose, "closes the window the walk stands in"},
    {cmd::kAppExit, "closes the main window"},
};

// The choices of a connection along the road are answered, so that the
// dialogs behind them are reached: the Connection Manager keeps the
// connection it offers, the login dialog signs in to DEMO as sa, the query
// tool gets the database offered, and the delta scripts compare with the
// database first in the list.
void GoOn(QWidget& window) {
    if (auto* target = dynamic_cast<CTargetDatabaseDialog*>(&window)) {
        target->accept();
    } else if (auto* comparison = dynamic_cast<CComparisonDatabaseDialog*>(&window)) {
        comparison->okButton->click();
    } else if (auto* manager = dynamic_cast<CConnectionManagerDialog*>(&window)) {
        if (manager->List()->currentItem() != nullptr) manager->OkButton()->click();
    } else if (auto* login = dynamic_cast<CConnectionDialog*>(&window)) {
        login->Server()->setEditText("DEMO");
        login->User()->setText("sa");
        login->Password()->clear();
        login->OkButton()->click();
    }
}

std::string HostUser() {
    passwd* entry = getpwuid(geteuid());
    return entry != nullptr ? entry->pw_name : "";
}

class CommandWalkTest : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        // Real message boxes, which the walk closes as a user would.
        winapi::SetPromptService(&boxes);
        Keep("XDG_RUNTIME_DIR", root + "/run");
        std::filesystem::create_directory(root + "/run");
        std::filesystem::permissions(root + "/run", std::filesystem::perms::owner_all);
        Keep("PATH", std::string(FAKE_QUERYSMITH_DIR) + ":" + Env("PATH"));
        Keep("QUERYSMITH_RECORD", root + "/querysmith");
        Set("Preference Settings", "ExternalEditor", "true");
        Set("Preference Settings", "HideNews36", "1");
        Set("Global", "hostname", "WS01", "tx.ini");
        // The sample version manager folder, with this user as its superuser.
        const std::string vm = root + "/vm";
        std::filesystem::copy(GANTRY_PVCS_SAMPLE, vm, std::filesystem::copy_options::recursive);
        std::ofstream(vm + "/master.cfg", std::ios::app) << "SUPERUSER = " << HostUser() << "\n";
        Keep("ISLVINI", vm);
        Set("PVCS", "CurProject", "Bookshop");
        std::filesystem::create_directories(vm + "/work/bookshop");
        AddPvcsServices(services, ui, RunRevisionAttributesDialog, GANTRY_REAL_TOOLKIT);
        // The Release Profile Manager lists the working directory.
        previousDirectory = std::filesystem::current_path();
        std::filesystem::create_directories(root + "/work");
        std::filesystem::current_path(root + "/work");
    }

    void TearDown() override {
        std::filesystem::current_path(previousDirectory);
        for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
            if (it->had)
                setenv(it->name.c_str(), it->value.c_str(), 1);
            else
                unsetenv(it->name.c_str());
        }
        RoadTest::TearDown();
    }

    static std::string Env(const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr ? value : "";
    }

    void Keep(const std::string& name, const std::string& value) {
        const char* old = std::getenv(name.c_str());
        kept.push_back({name, old != nullptr, old != nullptr ? old : ""});
        setenv(name.c_str(), value.c_str(), 1);
    }

    // A profile of the bookshop database in the working directory, so that
    // the manager's buttons on a chosen profile are reached.
    void SaveBookshopProfile(CServerConnection& connection) {
        const std::string work = root + "/work/";
        ASSERT_EQ(connection.UseDatabase("bookshop"), 1);
        CReleaseProfile profile;
        ASSERT_EQ(profile.SetFromDatabase(connection, nullptr, false), 1);
        profile.GetSelection().SelectAll(false);
        profile.GetFileOptions().baseDirectory = work;
        profile.GetFileOptions().SetDefaultNames();
        ASSERT_EQ(profile.BuildDatabaseImage(connection, false), 1);
        ASSERT_EQ(profile.Save(work + "bookshop.rpf"), 1);
        ASSERT_EQ(connection.UseDatabase("master"), 1);
    }

    // Walks the frame's commands from the state of `window`, then from the
    // messages window; new child windows are closed and the state brought
    // back after each command.
    void Walk(CMainFrame& frame, CReportDoc& window, CommandWalk& walk) {
        QMdiArea& area = *frame.MdiArea();
        const QList<QMdiSubWindow*> children = area.subWindowList();
        QMdiSubWindow* home = nullptr;
        for (QMdiSubWindow* w : children) {
            auto* child = qobject_cast<CChildFrame*>(w);
            if (child != nullptr && &child->Document() == &window) home = w;
        }
        ASSERT_NE(home, nullptr);
        // The window's text is the path of a script, selected, so that the
        // commands on a selection (Send File among them) are reached.
        const std::string script = root + "/orders.sql";
        std::ofstream(script) << "select 1\n";
        auto* view = dynamic_cast<CEditGenView*>(window.GetView());
        ASSERT_NE(view, nullptr);
        auto closeNewWindows = [&] {
            for (QMdiSubWindow* w : area.subWindowList()) {
                if (children.contains(w)) continue;
                if (auto* child = qobject_cast<CChildFrame*>(w)) child->Document().SetModified(false);
                w->close();
            }
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (frame.ToolBar()->isHidden()) frame.ToolBar()->show();
        };
        walk.Run([&] {
            closeNewWindows();
            area.setActiveSubWindow(home);
            if (view->toPlainText().toStdString() != script || !view->textCursor().hasSelection()) {
                view->setPlainText(QString::fromStdString(script));
                view->selectAll();
            }
        });
        walk.ran.push_back("(from the messages window)");
        walk.Run([&] {
            closeNewWindows();
            frame.ActivateMessagesFrame();
            QCoreApplication::processEvents();
        });
        area.setActiveSubWindow(home);
        // Close Process on the walk's own window, then Exit.
        window.SetModified(false);
        EXPECT_TRUE(walk.RunCommand(cmd::kFileClose, "File > Close Process"));
        EXPECT_TRUE(walk.RunCommand(cmd::kAppExit, "File > Exit"));
        EXPECT_FALSE(frame.isVisible());
        std::cout << "Commands found enabled and run:\n";
        for (const std::string& c : walk.ran) std::cout << "  " << c << "\n";
        std::cout << "Windows opened:\n";
        for (const std::string& w : walk.opened) std::cout << "  " << w << "\n";
        std::cout << "Run last:\n";
        for (const CommandWalk::Skip& s : kLast) std::cout << "  " << s.id << ": " << s.reason << "\n";
        std::cout << std::flush;
        EXPECT_TRUE(walk.faults.empty()) << ::testing::PrintToString(walk.faults);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }

    // Whether a window of the walk had `title` as its last part.
    static bool Opened(const CommandWalk& walk, const std::string& title) {
        return std::any_of(walk.opened.begin(), walk.opened.end(), [&](const std::string& path) {
            return path.size() >= title.size() + 3 &&
                   path.compare(path.size() - title.size() - 3, std::string::npos, " > " + title) == 0;
        });
    }

    struct KeptVariable {
        std::string name;
        bool had;
        std::string value;
    };
    std::vector<KeptVariable> kept;
    std::filesystem::path previousDirectory;
    QtPvcsSessionUi ui;
    QtPromptService boxes;
};

// The program as main() wires it, started and, when it goes, ended.
struct Program {
    explicit Program(AppServices& services)
        : app(services), shell(app, QCoreApplication::applicationFilePath()), commands(app, shell) {
        RoadDialogDriver driver;
        started = app.InitInstance(shell, {}) == 1 && shell.MainFrame() != nullptr;
    }
    ~Program() {
        RoadDialogDriver driver;
        app.ExitInstance();
    }
    CMainApp app;
    QtAppShell shell;
    ProgramCommands commands;
    bool started = false;
};

TEST_F(CommandWalkTest, EveryCommandOfALoggedInReportWindowOpensAndClosesCleanly) {
    Program program(services);
    ASSERT_TRUE(program.started);
    CReportDoc* report = program.app.currentReportWindow;
    ASSERT_NE(report, nullptr);
    ASSERT_NE(report->GetConnection(), nullptr);
    SaveBookshopProfile(*report->GetConnection());
    CommandWalk walk(*program.shell.MainFrame(), kLast, GoOn, std::chrono::seconds(120));
    Walk(*program.shell.MainFrame(), *report, walk);
    // The walk reached as far as the manager's delta scripts.
    EXPECT_TRUE(Opened(walk, "Release Profile Manager"));
    EXPECT_TRUE(Opened(walk, "Delta Script Generation"));
    // Send File handed the script to the query tool's stand-in.
    EXPECT_TRUE(std::filesystem::exists(root + "/querysmith"));
}

TEST_F(CommandWalkTest, EveryCommandOfThePvcsReportWindowOpensAndClosesCleanly) {
    Set("PVCS", "ForcePVCS", "1");
    Program program(services);
    ASSERT_TRUE(program.started);
    ASSERT_NE(program.app.pvcsReportWindow, nullptr);
    CommandWalk walk(*program.shell.MainFrame(), kLast, GoOn, std::chrono::seconds(120));
    Walk(*program.shell.MainFrame(), *program.app.pvcsReportWindow, walk);
    EXPECT_TRUE(Opened(walk, "SQL Object Check-In"));
}

}  // namespace
