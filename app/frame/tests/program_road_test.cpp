// The first road of a new user through the program's own wiring: start-up
// with an empty command line shows the cross-reference failure once and the
// What's New window, File New asks the client identification and logs in to
// the embedded DEMO server through the SQL Server Connection dialog, and a
// report window titled with user and server opens in the main frame. The
// menu's File New then reuses the login through the Connection Manager.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "app/frame/main_frame.h"
#include "app/frame/qt_shell.h"
#include "app/frame/tests/road_test.h"
#include "app/frame/whats_new_dialog.h"
#include "app/qt/main_menu.h"
#include "app/qt/qt_services.h"
#include "foundation/application/edit_gen_doc.h"
#include "foundation/application/main_app.h"
#include "foundation/commands/command_ids.h"
#include "foundation/commands/menu_layout.h"
#include "foundation/connection/server_connection.h"
#include "foundation/qt/app_dialogs.h"
#include "foundation/qt/connection_dialogs.h"

namespace {

using DialogDriver = RoadDialogDriver;

class ProgramRoadTest : public RoadTest {
protected:
    static std::vector<CChildFrame*> ReportFrames(CMainFrame& frame) {
        std::vector<CChildFrame*> reports;
        for (QMdiSubWindow* w : frame.MdiArea()->subWindowList()) {
            auto* child = qobject_cast<CChildFrame*>(w);
            if (child != nullptr && dynamic_cast<CReportDoc*>(&child->Document()) != nullptr)
                reports.push_back(child);
        }
        return reports;
    }
};

}  // namespace

TEST_F(ProgramRoadTest, FirstStartLogsInToDemoAndOpensItsReportWindow) {
    CMainApp app(services);
    QtAppShell shell(app, QCoreApplication::applicationFilePath());
    {
        DialogDriver driver;
        ASSERT_EQ(app.InitInstance(shell, {}), 1);
        EXPECT_EQ(driver.seen,
                  (std::vector<std::string>{"What's New", "Client Identification", "SQL Server Connection"}));
    }
    // The cross-reference library is linked and took the program's list: no box.
    EXPECT_EQ(prompt.Messages(), std::vector<std::string>{});

    CMainFrame* frame = shell.MainFrame();
    ASSERT_NE(frame, nullptr);
    std::vector<CChildFrame*> reports = ReportFrames(*frame);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]->windowTitle(), "sa@DEMO");
    EXPECT_EQ(frame->ActiveChild(), reports[0]);
    auto* report = dynamic_cast<CReportDoc*>(&reports[0]->Document());
    EXPECT_EQ(app.currentReportWindow, report);
    ASSERT_NE(report->GetConnection(), nullptr);
    EXPECT_EQ(report->GetConnection()->GetStatus(), 1);
    EXPECT_EQ(report->GetView()->GetText().rfind("Welcome to Gantry.", 0), 0u);
    EXPECT_EQ(Get("Global", "hostname", "tx.ini"), "WS01");

    // The messages window holds the connectivity layer's lines.
    ASSERT_NE(app.messagesWindow, nullptr);
    const std::vector<std::string>& lines = app.messagesWindow->Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].rfind("Host Message: ", 0), 0u) << lines[0];

    // The menu of a report window, with the commands of an available connection.
    EXPECT_EQ(frame->MenuResource(), kMenuReport);
    QAction* fileNew = FindCommandAction(*frame->menuBar(), cmd::kFileNew);
    ASSERT_NE(fileNew, nullptr);
    EXPECT_TRUE(fileNew->isEnabled());
    EXPECT_TRUE(FindCommandAction(*frame->menuBar(), cmd::kEditFile)->isEnabled());

    // Ctrl+N in the report's view: the login is offered again by the Connection Manager.
    {
        auto* view = dynamic_cast<QWidget*>(report->GetView());
        ASSERT_NE(view, nullptr);
        QApplication::setActiveWindow(frame);
        view->setFocus();
        DialogDriver driver;
        QTest::keyClick(view, Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(driver.seen, std::vector<std::string>{"Connection Manager"});
    }
    reports = ReportFrames(*frame);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1]->windowTitle(), "sa@DEMO");
    EXPECT_EQ(app.rootConnections.size(), 1u);
    EXPECT_EQ(app.reportWindowCount, 2);

    // Cancelled in the Connection Manager (File New of the menu): no window
    // without a connection.
    {
        DialogDriver driver;
        driver.managerChooses = false;
        fileNew->trigger();
        EXPECT_EQ(driver.seen, std::vector<std::string>{"Connection Manager"});
    }
    EXPECT_EQ(ReportFrames(*frame).size(), 2u);
    EXPECT_EQ(app.presetConnection, nullptr);

    // Exit from the menu saves the login for the next start.
    FindCommandAction(*frame->menuBar(), cmd::kAppExit)->trigger();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(app.reportWindowCount, 0);
    EXPECT_EQ(Get("Connection Parameters", "ServerName"), "DEMO");
    EXPECT_EQ(Get("Connection Parameters", "UserLogin"), "sa");
    app.ExitInstance();
}
