// Offscreen tests of "SQL Server Connection", "Connection Manager" and "Target
// Database" on the embedded server.
#include "foundation/qt/connection_dialogs.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "foundation/connection/connection_hooks.h"
#include "foundation/connection/connectivity_layer.h"
#include "foundation/connection/server_connection.h"
#include "sqlbridge/embedded/embedded.h"
#include "tests/support/qt/field_checks.h"
#include "tests/support/qt/qt_test_app.h"
#include "tests/support/qt/recording_help.h"
#include "tests/support/scripted_prompt.h"

namespace {

// Searches the embedded server's journal for a "connect" entry. A server without a journal counts
// as not connected.
bool Connected(const std::string& server) {
    const sqlbridge::embedded::Journal* journal = sqlbridge::embedded::JournalOf(server);
    if (journal == nullptr) {
        return false;
    }
    for (const auto& entry : journal->Entries()) {
        if (entry.kind == "connect") {
            return true;
        }
    }
    return false;
}

// Members are built in the order written and destroyed in reverse, so the prompt exists before the
// scope that refers to it and outlives it. Google Test builds a new fixture for each test, so
// journal entries and messages are not carried over by these members.
class ConnectionDialogTest : public ::testing::Test {
protected:
    ConnectionDialogTest() { TestApp(); }

