// Offscreen tests of setup's pages, progress window and folder chooser.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "cubeanim/cubeanim.h"
#include "setup/core/group_rules.h"
#include "setup/core/install_passes.h"
#include "setup/core/receipt.h"
#include "setup/qt/finish_page.h"
#include "setup/qt/folder_chooser.h"
#include "setup/qt/pages.h"
#include "setup/qt/progress_window.h"
#include "setup/qt/qt_wizard_pages.h"
#include "setup_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fixed_disk_space.h"
#include "tests/support/scripted_prompt.h"

namespace setup {
namespace {

using testing::ScriptedPages;
using testing::TempFolder;

// Fixture that puts a scripted prompt in place for each test and readies the cube library before a
// page is built. prompt_ is declared before scope_, so the scope is made after it and destroyed
// before it; swapping them would hand the scope a prompt that is not built yet.
class SetupGui : public ::testing::Test {
protected:
    SetupGui() : scope_(prompt_) { InitKelm3DCubeLibrary(); }
    winapi::ScriptedPrompt prompt_;
    winapi::PromptScope scope_;
};

TEST_F(SetupGui, WelcomeHasBackDisabledAndACubeOutsideSafeMode) {
    for (bool safe : {false, true}) {
        SCOPED_TRACE(safe);
        CSetupApp app;
        app.safeMode = safe;
        CWelcomePage page(app, nullptr);
        EXPECT_FALSE(page.BackButton()->isEnabled());
        EXPECT_TRUE(page.NextButton()->isEnabled());
        EXPECT_EQ(page.Cube() == nullptr, safe);
        // The search by object name goes through the whole widget tree, so it would also find a
        // cube that Cube() does not report.
        EXPECT_EQ(page.findChildren<QWidget*>(kCubeClassName).isEmpty(), safe);
    }
}

TEST_F(SetupGui, PageButtonsGiveTheirResults) {
    struct Case {
        const char* name;
        int result;
    };
    // Leaving with Escape or by closing the window counts as Back; among these cases only the Exit
    // button gives kResultExit.
    for (const Case& c : {Case{"next", kResultNext}, Case{"back", kResultBack}, Case{"exit", kResultExit},
                          Case{"escape", kResultBack}, Case{"close", kResultBack}}) {
        SCOPED_TRACE(c.name);
        CSetupApp app;
        CLicensePage page(app, nullptr);
        // The page is shown without a modal loop. Each click or key is handled inside its QTest
        // call, so the result can be read straight after.
        page.show();
        const std::string name = c.name;
        if (name == "next") QTest::mouseClick(page.NextButton(), Qt::LeftButton);
        if (name == "back") QTest::mouseClick(page.BackButton(), Qt::LeftButton);
        if (name == "exit") QTest::mouseClick(page.ExitButton(), Qt::LeftButton);
        if (name == "escape") QTest::keyClick(&page, Qt::Key_Escape);
        if (name == "close") page.close();
        EXPECT_EQ(page.result(), c.result);
        EXPECT_FALSE(page.isVisible());
    }
}

TEST_F(SetupGui, InstallMenuOffersTheInstallOfTheMode) {
    TempFolder temp;
    TempFolder::Write(temp.path + "/disk1.id", std::string("\x20\0\0\0", 4));
    for (uint32_t mode : {kModeDistribution, kModeWorkstation}) {
        for (bool safe : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "mode " << mode << " safe " << safe);
            CSetupApp app;
            app.installMode = mode;
            app.setupFolder = temp.path;
            app.safeMode = safe;
            CInstallMenuPage page(app, nullptr);
            ScriptedPages chooser;
            // Prepare has to run before the buttons are checked, since it works out which install
            // is offered. 0 means that the page need not end early.
            EXPECT_EQ(page.Prepare(chooser), 0);
            EXPECT_EQ(page.FullInstallButton()->isEnabled(), mode == kModeDistribution);
            EXPECT_EQ(page.WorkstationButton()->isEnabled(), mode == kModeWorkstation);
            EXPECT_FALSE(page.NextButton()->isEnabled());
            EXPECT_EQ(page.Cube() == nullptr, safe);
            if (!safe) {
                EXPECT_EQ(page.Cube()->TimerPeriod(), 100);
            }
            page.show();
            QTest::mouseClick(mode == kModeDistribution ? page.FullInstallButton() : page.WorkstationButton(),
                              Qt::LeftButton);
            EXPECT_EQ(page.result(),
                      mode == kModeDistribution ? kResultFullInstall : kResultWorkstationInstall);
        }
    }
}

TEST_F(SetupGui, TextPagesShowTheFileOrEndWithExit) {
    TempFolder temp;
    // The literal is split because a hex escape takes in every hex digit that follows it: written
    // directly before "agreed", the escape would swallow the a.
    TempFolder::Write(temp.path + "/license.txt",
                      "Terms \x93"
                      "agreed\x94");
    CSetupApp app;
    app.setupFolder = temp.path;
    ScriptedPages chooser;
    CLicensePage license(app, nullptr);
    EXPECT_EQ(license.Prepare(chooser), 0);
    EXPECT_EQ(license.Text()->toPlainText(), QString::fromUtf8("Terms \u201Cagreed\u201D"));
    EXPECT_TRUE(license.Text()->isReadOnly());
    CInfoTextPage info(app, nullptr);
    // text.txt does not exist and no choice is queued, so the question is cancelled and the page
    // ends with kResultExit instead of showing an empty text.
    EXPECT_EQ(info.Prepare(chooser), kResultExit);
    ASSERT_EQ(chooser.asked.size(), 1u);
    EXPECT_EQ(chooser.asked[0].message, kInformationFile.missingMessage);
}

TEST_F(SetupGui, ProgressWindowDrawsEachStepAndThrottlesTheCube) {
    winapi::FakeClock clock(5000);
    winapi::ClockScope clockScope(clock);
    CProgressWindow window(false, nullptr);
    window.show();
    ASSERT_NE(window.Cube(), nullptr);
    // The cube does not animate by itself in this window; it turns only from Step, which looks at
    // the clock.
    EXPECT_EQ(window.Cube()->TimerPeriod(), 0);
    EXPECT_FALSE(window.Cube()->IsAnimating());
    window.SetRange(4, "Installing");
    EXPECT_EQ(window.Caption()->text(), "Installing");
    const double yaw = window.Cube()->Yaw();
    window.Step();
    // No 80 ms passed yet: the cube waits.
    EXPECT_DOUBLE_EQ(window.Cube()->Yaw(), yaw);
    clock.Advance(80);
    window.Step();
    window.Step();
    // Both steps came at the same clock time, 80 ms after the start. The first turns the cube by
    // one frame and the second finds no time passed, so the yaw grows once, not twice.
    EXPECT_DOUBLE_EQ(window.Cube()->Yaw(), yaw + CCubeControl::kDegreesPerFrame);
    // Three of four: the left three quarters are blue, the rest white.
    const QImage& bar = window.Bar()->Picture();
    ASSERT_FALSE(bar.isNull());
    // The border lies at three quarters of the width, so the samples 3 pixels to each side of it
    // catch a fill that is off by a step. No event loop runs between Step and this check, so Step
    // must have drawn the picture itself.
    EXPECT_EQ(bar.pixelColor(10, bar.height() - 3), QColor(Qt::blue));
    EXPECT_EQ(bar.pixelColor(bar.width() * 3 / 4 - 3, bar.height() - 3), QColor(Qt::blue));
    EXPECT_EQ(bar.pixelColor(bar.width() * 3 / 4 + 3, bar.height() - 3), QColor(Qt::white));
    // The count follows every step, including the two that left the cube still.
    EXPECT_EQ(window.Model().Done(), 3);

    CProgressWindow safe(true, nullptr);
    EXPECT_EQ(safe.Cube(), nullptr);
    EXPECT_TRUE(safe.findChildren<QWidget*>(kCubeClassName).isEmpty());
}

TEST_F(SetupGui, ChooserPrefillsAndCreatesWithoutMovingTheCurrentFolder) {
    TempFolder temp;
    const std::filesystem::path before = std::filesystem::current_path();
    FolderChoice choice{"Destination directory", "Choose", temp.path + "/", true, true};
    CFolderChooser chooser(choice, nullptr);
    EXPECT_EQ(chooser.PathField()->text().toStdString(), temp.path);
    EXPECT_FALSE(chooser.PathField()->isReadOnly());

    chooser.show();
    chooser.PathField()->setText(QString::fromStdString(temp.path + "/new/"));
    // The typed folder does not exist, so accept asks before creating it. One answer is queued
    // before each accept, the No first, so the same open dialog is tried twice.
    prompt_.QueueAnswer(IDNO);
    chooser.accept();
    EXPECT_TRUE(chooser.isVisible());  // No keeps the dialog open
    prompt_.QueueAnswer(IDYES);
    chooser.accept();
    EXPECT_EQ(chooser.result(), CFolderChooser::kChosen);
    EXPECT_EQ(chooser.GetPath(), temp.path + "/new");
    EXPECT_TRUE(std::filesystem::is_directory(temp.path + "/new"));
    // A change of the process's current folder would alter the meaning of every relative path used
    // later, so choosing and creating must leave it alone.
    EXPECT_EQ(std::filesystem::current_path(), before);
}

TEST_F(SetupGui, FindFileChooserIsReadOnlyAndEmpty) {
    TempFolder temp;
    FolderChoice choice{"Find file", "Please insert disk1", temp.path, false, false};
    CFolderChooser chooser(choice, nullptr);
    EXPECT_TRUE(chooser.PathField()->isReadOnly());
    EXPECT_TRUE(chooser.PathField()->text().isEmpty());
    chooser.show();
    chooser.reject();
    EXPECT_EQ(chooser.result(), CFolderChooser::kCancelled);
    // A root chosen stays the root.
    FolderChoice root{"Destination directory", "Choose", "/", true, true};
    CFolderChooser rootChooser(root, nullptr);
    rootChooser.show();
    rootChooser.accept();
    EXPECT_EQ(rootChooser.result(), CFolderChooser::kChosen);
    // Dropping trailing slashes must stop short here, or the path would become an empty string.
    // The folder exists, so no question is asked.
    EXPECT_EQ(rootChooser.GetPath(), "/");
    EXPECT_TRUE(prompt_.Messages().empty());
}

// The setup program's road through its real pages: Welcome, the agreement,
// the information, the full install, a new destination folder, the space
// check, and a copy that fails because the medium's product file list is a
// pipe: it is refused without waiting, and the finish page says the
// installation is not complete. The receipt holds the target the chooser
// made.
TEST_F(SetupGui, DistributionRunsFromWelcomeToTheSpaceCheck) {
    TempFolder temp;
    const std::string cd = temp.Folder("cd");
    // Opening this pipe for a plain read would block, as nothing writes to it. The copy pass must
    // refuse it by type for the wizard to reach the finish page.
    ASSERT_EQ(mkfifo((cd + "/files.lst").c_str(), 0644), 0);
    TempFolder::Write(cd + "/disk1.id", std::string("\x20\0\0\0", 4));
    TempFolder::Write(cd + "/license.txt", "Terms");
    TempFolder::Write(cd + "/text.txt", "Notes");
    const std::string target = temp.path + "/tx_36";
    // The shift needs a 64-bit operand, as a 32-bit int cannot hold 2^40. With 1,099,511,627,776
    // bytes reported, the space check passes whatever the real disk holds.
    winapi::FixedDiskSpace space(uint64_t{1} << 40);
    // The provider is global and space is a local, so the previous one is kept and put back once
    // the wizard has run.
    winapi::DiskSpaceProvider* previous = winapi::SetDiskSpaceProvider(&space);
    prompt_.QueueAnswer(IDYES);  // create the destination folder

    CSetupApp app;
    app.StartUp(cd + "/setupdesk", {}, false, temp.path);
    ASSERT_TRUE(app.IsDistribution());
    QtWizardPages pages(app, nullptr);
    DynamicLibraryLoader loader;
    ProductInstallPasses passes(InstallPlacesFor(false, temp.path, temp.path + "/share"), loader);
    CSetupWizard wizard(app, pages, passes);

    // Answers each modal window as it comes up; gives up after many idle
    // turns so that a page left open cannot hang the test.
    std::vector<QString> seen;
    QString finishText;
    int idle = 0;
    QTimer driver;
    // With interval 0 the timer fires on each turn of the event loop, including the nested loops
    // in which modal pages run. That is how the script gets in while Run has not returned yet.
    driver.setInterval(0);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            if (++idle > 100000) {
                for (QWidget* w : QApplication::topLevelWidgets()) w->close();
            }
            return;
        }
        idle = 0;
        seen.push_back(modal->windowTitle());
        // The menu is tried before CSetupPage because it needs its own button: its Next is
        // disabled, so the general branch could not move it on.
        if (auto* menu = dynamic_cast<CInstallMenuPage*>(modal)) {
            menu->FullInstallButton()->click();
        } else if (auto* page = dynamic_cast<CSetupPage*>(modal)) {
            page->NextButton()->click();
        } else if (auto* chooser = dynamic_cast<CFolderChooser*>(modal)) {
            chooser->PathField()->setText(QString::fromStdString(target));
            chooser->accept();
        } else if (auto* finish = dynamic_cast<CFinishPage*>(modal)) {
            finishText = finish->FinalText()->text();
            finish->ExitButton()->click();
        } else {
            modal->close();
        }
    });
    driver.start();
    const int code = wizard.Run();
    driver.stop();
    winapi::SetDiskSpaceProvider(previous);

    EXPECT_EQ(code, 0);
    // The states match the titles below one for one. State 5, the group page of a complete
    // install, is left out after the failed copy.
    EXPECT_EQ(wizard.Trace(), (std::vector<int>{1, 2, 9, 3, 7, 6}));
    EXPECT_EQ(seen, (std::vector<QString>{"Welcome", "Software License Agreement", "Informations",
                                          "Install Menu", "Destination directory", "Setup"}));
    EXPECT_EQ(finishText.toStdString(), kNotCompleteText);
    EXPECT_EQ(app.targetFolder, target);
    EXPECT_TRUE(std::filesystem::is_directory(target));
    EXPECT_TRUE(app.components.gantry);
    EXPECT_EQ(space.LastPath(), target);
    const std::vector<std::string> messages = prompt_.Messages();
    // The first message is the question about the new folder, the second the refused list. The
    // fatal check guards the index used below.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[1].find("The product file list could not be read"), std::string::npos) << messages[1];
    EXPECT_NE(messages[1].find("files.lst: not a regular file"), std::string::npos) << messages[1];
    const std::optional<InstallReceipt> receipt =
        ParseReceipt(ReadWholeFile(temp.path + "/share/gantry/install.receipt").value_or(""));
    ASSERT_TRUE(receipt.has_value());
    EXPECT_TRUE(receipt->written.files.empty());
    // The receipt lists the folders although no file was copied: the target comes first, then the
    // two that hold the receipt, the outer before the inner.
    EXPECT_EQ(receipt->written.folders,
              (std::vector<std::string>{target, temp.path + "/share", temp.path + "/share/gantry"}));
}

}  // namespace
}  // namespace setup
