// Offscreen tests of the options sheet: its pages, OK, Cancel and out-of-range
// values.
#include "app/qt/options_sheet.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "tests/support/qt/field_checks.h"
#include "tests/support/qt/qt_test_app.h"
#include "tests/support/qt/recording_help.h"
#include "tests/support/scripted_prompt.h"

namespace {

// Handed to the sheet as a function; its two names are the entries expected in the server box.
std::vector<std::string> Servers() {
    return {"ALPHA", "DEMO"};
}

// Starts each test from a saved specific login with a kept password, so the login boxes open
// enabled and filled. Sheets write back into `settings`, which as a member outlives the sheets
// made inside a test. Message boxes end up in `prompt`, where tests count and read them.
class OptionsSheetWindowTest : public ::testing::Test {
protected:
    OptionsSheetWindowTest() {
        TestApp();
        settings.useSpecific = 1;
        settings.serverName = "DEMO";
        settings.userLogin = "sa";
        settings.password = "secret";
        settings.savePassword = 1;
    }

    winapi::ScriptedPrompt prompt;
    // Must follow `prompt`: it is built from it and is destroyed before it.
    winapi::PromptScope scope{prompt};
    AppSettings settings;
};

TEST_F(OptionsSheetWindowTest, PagesInOrderUnderTheApplicationTitle) {
    COptionsSheet sheet(settings, Servers);
    fieldcheck::ExpectEveryMnemonicHasItsField(sheet);
    EXPECT_EQ(sheet.windowTitle(), "Gantry");
    ASSERT_EQ(sheet.Tabs()->count(), 5);
    const char* captions[] = {"Connection", "Script Extraction", "BCP Transfer", "PVCS", "General"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(sheet.Tabs()->tabText(i), captions[i]);
    }
    // Controls are found by page and numeric id. The null check stops the test here instead of
    // crashing on the next line.
    auto* server = sheet.Control<QComboBox>(options::kConnection, 102);
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->count(), 2);
    EXPECT_EQ(server->currentText(), "DEMO");
    auto* password = sheet.Control<QLineEdit>(options::kConnection, 104);
    ASSERT_NE(password, nullptr);
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    // Nothing has been edited yet, so there is nothing to apply.
    EXPECT_FALSE(sheet.ApplyButton()->isEnabled());
}

// The 3D dialogs setting has no effect here: shown disabled with a tip that
// says so, its value kept as the settings hold it.
TEST_F(OptionsSheetWindowTest, TheThreeDimensionalDialogsSettingIsShownWithoutEffect) {
    // Both values are tried, since with only one of them a sheet that always wrote that value back
    // would pass.
    for (const int32_t value : {0, 1}) {
        settings.dialog3D = value;
        COptionsSheet sheet(settings, Servers);
        auto* box = sheet.Control<QCheckBox>(options::kGeneral, 214);
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isEnabled());
        EXPECT_TRUE(box->toolTip().contains("no effect"));
        EXPECT_EQ(box->isChecked(), value != 0);
        sheet.show();
        QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
        EXPECT_EQ(settings.dialog3D, value);
    }
}

TEST_F(OptionsSheetWindowTest, OkWritesBackWhatThePagesEdited) {
    COptionsSheet sheet(settings, Servers);
    sheet.Control<QRadioButton>(options::kScriptExtraction, 230)->click();
    sheet.Control<QCheckBox>(options::kScriptExtraction, 358)->click();
    QLineEdit* tabs = sheet.Control<QLineEdit>(options::kScriptExtraction, 218);
    // Key clicks go through the box's normal input handling and emit textEdited, which setText()
    // would not, so the edit counts as the user's own.
    tabs->clear();
    QTest::keyClicks(tabs, "8");
    sheet.Control<QRadioButton>(options::kBcpTransfer, 1010)->click();
    sheet.Control<QRadioButton>(options::kPvcs, 345)->click();
    sheet.Control<QRadioButton>(options::kGeneral, 188)->click();
    QLineEdit* user = sheet.Control<QLineEdit>(options::kConnection, 103);
    user->clear();
    QTest::keyClicks(user, "dbo");
    // Checked before OK: the edits alone must have turned Apply on.
    EXPECT_TRUE(sheet.ApplyButton()->isEnabled());
    sheet.show();
    QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
    EXPECT_FALSE(sheet.isVisible());
    // One OK writes the edits of all five pages, not just those of the page in front; the typed
    // "8" arrives as the number 8.
    EXPECT_EQ(settings.reverse.procedureOrder, 1);
    EXPECT_EQ(settings.reverse.genPrint, 1);
    EXPECT_EQ(settings.reverse.tabStops, 8);
    EXPECT_EQ(settings.bcp.defaultFormat, 1);
    EXPECT_EQ(settings.pvcsOptions.createNewArchives, 1);
    EXPECT_EQ(settings.messageWindow, 1);
    EXPECT_EQ(settings.userLogin, "dbo");
    EXPECT_EQ(prompt.Count(), 0u);
}

