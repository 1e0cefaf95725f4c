// Reading and atomically replacing profile files.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

#include "winapi/profile.h"

namespace winapi::detail {

enum class ReadResult { Ok, Missing, Failed };

// No profile file is larger; a larger one is refused as unreadable.
inline constexpr std::size_t kMaxProfileFileSize = 4u << 20;

// Reads the whole file into `text` (empty when it is missing). Only a
// regular file of at most kMaxProfileFileSize bytes is read, and in the
// settings folder only one of this user; anything else fails (and is then
// never replaced by a write).
ReadResult ReadProfileFile(const std::string& path, std::string& text);

// Replaces the file with `text`: a temporary file in the same folder,
// flushed to disk, then renamed over the old file, whose permission bits it
// keeps (a new file gets `newMode`). `hook`, when set, runs between the
// flush and the rename and can abandon the write. Returns 0 on success, else
// the last-error code to report.
uint32_t ReplaceProfileFile(const std::string& path, const std::string& text, mode_t newMode,
                            ProfileCommitHook hook);

// 0666 less the process umask.
mode_t DefaultFileMode();

}  // namespace winapi::detail
