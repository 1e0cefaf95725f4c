// Tests of the settings store: defaults, saves and loads of every key.
#include "foundation/settings/settings_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/settings/saved_password.h"
#include "settings_fixture.h"

namespace {

// Every ranged or flag value moved off its default, still in range.
AppSettings NonDefaultSettings() {
    // saveOnExit is not touched here; the test that needs it off sets it itself.
    AppSettings s;
    s.defaultFontName = "DejaVu Sans Mono";
    // The size must be one that a load returns unchanged: 13, for example, comes back as 12 and
    // would break the round trip.
    s.defaultFontSize = 18;
    s.externalEditor = "gedit --new-window";
    s.messageWindow = 1;
    s.errorThreshold = 11;
    s.toolTips = 0;
    s.dialog3D = 0;
    s.useNames83 = 1;
    s.useSpecific = 1;
    s.serverName = "DEMO";
    s.userLogin = "sa";
    s.password = "s3cret pass";
    s.savePassword = 1;
    // These three lists are positional and follow the key order of the table in
    // ForcedSaveWritesEveryKeyWithItsDefault, with flags flipped: TabStops, twelfth there with
    // default 4, is the 9 here. A field added or moved in these structs shifts the values after
    // it.
    s.reverse = {1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 9, 0, 1, 1};
    s.pvcsOptions = {1, 0, 0};
    s.bcp = {2, 77, 0, 0, 0, 1, 0, 0, 1, 1};
    return s;
}

FrameSnapshot Frame(bool maximized, bool minimized, bool restoreToMaximized) {
    FrameSnapshot f;
    // The numbers are left, top, right and bottom edges, not a width and height. The negative left
    // edge makes the sign take part in the round trip.
    f.normal = {-100, 20, 1300, 900};
    f.maximized = maximized;
    f.minimized = minimized;
    f.restoreToMaximized = restoreToMaximized;
    f.hasToolBar = f.hasStatusBar = true;
    // The two bars differ so that swapping their keys in a save or a load shows up.
    f.toolBarVisible = false;
    f.statusBarVisible = true;
    return f;
}

}  // namespace

TEST_F(SettingsTest, EmptyProfileGivesEveryDefault) {
    AppSettings loaded;
    // The password is the exception to missing keys keeping the caller's value: a load must clear
    // it, or the comparison with fresh defaults below fails.
    loaded.password = "left over";
    const WindowSettings window = LoadAppSettings(loaded);

    AppSettings defaults;
    EXPECT_EQ(loaded, defaults);
    EXPECT_EQ(loaded.defaultFontName, "Monospace");
    EXPECT_EQ(loaded.externalEditor, "xdg-open");
    EXPECT_EQ(window.placement.normal, (WindowRect{10, 10, 630, 470}));
    EXPECT_EQ(window.placement.show, WindowShow::Normal);
    EXPECT_TRUE(window.toolBar);
    EXPECT_TRUE(window.statusBar);
    EXPECT_EQ(prompt.Count(), 0u);
}

