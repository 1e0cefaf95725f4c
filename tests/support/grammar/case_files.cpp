/*
 * Finds the grammar cases, splits each text from its options line and compares the dumped tree
 * with its stored dump. The names that Names returns are what Read and ExpectDump expect, each
 * adding its own extension.
 */
#include "case_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "tests/support/golden_files.h"
#include "tree_dump.h"

namespace case_files {

namespace fs = std::filesystem;

std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".sql")
            names.push_back(fs::relative(entry.path(), folder).replace_extension().string());
    // Directory iteration has no set order; sorting keeps the case order stable.
    std::sort(names.begin(), names.end());
    return names;
}

Case Read(const std::string& folder, const std::string& name) {
    Case c;
    c.text = testsupport::ReadGolden(folder + "/" + name + ".sql");
    const std::string tag = "-- options:";
    // Searching backwards from position 0 matches only at the very start of the text.
    if (c.text.rfind(tag, 0) != 0) return c;
    const std::size_t end = c.text.find('\n');
    std::istringstream words(c.text.substr(tag.size(), end - tag.size()));
    for (std::string word; words >> word;) c.options.push_back(word);
    // The newline goes too, so the text starts on the next line; with no newline, the whole text
    // was options and nothing is left.
    c.text.erase(0, end == std::string::npos ? end : end + 1);
    return c;
}

void ExpectDump(const std::string& folder, const std::string& name, const std::string& tree) {
    const std::string path = folder + "/" + name + ".dump";
    testsupport::UpdateGolden(path, tree);
    // ReadGolden gives "" for a missing file, so its absence is reported here and not as a
    // difference.
    ASSERT_TRUE(fs::exists(path)) << path;
    EXPECT_EQ(tree_dump::Squeeze(tree), tree_dump::Squeeze(testsupport::ReadGolden(path))) << "got:\n"
                                                                                           << tree;
}

}  // namespace case_files
