// The objects of one kind as read from the server, with their selected flags
// and the filter that produced them. The list owns its records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "foundation/catalogue/db_object_info.h"

class CatalogueSource;
class CCheckedFile;

// A position in a kind list: 0 past the end, else one more than the index.
using ListPosition = std::size_t;

class CKindObjectList {
public:
    CKindObjectList(int16_t kind, int32_t showArchives);
    // Every field (the delta counters included) and a deep copy of every
    // record; links between records of the list are re-pointed to the copies.
    CKindObjectList(const CKindObjectList& other);
    CKindObjectList& operator=(const CKindObjectList&) = delete;
    ~CKindObjectList();

    ListPosition GetHeadPosition() const { return records_.empty() ? 0 : 1; }
    // The record at `pos`; moves `pos` to the next one (0 after the last).
    CDbObjectInfo* GetNext(ListPosition& pos) const;
    CDbObjectInfo* GetAt(int32_t index) const;
    int32_t IndexOf(const CDbObjectInfo* record) const;
    int16_t GetKind() const { return kind_; }
    const std::string& GetLabel() const { return label_; }
    int32_t GetCount() const { return static_cast<int32_t>(records_.size()); }
    // The records in list order (not owned).
    std::vector<CDbObjectInfo*> GetOrder() const;
    // Puts the records that `order` names first, in its order; the others
    // follow in their present order. Pointers to records of other lists and
    // repeated pointers are ignored, so no record is lost or doubled.
    void SetOrder(const std::vector<CDbObjectInfo*>& order);

    // Clears the references of every record, then deletes every record.
    void DeleteAll();
    void ClearReferences();
    // Clears the references of the record at `index` and deletes it; false
    // for an index outside the list.
    bool DeleteAt(int32_t index);

    CDbObjectInfo* AddObject(const std::string& name, const std::string& owner, std::time_t date,
                             int32_t selected);
    // A new archive version of `live` (its name and owner), inserted right
    // after it, or appended when `live` is not in the list.
    CDbObjectInfo* AddArchiveOf(const CDbObjectInfo& live, int32_t repositoryId, int32_t archiveVersion,
                                const std::string& repositoryText, int32_t selected);
    // An archive version whose object is no longer on the server, owner "dbo".
    CDbObjectInfo* AddArchiveOnly(const std::string& name, int32_t repositoryId, int32_t archiveVersion,
                                  const std::string& repositoryText, int32_t selected);
    // Takes the record out of the list and deletes it; every record of any
    // list that linked to it forgets it. False when it is not in the list.
    bool Remove(const CDbObjectInfo* record);
    // Appends a record made elsewhere (a profile reader, the delta comparison).
    CDbObjectInfo* Append(std::unique_ptr<CDbObjectInfo> record);
    // Takes the record out of the list without deleting it, for another list
    // to append: its links stay, and when it goes later the records that
    // link to it forget it then. Null when it is not in the list.
    std::unique_ptr<CDbObjectInfo> Take(const CDbObjectInfo* record);

    // The first record whose name equals `text` byte for byte; when the text is
    // qualified ("owner.name", without ".." or "("), a record whose qualified
    // name equals it matches as well. Null when none.
    CDbObjectInfo* FindByName(const char* text) const;

    int32_t CountSelected() const;
    int32_t CountArchived() const;
    // The selected records are at least the server object count less the archive versions.
    bool IsAllSelected() const;
    bool IsNoneSelected() const;
    // Sets the selected flag of the record at `index`, or of every record for -1.
    void SetSelected(int32_t index, int32_t value);

    void ResetFilters();
    void RememberServerCount() { serverObjectCount = GetCount(); }

    // Reloads the list through the source with the filters that are chosen,
    // then, when asked for on a source with the repository, the archive
    // versions of procedures and triggers. Returns 1 when the object list was
    // read whole; 0 when it stopped early (the list then holds what was read
    // and the server object count is not changed).
    int32_t RefreshFromServer(CatalogueSource& source, bool withRepositoryVersions);

    // With the date choice set: whether the date at the head of a repository
    // version text ("date, user, label") lies from date from to date to plus
    // one day. An empty date from or date to leaves that end open; a date that
    // cannot be read is out of range. 0 without the date choice.
    int32_t IsDateInRange(const char* repositoryText) const;

    // The stored form (see stored_records.cpp): filter, flags and records.
    int Write(CCheckedFile& file) const;
    // Reads a stored list of the file's `version`. Without a source the
    // stored records replace the list's records. With one, the list (already
    // holding the live objects) is reloaded when a filter was stored, and the
    // stored records are matched against the live ones in order: a live
    // record passed over is deselected, a match takes the stored selected
    // flag, and a stored record without a match is added to `dropped` as
    // "[label]\t: owner.name" (" (v.N)" for an archive version). Returns 0 on
    // a damaged record or a reload that stopped early; the list may then
    // hold part of what was read (callers read into a copy).
    int Read(CCheckedFile& file, int version, CatalogueSource* source, std::vector<std::string>* dropped);
    // Reads only the filter part that heads a stored list (choices, texts and
    // flags), for a reader that takes the records one at a time; 0 when the
    // file ends inside it or is in error.
    int ReadFilter(CCheckedFile& file, int version);
    static constexpr int32_t kDateLimit = 32;
    static constexpr int32_t kOwnerLimit = 32;
    static constexpr int32_t kPatternLimit = 128;

    int32_t serverObjectCount = 0;
    int32_t noFilterChoice = 1;
    int32_t dateChoice = 0;
    int32_t ownerChoice = 0;
    int32_t nameChoice = 0;
    std::string dateFrom;  // "%02d/%02d/%d" month, day, year
    std::string dateTo;
    std::string owner = "dbo";
    std::string namePattern;
    int32_t applyToArchives = 0;
    int32_t showArchives = 0;
    int32_t considerTables = 0;
    int32_t newCount = 0;
    int32_t modifiedCount = 0;
    int32_t deletedCount = 0;

private:
    friend class CObjectSelection;
    // A copy whose records are entered in `copies` and not yet linked (a
    // selection links the records of all its lists at once); without
    // `copies` the links within the list are made at once.
    CKindObjectList(const CKindObjectList& other, RecordCopyMap* copies);
    // The dropped text of a stored record that has no live match.
    std::string DroppedText(const CDbObjectInfo& stored) const;
    int ReadRecords(CCheckedFile& file, int version, int32_t count);
    int MatchRecords(CCheckedFile& file, int version, int32_t count, CatalogueSource& source,
                     std::vector<std::string>* dropped);
    // Gives each record the links of its original in `original`.
    void LinkLike(const CKindObjectList& original, const RecordCopyMap& copies);

    int16_t kind_;
    std::string label_;
    std::vector<std::unique_ptr<CDbObjectInfo>> records_;
};
