// Tests of the file utilities: listings, the working directory, 8.3 names.
#include "foundation/core/file_utils.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

class RecordingList : public TextListControl {
public:
    void ResetContent() override { items.clear(); }
    void AddString(const std::string& text) override { items.push_back(text); }
    std::vector<std::string> items;
};

// A scratch directory with mixed-case names, removed afterwards.
class ScratchDir : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch.Made());
        dir = scratch.Path("Mixed Case");
        fs::create_directory(dir);
        std::ofstream(dir / "Orders.SQL") << "x";
        std::ofstream(dir / "lines.sql") << "x";
        // A directory whose name matches the listing pattern: a listing that took directories too
        // would return 3 instead of 2.
        fs::create_directory(dir / "folder.sql");
        std::ofstream(dir / "notes.txt") << "x";
    }
    testsupport::ScratchFolder scratch{"gantry-files"};
    fs::path dir;
};

TEST_F(ScratchDir, FillListWithFilesListsMatchingFilesOnly) {
    RecordingList list;
    // The bracket pairs make the pattern match either case, so both "Orders.SQL" and "lines.sql"
    // are found.
    EXPECT_EQ(FillListWithFiles(list, (dir / "*.[sS][qQ][lL]").string()), 2);
    // Sorting frees the test from the order in which the directory is read. Capitals sort before
    // small letters in byte order, hence "Orders.SQL" first.
    std::sort(list.items.begin(), list.items.end());
    EXPECT_EQ(list.items, (std::vector<std::string>{"Orders.SQL", "lines.sql"}));
    EXPECT_EQ(FillListWithFiles(list, (dir / "*.none").string()), 0);
}

TEST_F(ScratchDir, WorkingDirectoryKeepsItsCase) {
    // The working directory belongs to the whole process, so it is put back before the checks and
    // later tests start where they expect to.
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    const std::string working = GetWorkingDirectory();
    fs::current_path(before);
    // The result ends in "/", which lets a caller append a file name directly, as the next check
    // does.
    EXPECT_EQ(working, dir.string() + "/");
    EXPECT_TRUE(FileExists(working + "Orders.SQL"));
}

TEST_F(ScratchDir, ExistenceAndModifiedTime) {
    EXPECT_TRUE(FileExists((dir / "notes.txt").string()));
    // Names must match in case, so this check needs a case-sensitive file system.
    EXPECT_FALSE(FileExists((dir / "NOTES.TXT").string()));
    EXPECT_GT(GetFileModifiedTime((dir / "notes.txt").string()), 0);
    // A missing file gives -1, which cannot be mistaken for the positive time of an existing one.
    EXPECT_EQ(GetFileModifiedTime((dir / "missing").string()), -1);
}

TEST(FileUtils, TrimTrailingBlanks) {
    // A writable array is used because this overload takes a plain char pointer.
    char text[] = "name \t\r\n ";
    EXPECT_STREQ(TrimTrailingBlanks(text), "name");
    std::string s = "  keep leading  ";
    EXPECT_EQ(TrimTrailingBlanks(s), "  keep leading");
    std::string blank = " \t";
    EXPECT_EQ(TrimTrailingBlanks(blank), "");
    // The cast picks the pointer overload; null goes in and comes back as null.
    EXPECT_EQ(TrimTrailingBlanks(static_cast<char*>(nullptr)), nullptr);
}

TEST(FileUtils, OnlyGeneratedNamesFollowTheEightThreeRule) {
    // With the rule on, the stem is lowered and cut to eight characters: "Order_Details" becomes
    // "order_de". With it off, the name passes through unchanged.
    EXPECT_EQ(GeneratedStem("Order_Details", true), "order_de");
    EXPECT_EQ(GeneratedStem("Order_Details", false), "Order_Details");
    EXPECT_EQ(GeneratedName("Orders.TXT", true), "orders.txt");
    EXPECT_EQ(GeneratedName("Orders.TXT", false), "Orders.TXT");
}

}  // namespace
