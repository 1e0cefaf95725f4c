// The column assignment dialogs' logic: the codes each button gives, the
// labels of the column list, the field removal of an export and what Cancel
// puts back.
#include <memory>
#include <string>
#include <vector>

#include "bcp/bcp_job.h"
#include "bcp/logic/change_identification_logic.h"
#include "bcp/logic/column_assignment_logic.h"
#include "bcp/tests/bcp_test_support.h"

namespace bcptest {
namespace {

// Builds import and export jobs in memory, drives the dialog logic the way its widgets would and
// reads the result back from the job itself, because the logic edits the job's columns in place. A
// positive code is a field number; 0 is NULL, or an automatic value for an identity column; -1 is
// unassigned, -2 an identity value, -3 a numeric and -4 a string constant. Columns and a number
// are selected first, then a button method acts on that selection. Column indexes count from 0,
// field numbers from 1.
CBcpColumn Column(const std::string& name, const std::string& type, int16_t assignment, int32_t identity = 0,
                  int32_t nullable = 1) {
    CBcpColumn column;
    column.name = name;
    column.typeName = type;
    column.assignment = assignment;
    column.identity = identity;
    column.nullable = nullable;
    return column;
}

// Returns the codes of the whole column list in order, so that one comparison also catches a
// change to a column that should have been left alone.
std::vector<int16_t> Codes(const CBcpJob& job) {
    std::vector<int16_t> codes;
    for (const CBcpColumn& column : job.Columns()) codes.push_back(column.assignment);
    return codes;
}

class AssignmentTest : public BcpTest {
protected:
    // The type must be a text type, because the text options are dereferenced here. The field
    // count is set by hand, so most tests get their field numbers without a data file.
    std::unique_ptr<CBcpJob> Job(int16_t type, std::vector<CBcpColumn> columns, int16_t fieldCount) {
        auto job =
            std::make_unique<CBcpJob>(type, "shop", "dbo.orders", 10, folder.path(), "orders.txt", 0,
                                      CBcpJob::kAllowExport | CBcpJob::kAllowImport, CBcpJob::kNoFileTime);
        job->Columns() = std::move(columns);
        job->GetTextOptions()->fieldCount = fieldCount;
        return job;
    }
};

// A line is the name, the type with its mark and the label, parted by tabs. "id" is both an
// identity column and not nullable, yet carries just the identity mark; "code" shows the mark of a
// plain column that is not nullable. Code 0 reads "IdtyAuto" for "id" but "NULL" for "z".
TEST_F(AssignmentTest, ColumnLinesCarryTypeMarkAndLabel) {
    auto job = Job(
        CBcpJob::kTextImport,
        {Column("id", "int", 0, 1, 0), Column("name", "varchar", 2), Column("code", "char", -1, 0, 0),
         Column("n", "float", -3), Column("s", "text", -4), Column("k", "int", -2, 1), Column("z", "int", 0)},
        2);
    ColumnAssignmentLogic model(*job);
    EXPECT_EQ(model.ColumnLines(),
              (std::vector<std::string>{"id\tint  <Id>\tIdtyAuto", "name\tvarchar\tField #2",
                                        "code\tchar  <!N>\t?", "n\tfloat\tNumValue", "s\ttext\tStrValue",
                                        "k\tint  <Id>\tIdtyValue", "z\tint\tNULL"}));
    EXPECT_EQ(model.NumberLines(), (std::vector<std::string>{"Field #1", "Field #2"}));
    // The job was built with "dbo.orders"; the caption leaves the owner out and keeps both dots.
    EXPECT_EQ(model.TableCaption(), "Table : shop..orders");
    EXPECT_EQ(model.FileCaption(), "File : " + folder.path() + "orders.txt");
    EXPECT_EQ(model.NullButtonText(), "&Null");
}

// The mixed case of "TimeStamp" shows that the type name is matched without regard to this
// spelling. Both Assign and AssignValue put 0 into such a column, whatever number or constant was
// chosen, while the other selected columns get the real code.
TEST_F(AssignmentTest, ATimestampOfAnImportAlwaysGetsZero) {
    auto job = Job(CBcpJob::kTextImport, {Column("stamp", "TimeStamp", -1), Column("a", "int", -1)}, 2);
    ColumnAssignmentLogic model(*job);
    model.SelectNumber(1);
    EXPECT_FALSE(model.AssignEnabled());  // the timestamp is the only selected column
    EXPECT_FALSE(model.AssignValueEnabled());
    EXPECT_FALSE(model.ConstantEnabled());
    // One column that can take a field is enough to enable the button for the whole selection.
    model.SelectColumns({0, 1});
    EXPECT_TRUE(model.AssignEnabled());
    model.Assign();
    EXPECT_EQ(Codes(*job), (std::vector<int16_t>{0, 1}));
    // Kind 1 chooses the string constant. The column "a" is an int and still gets -4, so the code
    // follows the chosen kind and not the column's type.
    model.constantKind = 1;
    model.stringConstant = "x";
    model.AssignValue();
    EXPECT_EQ(Codes(*job), (std::vector<int16_t>{0, -4}));
}

// An identity column selected alone offers the identity value and not the constants. With a second
// column selected the identity choice is disabled, and AssignValue falls back to the constant for
// both columns.
TEST_F(AssignmentTest, AssignToValueOfSeveralColumnsGivesConstants) {
    auto job = Job(CBcpJob::kTextImport, {Column("id", "int", 1, 1), Column("a", "int", 2)}, 2);
    ColumnAssignmentLogic model(*job);
    EXPECT_TRUE(model.IdentityEnabled());
    EXPECT_FALSE(model.ConstantEnabled());
    model.SelectColumns({0, 1});
    EXPECT_FALSE(model.IdentityEnabled());
    // The mode is set although it is disabled for two columns; AssignValue must ignore it,
    // otherwise the first code would be -2.
    model.identityMode = 1;
    model.numericConstant = "2.5";
    model.AssignValue();
    EXPECT_EQ(Codes(*job), (std::vector<int16_t>{-3, -3}));
    EXPECT_EQ(job->Columns()[0].numericConstant, 2.5);
    model.constantKind = 1;
    model.stringConstant = "abc";
    model.AssignValue();
    EXPECT_EQ(Codes(*job), (std::vector<int16_t>{-4, -4}));
    EXPECT_EQ(job->Columns()[1].stringConstant, "abc");
}

// The job is the only link between the two models: the code -2 brings back mode 1, and the offset
// text is rebuilt from the number 100 in the text options.
TEST_F(AssignmentTest, TheIdentityValueSurvivesARefill) {
    auto job = Job(CBcpJob::kTextImport, {Column("id", "int", 1, 1), Column("a", "int", 2)}, 2);
    ColumnAssignmentLogic model(*job);
    model.identityMode = 1;
    model.identityOffset = "100";
    model.identityIncrement = "5";
    model.AssignValue();
    EXPECT_EQ(model.ColumnLine(0), "id\tint  <Id>\tIdtyValue");
    EXPECT_EQ(job->GetTextOptions()->identityOffset, 100);
    EXPECT_EQ(job->GetTextOptions()->identityIncrement, 5);
    ColumnAssignmentLogic reopened(*job);
    EXPECT_EQ(reopened.ColumnLines()[0], "id\tint  <Id>\tIdtyValue");
    EXPECT_EQ(reopened.identityMode, 1);
    EXPECT_EQ(reopened.identityOffset, "100");
}

// Each row spoils one input: a comma in a number, a string of 256 characters, a negative offset.
// The offset is refused even though neither column is an identity column, so the inputs are
// checked before any code is written.
TEST_F(AssignmentTest, RefusedValuesChangeNothing) {
    auto job = Job(CBcpJob::kTextImport, {Column("a", "int", 1), Column("b", "int", 2)}, 2);
    ColumnAssignmentLogic model(*job);
    // The second entry of the "string" row is null because its text is built in the loop; that
    // entry must not be turned into a std::string.
    const char* const bad[][2] = {{"numeric", "1,5"}, {"string", nullptr}, {"offset", "-1"}};
    for (const auto& c : bad) {
        ColumnAssignmentLogic edit(*job);
        if (std::string(c[0]) == "numeric") edit.numericConstant = c[1];
        if (std::string(c[0]) == "string") edit.constantKind = 1, edit.stringConstant = std::string(256, 's');
        if (std::string(c[0]) == "offset") edit.identityOffset = c[1];
        // Messages of the previous row are dropped here, and the count is taken before Ok runs, so
        // the 1 belongs to AssignValue alone.
        prompt.Clear();
        edit.AssignValue();
        EXPECT_EQ(prompt.Count(), 1u) << c[0];
        EXPECT_FALSE(edit.Ok()) << c[0];
        EXPECT_EQ(Codes(*job), (std::vector<int16_t>{1, 2})) << c[0];
    }
}

// Removing field n sets its column to 0 and moves each higher number down by one, so the numbers
// stay without a gap. Removing 2 from {1, 2, 3, 4} gives {1, 0, 2, 3} and a field count of 3.
TEST_F(AssignmentTest, RemovingAFieldOfAnExportRenumbers) {
    auto job =
        Job(CBcpJob::kTextExport,
            {Column("a", "int", 1), Column("b", "int", 2), Column("c", "int", 3), Column("d", "int", 4)}, 4);
    ColumnAssignmentLogic model(*job);
    EXPECT_EQ(model.NullButtonText(), "&Remove");
    model.SelectNumber(2);
    model.NullOrRemove();
    EXPECT_EQ(Codes(*job), (std::vector<int16_t>{1, 0, 2, 3}));
    EXPECT_EQ(job->GetTextOptions()->fieldCount, 3);
    // The selection keeps its number, which now means the former field 3.
    EXPECT_EQ(model.SelectedNumber(), 2);
    model.SelectNumber(3);
    model.RemoveField();  // the last field: the selection moves down with the count
    EXPECT_EQ(model.SelectedNumber(), 2);
    EXPECT_EQ(Codes(*job), (std::vector<int16_t>{1, 0, 2, 0}));

    // The last remaining field of an export cannot be removed: both the code and the count stay at
    // 1.
    auto single = Job(CBcpJob::kTextExport, {Column("a", "int", 1)}, 1);
    ColumnAssignmentLogic one(*single);
    one.SelectNumber(1);
    one.RemoveField();
    EXPECT_EQ(Codes(*single), (std::vector<int16_t>{1}));
    EXPECT_EQ(single->GetTextOptions()->fieldCount, 1);
}

// Cancel has to undo a chain of edits, not just the last one. Removing field 2 gives {1, 0, 2},
// assigning field 2 to the first column gives {2, 0, 2}, and Cancel returns to {1, 2, 3}.
TEST_F(AssignmentTest, CancelPutsBackEverythingTheDialogChanged) {
    auto job =
        Job(CBcpJob::kTextExport, {Column("a", "int", 1), Column("b", "int", 2), Column("c", "int", 3)}, 3);
    // Set before the model is built, so it belongs to the state that Cancel must keep.
    job->Columns()[0].stringConstant = "kept";
    ColumnAssignmentLogic model(*job);
    model.SelectNumber(2);
    model.RemoveField();
    model.SelectColumns({0});
    model.SelectNumber(2);
    model.Assign();
    // Makes sure that the edits took effect; otherwise the checks after Cancel would pass on a job
    // that was never changed.
    ASSERT_EQ(job->GetTextOptions()->fieldCount, 2);
    model.Cancel();
    EXPECT_EQ(Codes(*job), (std::vector<int16_t>{1, 2, 3}));
    EXPECT_EQ(job->GetTextOptions()->fieldCount, 3);
    EXPECT_EQ(job->Columns()[0].stringConstant, "kept");

    // An import also changes values beside the codes: the identity offset in the text options and
    // the constant in the column. Both must return to their old content.
    auto import = Job(CBcpJob::kTextImport, {Column("id", "int", 1, 1), Column("s", "text", 2)}, 2);
    ColumnAssignmentLogic values(*import);
    values.identityMode = 1;
    values.identityOffset = "7";
    values.AssignValue();
    values.SelectColumns({1});
    values.constantKind = 1;
    values.stringConstant = "new";
    values.AssignValue();
    values.Cancel();
    EXPECT_EQ(Codes(*import), (std::vector<int16_t>{1, 2}));
    EXPECT_EQ(import->GetTextOptions()->identityOffset, 0);
    EXPECT_EQ(import->Columns()[1].stringConstant, "");
}

// RestoreDefaults numbers the columns in order and raises the field count from 1 to 2. Cancel must
// take back the count together with the codes, or the job would claim a field that no column
// fills.
TEST_F(AssignmentTest, CancelAfterRestoreDefaultsRestoresTheFieldCount) {
    auto job = Job(CBcpJob::kTextExport, {Column("a", "int", 1), Column("b", "int", 0)}, 1);
    ColumnAssignmentLogic model(*job);
    model.RestoreDefaults();
    EXPECT_EQ(Codes(*job), (std::vector<int16_t>{1, 2}));
    EXPECT_EQ(job->GetTextOptions()->fieldCount, 2);
    model.Cancel();
    EXPECT_EQ(Codes(*job), (std::vector<int16_t>{1, 0}));
    EXPECT_EQ(job->GetTextOptions()->fieldCount, 1);
}

// Several columns of an import may read the same field, so the selection can hold more than one
// index: field 2 selects columns 0 and 2.
TEST_F(AssignmentTest, ADoubleClickSelectsTheColumnsOfAField) {
    auto job =
        Job(CBcpJob::kTextImport, {Column("a", "int", 2), Column("b", "int", 1), Column("c", "int", 2)}, 2);
    ColumnAssignmentLogic model(*job);
    EXPECT_EQ(model.SelectedNumber(), 2);  // the first column's field
    model.SelectAssignedTo(2);
    EXPECT_EQ(model.SelectedColumns(), (std::vector<int32_t>{0, 2}));
    model.SelectAssignedTo(1);
    EXPECT_EQ(model.SelectedColumns(), (std::vector<int32_t>{1}));
}

// Field 2 of the second line is empty and is shown as the byte 0xB7, so that the line does not
// look blank. The separators are left as the job starts with them, and they split this file at its
// tabs.
TEST_F(AssignmentTest, AFieldPreviewShowsThatFieldOfEachLine) {
    WriteFile(folder / "orders.txt", "1\tanne\r\n2\t\r\n3\tcarl\r\n");
    auto job = Job(CBcpJob::kTextImport, {Column("id", "int", 1), Column("name", "varchar", 2)}, 2);
    ColumnAssignmentLogic model(*job);
    EXPECT_EQ(model.FieldPreview(), "1\r\n2\r\n3\r\n");
    model.SelectNumber(2);
    EXPECT_EQ(model.FieldPreview(), "anne\r\n\xB7\r\ncarl\r\n");
    EXPECT_EQ(prompt.Count(), 0u);
}

// Inherits the job builder, but the numbers offered here come from the previous columns and not
// from the field count of the job.
class ChangeIdentificationTest : public AssignmentTest {
protected:
    // The position in this list gives the number: assigning 2 means "name".
    std::vector<CBcpColumn> previous{Column("id", "int", -1, 1, 0), Column("name", "char", -1)};
};

// The code is a set of bits, and the labels are joined from the lowest bit up. Bits 1 and 2 share
// the label "MV", which appears once when both are set (3); 0x24 is 32 + 4 and gives "AD,TC".
TEST_F(ChangeIdentificationTest, ChangeLabels) {
    struct Case {
        uint16_t code;
        const char* label;
    } cases[] = {{1, "MV"},  {2, "MV"},  {3, "MV"},       {4, "AD"},       {8, "DL"},       {16, "RN"},
                 {32, "TC"}, {64, "PC"}, {0x60, "TC,PC"}, {0x11, "MV,RN"}, {0x24, "AD,TC"}, {0, ""}};
    for (const Case& c : cases) EXPECT_EQ(ChangeIdentificationLogic::ChangeLabel(c.code), c.label) << c.code;
}

TEST_F(ChangeIdentificationTest, ListsShowChangesAndPreviousColumns) {
    auto job = Job(CBcpJob::kTextImport, {Column("id", "int", 1, 1, 0), Column("title", "varchar", -1)}, 2);
    job->Columns()[0].changeCode = 0;
    // 0x14 is 16 + 4, hence "AD,RN"; the code 0 of the other column shows as "-", as does a column
    // without a number.
    job->Columns()[1].changeCode = 0x14;
    ChangeIdentificationLogic model(*job, previous);
    EXPECT_EQ(model.ColumnLines(),
              (std::vector<std::string>{"id\tint  <Id>\t-\tCol. #1", "title\tvarchar\tAD,RN\t-"}));
    EXPECT_EQ(model.NumberLines(), (std::vector<std::string>{"#01: id int  <Id>", "#02: name char"}));
}

// The deleted column keeps its code 2 through both Assign and Null. Selected alone it disables the
// buttons; within a larger selection it is skipped while its neighbours change.
TEST_F(ChangeIdentificationTest, ADeletedColumnIsNeverAssigned) {
    auto job = Job(CBcpJob::kTextImport,
                   {Column("a", "int", -1), Column("gone", "int", 2), Column("c", "int", -1)}, 2);
    for (CBcpColumn& column : job->Columns()) column.changeCode = 0;
    job->Columns()[1].changeCode = ChangeIdentificationLogic::kChangeDeleted;
    ChangeIdentificationLogic model(*job, previous);
    model.SelectColumns({1});
    model.SelectNumber(1);
    EXPECT_FALSE(model.AssignEnabled());
    EXPECT_FALSE(model.NullEnabled());
    model.SelectColumns({0, 1, 2});
    model.SelectNumber(1);
    model.Assign();
    EXPECT_EQ(Codes(*job), (std::vector<int16_t>{1, 2, 1}));
    model.Null();
    EXPECT_EQ(Codes(*job), (std::vector<int16_t>{0, 2, 0}));
}

// This Cancel puts nothing back: answering No returns false, answering Yes returns true, and the
// assigned code 2 stays in both cases.
TEST_F(ChangeIdentificationTest, CancelAsksAndKeepsTheCodes) {
    auto job = Job(CBcpJob::kTextImport, {Column("a", "int", -1)}, 1);
    ChangeIdentificationLogic model(*job, previous);
    model.SelectNumber(2);
    model.Assign();
    // The answer must be queued before Cancel, which asks its question during the call.
    prompt.QueueAnswer(IDNO);
    EXPECT_FALSE(model.Cancel());
    prompt.QueueAnswer(IDYES);
    EXPECT_TRUE(model.Cancel());
    EXPECT_EQ(prompt.Last().text, kCancelDeltaQuestion);
    EXPECT_EQ(prompt.Last().type, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(Codes(*job), (std::vector<int16_t>{2}));
}

}  // namespace
}  // namespace bcptest
