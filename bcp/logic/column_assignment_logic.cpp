/*
 * Links the columns of a text job with the fields of its file, on top of the base class's
 * selection and value controls. In an import, fields or values feed the columns; in an export,
 * values are disabled and the field list itself can shrink. Edits change the job at once, so
 * Cancel relies on the copies taken by the constructor.
 */
#include "bcp/logic/column_assignment_logic.h"

#include <strings.h>

#include <algorithm>

#include "bcp/bcp_job.h"
#include "bcp/bcp_settings.h"

namespace {

bool IsTimestamp(const CBcpColumn& column) {
    // Case is ignored but the whole name must match: "TIMESTAMP" does, "timestamp2" does not.
    return strcasecmp(column.typeName.c_str(), "timestamp") == 0;
}

}  // namespace

ColumnAssignmentLogic::ColumnAssignmentLogic(CBcpJob& job)
    : AssignmentLogic(job),
      savedColumns_(job.Columns()),
      savedFieldCount_(job.GetTextOptions()->fieldCount),
      savedOffset_(job.GetTextOptions()->identityOffset),
      savedIncrement_(job.GetTextOptions()->identityIncrement) {
    // Selecting waits for the constructor body because it can reach SelectNumber, which uses
    // fieldPreview_.
    if (!job.Columns().empty()) SelectColumns({0});
}

bool ColumnAssignmentLogic::IsExport() const {
    return job_.IsExport();
}
bool ColumnAssignmentLogic::IsTextImport() const {
    return job_.GetType() == CBcpJob::kTextImport;
}

std::string ColumnAssignmentLogic::TableCaption() const {
    return "Table : " + job_.GetDatabase() + ".." + job_.GetTable();
}

std::string ColumnAssignmentLogic::FileCaption() const {
    return "File : " + job_.GetDirectory() + job_.GetFile();
}

std::string ColumnAssignmentLogic::ColumnLine(std::size_t index) const {
    const CBcpColumn& column = job_.Columns()[index];
    return column.name + "\t" + column.typeName + Mark(column) + "\t" + Label(column, "Field #%d", "?");
}

std::vector<std::string> ColumnAssignmentLogic::NumberLines() const {
    std::vector<std::string> lines;
    for (int32_t field = 1; field <= job_.GetTextOptions()->fieldCount; ++field) {
        lines.push_back("Field #" + std::to_string(field));
    }
    return lines;
}

void ColumnAssignmentLogic::SelectNumber(int32_t number) {
    AssignmentLogic::SelectNumber(number);
    // The base call has turned a number out of range into 0, so a preview is requested only for a
    // field that NumberLines lists.
    if (IsTextImport() && SelectedNumber() > 0) {
        job_.PreviewField(SelectedNumber(), fieldPreview_, CurrentBcpSettings().filePreviewSize);
    }
}

bool ColumnAssignmentLogic::TimestampCase() const {
    const CBcpColumn* column = SingleColumn();
    return IsTextImport() && column != nullptr && IsTimestamp(*column);
}

bool ColumnAssignmentLogic::AssignEnabled() const {
    return SelectionCount() > 0 && SelectedNumber() > 0 && !TimestampCase();
}

bool ColumnAssignmentLogic::NullEnabled() const {
    return IsExport() ? SelectedNumber() > 0 : SelectionCount() > 0;
}

bool ColumnAssignmentLogic::AssignValueEnabled() const {
    return !IsExport() && SelectionCount() > 0 && !TimestampCase();
}

bool ColumnAssignmentLogic::IdentityEnabled() const {
    return !IsExport() && SingleIsIdentity();
}

bool ColumnAssignmentLogic::ConstantEnabled() const {
    // A single identity column is left out because AssignValue gives it the identity choice and
    // ignores the constant.
    return !IsExport() && SelectionCount() > 0 && !TimestampCase() && !SingleIsIdentity();
}

void ColumnAssignmentLogic::SetCode(CBcpColumn& column, int16_t code) {
    // Replacing the code before the base call also keeps a constant from being stored in the
    // timestamp column.
    if (!IsExport() && IsTimestamp(column)) code = CBcpColumn::kAssignNullOrServer;
    AssignmentLogic::SetCode(column, code);
}

void ColumnAssignmentLogic::RemoveField() {
    CTextJobOptions& text = *job_.GetTextOptions();
    const int32_t field = SelectedNumber();
    if (!IsExport() || field <= 0 || text.fieldCount <= 1) return;
    // Special codes are 0 or below and field is at least 1, so only field numbers shift: with
    // field 3 of 5 removed, 4 becomes 3 and 5 becomes 4.
    for (CBcpColumn& column : job_.Columns()) {
        if (column.assignment == field)
            column.assignment = CBcpColumn::kAssignNullOrServer;
        else if (column.assignment > field)
            --column.assignment;
    }
    // This must precede SelectNumber, which checks against the new count: after the last of 5
    // fields goes, 4 is selected.
    --text.fieldCount;
    AssignmentLogic::SelectNumber(std::min<int32_t>(field, text.fieldCount));
}

void ColumnAssignmentLogic::NullOrRemove() {
    if (IsExport())
        RemoveField();
    else
        Null();
}

void ColumnAssignmentLogic::RestoreDefaults() {
    job_.AssignDefaultFields();
    SelectColumns(SelectedColumns());
    if (IsExport()) SelectNumber(SelectedNumber());
}

void ColumnAssignmentLogic::Cancel() {
    // The copies go back into the job only; the selection and the control texts of this object
    // stay as they are.
    job_.Columns() = savedColumns_;
    CTextJobOptions& text = *job_.GetTextOptions();
    text.fieldCount = savedFieldCount_;
    text.identityOffset = savedOffset_;
    text.identityIncrement = savedIncrement_;
}
