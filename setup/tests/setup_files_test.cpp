// Tests of setup's file reads, the component mask and the missing-file prompt.
#include "setup/core/setup_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "setup/core/page_rules.h"
#include "setup/core/wizard.h"
#include "setup_fixture.h"
#include "tests/support/scripted_prompt.h"

namespace setup {
namespace {

using testing::ScriptedPages;
using testing::TempFolder;

// What the setup programs read must be a regular file of bounded size: a
// pipe or a device is refused at once, never waited on or read without end.
TEST(ReadWholeFile, ReadsRegularFilesOnlyAndRefusesTheRestWithAReason) {
    TempFolder temp;
    TempFolder::Write(temp.path + "/plain", "text");
    // Nothing writes to this pipe, so a plain open for reading would block here for good. That the
    // test ends at all is part of what it proves.
    ASSERT_EQ(mkfifo((temp.path + "/pipe").c_str(), 0644), 0);
    // The comma expression writes an empty file first and then yields its path to truncate, which
    // stretches the file to one byte past kMaxReadBytes without writing data. The case below thus
    // meets the smallest size that is refused.
    ASSERT_EQ(truncate((TempFolder::Write(temp.path + "/huge", ""), temp.path + "/huge").c_str(),
                       static_cast<off_t>(kMaxReadBytes) + 1),
              0);
    struct Case {
        std::string path;
        std::optional<std::string> bytes;
        const char* reason;
    };
    // A successful read must leave the reason empty, as error starts empty and is compared with an
    // empty text. /dev/zero has no end, so it has to be turned away by its file type.
    const Case cases[] = {
        {temp.path + "/plain", "text", ""},
        {temp.path + "/pipe", std::nullopt, "not a regular file"},
        {"/dev/zero", std::nullopt, "not a regular file"},
        {temp.path, std::nullopt, "not a regular file"},
        {temp.path + "/huge", std::nullopt, "larger than 16777216 bytes"},
        {temp.path + "/missing", std::nullopt, "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        EXPECT_EQ(ReadWholeFile(c.path, &error), c.bytes);
        EXPECT_EQ(error, c.reason);
    }
}

TEST(ComponentMask, ReadsTheFirstFourBytes) {
    struct Case {
        const char* name;
        std::string bytes;
        ComponentFlags flags;
    };
    ComponentFlags gantry;
    gantry.gantry = true;
    const ComponentFlags all{true, true, true, true, true, true, true};
    // Each mask is built with an explicit length, because a plain literal would end at its first
    // zero byte. In the unused-bits case 0x90 & 0x6F and 0x0B & 0x04 are both 0, so no known flag
    // is touched.
    const Case cases[] = {
        {"Gantry alone", std::string("\x20\0\0\0", 4), gantry},
        {"all seven", std::string("\x6F\x04\0\0", 4), all},
        {"trailing bytes", std::string("\x20\0\0\0\xFF\xFF", 6), gantry},
        {"unused bits", std::string("\x90\x0B\xF0\xFF", 4), ComponentFlags{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder temp;
        TempFolder::Write(temp.path + "/disk1.id", c.bytes);
        CSetupApp app;
        app.setupFolder = temp.path;
        ScriptedPages chooser;
        const InstallMenuOffer offer = PrepareInstallMenu(app, chooser);
        EXPECT_EQ(offer.endResult, 0);
        EXPECT_TRUE(offer.fullInstall);
        EXPECT_FALSE(offer.workstationInstall);
        EXPECT_EQ(app.components, c.flags);
        EXPECT_TRUE(chooser.asked.empty());
    }
}

TEST(ComponentMask, AShortOrMissingFileAsksAgainAndCancelGoesBack) {
    for (const std::string& bytes : {std::string("\x20\0\0", 3), std::string()}) {
        TempFolder temp;
        // The empty string means that no file is written at all, which covers the missing file;
        // the other value is one byte short of the mask.
        if (!bytes.empty()) TempFolder::Write(temp.path + "/disk1.id", bytes);
        winapi::ScriptedPrompt prompt;
        // The scope is declared after the prompt, so it is destroyed before the prompt it was
        // given.
        winapi::PromptScope scope(prompt);
        CSetupApp app;
        app.setupFolder = temp.path;
        // gantry is set beforehand, so the empty set expected below shows that a failed read also
        // clears old flags.
        app.components = ComponentFlagsFromMask(0x20);
        ScriptedPages chooser;
        chooser.QueueChoice(temp.path);  // the same folder again: still not readable
        // The first question takes the queued folder and the read fails again. The second finds
        // the queue empty, which ScriptedPages answers as a cancel, so there are two questions and
        // the result is kResultBack.
        const InstallMenuOffer offer = PrepareInstallMenu(app, chooser);
        ASSERT_EQ(chooser.asked.size(), 2u);
        EXPECT_EQ(chooser.asked[0].title, "Find file");
        EXPECT_EQ(chooser.asked[0].message, kMaskFileMessage);
        EXPECT_FALSE(chooser.asked[0].editable);
        EXPECT_FALSE(chooser.asked[0].prefill);
        EXPECT_EQ(offer.endResult, kResultBack);
        EXPECT_EQ(app.components, ComponentFlags{});
        EXPECT_EQ(prompt.Messages(),
                  (std::vector<std::string>{std::string(kSetupCaption) + "|" + kNoModulesText}));
    }
}

TEST(ComponentMask, WorkstationModeSetsEveryFlagWithoutAFile) {
    CSetupApp app;
    app.installMode = kModeWorkstation;
    app.setupFolder = "/nonexistent-setup-folder";
    ScriptedPages chooser;
    const InstallMenuOffer offer = PrepareInstallMenu(app, chooser);
    EXPECT_FALSE(offer.fullInstall);
    EXPECT_TRUE(offer.workstationInstall);
    EXPECT_EQ(app.components, (ComponentFlags{true, true, true, true, true, true, true}));
    EXPECT_TRUE(chooser.asked.empty());
}

TEST(MissingFilePrompt, AChosenFolderServesEveryLaterPage) {
    TempFolder temp;
    const std::string first = temp.Folder("first");
    const std::string second = temp.Folder("second");
    TempFolder::Write(second + "/license.txt", "Terms");
    TempFolder::Write(second + "/text.txt", "Notes");
    TempFolder::Write(second + "/disk1.id", std::string("\x01\0\0\0", 4));
    CSetupApp app;
    app.setupFolder = first;
    ScriptedPages chooser;
    // Only one answer is queued. If a later page asked again it would get a cancel, and the count
    // of questions at the end would no longer be 1.
    chooser.QueueChoice(second);

    EXPECT_EQ(LoadPageText(app, kLicenseFile, chooser), "Terms");
    ASSERT_EQ(chooser.asked.size(), 1u);
    EXPECT_EQ(chooser.asked[0].message, kLicenseFile.missingMessage);
    EXPECT_EQ(chooser.asked[0].startFolder, first);
    // The chosen folder replaces the app's setup folder, which is how the reads below find their
    // files without a question.
    EXPECT_EQ(app.setupFolder, second);

    EXPECT_EQ(LoadPageText(app, kInformationFile, chooser), "Notes");
    PrepareInstallMenu(app, chooser);
    EXPECT_TRUE(app.components.querysmith);
    EXPECT_EQ(chooser.asked.size(), 1u);
}

TEST(MissingFilePrompt, CancelGivesNothing) {
    TempFolder temp;
    CSetupApp app;
    app.setupFolder = temp.path;
    ScriptedPages chooser;
    EXPECT_EQ(LoadPageText(app, kInformationFile, chooser), std::nullopt);
    EXPECT_EQ(app.setupFolder, temp.path);
    // An empty file is a text like any other.
    TempFolder::Write(temp.path + "/license.txt", "");
    EXPECT_EQ(LoadPageText(app, kLicenseFile, chooser), "");
}

TEST(DisplayText, KeepsUtf8AndDecodesWindows1252) {
    struct Case {
        std::string bytes, shown;
    };
    // Valid UTF-8 passes unchanged; the other texts are read as Windows-1252. 0xE9 alone becomes
    // C3 A9, 0x81 has no character there and becomes U+FFFD, and the overlong C0 AF turns into two
    // characters, C3 80 and C2 AF.
    const Case cases[] = {
        {"plain\r\ntext", "plain\r\ntext"},
        {"caf\xC3\xA9 \xE2\x82\xAC", "caf\xC3\xA9 \xE2\x82\xAC"},
        {"caf\xE9", "caf\xC3\xA9"},
        {"\x93quoted\x94 \x80", "\xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x82\xAC"},
        {"\x81", "\xEF\xBF\xBD"},
        // Overlong and cut sequences are not UTF-8.
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},
        {"end\xC3", "end\xC3\x83"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(DisplayText(c.bytes), c.shown);
    }
}

}  // namespace
}  // namespace setup