TEST_F(SettingsTest, ForcedSaveWritesEveryKeyWithItsDefault) {
    SaveContext context;
    // A timeout but no frame: the suite file gets its key while the window keys stay unwritten.
    context.loginTimeout = 30;
    ASSERT_TRUE(SaveAppSettings(AppSettings{}, true, context));

    struct Expected {
        const char* section;
        const char* key;
        const char* value;
    };
    // Keys and values are spelled out as literal text, so a renamed key or a changed default fails
    // here instead of silently dropping what users have already stored.
    const std::vector<Expected> table = {
        {"Preference Settings", "DefaultFontName", "Monospace"},
        {"Preference Settings", "DefaultFontSize", "12"},
        {"Preference Settings", "ExternalEditor", "xdg-open"},
        {"Preference Settings", "MessageWindow", "0"},
        {"Preference Settings", "ErrorThreshold", "6"},
        {"Preference Settings", "ToolTips", "1"},
        {"Preference Settings", "Dialog3D", "1"},
        {"Preference Settings", "SaveOnExit", "1"},
        {"Preference Settings", "UseNames8.3", "0"},
        {"Connection Parameters", "UseSpecific", "0"},
        {"Connection Parameters", "ServerName", ""},
        {"Connection Parameters", "UserLogin", ""},
        {"Connection Parameters", "UserPassword", ""},
        {"Connection Parameters", "SavePassword", "0"},
        {"Reverse Process", "ProcedureOrder", "0"},
        {"Reverse Process", "InsertPrePost", "1"},
        {"Reverse Process", "PromptOverwrites", "1"},
        {"Reverse Process", "ShowWarnings", "1"},
        {"Reverse Process", "ProfileDropList", "1"},
        {"Reverse Process", "ShowReorderFailure", "1"},
        {"Reverse Process", "GlobalScale", "0"},
        {"Reverse Process", "ExecuteScripts", "0"},
        {"Reverse Process", "ShowObjectDate", "1"},
        {"Reverse Process", "ShowObjectOwner", "1"},
        {"Reverse Process", "ScriptFormat", "0"},
        {"Reverse Process", "TabStops", "4"},
        {"Reverse Process", "RecreateFK", "1"},
        {"Reverse Process", "GenPrint", "0"},
        {"Reverse Process", "RefCurrentDb", "0"},
        {"PVCS Options", "CreateNewArchives", "0"},
        {"PVCS Options", "PromptArchives", "1"},
        {"PVCS Options", "DeleteWorkfiles", "1"},
        {"BCP Transfer", "CalculateRowCount", "0"},
        {"BCP Transfer", "FilePreviewSize", "30"},
        {"BCP Transfer", "PromptEmtyTables", "1"},
        {"BCP Transfer", "PromptNewFile", "1"},
        {"BCP Transfer", "NewJobDetails", "1"},
        {"BCP Transfer", "PromptTableDumps", "0"},
        {"BCP Transfer", "PromptOverwrites", "1"},
        {"BCP Transfer", "UseInternalConvert", "1"},
        {"BCP Transfer", "GlobalScale", "0"},
        {"BCP Transfer", "DefaultFormat", "0"},
    };
    for (const Expected& e : table) {
        // An expected "" means the key is present but empty; an absent key would read as
        // "<missing>".
        EXPECT_EQ(Get(e.section, e.key), e.value) << e.section << " / " << e.key;
    }
    // Read-only keys are never written; the window keys only with a frame.
    EXPECT_EQ(Get("Preference Settings", "DisplayLicense"), "<missing>");
    EXPECT_EQ(Get("Preference Settings", "HideNews36"), "<missing>");
    EXPECT_EQ(Get("Window Size", "WindowGeometry"), "<missing>");
    // The login timeout goes to the suite file, not to the program's own profile.
    EXPECT_EQ(Get("Global", "time_out", "tx.ini"), "30");
    EXPECT_EQ(Mode("gantry.ini"), 0600u);
}

TEST_F(SettingsTest, EverySettingSurvivesASaveAndALoad) {
    const AppSettings saved = NonDefaultSettings();
    SaveContext context;
    context.frame = Frame(false, false, false);
    ASSERT_TRUE(SaveAppSettings(saved, true, context));

    AppSettings loaded;
    const WindowSettings window = LoadAppSettings(loaded);
    // Comparing whole structs catches a field that is saved but not loaded, or the reverse, as
    // long as its value was moved off the default. The password takes part too, after being sealed
    // and opened again.
    EXPECT_EQ(loaded, saved);
    EXPECT_EQ(window.placement.normal, (WindowRect{-100, 20, 1300, 900}));
    EXPECT_EQ(window.placement.show, WindowShow::Normal);
    EXPECT_FALSE(window.toolBar);
    EXPECT_TRUE(window.statusBar);
    // Each number is padded with zeros to four characters, the sign included: 20 becomes 0020,
    // while -100 already fills its four.
    EXPECT_EQ(Get("Window Size", "WindowGeometry"), "-100 0020 1300 0900");
    EXPECT_EQ(prompt.Count(), 0u);
}

