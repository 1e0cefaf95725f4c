/*
 * Matches the columns of a changed table with those of its previous structure. The previous
 * columns form the numbered list, so a positive assignment is a position in that list, counted
 * from 1. Deleted columns are kept out in two places: SelectionCount hides one that is selected
 * alone, and SetCode passes over one in a larger selection. The base class handles the selection,
 * the value controls and the writing of codes.
 */
#include "bcp/logic/change_identification_logic.h"

#include <cstdio>

#include "bcp/bcp_job.h"
#include "foundation/core/app_message.h"
#include "winapi/prompt.h"

const char* const kChangeLegend =
    "Possible Changes:  MV= Moved, AD= Added, DL=Deleted,\nRN= Renamed, TC= Type Changed, PC= Property "
    "Changed";
const char* const kCancelDeltaQuestion = "Are you sure you want to cancel\nthe current Delta Process?";

namespace {

// kNotCompared is a marker and not a set of change bits, so it is ruled out before the deleted bit
// counts. Code 9 is deleted, since 9 is 8 + 1.
bool IsDeleted(const CBcpColumn& column) {
    return (column.changeCode & ChangeIdentificationLogic::kChangeDeleted) != 0 &&
           column.changeCode != CBcpColumn::kNotCompared;
}

void AddLabels(std::string& text, uint16_t bits, const char* const (&labels)[4]) {
    std::string part;
    for (int bit = 0; bit < 4; ++bit) {
        const char* label = labels[bit];
        if ((bits & (1u << bit)) == 0 || label == nullptr) continue;
        if (part.find(label) != std::string::npos) continue;  // 1 and 2 both read "MV"
        if (!part.empty()) part += ',';
        part += label;
    }
    if (part.empty()) return;
    // An empty group has already returned, so the comma appears only between two groups that both
    // have labels.
    if (!text.empty()) text += ',';
    text += part;
}

}  // namespace

ChangeIdentificationLogic::ChangeIdentificationLogic(CBcpJob& job, const std::vector<CBcpColumn>& previous)
    : AssignmentLogic(job), previous_(previous) {
    // Loading the first column can call NumberLines, which reads previous_, so the reference must
    // be bound by now.
    if (!job.Columns().empty()) SelectColumns({0});
}

std::string ChangeIdentificationLogic::ChangeLabel(uint16_t code) {
    static const char* const kLow[] = {"MV", "MV", "AD", "DL"};
    static const char* const kHigh[] = {"RN", "TC", "PC", nullptr};
    std::string text;
    // Code 0x25 splits into 5 and 2: the low half gives "MV,AD", the high half "TC", together
    // "MV,AD,TC".
    AddLabels(text, code & 0x0F, kLow);
    AddLabels(text, (code >> 4) & 0x0F, kHigh);
    return text;
}

std::string ChangeIdentificationLogic::TableCaption() const {
    return "Table : " + job_.GetDatabase() + ".." + job_.GetTable();
}

std::string ChangeIdentificationLogic::ColumnLine(std::size_t index) const {
    const CBcpColumn& column = job_.Columns()[index];
    // Codes above the eight change bits (a column not compared) read as none.
    const uint16_t change = column.changeCode == CBcpColumn::kNotCompared ? 0 : column.changeCode & 0xFF;
    const std::string changeText = change != 0 ? ChangeLabel(change) : "-";
    return column.name + "\t" + column.typeName + Mark(column) + "\t" + changeText + "\t" +
           Label(column, "Col. #%d", "-");
}

std::vector<std::string> ChangeIdentificationLogic::NumberLines() const {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < previous_.size(); ++i) {
        char number[16];
        // Positions 1 and 12 give "#01: " and "#12: "; 100 widens to three digits.
        std::snprintf(number, sizeof number, "#%02d: ", static_cast<int>(i + 1));
        const CBcpColumn& column = previous_[i];
        lines.push_back(number + column.name + " " + column.typeName + Mark(column));
    }
    return lines;
}

int32_t ChangeIdentificationLogic::SelectionCount() const {
    const int32_t count = AssignmentLogic::SelectionCount();
    // Returning 0 also makes SingleColumn null, so the buttons go off and the value controls are
    // not loaded from the deleted column.
    if (count == 1 && IsDeleted(job_.Columns()[static_cast<std::size_t>(SelectedColumns().front())]))
        return 0;
    return count;
}

bool ChangeIdentificationLogic::AssignEnabled() const {
    return SelectionCount() > 0 && SelectedNumber() > 0;
}
bool ChangeIdentificationLogic::NullEnabled() const {
    return SelectionCount() > 0;
}
bool ChangeIdentificationLogic::AssignValueEnabled() const {
    return SelectionCount() > 0 && !job_.IsExport();
}
bool ChangeIdentificationLogic::IdentityEnabled() const {
    return SingleIsIdentity();
}

bool ChangeIdentificationLogic::ConstantEnabled() const {
    return SelectionCount() > 0 && !job_.IsExport() && !SingleIsIdentity();
}

void ChangeIdentificationLogic::SetCode(CBcpColumn& column, int16_t code) {
    // With three columns selected and one of them deleted, the buttons stay enabled and only the
    // other two are written.
    if (!IsDeleted(column)) AssignmentLogic::SetCode(column, code);
}

// Any answer but Yes gives false.
bool ChangeIdentificationLogic::Cancel() const {
    return AppMessageBox(kCancelDeltaQuestion, MB_YESNO | MB_ICONQUESTION) == IDYES;
}
