// The whole road on a staged distribution: the list matches the staged
// tree, setupdesk installs through its real pages with HOME and the XDG
// folders in a temporary folder, and removekit takes it all away again.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <set>

#include "cubeanim/cubeanim.h"
#include "setup/core/file_ops.h"
#include "setup/core/install_passes.h"
#include "setup/core/menu_writer.h"
#include "setup/core/receipt.h"
#include "setup/qt/finish_page.h"
#include "setup/qt/folder_chooser.h"
#include "setup/qt/group_page.h"
#include "setup/qt/pages.h"
#include "setup/qt/qt_wizard_pages.h"
#include "setup_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fixed_disk_space.h"
#include "tests/support/scripted_prompt.h"

namespace setup {
namespace {

using testing::TempFolder;

// Gives the command's exit code, or -1 when no child could be started or the shell was ended by a
// signal. The raw status has to be unpacked: on Linux an exit code of 3 arrives in it as 768.
int RunCommand(const std::string& command) {
    const int status = std::system(command.c_str());
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Single quotes keep the shell from touching spaces or dollar signs. The text itself must hold no
// single quote, which would end the quoting early.
std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

// Every file under `root`, relative, with its size.
std::map<std::string, uintmax_t> FilesUnder(const std::string& root) {
    std::map<std::string, uintmax_t> files;
    // A missing root counts as empty; without this check the iterator would throw.
    if (!std::filesystem::exists(root)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[std::filesystem::relative(entry.path(), root).string()] = entry.file_size();
    return files;
}

// Every folder under `root`, relative.
std::set<std::string> FoldersUnder(const std::string& root) {
    std::set<std::string> folders;
    if (!std::filesystem::exists(root)) return folders;
    // is_directory follows links, so the second test is needed to keep a link to a folder out of
    // the set.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_directory() && !entry.is_symlink())
            folders.insert(std::filesystem::relative(entry.path(), root).string());
    return folders;
}

// Gives each test a home with its data and config folders inside its own temporary folder, plus a
// scripted prompt and a fake clock. Each scope is declared after the object it is given, so it is
// made later and destroyed earlier; keep that order.
class SetupRoad : public ::testing::Test {
protected:
    SetupRoad() : promptScope_(prompt_), clockScope_(clock_) {
        InitKelm3DCubeLibrary();
        home_ = temp_.Folder("home");
        // The environment is set for the whole process and is inherited by commands started
        // through RunCommand, so removekit sees the same home as the wizard. The last argument, 1,
        // replaces a value that is already there.
        setenv("HOME", home_.c_str(), 1);
        setenv("XDG_DATA_HOME", (home_ + "/.local/share").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home_ + "/.config").c_str(), 1);
        setenv("XDG_DATA_DIRS", temp_.Folder("system-share").c_str(), 1);
        clock_.SetAutoAdvance(1);
    }

    // Stages the distribution as the dist target does.
    std::string Stage() {
        const std::string stage = temp_.path + "/dist";
        const int code =
            RunCommand(Quoted(GANTRY_CMAKE) + " -DBUILD_DIR=" + Quoted(GANTRY_BUILD_DIR) +
                       " -DSTAGE=" + Quoted(stage) + " -DSOURCE_DIR=" + Quoted(GANTRY_SETUP_DIST_SOURCE) +
                       " -DPRODUCTLIST=" + Quoted(GANTRY_PRODUCTLIST) + " -P " +
                       Quoted(std::string(GANTRY_SETUP_DIST_SOURCE) + "/stage.cmake") + " >/dev/null");
        // A fatal assertion cannot be used in a function that returns a value, so a failed staging
        // goes on and the caller has to check the tree.
        EXPECT_EQ(code, 0);
        return stage;
    }

    // Runs the wizard, answering each page as it comes up: Next, the full
    // or the workstation install, `target` in the chooser, Exit on the
    // finish page. Gives up after many idle turns so that a page left open
    // cannot hang the test.
    int Drive(CSetupWizard& wizard, const std::string& target, bool workstation) {
        int idle = 0;
        QTimer driver;
        driver.setInterval(0);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible()) {
                if (++idle > 100000)
                    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
                return;
            }
            idle = 0;
            seen_.push_back(modal->windowTitle());
            // Tested before CSetupPage, since the menu's disabled Next could not lead on. The
            // button must fit the mode of the app, as the other one is disabled.
            if (auto* menu = dynamic_cast<CInstallMenuPage*>(modal)) {
                (workstation ? menu->WorkstationButton() : menu->FullInstallButton())->click();
            } else if (auto* page = dynamic_cast<CSetupPage*>(modal)) {
                page->NextButton()->click();
            } else if (auto* chooser = dynamic_cast<CFolderChooser*>(modal)) {
                chooser->PathField()->setText(QString::fromStdString(target));
                chooser->accept();
            } else if (auto* finish = dynamic_cast<CFinishPage*>(modal)) {
                rebootEnabled_ = finish->RebootButton()->isEnabled();
                finish->ExitButton()->click();
            } else {
                modal->close();
            }
        });
        driver.start();
        const int code = wizard.Run();
        driver.stop();
        return code;
    }

