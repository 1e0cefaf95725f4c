#include "setup/core/removal.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace setup {

namespace {

bool SafeParts(const std::string& path) {
    std::size_t start = 1;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// Removes a file or a link; a missing one counts as removed.
void RemoveFile(const std::string& path, RemovalResult& result) {
    if (!IsSafeAbsolutePath(path)) {
        result.failed.push_back(path + ": not a plain absolute path");
        return;
    }
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) result.failed.push_back(path + ": " + std::strerror(errno));
        return;
    }
    if (S_ISDIR(st.st_mode)) {
        result.failed.push_back(path + ": a folder where a file was installed");
        return;
    }
    if (unlink(path.c_str()) == 0) result.removed.push_back(path);
    else result.failed.push_back(path + ": " + std::strerror(errno));
}

}  // namespace

bool IsSafeAbsolutePath(const std::string& path) {
    return path.size() > 1 && path.front() == '/' && SafeParts(path);
}

std::vector<std::string> RemovalPlan(const InstallReceipt& receipt, const std::string& receiptPath) {
    std::vector<std::string> lines;
    lines.push_back("removekit will remove " + receipt.displayName + " (" + receipt.mode + " install in " +
                    receipt.target + "):");
    for (const std::string& p : receipt.written.files) lines.push_back("  file   " + p);
    for (const std::string& p : receipt.written.menuFiles) lines.push_back("  menu   " + p);
    for (const std::string& p : receipt.written.folders) lines.push_back("  folder " + p + " (when empty)");
    lines.push_back("  receipt " + receiptPath);
    return lines;
}

RemovalResult RemoveInstall(const InstallReceipt& receipt, const std::string& receiptPath) {
    RemovalResult result;
    for (const std::string& p : receipt.written.files) RemoveFile(p, result);

    // Deepest folders first, each only when empty.
    std::vector<std::string> folders = receipt.written.folders;
    std::sort(folders.begin(), folders.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    for (const std::string& folder : folders) {
        struct stat st {};
        if (!IsSafeAbsolutePath(folder)) {
            result.failed.push_back(folder + ": not a plain absolute path");
        } else if (lstat(folder.c_str(), &st) != 0) {
            if (errno != ENOENT) result.failed.push_back(folder + ": " + std::strerror(errno));
        } else if (!S_ISDIR(st.st_mode)) {
            result.failed.push_back(folder + ": not a folder");
        } else if (rmdir(folder.c_str()) == 0) {
            result.removed.push_back(folder);
        } else if (errno == ENOTEMPTY || errno == EEXIST) {
            result.kept.push_back(folder);
        } else {
            result.failed.push_back(folder + ": " + std::strerror(errno));
        }
    }

    for (const std::string& p : receipt.written.menuFiles) RemoveFile(p, result);
    RemoveFile(receiptPath, result);
    return result;
}

}  // namespace setup
