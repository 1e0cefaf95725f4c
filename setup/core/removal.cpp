/*
 * Decides which paths of a parsed receipt may be deleted, and deletes them. ChooseRemovals runs
 * each listed path through a place function that either names a base folder or gives a refusal;
 * RemovalPlan prints that choice, and RemoveInstall makes it again and acts on it. RemoveEntry
 * reaches an entry by opening descriptors downward from its base, so the check on the text is
 * backed by a walk on disk. Folders must come after the files in them, and the receipt after both.
 */
#include "setup/core/removal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "setup/core/file_ops.h"

namespace setup {

namespace {

// True when `path` lies below `folder`.
bool Under(const std::string& path, const std::string& folder) {
    // An unsafe folder, such as an empty target, holds nothing. The test for '/' keeps siblings
    // out: "/opt/gantry2/a" begins with "/opt/gantry" but has '2' at index 11.
    return IsSafeAbsolutePath(folder) && path.size() > folder.size() + 1 &&
           path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

// True when `path` is `folder` or one of the folders above it (the root
// aside): setup makes these on its way to `folder`.
bool OnTheWayTo(const std::string& path, const std::string& folder) {
    return IsSafeAbsolutePath(folder) && (path == folder || Under(folder, path));
}

// The place an entry is walked from: the folder it lies below, or the entry
// itself when setup made it on the way to a place.
struct Placed {
    std::string base;
    std::string refusal;  // empty when the entry may go
};

Placed PlaceFile(const std::string& path, const std::string& target, const RemovalPlaces& places) {
    if (Under(path, target)) return {target, ""};
    // The copy must match exactly; with its parent as base, OpenHolder has no part left to walk.
    if (path == places.uninstaller) return {ParentOf(path), ""};
    return {"", "outside the installation"};
}

Placed PlaceMenuFile(const std::string& path, const RemovalPlaces& places) {
    for (const std::string& folder : places.menuFolders)
        if (Under(path, folder)) return {folder, ""};
    return {"", "outside the menu folders"};
}

Placed PlaceFolder(const std::string& path, const std::string& target, const RemovalPlaces& places) {
    if (Under(path, target)) return {target, ""};
    // Being its own base tells OpenHolder to open the parent, from which the folder itself can be
    // removed.
    if (path == target) return {path, ""};
    std::vector<std::string> ways = places.menuFolders;
    ways.push_back(ParentOf(places.uninstaller));
    ways.push_back(places.receiptFolder);
    for (const std::string& way : ways)
        if (OnTheWayTo(path, way)) return {path, ""};
    return {"", "outside the installation"};
}

// The folder that holds `path`, opened from `base` one part at a time with
// no link followed below `base`; -1 (errno set) when a part is missing, a
// link or no folder. `leaf` is the last part.
int OpenHolder(const std::string& base, const std::string& path, std::string& leaf) {
    const std::size_t slash = path.rfind('/');
    leaf = path.substr(slash + 1);
    if (path == base) return open(ParentOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Links in the base's own path are followed; O_NOFOLLOW applies to the parts below it.
    int fd = open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::size_t start = base.size() + 1;
    // With base "/opt/gantry" and path "/opt/gantry/bin/tool", start is 12 and slash 15: the loop
    // opens "bin", start becomes 16 and it ends, leaving the descriptor on "bin" and "tool" in
    // leaf.
    while (fd >= 0 && start <= slash) {
        const std::size_t end = path.find('/', start);
        const std::string part = path.substr(start, end - start);
        const int next = openat(fd, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // close may change errno, and RemoveEntry reads it to tell a missing part from a link.
        const int saved = errno;
        close(fd);
        errno = saved;
        fd = next;
        start = end + 1;
    }
    return fd;
}

std::string WalkError(int error) {
    // With O_DIRECTORY and O_NOFOLLOW a link may fail with either code, so both share one text.
    if (error == ELOOP || error == ENOTDIR) return "reached through a link or a file";
    return std::strerror(error);
}

enum class Kind { File, Folder };

// Removes one entry below `base`; a missing one counts as removed.
void RemoveEntry(const std::string& base, const std::string& path, Kind kind, RemovalResult& result) {
    std::string leaf;
    const int fd = OpenHolder(base, path, leaf);
    if (fd < 0) {
        // ENOENT adds no line to the result, so a run after a partial one does not fail on what is
        // already gone.
        if (errno != ENOENT) result.failed.push_back(path + ": " + WalkError(errno));
        return;
    }
    struct stat st {};
    // Looks at the entry itself: a link counts as no folder, so for a file the link is unlinked
    // and what it points to stays.
    if (fstatat(fd, leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) result.failed.push_back(path + ": " + std::strerror(errno));
    } else if (kind == Kind::File && S_ISDIR(st.st_mode)) {
        result.failed.push_back(path + ": a folder where a file was installed");
    } else if (kind == Kind::Folder && !S_ISDIR(st.st_mode)) {
        result.failed.push_back(path + ": not a folder");
    } else if (unlinkat(fd, leaf.c_str(), kind == Kind::Folder ? AT_REMOVEDIR : 0) == 0) {
        result.removed.push_back(path);
    } else if (kind == Kind::Folder && (errno == ENOTEMPTY || errno == EEXIST)) {
        // POSIX allows either code for a folder with entries; it is left in place and not counted
        // as a failure, so it does not hold back the receipt.
        result.kept.push_back(path);
    } else {
        result.failed.push_back(path + ": " + std::strerror(errno));
    }
    close(fd);
}

// Each entry of `paths` that `place` allows goes to `chosen`; the rest is
// refused with the reason.
template <typename PlaceOf>
void Sort(const std::vector<std::string>& paths, PlaceOf place, std::vector<std::string>& chosen,
          std::vector<std::string>& refused) {
    for (const std::string& path : paths) {
        // The text check runs first, because the place functions compare prefixes:
        // "/opt/gantry/../x" would otherwise pass as lying below "/opt/gantry".
        const Placed placed =
            IsSafeAbsolutePath(path) ? place(path) : Placed{"", "not a plain absolute path"};
        if (placed.refusal.empty())
            chosen.push_back(path);
        else
            refused.push_back(path + ": " + placed.refusal);
    }
}

}  // namespace

bool IsSafeAbsolutePath(const std::string& path) {
    return !path.empty() && path.front() == '/' && HasPlainParts(std::string_view(path).substr(1));
}

std::string ShownPath(const std::string& path) {
    return EscapeReceiptValue(path);
}

RemovalPlaces RemovalPlacesFor(const MenuPlaces& menus, const InstallPlaces& install) {
    return {MenuFolders(menus), UninstallerCopy(install), ParentOf(install.receiptPath)};
}

// The three lists share one `refused`, in the order files, menu files, folders. The target comes
// from the receipt itself, while the other places come from the caller.
RemovalChoice ChooseRemovals(const InstallReceipt& receipt, const RemovalPlaces& places) {
    RemovalChoice choice;
    const std::string& target = receipt.target;
    Sort(
        receipt.written.files, [&](const std::string& p) { return PlaceFile(p, target, places); },
        choice.files, choice.refused);
    Sort(
        receipt.written.menuFiles, [&](const std::string& p) { return PlaceMenuFile(p, places); },
        choice.menuFiles, choice.refused);
    Sort(
        receipt.written.folders, [&](const std::string& p) { return PlaceFolder(p, target, places); },
        choice.folders, choice.refused);
    return choice;
}

std::vector<std::string> RemovalPlan(const InstallReceipt& receipt, const RemovalPlaces& places,
                                     const std::string& receiptPath) {
    const RemovalChoice choice = ChooseRemovals(receipt, places);
    std::vector<std::string> lines;
    lines.push_back("removekit will remove " + ShownPath(receipt.displayName) + " (" +
                    ShownPath(receipt.mode) + " install in " + ShownPath(receipt.target) + "):");
    for (const std::string& p : choice.files) lines.push_back("  file   " + ShownPath(p));
    for (const std::string& p : choice.menuFiles) lines.push_back("  menu   " + ShownPath(p));
    for (const std::string& p : choice.folders) lines.push_back("  folder " + ShownPath(p) + " (when empty)");
    lines.push_back("  receipt " + ShownPath(receiptPath));
    if (!choice.refused.empty()) {
        lines.push_back("and refuses to touch what lies outside the installation:");
        for (const std::string& line : choice.refused) lines.push_back("  " + ShownPath(line));
    }
    return lines;
}

RemovalResult RemoveInstall(const InstallReceipt& receipt, const RemovalPlaces& places,
                            const std::string& receiptPath) {
    const RemovalChoice choice = ChooseRemovals(receipt, places);
    RemovalResult result;
    result.refused = choice.refused;
    for (const std::string& p : choice.files)
        RemoveEntry(PlaceFile(p, receipt.target, places).base, p, Kind::File, result);
    for (const std::string& p : choice.menuFiles)
        RemoveEntry(PlaceMenuFile(p, places).base, p, Kind::File, result);

    // Deepest folders first, each only when empty.
    std::vector<std::string> folders = choice.folders;
    // A child's path is longer than its parent's, so sorting by length is enough:
    // "/opt/gantry/bin" (15) goes before "/opt/gantry" (11).
    std::sort(folders.begin(), folders.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    for (const std::string& folder : folders)
        RemoveEntry(PlaceFolder(folder, receipt.target, places).base, folder, Kind::Folder, result);

    // Folders in `kept` do not count here, since files the receipt does not list may fill them.
    result.receiptKept = !result.failed.empty() || !result.refused.empty();
    if (result.receiptKept) return result;
    if (IsSafeAbsolutePath(receiptPath))
        RemoveEntry(receiptPath, receiptPath, Kind::File, result);
    else
        result.failed.push_back(receiptPath + ": not a plain absolute path");
    // The folders that held only the receipt, deepest first again.
    const std::vector<std::string> kept = std::move(result.kept);
    result.kept.clear();
    // `kept` still has the deepest-first order. A folder that held just the receipt goes now, then
    // its parent if that leaves it empty; the others return to result.kept.
    for (const std::string& folder : kept)
        RemoveEntry(PlaceFolder(folder, receipt.target, places).base, folder, Kind::Folder, result);
    return result;
}

}  // namespace setup
