// The main road of a new user: File New, the SQL Server Connection dialog,
// a login to the embedded DEMO server and a report window titled with user
// and server; a second File New reuses the login through the Connection
// Manager.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "app/qt/app_commands.h"
#include "foundation/application/edit_gen_doc.h"
#include "foundation/application/main_app.h"
#include "foundation/commands/command_ids.h"
#include "foundation/connection/connection_hooks.h"
#include "foundation/connection/connectivity_layer.h"
#include "foundation/connection/server_connection.h"
#include "foundation/qt/app_dialogs.h"
#include "foundation/qt/connection_dialogs.h"
#include "sqlbridge/embedded/embedded.h"
#include "tests/support/qt/demo_app_test.h"
#include "tests/support/qt/qt_test_app.h"
#include "winapi/profile.h"
#include "winapi/prompt.h"

namespace {

using DemoLoginTest = DemoAppTest;

TEST_F(DemoLoginTest, FileNewLogsInToDemoAndOpensAReportWindow) {
    ASSERT_TRUE(layer->IsPresent());
    // A fresh machine: no client identification yet.
    OnNextDialog<CClientIdDialog>([this](CClientIdDialog& dialog) {
        dialog.Edit()->setText("WS01");
        LogInAsSaOnDemo();
        dialog.OkButton()->click();
    });
    ASSERT_TRUE(table.Execute(cmd::kFileNew, AppCommandState(app)));

    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->GetTitle(), "sa@DEMO");
    CServerConnection* connection = windows[0]->GetConnection();
    ASSERT_NE(connection, nullptr);
    EXPECT_EQ(connection->GetStatus(), 1);
    EXPECT_EQ(app.currentReportWindow, windows[0].get());
    EXPECT_EQ(app.presetConnection, nullptr);
    EXPECT_EQ(layer->hostName, "WS01");
    char host[80] = {};
    GetPrivateProfileStringA("Global", "hostname", "", host, sizeof host, "tx.ini");
    EXPECT_STREQ(host, "WS01");
    // The login is remembered for the next one.
    EXPECT_EQ(app.serverName, "DEMO");
    EXPECT_EQ(app.userLogin, "sa");
    // The commands of an available connection are on.
    const CommandState state = AppCommandState(app);
    EXPECT_EQ(state.window, CurrentWindow::Report);
    EXPECT_EQ(state.connectionStatus, 1);
    EXPECT_TRUE(RuleAllows(EnableRule::ReportAvailableConnection, state));
    // While the window's session dialog is open, no other session dialog opens.
    windows[0]->SetDialogOpen(true);
    EXPECT_TRUE(AppCommandState(app).sessionDialogOpen);
    EXPECT_FALSE(RuleAllows(EnableRule::ReportAvailableConnection, AppCommandState(app)));
    windows[0]->SetDialogOpen(false);

    // A second window reuses the login through the Connection Manager.
    OnNextDialog<CConnectionManagerDialog>([](CConnectionManagerDialog& dialog) {
        ASSERT_EQ(dialog.List()->topLevelItemCount(), 1);
        EXPECT_EQ(dialog.List()->topLevelItem(0)->data(0, Qt::UserRole).toString(),
                  "sa@DEMO\tAvailable\t(1 use)");
        dialog.OkButton()->click();
    });
    ASSERT_TRUE(table.Execute(cmd::kFileNew, AppCommandState(app)));
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[1]->GetTitle(), "sa@DEMO");
    EXPECT_EQ(windows[1]->GetConnection()->GetParent(), connection);
    EXPECT_EQ(app.rootConnections.size(), 1u);
    // The login to DEMO asks and warns nothing.
    EXPECT_TRUE(prompt.Messages().empty()) << (prompt.Messages().empty() ? "" : prompt.Messages()[0]);
    // Its start-up and login lines went to the messages window.
    EXPECT_FALSE(messages->Lines().empty());
}

TEST_F(DemoLoginTest, CancelledLoginOpensNoWindow) {
    layer->hostName = "WS01";
    OnNextDialog<CConnectionDialog>([](CConnectionDialog& dialog) { dialog.reject(); });
    app.OnNewConnection();
    EXPECT_TRUE(windows.empty());
    EXPECT_TRUE(app.rootConnections.empty());
    EXPECT_EQ(app.presetConnection, nullptr);
}

}  // namespace
