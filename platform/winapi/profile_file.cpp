/*
 * Loads a profile file whole into memory, and replaces one so that a reader finds either the old
 * content or the new, never a mix. A write goes to a temporary file beside the target, which gets
 * its permission bits, is flushed, passes the optional hook and is then renamed into place. A
 * failure up to and including the rename removes the temporary file and leaves the old one as it
 * was. Nothing here takes a lock, so callers must keep concurrent edits apart.
 */
#include "profile_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace winapi::detail {

namespace {

// Codes without a case of their own, such as a full disk, are reported as a write fault.
uint32_t ErrorOf(int err) {
    switch (err) {
        case ENOENT:
        case ENOTDIR:
            return ERROR_FILE_NOT_FOUND;
        case EACCES:
        case EPERM:
        case EROFS:
            return ERROR_ACCESS_DENIED;
        case ENOMEM:
            return ERROR_NOT_ENOUGH_MEMORY;
        default:
            return ERROR_WRITE_FAULT;
    }
}

bool WriteAll(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        // A write may take fewer bytes than asked, so the loop goes on from where it stopped; one
        // interrupted by a signal is simply tried again.
        ssize_t n = write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// A symbolic link is written through: the file it names is replaced, the
// link stays.
std::string TargetOf(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char resolved[PATH_MAX];
        if (realpath(path.c_str(), resolved) != nullptr) return resolved;
    }
    return path;
}

}  // namespace

ReadResult ReadProfileFile(const std::string& path, std::string& text) {
    text.clear();
    // Not blocking: a pipe or device in the file's place is refused below
    // instead of being waited on or read without end.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // Missing lets a write go on and create the file, while Failed makes the caller refuse it, so
    // the two must stay apart.
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::Failed;
    struct stat st {};
    const std::string settings = SettingsFolder();
    const bool mustOwn = path.compare(0, settings.size(), settings) == 0;
    // The checks use the open descriptor, not the path, so the file examined is the one read even
    // if the path is replaced meanwhile.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (mustOwn && st.st_uid != geteuid()) ||
        st.st_size > static_cast<off_t>(kMaxProfileFileSize)) {
        close(fd);
        return ReadResult::Failed;
    }
    char chunk[8192];
    for (;;) {
        ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            close(fd);
            // Text read so far is dropped, so a failed read never hands out part of a file.
            text.clear();
            return ReadResult::Failed;
        }
        if (n == 0) break;
        text.append(chunk, static_cast<std::size_t>(n));
        if (text.size() > kMaxProfileFileSize) {  // grew while being read
            close(fd);
            text.clear();
            return ReadResult::Failed;
        }
    }
    close(fd);
    return ReadResult::Ok;
}

mode_t DefaultFileMode() {
    // The umask cannot be read without setting it, which races with other
    // threads; Linux shows it in /proc instead.
    mode_t mask = 022;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0) {
            // Skips the 6 characters of "Umask:"; strtoul passes over the blank after it and reads
            // octal.
            mask = static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
            break;
        }
    }
    return 0666 & ~mask;
}

uint32_t ReplaceProfileFile(const std::string& givenPath, const std::string& text, mode_t newMode,
                            ProfileCommitHook hook) {
    std::string path = TargetOf(givenPath);
    std::size_t slash = path.rfind('/');
    // "/a/b.ini" splits into "/a" and "b.ini"; "/b.ini" needs the special case, as cutting at 0
    // would leave an empty folder.
    std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);

    mode_t mode = newMode;
    struct stat st {};
    if (stat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return ERROR_ACCESS_DENIED;
        mode = st.st_mode & 07777;
    } else if (errno != ENOENT) {
        return ErrorOf(errno);
    }

    // In the same folder because rename cannot cross file systems.
    std::string temp = folder + "/." + base + ".XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0) return ErrorOf(errno);
    // mkstemp creates the file for its owner only, and fchmod then sets the exact bits, unaffected
    // by the umask. The flush comes before the rename, so a crash cannot leave the name pointing
    // at content that never reached the disk.
    bool ok = WriteAll(fd, text) && fchmod(fd, mode) == 0 && fsync(fd) == 0;
    // Saved now, since close and unlink may overwrite errno.
    int err = errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        unlink(temp.c_str());
        return ErrorOf(err);
    }
    if (hook != nullptr && !hook(temp.c_str(), path.c_str())) {
        unlink(temp.c_str());
        return ERROR_WRITE_FAULT;
    }
    if (rename(temp.c_str(), path.c_str()) != 0) {
        err = errno;
        unlink(temp.c_str());
        return ErrorOf(err);
    }
    // Make the rename itself durable.
    int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failure here is not reported: the new file is already in place.
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return 0;
}

}  // namespace winapi::detail
