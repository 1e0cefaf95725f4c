// The product sources of a tree and the quoted includes they make, each
// resolved the way the compiler finds it: beside the including file first,
// then under each include folder in turn.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/layercheck/floor_map.h"

namespace layercheck {

struct Include {
    int line = 0;
    std::string written;   // as between the quotes
    std::string resolved;  // relative to the root; empty when no file of the tree
};

struct SourceFile {
    std::string path;    // relative to the root, `/`-separated
    std::string folder;  // the folder part of path ("" at the root)
    std::vector<Include> includes;
};

// The sources (.h, .hpp, .c, .cc, .cpp, .y, .l) under `root`, by path. The walk
// does not enter hidden folders, folders named tests or bench (test code
// and benchmarks) nor folders the map skips. `includeDirs` are absolute or
// relative to the root; the root itself is searched after them.
std::vector<SourceFile> ReadSources(const std::filesystem::path& root, const FloorMap& map,
                                    const std::vector<std::filesystem::path>& includeDirs);

// The quoted includes of one text, with their line numbers (angle-bracket
// includes are the system's and not returned).
std::vector<Include> QuotedIncludes(const std::string& text);

}  // namespace layercheck
