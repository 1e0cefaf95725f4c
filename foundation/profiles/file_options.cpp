/*
 * Turns output mode, drop option and object kind into script file names and stores these choices
 * as one section of a profile. The defaults are built by joining the base directory with a fixed
 * stem, so the directory must be set before the names. Write and Read share one field order with
 * no tags or counts in between, so a change to one needs the same change in the other.
 * FindLongName is the check to run before Write, since the reader is bound by kNameLimit.
 */
#include "foundation/profiles/file_options.h"

#include <algorithm>

#include "foundation/catalogue/stored_format.h"
#include "foundation/core/checked_file.h"
#include "foundation/core/file_utils.h"

namespace {

// Rows are looked up by kind number, so their order must follow the kind numbers: kind 3 gives
// "Tables", "tables" and "d_tables".
struct KindStems {
    const char* name;
    const char* create;
    const char* drop;
};

// The stems stay within eight characters, so the default names are 8.3 names.
constexpr KindStems kStems[kKindCount] = {
    {"Rules", "rules", "d_rules"},        {"Default Values", "defaults", "d_deflts"},
    {"User Data Types", "udt", "d_udt"},  {"Tables", "tables", "d_tables"},
    {"Keys", "keys", "d_keys"},           {"Indexes", "indexes", "d_indexs"},
    {"Views", "views", "d_views"},        {"Stored Procedures", "sprocs", "d_sprocs"},
    {"Triggers", "triggers", "d_triggs"}, {"Users/Groups", "users", "d_users"},
    {"Permissions", "perms", "d_perms"},  {"User Messages", "usermsg", "d_usrmsg"},
};

void EndWithSlash(std::string& directory) {
    // Empty is tested first because back() needs at least one character; an empty directory
    // becomes "/". Repeated calls add nothing.
    if (directory.empty() || directory.back() != '/') directory += '/';
}

// Stored names use "/"; one written elsewhere with "\" reads the same.
bool ReadName(CCheckedFile& file, std::string& name) {
    if (!ReadStoredString(file, name, CFileOptions::kNameLimit)) return false;
    std::replace(name.begin(), name.end(), '\\', '/');
    return true;
}

// Serves both the output mode and the drop option, which each have exactly the values 0 to 2; a
// new value in either needs its own range.
bool InRange(int32_t value) {
    return value >= 0 && value <= 2;
}

}  // namespace

CFileOptions::CFileOptions() {
    SetDefaultBaseDirectory();
    SetDefaultNames();
}

const char* CFileOptions::CreateStem(int32_t kind) {
    return IsValidKind(kind) ? kStems[kind].create : "";
}
const char* CFileOptions::DropStem(int32_t kind) {
    return IsValidKind(kind) ? kStems[kind].drop : "";
}

void CFileOptions::SetDefaultBaseDirectory() {
    baseDirectory = GetWorkingDirectory();
}

void CFileOptions::SetDefaultNames() {
    singleOutputFile = baseDirectory + "reverse.sql";
    createFile = baseDirectory + "rcreate.sql";
    dropFile = baseDirectory + "rdrop.sql";
    SetDefaultKindNames();
}

void CFileOptions::SetDefaultKindNames() {
    EndWithSlash(baseDirectory);
    for (int32_t kind = 0; kind < kKindCount; ++kind) {
        createNames[kind] = baseDirectory + kStems[kind].create + ".sql";
        dropNames[kind] = baseDirectory + kStems[kind].drop + ".sql";
    }
    singleDropFile = baseDirectory + "rdrop.sql";
}

std::string CFileOptions::GetCreateFile(int32_t kind) const {
    // The kind counts only with one file per kind; the other two modes return their file even for
    // an invalid kind.
    switch (outputMode) {
        case kSingleFile:
            return singleOutputFile;
        case kMultipleFiles:
            return IsValidKind(kind) ? createNames[kind] : std::string();
        case kDropAndCreate:
            return createFile;
        default:
            return {};
    }
}

std::string CFileOptions::GetDropFile(int32_t kind) const {
    switch (outputMode) {
        case kSingleFile:
            return singleOutputFile;
        case kMultipleFiles:
            if (!IsValidKind(kind)) return {};
            // With kDropsInCreate, kind 3 gives createNames[3], by default "tables.sql" in the
            // base directory, the same file GetCreateFile returns. An option outside 0 to 2 falls
            // back to dropFile.
            switch (dropOption) {
                case kSeparateDrops:
                    return dropNames[kind];
                case kDropsInCreate:
                    return createNames[kind];
                case kSingleDropFile:
                    return singleDropFile;
                default:
                    return dropFile;
            }
        case kDropAndCreate:
            return dropFile;
        default:
            return {};
    }
}

int CFileOptions::Write(CCheckedFile& file) const {
    // The writes are not checked one by one; HasError is asked once after the last.
    for (const std::string& name : createNames) file.WriteStringZ(name);
    for (const std::string& name : dropNames) file.WriteStringZ(name);
    file.WriteStringZ(singleDropFile);
    file.WriteInt32(dropOption).WriteInt32(createFlag).WriteInt32(dropFlag).WriteInt32(outputMode);
    file.WriteStringZ(singleOutputFile)
        .WriteStringZ(createFile)
        .WriteStringZ(dropFile)
        .WriteStringZ(baseDirectory);
    return file.HasError() ? 0 : 1;
}

int CFileOptions::Read(CCheckedFile& file, int version) {
    // Starts as a copy of this object, so fields the file does not hold keep their present values,
    // and an early return leaves the object itself untouched.
    CFileOptions read(*this);
    // No count is stored between the two name lists. Reading twelve names from an eleven-kind file
    // would take the first drop name as the twelfth create name and shift everything after it.
    const int32_t storedKinds = version >= StoredVersion::kTwelveKinds ? kKindCount : kKindCount - 1;
    for (int32_t kind = 0; kind < storedKinds; ++kind) {
        if (!ReadName(file, read.createNames[kind])) return 0;
    }
    for (int32_t kind = 0; kind < storedKinds; ++kind) {
        if (!ReadName(file, read.dropNames[kind])) return 0;
    }
    if (!ReadName(file, read.singleDropFile) || !ReadStoredInt(file, version, read.dropOption) ||
        !ReadStoredInt(file, version, read.createFlag) || !ReadStoredInt(file, version, read.dropFlag) ||
        !ReadStoredInt(file, version, read.outputMode) || !ReadName(file, read.singleOutputFile) ||
        !ReadName(file, read.createFile) || !ReadName(file, read.dropFile) ||
        !ReadName(file, read.baseDirectory)) {
        return 0;
    }
    // The two flags are not range-checked, as they are only tested against zero.
    if (!InRange(read.outputMode) || !InRange(read.dropOption)) return 0;
    *this = read;
    return 1;
}

std::string CFileOptions::FindLongName() const {
    const auto tooLong = [](const std::string& name) {
        // The limit includes the NUL: 259 characters make 260 bytes and pass, 260 characters are
        // refused.
        return name.size() >= static_cast<std::size_t>(kNameLimit);
    };
    for (int32_t kind = 0; kind < kKindCount; ++kind) {
        if (tooLong(createNames[kind])) return std::string("the create script of ") + kStems[kind].name;
        if (tooLong(dropNames[kind])) return std::string("the drop script of ") + kStems[kind].name;
    }
    if (tooLong(singleDropFile)) return "the single drop file";
    if (tooLong(singleOutputFile)) return "the single output file";
    if (tooLong(createFile)) return "the create file";
    if (tooLong(dropFile)) return "the drop file";
    if (tooLong(baseDirectory)) return "the base directory";
    return {};
}
