// The install receipt, the finish page's view, and what removekit removes.
#include "setup/core/receipt.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "setup/core/group_rules.h"
#include "setup/core/removal.h"
#include "setup/core/utf8.h"
#include "setup_fixture.h"

namespace setup {
namespace {

using testing::TempFolder;

// Follows an install from its record to its removal. ReceiptOf collects the fields from the app,
// FormatReceipt writes them as key=value lines, ParseReceipt reads them back strictly, and
// RemoveInstall deletes what the receipt lists within the places setup uses. The receipt itself
// goes late, because it is what a second attempt would work from. The finish page is tested apart,
// by the app's two flags.
TEST(Receipt, HoldsTheFieldsOfEachMode) {
    struct Case {
        uint32_t mode;
        std::string want;
    };
    // The modes differ in two lines: a workstation has its ProgramFolder under the setup folder
    // and records a SetupFolder line. Quotes, commas and blanks stand in the values as they are,
    // since a value runs to the end of its line.
    const Case cases[] = {
        {kModeDistribution,
         "DisplayName=Gantry 3.6\nMode=distribution\nTarget=/opt/tx 36\nProgramFolder=/opt/tx 36/bin\n"
         "Group=Kelm, \"Tessera\" -x\nUninstaller=/usr/local/bin/removekit\nFile=/opt/tx 36/bin/gantry\n"
         "Folder=/opt/tx 36/install\nMenu=/m/gantry-kelm.desktop\n"},
        {kModeWorkstation,
         "DisplayName=Gantry 3.6\nMode=workstation\nTarget=/opt/tx 36\nProgramFolder=/net/gantry/bin\n"
         "Group=Kelm, \"Tessera\" -x\nSetupFolder=/net/gantry\nUninstaller=/usr/local/bin/removekit\n"
         "File=/opt/tx 36/bin/gantry\nFolder=/opt/tx 36/install\nMenu=/m/gantry-kelm.desktop\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        CSetupApp app;
        app.installMode = c.mode;
        app.targetFolder = "/opt/tx 36";
        app.setupFolder = "/net/gantry";
        app.groupName = "Kelm, \"Tessera\" -x";
        app.written.AddFile("/opt/tx 36/bin/gantry");
        // Adding the same file again must not give a second File line.
        app.written.AddFile("/opt/tx 36/bin/gantry");
        app.written.AddFolder("/opt/tx 36/install");
        app.written.AddMenuFile("/m/gantry-kelm.desktop");
        const InstallReceipt receipt = ReceiptOf(app, "/usr/local/bin/removekit");
        EXPECT_EQ(FormatReceipt(receipt), c.want);
        // Parsing starts from the fixed text rather than from the formatted one, so an error
        // shared by writer and reader would still show.
        EXPECT_EQ(ParseReceipt(c.want), receipt);
    }
}

TEST(Receipt, ValuesStayOnTheirLineAndTheFileIsValidUtf8) {
    InstallReceipt receipt;
    receipt.mode = "distribution";
    // The line break would start a second DisplayName line if it were written raw. The backslash
    // before x41 is plain text and has to be doubled, or it would be read back as the letter A.
    receipt.group = "line\nDisplayName=forged\r\t\\x41 \xFF\xC3\xA9";
    // C3 opens a two-byte character that never continues, so it must be escaped as a single byte.
    receipt.written.files = {"/a/new\nline", "/b/\xC3"};
    const std::string text = FormatReceipt(receipt);
    // ToValidUtf8 changes only text that isn't valid, so equality here means the receipt is valid.
    EXPECT_EQ(ToValidUtf8(text), text);
    EXPECT_EQ(text.find("\nDisplayName=forged"), std::string::npos);
    // Control bytes and stray bytes become \x with two hex digits, such as \x0A for the line
    // break, while the valid pair C3 A9 stays readable.
    EXPECT_NE(text.find("Group=line\\x0ADisplayName=forged\\x0D\\x09\\\\x41 \\xFF\xC3\xA9\n"),
              std::string::npos);
    EXPECT_EQ(ParseReceipt(text), receipt);
}

TEST(Receipt, RejectsUnknownKeysAndBadEscapes) {
    // The four texts hold an unknown key, an unknown escape, a hex escape with one digit instead
    // of two, and a line with no equals sign. In the first, a good line before the bad one doesn't
    // save the receipt.
    for (const char* text :
         {"Mode=distribution\nCommand=rm -rf /\n", "File=/a\\q\n", "File=/a\\x4\n", "no field\n"}) {
        std::string error;
        EXPECT_FALSE(ParseReceipt(text, &error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

TEST(Receipt, LivesInTheUsersDataOrTheSystemsFolder) {
    EXPECT_EQ(ReceiptPath(false, "/home/u/.local/share"), "/home/u/.local/share/gantry/install.receipt");
    // For a system install the data folder passed in plays no part.
    EXPECT_EQ(ReceiptPath(true, "/home/u/.local/share"), "/var/lib/gantry/install.receipt");
}

TEST(FinishPage, TextNoteAndRebootByTheFlags) {
    struct Case {
        bool complete;
        bool restart;
        FinishView want;
    };
    // The restart flag counts only after a complete install: an incomplete one shows the same view
    // with it or without it.
    const Case cases[] = {
        {true, false, {kCompleteText, false, true}},
        {false, false, {kNotCompleteText, false, false}},
        {false, true, {kNotCompleteText, false, false}},
        {true, true, {kRestartText, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.complete << c.restart);
        CSetupApp app;
        app.installationComplete = c.complete;
        app.restartNeeded = c.restart;
        EXPECT_EQ(FinishViewOf(app), c.want);
    }
}

// Folders go deepest first and only when empty: those under the target,
// and those setup made on its way to the menu folders, the uninstaller's
// folder and the receipt's. The receipt goes when everything else could.
TEST(Removal, FoldersGoDeepestFirstWhenEmptyAndTheReceiptLast) {
    for (bool blocked : {false, true}) {
        SCOPED_TRACE(blocked);
        TempFolder temp;
        const std::string target = temp.Folder("tx_36");
        const std::string home = temp.path + "/home";
        // The whole home lies in the temporary folder, and the receipt and uninstaller paths are
        // derived from it.
        const MenuPlaces menus{home + "/.local/share", {}, home + "/.config"};
        const InstallPlaces install = InstallPlacesFor(false, home, menus.dataHome);
        const RemovalPlaces places = RemovalPlacesFor(menus, install);
        const std::string items = temp.Folder("home/.local/share/applications");
        temp.Folder("home/.config/menus/applications-merged");
        temp.Folder("home/.local/bin");
        temp.Folder("home/.local/share/gantry");
        TempFolder::Write(target + "/installed", "x");
        TempFolder::Write(target + "/user-file", "not ours");
        std::filesystem::create_directories(target + "/empty/deeper");
        std::filesystem::create_directories(target + "/shared");
        TempFolder::Write(target + "/shared/other", "not ours");
        TempFolder::Write(items + "/gantry-g-gantry.desktop", "m");
        TempFolder::Write(home + "/.local/bin/removekit", "r");
        // A folder in the place of an installed file stops the receipt's removal.
        if (blocked) std::filesystem::create_directories(target + "/lib");
        TempFolder::Write(install.receiptPath, "r");

        InstallReceipt receipt;
        receipt.target = target;
        // The file named gone was never created. A listed file that no longer exists is no
        // failure, or a second run could not succeed.
        receipt.written.files = {target + "/installed", target + "/gone", target + "/lib",
                                 places.uninstaller};
        // Parents stand before their children here, so the removal has to put them in order
        // itself: target/empty can go only after target/empty/deeper. The last folder holds the
        // receipt and must wait for it.
        receipt.written.folders = {target,
                                   target + "/empty",
                                   target + "/empty/deeper",
                                   target + "/shared",
                                   home + "/.config",
                                   home + "/.config/menus",
                                   home + "/.config/menus/applications-merged",
                                   home + "/.local/bin",
                                   home + "/.local/share/gantry"};
        receipt.written.menuFiles = {items + "/gantry-g-gantry.desktop"};
        const RemovalResult result = RemoveInstall(receipt, places, install.receiptPath);

        // The listed paths lie in places setup writes to, so none may be refused.
        EXPECT_TRUE(result.refused.empty());
        EXPECT_FALSE(std::filesystem::exists(target + "/installed"));
        EXPECT_FALSE(std::filesystem::exists(target + "/empty"));
        EXPECT_FALSE(std::filesystem::exists(home + "/.config"));
        EXPECT_FALSE(std::filesystem::exists(home + "/.local/bin"));
        EXPECT_FALSE(std::filesystem::exists(items + "/gantry-g-gantry.desktop"));
        EXPECT_TRUE(std::filesystem::is_directory(items));  // not in the receipt
        EXPECT_EQ(ReadWholeFile(target + "/user-file"), "not ours");
        EXPECT_EQ(ReadWholeFile(target + "/shared/other"), "not ours");
        EXPECT_EQ(result.receiptKept, blocked);
        EXPECT_EQ(std::filesystem::exists(install.receiptPath), blocked);
        // The receipt's folder shares the receipt's fate, since it can't be empty while the
        // receipt is in it.
        EXPECT_EQ(std::filesystem::exists(home + "/.local/share/gantry"), blocked);
        // Folders that still hold the user's files are reported as kept, which isn't a failure:
        // the receipt goes all the same when nothing blocks it.
        std::vector<std::string> kept = {target + "/shared", target};
        if (blocked) kept.push_back(home + "/.local/share/gantry");
        // Both lists are sorted because the order of the report isn't part of this check.
        std::sort(kept.begin(), kept.end());
        std::vector<std::string> gotKept = result.kept;
        std::sort(gotKept.begin(), gotKept.end());
        EXPECT_EQ(gotKept, kept);
        // When not blocked, nothing exists at target/lib, so it counts as already gone.
        EXPECT_EQ(result.failed,
                  blocked ? std::vector<std::string>{target + "/lib: a folder where a file was installed"}
                          : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace setup
