// Offscreen: the job details, job options and column assignment dialogs
// open on their models, show their captions, write back only on OK and open
// their help.
#include "bcp/qt/job_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "bcp/bcp_profile.h"
#include "bcp/logic/change_identification_logic.h"
#include "bcp/logic/column_assignment_logic.h"
#include "bcp/logic/job_details_logic.h"
#include "bcp/logic/native_options_logic.h"
#include "bcp/logic/text_options_logic.h"
#include "bcp/qt/assignment_dialogs.h"
#include "bcp/tests/bcp_test_support.h"
#include "tests/support/qt/recording_help.h"

namespace bcptest {
namespace {

// Jobs are added to a real profile, and `help` collects the context numbers of the topics opened,
// so a test can check both which topic was asked for and how often.
class JobDialogsTest : public BcpTest {
protected:
    // The profile takes over the job, so the returned pointer is only for looking at and changing
    // it and must not be deleted.
    CBcpJob* AddJob(int16_t type, const std::string& file, uint16_t flags) {
        return profile.AddJob(std::make_unique<CBcpJob>(type, "shop", "dbo.orders", 10, folder.path(), file,
                                                        0, flags, CBcpJob::kNoFileTime));
    }
    // Makes a nullable int column. A positive `assignment` is a field number, so 2 is listed as
    // "Field #2" in the text assignment dialog, and removing that field turns the entry into
    // "NULL".
    static CBcpColumn Column(const std::string& name, int16_t assignment, int32_t identity = 0) {
        CBcpColumn column;
        column.name = name;
        column.typeName = "int";
        column.nullable = 1;
        column.identity = identity;
        column.assignment = assignment;
        return column;
    }
    CBcpProfile profile{946684800};
    RecordingHelp help;
};

TEST_F(JobDialogsTest, JobDetailsOffersTheJobsDirectionsAndWritesOnOk) {
    // The job allows export only, which is why the import button is expected to be disabled below.
    CBcpJob* job = AddJob(CBcpJob::kNativeExport, "orders.dat", CBcpJob::kAllowExport);
    JobDetailsLogic model(profile, *job, true);
    CBcpJobDetailsDialog dialog(model);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("BCP Job Details"));
    EXPECT_EQ(dialog.firstGroup->title(), QStringLiteral("Source"));
    EXPECT_TRUE(dialog.exportButton->isChecked());
    EXPECT_FALSE(dialog.importButton->isEnabled());
    EXPECT_TRUE(dialog.nativeButton->isChecked());
    // The button is changed but the dialog is then cancelled, so the job has to keep its native
    // type.
    dialog.textButton->setChecked(true);
    QTest::mouseClick(dialog.helpButton, Qt::LeftButton);
    EXPECT_EQ(help.contexts, std::vector<int32_t>{124});
    dialog.reject();
    EXPECT_EQ(job->GetType(), CBcpJob::kNativeExport);
    // A second dialog over the same model shows that the earlier Cancel left it usable.
    CBcpJobDetailsDialog again(model);
    again.textButton->setChecked(true);
    again.accept();
    EXPECT_EQ(again.result(), QDialog::Accepted);
    EXPECT_EQ(job->GetType(), CBcpJob::kTextExport);
    // Going from native to text also changes the file's extension, from "orders.dat" to
    // "orders.txt".
    EXPECT_EQ(job->GetFile(), "orders.txt");
}

TEST_F(JobDialogsTest, TextOptionsGrowOverThePreviewAndShowItsMarks) {
    // The first line ends in an empty field, so the preview has both an empty value and line ends
    // to mark.
    WriteFile(folder / "orders.txt", "1\t\r\n2\tb\r\n");
    CBcpJob* job = AddJob(CBcpJob::kTextImport, "orders.txt", CBcpJob::kAllowImport);
    TextJobOptionsLogic model(*job);
    CTextJobOptionsDialog dialog(model);
    // `isVisible` is false for every child of a window that is not shown, so without this the
    // visibility checks would prove nothing.
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Text BCP Job Options"));
    EXPECT_EQ(dialog.caption->text(), QStringLiteral("Import from file: orders.txt"));
    EXPECT_EQ(dialog.lineCombo->currentText(), QStringLiteral("CR/LF (DOS/Windows)"));
    EXPECT_FALSE(dialog.codes->isVisible());
    // The codes are kept filled in while hidden: carriage return and line feed as the decimal
    // numbers 13 and 10.
    EXPECT_EQ(dialog.codes->text(), QStringLiteral("13;10"));
    EXPECT_FALSE(dialog.previewFrame->isVisible());
    EXPECT_EQ(dialog.previewButton->text(), QStringLiteral("File &Preview >>"));
    // The height without the preview, to be compared with the height once the frame has opened.
    const int hidden = dialog.height();

    QTest::mouseClick(dialog.previewButton, Qt::LeftButton);
    EXPECT_TRUE(dialog.previewFrame->isVisible());
    EXPECT_GT(dialog.height(), hidden);
    EXPECT_EQ(dialog.previewButton->text(), QStringLiteral("<< File &Preview"));
    const QString shown = dialog.preview->toPlainText();
    // The empty field appears as a middle dot and the line end as a pilcrow, so the line "1", tab,
    // nothing reads as 1, tab, dot, pilcrow.
    EXPECT_TRUE(shown.contains(QString::fromUtf8("1\t\u00B7\u00B6"))) << shown.toStdString();
    // Both marks start with the byte C2 in UTF-8, so its absence shows that they exist only in the
    // displayed text and not in the model's preview.
    EXPECT_EQ(model.options.preview.find("\xC2"), std::string::npos);  // the bytes stay as read
    QTest::mouseClick(dialog.previewButton, Qt::LeftButton);
    EXPECT_FALSE(dialog.previewFrame->isVisible());

    // `click()` behaves like a user's click and emits `clicked`, which `setChecked` would not do.
    dialog.lineCustom->click();
    EXPECT_TRUE(dialog.codes->isVisible());
    // The doubled semicolon leaves an empty code between 13 and 10. It is refused with one message
    // and the dialog is not accepted.
    dialog.codes->setText(QStringLiteral("13;;10"));
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(prompt.Messages().size(), 1u);
    // A space separates codes as well as a semicolon does, and the two numbers come back as the
    // two characters CR and LF.
    dialog.codes->setText(QStringLiteral("13 10"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(model.options.lineSeparator, "\r\n");
    QTest::keyClick(&dialog, Qt::Key_F1);
    EXPECT_EQ(help.contexts, std::vector<int32_t>{125});
}

TEST_F(JobDialogsTest, AnExportsTextOptionsOfferNoPreview) {
    CBcpJob* job = AddJob(CBcpJob::kTextExport, "orders.txt", CBcpJob::kAllowExport);
    TextJobOptionsLogic model(*job);
    CTextJobOptionsDialog dialog(model);
    // An export is captioned by its table, where the import above is captioned by its file.
    EXPECT_EQ(dialog.caption->text(), QStringLiteral("Export from table: dbo.orders"));
    EXPECT_FALSE(dialog.previewButton->isEnabled());
    EXPECT_FALSE(dialog.dateFormat->isEnabled());
    EXPECT_FALSE(dialog.timeFormat->isEnabled());
}

TEST_F(JobDialogsTest, NativeOptionsRefuseTooManyErrors) {
    CBcpJob* job = AddJob(CBcpJob::kNativeImport, "orders.dat", CBcpJob::kAllowImport);
    NativeJobOptionsLogic model(*job);
    CNativeJobOptionsDialog dialog(model);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Native BCP Job Options"));
    EXPECT_EQ(dialog.batchSize->text(), QStringLiteral("1000"));
    // Both sides of the limit are tried: 1001 is refused with one message, then 1000 is accepted
    // in the same dialog.
    dialog.maxErrors->setText(QStringLiteral("1001"));
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(prompt.Messages().size(), 1u);
    dialog.maxErrors->setText(QStringLiteral("1000"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(model.options.maxErrors, 1000);
    EXPECT_EQ(job->GetNativeOptions()->maxErrors, 10);  // the caller assigns
    QTest::mouseClick(dialog.helpButton, Qt::LeftButton);
    EXPECT_EQ(help.contexts, std::vector<int32_t>{126});
}

TEST_F(JobDialogsTest, ColumnAssignmentWritesOnOkAndPutsBackOnCancel) {
    CBcpJob* job = AddJob(CBcpJob::kTextExport, "orders.txt", CBcpJob::kAllowExport);
    // The three columns take fields 1 to 3 in order, so a row in either list matches the same
    // position in the other.
    job->Columns() = {Column("a", 1), Column("b", 2), Column("c", 3)};
    job->GetTextOptions()->fieldCount = 3;
    {
        // The block destroys the first dialog and its model before the job is checked and a second
        // pair is built on it.
        ColumnAssignmentLogic model(*job);
        CColumnAssignmentDialog dialog(model);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Column Assignment - Text BCP Job"));
        EXPECT_EQ(dialog.tableCaption->text(), QStringLiteral("Table : shop..orders"));
        EXPECT_EQ(dialog.nullButton->text(), QStringLiteral("&Remove"));
        ASSERT_EQ(dialog.columnList->count(), 3);
        EXPECT_EQ(dialog.columnList->item(1)->text(), QStringLiteral("b\tint\tField #2"));
        ASSERT_EQ(dialog.numberList->count(), 3);
        // Row 1 is field 2. Removing it leaves two numbers in the list and shows column b as NULL.
        dialog.numberList->setCurrentRow(1);
        QTest::mouseClick(dialog.nullButton, Qt::LeftButton);
        EXPECT_EQ(dialog.numberList->count(), 2);
        EXPECT_EQ(dialog.columnList->item(1)->text(), QStringLiteral("b\tint\tNULL"));
        QTest::mouseClick(dialog.helpButton, Qt::LeftButton);
        dialog.reject();
    }
    // After Cancel the job has its old values again: b is back on field 2 and the count is 3.
    EXPECT_EQ(job->Columns()[1].assignment, 2);
    EXPECT_EQ(job->GetTextOptions()->fieldCount, 3);
    {
        ColumnAssignmentLogic model(*job);
        CColumnAssignmentDialog dialog(model);
        // This time the last field goes and OK is used, so c ends at 0 and the field count drops
        // from 3 to 2.
        dialog.numberList->setCurrentRow(2);
        QTest::mouseClick(dialog.nullButton, Qt::LeftButton);
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(job->Columns()[2].assignment, 0);
    EXPECT_EQ(job->GetTextOptions()->fieldCount, 2);
    // Help was clicked in the first dialog only, hence a single entry.
    EXPECT_EQ(help.contexts, std::vector<int32_t>{127});
}

TEST_F(JobDialogsTest, ColumnAssignmentOfAnImportPreviewsAndSelectsByField) {
    WriteFile(folder / "orders.txt", "1\tanne\r\n2\t\r\n3\tcarl\r\n");
    CBcpJob* job = AddJob(CBcpJob::kTextImport, "orders.txt", CBcpJob::kAllowImport);
    // "name" and "alias" both read field 2, so choosing that field has to select two columns. "id"
    // is an identity column, and the identity group is expected to be enabled.
    job->Columns() = {Column("id", 1, 1), Column("name", 2), Column("alias", 2)};
    job->GetTextOptions()->fieldCount = 2;
    ColumnAssignmentLogic model(*job);
    CColumnAssignmentDialog dialog(model);
    EXPECT_EQ(dialog.nullButton->text(), QStringLiteral("&Null"));
    EXPECT_TRUE(dialog.identityGroup->isEnabled());
    EXPECT_FALSE(dialog.constantGroup->isEnabled());
    // The signal is emitted directly, which avoids working out where the item lies on screen for a
    // double click.
    emit dialog.numberList->itemDoubleClicked(dialog.numberList->item(1));
    EXPECT_FALSE(dialog.columnList->item(0)->isSelected());
    EXPECT_TRUE(dialog.columnList->item(1)->isSelected());
    EXPECT_TRUE(dialog.columnList->item(2)->isSelected());
    // One line per record of field 2: "anne", a middle dot for the empty value in the second
    // record, and "carl".
    EXPECT_EQ(dialog.fieldPreview->toPlainText(), QString::fromUtf8("anne\n\u00B7\ncarl\n"));
    EXPECT_TRUE(dialog.constantGroup->isEnabled());
    dialog.stringKind->setChecked(true);
    dialog.stringConstant->setText(QStringLiteral("x"));
    // The constant goes to every selected column; the list is checked for "alias" and, after OK,
    // the job for "name".
    QTest::mouseClick(dialog.assignValueButton, Qt::LeftButton);
    EXPECT_EQ(dialog.columnList->item(2)->text(), QStringLiteral("alias\tint\tStrValue"));
    dialog.accept();
    EXPECT_EQ(job->Columns()[1].stringConstant, "x");
    EXPECT_EQ(prompt.Count(), 0u);
}

TEST_F(JobDialogsTest, ChangeIdentificationAsksBeforeItCancels) {
    CBcpJob* job = AddJob(CBcpJob::kTextImport, "orders.txt", CBcpJob::kAllowImport);
    job->Columns() = {Column("a", -1), Column("b", -1)};
    const std::vector<CBcpColumn> previous = {Column("a", -1), Column("x", -1)};
    ChangeIdentificationLogic model(*job, previous);
    CChangeIdentificationDialog dialog(model);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Column Assignment - Change Identification"));
    EXPECT_EQ(dialog.legend->text().toStdString(), kChangeLegend);
    EXPECT_FALSE(dialog.defaultsButton->isEnabled());
    EXPECT_EQ(dialog.okButton->text(), QStringLiteral("Resume the Delta Process!"));
    // The test picks row 1 of the old columns but no column of the job. The assignment lands on
    // the first one, "a", which then reads "Col. #2".
    dialog.numberList->setCurrentRow(1);
    QTest::mouseClick(dialog.assignButton, Qt::LeftButton);
    EXPECT_EQ(dialog.columnList->item(0)->text(), QStringLiteral("a\tint\t-\tCol. #2"));
    // The answer is queued before `reject`, which asks for confirmation at once. With No the
    // dialog remains visible; with Yes it closes.
    prompt.QueueAnswer(IDNO);
    dialog.reject();
    EXPECT_TRUE(dialog.isVisible());
    prompt.QueueAnswer(IDYES);
    dialog.reject();
    EXPECT_FALSE(dialog.isVisible());
    // Unlike the column assignment dialog, this one leaves the assignment in the job after a
    // confirmed Cancel.
    EXPECT_EQ(job->Columns()[0].assignment, 2);
    QTest::mouseClick(dialog.helpButton, Qt::LeftButton);
    EXPECT_EQ(help.contexts, std::vector<int32_t>{219});
}

// Both column lists are as wide as their widest line: the types, the change
// codes and the assignments (a constant's too) can be read without
// scrolling sideways, and the dialog can be made wider.
TEST_F(JobDialogsTest, ColumnListsAreAsWideAsTheirLines) {
    CBcpJob* job = AddJob(CBcpJob::kTextImport, "orders.txt", CBcpJob::kAllowImport);
    // The long name and type make the first line much wider than the line for "b", so item 0 is
    // the one to measure.
    CBcpColumn wide = Column("customer_reference_number", -1);
    wide.typeName = "varchar(255)";
    wide.nullable = 0;
    wide.changeCode = 0xFF;
    job->Columns() = {wide, Column("b", -1)};
    job->GetTextOptions()->fieldCount = 2;
    const std::vector<CBcpColumn> previous = {wide, Column("x", -1)};
    ChangeIdentificationLogic change(*job, previous);
    ColumnAssignmentLogic columns(*job);
    CChangeIdentificationDialog changeDialog(change);
    CColumnAssignmentDialog columnsDialog(columns);
    // The two dialogs share a base class that holds the column list, so one loop can put both
    // through the same checks.
    for (AssignmentDialogBase* dialog :
         std::initializer_list<AssignmentDialogBase*>{&changeDialog, &columnsDialog}) {
        // The viewport gets its real width from the layout, which is applied when the dialog is
        // shown.
        dialog->show();
        QListWidget* list = dialog->columnList;
        const QFontMetrics metrics = list->fontMetrics();
        // Adds up the cell texts without the tabs between them. The drawn line is at least this
        // wide, so the sum is a lower bound for the list.
        int cells = 0;
        for (const QString& cell : list->item(0)->text().split('\t'))
            cells += metrics.horizontalAdvance(cell);
        EXPECT_GE(list->viewport()->width(), cells) << list->item(0)->text().toStdString();
        EXPECT_GE(list->sizeHintForColumn(0), cells);
        // A dialog of fixed width would have equal minimum and maximum widths.
        EXPECT_LT(dialog->minimumWidth(), dialog->maximumWidth());
    }
}

}  // namespace
}  // namespace bcptest
