/*
 * Drives the object selection dialog without widgets, on a private copy of the selection. Handlers
 * share one pattern: Exchange(true) takes the fields into the list of the current kind, the
 * handler changes the selection, Exchange(false) puts the result back into the fields, and
 * ButtonUpdate sets Update and OK. A changed filter is only marked as pending until a reload
 * applies it, and OK stays off meanwhile. The lines shown, their records and their marks run in
 * parallel, so they are rebuilt together. Tables may also drive the selection of keys and indexes.
 */
#include "extract/logic/object_selection_logic.h"

#include <array>

#include "extract/logic/dialog_settings.h"
#include "foundation/catalogue/db_object_info.h"
#include "foundation/catalogue/kind_object_list.h"
#include "foundation/connection/server_connection.h"
#include "foundation/core/validators.h"
#include "foundation/core/wait_box.h"
#include "foundation/core/wait_cursor.h"
#include "winapi/clock.h"

using namespace selection_ids;

namespace {

// Indexed by kind. The last three kinds have boxes but no name here, so KindName gives an empty
// text for them.
constexpr std::array<const char*, kKindCount> kKindNames = {
    "Rules", "Default Values",    "User Data Types", "Tables", "Keys", "Indexes",
    "Views", "Stored Procedures", "Triggers",        "",       "",     ""};

const std::initializer_list<int32_t> kFilterGroup = {kTypeLabel, kTypeCombo, kNoFilter,
                                                     kDateMask,  kOwnerMask, kNameMask};
const std::initializer_list<int32_t> kListGroup = {kNameHeading, kDateHeading, kObjectList, kCountLabel,
                                                   kDbLabel,     kDbCount,     kLstLabel,   kLstCount,
                                                   kSelLabel,    kSelCount,    kAllObjects, kNoObjects};
const std::initializer_list<int32_t> kDateGroup = {kBetween, kDateFrom, kAnd, kDateTo};
const std::initializer_list<int32_t> kOwnerGroup = {kOwnerLabel, kOwner};
const std::initializer_list<int32_t> kNameGroup = {kNameLabel, kNamePattern};

bool IsKeysOrIndexes(int32_t kind) {
    return kind == ObjectKind::Key || kind == ObjectKind::Index;
}
bool HasArchives(int32_t kind) {
    return kind == ObjectKind::Procedure || kind == ObjectKind::Trigger;
}

// Today as "%m/%d/%Y", by the installed clock.
std::string Today() {
    const std::time_t now = winapi::CurrentClock().WallTime();
    std::tm parts{};
    localtime_r(&now, &parts);
    std::array<char, 16> text{};
    std::strftime(text.data(), text.size(), "%m/%d/%Y", &parts);
    return text.data();
}

// A date field as it is taken in: empty becomes today; otherwise it must
// read as month/day/year.
bool TakeDate(const std::string& text, std::string& out) {
    if (text.empty()) {
        out = Today();
        return true;
    }
    if (!DDV_Date(text.c_str(), nullptr)) {
        return false;
    }
    out = text;
    return true;
}

}  // namespace

// The check comes before the indexing, so a kind outside the range, such as -1 for none, gives an
// empty text.
const char* CObjectSelectionLogic::KindName(int32_t kind) {
    return IsValidKind(kind) ? kKindNames[kind] : "";
}

// The connection serves both as the source of the catalogue and as the status shown while waiting.
CObjectSelectionLogic::CObjectSelectionLogic(CServerConnection* connection, const CObjectSelection& selection,
                                             int32_t listMode, ObjectListControl& list,
                                             const TextMeasure* measure, OwnerWindow* window)
    : CObjectSelectionLogic(connection, connection, selection, listMode, list, measure, window) {}

