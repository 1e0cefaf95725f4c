// What the dialog "Table's Filter" does, without widgets: which tables the
// table list of a BCP profile shows (creation-date range, owner, name
// pattern). A mask that is off keeps its last texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CKindObjectList;

class TableFilterLogic {
public:
    enum Mask { kDateMask, kOwnerMask, kNameMask };

    // `tableList` is the profile's table list (written back at OK);
    // `owners` its owner names, for the owner combo.
    TableFilterLogic(CKindObjectList& tableList, const std::vector<std::string>& owners);

    const std::vector<std::string>& Owners() const { return owners_; }
    // The owner combo's selection: the owner's entry while the owner mask
    // is on, else -1.
    int32_t OwnerIndex() const;

    // What the fields show: the texts of a mask that is on, else "".
    std::string ShownDateFrom() const { return dateMask ? dateFrom : ""; }
    std::string ShownDateTo() const { return dateMask ? dateTo : ""; }
    std::string ShownNamePattern() const { return nameMask ? namePattern : ""; }

    // The fields of the masks that are on, as typed (an owner index < 0
    // keeps the owner).
    void TakeFields(const std::string& from, const std::string& to, int32_t ownerIndex,
                    const std::string& name);

    // "No &Filter" clears the three masks; a mask box sets or clears its
    // mask, and "No &Filter" follows: set exactly when all three are off.
    void SetNoFilter();
    void SetMask(Mask mask, bool on);

    // Checks the dates of an active date mask (the message shown once on a
    // refusal) and writes the flags and texts into the table list.
    bool Ok();

    bool noFilter;
    bool dateMask;
    bool ownerMask;
    bool nameMask;
    std::string dateFrom;
    std::string dateTo;
    std::string owner;
    std::string namePattern;

private:
    CKindObjectList& tableList_;
    std::vector<std::string> owners_;
};
