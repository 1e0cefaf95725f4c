// Reading and atomically replacing profile files.
#pragma once

#include <sys/types.h>

#include <string>

#include "winapi/profile.h"

namespace winapi::detail {

enum class ReadResult { Ok, Missing, Failed };

// Reads the whole file into `text` (empty when it is missing).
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
