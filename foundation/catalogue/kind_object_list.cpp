#include "foundation/catalogue/kind_object_list.h"

#include <algorithm>
#include <unordered_map>

#include "foundation/catalogue/catalogue_source.h"
#include "foundation/catalogue/object_kinds.h"
#include "foundation/core/date_text.h"

namespace {

bool IsQualifiedText(const std::string& text) {
    return text.find('.') != std::string::npos && text.find("..") == std::string::npos &&
           text.find('(') == std::string::npos;
}

}  // namespace

CKindObjectList::CKindObjectList(int16_t kind, int32_t showArchives_)
    : showArchives(showArchives_), kind_(kind), label_(KindLabel(kind)) {}

CKindObjectList::CKindObjectList(const CKindObjectList& other) : CKindObjectList(other, nullptr) {}

CKindObjectList::CKindObjectList(const CKindObjectList& other, RecordCopyMap* copies)
    : serverObjectCount(other.serverObjectCount),
      noFilterChoice(other.noFilterChoice),
      dateChoice(other.dateChoice),
      ownerChoice(other.ownerChoice),
      nameChoice(other.nameChoice),
      dateFrom(other.dateFrom),
      dateTo(other.dateTo),
      owner(other.owner),
      namePattern(other.namePattern),
      applyToArchives(other.applyToArchives),
      showArchives(other.showArchives),
      considerTables(other.considerTables),
      newCount(other.newCount),
      modifiedCount(other.modifiedCount),
      deletedCount(other.deletedCount),
      kind_(other.kind_),
      label_(other.label_) {
    RecordCopyMap local;
    RecordCopyMap& map = copies != nullptr ? *copies : local;
    records_.reserve(other.records_.size());
    for (const auto& record : other.records_) {
        records_.push_back(std::make_unique<CDbObjectInfo>(*record));
        map.emplace(record.get(), records_.back().get());
    }
    if (copies == nullptr) {
        LinkLike(other, local);
    }
}

void CKindObjectList::LinkLike(const CKindObjectList& original, const RecordCopyMap& copies) {
    for (std::size_t i = 0; i < records_.size() && i < original.records_.size(); ++i) {
        records_[i]->LinkLike(*original.records_[i], copies);
    }
}

CKindObjectList::~CKindObjectList() {
    DeleteAll();
}

CDbObjectInfo* CKindObjectList::GetNext(ListPosition& pos) const {
    if (pos == 0 || pos > records_.size()) {
        pos = 0;
        return nullptr;
    }
    CDbObjectInfo* record = records_[pos - 1].get();
    pos = pos < records_.size() ? pos + 1 : 0;
    return record;
}

CDbObjectInfo* CKindObjectList::GetAt(int32_t index) const {
    if (index < 0 || index >= GetCount()) {
        return nullptr;
    }
    return records_[static_cast<std::size_t>(index)].get();
}

std::vector<CDbObjectInfo*> CKindObjectList::GetOrder() const {
    std::vector<CDbObjectInfo*> order;
    order.reserve(records_.size());
    for (const auto& record : records_) order.push_back(record.get());
    return order;
}

void CKindObjectList::SetOrder(const std::vector<CDbObjectInfo*>& order) {
    std::unordered_map<const CDbObjectInfo*, std::size_t> at;
    at.reserve(records_.size());
    for (std::size_t i = 0; i < records_.size(); ++i) at.emplace(records_[i].get(), i);
    std::vector<std::unique_ptr<CDbObjectInfo>> sorted;
    sorted.reserve(records_.size());
    for (CDbObjectInfo* record : order) {
        const auto found = at.find(record);
        if (found == at.end() || records_[found->second] == nullptr) continue;
        sorted.push_back(std::move(records_[found->second]));
    }
    for (auto& record : records_) {
        if (record != nullptr) sorted.push_back(std::move(record));
    }
    records_ = std::move(sorted);
}

