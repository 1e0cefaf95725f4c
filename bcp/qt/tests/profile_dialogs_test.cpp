// Offscreen: the table filter, file mask, profile save, profile details and
// job deletion dialogs.
#include "bcp/qt/profile_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "bcp/logic/change_identification_logic.h"
#include "bcp/logic/column_assignment_logic.h"
#include "bcp/logic/file_mask_logic.h"
#include "bcp/logic/job_details_logic.h"
#include "bcp/logic/native_options_logic.h"
#include "bcp/logic/profile_details_logic.h"
#include "bcp/logic/profile_save_logic.h"
#include "bcp/logic/table_filter_logic.h"
#include "bcp/logic/text_options_logic.h"
#include "bcp/qt/assignment_dialogs.h"
#include "bcp/qt/job_dialogs.h"
#include "bcp/tests/bcp_test_support.h"
#include "foundation/catalogue/kind_object_list.h"
#include "foundation/core/file_utils.h"
#include "tests/support/qt/field_checks.h"
#include "tests/support/qt/recording_help.h"

namespace bcptest {
namespace {

class ProfileDialogsTest : public BcpTest {
protected:
    CBcpProfile profile{946684800};
    RecordingHelp help;
};

TEST_F(ProfileDialogsTest, TableFilterFollowsItsBoxesAndWritesOnOk) {
    CKindObjectList& list = *profile.GetTableList();
    list.owner = "sales";
    list.dateFrom = "01/01/2000";
    list.dateTo = "12/31/2000";
    TableFilterLogic model(list, {"dbo", "sales"});
    CBcpTableFilterDialog dialog(model);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Table's Filter"));
    EXPECT_TRUE(dialog.noFilter->isChecked());
    EXPECT_FALSE(dialog.dateFrom->isEnabled());
    EXPECT_EQ(dialog.dateFrom->text(), QString());
    QTest::mouseClick(dialog.ownerMask, Qt::LeftButton);
    EXPECT_FALSE(dialog.noFilter->isChecked());
    EXPECT_EQ(dialog.owner->currentText(), QStringLiteral("sales"));
    QTest::mouseClick(dialog.dateMask, Qt::LeftButton);
    EXPECT_EQ(dialog.dateFrom->text(), QStringLiteral("01/01/2000"));
    dialog.dateTo->setText(QStringLiteral("02/30/2000"));
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(list.ownerChoice, 0);
    dialog.dateTo->setText(QStringLiteral("02/29/2000"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(list.ownerChoice, 1);
    EXPECT_EQ(list.dateTo, "02/29/2000");
    QTest::mouseClick(dialog.helpButton, Qt::LeftButton);
    EXPECT_EQ(help.contexts, std::vector<int32_t>{122});
}

TEST_F(ProfileDialogsTest, FileMaskShowsTheRangeOnlyWhileItsMaskIsOn) {
    FileMaskLogic model(profile);
    CBcpFileMaskDialog dialog(model);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Data File's Mask"));
    EXPECT_EQ(dialog.mask->text(), QStringLiteral("*.dat;*.txt"));
    EXPECT_EQ(dialog.dateFrom->text(), QString());
    QTest::mouseClick(dialog.dateMask, Qt::LeftButton);
    EXPECT_EQ(dialog.dateTo->text().toStdString(), MonthDayYear(946684800));
    dialog.mask->setText(QStringLiteral("*.csv"));
    dialog.reject();
    EXPECT_EQ(profile.fileMask, CBcpProfile::kDefaultFileMask);
    dialog.accept();
    EXPECT_EQ(profile.fileMask, "*.csv");
    EXPECT_EQ(profile.dateMask, 1);
    QTest::mouseClick(dialog.helpButton, Qt::LeftButton);
    EXPECT_EQ(help.contexts, std::vector<int32_t>{123});
}

TEST_F(ProfileDialogsTest, ProfileSaveClosesWithTheValuesAndSaves) {
    profile.filePath = folder / "jobs.bpf";
    ProfileSaveLogic model(profile);
    CBcpProfileSaveDialog dialog(model);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Current BCP Profile"));
    EXPECT_TRUE(dialog.wholeList->isChecked());
    EXPECT_FALSE(dialog.dateText->isEnabled());
    dialog.description->setPlainText(QStringLiteral("nightly"));
    dialog.reject();
    EXPECT_EQ(profile.description, CBcpProfile::kDefaultDescription);
    QTest::mouseClick(dialog.closeButton, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(profile.description, "nightly");
    EXPECT_FALSE(FileExists(folder / "jobs.bpf"));
    QTest::mouseClick(dialog.saveButton, Qt::LeftButton);
    EXPECT_TRUE(FileExists(folder / "jobs.bpf"));
    QTest::mouseClick(dialog.helpButton, Qt::LeftButton);
    EXPECT_EQ(help.contexts, std::vector<int32_t>{128});
}

TEST_F(ProfileDialogsTest, TheLoadConfirmationShowsTheProfileAndItsJobs) {
    BcpProfileDetails details;
    details.dateText = "Jan 1 2000";
    details.description = "nightly";
    details.fileLength = 321;
    details.jobs = {{"shop.dbo.orders", "/d/orders.txt", "/d/orders.err", true}};
    for (const bool accept : {true, false}) {
        QStringList seen;
        QTimer::singleShot(0, [&] {
            auto* dialog = dynamic_cast<CBcpProfileDetailsDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen << dialog->windowTitle() << dialog->jobCount->text() << dialog->fileSize->text()
                 << dialog->jobs->item(0)->text();
            QTest::keyClick(dialog, Qt::Key_F1);
            accept ? dialog->accept() : dialog->reject();
        });
        EXPECT_EQ(ProfileLoadConfirmation(nullptr)(details), accept);
        EXPECT_EQ(seen, (QStringList{"BCP Profile Details", "1", "321 bytes",
                                     "Export\tshop.dbo.orders\t/d/orders.txt\t/d/orders.err"}));
    }
    EXPECT_EQ(help.contexts, (std::vector<int32_t>{130, 130}));
}

TEST_F(ProfileDialogsTest, JobDeletionOfOneJobOffersOnlyThatJob) {
    JobDeletionLogic one(1);
    CBcpJobDeletionDialog single(one);
    EXPECT_EQ(single.windowTitle(), QStringLiteral("Job Deletion"));
    EXPECT_TRUE(single.selectedJob->isChecked());
    EXPECT_FALSE(single.wholeList->isEnabled());
    JobDeletionLogic several(2);
    CBcpJobDeletionDialog dialog(several);
    dialog.wholeList->setChecked(true);
    dialog.accept();
    EXPECT_EQ(several.choice, JobDeletionLogic::kWholeList);
    QTest::keyClick(&dialog, Qt::Key_F1);
    EXPECT_EQ(help.contexts, std::vector<int32_t>{130});
}

// Every dialog of a BCP job and of its profile: each label with a mnemonic
// reaches its field, and each field shows whether the user can type into it.
TEST_F(ProfileDialogsTest, LabelsReachTheirFieldsAndFieldsShowWhetherTheyTakeText) {
    WriteFile(folder / "orders.txt", "1\t10\r\n");
    auto add = [this](int16_t type, const char* file) {
        CBcpJob* job = profile.AddJob(std::make_unique<CBcpJob>(type, "shop", "dbo.orders", 10, folder.path(),
                                                                file, 0, 3, CBcpJob::kNoFileTime));
        CBcpColumn column;
        column.name = "id";
        column.typeName = "int";
        column.assignment = 1;
        job->Columns() = {column};
        return job;
    };
    CBcpJob* text = add(CBcpJob::kTextImport, "orders.txt");
    CBcpJob* native = add(CBcpJob::kNativeExport, "orders.dat");
    JobDetailsLogic details(profile, *text, true);
    TextJobOptionsLogic textOptions(*text);
    NativeJobOptionsLogic nativeOptions(*native);
    ColumnAssignmentLogic columns(*text);
    ChangeIdentificationLogic change(*text, text->Columns());
    TableFilterLogic filter(*profile.GetTableList(), {"dbo"});
    FileMaskLogic mask(profile);
    ProfileSaveLogic save(profile);
    BcpProfileDetails loaded;
    const ProfileDetailsLogic shown(loaded);
    JobDeletionLogic deletion(2);
    CBcpJobDetailsDialog detailsDialog(details);
    CTextJobOptionsDialog textDialog(textOptions);
    CNativeJobOptionsDialog nativeDialog(nativeOptions);
    CColumnAssignmentDialog columnsDialog(columns);
    CChangeIdentificationDialog changeDialog(change);
    CBcpTableFilterDialog filterDialog(filter);
    CBcpFileMaskDialog maskDialog(mask);
    CBcpProfileSaveDialog saveDialog(save);
    CBcpProfileDetailsDialog shownDialog(shown);
    CBcpJobDeletionDialog deletionDialog(deletion);
    for (const QDialog* dialog : std::initializer_list<const QDialog*>{
             &detailsDialog, &textDialog, &nativeDialog, &columnsDialog, &changeDialog, &filterDialog,
             &maskDialog, &saveDialog, &shownDialog, &deletionDialog}) {
        fieldcheck::ExpectEveryMnemonicHasItsField(*dialog);
    }

    const fieldcheck::FieldCase fields[] = {
        {"error file", textDialog.errorFile, true},
        {"file preview", textDialog.preview, false},
        {"field preview", columnsDialog.fieldPreview, false},
        {"name mask", maskDialog.mask, true},
        {"profile file name", saveDialog.fileName, true},
        {"profile description", saveDialog.description, true},
        {"loaded job count", shownDialog.jobCount, false},
        {"loaded description", shownDialog.description, false},
    };
    for (const auto& f : fields) fieldcheck::ExpectEditableAsSaid(f);
}

}  // namespace
}  // namespace bcptest
