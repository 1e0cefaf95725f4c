// The grammar tests' case files: <folder>/<group>/<name>.sql holds a text,
// and <folder>/<group>/<name>.dump the tree it must build, in the form of
// tree_dump.h, compared blank-insensitive (so that a dump may be laid out by
// hand). A first line of the text
//
//   -- options: word word ...
//
// gives the case's options (each grammar's test says which words it knows);
// it is not part of the text parsed. With GANTRY_UPDATE_GOLDENS=1 the dumps
// are written instead of checked (see tests/support/golden_files.h).
#pragma once

#include <string>
#include <vector>

namespace case_files {

// The cases under `folder`, as "<group>/<name>", sorted.
std::vector<std::string> Names(const std::string& folder);

struct Case {
    std::string text;                  // what is parsed (after the options line)
    std::vector<std::string> options;  // the words of the options line
};

// Reads <folder>/<name>.sql.
Case Read(const std::string& folder, const std::string& name);

// Checks `tree` against <folder>/<name>.dump (written first when goldens are
// being updated).
void ExpectDump(const std::string& folder, const std::string& name, const std::string& tree);

}  // namespace case_files