TEST_F(OptionsSheetWindowTest, CancelWritesNothing) {
    // A copy taken before the sheet opens, to compare with after Cancel.
    const AppSettings before = settings;
    COptionsSheet sheet(settings, Servers);
    sheet.Control<QCheckBox>(options::kGeneral, 213)->click();
    sheet.show();
    QTest::mouseClick(sheet.CancelButton(), Qt::LeftButton);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(settings.toolTips, before.toolTips);
}

TEST_F(OptionsSheetWindowTest, OutOfRangeNumberKeepsTheSheetOpenOnItsPage) {
    COptionsSheet sheet(settings, Servers);
    sheet.show();
    QLineEdit* threshold = sheet.Control<QLineEdit>(options::kGeneral, 236);
    threshold->clear();
    // 21 is the first value above the allowed range of 0 to 20.
    QTest::keyClicks(threshold, "21");
    // Leaving the General page first makes the later index check meaningful: only the refused OK
    // can have brought the sheet back to it.
    sheet.Tabs()->setCurrentIndex(options::kConnection);
    QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(sheet.Tabs()->currentIndex(), options::kGeneral);
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_NE(prompt.Messages()[0].find("between 0 and 20"), std::string::npos);
    // 6 is the value the settings held before; the refused 21 was not written.
    EXPECT_EQ(settings.errorThreshold, 6);
}

TEST_F(OptionsSheetWindowTest, LastParametersDisablesAndEmptiesTheLoginBoxes) {
    COptionsSheet sheet(settings, Servers);
    auto* server = sheet.Control<QComboBox>(options::kConnection, 102);
    auto* user = sheet.Control<QLineEdit>(options::kConnection, 103);
    auto* password = sheet.Control<QLineEdit>(options::kConnection, 104);
    EXPECT_TRUE(server->isEnabled());
    EXPECT_TRUE(password->isEnabled());
    // Choosing this radio turns useSpecific from 1 to 0 on apply, and until then only changes the
    // boxes.
    sheet.Control<QRadioButton>(options::kConnection, 187)->click();
    EXPECT_FALSE(server->isEnabled());
    EXPECT_FALSE(user->isEnabled());
    EXPECT_FALSE(password->isEnabled());
    EXPECT_EQ(server->currentText(), "");
    EXPECT_EQ(user->text(), "");
    EXPECT_EQ(password->text(), "");
    // The emptied boxes must not overwrite the stored login: ApplyAll changes useSpecific, while
    // server, user and password stay as they were for a later switch back.
    ASSERT_TRUE(sheet.ApplyAll());
    EXPECT_EQ(settings.useSpecific, 0);
    EXPECT_EQ(settings.serverName, "DEMO");
    EXPECT_EQ(settings.userLogin, "sa");
    EXPECT_EQ(settings.password, "secret");
}

TEST_F(OptionsSheetWindowTest, UnsavedPasswordBoxIsDisabledAndEmpty) {
    COptionsSheet sheet(settings, Servers);
    auto* password = sheet.Control<QLineEdit>(options::kConnection, 104);
    // savePassword starts at 1, so this click unchecks the box. Only the password box depends on
    // it; the user box stays open for input.
    sheet.Control<QCheckBox>(options::kConnection, 223)->click();
    EXPECT_FALSE(password->isEnabled());
    EXPECT_EQ(password->text(), "");
    EXPECT_TRUE(sheet.Control<QLineEdit>(options::kConnection, 103)->isEnabled());
}

TEST_F(OptionsSheetWindowTest, DependentChecksFollowTheirRadios) {
    COptionsSheet sheet(settings, Servers);
    auto* reorderInfo = sheet.Control<QCheckBox>(options::kScriptExtraction, 215);
    EXPECT_TRUE(reorderInfo->isEnabled());
    // The same radio that sets procedureOrder to 1 switches this check box off, while the PVCS
    // radio below works the other way and switches its check box on.
    sheet.Control<QRadioButton>(options::kScriptExtraction, 230)->click();
    EXPECT_FALSE(reorderInfo->isEnabled());
    auto* promptArchives = sheet.Control<QCheckBox>(options::kPvcs, 346);
    EXPECT_FALSE(promptArchives->isEnabled());
    sheet.Control<QRadioButton>(options::kPvcs, 345)->click();
    EXPECT_TRUE(promptArchives->isEnabled());
}