    winapi::ScriptedPrompt prompt;
    winapi::PromptScope scope{prompt};
    CConnectivityLayer layer;
    sqlbridge::embedded::Fixture server{"DLGSRV"};
};

TEST_F(ConnectionDialogTest, OpensOnTheConnectionsValuesWithAMaskedPassword) {
    // Set before the dialog is built, because the timeout field is expected to open with the
    // layer's value.
    layer.loginTimeout = 45;
    CServerConnection connection("DLGSRV", "sa", "hidden");
    CConnectionDialog dialog(connection);
    fieldcheck::ExpectEveryMnemonicHasItsField(dialog);
    EXPECT_EQ(dialog.windowTitle(), "SQL Server Connection");
    EXPECT_EQ(dialog.Server()->currentText(), "DLGSRV");
    EXPECT_GE(dialog.Server()->findText("DLGSRV"), 0);
    EXPECT_EQ(dialog.User()->text(), "sa");
    EXPECT_EQ(dialog.Password()->text(), "hidden");
    EXPECT_EQ(dialog.Password()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dialog.Timeout()->text(), "45");
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    // Emptying the user name alone must turn OK off, with the server still filled in.
    dialog.User()->clear();
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
}

TEST_F(ConnectionDialogTest, TimeoutOutOfRangeShowsTheRangeMessageAndDoesNotLogIn) {
    // 0 and 121 lie just outside the two ends of the range 1 to 120, and "x" is no number at all;
    // the three must be refused alike.
    for (const char* timeout : {"0", "121", "x"}) {
        SCOPED_TRACE(timeout);
        // The prompt lives through all three passes, so without this the count of one message
        // would fail on the second value.
        prompt.Clear();
        CServerConnection connection("DLGSRV", "sa", "");
        CConnectionDialog dialog(connection);
        dialog.Timeout()->setText(timeout);
        dialog.show();
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(prompt.Messages().size(), 1u);
        EXPECT_NE(prompt.Messages()[0].find("Please enter an integer between 1 and 120."), std::string::npos);
        // The message alone would not prove that the login was held back; the journal shows that
        // no connection reached the server.
        EXPECT_FALSE(Connected("DLGSRV"));
        EXPECT_EQ(connection.GetStatus(), 0);
    }
}

TEST_F(ConnectionDialogTest, OkLogsInAndTakesTheTimeout) {
    // The connection starts out blank, so the server and user checked after exec() must have come
    // from the fields.
    CServerConnection connection("", "", "");
    CConnectionDialog dialog(connection);
    dialog.Server()->setEditText("DLGSRV");
    QTest::keyClicks(dialog.User(), "sa");
    dialog.Timeout()->setText("12");
    // exec() blocks in its own event loop, so the click is queued beforehand and runs once that
    // loop starts. The dialog is the timer's context object, which drops the click if the dialog
    // is destroyed first.
    QTimer::singleShot(0, &dialog, [&] { QTest::mouseClick(dialog.OkButton(), Qt::LeftButton); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(connection.GetStatus(), 1);
    EXPECT_EQ(connection.GetServer(), "DLGSRV");
    EXPECT_EQ(connection.GetUser(), "sa");
    EXPECT_EQ(layer.loginTimeout, 12);
    EXPECT_TRUE(Connected("DLGSRV"));
}

TEST_F(ConnectionDialogTest, FailedLoginKeepsTheDialogOpen) {
    CServerConnection connection("DLGSRV", "nobody", "wrong");
    CConnectionDialog dialog(connection);
    // Shown with show() rather than exec(), since a dialog that rightly stays open would never let
    // exec() return.
    dialog.show();
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(connection.GetStatus(), 0);
    EXPECT_FALSE(prompt.Messages().empty());  // the login told why
}

TEST_F(ConnectionDialogTest, HelpOpensContext106) {
    RecordingHelp help;
    CServerConnection connection("DLGSRV", "sa", "");
    CConnectionDialog dialog(connection);
    QTest::mouseClick(dialog.HelpButton(), Qt::LeftButton);
    // F1 is sent to the user field and not to the dialog, so the key has to be passed up from a
    // child before help opens. The click and the key add one entry each.
    QTest::keyClick(dialog.User(), Qt::Key_F1);
    EXPECT_EQ(help.contexts, (std::vector<int32_t>{106, 106}));
}

// The target database: the list of the server's databases with the proposed
// one (else the connection's current one) selected; OK only takes a
// database the login can use, and leaves the connection where it was.
TEST_F(ConnectionDialogTest, TargetDatabaseTakesOnlyAUsableDatabase) {
    server.Login("clerk", "", "sales");
    server.Database("sales").User("clerk", "clerk");
    server.Database("stock").User("clerk", "clerk");
    // "shop" is declared without clerk as a user, which makes it a database that appears in the
    // list but cannot be used.
    server.Database("shop");
    CServerConnection connection("DLGSRV", "clerk", "");
    ASSERT_EQ(connection.Connect(), 1);
    // Gives the connection a current database, which is both the fallback selection and the value
    // that must survive the dialog.
    ASSERT_EQ(connection.UseDatabase("sales"), 1);
    prompt.Clear();

    struct Preselect {
        const char* proposed;
        const char* selected;
    };
    // "stock" is on the server and is selected as proposed; "nosuch" is not in the list, so the
    // selection falls back on "sales", the connection's current database.
    for (const Preselect& p :
         {Preselect{"stock", "stock"}, Preselect{"", "sales"}, Preselect{"nosuch", "sales"}}) {
        CTargetDatabaseDialog dialog(connection, p.proposed);
        EXPECT_EQ(dialog.windowTitle(), "Target Database");
        ASSERT_NE(dialog.List()->currentItem(), nullptr) << p.proposed;
        EXPECT_EQ(dialog.List()->currentItem()->text(), p.selected) << p.proposed;
        EXPECT_FALSE(dialog.List()->findItems("shop", Qt::MatchExactly).isEmpty());
    }

    CTargetDatabaseDialog dialog(connection, "shop");
    fieldcheck::ExpectEveryMnemonicHasItsField(dialog);
    dialog.show();
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    // An unfinished dialog has the result 0, the same value as Rejected, so it is the visibility
    // check above that shows the dialog is still open.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(dialog.GetDatabase().empty());
    // The server's refusal is shown first, then the dialog's own message.
    EXPECT_EQ(prompt.Last().text, kUnusableDatabaseMessage);
    // Trying the refused database must not move the connection away from "sales".
    EXPECT_EQ(connection.GetDatabase(), "sales");

    prompt.Clear();
    // The same dialog is used again, so this also checks that a refusal leaves it ready for
    // another choice.
    dialog.List()->setCurrentItem(dialog.List()->findItems("stock", Qt::MatchExactly).first());
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetDatabase(), "stock");
    // Even an accepted choice is only reported through GetDatabase; the connection itself stays in
    // "sales".
    EXPECT_EQ(connection.GetDatabase(), "sales") << ::testing::PrintToString(prompt.Messages());
    // Other messages are tolerated; only one with the word "unusable" fails the test.
    for (const std::string& m : prompt.Messages()) EXPECT_EQ(m.find("unusable"), std::string::npos) << m;
}

// Holds three root connections in different states: status 1 is listed as Available, 14 as Busy,
// and the one whose status is never set as Unusable. The copies are declared last and so destroyed
// first, before the root they were made from.
class ConnectionManagerTest : public ::testing::Test {
protected:
    ConnectionManagerTest() {
        TestApp();
        available.SetStatus(1, true);
        busy.SetStatus(14, true);
        // Each copy counts as a use of its root: the root and its two copies give the "(3 uses)"
        // expected below, while a root without copies shows "(1 use)".
        children.push_back(std::make_unique<CServerConnection>(available));
        children.push_back(std::make_unique<CServerConnection>(available));
    }

    CServerConnection available{"DEMO", "sa", ""};
    CServerConnection busy{"PROD", "dbo", ""};
    CServerConnection unusable{"TEST", "guest", ""};
    std::vector<std::unique_ptr<CServerConnection>> children;
};

TEST_F(ConnectionManagerTest, ListsEveryRootWithStatusAndUses) {
    CConnectionManagerDialog dialog({&unusable, &available, &busy}, &available);
    fieldcheck::ExpectEveryMnemonicHasItsField(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Connection Manager");
    ASSERT_EQ(dialog.List()->topLevelItemCount(), 3);
    // The whole row is kept as one tab-separated string in the first column's user data; the
    // visible columns show its parts, such as the status in column 1.
    const auto line = [&](int i) { return dialog.List()->topLevelItem(i)->data(0, Qt::UserRole).toString(); };
    EXPECT_EQ(line(0), "guest@TEST\tUnusable\t(1 use)");
    EXPECT_EQ(line(1), "sa@DEMO\tAvailable\t(3 uses)");
    EXPECT_EQ(line(2), "dbo@PROD\tBusy\t(1 use)");
    EXPECT_EQ(dialog.List()->topLevelItem(1)->text(1), "Available");
    EXPECT_EQ(dialog.List()->currentItem(), dialog.List()->topLevelItem(1));
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    EXPECT_TRUE(dialog.DeleteButton()->isEnabled());
}

TEST_F(ConnectionManagerTest, BusyChoiceRefusesOkAndDoubleClick) {
    CConnectionManagerDialog dialog({&available, &busy}, &available);
    dialog.show();
    dialog.List()->setCurrentItem(dialog.List()->topLevelItem(1));
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    EXPECT_FALSE(dialog.DeleteButton()->isEnabled());
    // A direct accept() and the double click below both go round the disabled OK button, so the
    // dialog itself has to refuse a busy connection.
    dialog.accept();
    emit dialog.List()->itemDoubleClicked(dialog.List()->topLevelItem(1), 0);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
}

TEST_F(ConnectionManagerTest, OkNewAndCancel) {
    {
        CConnectionManagerDialog dialog({&busy, &available}, &available);
        QTimer::singleShot(0, &dialog, [&] { QTest::mouseClick(dialog.OkButton(), Qt::LeftButton); });
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        EXPECT_EQ(dialog.GetChosen(), &available);
    }
    {
        CConnectionManagerDialog dialog({&available}, &available);
        QTimer::singleShot(0, &dialog, [&] { QTest::mouseClick(dialog.NewButton(), Qt::LeftButton); });
        // New closes the dialog with a code of its own, neither Accepted (1) nor Rejected (0),
        // which lets the caller tell it from the other two.
        EXPECT_EQ(dialog.exec(), 145);
    }
    {
        // Nothing is preselected here, so cancelling must also work without a current choice.
        CConnectionManagerDialog dialog({&available}, nullptr);
        QTimer::singleShot(0, &dialog, [&] { dialog.reject(); });
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    }
}

}  // namespace