    std::vector<QString> seen_;
    // Starts as true, so a false after the drive shows that the finish page was reached and had
    // its button disabled.
    bool rebootEnabled_ = true;
    TempFolder temp_;
    std::string home_;
    winapi::ScriptedPrompt prompt_;
    winapi::PromptScope promptScope_;
    winapi::FakeClock clock_;
    winapi::ClockScope clockScope_;
};

TEST_F(SetupRoad, InstallsFromTheStagedDistributionAndRemovekitTakesItAway) {
    const std::string stage = Stage();
    ASSERT_TRUE(std::filesystem::exists(stage + "/setupdesk"));

    // The generated list names every staged file with its size.
    std::string error;
    const std::optional<std::vector<ProductEntry>> list = LoadProductList(stage, &error);
    ASSERT_TRUE(list) << error;
    std::map<std::string, uintmax_t> listed;
    std::set<std::string> listedFolders;
    for (const ProductEntry& e : *list) {
        if (e.handler == Handler::Copy) listed[e.path] = e.bytes;
        if (e.handler == Handler::Folder) listedFolders.insert(e.path);
    }
    std::map<std::string, uintmax_t> staged = FilesUnder(stage);
    // These three are staged but not in the list. An erase result of 1 proves that each was there;
    // staged is without them from here on, which the later comparisons and counts rely on.
    for (const char* own : {"disk1.id", "license.txt", "text.txt"}) EXPECT_EQ(staged.erase(own), 1u) << own;
    EXPECT_EQ(listed, staged);
    // pvcsuser and the sample version manager folder with every folder of
    // it, the empty ones too.
    EXPECT_EQ(staged.count("bin/pvcsuser"), 1u);
    EXPECT_EQ(staged.count("share/gantry/pvcs/pvcsproj.pub"), 1u);
    std::set<std::string> sampleFolders;
    for (const std::string& folder : FoldersUnder(stage + "/share/gantry/pvcs"))
        sampleFolders.insert("share/gantry/pvcs/" + folder);
    // FoldersUnder gives only what lies below its root, so the sample folder itself is added by
    // hand.
    sampleFolders.insert("share/gantry/pvcs");
    EXPECT_TRUE(sampleFolders.count("share/gantry/pvcs/archives/master"));
    EXPECT_EQ(listedFolders, sampleFolders);

    // A file outside the install that must survive the removal.
    const std::string servers = home_ + "/.local/share/gantry/servers";
    std::filesystem::create_directories(servers);
    TempFolder::Write(servers + "/demo.db", "user data");
    // Taken after staging and after the servers folder is made, but before setup runs, so a folder
    // that setup leaves behind shows as a difference at the end.
    const std::set<std::string> foldersBefore = FoldersUnder(temp_.path);

    const std::string target = temp_.path + "/tx_36";
    winapi::FixedDiskSpace space(uint64_t{1} << 40);
    winapi::DiskSpaceProvider* previous = winapi::SetDiskSpaceProvider(&space);
    prompt_.QueueAnswer(IDYES);  // create the destination folder

    CSetupApp app;
    app.StartUp(stage + "/setupdesk", {}, false, home_);
    ASSERT_TRUE(app.IsDistribution());
    // getenv gives null for an unset variable, and a std::string must not be built from null, so
    // unset reads as empty.
    const auto environment = [](const char* name) {
        const char* value = getenv(name);
        return std::string(value != nullptr ? value : "");
    };
    const MenuPlaces menus = MenuPlacesFor(false, environment);
    const InstallPlaces places = InstallPlacesFor(false, home_, menus.dataHome);
    QtWizardPages pages(app, nullptr, menus);
    DynamicLibraryLoader loader;
    ProductInstallPasses passes(places, loader);
    CSetupWizard wizard(app, pages, passes);

    const int code = Drive(wizard, target, false);
    // Put back before the checks below, since a fatal assertion there would return from the test
    // and leave the provider pointing at a local.
    winapi::SetDiskSpaceProvider(previous);

    EXPECT_EQ(code, 0);
    EXPECT_EQ(wizard.Trace(), (std::vector<int>{1, 2, 9, 3, 7, 5, 6}));
    EXPECT_EQ(seen_,
              (std::vector<QString>{"Welcome", "Software License Agreement", "Informations", "Install Menu",
                                    "Destination directory", "Create a group", "Setup"}));
    EXPECT_TRUE(app.installationComplete) << ::testing::PrintToString(prompt_.Messages());
    EXPECT_FALSE(rebootEnabled_);
    EXPECT_EQ(prompt_.Messages().size(), 1u);  // the folder question only

    // The target holds the staged tree; removekit is also outside it.
    std::map<std::string, uintmax_t> installed = FilesUnder(target);
    // The comparison covers names and sizes, not contents. Folders do not appear in it, so they
    // are checked on their own below.
    EXPECT_EQ(installed, staged);
    EXPECT_TRUE(std::filesystem::is_directory(target + "/install"));
    for (const std::string& folder : sampleFolders)
        EXPECT_TRUE(std::filesystem::is_directory(target + "/" + folder)) << folder;
    EXPECT_TRUE(IsRegularFile(home_ + "/.local/bin/removekit"));

    // The menu group with its items.
    MenuWriter names(menus, app.written);
    names.CreateGroup(kDefaultGroupName);
    EXPECT_TRUE(IsRegularFile(names.DirectoryFile()));
    EXPECT_TRUE(IsRegularFile(names.MenuFile()));
    const std::string gantryItem = ReadWholeFile(names.ItemFile("Gantry")).value_or("");
    // The line end is part of the search text, so a longer program name with the same start would
    // not match. The quotes keep a target path with spaces in one piece.
    EXPECT_NE(gantryItem.find("Exec=\"" + target + "/bin/gantry\"\n"), std::string::npos) << gantryItem;
    EXPECT_NE(gantryItem.find("Icon=" + target + "/share/icons/hicolor/scalable/apps/gantry.svg\n"),
              std::string::npos)
        << gantryItem;
    EXPECT_TRUE(IsRegularFile(names.ItemFile("Overview Gantry")));

    // The receipt.
    const std::optional<std::string> receiptText = ReadWholeFile(places.receiptPath);
    ASSERT_TRUE(receiptText);
    const std::optional<InstallReceipt> receipt = ParseReceipt(*receiptText);
    ASSERT_TRUE(receipt);
    EXPECT_EQ(receipt->displayName, "Gantry 3.6");
    EXPECT_EQ(receipt->mode, "distribution");
    EXPECT_EQ(receipt->target, target);
    EXPECT_EQ(receipt->programFolder, target + "/bin");
    EXPECT_EQ(receipt->group, kDefaultGroupName);
    // One more than the staged files: the copy of removekit under the home's .local/bin. The
    // receipt does not list itself.
    EXPECT_EQ(receipt->written.files.size(), staged.size() + 1);
    EXPECT_EQ(receipt->written.menuFiles.size(), 4u);  // directory, menu, Gantry, Overview Gantry

    // removekit takes away exactly what the receipt lists.
    const std::map<std::string, uintmax_t> homeBefore = FilesUnder(home_);
    // The copy outside the target is run, because the target with its own bin/removekit is deleted
    // during the run. It must delete itself too, as the home is checked for leftovers.
    const int removed = RunCommand(Quoted(home_ + "/.local/bin/removekit") + " --yes --receipt " +
                                   Quoted(places.receiptPath) + " >/dev/null");
    EXPECT_EQ(removed, 0);
    EXPECT_FALSE(std::filesystem::exists(target));
    std::map<std::string, uintmax_t> homeAfter = FilesUnder(home_);
    EXPECT_EQ(homeAfter, (std::map<std::string, uintmax_t>{{".local/share/gantry/servers/demo.db", 9}}));
    // In numbers: the 7 files before are demo.db, 4 menu files, removekit and the receipt; 1 is
    // left afterwards, and 1 + 4 + 2 = 7. The target lies outside the home and does not count.
    EXPECT_EQ(homeBefore.size(),
              homeAfter.size() + receipt->written.menuFiles.size() + 2);  // + removekit, receipt
    // The three files erased from staged above are added back here.
    EXPECT_EQ(FilesUnder(stage).size(), staged.size() + 3);               // the distribution is untouched
    // No folder setup made is left, and every folder that was there stays.
    EXPECT_EQ(FoldersUnder(temp_.path), foldersBefore);
}