TEST_F(SettingsTest, SaveOnExitOffWritesOnlyThatKeyUnlessForced) {
    AppSettings s = NonDefaultSettings();
    s.saveOnExit = 0;
    SaveContext context;
    context.frame = Frame(true, false, false);
    context.loginTimeout = 45;
    int pvcsSaves = 0;
    // The counter is captured by reference, so it must live as long as the context that holds the
    // callback.
    context.savePvcsSettings = [&] { ++pvcsSaves; };

    ASSERT_TRUE(SaveAppSettings(s, false, context));
    // Comparing the whole file, not single keys, proves that nothing else was written, although
    // the settings differ from their defaults and a frame and a timeout were supplied.
    EXPECT_EQ(Contents("gantry.ini"), "[Preference Settings]\nSaveOnExit=0\n");
    EXPECT_FALSE(Exists("tx.ini"));
    EXPECT_EQ(pvcsSaves, 0);

    // The same settings and context again: only `force` differs, and now the window keys, the
    // suite file and the PVCS callback are all reached.
    ASSERT_TRUE(SaveAppSettings(s, true, context));
    EXPECT_EQ(Get("Connection Parameters", "ServerName"), "DEMO");
    EXPECT_EQ(Get("Window Size", "Maximized"), "1");
    EXPECT_EQ(Get("Global", "time_out", "tx.ini"), "45");
    EXPECT_EQ(pvcsSaves, 1);

    AppSettings loaded;
    LoadAppSettings(loaded);
    // Forcing a save must not switch the option on; the stored 0 survives the full write.
    EXPECT_EQ(loaded.saveOnExit, 0);
}

TEST_F(SettingsTest, ShowStateOfTheSavedPlacement) {
    struct Case {
        bool maximized, minimized, restoreToMaximized;
        const char* iconifiedKey;
        const char* maximizedKey;
        WindowShow show;
        bool restore;
    };
    const std::vector<Case> cases = {
        {false, false, false, "0", "0", WindowShow::Normal, false},
        {true, false, false, "0", "1", WindowShow::Maximized, true},
        {false, true, false, "1", "0", WindowShow::Minimized, false},
        // Minimised from the maximised state: reopens minimised, restores maximised.
        {false, true, true, "1", "1", WindowShow::Minimized, true},
    };
    // The cases share one profile, so each save has to write both keys, zeros included. The third
    // case would otherwise still find the Maximized=1 left by the second.
    for (const Case& c : cases) {
        SaveContext context;
        context.frame = Frame(c.maximized, c.minimized, c.restoreToMaximized);
        // No force is needed, because saveOnExit is on by default.
        ASSERT_TRUE(SaveAppSettings(AppSettings{}, false, context));
        EXPECT_EQ(Get("Window Size", "Iconified"), c.iconifiedKey);
        EXPECT_EQ(Get("Window Size", "Maximized"), c.maximizedKey);
        AppSettings loaded;
        const WindowSettings window = LoadAppSettings(loaded);
        EXPECT_EQ(window.placement.show, c.show);
        // The restore flag follows the Maximized key, not the flag given to the frame: the second
        // case passes false for restoreToMaximized, yet loads true because the window itself was
        // maximised.
        EXPECT_EQ(window.placement.restoreToMaximized, c.restore);
    }
}

TEST_F(SettingsTest, MissingBarsLeaveTheirKeysAlone) {
    Set("Window Size", "ToolBar", "0");
    SaveContext context;
    context.frame = Frame(false, false, false);
    context.frame->hasToolBar = false;
    ASSERT_TRUE(SaveAppSettings(AppSettings{}, true, context));
    EXPECT_EQ(Get("Window Size", "ToolBar"), "0");
    // The status bar exists in this frame and is visible, so its key is written as usual.
    EXPECT_EQ(Get("Window Size", "StatusBar"), "1");
}