// The selection is copied, so the caller's own stays unchanged whatever is done in the dialog.
// `list` and `measure` are not copied and must outlive this object.
CObjectSelectionLogic::CObjectSelectionLogic(CatalogueSource* source, ConnectionStatus* status,
                                             const CObjectSelection& selection, int32_t listMode,
                                             ObjectListControl& list, const TextMeasure* measure,
                                             OwnerWindow* window)
    : selection_(std::make_unique<CObjectSelection>(selection)),
      source_(source),
      status_(status),
      window_(window),
      list_(list),
      listMode_(listMode) {
    // Read once: the line options are fixed for the life of the dialog.
    const ExtractDialogSettings& settings = CurrentExtractDialogSettings();
    lineOptions_.showOwner = settings.showObjectOwner;
    lineOptions_.showDate = settings.showObjectDate;
    lineOptions_.dateOrder = settings.dateOrder;
    lineOptions_.measure = measure;
}

// Null when no kind is shown, so callers test it before use.
CKindObjectList* CObjectSelectionLogic::CurrentList() const {
    return selection_->GetKindList(currentKind_);
}

void CObjectSelectionLogic::Initialise() {
    RecomputeAllNone();
    // In this mode the last three kind boxes are disabled, and Exchange does not take them in
    // either.
    if (listMode_ != 0) {
        controls.Enable({kFirstKindBox + 9, kFirstKindBox + 10, kFirstKindBox + 11}, false);
    }
    FillTypeCombo(-1);
    Exchange(false);
    ButtonUpdate();
}

// With `takeIn` the fields go into the selection, otherwise the selection goes into the fields.
// Only taking in can fail, and only on a date that does not read.
bool CObjectSelectionLogic::Exchange(bool takeIn) {
    const int32_t exchangedKinds = listMode_ != 0 ? kListedKindCount : kKindCount;
    CKindObjectList* list = CurrentList();
    if (takeIn) {
        // Every check comes before any change, so a refusal changes nothing.
        std::string from;
        std::string to;
        if (list != nullptr && fields.dateMask != 0) {
            // Date fields count only if they were filled when last put out. Right after the date
            // mask is ticked they are still blank, so the dates stored in the list are used;
            // without this they would be replaced by today. A stored date that is empty does
            // become today.
            const std::string typedFrom = shownDates_ ? fields.dateFrom : list->dateFrom;
            const std::string typedTo = shownDates_ ? fields.dateTo : list->dateTo;
            if (!TakeDate(typedFrom, from) || !TakeDate(typedTo, to)) {
                return false;
            }
        }
        for (int32_t kind = 0; kind < exchangedKinds; ++kind) {
            selection_->UpdateKindState(kind, fields.kindBoxes[kind]);
        }
        if (list != nullptr) {
            list->noFilterChoice = fields.noFilter;
            list->dateChoice = fields.dateMask;
            if (fields.dateMask != 0) {
                list->dateFrom = from;
                list->dateTo = to;
            }
            list->ownerChoice = fields.ownerMask;
            // An empty owner keeps the stored one, whereas a name pattern may be emptied. Both are
            // taken only if their field was showing a value, so a mask just ticked does not wipe
            // what is stored.
            if (fields.ownerMask != 0 && shownOwner_ && !fields.owner.empty()) {
                list->owner = fields.owner;
            }
            list->nameChoice = fields.nameMask;
            if (fields.nameMask != 0 && shownName_) {
                list->namePattern = fields.namePattern;
            }
            list->considerTables = fields.considerTables;
            list->showArchives = fields.showArchives;
            // While archives are hidden this choice is left as it was.
            if (fields.showArchives != 0) {
                list->applyToArchives = fields.applyToArchives;
            }
        }
        return true;
    }
    for (int32_t kind = 0; kind < kKindCount; ++kind) {
        fields.kindBoxes[kind] = selection_->GetKindState(kind);
    }
    if (list != nullptr) {
        fields.noFilter = list->noFilterChoice;
        fields.dateMask = list->dateChoice;
        // A filter that is off shows a blank field, but its value stays in the list and comes back
        // when the mask is ticked again.
        fields.dateFrom = list->dateChoice != 0 ? list->dateFrom : "";
        fields.dateTo = list->dateChoice != 0 ? list->dateTo : "";
        fields.ownerMask = list->ownerChoice;
        fields.owner = list->ownerChoice != 0 ? list->owner : "";
        fields.nameMask = list->nameChoice;
        fields.namePattern = list->nameChoice != 0 ? list->namePattern : "";
        fields.considerTables = list->considerTables;
        fields.showArchives = list->showArchives;
        fields.applyToArchives = list->applyToArchives;
    } else {
        fields.noFilter = fields.dateMask = fields.ownerMask = fields.nameMask = 0;
        fields.considerTables = fields.showArchives = fields.applyToArchives = 0;
        fields.dateFrom.clear();
        fields.dateTo.clear();
        fields.owner.clear();
        fields.namePattern.clear();
    }
    // Owner names are collected only while the owner mask is on.
    ownerItems = fields.ownerMask != 0 ? selection_->OwnerNames() : std::vector<std::string>{};
    // Tells the next take-in which fields held real values and which were merely blank.
    shownDates_ = fields.dateMask != 0;
    shownOwner_ = fields.ownerMask != 0;
    shownName_ = fields.nameMask != 0;
    return true;
}