// A workstation install from a network installation (the staged tree
// without its mask file): only removekit is copied, the items start the
// programs where they lie, and the receipt names the network installation.
// The target folder was there before and stays after removekit.
TEST_F(SetupRoad, AWorkstationInstallCopiesOnlyTheUninstallerAndPointsIntoTheNetworkInstallation) {
    const std::string network = Stage();
    // Without disk1.id the same tree counts as a network installation, and the app starts in
    // workstation mode.
    ASSERT_TRUE(std::filesystem::remove(network + "/disk1.id"));
    const std::map<std::string, uintmax_t> shared = FilesUnder(network);
    // Setup uses this folder as its target when none is chosen. As it is made in advance and not
    // by setup, the removal has to leave it in place.
    std::filesystem::create_directories(home_ + "/tx_36");
    const std::set<std::string> foldersBefore = FoldersUnder(temp_.path);

    CSetupApp app;
    app.StartUp(network + "/setupdesk", {}, false, home_);
    ASSERT_TRUE(app.IsWorkstation());
    const auto environment = [](const char* name) {
        const char* value = getenv(name);
        return std::string(value != nullptr ? value : "");
    };
    const MenuPlaces menus = MenuPlacesFor(false, environment);
    const InstallPlaces places = InstallPlacesFor(false, home_, menus.dataHome);
    QtWizardPages pages(app, nullptr, menus);
    DynamicLibraryLoader loader;
    ProductInstallPasses passes(places, loader);
    CSetupWizard wizard(app, pages, passes);

    EXPECT_EQ(Drive(wizard, "", true), 0);
    // Five states but four windows: state 8 brings up none that the driver meets. The text pages
    // and the folder choice, 2, 9 and 7, are left out, so the empty target passed to Drive is not
    // used.
    EXPECT_EQ(wizard.Trace(), (std::vector<int>{1, 3, 8, 5, 6}));
    EXPECT_EQ(seen_, (std::vector<QString>{"Welcome", "Install Menu", "Create a group", "Setup"}));
    EXPECT_TRUE(app.installationComplete) << ::testing::PrintToString(prompt_.Messages());
    EXPECT_EQ(FilesUnder(app.targetFolder),
              (std::map<std::string, uintmax_t>{{"bin/removekit", shared.at("bin/removekit")}}));

    MenuWriter names(menus, app.written);
    names.CreateGroup(kDefaultGroupName);
    const std::string gantryItem = ReadWholeFile(names.ItemFile("Gantry")).value_or("");
    EXPECT_NE(gantryItem.find("Exec=\"" + network + "/bin/gantry\"\n"), std::string::npos) << gantryItem;

    const std::optional<InstallReceipt> receipt =
        ParseReceipt(ReadWholeFile(places.receiptPath).value_or(""));
    ASSERT_TRUE(receipt);
    EXPECT_EQ(receipt->mode, "workstation");
    EXPECT_EQ(receipt->setupFolder, network);
    EXPECT_EQ(receipt->programFolder, network + "/bin");
    // Both copies of removekit are listed and nothing from the network tree, which other
    // workstations may share and which must come through the removal unchanged.
    EXPECT_EQ(receipt->written.files, (std::vector<std::string>{app.targetFolder + "/bin/removekit",
                                                                home_ + "/.local/bin/removekit"}));

    EXPECT_EQ(RunCommand(Quoted(home_ + "/.local/bin/removekit") + " --yes --receipt " +
                         Quoted(places.receiptPath) + " >/dev/null"),
              0);
    // Here the home must hold no file at all: the menu files, both copies of removekit and the
    // receipt are gone.
    EXPECT_TRUE(FilesUnder(home_).empty()) << ::testing::PrintToString(FilesUnder(home_));
    EXPECT_EQ(FilesUnder(network), shared);
    EXPECT_EQ(FoldersUnder(temp_.path), foldersBefore);
    EXPECT_TRUE(std::filesystem::is_directory(home_ + "/tx_36"));
}

}  // namespace
}  // namespace setup