TEST_F(SettingsTest, ValuesReadAreClampedToTheirRanges) {
    struct Case {
        const char* section;
        const char* key;
        const char* stored;
        // A member pointer lets one loop check different fields, but it reaches only direct
        // members of AppSettings. Values inside `reverse` and `bcp` are therefore checked one by
        // one after the loop.
        int32_t AppSettings::*field;
        int32_t expected;
    };
    // Numbers beyond a range go to its nearer end: font size 3 gives 8 and 31 gives 28. A size
    // inside the range can still move, as 13 gives 12. Flags work differently from ranges: -1
    // gives 1, not the lower end 0.
    const std::vector<Case> cases = {
        {"Preference Settings", "DefaultFontSize", "3", &AppSettings::defaultFontSize, 8},
        {"Preference Settings", "DefaultFontSize", "31", &AppSettings::defaultFontSize, 28},
        {"Preference Settings", "DefaultFontSize", "13", &AppSettings::defaultFontSize, 12},
        {"Preference Settings", "ErrorThreshold", "21", &AppSettings::errorThreshold, 20},
        {"Preference Settings", "ErrorThreshold", "-4", &AppSettings::errorThreshold, 0},
        {"Preference Settings", "MessageWindow", "7", &AppSettings::messageWindow, 1},
        {"Preference Settings", "SaveOnExit", "-1", &AppSettings::saveOnExit, 1},
        {"Connection Parameters", "SavePassword", "2", &AppSettings::savePassword, 1},
    };
    for (const Case& c : cases) {
        Set(c.section, c.key, c.stored);
        // Starts from fresh defaults, so a value left by the previous case cannot pass for a
        // loaded one.
        AppSettings loaded;
        LoadAppSettings(loaded);
        EXPECT_EQ(loaded.*(c.field), c.expected) << c.key << "=" << c.stored;
    }

    // One value outside the range for each nested field; TabStops has a lower end of 1, so 0 is
    // raised rather than kept.
    Set("Reverse Process", "TabStops", "0");
    Set("BCP Transfer", "FilePreviewSize", "101");
    Set("BCP Transfer", "CalculateRowCount", "9");
    Set("Reverse Process", "ScriptFormat", "3");
    // The date order is read from win.ini, not from the program's profile; 5 is brought down to 2.
    Set("intl", "iDate", "5", "win.ini");
    AppSettings loaded;
    LoadAppSettings(loaded);
    EXPECT_EQ(loaded.reverse.tabStops, 1);
    EXPECT_EQ(loaded.bcp.filePreviewSize, 100);
    EXPECT_EQ(loaded.bcp.calculateRowCount, 2);
    EXPECT_EQ(loaded.reverse.scriptFormat, 1);
    EXPECT_EQ(loaded.dateOrder, 2);
}

TEST_F(SettingsTest, GeometryIsFourIntegersSeparatedByBlanks) {
    struct Case {
        const char* text;
        WindowRect expected;
    };
    // The same rectangle an empty profile gives, so a refused text acts like a missing key.
    const WindowRect fallback{10, 10, 630, 470};
    // A text counts only as a whole: exactly four numbers, nothing attached to them, right and
    // bottom not before left and top, and each within int. In "10 10 630x 470" the stray letter
    // discards all four numbers, not just the third. Width and kind of blank do not matter, so a
    // tab or leading spaces are accepted.
    const std::vector<Case> cases = {
        {"0010 0010 0630 0470", {10, 10, 630, 470}},
        // Wider numbers no longer shift fixed offsets.
        {"-0100 0020 1300 0900", {-100, 20, 1300, 900}},
        {"10000 20 30000 900", {10000, 20, 30000, 900}},
        {"  5\t6   700 800 ", {5, 6, 700, 800}},
        {"", fallback},
        {"1 2 3", fallback},
        {"1 2 300 400 5", fallback},
        {"a b c d", fallback},
        {"10 10 630x 470", fallback},
        {"100 100 50 50", fallback},        // inverted
        {"0 0 99999999999 400", fallback},  // beyond int
    };
    for (const Case& c : cases) {
        Set("Window Size", "WindowGeometry", c.text);
        AppSettings loaded;
        EXPECT_EQ(LoadAppSettings(loaded).placement.normal, c.expected) << '"' << c.text << '"';
    }
}
