/*
 * Answers each free-space query with one configured number and records the query count and last
 * path. Setters, queries and readers share a mutex, so the answer may change while another thread
 * asks.
 */
#include "fixed_disk_space.h"

namespace winapi {

FixedDiskSpace::FixedDiskSpace(uint64_t freeBytes) : freeBytes_(freeBytes) {}

void FixedDiskSpace::Set(uint64_t freeBytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    freeBytes_ = freeBytes;
}

uint64_t FixedDiskSpace::FreeBytes(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    ++calls_;
    lastPath_ = path;
    // Only the unknown answer publishes the error text.
    if (freeBytes_ == kDiskSpaceUnknown) SetDiskSpaceErrorText(errorText_);
    return freeBytes_;
}

void FixedDiskSpace::SetErrorText(const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    errorText_ = text;
}

std::size_t FixedDiskSpace::Calls() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}

std::string FixedDiskSpace::LastPath() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lastPath_;
}

}  // namespace winapi
