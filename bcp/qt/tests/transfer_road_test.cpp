// The BCP road of a new user, offscreen, through the menu commands: a login
// to DEMO, BCP Transfer, a text export of a table into a new file, then,
// with the same job list, an import of that file (one line given a bad
// date) into an empty copy of the table. The report window shows both runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "app/qt/app_commands.h"
#include "bcp/bcp_session.h"
#include "bcp/qt/bcp_commands.h"
#include "bcp/qt/job_dialogs.h"
#include "bcp/qt/transfer_dialog.h"
#include "bcp/tests/bcp_test_support.h"
#include "foundation/application/edit_gen_doc.h"
#include "foundation/application/main_app.h"
#include "foundation/commands/command_ids.h"
#include "foundation/connection/connection_hooks.h"
#include "foundation/connection/connectivity_layer.h"
#include "foundation/connection/server_connection.h"
#include "foundation/qt/connection_dialogs.h"
#include "sqlbridge/embedded/embedded.h"
#include "tests/support/qt/demo_app_test.h"
#include "tests/support/qt/qt_test_app.h"
#include "winapi/prompt.h"

namespace {

using namespace transfer;
using bcptest::ReadFile;
using bcptest::WriteFile;

class TransferRoadTest : public DemoAppTest {
protected:
    void SetUp() override {
        DemoAppTest::SetUp();
        data = root + "/files/";
        std::filesystem::create_directory(data);
        layer->hostName = "WS01";
        InstallBcpCommands(table, app, [] { return nullptr; });
    }
    // The demo catalogue with an empty copy of the customers.
    std::string DemoCatalogue() override {
        WriteFile(root + "/demo.catalogue",
                  ReadFile(GANTRY_DEMO_CATALOGUE_SOURCE) +
                      "\ntable customers_copy <<END\ncust_id int\nname varchar(40)\ncity "
                      "varchar(30) null\nsince datetime\nEND\n");
        return root + "/demo.catalogue";
    }

    bool Run(int32_t command) { return table.Execute(command, AppCommandState(app)); }
    bool Enabled(int32_t command) { return table.IsEnabled(command, AppCommandState(app)); }

    // BCP Transfer from the menu; the dialog it opened.
    CBcpTransferDialog* OpenTransfer() {
        EXPECT_TRUE(Run(cmd::kBcpTransfer));
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = dynamic_cast<CBcpTransferDialog*>(widget);
                dialog != nullptr && dialog->isVisible()) {
                return dialog;
            }
        }
        ADD_FAILURE() << "no BCP Data Transfer dialog";
        return nullptr;
    }
    static int Row(QListWidget* list, const QString& name) {
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->text().section('\t', 0, 0) == name) return i;
        }
        ADD_FAILURE() << "no line " << name.toStdString();
        return -1;
    }
    static void Pick(QListWidget* list, const QString& name) {
        list->clearSelection();
        list->setCurrentRow(Row(list, name), QItemSelectionModel::ClearAndSelect);
    }
    // "BCP Job Details" takes the text format.
    static void TextFormatInDetails() {
        OnNextDialog<CBcpJobDetailsDialog>([](CBcpJobDetailsDialog& details) {
            details.textButton->setChecked(true);
            details.accept();
        });
    }
    std::string Report() const {
        std::string text;
        for (const std::string& line : windows[0]->Lines()) text += line + "\n";
        return text;
    }

    std::string data;
};