int32_t CKindObjectList::IndexOf(const CDbObjectInfo* record) const {
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (records_[i].get() == record) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

void CKindObjectList::DeleteAll() {
    ClearReferences();
    records_.clear();
}

bool CKindObjectList::DeleteAt(int32_t index) {
    if (index < 0 || index >= GetCount()) return false;
    records_[static_cast<std::size_t>(index)]->ClearReferences();
    records_.erase(records_.begin() + index);
    return true;
}

void CKindObjectList::ClearReferences() {
    for (auto& record : records_) {
        record->ClearReferences();
    }
}

bool CKindObjectList::Remove(const CDbObjectInfo* record) {
    const int32_t index = IndexOf(record);
    if (index < 0) return false;
    records_[static_cast<std::size_t>(index)]->ClearReferences();
    records_.erase(records_.begin() + index);
    return true;
}

std::unique_ptr<CDbObjectInfo> CKindObjectList::Take(const CDbObjectInfo* record) {
    const int32_t index = IndexOf(record);
    if (index < 0) return nullptr;
    std::unique_ptr<CDbObjectInfo> taken = std::move(records_[static_cast<std::size_t>(index)]);
    records_.erase(records_.begin() + index);
    return taken;
}

CDbObjectInfo* CKindObjectList::Append(std::unique_ptr<CDbObjectInfo> record) {
    if (!record) {
        return nullptr;
    }
    records_.push_back(std::move(record));
    return records_.back().get();
}

CDbObjectInfo* CKindObjectList::AddObject(const std::string& name, const std::string& objOwner,
                                          std::time_t date, int32_t selected) {
    auto record = std::make_unique<CDbObjectInfo>();
    record->name = name;
    record->owner = objOwner;
    record->creationDate = date;
    record->selected = selected;
    return Append(std::move(record));
}

CDbObjectInfo* CKindObjectList::AddArchiveOf(const CDbObjectInfo& live, int32_t repositoryId,
                                             int32_t archiveVersion, const std::string& repositoryText,
                                             int32_t selected) {
    auto record = std::make_unique<CDbObjectInfo>();
    record->name = live.name;
    record->owner = live.owner;
    record->repositoryId = repositoryId;
    record->archiveVersion = archiveVersion;
    record->repositoryText = repositoryText;
    record->selected = selected;
    const int32_t index = IndexOf(&live);
    if (index < 0) {
        return Append(std::move(record));
    }
    auto inserted = records_.insert(records_.begin() + index + 1, std::move(record));
    return inserted->get();
}

CDbObjectInfo* CKindObjectList::AddArchiveOnly(const std::string& name, int32_t repositoryId,
                                               int32_t archiveVersion, const std::string& repositoryText,
                                               int32_t selected) {
    auto record = std::make_unique<CDbObjectInfo>();
    record->name = name;
    record->owner = "dbo";
    record->repositoryId = repositoryId;
    record->archiveVersion = archiveVersion;
    record->repositoryText = repositoryText;
    record->selected = selected;
    return Append(std::move(record));
}

CDbObjectInfo* CKindObjectList::FindByName(const char* text) const {
    if (text == nullptr) {
        return nullptr;
    }
    const std::string wanted(text);
    const bool qualified = IsQualifiedText(wanted);
    for (const auto& record : records_) {
        if (record->name == wanted || (qualified && record->GetQualifiedName() == wanted)) {
            return record.get();
        }
    }
    return nullptr;
}

int32_t CKindObjectList::CountSelected() const {
    return static_cast<int32_t>(
        std::count_if(records_.begin(), records_.end(), [](const auto& r) { return r->selected != 0; }));
}

int32_t CKindObjectList::CountArchived() const {
    return static_cast<int32_t>(
        std::count_if(records_.begin(), records_.end(), [](const auto& r) { return r->IsArchived(); }));
}

bool CKindObjectList::IsAllSelected() const {
    return static_cast<int64_t>(CountSelected()) >=
           static_cast<int64_t>(serverObjectCount) - static_cast<int64_t>(CountArchived());
}

bool CKindObjectList::IsNoneSelected() const {
    return CountSelected() == 0;
}

void CKindObjectList::SetSelected(int32_t index, int32_t value) {
    if (index == -1) {
        for (auto& record : records_) {
            record->selected = value;
        }
    } else if (CDbObjectInfo* record = GetAt(index)) {
        record->selected = value;
    }
}

void CKindObjectList::ResetFilters() {
    noFilterChoice = 1;
    dateChoice = ownerChoice = nameChoice = 0;
}

int32_t CKindObjectList::RefreshFromServer(CatalogueSource& source, bool withRepositoryVersions) {
    const std::string from = dateChoice != 0 ? dateFrom : std::string();
    const std::string to = dateChoice != 0 ? dateTo : std::string();
    const std::string byOwner = ownerChoice != 0 ? owner : std::string();
    const std::string byName = nameChoice != 0 ? namePattern : std::string();
    DeleteAll();
    if (source.LoadObjectList(kind_, *this, from, to, byOwner, byName) == 0) {
        return 0;
    }
    if (withRepositoryVersions && source.HasRepository() &&
        (kind_ == ObjectKind::Procedure || kind_ == ObjectKind::Trigger)) {
        source.LoadRepositoryVersions(kind_, *this, applyToArchives);
    }
    if (noFilterChoice != 0) {
        RememberServerCount();
    }
    return 1;
}

int32_t CKindObjectList::IsDateInRange(const char* repositoryText) const {
    if (dateChoice == 0 || repositoryText == nullptr) {
        return 0;
    }
    std::string head(repositoryText);
    head = head.substr(0, head.find(','));
    head.erase(head.find_last_not_of(" \t") + 1);

    const std::time_t now = std::time(nullptr);
    DateParts version;
    if (!ConvertDateText(head.c_str(), version)) {
        return 0;
    }
    const std::time_t when = CatalogueTimeFromDate(version, now);
    if (!dateFrom.empty()) {
        DateParts from;
        if (!ConvertDateText(dateFrom.c_str(), from) || when < CatalogueTimeFromDate(from, now)) {
            return 0;
        }
    }
    if (!dateTo.empty()) {
        DateParts to;
        if (!ConvertDateText(dateTo.c_str(), to)) {
            return 0;
        }
        to.day += 1;  // the whole of the last day; mktime rolls the date over
        if (when > CatalogueTimeFromDate(to, now)) {
            return 0;
        }
    }
    return 1;
}
