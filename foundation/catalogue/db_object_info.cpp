/*
 * Keeps the links between records consistent from both ends: whoever adds a link also enters
 * itself in the target's linkedFrom_, and the destructor uses that list to remove the links still
 * pointing at the dying record. Copying takes two steps, the copy constructor for the fields and
 * the owned records, then LinkLike for links to records copied alongside. The archive getters cut
 * their parts out of repositoryText at its commas.
 */
#include "foundation/catalogue/db_object_info.h"

#include <algorithm>
#include <cstring>

#include "foundation/catalogue/catalogue_source.h"

namespace {

constexpr const char* kBlanks = " \t";

std::string TrimRight(const std::string& text) {
    const auto end = text.find_last_not_of(kBlanks);
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string Trim(const std::string& text) {
    const auto begin = text.find_first_not_of(kBlanks);
    if (begin == std::string::npos) {
        return std::string();
    }
    // A non-blank character is known to exist here, so find_last_not_of cannot return npos.
    return text.substr(begin, text.find_last_not_of(kBlanks) - begin + 1);
}

}  // namespace

CDbObjectInfo::CDbObjectInfo() : creationDate(std::time(nullptr)) {}

CDbObjectInfo::CDbObjectInfo(const CDbObjectInfo& other)
    : name(other.name),
      owner(other.owner),
      creationDate(other.creationDate),
      selected(other.selected),
      archiveVersion(other.archiveVersion),
      subItems(other.subItems),
      textSize(other.textSize),
      checksum(other.checksum),
      alterableMark(other.alterableMark),
      subItemDiffMark(other.subItemDiffMark),
      cyclicMark(other.cyclicMark),
      externalRefMark(other.externalRefMark),
      recreatedMark(other.recreatedMark),
      repositoryId(other.repositoryId),
      repositoryText(other.repositoryText) {
    // Walking references_ rather than ownedReferences_ puts the owned copies in reference order,
    // which LinkLike relies on when it pairs them by position.
    for (const CDbObjectInfo* ref : other.references_) {
        if (other.OwnsReference(ref)) {
            auto copy = std::make_unique<CDbObjectInfo>(*ref);
            references_.push_back(copy.get());
            HoldLinkTo(copy.get());
            ownedReferences_.push_back(std::move(copy));
        }
    }
}

CDbObjectInfo::~CDbObjectInfo() {
    Reset();
    // Whoever still points here loses that link now, not after the memory went.
    const std::vector<CDbObjectInfo*> holders = std::move(linkedFrom_);
    linkedFrom_.clear();
    for (CDbObjectInfo* holder : holders) {
        holder->DropLinksTo(this);
    }
}

// linkedFrom_ is left alone: records that point here keep their links to the emptied record, and
// only destruction removes them.
void CDbObjectInfo::Reset() {
    name.clear();
    owner.clear();
    repositoryText.clear();
    creationDate = kNoDate;
    selected = 0;
    archiveVersion = kLiveVersion;
    textSize = -1;
    checksum = 0;
    alterableMark = subItemDiffMark = cyclicMark = externalRefMark = recreatedMark = 0;
    repositoryId = -1;
    ClearReferences();
    columns.clear();
    subItems.clear();
}

void CDbObjectInfo::ClearReferences() {
    // Unlinking first takes this record out of the owned records' holder lists, so their
    // destructors do not call back into it while they are being deleted.
    UnlinkAll();
    ownedReferences_.clear();
    cyclicMark = 0;
}

void CDbObjectInfo::UnlinkAll() {
    for (CDbObjectInfo* ref : references_) {
        ref->ForgetHolder(this);
    }
    for (CDbObjectInfo* ref : referencing_) {
        ref->ForgetHolder(this);
    }
    references_.clear();
    referencing_.clear();
}

void CDbObjectInfo::HoldLinkTo(CDbObjectInfo* target) {
    target->linkedFrom_.push_back(this);
}

void CDbObjectInfo::ForgetHolder(CDbObjectInfo* holder) {
    // Removes a single entry, since the list has one per link: a holder with two links here stays
    // listed until it gives up both.
    const auto found = std::find(linkedFrom_.begin(), linkedFrom_.end(), holder);
    if (found != linkedFrom_.end()) {
        linkedFrom_.erase(found);
    }
}

// Leaves the target's linkedFrom_ untouched; the destructor that calls this has already emptied
// it.
void CDbObjectInfo::DropLinksTo(const CDbObjectInfo* target) {
    std::erase(references_, target);
    std::erase(referencing_, target);
}

// Example: the original references A (owned), B and C (owned), and this copy owns A' and C'. With
// B mapped to B' the result is A', B', C'; with B absent from the map it is A', C'.
void CDbObjectInfo::LinkLike(const CDbObjectInfo& original, const RecordCopyMap& copies) {
    std::vector<CDbObjectInfo*> references;
    std::size_t nextOwned = 0;
    for (const CDbObjectInfo* ref : original.references_) {
        if (original.OwnsReference(ref)) {
            if (nextOwned < ownedReferences_.size()) {
                references.push_back(ownedReferences_[nextOwned++].get());
            }
        } else if (const auto found = copies.find(ref); found != copies.end()) {
            references.push_back(found->second);
        }
    }
    // Gives up the links the copy constructor made; otherwise the loop below would enter this
    // record a second time as holder of each owned copy. The owned records themselves survive, so
    // the pointers gathered above stay valid.
    UnlinkAll();
    references_ = std::move(references);
    for (const CDbObjectInfo* ref : original.referencing_) {
        if (const auto found = copies.find(ref); found != copies.end()) {
            referencing_.push_back(found->second);
        }
    }
    for (CDbObjectInfo* ref : references_) {
        HoldLinkTo(ref);
    }
    for (CDbObjectInfo* ref : referencing_) {
        HoldLinkTo(ref);
    }
}

std::string CDbObjectInfo::GetQualifiedName() const {
    if (!owner.empty() && name.find('(') == std::string::npos) {
        return owner + "." + name;
    }
    return name;
}

std::string CDbObjectInfo::GetArchiveDate() const {
    if (!IsArchived()) {
        return std::string();
    }
    // Without a comma find returns npos and the whole text counts as the date. "05/01, ann, first"
    // gives "05/01".
    return TrimRight(repositoryText.substr(0, repositoryText.find(',')));
}

std::string CDbObjectInfo::GetArchiveUser() const {
    if (!IsArchived()) {
        return std::string();
    }
    const auto first = repositoryText.find(',');
    if (first == std::string::npos) {
        return std::string();
    }
    const auto second = repositoryText.find(',', first + 1);
    // The length excludes both commas: in "05/01, ann, first" they stand at 5 and 10, so 4
    // characters are taken and trimmed to "ann". Without a second comma the rest of the text is
    // taken.
    const auto length = second == std::string::npos ? std::string::npos : second - first - 1;
    return Trim(repositoryText.substr(first + 1, length));
}

std::string CDbObjectInfo::GetArchiveLabel() const {
    if (!IsArchived()) {
        return std::string();
    }
    // The label starts after the last comma, so a label that itself contains a comma yields only
    // its final part.
    const auto last = repositoryText.rfind(',');
    std::string label = last == std::string::npos ? std::string() : Trim(repositoryText.substr(last + 1));
    return label.empty() ? std::string("<no name>") : label;
}

bool CDbObjectInfo::IsSameObject(const CDbObjectInfo& other, const CatalogueSource* source) const {
    if (!NamesEqual(name, other.name, source) || !NamesEqual(owner, other.owner, source)) {
        return false;
    }
    // Only live against archived is compared here, not the version numbers; two archive versions
    // are told apart by their repository text.
    if (IsArchived() != other.IsArchived()) {
        return false;
    }
    return !IsArchived() || NamesEqual(repositoryText, other.repositoryText, source);
}

void CDbObjectInfo::AddReference(CDbObjectInfo* record) {
    // Null is ignored. Adding the same record twice makes two links and two holder entries.
    if (record != nullptr) {
        references_.push_back(record);
        HoldLinkTo(record);
    }
}

CDbObjectInfo* CDbObjectInfo::AddExternalReference(const std::string& refName, const std::string& refOwner) {
    auto record = std::make_unique<CDbObjectInfo>();
    record->name = refName;
    record->owner = refOwner;
    record->externalRefMark = 1;
    references_.push_back(record.get());
    HoldLinkTo(record.get());
    // Moving the unique_ptr leaves the record at its address, so the pointer already in
    // references_ stays valid. The caller gets that pointer but not the ownership.
    ownedReferences_.push_back(std::move(record));
    return references_.back();
}

bool CDbObjectInfo::OwnsReference(const CDbObjectInfo* record) const {
    // Compares addresses, so an external record owned by another object does not count.
    return std::any_of(
        ownedReferences_.begin(), ownedReferences_.end(),
        [record](const std::unique_ptr<CDbObjectInfo>& owned) { return owned.get() == record; });
}

// Links one way only: the other record's references_ is not filled from here.
void CDbObjectInfo::AddReferencing(CDbObjectInfo* record) {
    if (record != nullptr) {
        referencing_.push_back(record);
        HoldLinkTo(record);
    }
}
