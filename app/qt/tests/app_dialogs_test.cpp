// Offscreen tests of the application's own dialogs: "Client Identification",
// "File Overwrite", "About Gantry".
#include "foundation/qt/app_dialogs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <thread>

#include "app/qt/about_dialog.h"
#include "app/qt/qt_services.h"
#include "cubeanim/cubeanim.h"
#include "tests/support/qt/field_checks.h"
#include "tests/support/qt/qt_test_app.h"
#include "tests/support/qt/recording_help.h"
#include "tests/support/scratch_folder.h"
#include "ui/directory_dialog.h"

namespace {

// Calls TestApp() before a test body builds its first widget, because Qt widgets need an existing
// QApplication.
class AppDialogsTest : public ::testing::Test {
protected:
    AppDialogsTest() { TestApp(); }
};

TEST_F(AppDialogsTest, ClientIdentificationNeedsTextOfAtMostTenCharacters) {
    CClientIdDialog dialog;
    fieldcheck::ExpectEveryMnemonicHasItsField(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Client Identification");
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    QTest::keyClicks(dialog.Edit(), "WORKSTATION-42");
    // Fourteen characters were typed and the first ten remain; the rest are dropped by the field,
    // not refused later by OK.
    EXPECT_EQ(dialog.Edit()->text(), "WORKSTATIO");
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    dialog.Edit()->clear();
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    QTest::keyClicks(dialog.Edit(), "WS01");
    // exec() blocks, so the click is queued beforehand and runs inside the dialog's own event
    // loop.
    QTimer::singleShot(0, &dialog, [&] { QTest::mouseClick(dialog.OkButton(), Qt::LeftButton); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetText(), "WS01");
}

// Runs the dialog once for each button and compares what exec() returns. The expected codes are 1
// for OK, 2 for Cancel and 3 for Overwrite All.
TEST_F(AppDialogsTest, FileOverwriteResults) {
    struct Case {
        bool offerAll;
        int button;  // 0 OK, 1 Cancel, 2 Overwrite All, 3 Esc
        int result;
    };
    // A result of -1 marks the case where Overwrite All is not offered: only its disabled state is
    // checked. The last case expects Esc to give 2 as Cancel does, not QDialog's usual 0 for a
    // rejected dialog.
    const Case cases[] = {{true, 0, 1}, {true, 1, 2}, {true, 2, 3}, {false, 2, -1}, {true, 3, 2}};
    for (const Case& c : cases) {
        CFileOverwriteDialog dialog("The file a.sql\nwill be overwritten.\n\nContinue anyway ?", c.offerAll);
        fieldcheck::ExpectEveryMnemonicHasItsField(dialog);
        EXPECT_EQ(dialog.windowTitle(), "File Overwrite");
        EXPECT_EQ(dialog.Message()->text(), "The file a.sql\nwill be overwritten.\n\nContinue anyway ?");
        EXPECT_EQ(dialog.OverwriteAllButton()->isEnabled(), c.offerAll);
        if (c.result < 0) {
            continue;  // a disabled button cannot be pressed
        }
        QTimer::singleShot(0, &dialog, [&] {
            switch (c.button) {
                case 0:
                    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
                    break;
                case 1:
                    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
                    break;
                case 2:
                    QTest::mouseClick(dialog.OverwriteAllButton(), Qt::LeftButton);
                    break;
                default:
                    // Esc is stood in for by reject(), the function QDialog calls for that key.
                    dialog.reject();
            }
        });
        EXPECT_EQ(dialog.exec(), c.result) << c.button;
    }
}

TEST_F(AppDialogsTest, HelpButtonsAndF1OpenTheDialogsContexts) {
    RecordingHelp help;
    CClientIdDialog client;
    QTest::mouseClick(client.HelpButton(), Qt::LeftButton);
    QTest::keyClick(client.Edit(), Qt::Key_F1);  // passed up from the edit
    CFileOverwriteDialog overwrite("x", false);
    QTest::keyClick(&overwrite, Qt::Key_F1);
    CAboutDialog about(nullptr, ConnectivityLibraryInfo{});
    fieldcheck::ExpectEveryMnemonicHasItsField(about);
    QTest::keyClick(&about, Qt::Key_F1);
    // The order is that of the actions above: 105 from the client dialog's Help button, 105 again
    // from F1 in its edit, 130 from the overwrite dialog and 104 from the about dialog.
    EXPECT_EQ(help.contexts, (std::vector<int32_t>{105, 105, 130, 104}));
}

TEST_F(AppDialogsTest, AboutWithoutLibraryAndWithOne) {
    const CAboutDialog none(nullptr, ConnectivityLibraryInfo{});
    EXPECT_EQ(none.windowTitle(), "About Gantry");
    EXPECT_EQ(none.LibraryVersion()->text(), "No library loaded!");
    EXPECT_EQ(none.LibraryPath()->text(), "");

    const CAboutDialog loaded(nullptr,
                              ConnectivityLibraryInfo{true, "FreeTDS 1.3", "/usr/lib/libsybdb.so.5"});
    EXPECT_EQ(loaded.LibraryVersion()->text(), "FreeTDS 1.3");
    EXPECT_EQ(loaded.LibraryPath()->text(), "/usr/lib/libsybdb.so.5");
    // The figures depend on the machine, so only the fixed text around them is compared.
    EXPECT_TRUE(loaded.MemoryText()->text().contains("KB  ("));
    EXPECT_TRUE(loaded.MemoryText()->text().endsWith("% Free)"));
}

TEST_F(AppDialogsTest, AboutShowsTheCubeOnceRegistered) {
    // Registration has to come before the dialog is built, as the test expects the cube to be
    // there after construction. The cast gives null for a widget of another type.
    InitKelm3DCubeLibrary();
    const CAboutDialog about(nullptr, ConnectivityLibraryInfo{});
    EXPECT_NE(dynamic_cast<CCubeControl*>(about.Cube()), nullptr);
}

TEST_F(AppDialogsTest, BigIconIsTwiceTheIconPlusEight) {
    const CBigIcon icon;
    EXPECT_EQ(icon.width(), icon.height());
    // Twice a whole number plus 8 leaves an even rest: an icon of 32 would give 72, and 72 - 8 =
    // 64. The icon's own size is not compared.
    EXPECT_EQ((icon.width() - 8) % 2, 0);
    EXPECT_GT(icon.width(), 8);
}

TEST_F(AppDialogsTest, DirectoryChooserGivesTheFolderWithItsSlash) {
    const std::string folder = std::filesystem::temp_directory_path().string();
    CDirectoryDialog dialog(nullptr, "Choose", QString::fromStdString(folder));
    fieldcheck::ExpectEveryMnemonicHasItsField(dialog);
    EXPECT_EQ(dialog.fileMode(), QFileDialog::Directory);
    dialog.selectFile(QString::fromStdString(folder));
    const std::string chosen = dialog.GetDirectory();
    // Stops the test here on an empty result, since back() on an empty string is undefined.
    ASSERT_FALSE(chosen.empty());
    EXPECT_EQ(chosen.back(), '/');
    // For a path ending in a slash, parent_path() just drops the slash: "/tmp/" becomes "/tmp",
    // which is then compared with the folder asked for.
    EXPECT_EQ(std::filesystem::path(chosen).parent_path(), std::filesystem::path(folder).lexically_normal());
}

TEST_F(AppDialogsTest, LauncherPassesTheFileAsOneArgumentWithoutAShell) {
    const testsupport::ScratchFolder scratch("gantry-launch");
    ASSERT_TRUE(scratch.Made());
    const std::filesystem::path dir = scratch.root();
    // Through a shell this name would run a second command.
    const std::filesystem::path file = dir / "a b; touch injected";
    QtProgramLauncher launcher;
    ASSERT_TRUE(launcher.Launch("touch", file.string()));
    // The launch is detached and returns before touch has done its work, so the file is polled
    // for, up to 500 times 10 ms or about five seconds.
    for (int i = 0; i < 500 && !std::filesystem::exists(file); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(std::filesystem::exists(file));
    // A shell would have split the name at the semicolon and created "injected" in the working
    // directory. Both that directory and the scratch folder are checked.
    EXPECT_FALSE(std::filesystem::exists(dir / "injected"));
    EXPECT_FALSE(std::filesystem::exists("injected"));
    // A program that cannot be started is reported through the return value.
    EXPECT_FALSE(launcher.Launch("/no/such/editor", file.string()));
}

}  // namespace
