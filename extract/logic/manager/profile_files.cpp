#include "extract/logic/manager/profile_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "foundation/core/confirm_overwrite.h"
#include "foundation/profiles/release_profile.h"

namespace {

class AnswerYes : public OverwriteDialog {
public:
    int32_t Ask(const std::string&, bool) override { return kOverwriteYes; }
};

}  // namespace

std::string MaskFolder(const std::string& mask) {
    const std::size_t slash = mask.rfind('/');
    return slash == std::string::npos ? std::string() : mask.substr(0, slash + 1);
}

std::string MaskPattern(const std::string& mask) {
    const std::size_t slash = mask.rfind('/');
    return slash == std::string::npos ? mask : mask.substr(slash + 1);
}

std::vector<std::string> ListMatchingFiles(const std::string& mask) {
    std::vector<std::string> names;
    const std::string folder = MaskFolder(mask);
    const std::string pattern = MaskPattern(mask);
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (::fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD | FNM_PERIOD) != 0) continue;
        struct stat status {};
        if (::stat((folder + name).c_str(), &status) != 0 || S_ISDIR(status.st_mode)) continue;
        names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

bool RenameWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the no-replace flag: look first.
    struct stat status {};
    if (::lstat(to.c_str(), &status) == 0) return false;
    return std::rename(from.c_str(), to.c_str()) == 0;
}

int ReplaceProfileFile(CReleaseProfile& profile, const std::string& path) {
    AnswerYes yes;
    OverwriteDialog* previous = SetOverwriteDialog(&yes);
    const int saved = profile.Save(path);
    SetOverwriteDialog(previous);
    return saved;
}
