/*
 * Hands out parsed RCS archives as shared read-only objects and, while keeping is on, holds them
 * so that an unchanged file is not parsed again. ReadArchive trusts a kept entry when the file's
 * present stamp equals the one stored with it, and parses otherwise. One mutex guards the flag and
 * the map.
 */
#include "pvcstoolkit/archive_cache.h"

#include <sys/stat.h>

#include <map>
#include <mutex>

namespace pvcstk {
namespace {

struct FileStamp {
    off_t size = 0;
    int64_t seconds = 0, nanoseconds = 0;
    ino_t inode = 0;
    dev_t device = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of a regular file; false for anything else.
bool Stamp(const std::string& path, FileStamp& stamp) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    stamp = {st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec, st.st_ino, st.st_dev};
    return true;
}

struct Kept {
    FileStamp stamp;
    // Shared ownership lets a caller go on using an archive after the map has dropped it.
    std::shared_ptr<const RcsArchive> archive;
};

std::mutex keptMutex;
bool keeping = false;
std::map<std::string, Kept> kept;

std::shared_ptr<const RcsArchive> Parse(const std::string& path) {
    auto parsed = ReadRcsFile(path);
    return parsed ? std::make_shared<const RcsArchive>(std::move(*parsed)) : nullptr;
}

}  // namespace

std::shared_ptr<const RcsArchive> ReadArchive(const std::string& path) {
    {
        std::lock_guard<std::mutex> guard(keptMutex);
        if (!keeping) return Parse(path);
    }
    FileStamp before;
    if (!Stamp(path, before)) return Parse(path);
    {
        std::lock_guard<std::mutex> guard(keptMutex);
        const auto it = kept.find(path);
        if (it != kept.end() && it->second.stamp == before) return it->second.archive;
    }
    auto archive = Parse(path);
    // Kept only when the file did not change while it was read.
    FileStamp after;
    if (archive != nullptr && Stamp(path, after) && after == before) {
        std::lock_guard<std::mutex> guard(keptMutex);
        // The flag is tested again because the mutex was free during the parse:
        // KeepArchives(false) may have emptied the map meanwhile, and an entry added now would
        // outlive that.
        if (keeping) kept[path] = {before, archive};
    }
    return archive;
}

void KeepArchives(bool on) {
    std::lock_guard<std::mutex> guard(keptMutex);
    keeping = on;
    if (!on) kept.clear();
}

void ForgetArchives() {
    std::lock_guard<std::mutex> guard(keptMutex);
    kept.clear();
}

}  // namespace pvcstk