// A pending filter turns OK off and makes Update the default button, since the list shown does not
// yet match the filter. An empty selection turns OK off as well.
void CObjectSelectionLogic::ButtonUpdate() {
    updateEnabled = filterChanged_;
    okEnabled = !selection_->IsEmpty() && !filterChanged_;
    updateIsDefault = filterChanged_;
    controls.Enable(kUpdate, updateEnabled);
    controls.Enable(kOk, okEnabled);
}

// Counts a partly selected kind as selected. With some kinds on and others off, both boxes are 0.
void CObjectSelectionLogic::RecomputeAllNone() {
    int32_t selected = 0;
    for (int32_t kind = 0; kind < kKindCount; ++kind) {
        selected += selection_->GetKindState(kind) != CObjectSelection::kNone ? 1 : 0;
    }
    fields.allKinds = selected == kKindCount ? 1 : 0;
    fields.noKinds = selected == 0 ? 1 : 0;
}

// True if the reload ran to its end or there was nothing to reload; false if it stopped early, in
// which case the list may be incomplete. Records may be replaced, so the rows have to be filled
// again afterwards.
bool CObjectSelectionLogic::ReloadKind(int32_t kind) {
    if (source_ == nullptr || selection_->GetKindList(kind) == nullptr) {
        return true;
    }
    CWaitBox wait(status_, window_);
    wait.Create();
    return selection_->RefreshFromDatabase(*source_, kind) == 1;
}

// A filter still pending on the kind being left is applied before the change. False means that
// this reload failed and the old kind stays current.
bool CObjectSelectionLogic::SwitchTo(int32_t kind) {
    if (kind == currentKind_) {
        return true;
    }
    if (filterChanged_ && selection_->GetKindList(currentKind_) != nullptr) {
        if (!ReloadKind(currentKind_)) {
            // The previous kind's list was cut: it stays shown with its
            // filter pending, so that the cut list is never confirmed.
            for (std::size_t i = 0; i < comboKinds.size(); ++i) {
                // Only a kind still in the combo can stay shown. If its box has just been cleared,
                // the search finds nothing and the switch goes ahead.
                if (comboKinds[i] == currentKind_) {
                    comboIndex = static_cast<int32_t>(i);
                    FillObjectList();
                    return false;
                }
            }
        }
    }
    filterChanged_ = false;
    currentKind_ = kind;
    // Comes before the filling, because CountLines looks at whether the object list is enabled.
    RefreshFilterControls();
    if (currentKind_ >= 0) {
        FillObjectList();
    } else {
        fields.allObjects = fields.noObjects = 0;
    }
    return true;
}

