// The Create a group page and the finish page offscreen, and the mnemonics
// of every setup window.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <memory>

#include "cubeanim/cubeanim.h"
#include "setup/core/group_rules.h"
#include "setup/core/setup_files.h"
#include "setup/core/wizard.h"
#include "setup/qt/finish_page.h"
#include "setup/qt/folder_chooser.h"
#include "setup/qt/group_page.h"
#include "setup/qt/pages.h"
#include "setup/qt/progress_window.h"
#include "setup_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/scripted_prompt.h"

namespace setup {
namespace {

using testing::TempFolder;

// Gives each test a scripted prompt and a fake clock, so no box waits for a user and no wait takes
// real time. Each scope is declared after the object it refers to and so ends before it.
class GroupPageGui : public ::testing::Test {
protected:
    GroupPageGui() : promptScope_(prompt_), clockScope_(clock_) {}

    // Puts one group, Office, into a system folder that stands in for the machine's own menus, so
    // the list of existing groups does not depend on where the test runs. The user's data and
    // config folders are named but not made.
    MenuPlaces Places() {
        const std::string folder = temp_.Folder("system/desktop-directories");
        TempFolder::Write(folder + "/office.directory", "[Desktop Entry]\nType=Directory\nName=Office\n");
        return {temp_.path + "/data", {temp_.path + "/system"}, temp_.path + "/config"};
    }

