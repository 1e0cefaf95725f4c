// One database object of a kind list: a live object read from the server's
// object list, a repository archive version, or an external-reference record
// naming an object of another database.
#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/catalogue/bcp_column.h"
#include "foundation/catalogue/object_subitem.h"

class CatalogueSource;
class CCheckedFile;
class CDbObjectInfo;

// Maps records of a list or selection to their copies.
using RecordCopyMap = std::unordered_map<const CDbObjectInfo*, CDbObjectInfo*>;

class CDbObjectInfo {
public:
    static constexpr int32_t kLiveVersion = -1;
    static constexpr std::time_t kNoDate = -1;

    // Empty name and owner, the current time as creation date, not selected,
    // live, text size -1, checksum and marks 0, repository id -1.
    CDbObjectInfo();

    // Copies every field, deep copies of the external-reference records and
    // of the sub-items. A copy never points into the lists of its original:
    // the references to records of other lists and the referencing list are
    // not carried over (a list or selection copy links the copies again, see
    // CKindObjectList and CObjectSelection). The copy starts with no columns.
    CDbObjectInfo(const CDbObjectInfo& other);
    CDbObjectInfo& operator=(const CDbObjectInfo&) = delete;
    ~CDbObjectInfo();

    // Empties the texts, date -1, not selected, live, text size -1, checksum
    // and marks 0, repository id -1; clears the references and deletes every
    // column and sub-item.
    void Reset();

    // Deletes the external-reference records, empties the references and
    // referencing lists and clears the cyclic mark.
    void ClearReferences();

    // owner.name when the owner is set and the name holds no "(" (keys and
    // indexes are named "table(key)"), else the name alone.
    std::string GetQualifiedName() const;

    bool IsArchived() const { return archiveVersion != kLiveVersion; }
    // Parts of the repository text "date, user, label" of an archive version;
    // empty texts for a live record. An empty label reads "<no name>".
    std::string GetArchiveDate() const;
    std::string GetArchiveUser() const;
    std::string GetArchiveLabel() const;

    // Same name and owner (through the source's name comparison when one is
    // given, byte for byte otherwise), both archive versions or both live,
    // and for archive versions the same repository text.
    bool IsSameObject(const CDbObjectInfo& other, const CatalogueSource* source) const;

    // Links between records. Every record knows which records hold a link to
    // it (in their references or referencing lists); a record that goes is
    // taken out of those lists, so that reloading or emptying one kind list
    // never leaves records of other lists pointing at freed records.
    //
    // References: records this object references. Records added with
    // AddExternalReference are owned by this record; the others belong to
    // other lists.
    const std::vector<CDbObjectInfo*>& References() const { return references_; }
    void AddReference(CDbObjectInfo* record);
    CDbObjectInfo* AddExternalReference(const std::string& name, const std::string& owner);
    bool OwnsReference(const CDbObjectInfo* record) const;

    // Records of other lists that reference this one (not owned).
    const std::vector<CDbObjectInfo*>& Referencing() const { return referencing_; }
    void AddReferencing(CDbObjectInfo* record);

    // Called on a fresh copy of `original`: gives it the links of the
    // original, in their order, each re-pointed to the copy of its target;
    // links to records that were not copied with it are dropped.
    void LinkLike(const CDbObjectInfo& original, const RecordCopyMap& copies);

    // The stored form of a record of kind `kind` (see stored_records.cpp).
    // The writer writes the newest layout; the reader takes the layout of
    // `version` into a record that was just made or reset, and returns 0
    // when the file ends or is in error inside it, or a count is negative.
    int Write(CCheckedFile& file, int32_t kind) const;
    int Read(CCheckedFile& file, int32_t kind, int version);
    static constexpr int32_t kNameLimit = 128;
    static constexpr int32_t kOldNameLimit = 64;  // "owner.name" before 0x3501
    static constexpr int32_t kReferenceNameLimit = 32;
    static constexpr int32_t kReferenceOwnerLimit = 64;

    std::string name;
    std::string owner;
    std::time_t creationDate;
    int32_t selected = 0;
    int32_t archiveVersion = kLiveVersion;
    std::vector<CBcpColumn> columns;  // tables only
    std::vector<CObjectSubItem> subItems;
    int32_t textSize = -1;  // for indexes: flags * 65536 + key count
    int32_t checksum = 0;
    int32_t alterableMark = 0;
    int32_t subItemDiffMark = 0;
    int32_t cyclicMark = 0;
    int32_t externalRefMark = 0;
    int32_t recreatedMark = 0;
    int32_t repositoryId = -1;
    std::string repositoryText;  // "date, user, label" of an archive version

private:
    // Removes the links this record holds, telling each target, without
    // deleting the owned external-reference records.
    void UnlinkAll();
    // Records this record as a holder of a link to `target`, once per link.
    void HoldLinkTo(CDbObjectInfo* target);
    // Called on the target of a link that `holder` gives up.
    void ForgetHolder(CDbObjectInfo* holder);
    // Takes every link to `target` out of the references and referencing lists.
    void DropLinksTo(const CDbObjectInfo* target);

    std::vector<CDbObjectInfo*> references_;
    std::vector<std::unique_ptr<CDbObjectInfo>> ownedReferences_;
    std::vector<CDbObjectInfo*> referencing_;
    // Records holding a link to this one, once per link (not owned).
    std::vector<CDbObjectInfo*> linkedFrom_;
};
