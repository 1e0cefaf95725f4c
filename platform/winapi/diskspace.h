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
