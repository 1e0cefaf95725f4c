/*
 * Works out the texts, enable states and edits of a column assignment dialog for a text job. The
 * constructor copies the columns, the field count and the identity numbering before it selects
 * anything; edits then go straight into the job, and Cancel writes the copies back. A chosen field
 * number passes through SelectNumber, which also asks the job for a preview in a text import.
 * Exports and imports share the class but differ in which controls are enabled.
 */
#include "bcp/dialogs/column_assignment_model.h"

#include <strings.h>

#include <algorithm>

#include "bcp/bcp_job.h"
#include "bcp/bcp_settings.h"

namespace {

bool IsTimestamp(const CBcpColumn& column) { return strcasecmp(column.typeName.c_str(), "timestamp") == 0; }

}  // namespace

// The job must have text options: their pointer is dereferenced here and again in NumberLines,
// RemoveField and Cancel.
ColumnAssignmentModel::ColumnAssignmentModel(CBcpJob& job)
    : AssignmentModel(job),
      savedColumns_(job.Columns()),
      savedFieldCount_(job.GetTextOptions()->fieldCount),
      savedOffset_(job.GetTextOptions()->identityOffset),
      savedIncrement_(job.GetTextOptions()->identityIncrement) {
    if (!job.Columns().empty()) SelectColumns({0});
}

bool ColumnAssignmentModel::IsExport() const { return job_.IsExport(); }
bool ColumnAssignmentModel::IsTextImport() const { return job_.GetType() == CBcpJob::kTextImport; }

std::string ColumnAssignmentModel::TableCaption() const {
    return "Table : " + job_.GetDatabase() + ".." + job_.GetTable();
}

std::string ColumnAssignmentModel::FileCaption() const { return "File : " + job_.GetDirectory() + job_.GetFile(); }

std::string ColumnAssignmentModel::ColumnLine(std::size_t index) const {
    const CBcpColumn& column = job_.Columns()[index];
    return column.name + "\t" + column.typeName + Mark(column) + "\t" + Label(column, "Field #%d", "?");
}

std::vector<std::string> ColumnAssignmentModel::NumberLines() const {
    std::vector<std::string> lines;
    for (int32_t field = 1; field <= job_.GetTextOptions()->fieldCount; ++field) {
        lines.push_back("Field #" + std::to_string(field));
    }
    return lines;
}

void ColumnAssignmentModel::SelectNumber(int32_t number) {
    // The base call comes first, and the preview then uses SelectedNumber() instead of the
    // argument, so it follows what the base kept.
    AssignmentModel::SelectNumber(number);
    if (IsTextImport() && SelectedNumber() > 0) {
        job_.PreviewField(SelectedNumber(), fieldPreview_, CurrentBcpSettings().filePreviewSize);
    }
}

bool ColumnAssignmentModel::TimestampCase() const {
    const CBcpColumn* column = SingleColumn();
    return IsTextImport() && column != nullptr && IsTimestamp(*column);
}

bool ColumnAssignmentModel::AssignEnabled() const {
    return SelectionCount() > 0 && SelectedNumber() > 0 && !TimestampCase();
}

bool ColumnAssignmentModel::NullEnabled() const { return IsExport() ? SelectedNumber() > 0 : SelectionCount() > 0; }

bool ColumnAssignmentModel::AssignValueEnabled() const { return !IsExport() && SelectionCount() > 0 && !TimestampCase(); }

bool ColumnAssignmentModel::IdentityEnabled() const { return !IsExport() && SingleIsIdentity(); }

bool ColumnAssignmentModel::ConstantEnabled() const {
    return !IsExport() && SelectionCount() > 0 && !TimestampCase() && !SingleIsIdentity();
}

void ColumnAssignmentModel::SetCode(CBcpColumn& column, int16_t code) {
    // An import forces kAssignNullOrServer on a timestamp column whatever code was asked for.
    // TimestampCase looks at a single column only, so larger selections depend on this line.
    if (!IsExport() && IsTimestamp(column)) code = CBcpColumn::kAssignNullOrServer;
    AssignmentModel::SetCode(column, code);
}

void ColumnAssignmentModel::RemoveField() {
    CTextJobOptions& text = *job_.GetTextOptions();
    const int32_t field = SelectedNumber();
    if (!IsExport() || field <= 0 || text.fieldCount <= 1) return;
    // Removing field 2 of 4 sets the columns on 2 to kAssignNullOrServer and moves 3 to 2 and 4 to
    // 3, so the numbering keeps no gap.
    for (CBcpColumn& column : job_.Columns()) {
        if (column.assignment == field) column.assignment = CBcpColumn::kAssignNullOrServer;
        else if (column.assignment > field) --column.assignment;
    }
    --text.fieldCount;
    // The count is already lowered here: removing the last of 4 fields asks for 3, removing field
    // 2 asks for 2 again.
    AssignmentModel::SelectNumber(std::min<int32_t>(field, text.fieldCount));
}

void ColumnAssignmentModel::NullOrRemove() {
    if (IsExport()) RemoveField();
    else Null();
}

void ColumnAssignmentModel::RestoreDefaults() {
    job_.AssignDefaultFields();
    SelectColumns(SelectedColumns());
    if (IsExport()) SelectNumber(SelectedNumber());
}

void ColumnAssignmentModel::Cancel() {
    job_.Columns() = savedColumns_;
    CTextJobOptions& text = *job_.GetTextOptions();
    text.fieldCount = savedFieldCount_;
    text.identityOffset = savedOffset_;
    text.identityIncrement = savedIncrement_;
}
