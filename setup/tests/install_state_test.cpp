// Tests of setup's install state: safe mode, install mode, folders, the main
// window's bands.
#include <gtest/gtest.h>

#include "setup/core/main_window_rules.h"
#include "setup/core/setup_app.h"
#include "setup_fixture.h"

namespace setup {
namespace {

TEST(SafeMode, IsACaseSensitiveSubstringOfTheCommandLine) {
    struct Case {
        const char* program;
        std::vector<std::string> arguments;
        bool safe;
    };
    // Two spellings count, all capitals and all small letters, but not "-Safe". The program's path
    // belongs to the searched text, so a disk folder named "my-safe-disk" turns safe mode on
    // without any argument.
    const Case cases[] = {
        {"/media/cd/setupdesk", {"-SAFE"}, true},
        {"/media/cd/setupdesk", {"-safe"}, true},
        {"/media/cd/setupdesk", {"-Safe"}, false},
        {"/media/cd/setupdesk", {}, false},
        {"/media/cd/setupdesk", {"--safest"}, true},
        {"/media/my-safe-disk/setupdesk", {}, true},
        {"/media/DISK-SAFE/setupdesk", {"-x"}, true},
        // The arguments are joined by blanks: no word is made across them.
        {"/media/cd/setupdesk", {"-", "safe"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        EXPECT_EQ(IsSafeModeCommandLine(c.program, c.arguments), c.safe);
    }
}

TEST(InstallMode, FollowsTheMaskFileBesideTheProgram) {
    testing::TempFolder temp;
    const std::string distribution = temp.Folder("cd");
    const std::string network = temp.Folder("net");
    // The length is given because the string would otherwise end at the first zero byte and the
    // file would hold one byte instead of four.
    testing::TempFolder::Write(distribution + "/disk1.id", std::string("\x20\0\0\0", 4));
    // Other bits are kept; bit 2 is cleared.
    EXPECT_EQ(DetectInstallMode(0x10 | 4 | kModeWorkstation, distribution), 0x10u | kModeDistribution);
    // Without the file the distribution bit gives way to the workstation bit.
    EXPECT_EQ(DetectInstallMode(kModeDistribution, network), kModeWorkstation);

    CSetupApp app;
    app.StartUp(distribution + "/setupdesk", {}, false, "/home/ann");
    EXPECT_TRUE(app.IsDistribution());
    EXPECT_FALSE(app.IsWorkstation());
    EXPECT_EQ(app.setupFolder, distribution);
    EXPECT_EQ(app.sourceFolder, distribution);
    EXPECT_EQ(app.targetFolder, "/home/ann/tx_36");
    EXPECT_FALSE(app.safeMode);

    CSetupApp workstation;
    // The third argument marks a run as root: the target is then under /opt, and the home folder
    // passed with it is not used.
    workstation.StartUp(network + "/setupdesk", {"-safe"}, true, "/root");
    EXPECT_TRUE(workstation.IsWorkstation());
    EXPECT_EQ(workstation.targetFolder, "/opt/tx_36");
    EXPECT_TRUE(workstation.safeMode);
}

// A program in the root folder keeps "/" as its folder, a slash at the end of the home is not
// doubled, and an empty home falls back to /opt.
TEST(InstallMode, ProgramFolderAndDefaultTarget) {
    EXPECT_EQ(ProgramFolderOf("/media/cd/setupdesk"), "/media/cd");
    EXPECT_EQ(ProgramFolderOf("/setupdesk"), "/");
    EXPECT_EQ(DefaultTargetFolder(false, "/home/ann/"), "/home/ann/tx_36");
    EXPECT_EQ(DefaultTargetFolder(false, ""), "/opt/tx_36");
    EXPECT_EQ(DefaultTargetFolder(true, "/home/ann"), "/opt/tx_36");
}

TEST(MainWindow, BandsFallEvenlyToBlackOnAnyHeight) {
    struct Case {
        int index, bands, intensity;
    };
    // The values fit 255 * (bands - index) / bands, rounded: 48 of 96 gives 127.5 and so 128, and
    // 95 of 96 gives 2.66 and so 3. With no bands the result is 0 and nothing is divided by zero.
    const Case cases[] = {
        {0, 96, 255},
        {48, 96, 128},
        {95, 96, 3},
        // 2048 px and more: 256 bands and beyond still fall.
        {0, 256, 255},
        {128, 256, 128},
        {255, 256, 1},
        {300, 301, 1},
        {0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.index << " of " << c.bands);
        EXPECT_EQ(BandIntensity(c.index, c.bands), c.intensity);
    }
    // 2048 pixels make 256 bands, 8 pixels each, so a height of 7 has none.
    EXPECT_EQ(BandCount(7), 0);
    EXPECT_EQ(BandCount(2048), 256);
    // Half the free height would be 274 and 40. The expected 272 and 64 are multiples of 8, and in
    // the low window the picture still ends inside, at 284 of 300.
    EXPECT_EQ(PictureTop(768, 220), 272);
    EXPECT_EQ(PictureTop(300, 220), 64);
}

}  // namespace
}  // namespace setup
