// The product file list: every file the full install copies and every
// folder it makes, in order, with its size, mode bit, condition and handler.
//
// The order and the handlers are fixed here (kProductOrder). The list a
// distribution carries (kProductListFileName, beside setupdesk) is written
// when the distribution is staged, from the install manifest, with each
// file's measured size; setupdesk reads it back from the source folder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace setup {

inline constexpr const char* kProductListFileName = "files.lst";

enum class Condition { Gantry, Always };  // G: only with the Gantry component; A: always
enum class Handler { Copy, RuntimeCheck, Folder };

struct ProductEntry {
    std::string path;  // relative to the source and the target folder; a check's name for RuntimeCheck
    uint64_t bytes = 0;
    bool executable = false;
    Condition condition = Condition::Gantry;
    Handler handler = Handler::Copy;

    bool operator==(const ProductEntry&) const = default;
};

// One place of the fixed order. A path ending in "/" is a tree: the folder,
// each folder under it and each file the build ships under it, in name
// order (folders with Handler::Folder, files with the slot's handler).
struct ProductSlot {
    const char* path;
    Condition condition;
    Handler handler;
};

// The fixed order; files that a build does not ship are left out of the
// generated list.
const std::vector<ProductSlot>& ProductOrder();

// The two run-time checks, by name.
inline constexpr const char* kRuntimeCheckC = "runtime/c-libraries";
inline constexpr const char* kRuntimeCheckQt = "runtime/qt-libraries";

// True when `path` is relative, not empty, and has no empty, "." or ".."
// part, nor a control byte: it stays inside the folder it is joined to.
bool IsSafeRelativePath(const std::string& path);

// The list's text: one line per entry, "<G|A> <copy|check|folder> <0755|0644> <bytes> <path>".
std::string FormatProductList(const std::vector<ProductEntry>& entries);
// The entries of a list text; nothing when a line is malformed or a path
// is not a safe relative path. `error` then tells which line.
std::optional<std::vector<ProductEntry>> ParseProductList(const std::string& text,
                                                          std::string* error = nullptr);

// What staging found: the list, or the manifest files that have no place
// in the fixed order.
struct GeneratedList {
    std::vector<ProductEntry> entries;
    std::vector<std::string> unplaced;
};

// The list of a staged tree: `installed` are the install manifest's paths
// (absolute, under `stageRoot`); each is measured there, and the folders of
// a tree are found there. The list file itself is an entry, of its final
// size.
GeneratedList GenerateProductList(const std::vector<std::string>& installed, const std::string& stageRoot);

}  // namespace setup
