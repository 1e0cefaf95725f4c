// Tests of the rules of the Release Profile Manager's small dialogs and of the
// delta dialogs.
#include "extract/logic/manager/manager_dialogs_logic.h"

#include <gtest/gtest.h>

#include "extract/logic/manager/delta_dialogs_logic.h"

namespace {

TEST(RenameProfileForm, KeepsEightThreeNamesWithoutSlashes) {
    struct Case {
        const char* name;
        bool valid;
    };
    // The length limits apply only where there is a point. "profile1" has eight characters before
    // it and passes, "profile123" has ten and fails, and "rpfx" fails with four after it. A name
    // without a point passes even at 24 characters. A second point, or nothing after the point, is
    // accepted.
    const Case cases[] = {{"profile1.rpf", true},
                          {"newname", true},
                          {"longername_without_point", true},
                          {"profile123.rpf", false},
                          {"a.rpfx", false},
                          {"", false},
                          {"x/y", false},
                          {"a.b.c", true},
                          {"abcdefgh.", true}};
    for (const Case& c : cases) {
        RenameProfileForm form("old.rpf");
        EXPECT_EQ(form.currentName, "old.rpf");
        form.newName = c.name;
        // Validate returns the message to show, so an empty string means that the name is
        // accepted.
        EXPECT_EQ(form.Validate().empty(), c.valid) << c.name;
    }
}

TEST(ProfileImportForm, ShowsTheLinesAndOffersKindsRulesToTriggers) {
    ProfileImportForm form({"dbo.p1", "p2"}, "/work/");
    // The folder is put in front as it stands, so it has to end in a slash.
    EXPECT_EQ(form.fileName, "/work/import.rpf");
    // Each line ends in "\r\n", the last one too, while the count text below breaks with a plain
    // "\n".
    EXPECT_EQ(form.Preview(), "dbo.p1\r\np2\r\n");
    EXPECT_EQ(form.LineCountText(), "Line Count:\n2");
    const std::vector<std::string> kinds = ProfileImportForm::KindNames();
    ASSERT_EQ(kinds.size(), 9u);
    EXPECT_EQ(kinds.front(), "Rules");
    // kDefaultKind is an index into this list, so adding or moving a kind before it means changing
    // the constant as well.
    EXPECT_EQ(kinds[ProfileImportForm::kDefaultKind], "Stored Procedures");
    EXPECT_EQ(kinds.back(), "Triggers");
}

TEST(ComparisonDatabaseForm, SelectsTheFirstNameWithTheStoredPrefix) {
    const std::vector<std::string> names = {"master", "sales", "sales_old"};
    struct Case {
        const char* stored;
        int selected;
    };
    // Case is ignored and the first match wins: "sales" selects 1 although "sales_old" begins the
    // same way, and "sales_o" passes over "sales" to 2. A name without a match falls back to the
    // first entry, and an empty one selects it too.
    const Case cases[] = {{"sales", 1}, {"SALES", 1}, {"sales_o", 2}, {"pubs", 0}, {"", 0}};
    for (const Case& c : cases) {
        ComparisonDatabaseForm form(c.stored);
        EXPECT_EQ(form.InitialSelection(names), c.selected) << c.stored;
    }
    // With no names there is nothing to fall back to, so the result is -1 and not 0.
    EXPECT_EQ(ComparisonDatabaseForm("x").InitialSelection({}), -1);
    EXPECT_EQ(ComparisonDatabaseForm("sales").Caption(),
              "The profile you selected refers to a database named 'sales'.");
}

TEST(DeltaScriptForm, DefaultsAndEnablingFollowTheStructureFlag) {
    // Without the structure flag the form starts on method 1, and everything that needs structure
    // is disabled: altering tables, the alter script and the two structure methods.
    const DeltaScriptForm old(false, "/w/");
    EXPECT_EQ(old.advanced.comparisonMethod, 1);
    EXPECT_EQ(old.dropScript, "/w/df_drop.sql");
    EXPECT_EQ(old.createScript, "/w/df_creat.sql");
    EXPECT_EQ(old.dropProfile, "/w/df_drop.rpf");
    EXPECT_EQ(old.bcpProfile, "/w/df_bcpin.bpf");
    EXPECT_EQ(old.createProfile, "/w/df_creat.rpf");
    EXPECT_EQ(old.alterScript, "/w/df_alter.sql");
    DeltaScriptForm::Enabling e = old.Enabled();
    EXPECT_FALSE(e.alterTables);  // 301 and 356
    EXPECT_FALSE(e.alterScript);  // 1026 and 294
    EXPECT_FALSE(e.dropProfile);
    EXPECT_FALSE(e.createProfile);
    EXPECT_FALSE(e.bcpProfile);
    const DeltaOptionsEnabling o = EnabledDeltaOptions(old.advanced, old.structureFlag);
    EXPECT_FALSE(o.dateAndStructure);
    EXPECT_FALSE(o.structureOnly);

    DeltaScriptForm current(true, "/w/");
    EXPECT_EQ(current.advanced.comparisonMethod, 2);
    EXPECT_TRUE(current.Enabled().alterTables);
    EXPECT_TRUE(current.Enabled().alterScript);
    // The alter script depends on two things, the structure flag and this choice, so clearing the
    // choice alone disables it.
    current.alterTables = 0;
    EXPECT_FALSE(current.Enabled().alterScript);
    // Each profile name is enabled by its own flag, and these are off by default, as the first
    // form shows.
    current.generateDropProfile = current.generateCreateProfile = current.generateBcpProfile = 1;
    e = current.Enabled();
    EXPECT_TRUE(e.dropProfile && e.createProfile && e.bcpProfile);
}

TEST(DeltaOptions, EnablingFollowsTheComparisonMethod) {
    struct Case {
        int method;
        bool columnAssignment;
        bool datesIncrementally;
    };
    // Column assignment belongs to the methods that look at structure (0 and 2), the incremental
    // date check to those that look at dates (0 and 1). Method 0 does both, so it enables both.
    const Case cases[] = {{0, true, true}, {1, false, true}, {2, true, false}};
    for (const Case& c : cases) {
        DeltaAdvancedValues v;
        v.comparisonMethod = c.method;
        const DeltaOptionsEnabling e = EnabledDeltaOptions(v, true);
        EXPECT_EQ(e.columnAssignment, c.columnAssignment) << c.method;
        EXPECT_EQ(e.datesIncrementally, c.datesIncrementally) << c.method;
        // The choice of methods itself depends on the structure flag alone, so the current method
        // never locks the user out of the others.
        EXPECT_TRUE(e.dateAndStructure && e.structureOnly);
    }
}

TEST(DeltaOptions, WordOfTheValues) {
    struct Case {
        const char* name;
        bool structure;
        // A plain function pointer, so the lambdas in the table must not capture anything.
        void (*change)(DeltaScriptForm&);
        uint32_t word;
    };
    // The comparison method takes two bits, 0x4000 for structure and 0x2000 for dates. Method 2
    // gives 0xDC37, method 1 gives 0xBC37, and method 0 sets both for 0xFC37. Clearing the four
    // drop and create choices takes away 0x33, one bit each, which turns 0xDC37 into 0xDC04.
    const Case cases[] = {
        {"defaults, structure", true, [](DeltaScriptForm&) {}, 0xDC37},
        {"defaults, dates only", false, [](DeltaScriptForm&) {}, 0xBC37},
        {"dates and structure", true, [](DeltaScriptForm& f) { f.advanced.comparisonMethod = 0; }, 0xFC37},
        {"nothing dropped or created", true,
         [](DeltaScriptForm& f) { f.dropDeleted = f.dropModified = f.createModified = f.createNew = 0; },
         0xDC04},
        {"advanced flags", true,
         [](DeltaScriptForm& f) {
             // Starting from 0xDC37, the two flags set here add 0x0300 and the four values cleared
             // below take away 0x9C00, which leaves 0x4337.
             f.advanced.selectedObjectsOnly = f.advanced.ignoreObjectFilters = 1;
             f.advanced.useOwnerInformation = f.advanced.compareDatesIncrementally = 0;
             f.advanced.caseChoice = 0;
             f.advanced.showColumnAssignment = 0;
         },
         0x4337},
    };
    for (const Case& c : cases) {
        DeltaScriptForm form(c.structure, "/w/");
        c.change(form);
        EXPECT_EQ(DeltaOptionsWord(form), c.word) << c.name;
    }
}

TEST(DeltaScriptForm, StartRefusesEmptyOrRepeatedNames) {
    DeltaScriptForm form(true, "/w/");
    EXPECT_EQ(form.Validate(), "");
    // Two outputs under one name would overwrite each other, so the message names the repeated
    // file.
    form.createScript = form.dropScript;
    EXPECT_NE(form.Validate().find("/w/df_drop.sql"), std::string::npos);
    // Names are checked only for files that will be written, which is why the repeated name no
    // longer matters here and the empty one below does.
    form.createNew = form.createModified = 0;  // no create script is written then
    EXPECT_EQ(form.Validate(), "");
    form.generateDropProfile = 1;
    form.dropProfile.clear();
    EXPECT_FALSE(form.Validate().empty());
}

TEST(DeltaFileChoosers, TitlesExtensionsAndFilters) {
    // One for each file name that the form holds: three scripts and three profiles.
    ASSERT_EQ(DeltaFileChoosers().size(), 6u);
    EXPECT_EQ(DeltaFileFilter("rpf"), "Release Profiles (*.rpf)|*.rpf|All files (*.*)|*.*||");
    EXPECT_EQ(DeltaFileFilter("sql"), "Script Files (*.sql)|*.sql|All files (*.*)|*.*||");
    EXPECT_EQ(DeltaFileFilter("bpf"), "BCP Profiles (*.bpf)|*.bpf|All files (*.*)|*.*||");
}

TEST(ChosenPath, TakesBareNamesInTheWorkingDirectory) {
    EXPECT_EQ(ChosenPath("a.rpf", "/w/"), "/w/a.rpf");
    EXPECT_EQ(ChosenPath("/x/a.rpf", "/w/"), "/x/a.rpf");
    // An empty name stays empty and doesn't become the folder, so a missing name can still be told
    // from a chosen one.
    EXPECT_EQ(ChosenPath("", "/w/"), "");
}

}  // namespace
