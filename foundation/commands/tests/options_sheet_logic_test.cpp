// Tests of the options sheet's logic: what each page writes back, restarts and
// ranges.
#include "foundation/commands/options_sheet_logic.h"

#include <gtest/gtest.h>

#include "tests/support/scripted_prompt.h"

namespace {

// Drives the options sheet without a window. The sheet edits its own copy of the settings,
// ControlChanged marks the page that was edited, and Apply writes the marked pages back to the
// AppSettings it was built from. The fixture starts with specific connection values and a saved
// password, so the connection boxes start filled. The scripted prompt records message boxes, so a
// count of zero shows that no restart notice came up.
class OptionsSheetTest : public ::testing::Test {
protected:
    OptionsSheetTest() {
        settings.useSpecific = 1;
        settings.serverName = "DEMO";
        settings.userLogin = "sa";
        settings.password = "secret";
        settings.savePassword = 1;
    }

    winapi::ScriptedPrompt prompt;
    winapi::PromptScope promptScope{prompt};
    AppSettings settings;
};

TEST_F(OptionsSheetTest, WritesBackWhatEachPageEdits) {
    COptionsSheetLogic sheet(settings);
    // Refers to the sheet's own copy; settings stays untouched until Apply.
    AppSettings& v = sheet.Values();
    v.reverse.procedureOrder = 1;
    v.reverse.genPrint = 1;
    // Values() hands out a plain reference, so the sheet cannot notice the writes above; this call
    // tells it which page they belong to.
    sheet.ControlChanged(options::kScriptExtraction, 230);
    ASSERT_TRUE(sheet.SetNumber(options::NumberField::TabStops, "8"));
    v.bcp.calculateRowCount = 2;
    v.bcp.defaultFormat = 1;
    sheet.ControlChanged(options::kBcpTransfer, 362);
    // 100 is the highest preview size accepted, as 101 is refused further down.
    ASSERT_TRUE(sheet.SetNumber(options::NumberField::FilePreviewSize, "100"));
    v.pvcsOptions.createNewArchives = 1;
    sheet.ControlChanged(options::kPvcs, 345);
    v.externalEditor = "/usr/bin/vi";
    v.messageWindow = 1;
    v.useNames83 = 1;
    ASSERT_TRUE(sheet.SetNumber(options::NumberField::ErrorThreshold, "20"));
    sheet.ControlChanged(options::kGeneral, 235);
    v.userLogin = "dbo";
    sheet.ControlChanged(options::kConnection, 103);

    // Nothing reaches the settings before the sheet applies.
    EXPECT_EQ(settings.reverse.procedureOrder, 0);
    EXPECT_EQ(settings.userLogin, "sa");
    sheet.Apply();

    EXPECT_EQ(settings.reverse.procedureOrder, 1);
    EXPECT_EQ(settings.reverse.genPrint, 1);
    EXPECT_EQ(settings.reverse.tabStops, 8);
    EXPECT_EQ(settings.bcp.calculateRowCount, 2);
    EXPECT_EQ(settings.bcp.defaultFormat, 1);
    EXPECT_EQ(settings.bcp.filePreviewSize, 100);
    EXPECT_EQ(settings.pvcsOptions.createNewArchives, 1);
    EXPECT_EQ(settings.externalEditor, "/usr/bin/vi");
    EXPECT_EQ(settings.messageWindow, 1);
    EXPECT_EQ(settings.useNames83, 1);
    EXPECT_EQ(settings.errorThreshold, 20);
    EXPECT_EQ(settings.userLogin, "dbo");
    EXPECT_EQ(settings.password, "secret");
    // Apply also clears the page marks, so applying again has nothing to write.
    EXPECT_FALSE(sheet.AnyModified());
    EXPECT_EQ(prompt.Count(), 0u);  // no restart asked
}

TEST_F(OptionsSheetTest, CancelWritesNothing) {
    const AppSettings before = settings;
    {
        // The sheet lives only in this block and is destroyed without Apply, which is how a cancel
        // looks to the logic.
        COptionsSheetLogic sheet(settings);
        sheet.Values().dialog3D = 0;
        sheet.Values().bcp.globalScale = 1;
        // This control makes a restart pending, yet no box appears, because the notice comes only
        // from Apply.
        sheet.ControlChanged(options::kGeneral, options::kDialog3DControl);
        sheet.ControlChanged(options::kBcpTransfer, 233);
    }
    EXPECT_EQ(settings.dialog3D, before.dialog3D);
    EXPECT_EQ(settings.bcp.globalScale, before.bcp.globalScale);
    EXPECT_EQ(prompt.Count(), 0u);
}

TEST_F(OptionsSheetTest, ChangingTheThreeDOptionAsksForARestartOnce) {
    COptionsSheetLogic sheet(settings);
    sheet.Values().dialog3D = 0;
    sheet.ControlChanged(options::kGeneral, options::kDialog3DControl);
    EXPECT_TRUE(sheet.RestartPending());
    sheet.Apply();
    EXPECT_EQ(settings.dialog3D, 0);
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_NE(prompt.Messages()[0].find("Gantry must be restarted\nto take the new options into account."),
              std::string::npos);
    // The type also carries button bits, so the mask singles out the icon before comparing.
    EXPECT_EQ(prompt.Last().type & MB_ICONMASK, MB_ICONINFORMATION);
    // The first Apply used up the pending restart, so the second one shows no further box.
    sheet.Apply();
    EXPECT_EQ(prompt.Count(), 1u);
}

TEST_F(OptionsSheetTest, OtherGeneralChangesAskNoRestart) {
    COptionsSheetLogic sheet(settings);
    sheet.Values().toolTips = 0;
    sheet.ControlChanged(options::kGeneral, 213);
    sheet.Apply();
    EXPECT_EQ(settings.toolTips, 0);
    EXPECT_EQ(prompt.Count(), 0u);
}

TEST_F(OptionsSheetTest, NumbersOutOfRangeAreRefused) {
    struct Case {
        options::NumberField field;
        const char* text;
        bool accepted;
    };
    // Rows sit on both sides of the limits: tab stops 1 to 32, preview size from 1, error
    // threshold 0 to 20. Zero is thus refused for the first two and accepted for the third, and
    // text that is no number is refused.
    const Case cases[] = {
        {options::NumberField::TabStops, "0", false},
        {options::NumberField::TabStops, "33", false},
        {options::NumberField::TabStops, "32", true},
        {options::NumberField::FilePreviewSize, "0", false},
        {options::NumberField::FilePreviewSize, "101", false},
        {options::NumberField::FilePreviewSize, "1", true},
        {options::NumberField::ErrorThreshold, "21", false},
        {options::NumberField::ErrorThreshold, "0", true},
        {options::NumberField::ErrorThreshold, "x", false},
    };
    for (const Case& c : cases) {
        // A new sheet for each row keeps an accepted value from carrying over into the next one.
        COptionsSheetLogic sheet(settings);
        const AppSettings before = sheet.Values();
        EXPECT_EQ(sheet.SetNumber(c.field, c.text), c.accepted) << c.text;
        // A refused text must leave all three numbers as they were, not cut them to the nearest
        // limit.
        if (!c.accepted) {
            EXPECT_EQ(sheet.Values().reverse.tabStops, before.reverse.tabStops);
            EXPECT_EQ(sheet.Values().bcp.filePreviewSize, before.bcp.filePreviewSize);
            EXPECT_EQ(sheet.Values().errorThreshold, before.errorThreshold);
        }
    }
    EXPECT_EQ(COptionsSheetLogic::RangeMessage(options::NumberField::TabStops),
              "Please enter an integer between 1 and 32.");
}

TEST_F(OptionsSheetTest, LastParametersEmptiesTheBoxesAndKeepsTheRememberedValues) {
    COptionsSheetLogic sheet(settings);
    EXPECT_TRUE(sheet.ConnectionFieldsEnabled());
    EXPECT_TRUE(sheet.PasswordEnabled());
    EXPECT_EQ(sheet.Values().serverName, "DEMO");
    // Empties the boxes in the sheet's copy only; the remembered login is still in settings.
    sheet.ChooseLastParameters();
    sheet.ControlChanged(options::kConnection, 187);
    EXPECT_FALSE(sheet.ConnectionFieldsEnabled());
    EXPECT_FALSE(sheet.PasswordEnabled());
    EXPECT_EQ(sheet.Values().serverName, "");
    EXPECT_EQ(sheet.Values().userLogin, "");
    EXPECT_EQ(sheet.Values().password, "");
    sheet.Apply();
    EXPECT_EQ(settings.useSpecific, 0);
    // The page is marked and its boxes are empty, but with last parameters chosen Apply writes
    // only the mode. Writing the boxes too would wipe the remembered login.
    EXPECT_EQ(settings.serverName, "DEMO");
    EXPECT_EQ(settings.userLogin, "sa");
    EXPECT_EQ(settings.password, "secret");
}

TEST_F(OptionsSheetTest, PagesStartEmptyWhereTheValuesAreNotExchanged) {
    // Set before the sheet is built, because the constructor decides which boxes to fill.
    settings.useSpecific = 0;
    const COptionsSheetLogic last(settings);
    EXPECT_EQ(last.Values().serverName, "");
    EXPECT_EQ(last.Values().userLogin, "");
    settings.useSpecific = 1;
    settings.savePassword = 0;
    const COptionsSheetLogic unsaved(settings);
    EXPECT_EQ(unsaved.Values().serverName, "DEMO");
    // The password still sits in settings; it is just not shown, while server and user are.
    EXPECT_EQ(unsaved.Values().password, "");
}

TEST_F(OptionsSheetTest, PasswordIsTakenOnlyWhenSaved) {
    COptionsSheetLogic sheet(settings);
    // Empties the password box along with the flag. Apply then skips the password, so this blank
    // does not replace "secret".
    sheet.SetSavePassword(false);
    EXPECT_FALSE(sheet.PasswordEnabled());
    EXPECT_EQ(sheet.Values().password, "");
    sheet.Values().serverName = "PROD";
    sheet.ControlChanged(options::kConnection, 223);
    sheet.Apply();
    EXPECT_EQ(settings.savePassword, 0);
    EXPECT_EQ(settings.serverName, "PROD");
    EXPECT_EQ(settings.password, "secret");  // the one in memory stays
}

TEST_F(OptionsSheetTest, EnablingRulesOfThePages) {
    COptionsSheetLogic sheet(settings);
    // The enabling answers are worked out from the current values on each call, so no
    // ControlChanged is needed in between.
    sheet.Values().reverse.procedureOrder = 0;
    EXPECT_TRUE(sheet.ReorderInfoEnabled());
    sheet.Values().reverse.procedureOrder = 1;
    EXPECT_FALSE(sheet.ReorderInfoEnabled());
    sheet.Values().pvcsOptions.createNewArchives = 0;
    EXPECT_FALSE(sheet.PromptArchivesEnabled());
    sheet.Values().pvcsOptions.createNewArchives = 1;
    EXPECT_TRUE(sheet.PromptArchivesEnabled());
}

TEST_F(OptionsSheetTest, UnmodifiedPagesDoNotOverwriteLaterChanges) {
    COptionsSheetLogic sheet(settings);
    // The sheet still holds the older preview size. As the BCP page is not marked, Apply must
    // leave 77 alone; writing back the whole copy would undo it.
    settings.bcp.filePreviewSize = 77;  // changed elsewhere while the sheet is open
    sheet.Values().toolTips = 0;
    sheet.ControlChanged(options::kGeneral, 213);
    sheet.Apply();
    EXPECT_EQ(settings.bcp.filePreviewSize, 77);
    EXPECT_EQ(settings.toolTips, 0);
}

TEST_F(OptionsSheetTest, BrowseForTheEditor) {
    COptionsSheetLogic sheet(settings);
    EXPECT_FALSE(sheet.BrowseExternalEditor());  // cancelled
    // A cancelled dialog leaves the page unmarked, so Apply would write nothing for it.
    EXPECT_FALSE(sheet.IsModified(options::kGeneral));
    const winapi::PromptRecord asked = prompt.Last();
    EXPECT_EQ(asked.kind, winapi::PromptRecord::Kind::OpenFile);
    EXPECT_EQ(asked.request.title, "External Editor");
    EXPECT_EQ(asked.request.filter, "Executable files (*.exe)|*.exe|All files (*.*)|*.*||");
    prompt.QueuePath("/opt/Tools/Edit");
    EXPECT_TRUE(sheet.BrowseExternalEditor());
    EXPECT_EQ(sheet.Values().externalEditor, "/opt/Tools/Edit");
    // Browsing marks the General page by itself, without a ControlChanged call from the window.
    EXPECT_TRUE(sheet.IsModified(options::kGeneral));
}

TEST(OptionsPages, OrderCaptionsAndHelp) {
    const char* captions[] = {"Connection", "Script Extraction", "BCP Transfer", "PVCS", "General"};
    // Follows the order of the tabs, not of the numbers: 5012 comes last, after 5334.
    const int32_t resources[] = {5010, 5011, 5013, 5334, 5012};
    const int32_t help[] = {110, 111, 113, 0, 112};
    // The three arrays run in parallel and are read up to kPageCount, so a new page needs an entry
    // in each of them.
    for (int32_t i = 0; i < options::kPageCount; ++i) {
        EXPECT_STREQ(options::Page(i).caption, captions[i]);
        EXPECT_EQ(options::Page(i).resource, resources[i]);
        EXPECT_EQ(options::Page(i).helpButtonContext, help[i]);
    }
    // The PVCS page has 0 for its help button but a context of its own for the help key, so the
    // two must be kept apart.
    EXPECT_EQ(options::Page(options::kPvcs).helpKeyContext, 130);
}

}  // namespace
