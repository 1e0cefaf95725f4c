// The layering check: every quoted include of the product sources must stay
// on its own floor or go down, never between two folders declared
// independent, and the folders must not include each other in a circle.
#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

namespace layercheck {

struct Options {
    std::filesystem::path root;                      // the repository
    std::filesystem::path floors;                    // the floors file
    std::vector<std::filesystem::path> includeDirs;  // the build's include folders
};

// Writes one line per fault and a count, and returns 0 when the tree keeps
// its floors, 1 when it does not, 2 when the floors file or the tree cannot
// be read.
//   <file>:<line>: includes <header> (<folder>, floor N) from floor M
//   <file>:<line>: includes <header> across independent folders A and B
//   <file>: not on any floor
//   folder cycle: a -> b -> a    (then one line per step naming an include)
int Run(const Options& options, std::ostream& out);

}  // namespace layercheck
