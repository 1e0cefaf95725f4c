/*
 * Tests for a folder, offers to create a missing one through message boxes, and adds or strips the
 * trailing "/" of a path.
 */
#include "setup/core/folder_rules.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "winapi/prompt.h"

namespace setup {

bool FolderExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool AskCreateFolder(const std::string& path, std::vector<std::string>* made) {
    if (FolderExists(path)) return true;
    const std::string question = "The directory " + path + " doesn't exist. Do you want to create it ?";
    if (MessageBoxA(nullptr, question.c_str(), "Information", MB_YESNO | MB_ICONINFORMATION) != IDYES)
        return false;
    if (!path.empty() && mkdir(path.c_str(), 0777) == 0) {
        // Stored without the slash, so "/opt/x/" and "/opt/x" are listed alike.
        if (made != nullptr) made->push_back(WithoutTrailingSeparator(path));
        return true;
    }
    // mkdir is skipped for an empty path and sets no errno, so ENOENT supplies the message text.
    const int error = path.empty() ? ENOENT : errno;
    MessageBoxA(nullptr, std::strerror(error), "GetLastError", MB_OK | MB_ICONINFORMATION);
    return false;
}

std::string WithoutTrailingSeparator(const std::string& path) {
    // The size test keeps "/" whole. Just one slash goes: "/a//" becomes "/a/".
    if (path.size() > 1 && path.back() == '/') return path.substr(0, path.size() - 1);
    return path;
}

std::string WithTrailingSeparator(const std::string& path) {
    if (!path.empty() && path.back() == '/') return path;
    return path + "/";
}

}  // namespace setup