TEST_F(TransferRoadTest, ExportThenImportWithABadDateOnDemo) {
    LogInAsSaOnDemo();
    ASSERT_TRUE(Run(cmd::kFileNew));
    ASSERT_EQ(windows.size(), 1u);
    CReportDoc& report = *windows[0];
    ASSERT_TRUE(Enabled(cmd::kBcpTransfer));

    CBcpTransferDialog* dialog = OpenTransfer();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(report.GetReportKind(), CReportDoc::kKindBcp);
    EXPECT_EQ(report.GetTitle(), "sa@DEMO - BCP Report");
    // While the dialog is open the window stays, and no session dialog opens.
    EXPECT_TRUE(report.IsDialogOpen());
    EXPECT_FALSE(Enabled(cmd::kBcpTransfer));
    EXPECT_FALSE(Enabled(cmd::kScriptExtraction));
    EXPECT_FALSE(report.SaveModified());
    prompt.Clear();

    // The user's folder, then the shop's database.
    dialog->directoryField->setText(QString::fromStdString(data + "*.txt"));
    emit dialog->directoryField->textEdited(dialog->directoryField->text());
    emit dialog->databaseCombo->activated(dialog->databaseCombo->findText(QStringLiteral("bookshop")));
    EXPECT_EQ(dialog->databaseCombo->currentText(), QStringLiteral("bookshop"));
    Pick(dialog->tableList, QStringLiteral("customers"));
    EXPECT_EQ(dialog->tableList->item(Row(dialog->tableList, QStringLiteral("customers")))->text(),
              QStringLiteral("customers\t\t\t\t\t\t\t3"));
    Pick(dialog->fileList, QStringLiteral("<new>"));
    ASSERT_TRUE(dialog->Button(kNewExport)->isEnabled());
    prompt.QueuePath(data + "customers.txt");
    TextFormatInDetails();
    dialog->Button(kNewExport)->click();
    ASSERT_EQ(dialog->jobList->count(), 1);
    EXPECT_EQ(dialog->jobList->item(0)->text(), QStringLiteral("+\tT:\tcustomers\t>>>\tcustomers.txt"));
    dialog->Button(kStart)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(report.IsDialogOpen());
    EXPECT_TRUE(Enabled(cmd::kBcpTransfer));
    const std::string exported = ReadFile(data + "customers.txt");
    std::vector<std::string> lines;
    std::istringstream in(exported);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u) << exported;
    EXPECT_EQ(lines[0].substr(0, 20), "1\tLibrairie du Pont\t");
    EXPECT_NE(Report().find("Starting BCP Transfer Jobs"), std::string::npos) << Report();
    EXPECT_NE(Report().find("Execution Status : SUCCEED"), std::string::npos) << Report();

    // The second line's date goes bad.
    std::string& bad = lines[1];
    bad = bad.substr(0, bad.rfind('\t') + 1) + "13/45/1996\r";
    std::string imported;
    for (const std::string& line : lines) imported += line + "\n";
    WriteFile(data + "bad.txt", imported);

    // The same job list comes back; the export is set aside.
    dialog = OpenTransfer();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->jobList->count(), 1);
    dialog->Button(kToggle)->click();
    EXPECT_EQ(dialog->jobList->item(0)->text().left(1), QStringLiteral("-"));
    Pick(dialog->tableList, QStringLiteral("customers_copy"));
    Pick(dialog->fileList, QStringLiteral("bad.txt"));
    ASSERT_TRUE(dialog->Button(kNewImport)->isEnabled());
    TextFormatInDetails();
    dialog->Button(kNewImport)->click();
    ASSERT_EQ(dialog->jobList->count(), 2);
    EXPECT_EQ(dialog->jobList->item(1)->text(), QStringLiteral("+\tT:\tcustomers_copy\t<<<\tbad.txt"));
    dialog->Button(kStart)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(report.IsDialogOpen());
    EXPECT_NE(Report().find("2 rows inserted"), std::string::npos) << Report();
    EXPECT_NE(Report().find("1 rows rejected"), std::string::npos) << Report();
    EXPECT_NE(ReadFile(data + "bad.err").find("13/45/1996"), std::string::npos);
    auto* session = dynamic_cast<CBcpSession*>(report.GetSession());
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->GetConnection()->GetRowCount("customers_copy", false), 2);

    // Close clears the window's dialog-open flag too.
    dialog = OpenTransfer();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(report.IsDialogOpen());
    dialog->Button(kClose)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(report.IsDialogOpen());
}

}  // namespace