    TempFolder temp_;
    winapi::ScriptedPrompt prompt_;
    winapi::PromptScope promptScope_;
    winapi::FakeClock clock_;
    winapi::ClockScope clockScope_;
};

TEST_F(GroupPageGui, OffersTheDefaultNameAndTheExistingGroupsAfterItsShortWait) {
    CSetupApp app;
    CGroupPage page(app, nullptr, Places());
    EXPECT_EQ(page.windowTitle(), "Create a group");
    EXPECT_EQ(page.FolderField()->text(), QString::fromUtf8(kDefaultGroupName));
    // The test must end here on an empty list, since item(0) would then be null.
    ASSERT_EQ(page.ExistingGroups()->count(), 1);
    EXPECT_EQ(page.ExistingGroups()->item(0)->text(), "Office");
    // The wait box stayed 100 ms by the clock, waiting once.
    EXPECT_EQ(clock_.SleepCount(), 1u);
    EXPECT_EQ(clock_.TotalSleptMs(), 100u);
}

TEST_F(GroupPageGui, AnEmptyFieldDisablesNextAndAChosenGroupFillsIt) {
    CSetupApp app;
    CGroupPage page(app, nullptr, Places());
    EXPECT_TRUE(page.NextButton()->isEnabled());
    page.FolderField()->clear();
    EXPECT_FALSE(page.NextButton()->isEnabled());
    // Choosing a row writes its name into the field, and that alone has to enable the button
    // again.
    page.ExistingGroups()->setCurrentRow(0);
    EXPECT_EQ(page.FolderField()->text(), "Office");
    EXPECT_TRUE(page.NextButton()->isEnabled());
}

// The name is kept in the app even when writing fails, but then the page stays open with result 0
// and no menu file is recorded. Neither round shows a box; the prompt is shared, so the count of 0
// covers both.
TEST_F(GroupPageGui, NextCreatesTheGroupOrStaysWhenNothingCanBeWritten) {
    for (bool writable : {true, false}) {
        SCOPED_TRACE(writable);
        CSetupApp app;
        MenuPlaces places = Places();
        if (!writable) {
            // A plain file as the parent makes it impossible to create the folders, for root too,
            // which permission bits would not do.
            TempFolder::Write(temp_.path + "/blocked", "a file");
            places.dataHome = temp_.path + "/blocked/data";
            places.configHome = temp_.path + "/blocked/config";
        }
        CGroupPage page(app, nullptr, places);
        page.FolderField()->setText("My tools");
        page.NextButton()->click();
        EXPECT_EQ(page.result(), writable ? kResultNext : 0);
        EXPECT_EQ(app.groupName, "My tools");
        EXPECT_EQ(app.written.menuFiles.size(), writable ? 2u : 0u);
        EXPECT_EQ(prompt_.Count(), 0u);
    }
}

TEST(FinishPageGui, ShowsTheTextTheNoteAndNoRestart) {
    for (bool complete : {true, false}) {
        SCOPED_TRACE(complete);
        CSetupApp app;
        app.installationComplete = complete;
        CFinishPage page(FinishViewOf(app), nullptr);
        // Without this the note would count as hidden in both rounds, as a child is visible only
        // when its window is shown.
        page.show();
        EXPECT_EQ(page.windowTitle(), "Setup");
        EXPECT_EQ(page.FinalText()->text().toStdString(), complete ? kCompleteText : kNotCompleteText);
        EXPECT_EQ(page.Note()->isVisible(), complete);
        EXPECT_FALSE(page.RebootButton()->isEnabled());
        page.ExitButton()->click();
        EXPECT_EQ(page.result(), 1);
    }
}

// The texts the pages show: paragraphs that the page wraps itself (one line
// each), the licence names the page's own buttons, and the finish note asks
// for nothing this distribution does not ship.
TEST(FinishPageGui, TheShippedTextsFitThePagesAndThisDistribution) {
    for (const char* name : {"license.txt", "text.txt"}) {
        SCOPED_TRACE(name);
        const std::optional<std::string> text =
            ReadWholeFile(std::string(GANTRY_SETUP_DIST_SOURCE) + "/" + name);
        ASSERT_TRUE(text.has_value());
        // Three line ends in a row would also be counted as two paragraph breaks below and spoil
        // the sum.
        EXPECT_EQ(text->find("\n\n\n"), std::string::npos);
        std::size_t lines = 0;
        for (std::size_t at = 0; (at = text->find('\n', at)) != std::string::npos; ++at) ++lines;
        std::size_t paragraphs = 1;
        for (std::size_t at = 0; (at = text->find("\n\n", at)) != std::string::npos; ++at) ++paragraphs;
        // Three paragraphs have three line ends of their own and two blank lines between them, so
        // 5 = 2 * 3 - 1. A paragraph broken by hand, or a file without a line end after its last
        // paragraph, misses the number.
        EXPECT_EQ(lines, 2 * paragraphs - 1) << *text;  // each paragraph one line, one blank line between
    }
    const std::string licence =
        ReadWholeFile(std::string(GANTRY_SETUP_DIST_SOURCE) + "/license.txt").value_or("");
    EXPECT_EQ(licence.find("Yes"), std::string::npos);
    // The blanks around the word keep "Note" or "Now" from matching.
    EXPECT_EQ(licence.find(" No "), std::string::npos);
    EXPECT_NE(licence.find("Next"), std::string::npos);
    EXPECT_EQ(std::string(kServerSideNote).find("Server Side Install"), std::string::npos);
}

// A label with a mnemonic shows its "&" unless it has a field to move to.
TEST_F(GroupPageGui, EveryMnemonicLabelOfEverySetupWindowHasItsField) {
    InitKelm3DCubeLibrary();
    // Declared before the windows, so it is destroyed after them.
    CSetupApp app;
    // The list is kept by hand: a new setup window is checked only once it is added here.
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.push_back(std::make_unique<CWelcomePage>(app, nullptr));
    windows.push_back(std::make_unique<CLicensePage>(app, nullptr));
    windows.push_back(std::make_unique<CInfoTextPage>(app, nullptr));
    windows.push_back(std::make_unique<CInstallMenuPage>(app, nullptr));
    windows.push_back(std::make_unique<CGroupPage>(app, nullptr, Places()));
    windows.push_back(std::make_unique<CFinishPage>(FinishViewOf(app), nullptr));
    windows.push_back(
        std::make_unique<CFolderChooser>(FolderChoice{"Destination directory", "Choose", "/", true, true}));
    windows.push_back(std::make_unique<CProgressWindow>(false, nullptr));
    windows.push_back(std::make_unique<CWaitDialog>(nullptr));
    for (const auto& window : windows) {
        // findChildren looks through all levels, so labels inside nested frames and layouts are
        // found as well.
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            const QString text = label->text();
            // In Qt "&&" stands for a plain ampersand and is no mnemonic; a label with one is
            // passed over as a whole.
            if (text.contains('&') && !text.contains("&&")) {
                EXPECT_NE(label->buddy(), nullptr)
                    << window->windowTitle().toStdString() << ": " << text.toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace setup