TEST_F(OptionsSheetWindowTest, OpenAtPageReusesTheOpenSheet) {
    COptionsSheet* sheet = COptionsSheet::OpenAtPage(settings, Servers, options::kGeneral);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->Tabs()->currentIndex(), options::kGeneral);
    // A second call while the sheet is open returns the same pointer and only changes the page, so
    // there is never a second sheet editing the same settings here.
    EXPECT_EQ(COptionsSheet::OpenAtPage(settings, Servers, options::kPvcs), sheet);
    EXPECT_EQ(sheet->Tabs()->currentIndex(), options::kPvcs);
    // QPointer turns null when its object is destroyed, so it can be asked about a sheet that may
    // already be gone.
    QPointer<COptionsSheet> guard(sheet);
    QTest::mouseClick(sheet->CancelButton(), Qt::LeftButton);
    // Deferred deletes normally wait for the event loop, and none runs here, so they are carried
    // out by hand. Without this the sheet would still exist at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(COptionsSheet::Current(), nullptr);
}

// The sheet has no parent, yet closing the main window still ends the
// program: the open sheet does not keep it running on its own.
TEST_F(OptionsSheetWindowTest, ClosingTheMainWindowEndsTheProgramWithTheSheetOpen) {
    QWidget mainWindow;
    mainWindow.show();
    QPointer<COptionsSheet> sheet = COptionsSheet::OpenAtPage(settings, Servers, options::kGeneral);
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->isVisible());
    bool stuck = false;
    // A zero timer fires only once exec() is running, so the window is closed from inside the
    // loop, as by a user.
    QTimer::singleShot(0, &mainWindow, [&mainWindow] { mainWindow.close(); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // If the open sheet kept the loop alive, exec() would never return and the test would hang.
    // After 5 seconds the watchdog ends the loop itself and leaves `stuck` as the evidence.
    QObject::connect(&watchdog, &QTimer::timeout, [&stuck] {
        stuck = true;
        QCoreApplication::quit();
    });
    watchdog.start(5000);
    QApplication::exec();
    watchdog.stop();
    EXPECT_FALSE(stuck);
    // Leaving the event loop does not delete the sheet, which has no parent to do so. If it is
    // already gone, data() is null and the delete does nothing. Current() must not keep pointing
    // to it, or later tests would be handed a dead sheet.
    delete sheet.data();
    EXPECT_EQ(COptionsSheet::Current(), nullptr);
}

TEST_F(OptionsSheetWindowTest, HelpFollowsTheActivePage) {
    RecordingHelp help;
    COptionsSheet sheet(settings, Servers);
    for (int page : {options::kConnection, options::kScriptExtraction, options::kBcpTransfer, options::kPvcs,
                     options::kGeneral}) {
        sheet.Tabs()->setCurrentIndex(page);
        QTest::mouseClick(sheet.HelpButton(), Qt::LeftButton);
    }
    sheet.Tabs()->setCurrentIndex(options::kPvcs);
    QTest::keyClick(&sheet, Qt::Key_F1);
    EXPECT_EQ(help.contexts, (std::vector<int32_t>{110, 111, 113, 112, 130}));
}

}  // namespace

namespace {

// At its own size the sheet shows every tab caption and every label and
// button text whole: no scrolling tabs, nothing narrower than its text.
TEST_F(OptionsSheetWindowTest, EveryTabAndLabelShowsWhole) {
    COptionsSheet sheet(settings, Servers);
    sheet.show();
    // Lets pending layout events run, so that the sizes measured below are the final ones.
    QApplication::processEvents();
    QTabBar* bar = sheet.Tabs()->tabBar();
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        // A bar that scrolls its tabs would place some of them left of 0 or beyond its own width.
        EXPECT_GE(tab.left(), 0) << i;
        EXPECT_LE(tab.right(), bar->width()) << i;
        EXPECT_GE(tab.width(), bar->fontMetrics().horizontalAdvance(bar->tabText(i))) << i;
    }
    // Also measured against the tab widget, in case the bar itself is wider than the space it
    // shows in.
    EXPECT_LE(bar->tabRect(bar->count() - 1).right(), sheet.Tabs()->width());
    for (int page = 0; page < sheet.Tabs()->count(); ++page) {
        // Only the current page's controls are visible, so each page is brought to the front and
        // laid out before it is measured.
        sheet.Tabs()->setCurrentIndex(page);
        QApplication::processEvents();
        for (QWidget* w : sheet.Tabs()->widget(page)->findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            // Edit boxes and lists may hold more text than they show, so only labels and buttons,
            // including check boxes and radios, must fit their text.
            if (qobject_cast<QAbstractButton*>(w) == nullptr && qobject_cast<QLabel*>(w) == nullptr) continue;
            EXPECT_GE(w->width(), w->minimumSizeHint().width())
                << sheet.Tabs()->tabText(page).toStdString() << ": " << w->objectName().toStdString();
        }
    }
}

}  // namespace
