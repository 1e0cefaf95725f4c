/*
 * Answers free-space queries through a replaceable provider, using the statvfs one while none is
 * installed. The provider is picked on each call, and a failure leaves its text in a per-thread
 * string. A later success does not clear that text, so it means something only after
 * kDiskSpaceUnknown.
 */
#include "winapi/diskspace.h"

#include <sys/statvfs.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace winapi {

namespace {

StatvfsDiskSpace& Real() {
    static StatvfsDiskSpace real;
    return real;
}

std::atomic<DiskSpaceProvider*> installed{nullptr};

thread_local std::string lastErrorText;

uint64_t Failed(int error) {
    SetDiskSpaceErrorText(std::strerror(error));
    return kDiskSpaceUnknown;
}

}  // namespace

DiskSpaceProvider::~DiskSpaceProvider() = default;

uint64_t StatvfsDiskSpace::FreeBytes(const std::string& givenPath) {
    std::string path = givenPath.empty() ? "." : givenPath;
    struct statvfs fs {};
    // With only /data present, "/data/new/a.bin" is tried, then "/data/new", then "/data". The
    // path shrinks on each pass until it reaches "/" or ".", which gets one last try.
    while (statvfs(path.c_str(), &fs) != 0) {
        // Only a missing path climbs; other errors, such as denied access, end the query.
        if (errno != ENOENT) return Failed(errno);
        // Not there yet: measure the folder that will hold it.
        while (path.size() > 1 && path.back() == '/') path.pop_back();
        std::size_t slash = path.rfind('/');
        if (slash == std::string::npos)
            path = ".";
        else if (slash == 0)
            path = "/";
        else
            path.resize(slash);
        if (path == "/" || path == ".") {
            if (statvfs(path.c_str(), &fs) != 0) return Failed(errno);
            break;
        }
    }
    uint64_t bytes = 0;
    // An overflowing product, or one equal to the failure value, becomes one less, so a huge size
    // never reads as a failure.
    if (__builtin_mul_overflow(static_cast<uint64_t>(fs.f_bavail), static_cast<uint64_t>(fs.f_frsize),
                               &bytes) ||
        bytes == kDiskSpaceUnknown)
        return kDiskSpaceUnknown - 1;
    return bytes;
}

DiskSpaceProvider* SetDiskSpaceProvider(DiskSpaceProvider* provider) {
    DiskSpaceProvider* previous = installed.exchange(provider);
    return previous != nullptr ? previous : &Real();
}

uint64_t GetFreeDiskSpace(const char* path) {
    DiskSpaceProvider* provider = installed.load();
    if (provider == nullptr) provider = &Real();
    return provider->FreeBytes(path != nullptr ? path : "");
}

std::string DiskSpaceErrorText() {
    return lastErrorText;
}

void SetDiskSpaceErrorText(const std::string& text) {
    lastErrorText = text;
}

}  // namespace winapi
