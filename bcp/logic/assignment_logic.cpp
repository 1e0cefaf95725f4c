/*
 * Keeps a column selection, a selected number and a set of value controls, and turns them into
 * assignment codes in the job's columns. SelectColumns fills the controls from a single column
 * through LoadValues; AssignValue goes the other way, with StoreValues checking the control texts
 * before SetCode writes. The public texts and the private stored values are separate, and SetCode
 * takes the stored ones. Derived classes supply the number list, the enable rules and further
 * limits on SetCode.
 */
#include "bcp/logic/assignment_logic.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "bcp/bcp_job.h"
#include "bcp/logic/dialog_fields.h"

namespace {

constexpr int32_t kMaxIdentityNumber = 2147483647;

std::string NumberText(double value) {
    char text[32];
    // The result is the shortest text that reads back as the same double, whatever the locale: 2.5
    // gives "2.5" and 0.0 gives "0".
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : "0";
}

}  // namespace

AssignmentLogic::AssignmentLogic(CBcpJob& job) : job_(job) {}

AssignmentLogic::~AssignmentLogic() = default;

std::string AssignmentLogic::Mark(const CBcpColumn& column) {
    if (column.identity != 0) return "  <Id>";
    return column.nullable != 0 ? "" : "  <!N>";
}

// A positive code is a position in the other list and goes into numberFormat, which must hold one
// %d: code 3 with "Field #%d" gives "Field #3".
std::string AssignmentLogic::Label(const CBcpColumn& column, const char* numberFormat, const char* none) {
    const int16_t code = column.assignment;
    if (code > 0) {
        char text[32];
        std::snprintf(text, sizeof text, numberFormat, static_cast<int>(code));
        return text;
    }
    switch (code) {
        case CBcpColumn::kAssignNullOrServer:
            return column.identity != 0 ? "IdtyAuto" : "NULL";
        case CBcpColumn::kAssignClientIdentity:
            return "IdtyValue";
        case CBcpColumn::kAssignNumeric:
            return "NumValue";
        case CBcpColumn::kAssignString:
            return "StrValue";
        default:
            return none;
    }
}

std::vector<std::string> AssignmentLogic::ColumnLines() const {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < job_.Columns().size(); ++i) lines.push_back(ColumnLine(i));
    return lines;
}

const CBcpColumn* AssignmentLogic::SingleColumn() const {
    // SelectionCount() is virtual and may report 0 for a selected row, while the size test guards
    // front(). The pointer returned leads into the job's column vector and must not be kept across
    // a change of that vector.
    if (SelectionCount() != 1 || selected_.size() != 1) return nullptr;
    return &job_.Columns()[static_cast<std::size_t>(selected_.front())];
}

bool AssignmentLogic::SingleIsIdentity() const {
    const CBcpColumn* column = SingleColumn();
    return column != nullptr && column->identity != 0;
}

void AssignmentLogic::SelectColumns(const std::vector<int32_t>& rows) {
    selected_.clear();
    const auto count = static_cast<int32_t>(job_.Columns().size());
    for (const int32_t row : rows) {
        // With 4 columns, rows {3, 1, 3, 9} end as {1, 3}: 9 is dropped here, and sorting brings
        // the duplicates together for std::unique.
        if (row >= 0 && row < count) selected_.push_back(row);
    }
    std::sort(selected_.begin(), selected_.end());
    selected_.erase(std::unique(selected_.begin(), selected_.end()), selected_.end());
    if (SingleColumn() != nullptr) LoadValues();
}

void AssignmentLogic::LoadValues() {
    const CBcpColumn& column = *SingleColumn();
    // Defaults come first so that nothing of the previously selected column stays in the controls;
    // the switch then replaces what this column's code uses.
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
        case CBcpColumn::kAssignNumeric:
            numeric_ = column.numericConstant;
            break;
        case CBcpColumn::kAssignClientIdentity:
            identityMode = column.identity != 0 ? 1 : 0;
            if (const CTextJobOptions* text = job_.GetTextOptions()) {
                offset_ = text->identityOffset;
                increment_ = text->identityIncrement;
            }
            break;
        default:
            break;
    }
    identityOffset = std::to_string(offset_);
    identityIncrement = std::to_string(increment_);
    numericConstant = NumberText(numeric_);
    stringConstant = string_;
    // A code of 0 or below leaves the selected number as it was.
    if (column.assignment > 0) SelectNumber(column.assignment);
}

void AssignmentLogic::SelectNumber(int32_t number) {
    const auto count = static_cast<int32_t>(NumberLines().size());
    number_ = number >= 1 && number <= count ? number : 0;
}

void AssignmentLogic::SelectAssignedTo(int32_t number) {
    std::vector<int32_t> rows;
    for (std::size_t i = 0; i < job_.Columns().size(); ++i) {
        // Number 0 means no selection, but it is also the code for NULL, so it must match no
        // column.
        if (number > 0 && job_.Columns()[i].assignment == number) rows.push_back(static_cast<int32_t>(i));
    }
    SelectColumns(rows);
}

bool AssignmentLogic::StoreValues() {
    // Reading into locals makes this all or nothing: a refused control leaves the stored values
    // unchanged.
    int32_t offset = offset_;
    int32_t increment = increment_;
    double numeric = numeric_;
    if (!ReadWholeNumber(identityOffset, 0, kMaxIdentityNumber, offset) ||
        !ReadWholeNumber(identityIncrement, 0, kMaxIdentityNumber, increment) ||
        !ReadDecimal(numericConstant, numeric) ||
        !CheckTextLength(stringConstant, CBcpColumn::kMaxStringConstant, "The string constant")) {
        return false;
    }
    offset_ = offset;
    increment_ = increment;
    numeric_ = numeric;
    string_ = stringConstant;
    return true;
}

void AssignmentLogic::SetCode(CBcpColumn& column, int16_t code) {
    column.assignment = code;
    if (code == CBcpColumn::kAssignString) column.stringConstant = string_;
    if (code == CBcpColumn::kAssignNumeric) column.numericConstant = numeric_;
    if (code == CBcpColumn::kAssignClientIdentity) {
        // The numbering lives in the job's text options, not in the column, so the last value
        // written holds for the whole job.
        if (CTextJobOptions* text = job_.GetTextOptions()) {
            text->identityOffset = offset_;
            text->identityIncrement = increment_;
        }
    }
}

void AssignmentLogic::Assign() {
    if (!AssignEnabled()) return;
    for (const int32_t row : selected_)
        SetCode(job_.Columns()[static_cast<std::size_t>(row)], static_cast<int16_t>(number_));
}

void AssignmentLogic::AssignValue() {
    // StoreValues has to run before SetCode, which copies the stored values and not the control
    // texts.
    if (!AssignValueEnabled() || !StoreValues()) return;
    const bool identity = SingleIsIdentity();
    int16_t code = constantKind == 0 ? CBcpColumn::kAssignNumeric : CBcpColumn::kAssignString;
    // A single identity column ignores constantKind: mode 1 gives kAssignClientIdentity, mode 0
    // kAssignNullOrServer.
    if (identity)
        code = identityMode == 1 ? CBcpColumn::kAssignClientIdentity : CBcpColumn::kAssignNullOrServer;
    for (const int32_t row : selected_) SetCode(job_.Columns()[static_cast<std::size_t>(row)], code);
}

void AssignmentLogic::Null() {
    if (!NullEnabled()) return;
    for (const int32_t row : selected_)
        SetCode(job_.Columns()[static_cast<std::size_t>(row)], CBcpColumn::kAssignNullOrServer);
}
