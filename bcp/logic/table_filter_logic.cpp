/*
 * Edits a table list's filter on copies and writes everything back in Ok. TakeFields must run
 * before Ok for typed values to count, and it takes only fields whose mask is on. SetNoFilter and
 * SetMask keep the no-filter flag opposite to the three masks.
 */
#include "bcp/logic/table_filter_logic.h"

#include <algorithm>

#include "bcp/logic/dialog_fields.h"
#include "foundation/catalogue/kind_object_list.h"
#include "foundation/core/validators.h"

TableFilterLogic::TableFilterLogic(CKindObjectList& tableList, const std::vector<std::string>& owners)
    : noFilter(tableList.noFilterChoice != 0),
      dateMask(tableList.dateChoice != 0),
      ownerMask(tableList.ownerChoice != 0),
      nameMask(tableList.nameChoice != 0),
      dateFrom(tableList.dateFrom),
      dateTo(tableList.dateTo),
      owner(tableList.owner),
      namePattern(tableList.namePattern),
      tableList_(tableList),
      owners_(owners) {}

// The result is -1 both with the owner mask off and with an owner missing from the list.
int32_t TableFilterLogic::OwnerIndex() const {
    if (!ownerMask) return -1;
    const auto found = std::find(owners_.begin(), owners_.end(), owner);
    return found == owners_.end() ? -1 : static_cast<int32_t>(found - owners_.begin());
}

void TableFilterLogic::TakeFields(const std::string& from, const std::string& to, int32_t ownerIndex,
                                  const std::string& name) {
    if (dateMask) {
        dateFrom = from;
        dateTo = to;
    }
    // An index outside the list, such as -1, keeps the stored owner, so one missing from the list
    // is not lost.
    if (ownerMask && ownerIndex >= 0 && ownerIndex < static_cast<int32_t>(owners_.size())) {
        owner = owners_[static_cast<std::size_t>(ownerIndex)];
    }
    if (nameMask) namePattern = name;
}

void TableFilterLogic::SetNoFilter() {
    noFilter = true;
    dateMask = ownerMask = nameMask = false;
}

void TableFilterLogic::SetMask(Mask mask, bool on) {
    (mask == kDateMask ? dateMask : mask == kOwnerMask ? ownerMask : nameMask) = on;
    // Switching off the last mask turns the no-filter choice on again, and switching on any mask
    // clears it.
    noFilter = !dateMask && !ownerMask && !nameMask;
}

bool TableFilterLogic::Ok() {
    // The dates are kept as text, so they are only tested here and no parsed time is requested;
    // with the mask off they are not parsed at all.
    if (dateMask && (!DDV_Date(dateFrom.c_str(), nullptr) || !DDV_Date(dateTo.c_str(), nullptr)))
        return false;
    // Lengths are checked even for masks that are off, because all four texts are stored below
    // regardless.
    if (!CheckTextLength(dateFrom, CKindObjectList::kDateLimit - 1, "A date") ||
        !CheckTextLength(dateTo, CKindObjectList::kDateLimit - 1, "A date") ||
        !CheckTextLength(owner, CKindObjectList::kOwnerLimit - 1, "The owner") ||
        !CheckTextLength(namePattern, CKindObjectList::kPatternLimit - 1, "The name pattern")) {
        return false;
    }
    // Nothing is written before this point, so a refusal leaves the table list as it was.
    tableList_.noFilterChoice = noFilter ? 1 : 0;
    tableList_.dateChoice = dateMask ? 1 : 0;
    tableList_.ownerChoice = ownerMask ? 1 : 0;
    tableList_.nameChoice = nameMask ? 1 : 0;
    tableList_.dateFrom = dateFrom;
    tableList_.dateTo = dateTo;
    tableList_.owner = owner;
    tableList_.namePattern = namePattern;
    return true;
}
