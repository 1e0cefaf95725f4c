#include "foundation/catalogue/object_selection.h"

#include <cstdio>

#include "foundation/catalogue/catalogue_source.h"

namespace {

std::string FilterDate(std::time_t when) {
    std::tm local{};
    if (localtime_r(&when, &local) == nullptr) {
        return std::string();
    }
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
    return text;
}

}  // namespace

CObjectSelection::CObjectSelection(int32_t showArchives) {
    states_.fill(kAll);
    for (int32_t kind = 0; kind < kListedKindCount; ++kind) {
        lists_[kind] = std::make_unique<CKindObjectList>(static_cast<int16_t>(kind), showArchives);
    }
}

CObjectSelection::CObjectSelection(const CObjectSelection& other)
    : states_(other.states_), ownerNames_(other.ownerNames_) {
    RecordCopyMap copies;
    for (int32_t kind = 0; kind < kKindCount; ++kind) {
        if (other.lists_[kind]) {
            lists_[kind].reset(new CKindObjectList(*other.lists_[kind], &copies));
        }
    }
    for (int32_t kind = 0; kind < kKindCount; ++kind) {
        if (lists_[kind]) {
            lists_[kind]->LinkLike(*other.lists_[kind], copies);
        }
    }
}

CObjectSelection::~CObjectSelection() {
    ClearAllReferences();
}

void CObjectSelection::ClearAllReferences() {
    for (auto& list : lists_) {
        if (list) {
            list->ClearReferences();
        }
    }
}

CKindObjectList* CObjectSelection::GetKindList(int32_t kind) const {
    return IsValidKind(kind) ? lists_[kind].get() : nullptr;
}

int32_t CObjectSelection::GetKindState(int32_t kind) const {
    return IsValidKind(kind) ? states_[kind] : kNone;
}

void CObjectSelection::SetAllKindStates(int32_t state, bool resetFilters) {
    if (state != kNone && state != kAll) {
        return;
    }
    states_.fill(state);
    if (resetFilters) {
        for (auto& list : lists_) {
            if (list) {
                list->ResetFilters();
            }
        }
    }
}

void CObjectSelection::UpdateKindState(int32_t kind, int32_t state) {
    if (!IsValidKind(kind)) {
        return;
    }
    if (state == kDerive) {
        const CKindObjectList* list = lists_[kind].get();
        if (list == nullptr || list->IsNoneSelected()) {
            state = kNone;
        } else {
            state = list->IsAllSelected() ? kAll : kPartial;
        }
    }
    states_[kind] = state;
}

void CObjectSelection::RecomputeKindStates(int32_t clickedKind) {
    for (int32_t kind = 0; kind < kKindCount; ++kind) {
        const CKindObjectList* list = lists_[kind].get();
        int32_t& state = states_[kind];
        if (state == kPartial && (list == nullptr || kind == clickedKind)) {
            state = kNone;
        } else if ((state == kAll || state == kPartial) && list != nullptr) {
            if (list->IsAllSelected()) {
                state = kAll;
            } else if (list->IsNoneSelected() && kind != clickedKind) {
                state = kNone;
            } else {
                state = kPartial;
            }
        }
    }
}

int32_t CObjectSelection::GetOverallState() const {
    const int32_t selected = CountSelectedKinds();
    if (selected == 0) {
        return kNone;
    }
    return selected == kKindCount ? kAll : kPartial;
}

int32_t CObjectSelection::CountSelectedKinds() const {
    int32_t count = 0;
    for (const int32_t state : states_) {
        count += state != kNone ? 1 : 0;
    }
    return count;
}

int32_t CObjectSelection::CountKindLists() const {
    int32_t count = 0;
    for (const auto& list : lists_) {
        count += list ? 1 : 0;
    }
    return count;
}

int32_t CObjectSelection::CountModifiedTables() const {
    const CKindObjectList* tables = lists_[ObjectKind::Table].get();
    if (tables == nullptr) {
        return 0;
    }
    int32_t count = 0;
    ListPosition pos = tables->GetHeadPosition();
    while (pos != 0) {
        count += tables->GetNext(pos)->alterableMark != 0 ? 1 : 0;
    }
    return count;
}

bool CObjectSelection::IsFullExtraction() const {
    if (GetOverallState() != kAll) {
        return false;
    }
    for (const auto& list : lists_) {
        if (list && !list->IsAllSelected()) {
            return false;
        }
    }
    return true;
}

bool CObjectSelection::IsEmpty() const {
    if (GetOverallState() == kNone) {
        return true;
    }
    for (int32_t kind = 0; kind < kKindCount; ++kind) {
        if (states_[kind] == kAll) {
            return false;
        }
        if (states_[kind] == kPartial && lists_[kind] && lists_[kind]->CountSelected() > 0) {
            return false;
        }
    }
    return true;
}

void CObjectSelection::SetDateFilters(std::time_t from, std::time_t to, int32_t showArchives) {
    const std::string fromText = FilterDate(from);
    const std::string toText = FilterDate(to);
    for (int32_t kind = 0; kind < kKindCount; ++kind) {
        if (CKindObjectList* list = lists_[kind].get()) {
            list->dateFrom = fromText;
            list->dateTo = toText;
            list->showArchives =
                (kind == ObjectKind::Procedure || kind == ObjectKind::Trigger) ? showArchives : 0;
        }
    }
}

int32_t CObjectSelection::RefreshFromDatabase(CatalogueSource& source, int32_t kind) {
    if (kind != -1 && GetKindList(kind) == nullptr) {
        return 0;
    }
    // Only the reloaded lists lose their records; links into them held by the
    // records of the other lists go with those records (CDbObjectInfo), and
    // the other lists keep their own details and external references.
    int32_t whole = 1;
    for (int32_t k = 0; k < kKindCount; ++k) {
        if (lists_[k] && (kind == -1 || kind == k)) {
            if (lists_[k]->RefreshFromServer(source, true) == 0) {
                whole = 0;
            }
        }
    }
    return whole;
}

int32_t CObjectSelection::FillOwnerCombo(TextListControl& combo) const {
    combo.ResetContent();
    for (const std::string& name : ownerNames_) {
        combo.AddString(name);
    }
    return static_cast<int32_t>(ownerNames_.size());
}