// The combo holds only the kinds switched on, so its index is not the kind. With Tables (3) and
// Views (6) on, comboKinds is {3, 6}, and preferring 6 gives index 1. A preferred kind that is
// absent falls back to the first entry, and an empty combo switches to -1.
bool CObjectSelectionLogic::FillTypeCombo(int32_t preferredKind) {
    comboKinds.clear();
    comboIndex = -1;
    for (int32_t kind = 0; kind < kListedKindCount; ++kind) {
        if (selection_->GetKindState(kind) != CObjectSelection::kNone) {
            if (kind == preferredKind) {
                comboIndex = static_cast<int32_t>(comboKinds.size());
            }
            comboKinds.push_back(kind);
        }
    }
    if (comboIndex < 0 && !comboKinds.empty()) {
        comboIndex = 0;
    }
    return SwitchTo(comboIndex >= 0 ? comboKinds[comboIndex] : -1);
}

void CObjectSelectionLogic::RefreshFilterControls() {
    CKindObjectList* list = CurrentList();
    if (list == nullptr) {
        list_.Reset();
        rows_.clear();
        marks_.clear();
        fields.archiveText.clear();
        fields.dbCount = fields.lstCount = fields.selCount = "0";
    }
    const bool archives = HasArchives(currentKind_);
    controls.Enable(kShowArchives, archives);
    controls.Enable(kApplyToArchives, archives);
    controls.Show(kApplyToArchives, archives);
    const bool hasList = list != nullptr;
    // False whenever there is no list; the && further down then keeps the null pointer from being
    // read.
    bool filterEnabled = hasList;
    if (!IsKeysOrIndexes(currentKind_)) {
        controls.Enable(kFilterGroup, hasList);
        controls.Enable(kListGroup, hasList);
        // After the group call, which would otherwise enable the date mask again for user data
        // types.
        controls.Enable(kDateMask, hasList && currentKind_ != ObjectKind::UserDataType);
        controls.Show(kConsiderTables, false);
    } else {
        filterEnabled = false;
        controls.Enable(kFilterGroup, false);
        // The type combo belongs to the group just disabled and is switched on again, or the user
        // could not leave this kind.
        controls.Enable({kTypeLabel, kTypeCombo}, true);
        // While the selection follows the tables, the list cannot be changed by hand.
        controls.Enable(kListGroup, list->considerTables == 0);
        controls.Show(kConsiderTables, true);
    }
    controls.Enable(kDateGroup, filterEnabled && list->dateChoice != 0);
    controls.Enable(kOwnerGroup, filterEnabled && list->ownerChoice != 0);
    controls.Enable(kNameGroup, filterEnabled && list->nameChoice != 0);
    controls.Show(kDateHeading, CurrentExtractDialogSettings().showObjectDate);
}

void CObjectSelectionLogic::FillObjectList() {
    CWaitCursor wait;
    // The control's lines, rows_ and marks_ share one index and are emptied together. rows_ points
    // at the records of the selection, so old rows must not be used after a reload.
    list_.Reset();
    rows_.clear();
    marks_.clear();
    CKindObjectList* list = CurrentList();
    if (list == nullptr) {
        CountLines();
        return;
    }
    for (int32_t i = 0; i < list->GetCount(); ++i) {
        CDbObjectInfo* record = list->GetAt(i);
        if (record->IsArchived() && list->showArchives == 0) {
            continue;
        }
        // A line the control does not accept gets no row either; otherwise later rows would point
        // at the wrong records.
        if (list_.AddLine(ObjectLineText(*record, currentKind_, lineOptions_))) {
            rows_.push_back(record);
            marks_.push_back(record->selected != 0);
        }
    }
    // One call marks the majority, then only the minority is corrected.
    std::size_t selected = 0;
    for (const bool mark : marks_) selected += mark ? 1 : 0;
    // With 3 of 5 selected, 6 > 5 marks all and two are unmarked again. With 2 of 4, 4 > 4 is
    // false, so all are cleared and two are marked.
    const bool first = selected * 2 > marks_.size();
    list_.MarkAll(first);
    if (selected != 0 && selected != marks_.size()) {
        for (std::size_t row = 0; row < marks_.size(); ++row) {
            if (marks_[row] != first) {
                list_.Mark(static_cast<int32_t>(row), marks_[row]);
            }
        }
    }
    CountLines();
}

