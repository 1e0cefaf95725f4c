// Free disk space, through a provider that tests can replace.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>

#include "gantry_export.h"

namespace winapi {

// What a failed query gives: all bits set.
inline constexpr uint64_t kDiskSpaceUnknown = UINT64_MAX;

class GANTRY_EXPORT DiskSpaceProvider {
public:
    virtual ~DiskSpaceProvider();
    // The bytes available to the caller on the file system that holds `path`
    // (a file or folder; an empty path is the current folder), or
    // kDiskSpaceUnknown.
    virtual uint64_t FreeBytes(const std::string& path) = 0;
};

// The real provider (statvfs). A path that does not exist yet, such as a
// file about to be created, is measured at its nearest existing folder.
class GANTRY_EXPORT StatvfsDiskSpace : public DiskSpaceProvider {
public:
    uint64_t FreeBytes(const std::string& path) override;
};

// For tests: always the same answer; remembers the paths asked.
class GANTRY_EXPORT FixedDiskSpace : public DiskSpaceProvider {
public:
    explicit FixedDiskSpace(uint64_t freeBytes = 0);
    void Set(uint64_t freeBytes);
    // The text a failed query (kDiskSpaceUnknown) reports.
    void SetErrorText(const std::string& text);
    uint64_t FreeBytes(const std::string& path) override;
    std::size_t Calls() const;
    std::string LastPath() const;

private:
    mutable std::mutex mutex_;
    uint64_t freeBytes_;
    std::string errorText_ = "The free space could not be measured.";
    std::size_t calls_ = 0;
    std::string lastPath_;
};

// Installs `provider` (not owned; null reinstalls the real one) and returns
// the one installed before.
GANTRY_EXPORT DiskSpaceProvider* SetDiskSpaceProvider(DiskSpaceProvider* provider);

// The free bytes for `path` (null: the current folder) from the installed
// provider; kDiskSpaceUnknown when it cannot tell.
GANTRY_EXPORT uint64_t GetFreeDiskSpace(const char* path);

// The system's text for why the last query on this thread gave
// kDiskSpaceUnknown; providers report it with SetDiskSpaceErrorText.
GANTRY_EXPORT std::string DiskSpaceErrorText();
GANTRY_EXPORT void SetDiskSpaceErrorText(const std::string& text);

}  // namespace winapi
