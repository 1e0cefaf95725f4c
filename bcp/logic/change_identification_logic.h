// What the dialog "Column Assignment - Change Identification" does,
// without widgets: for a table whose structure changed, which column of the
// previous structure feeds each column of the new one when its data is
// reloaded. A column marked deleted ("DL") is never assigned.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bcp/logic/assignment_logic.h"

extern const char* const kChangeLegend;
extern const char* const kCancelDeltaQuestion;

class ChangeIdentificationLogic : public AssignmentLogic {
public:
    static constexpr int32_t kTabStops[] = {119, 192, 229, 231, 233, 235, 237};
    static constexpr uint16_t kChangeDeleted = 8;

    // `previous` (not owned) is the previous structure of the job's table.
    // Selects the first column.
    ChangeIdentificationLogic(CBcpJob& job, const std::vector<CBcpColumn>& previous);

    // The labels of a change code: "MV", "AD", "DL" from its low four bits,
    // "RN", "TC", "PC" from the next four, joined by ","; "" for none.
    static std::string ChangeLabel(uint16_t code);

    std::string TableCaption() const;
    std::string ColumnLine(std::size_t index) const override;
    // "#01: name type mark" for each previous column.
    std::vector<std::string> NumberLines() const override;

    bool AssignEnabled() const override;
    bool NullEnabled() const override;
    bool AssignValueEnabled() const override;
    bool IdentityEnabled() const override;
    bool ConstantEnabled() const override;

    // "Resume the Delta Process!": the value controls are read.
    bool Ok() { return StoreValues(); }
    // Cancel asks first; true when the user confirms. The codes stay.
    bool Cancel() const;

protected:
    int32_t SelectionCount() const override;
    void SetCode(CBcpColumn& column, int16_t code) override;

private:
    const std::vector<CBcpColumn>& previous_;
};