// Works on the lines shown, so hidden archive versions are not in the counts. An empty list sets
// neither "all" nor "none".
void CObjectSelectionLogic::CountLines() {
    std::size_t selected = 0;
    for (const bool mark : marks_) selected += mark ? 1 : 0;
    const bool empty = marks_.empty();
    fields.allObjects = !empty && selected == marks_.size() ? 1 : 0;
    fields.noObjects = !empty && selected == 0 ? 1 : 0;
    if (CurrentList() != nullptr) {
        controls.Enable({kAllObjects, kNoObjects}, !empty && controls.IsEnabled(kObjectList));
        fields.dbCount = std::to_string(CurrentList()->serverObjectCount);
    } else {
        fields.dbCount = "0";
    }
    fields.lstCount = std::to_string(marks_.size());
    fields.selCount = std::to_string(selected);
}

// A list with nothing selected becomes partial, not none, so its kind stays switched on and in the
// combo.
void CObjectSelectionLogic::SetKindStateFromList(int32_t kind) {
    const CKindObjectList* list = selection_->GetKindList(kind);
    if (list != nullptr) {
        selection_->UpdateKindState(
            kind, list->IsAllSelected() ? CObjectSelection::kAll : CObjectSelection::kPartial);
    }
}

// Makes the keys or indexes follow their tables if the list asks for it, and returns whether any
// record changed. An empty list changes nothing.
bool CObjectSelectionLogic::ApplyTableSelection(int32_t kind) {
    CKindObjectList* list = selection_->GetKindList(kind);
    if (list == nullptr || list->GetCount() == 0 || list->considerTables == 0) {
        return false;
    }
    const CKindObjectList* tables = selection_->GetKindList(ObjectKind::Table);
    bool changed = false;
    const bool shown = kind == currentKind_;
    if (shown) list_.SuspendDrawing(true);
    for (int32_t i = 0; i < list->GetCount(); ++i) {
        CDbObjectInfo* record = list->GetAt(i);
        // The table is the part of the name before the bracket: "dbo.titles(x)" gives
        // "dbo.titles". Without a bracket, find gives npos and the whole name is used.
        const std::string table = record->name.substr(0, record->name.find('('));
        const CDbObjectInfo* match = tables != nullptr ? tables->FindByName(table.c_str()) : nullptr;
        // A record whose table is not in the list is deselected.
        const int32_t selected = match != nullptr ? match->selected : 0;
        // Compared as yes or no, so two different non-zero values are no change.
        if ((record->selected != 0) == (selected != 0)) {
            continue;
        }
        record->selected = selected;
        changed = true;
        if (shown) {
            for (std::size_t row = 0; row < rows_.size(); ++row) {
                if (rows_[row] == record) {
                    marks_[row] = selected != 0;
                    list_.Mark(static_cast<int32_t>(row), selected != 0);
                }
            }
        }
    }
    if (shown) {
        list_.SuspendDrawing(false);
        if (changed) {
            list_.ScrollToTop();
            // Goes through the handler for a selection by hand, with no caret row, so that counts,
            // kind state and buttons are brought up to date.
            OnListSelection(marks_, -1);
        }
    }
    return changed;
}

void CObjectSelectionLogic::ApplyTableSelectionFromTables() {
    for (const int32_t kind : {ObjectKind::Key, ObjectKind::Index}) {
        // A kind whose records all stayed the same keeps its state.
        if (ApplyTableSelection(kind)) {
            selection_->UpdateKindState(kind, CObjectSelection::kDerive);
        }
    }
}

// The boxes are taken in first, because the recomputation works on the stored states. The kind
// just clicked is then preferred in the combo, if it is still switched on.
bool CObjectSelectionLogic::OnKindBox(int32_t kind) {
    if (!Exchange(true)) return false;
    selection_->RecomputeKindStates(kind);
    RecomputeAllNone();
    FillTypeCombo(kind);
    Exchange(false);
    ButtonUpdate();
    return true;
}

