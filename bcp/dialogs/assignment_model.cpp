/*
 * Holds the state behind assigning fields, constants, identity numbers or NULL to the columns of a
 * job. Selecting a single column loads its current values into the public edit texts and their
 * checked copies. AssignValue takes the edited texts back through StoreValues before anything is
 * assigned. The job changes only in SetCode, which Assign, AssignValue and Null call for each
 * selected column, so a refused input leaves the job as it was.
 */
#include "bcp/dialogs/assignment_model.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "bcp/bcp_job.h"
#include "bcp/dialogs/dialog_fields.h"

namespace {

constexpr int32_t kMaxIdentityNumber = 2147483647;

std::string NumberText(double value) {
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : "0";
}

}  // namespace

AssignmentModel::AssignmentModel(CBcpJob& job) : job_(job) {}

AssignmentModel::~AssignmentModel() = default;

std::string AssignmentModel::Mark(const CBcpColumn& column) {
    // The identity mark wins: an identity column that refuses NULL shows only <Id>.
    if (column.identity != 0) return "  <Id>";
    return column.nullable != 0 ? "" : "  <!N>";
}

std::string AssignmentModel::Label(const CBcpColumn& column, const char* numberFormat, const char* none) {
    const int16_t code = column.assignment;
    if (code > 0) {
        char text[32];
        std::snprintf(text, sizeof text, numberFormat, static_cast<int>(code));
        return text;
    }
    switch (code) {
        case CBcpColumn::kAssignNullOrServer: return column.identity != 0 ? "IdtyAuto" : "NULL";
        case CBcpColumn::kAssignClientIdentity: return "IdtyValue";
        case CBcpColumn::kAssignNumeric: return "NumValue";
        case CBcpColumn::kAssignString: return "StrValue";
        default: return none;
    }
}

std::vector<std::string> AssignmentModel::ColumnLines() const {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < job_.Columns().size(); ++i) lines.push_back(ColumnLine(i));
    return lines;
}

const CBcpColumn* AssignmentModel::SingleColumn() const {
    if (SelectionCount() != 1 || selected_.size() != 1) return nullptr;
    return &job_.Columns()[static_cast<std::size_t>(selected_.front())];
}

bool AssignmentModel::SingleIsIdentity() const {
    const CBcpColumn* column = SingleColumn();
    return column != nullptr && column->identity != 0;
}

// Rows outside the job's columns and duplicates are dropped: with five columns, 3, 1, 3, 9 becomes
// 1, 3. The other methods index Columns() with these rows unchecked, so they must stay in range.
// With several columns selected, the edit values stay as they were.
void AssignmentModel::SelectColumns(const std::vector<int32_t>& rows) {
    selected_.clear();
    const auto count = static_cast<int32_t>(job_.Columns().size());
    for (const int32_t row : rows) {
        if (row >= 0 && row < count) selected_.push_back(row);
    }
    std::sort(selected_.begin(), selected_.end());
    selected_.erase(std::unique(selected_.begin(), selected_.end()), selected_.end());
    if (SingleColumn() != nullptr) LoadValues();
}

// Needs exactly one selected column, as the pointer is used untested. All values return to their
// defaults first, so nothing of the column shown before is left over.
void AssignmentModel::LoadValues() {
    const CBcpColumn& column = *SingleColumn();
    identityMode = 0;
    offset_ = 0;
    increment_ = 1;
    constantKind = 0;
    numeric_ = 0.0;
    string_.clear();
    switch (column.assignment) {
        case CBcpColumn::kAssignString:
            constantKind = 1;
            string_ = column.stringConstant;
            break;
        case CBcpColumn::kAssignNumeric: numeric_ = column.numericConstant; break;
        case CBcpColumn::kAssignClientIdentity:
            identityMode = column.identity != 0 ? 1 : 0;
            if (const CTextJobOptions* text = job_.GetTextOptions()) {
                offset_ = text->identityOffset;
                increment_ = text->identityIncrement;
            }
            break;
        default: break;
    }
    identityOffset = std::to_string(offset_);
    identityIncrement = std::to_string(increment_);
    numericConstant = NumberText(numeric_);
    stringConstant = string_;
    if (column.assignment > 0) SelectNumber(column.assignment);
}

// A number outside the list, which counts from 1, becomes 0, meaning no number is chosen.
void AssignmentModel::SelectNumber(int32_t number) {
    const auto count = static_cast<int32_t>(NumberLines().size());
    number_ = number >= 1 && number <= count ? number : 0;
}

void AssignmentModel::SelectAssignedTo(int32_t number) {
    std::vector<int32_t> rows;
    for (std::size_t i = 0; i < job_.Columns().size(); ++i) {
        if (number > 0 && job_.Columns()[i].assignment == number) rows.push_back(static_cast<int32_t>(i));
    }
    SelectColumns(rows);
}

bool AssignmentModel::StoreValues() {
    int32_t offset = offset_;
    int32_t increment = increment_;
    double numeric = numeric_;
    // The numbers are read into locals and copied only when all four texts pass, so a refused text
    // leaves the checked values unchanged. The first refusal ends the test.
    if (!ReadWholeNumber(identityOffset, 0, kMaxIdentityNumber, offset) ||
        !ReadWholeNumber(identityIncrement, 0, kMaxIdentityNumber, increment) || !ReadDecimal(numericConstant, numeric) ||
        !CheckTextLength(stringConstant, CBcpColumn::kMaxStringConstant, "The string constant")) {
        return false;
    }
    offset_ = offset;
    increment_ = increment;
    numeric_ = numeric;
    string_ = stringConstant;
    return true;
}

void AssignmentModel::SetCode(CBcpColumn& column, int16_t code) {
    column.assignment = code;
    if (code == CBcpColumn::kAssignString) column.stringConstant = string_;
    if (code == CBcpColumn::kAssignNumeric) column.numericConstant = numeric_;
    // Offset and increment belong to the job's text options, not to the column, so a new
    // assignment replaces them for the whole job. A job without text options gets only the code.
    if (code == CBcpColumn::kAssignClientIdentity) {
        if (CTextJobOptions* text = job_.GetTextOptions()) {
            text->identityOffset = offset_;
            text->identityIncrement = increment_;
        }
    }
}

void AssignmentModel::Assign() {
    if (!AssignEnabled()) return;
    for (const int32_t row : selected_) SetCode(job_.Columns()[static_cast<std::size_t>(row)], static_cast<int16_t>(number_));
}

void AssignmentModel::AssignValue() {
    if (!AssignValueEnabled() || !StoreValues()) return;
    const bool identity = SingleIsIdentity();
    int16_t code = constantKind == 0 ? CBcpColumn::kAssignNumeric : CBcpColumn::kAssignString;
    // For a single identity column this overrides the kind of constant chosen above: it gets
    // client numbering or is left to the server.
    if (identity) code = identityMode == 1 ? CBcpColumn::kAssignClientIdentity : CBcpColumn::kAssignNullOrServer;
    for (const int32_t row : selected_) SetCode(job_.Columns()[static_cast<std::size_t>(row)], code);
}

void AssignmentModel::Null() {
    if (!NullEnabled()) return;
    for (const int32_t row : selected_) SetCode(job_.Columns()[static_cast<std::size_t>(row)], CBcpColumn::kAssignNullOrServer);
}
