// The stored form of the catalogue records in release and BCP profiles, and
// the matching of a stored selection against a live database.
//
// Selection section (CObjectSelection):
//   states of kinds 0..11      12 x i32 (0x3502..0x35FF 12 x i16, below 11 x i16)
//   N                          int: kinds whose state is not 0 and that have a list
//   N entries in kind order    int kind number, then the kind list record
//
// Kind list record (CKindObjectList):
//   no-filter, date, owner, name choices   4 x int
//   date from, date to, owner, pattern     4 strings (limits 32, 32, 32, 128)
//   apply-to-archives, show-archives,      3 x i32 (below 0x3600: 2 x i16, and
//   consider-tables                        from 0x3502 a third i16; none up to 0x3100)
//   M                                      int, then M object records
//
// Object record (CDbObjectInfo, kind k):
//   selected                   int
//   name, owner                2 strings (limit 128); below 0x3501 one string
//                              "owner.name" (limit 64) and no date
//   creation date              i32 seconds since 1970 UTC
//   archive version            int (from 0x3101; -1 for a live object)
//   text size, checksum        2 x i32 (from 0x3601)
//   kinds 0, 1: sub-items      i32 count + records (from 0x3603)
//   kind 3: columns            i32 count + column records (from 0x3600)
//   kind 3: sub-items          i32 count + records (from 0x3602)
//   kind 3: references         int count + per reference name and owner
//                              (limits 32, 64; above 0x3502)
//
// Sub-item record (CObjectSubItem): code text, text1, text2 (limit 255).
// "int" is i32 from 0x3600 and i16 below; see stored_format.h.
#include <cstdio>

#include "foundation/catalogue/catalogue_source.h"
#include "foundation/catalogue/db_object_info.h"
#include "foundation/catalogue/kind_object_list.h"
#include "foundation/catalogue/object_kinds.h"
#include "foundation/catalogue/object_selection.h"
#include "foundation/catalogue/object_subitem.h"
#include "foundation/catalogue/stored_format.h"
#include "foundation/core/checked_file.h"

namespace {

int Result(const CCheckedFile& file) {
    return file.HasError() ? 0 : 1;
}

bool HasBindingSubItems(int32_t kind) {
    return kind == ObjectKind::Rule || kind == ObjectKind::Default;
}

// Whether a live record is the stored one. The repository text of an archive
// version is not stored, so a stored archive version is known by its number.
bool IsStoredObject(const CDbObjectInfo& live, const CDbObjectInfo& stored, CatalogueSource& source) {
    if (live.IsArchived() && stored.IsArchived() && stored.repositoryText.empty()) {
        return live.archiveVersion == stored.archiveVersion && NamesEqual(live.name, stored.name, &source) &&
               NamesEqual(live.owner, stored.owner, &source);
    }
    return live.IsSameObject(stored, &source);
}

}  // namespace

// --- sub-items ---------------------------------------------------------------

int CObjectSubItem::Write(CCheckedFile& file) const {
    file.WriteStringZ(codeText).WriteStringZ(text1).WriteStringZ(text2);
    return Result(file);
}

int CObjectSubItem::Read(CCheckedFile& file) {
    if (!ReadStoredString(file, codeText, kTextLimit) || !ReadStoredString(file, text1, kTextLimit) ||
        !ReadStoredString(file, text2, kTextLimit)) {
        return 0;
    }
    code = CodeFromText(codeText.c_str());
    return 1;
}

namespace {

void WriteSubItems(CCheckedFile& file, const std::vector<CObjectSubItem>& items) {
    file.WriteInt32(static_cast<int32_t>(items.size()));
    for (const CObjectSubItem& item : items) item.Write(file);
}

bool ReadSubItems(CCheckedFile& file, std::vector<CObjectSubItem>& items) {
    int32_t count = 0;
    if (!ReadStoredCount(file, StoredVersion::kWideInts, count)) return false;
    for (int32_t i = 0; i < count; ++i) {
        CObjectSubItem item;
        if (!item.Read(file)) return false;
        items.push_back(std::move(item));
    }
    return true;
}

}  // namespace

// --- object records ----------------------------------------------------------

int CDbObjectInfo::Write(CCheckedFile& file, int32_t kind) const {
    file.WriteInt32(selected).WriteStringZ(name).WriteStringZ(owner);
    file.WriteInt32(static_cast<int32_t>(creationDate));  // times are stored in 32 bits
    file.WriteInt32(archiveVersion).WriteInt32(textSize).WriteInt32(checksum);
    if (HasBindingSubItems(kind)) WriteSubItems(file, subItems);
    if (kind == ObjectKind::Table) {
        file.WriteInt32(static_cast<int32_t>(columns.size()));
        for (const CBcpColumn& column : columns) column.Write(file);
        WriteSubItems(file, subItems);
        file.WriteInt32(static_cast<int32_t>(references_.size()));
        for (const CDbObjectInfo* reference : references_) {
            file.WriteStringZ(reference->name).WriteStringZ(reference->owner);
        }
    }
    return Result(file);
}

