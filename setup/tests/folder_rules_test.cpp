// Tests of setup's folder rules.
#include "setup/core/folder_rules.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "setup_fixture.h"
#include "tests/support/scripted_prompt.h"

namespace setup {
namespace {

using testing::TempFolder;

// Each case runs in a fresh temporary folder and checks the result, the disk and the boxes
// together, since a wrong answer to any one of them could hide behind the others.
TEST(AskCreateFolder, AsksOnlyForAMissingFolderAndMakesOneLevel) {
    struct Case {
        const char* name;
        std::string relative;  // under the temporary folder
        int answer;            // 0: no question expected
        bool result, exists, errorBox;
    };
    // In the last two cases the user agrees but the folder cannot be made: once because its parent
    // is missing and only one level is made, once because a plain file has the name. Both then
    // show a second box.
    const Case cases[] = {
        {"exists", "", 0, true, true, false},
        {"created", "new", IDYES, true, true, false},
        {"refused", "new", IDNO, false, false, false},
        {"parent missing", "missing/new", IDYES, false, false, true},
        {"a file in the way", "file", IDYES, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder temp;
        TempFolder::Write(temp.path + "/file", "x");
        const std::string path = c.relative.empty() ? temp.path : temp.path + "/" + c.relative;
        winapi::ScriptedPrompt prompt;
        winapi::PromptScope scope(prompt);
        if (c.answer != 0) prompt.QueueAnswer(c.answer);
        EXPECT_EQ(AskCreateFolder(path), c.result);
        EXPECT_EQ(FolderExists(path), c.exists);
        const std::vector<winapi::PromptRecord> records = prompt.Records();
        // The expected number is 0, 1 or 2: one for the question and one for the error. The test
        // must end here if it differs, as the lines below index into the records.
        ASSERT_EQ(records.size(), (c.answer != 0 ? 1u : 0u) + (c.errorBox ? 1u : 0u));
        if (c.answer != 0) {
            EXPECT_EQ(records[0].caption, "Information");
            EXPECT_EQ(records[0].text,
                      "The directory " + path + " doesn't exist. Do you want to create it ?");
            EXPECT_EQ(records[0].type, MB_YESNO | MB_ICONINFORMATION);
        }
        if (c.errorBox) {
            // The error is the second record, because it can only follow a question answered with
            // Yes.
            EXPECT_EQ(records[1].caption, "GetLastError");
            EXPECT_FALSE(records[1].text.empty());
        }
    }
}

TEST(FolderRules, ExistenceIsRealAndTheRootStaysTheRoot) {
    TempFolder temp;
    TempFolder::Write(temp.path + "/file", "x");
    EXPECT_TRUE(FolderExists("/"));
    EXPECT_TRUE(FolderExists(temp.path + "/"));
    EXPECT_FALSE(FolderExists(temp.path + "/file"));
    // No short-path rule: a short name that is not there does not exist.
    EXPECT_FALSE(FolderExists("/q9"));
    EXPECT_FALSE(FolderExists(""));

    struct Case {
        const char* path;
        const char* without;
        const char* with;
    };
    // The root keeps its only slash, as removing it would leave an empty path. An empty path stays
    // empty without the separator but becomes "/" with it.
    const Case cases[] = {
        {"/", "/", "/"},
        {"/opt/tx_36/", "/opt/tx_36", "/opt/tx_36/"},
        {"/opt/tx_36", "/opt/tx_36", "/opt/tx_36/"},
        {"", "", "/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(WithoutTrailingSeparator(c.path), c.without);
        EXPECT_EQ(WithTrailingSeparator(c.path), c.with);
    }
}

}  // namespace
}  // namespace setup
