#include "pvcs/checkin_item.h"

#include <strings.h>

#include <cctype>

#include "foundation/catalogue/db_object_info.h"
#include "foundation/catalogue/object_kinds.h"
#include "foundation/core/file_utils.h"

namespace {

const CheckInKindInfo kKinds[] = {
    {-1, "", "", ""},
    {ObjectKind::Rule, ".rul", "Rule '", "Rules"},
    {ObjectKind::Default, ".def", "Default Value '", "Default Values"},
    {ObjectKind::UserDataType, ".udt", "UDT '", "User Data Types"},
    {ObjectKind::Table, ".tab", "Table '", "Tables"},
    {ObjectKind::View, ".vw", "View '", "Views"},
    {ObjectKind::Procedure, ".pro", "Procedure '", "Stored Procedures"},
    {ObjectKind::Trigger, ".trg", "Trigger '", "Triggers"},
    {-1, ".txt", "", ""},
    {-1, "", "", ""},
};

bool IsVowel(char c) {
    switch (std::tolower(static_cast<unsigned char>(c))) {
        case 'a':
        case 'e':
        case 'i':
        case 'o':
        case 'u':
            return true;
        default:
            return false;
    }
}

bool IsUsed(const CheckInItemList& items, const std::string& path) {
    for (const auto& item : items) {
        if (strcasecmp(item->workfile.c_str(), path.c_str()) == 0) return true;
    }
    return false;
}

// The object's name as a file name of the workfile directory; empty when
// it cannot be one.
std::string SafeBase(const std::string& name) {
    std::string base = name;
    for (char& c : base) {
        if (c == '/' || c == '\0') c = '_';
    }
    if (base.empty() || base == "." || base == "..") return {};
    return base;
}

}  // namespace

const CheckInKindInfo& CheckInKind(int32_t kind) {
    if (kind < 1 || kind > checkin_kind::kCompanion) return kKinds[0];
    return kKinds[kind];
}

std::string ShortBaseName(const std::string& name) {
    std::string base = name;
    if (base.size() > 8) {
        // An inner capital after lower-case letters starts a word.
        std::string split(1, base[0]);
        bool lower = false, underscore = false;
        for (std::size_t i = 1; i < base.size(); ++i) {
            const auto c = static_cast<unsigned char>(base[i]);
            if (std::isupper(c)) {
                if (lower && !underscore) split += '_';
                lower = underscore = false;
            } else if (std::islower(c)) {
                lower = true;
            } else if (c == '_') {
                underscore = true;
            }
            split += base[i];
        }
        base = split;
    }
    const std::size_t last = base.rfind('_');
    if (last != std::string::npos) {
        std::string initials(1, base[0]);
        for (std::size_t i = 0; i < last && initials.size() < 5; ++i) {
            if (base[i] == '_') initials += base[i + 1];
        }
        return (initials + base.substr(last + 1)).substr(0, 8);
    }
    for (std::size_t i = base.size() - 1; i >= 1 && base.size() > 8; --i) {
        if (IsVowel(base[i])) base.erase(i, 1);
    }
    return base;
}

std::string MakeWorkfileName(int32_t kind, const CDbObjectInfo& object, const std::string& directory,
                             bool useNames83, const CheckInItemList& items) {
    if (kind < checkin_kind::kFirstObject || kind > checkin_kind::kLastObject) return {};
    const std::string base = SafeBase(object.name);
    if (base.empty()) return {};
    const std::string extension = CheckInKind(kind).extension;
    if (!useNames83) {
        std::string path = directory + base + extension;
        for (int n = 2; IsUsed(items, path); ++n) path = directory + base + std::to_string(n) + extension;
        return path;
    }
    const std::string shortBase = ShortBaseName(base);
    for (int n = 1;; ++n) {
        const std::string number = n == 1 ? std::string() : std::to_string(n);
        const std::size_t keep = number.size() < 8 ? 8 - number.size() : 0;
        const std::string path =
            directory + GeneratedName(shortBase.substr(0, keep) + number + extension, true);
        if (!IsUsed(items, path)) return path;
    }
}

std::string PathDirectory(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string PathFileName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string JoinDirectory(const std::string& directory, const std::string& name) {
    if (directory.empty() || directory.back() == '/') return directory + name;
    return directory + "/" + name;
}