bool CObjectSelectionLogic::OnAllKinds() {
    if (!Exchange(true)) return false;
    // Boxes disabled by the list mode keep their state.
    const int32_t exchangedKinds = listMode_ != 0 ? kListedKindCount : kKindCount;
    for (int32_t kind = 0; kind < exchangedKinds; ++kind) {
        selection_->UpdateKindState(kind, CObjectSelection::kAll);
    }
    selection_->RecomputeKindStates(-1);
    RecomputeAllNone();
    // Stays on the kind being shown instead of jumping to the first.
    FillTypeCombo(currentKind_);
    Exchange(false);
    ButtonUpdate();
    return true;
}

bool CObjectSelectionLogic::OnNoKinds() {
    if (!Exchange(true)) return false;
    const int32_t exchangedKinds = listMode_ != 0 ? kListedKindCount : kKindCount;
    for (int32_t kind = 0; kind < exchangedKinds; ++kind) {
        selection_->UpdateKindState(kind, CObjectSelection::kNone);
    }
    RecomputeAllNone();
    // With no listed kind left, this empties the combo and switches to no kind, which clears the
    // list.
    FillTypeCombo(-1);
    Exchange(false);
    ButtonUpdate();
    return true;
}

bool CObjectSelectionLogic::OnObjectType(int32_t index) {
    // Must run while currentKind_ is still the old kind, since the fields on screen belong to that
    // list.
    if (!Exchange(true)) return false;
    if (index >= 0 && index < static_cast<int32_t>(comboKinds.size())) {
        // When the previous kind's pending filter cannot be applied, the
        // combo goes back to that kind.
        comboIndex = index;
        SwitchTo(comboKinds[index]);
    }
    // Put out for whichever kind is now current, the new one or the one that had to stay.
    Exchange(false);
    ButtonUpdate();
    return true;
}

bool CObjectSelectionLogic::OnMask(int32_t maskId) {
    (void)maskId;
    if (!Exchange(true)) return false;
    CKindObjectList* list = CurrentList();
    if (list != nullptr) {
        // "No filter" is derived from the three masks: it is 1 only when all of them are off.
        list->noFilterChoice = fields.dateMask == 0 && fields.ownerMask == 0 && fields.nameMask == 0 ? 1 : 0;
    }
    RefreshFilterControls();
    Exchange(false);
    filterChanged_ = true;
    ButtonUpdate();
    return true;
}

bool CObjectSelectionLogic::OnNoFilter() {
    if (!Exchange(true)) return false;
    CKindObjectList* list = CurrentList();
    if (list != nullptr) {
        list->noFilterChoice = 1;
        // Only the choices are cleared. Dates, owner and pattern stay in the list for the next
        // time a mask is ticked.
        list->dateChoice = list->ownerChoice = list->nameChoice = 0;
    }
    RefreshFilterControls();
    Exchange(false);
    filterChanged_ = true;
    ButtonUpdate();
    return true;
}

// Nothing is taken in here, so a date that is only half typed is not refused; it is checked at the
// next exchange.
void CObjectSelectionLogic::OnFilterEdit() {
    filterChanged_ = true;
    ButtonUpdate();
}

// Applies the pending filter: the fields are taken in first because the reload works from the
// list's stored filter.
bool CObjectSelectionLogic::OnUpdate() {
    if (!Exchange(true)) return false;
    const bool whole = ReloadKind(currentKind_);
    // Needed even after a failed reload, as the old rows may point at records that are gone.
    FillObjectList();
    if (CurrentList() != nullptr) {
        SetKindStateFromList(currentKind_);
        if (currentKind_ == ObjectKind::Table) {
            // The reloaded tables may be selected differently, so keys and indexes are matched
            // again.
            ApplyTableSelectionFromTables();
        }
    }
    Exchange(false);
    // A reload that stopped early leaves the filter pending.
    filterChanged_ = !whole;
    ButtonUpdate();
    return true;
}

