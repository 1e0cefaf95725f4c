/*
 * Makes folders and replaces files so that a reader of the target path sees either the old content
 * or the complete new one. Both replacing functions go through Replace, which owns the temporary
 * file, its sync and the rename, and differ only in the callback that fills it. Failures come back
 * as false, with errno carried past the cleanup calls. The path helpers only look at text or ask
 * the system about a path, and change nothing.
 */
#include "setup/core/file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

namespace setup {

namespace {

bool IsFolder(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// write may take fewer bytes than offered, so the loop moves on by what was accepted: 100 bytes
// with 60 taken leaves 40 for the next round.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The temporary file beside `path`, filled by `fill`, then renamed over it.
bool Replace(const std::string& path, unsigned mode, const std::function<bool(int)>& fill) {
    const std::string folder = ParentOf(path);
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Kept in the target's folder because rename cannot cross file systems. For "/opt/a.txt" the
    // name is "/opt/.a.txt.new-" plus six characters chosen by mkstemp.
    std::string temp = folder + "/." + name + ".new-XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) return false;
    // The data is synced before the rename gives it the final name. mkstemp creates the file for
    // its owner only, so the mode is set explicitly, and fchmod is not narrowed by the umask.
    bool ok = fill(fd) && fsync(fd) == 0 && fchmod(fd, mode) == 0;
    int saved = errno;
    // A write error may surface only at close, so a failure here also prevents the rename.
    if (close(fd) != 0 && ok) {
        ok = false;
        saved = errno;
    }
    if (ok && rename(temp.c_str(), path.c_str()) == 0) return true;
    if (ok) saved = errno;
    unlink(temp.c_str());
    // unlink may have changed errno; the caller gets the error of the step that failed.
    errno = saved;
    return false;
}

}  // namespace

// "a/b" passes. "a/" fails because start lands on the path's size, where one last empty part is
// still checked; the same check refuses an empty path.
bool HasPlainParts(std::string_view path) {
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string ParentOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool IsRegularFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool MakeFolders(const std::string& folder, std::vector<std::string>* created) {
    if (folder.empty()) return false;
    if (IsFolder(folder)) return true;
    const std::string parent = ParentOf(folder);
    // Parents come first, which gives `created` its outermost-first order. The recursion ends at
    // an existing folder, or at "/" or ".", which are their own parents.
    if (parent != folder && !MakeFolders(parent, created)) return false;
    if (mkdir(folder.c_str(), 0755) == 0) {
        if (created != nullptr) created->push_back(folder);
        return true;
    }
    // Another process may have made the folder since the test above; that counts as success, but a
    // plain file of that name does not.
    return errno == EEXIST && IsFolder(folder);
}

bool WriteFileReplacing(const std::string& path, const std::string& bytes, unsigned mode) {
    return Replace(path, mode, [&](int fd) { return WriteAll(fd, bytes.data(), bytes.size()); });
}

bool CopyFileReplacing(const std::string& source, const std::string& path, unsigned mode) {
    // Not blocking, and a regular file only: a pipe in the source's place is
    // refused instead of waited on.
    const int in = open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) return false;
    struct stat st {};
    if (fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(in);
        errno = EINVAL;
        return false;
    }
    const bool ok = Replace(path, mode, [in](int fd) {
        char buffer[65536];
        for (;;) {
            const ssize_t n = read(in, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return false;
            if (n == 0) return true;
            if (!WriteAll(fd, buffer, static_cast<std::size_t>(n))) return false;
        }
    });
    // Closing the source could overwrite the errno that Replace left.
    const int saved = errno;
    close(in);
    errno = saved;
    return ok;
}

}  // namespace setup
