// The test double of the disk-space provider: a fixed answer. Only tests
// use it (no product code does).
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>

#include "winapi/diskspace.h"

namespace winapi {

// Always the same answer; remembers the paths asked.
class FixedDiskSpace : public DiskSpaceProvider {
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

}  // namespace winapi
