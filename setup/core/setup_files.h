// The files the pages read from the setup folder, and the prompt that asks
// for another folder while one is missing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "setup/core/setup_app.h"

namespace setup {

// What the folder chooser is asked to show.
struct FolderChoice {
    std::string title;
    std::string message;
    std::string startFolder;
    bool editable = false;                     // the path field accepts typing
    bool prefill = false;                      // the path field starts with the starting folder
    std::vector<std::string>* made = nullptr;  // the folders the chooser makes are added here
};

// Runs the folder chooser: the chosen folder, or nothing when cancelled.
class FolderChooserRunner {
public:
    virtual ~FolderChooserRunner() = default;
    virtual std::optional<std::string> Choose(const FolderChoice& choice) = 0;
};

// The largest file ReadWholeFile reads.
inline constexpr std::size_t kMaxReadBytes = 16u << 20;

// The whole content of `path`, or nothing when it cannot be opened or read,
// is not a regular file (a pipe or a device is refused without waiting on
// it) or is larger than kMaxReadBytes; `error` then tells why.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string* error = nullptr);

// Reads `name` from the setup folder. While the file cannot be read (or
// holds fewer than `minBytes` bytes) the "Find file" chooser asks for its
// folder with `message`; a chosen folder becomes the setup folder for the
// rest of the run. Nothing when the user cancels.
std::optional<std::string> ReadSetupFile(CSetupApp& app, const std::string& name, const std::string& message,
                                         FolderChooserRunner& chooser, std::size_t minBytes = 0);

// The component mask held by the first four bytes (little-endian) of a
// mask file; nothing when it holds fewer than four.
std::optional<uint32_t> MaskFromBytes(const std::string& bytes);

// A text file's bytes as UTF-8 for display: as they stand when they are
// valid UTF-8, else decoded as Windows-1252.
std::string DisplayText(const std::string& bytes);

}  // namespace setup