void CObjectSelectionLogic::OnListSelection(const std::vector<bool>& marks, int32_t caretRow) {
    // Rows beyond the shorter of the two are left alone, so a control that is out of step cannot
    // cause access past the end.
    const std::size_t count = std::min(marks.size(), rows_.size());
    for (std::size_t row = 0; row < count; ++row) {
        rows_[row]->selected = marks[row] ? 1 : 0;
        marks_[row] = marks[row];
    }
    fields.archiveText.clear();
    // A caret row of -1 means none; the archive text is then left empty, as it is for a live
    // object.
    if (caretRow >= 0 && caretRow < static_cast<int32_t>(rows_.size()) && rows_[caretRow]->IsArchived()) {
        const CDbObjectInfo& record = *rows_[caretRow];
        fields.archiveText = record.GetArchiveLabel() + " (" + record.GetArchiveDate() + " by " +
                             record.GetArchiveUser() + ")";
    }
    CountLines();
    if (CurrentList() != nullptr) {
        SetKindStateFromList(currentKind_);
        if (currentKind_ == ObjectKind::Table) {
            ApplyTableSelectionFromTables();
        }
    }
    Exchange(false);
    ButtonUpdate();
}

bool CObjectSelectionLogic::OnAllObjects() {
    CKindObjectList* list = CurrentList();
    if (list == nullptr) return true;
    // An index of -1 addresses the whole list, including versions that are not on screen, hence
    // the correction below.
    list->SetSelected(-1, 1);
    if (HasArchives(currentKind_) && list->showArchives == 0) {
        // Archive versions that are not shown are not chosen with the rest.
        for (int32_t i = 0; i < list->GetCount(); ++i) {
            if (list->GetAt(i)->IsArchived()) list->GetAt(i)->selected = 0;
        }
    }
    list_.MarkAll(true);
    marks_.assign(rows_.size(), true);
    SetKindStateFromList(currentKind_);
    if (currentKind_ == ObjectKind::Table) ApplyTableSelectionFromTables();
    CountLines();
    Exchange(false);
    ButtonUpdate();
    return true;
}

bool CObjectSelectionLogic::OnNoObjects() {
    CKindObjectList* list = CurrentList();
    if (list == nullptr) return true;
    list->SetSelected(-1, 0);
    list_.MarkAll(false);
    marks_.assign(rows_.size(), false);
    // Set to partial by hand, so the kind stays switched on although nothing in it is chosen.
    selection_->UpdateKindState(currentKind_, CObjectSelection::kPartial);
    if (currentKind_ == ObjectKind::Table) ApplyTableSelectionFromTables();
    CountLines();
    Exchange(false);
    ButtonUpdate();
    return true;
}

bool CObjectSelectionLogic::OnShowArchives() {
    if (!Exchange(true)) return false;
    CKindObjectList* list = CurrentList();
    if (list == nullptr || list->CountArchived() == 0) return true;
    // Archives have just been hidden: their selection is dropped, so that nothing stays chosen
    // that the user cannot see.
    if (list->showArchives == 0) {
        for (int32_t i = 0; i < list->GetCount(); ++i) {
            if (list->GetAt(i)->IsArchived()) list->GetAt(i)->selected = 0;
        }
    }
    FillObjectList();
    Exchange(false);
    ButtonUpdate();
    return true;
}

bool CObjectSelectionLogic::OnConsiderTables() {
    if (!Exchange(true)) return false;
    // Reads the choice just taken in. If the box was cleared, this changes nothing and the present
    // marks stay as the start for a choice by hand.
    ApplyTableSelection(currentKind_);
    RefreshFilterControls();
    // After the controls are refreshed, since the All and None boxes follow the state of the
    // object list.
    CountLines();
    Exchange(false);
    ButtonUpdate();
    return true;
}

// Tests the conditions of the OK button again after the last take-in, which may have changed the
// kind states. False keeps the dialog open, also on a date that does not read.
bool CObjectSelectionLogic::Ok() {
    if (!Exchange(true)) return false;
    return !filterChanged_ && !selection_->IsEmpty();
}