int CDbObjectInfo::Read(CCheckedFile& file, int32_t kind, int version) {
    using namespace StoredVersion;
    columns.clear();
    subItems.clear();
    ClearReferences();

    if (!ReadStoredInt(file, version, selected)) return 0;
    if (version >= kSplitNames) {
        int32_t date = 0;
        if (!ReadStoredString(file, name, kNameLimit) || !ReadStoredString(file, owner, kNameLimit) ||
            !file.ReadInt32(date)) {
            return 0;
        }
        creationDate = date;
    } else {
        std::string qualified;
        if (!ReadStoredString(file, qualified, kOldNameLimit)) return 0;
        const std::size_t point = qualified.find('.');
        owner = point == std::string::npos ? std::string() : qualified.substr(0, point);
        name = point == std::string::npos ? qualified : qualified.substr(point + 1);
    }
    archiveVersion = kLiveVersion;
    if (version >= kArchiveVersions && !ReadStoredInt(file, version, archiveVersion)) return 0;
    if (version >= kTextSize && (!file.ReadInt32(textSize) || !file.ReadInt32(checksum))) return 0;

    if (HasBindingSubItems(kind) && version >= kBindingSubItems && !ReadSubItems(file, subItems)) return 0;
    if (kind == ObjectKind::Table && version > kTwelveKinds) {
        if (version >= kWideInts) {
            int32_t count = 0;
            if (!ReadStoredCount(file, version, count)) return 0;
            for (int32_t i = 0; i < count; ++i) {
                CBcpColumn column;
                if (!column.Read(file, version)) return 0;
                columns.push_back(std::move(column));
            }
        }
        if (version >= kTableSubItems && !ReadSubItems(file, subItems)) return 0;
        int32_t references = 0;
        if (!ReadStoredCount(file, version, references)) return 0;
        for (int32_t i = 0; i < references; ++i) {
            std::string refName, refOwner;
            if (!ReadStoredString(file, refName, kReferenceNameLimit) ||
                !ReadStoredString(file, refOwner, kReferenceOwnerLimit)) {
                return 0;
            }
            AddExternalReference(refName, refOwner);
        }
    }
    return Result(file);
}

// --- kind lists --------------------------------------------------------------

int CKindObjectList::Write(CCheckedFile& file) const {
    file.WriteInt32(noFilterChoice).WriteInt32(dateChoice).WriteInt32(ownerChoice).WriteInt32(nameChoice);
    file.WriteStringZ(dateFrom).WriteStringZ(dateTo).WriteStringZ(owner).WriteStringZ(namePattern);
    file.WriteInt32(applyToArchives).WriteInt32(showArchives).WriteInt32(considerTables);
    file.WriteInt32(GetCount());
    for (const auto& record : records_) record->Write(file, kind_);
    return Result(file);
}

std::string CKindObjectList::DroppedText(const CDbObjectInfo& stored) const {
    std::string text = "[" + label_ + "]\t: " + stored.GetQualifiedName();
    if (stored.IsArchived()) {
        char version[24];
        std::snprintf(version, sizeof version, " (v.%d)", static_cast<int>(stored.archiveVersion));
        text += version;
    }
    return text;
}

int CKindObjectList::ReadFilter(CCheckedFile& file, int version) {
    using namespace StoredVersion;
    if (!ReadStoredInt(file, version, noFilterChoice) || !ReadStoredInt(file, version, dateChoice) ||
        !ReadStoredInt(file, version, ownerChoice) || !ReadStoredInt(file, version, nameChoice) ||
        !ReadStoredString(file, dateFrom, kDateLimit) || !ReadStoredString(file, dateTo, kDateLimit) ||
        !ReadStoredString(file, owner, kOwnerLimit) || !ReadStoredString(file, namePattern, kPatternLimit)) {
        return 0;
    }
    if (version < kArchiveVersions) {  // up to 0x3100 no flags are stored
        applyToArchives = showArchives = considerTables = 0;
    } else if (version >= kWideInts) {
        if (!file.ReadInt32(applyToArchives) || !file.ReadInt32(showArchives) ||
            !file.ReadInt32(considerTables)) {
            return 0;
        }
    } else {
        if (!file.ReadShort(applyToArchives) || !file.ReadShort(showArchives)) return 0;
        if (version >= kTwelveKinds && !file.ReadShort(considerTables)) return 0;
    }
    return 1;
}

