// One object of a check-in: its workfile, the descriptions and label of the
// new revision, its archive directory and revision attribute values; and the
// kinds a check-in knows with their constants.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

class CDbObjectInfo;

namespace checkin_kind {
inline constexpr uint8_t kRule = 1;
inline constexpr uint8_t kDefault = 2;
inline constexpr uint8_t kUserType = 3;
inline constexpr uint8_t kTable = 4;
inline constexpr uint8_t kView = 5;
inline constexpr uint8_t kProcedure = 6;
inline constexpr uint8_t kTrigger = 7;
// Made only by the check-in engine: a table's data file and its companions.
inline constexpr uint8_t kDataFile = 8;
inline constexpr uint8_t kCompanion = 9;
// The object kinds 1 to 7.
inline constexpr uint8_t kFirstObject = 1;
inline constexpr uint8_t kLastObject = 7;
}  // namespace checkin_kind

struct CheckInKindInfo {
    int32_t catalogueKind;          // kind of the object selection, -1 for 8 and 9
    const char* extension;          // ".rul" ...; ".txt" for data files, "" for companions
    const char* descriptionPrefix;  // "Rule '" ...; "" for 8 and 9
    const char* plural;             // "Rules" ... for the report; "" for 8 and 9
};

// The constants of kinds 1 to 9; an empty row for any other number.
const CheckInKindInfo& CheckInKind(int32_t kind);

class CCheckInItem {
public:
    uint8_t kind = 0;
    CDbObjectInfo* object = nullptr;  // not owned: it belongs to the selection
    std::string workfile;
    std::string archiveDescription;
    std::string revisionDescription;
    std::string versionLabel;
    std::string archiveDirectory;
    std::vector<std::string> attributeValues;  // one per attribute definition
};

// The engine inserts companion and data items while it walks the list, so
// the list keeps its iterators valid across insertions.
using CheckInItemList = std::list<std::unique_ptr<CCheckInItem>>;

// The workfile of an object of kind 1 to 7: `directory` (ending with "/" or
// empty) followed by a file name made from the object's name and the kind's
// extension. The name's "/" and NUL become "_"; a name that is empty, "." or
// "..", or a kind outside 1 to 7, gives an empty result. With `useNames83`
// the name is shortened to 8 characters and lower-cased (the directory is
// kept as given). A name that an item of `items` already uses (case ignored)
// gets a number after its base, from 2 on.
std::string MakeWorkfileName(int32_t kind, const CDbObjectInfo& object, const std::string& directory,
                             bool useNames83, const CheckInItemList& items);

// The 8.3 base of a name: split at inner capitals, initials of the words
// and the last word, or the name without its vowels from the end.
std::string ShortBaseName(const std::string& name);

// The part of a path up to and with its last "/" (empty without one), and
// the part after it.
std::string PathDirectory(const std::string& path);
std::string PathFileName(const std::string& path);
// `name` in `directory`: joined with one "/" (`name` alone when `directory`
// is empty).
std::string JoinDirectory(const std::string& directory, const std::string& name);
