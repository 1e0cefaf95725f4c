// Offscreen: the BCP Data Transfer dialog's wiring to its model on an
// embedded server (captions, lists, selections, job buttons, start, close
// and the backup/restore panel).
#include "bcp/qt/transfer_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "../../../foundation/connection/tests/connection_test.h"
#include "bcp/bcp_job.h"
#include "bcp/logic/tests/transfer_test_support.h"
#include "bcp/tests/bcp_test_support.h"
#include "tests/support/qt/field_checks.h"
#include "tests/support/qt/qt_test_app.h"
#include "tests/support/qt/recording_help.h"

namespace bcptest {
namespace {

using namespace transfer;

class TransferDialogTest : public conntest::ServerTest {
protected:
    TransferDialogTest() {
        TestApp();
        server->Database("shop")
            .Table("orders", {"id int", "total int"})
            .Rows("orders", {{"1", "10"}, {"2", "20"}});
        WriteFile(folder / "orders.dat", "1\t10\r\n");
        connection = &Login();
        EXPECT_EQ(connection->UseDatabase("shop"), 1);
        session = std::make_unique<FakeSession>(*connection);
        session->jobList.dataDirectory = folder.path();
        options.promptNewFile = false;
        options.newJobDetails = false;
        options.defaultFormat = 1;
    }

    static QString Line(QListWidget* list, int row) { return list->item(row)->text(); }

    TempFolder folder;
    CServerConnection* connection = nullptr;
    std::unique_ptr<FakeSession> session;
    TransferOptions options;
    RecordingHelp help;
};

TEST_F(TransferDialogTest, ShowsTheListsAndMakesAJobFromTheSelection) {
    QPointer<CBcpTransferDialog> dialog = new CBcpTransferDialog(*session, options, false, nullptr);
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("BCP Data Transfer"));
    EXPECT_EQ(dialog->Button(kStart)->text(), QStringLiteral("&Start Job List !"));
    EXPECT_EQ(static_cast<QGroupBox*>(dialog->Control(kDatabaseBox))->title(), QStringLiteral("D&atabase"));
    EXPECT_EQ(dialog->databaseCombo->currentText(), QStringLiteral("shop"));
    ASSERT_EQ(dialog->tableList->count(), 1);
    EXPECT_EQ(Line(dialog->tableList, 0), QStringLiteral("orders\t\t\t\t\t\t\t?"));
    ASSERT_EQ(dialog->fileList->count(), 2);
    EXPECT_EQ(Line(dialog->fileList, 0), QStringLiteral("<new>"));
    EXPECT_TRUE(dialog->Control(kPanelFrame)->isHidden());
    EXPECT_FALSE(dialog->Button(kNewExport)->isEnabled());
    EXPECT_FALSE(dialog->Button(kStart)->isEnabled());

    dialog->tableList->item(0)->setSelected(true);
    // The count was made on demand.
    EXPECT_EQ(Line(dialog->tableList, 0), QStringLiteral("orders\t\t\t\t\t\t\t2"));
    EXPECT_TRUE(dialog->tableList->item(0)->isSelected());
    dialog->fileList->item(0)->setSelected(true);
    EXPECT_TRUE(dialog->Button(kNewExport)->isEnabled());
    EXPECT_FALSE(dialog->Button(kNewImport)->isEnabled());
    dialog->Button(kNewExport)->click();
    ASSERT_EQ(dialog->jobList->count(), 1);
    EXPECT_EQ(Line(dialog->jobList, 0), QStringLiteral("+\tT:\torders\t>>>\torders.txt"));
    EXPECT_TRUE(dialog->Button(kStart)->isEnabled());
    dialog->Button(kToggle)->click();
    EXPECT_EQ(dialog->Button(kToggle)->text(), QStringLiteral("Ena&ble"));
    EXPECT_FALSE(dialog->Button(kStart)->isEnabled());
    dialog->Button(kToggle)->click();

    // A refused check keeps the dialog; a start runs the list and ends it.
    session->checkAnswer = 0;
    dialog->Button(kStart)->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(session->runs, 0);
    session->checkAnswer = 1;
    dialog->Button(kStart)->click();
    EXPECT_EQ(session->runs, 1);
    EXPECT_FALSE(dialog->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
}

TEST_F(TransferDialogTest, TheDirectoryFieldIsTakenByTheNextAction) {
    QPointer<CBcpTransferDialog> dialog = new CBcpTransferDialog(*session, options, false, nullptr);
    dialog->directoryField->setText(QString::fromStdString(folder.path() + "*.none"));
    emit dialog->directoryField->textEdited(dialog->directoryField->text());
    // Choosing the database stores the fields.
    emit dialog->databaseCombo->activated(dialog->databaseCombo->findText(QStringLiteral("shop")));
    EXPECT_EQ(session->jobList.fileMask, "*.none");
    EXPECT_EQ(session->jobList.dataDirectory, folder.path());
    dialog->Button(kClose)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
}

TEST_F(TransferDialogTest, BackupAndRestoreShowsOnlyTheJobListAndThePanel) {
    session->jobList.AddJob(std::make_unique<CBcpJob>(
        CBcpJob::kTextExport, "shop", "orders", 2, folder.path(), "orders.txt", 0, 1, CBcpJob::kNoFileTime));
    CBcpTransferDialog dialog(*session, options, true, nullptr);
    fieldcheck::ExpectEveryMnemonicHasItsField(dialog);
    dialog.show();
    EXPECT_TRUE(dialog.Control(kTableList)->isHidden());
    EXPECT_TRUE(dialog.Control(kDirectoryBox)->isHidden());
    EXPECT_FALSE(dialog.Control(kPanelFrame)->isHidden());
    EXPECT_EQ(static_cast<QLabel*>(dialog.Control(kPanelText))->text(),
              QStringLiteral(
                  "The Job List below contains one or more enabled BCP job(s) ready to backup the data of "
                  "table(s) located into the database 'shop'."));
    EXPECT_EQ(dialog.Button(kClose)->text(), QStringLiteral("Cancel"));
    EXPECT_FALSE(dialog.Button(kLoadProfile)->isEnabled());
    EXPECT_FALSE(dialog.Button(kRemove)->isEnabled());
    EXPECT_TRUE(dialog.Button(kStart)->isEnabled());
    dialog.Button(kStart)->click();
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(dialog.Logic().RunResult(), 1);
}

}  // namespace
}  // namespace bcptest