int CKindObjectList::Read(CCheckedFile& file, int version, CatalogueSource* source,
                          std::vector<std::string>* dropped) {
    if (!ReadFilter(file, version)) return 0;
    // A stored filter gives the live list anew before the records are matched.
    if (source != nullptr && noFilterChoice == 0 && !RefreshFromServer(*source, true)) return 0;

    int32_t count = 0;
    if (!ReadStoredCount(file, version, count)) return 0;
    return source == nullptr ? ReadRecords(file, version, count)
                             : MatchRecords(file, version, count, *source, dropped);
}

int CKindObjectList::ReadRecords(CCheckedFile& file, int version, int32_t count) {
    // The stored list is taken as it stands, in place of the list's records.
    DeleteAll();
    for (int32_t i = 0; i < count; ++i) {
        auto record = std::make_unique<CDbObjectInfo>();
        if (!record->Read(file, kind_, version)) return 0;
        Append(std::move(record));
    }
    // Like a reload: an unfiltered list tells how many objects there are.
    if (noFilterChoice != 0) RememberServerCount();
    return 1;
}

int CKindObjectList::MatchRecords(CCheckedFile& file, int version, int32_t count, CatalogueSource& source,
                                  std::vector<std::string>* dropped) {
    auto drop = [&](const CDbObjectInfo& stored) {
        if (dropped != nullptr) dropped->push_back(DroppedText(stored));
    };
    CDbObjectInfo stored;
    std::size_t cursor = 0;
    int32_t remaining = count;
    while (cursor < records_.size() && remaining > 0) {
        stored.Reset();
        --remaining;
        if (!stored.Read(file, kind_, version)) return 0;
        std::size_t match = cursor;
        while (match < records_.size() && !IsStoredObject(*records_[match], stored, source)) ++match;
        if (match == records_.size()) {
            drop(stored);
            continue;
        }
        for (; cursor < match; ++cursor) records_[cursor]->selected = 0;
        records_[match]->selected = stored.selected;
        cursor = match + 1;
    }
    if (remaining == 0) {
        for (; cursor < records_.size(); ++cursor) records_[cursor]->selected = 0;
    }
    while (remaining > 0) {
        stored.Reset();
        --remaining;
        if (!stored.Read(file, kind_, version)) return 0;
        drop(stored);
    }
    return 1;
}

// --- selections --------------------------------------------------------------

int CObjectSelection::Write(CCheckedFile& file) const {
    int32_t entries = 0;
    for (int32_t kind = 0; kind < kKindCount; ++kind) {
        file.WriteInt32(states_[kind]);
        if (states_[kind] != kNone && lists_[kind] != nullptr) ++entries;
    }
    file.WriteInt32(entries);
    for (int32_t kind = 0; kind < kKindCount; ++kind) {
        if (states_[kind] == kNone || lists_[kind] == nullptr) continue;
        file.WriteInt32(kind);
        lists_[kind]->Write(file);
    }
    return Result(file);
}

int CObjectSelection::Read(CCheckedFile& file, int version, CatalogueSource* source,
                           std::vector<std::string>* dropped, std::string* failedPart) {
    using namespace StoredVersion;
    auto fail = [&](const std::string& part) {
        if (failedPart != nullptr) *failedPart = part;
        return 0;
    };
    states_.fill(kNone);
    const int32_t storedKinds = version >= kTwelveKinds ? kKindCount : kKindCount - 1;
    for (int32_t kind = 0; kind < storedKinds; ++kind) {
        int32_t state = 0;
        if (!ReadStoredInt(file, version, state) || state < kNone || state > kPartial)
            return fail("the selection");
        states_[kind] = state;
    }
    int32_t entries = 0;
    if (!ReadStoredCount(file, version, entries)) return fail("the selection");
    for (int32_t i = 0; i < entries; ++i) {
        int32_t kind = 0;
        if (!ReadStoredInt(file, version, kind) || !HasKindList(kind)) return fail("the selection");
        if (lists_[kind] == nullptr) {
            const int32_t showArchives = source != nullptr && source->HasRepository() ? 1 : 0;
            lists_[kind] = std::make_unique<CKindObjectList>(static_cast<int16_t>(kind), showArchives);
        }
        if (!lists_[kind]->Read(file, version, source, dropped)) {
            return fail("the kind list \"" + lists_[kind]->GetLabel() + "\"");
        }
        // A stored list read as it stands says nothing of what is selected
        // when it is empty: the stored state holds.
        if (source != nullptr || lists_[kind]->GetCount() > 0) UpdateKindState(kind, kDerive);
    }
    return 1;
}
