// Which objects of one database a run covers: a state for each of the twelve
// kinds, the kind lists of kinds 0 to 8, and the database's owner names.
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "foundation/catalogue/kind_object_list.h"
#include "foundation/catalogue/object_kinds.h"
#include "foundation/core/text_list.h"

class CatalogueSource;
class CCheckedFile;

class CObjectSelection {
public:
    // Kind states.
    static constexpr int32_t kNone = 0;
    static constexpr int32_t kAll = 1;
    static constexpr int32_t kPartial = 2;
    static constexpr int32_t kDerive = -1;  // UpdateKindState: derive from the list

    // Kind lists for kinds 0 to 8 with that show-archives flag; every state 1.
    explicit CObjectSelection(int32_t showArchives);
    // States, deep copies of the kind lists and the owner names. Links between
    // records of the selection are re-pointed to the copies.
    CObjectSelection(const CObjectSelection& other);
    CObjectSelection& operator=(const CObjectSelection&) = delete;
    ~CObjectSelection();

    // Null for a kind without a list or outside 0..11.
    CKindObjectList* GetKindList(int32_t kind) const;
    // 0 for a kind outside 0..11.
    int32_t GetKindState(int32_t kind) const;

    // Only for state 0 or 1 (anything else changes nothing): every kind gets
    // the state; with `resetFilters` every list's filter is reset too.
    void SetAllKindStates(int32_t state, bool resetFilters);
    void ClearAll(bool resetFilters) { SetAllKindStates(kNone, resetFilters); }
    void SelectAll(bool resetFilters) { SetAllKindStates(kAll, resetFilters); }

    // Stores the state; kDerive derives it from the kind's list (0 none
    // selected, 1 all selected, else 2). Kinds outside 0..11 are ignored.
    void UpdateKindState(int32_t kind, int32_t state);
    // Brings every state in line with its list after a click on `clickedKind`.
    void RecomputeKindStates(int32_t clickedKind);

    // 0 when no kind's state is non-zero, 1 when all twelve are, else 2.
    int32_t GetOverallState() const;
    int32_t CountSelectedKinds() const;
    int32_t CountKindLists() const;
    // Tables with the alterable mark.
    int32_t CountModifiedTables() const;
    bool IsFullExtraction() const;
    bool IsEmpty() const;

    // Every list's date from and date to become the two times as month/day/year
    // ("%02d/%02d/%d", local time); show-archives becomes the given value on
    // the lists of procedures and triggers and 0 on the others.
    void SetDateFilters(std::time_t from, std::time_t to, int32_t showArchives);

    // Reloads the list of `kind`, or every list for -1, with repository
    // versions. Records of the other lists lose their links to the records
    // that went and keep everything else. Returns 1 when every reloaded list
    // was read whole, 0 otherwise or for a kind without a list.
    int32_t RefreshFromDatabase(CatalogueSource& source, int32_t kind);

    // The stored form (see stored_records.cpp): the twelve states, then each
    // kind list whose state is not 0.
    int Write(CCheckedFile& file) const;
    // Reads a stored selection of the file's `version`; each stored kind's
    // state is then derived from its list. With a source the stored records
    // are matched against the live lists (CKindObjectList::Read). Returns 0
    // on a damaged section (a kind outside 0..8, a state outside 0..2, a
    // negative count, the file ending inside it) or a reload that stopped
    // early; `failedPart` then names where ("the selection" or the kind
    // list's label). The selection may hold part of what was read.
    int Read(CCheckedFile& file, int version, CatalogueSource* source, std::vector<std::string>* dropped,
             std::string* failedPart = nullptr);

    const std::vector<std::string>& OwnerNames() const { return ownerNames_; }
    void SetOwnerNames(std::vector<std::string> names) { ownerNames_ = std::move(names); }
    void FreeOwnerList() { ownerNames_.clear(); }
    // Empties the control and adds every owner name in list order; returns the count.
    int32_t FillOwnerCombo(TextListControl& combo) const;

private:
    void ClearAllReferences();

    std::array<int32_t, kKindCount> states_{};
    std::array<std::unique_ptr<CKindObjectList>, kKindCount> lists_;
    std::vector<std::string> ownerNames_;
};
