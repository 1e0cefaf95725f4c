// Tests of the revision attribute definitions, their buffer and "PVCS Revision
// Attributes".
#include <dlfcn.h>

#include <cstring>

#include "pvcs/logic/attributes_dialog_logic.h"
#include "pvcs/revision_attributes.h"
#include "pvcs_fixture.h"
#include "pvcstoolkit/config_file.h"
#include "winapi/profile.h"

namespace {

using AttributesTest = SettingsTest;

// Follows revision attribute definitions through the places they pass: the tx.ini section, the
// fixed-size record buffer, a revision in a real archive, and the logic behind the editing dialog.
// Loaded reads tx.ini into a fresh set, so a test that saves one set and compares another sees
// only what was really stored. The dialog tests need no window: a callback plays the user, and the
// settings fixture's prompt supplies queued answers and records the messages.
CRevisionAttributeSet Loaded() {
    CRevisionAttributeSet set;
    EXPECT_TRUE(set.LoadDefinitions());
    return set;
}

// A file without the section still counts as loaded. Saving the empty set adds the section with a
// count of 0 and leaves the other sections as they were.
TEST_F(AttributesTest, ATxIniWithoutTheSectionGivesAnEmptySet) {
    Put("tx.ini", "[Global]\nhostname=WS01\n");
    EXPECT_EQ(Loaded().Count(), 0);
    CRevisionAttributeSet empty;
    ASSERT_TRUE(empty.Save());
    EXPECT_EQ(Contents("tx.ini"), "[Global]\nhostname=WS01\n\n[Multiple Labels]\nLabelCount=0\n");
}

TEST_F(AttributesTest, SavedDefinitionsReloadWithTheirFirst63Characters) {
    const std::string longText(70, 'x');
    CRevisionAttributeSet set;
    set.Add("Release", true, false, "3.6");
    // The name has 70 characters and the default 71; both come back as 63.
    set.Add(longText, false, true, longText + "y");
    ASSERT_TRUE(set.Save());
    const CRevisionAttributeSet back = Loaded();
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back.Name(0), "Release");
    EXPECT_TRUE(back.Mandatory(0));
    EXPECT_FALSE(back.FromRevision(0));
    EXPECT_EQ(back.DefaultValue(0), "3.6");
    EXPECT_EQ(back.Name(1), std::string(63, 'x'));
    EXPECT_TRUE(back.FromRevision(1));
    EXPECT_EQ(back.DefaultValue(1), std::string(63, 'x'));
}

// The index is zero-based but the keys count from 1, so RemoveAt(2) takes out "C" and Label3
// becomes "D". Save overwrites keys without deleting surplus ones: Label4 and Label5 both hold "E"
// afterwards, and LabelCount=4 is what keeps the fifth from being read.
TEST_F(AttributesTest, RemovingTheThirdOfFiveLeavesTheOldFifthKeysUnread) {
    CRevisionAttributeSet set;
    for (const char* name : {"A", "B", "C", "D", "E"}) set.Add(name, false, false, "");
    ASSERT_TRUE(set.Save());
    set.RemoveAt(2);
    ASSERT_TRUE(set.Save());
    EXPECT_EQ(Get("Multiple Labels", "LabelCount", "tx.ini"), "4");
    EXPECT_EQ(Get("Multiple Labels", "Label3", "tx.ini"), "D");
    EXPECT_EQ(Get("Multiple Labels", "Label5", "tx.ini"), "E");
    const CRevisionAttributeSet back = Loaded();
    ASSERT_EQ(back.Count(), 4);
    EXPECT_EQ(back.Name(3), "E");
}

// Name and value share one record, each with a terminator, and the limit is on the sum: 254 bytes
// fit, 255 do not. So 200 + 53 + 2 is refused although neither part is long by itself. An empty
// name is refused at any length, while "=" and line breaks in a value are kept.
TEST(AttributeBuffer, SetRefusesWhatDoesNotFitInsteadOfCuttingIt) {
    PvcsAttributeBuffer buffer;
    struct Case {
        std::string name, value;
        bool fits;
    } cases[] = {
        {"n", std::string(251, 'v'), true},  // 1 + 1 + 251 + 1 = 254
        {"n", std::string(252, 'v'), false},
        {std::string(200, 'n'), std::string(53, 'v'), false},
        {"", "v", false},
        {"Notes", "a=b\nc", true},
    };
    // One buffer serves all cases, so a refused Set has to empty it: the first case leaves a
    // length of 254, the second must bring it to 0.
    for (const Case& c : cases) {
        EXPECT_EQ(buffer.Set(c.name, c.value), c.fits) << c.name.size() << "+" << c.value.size();
        if (c.fits) {
            EXPECT_EQ(buffer.GetName(), c.name);
            EXPECT_EQ(buffer.GetValue(), c.value);
            // The 2 stands for the terminators after the name and after the value.
            EXPECT_EQ(buffer.Record().length, c.name.size() + c.value.size() + 2);
        } else {
            EXPECT_EQ(buffer.Record().length, 0);
        }
    }
}

// The values of one revision written and read through the real toolkit.
TEST_F(AttributesTest, ValuesGoOntoARevisionAndComeBack) {
    void* module = dlopen(GANTRY_REAL_TOOLKIT, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr);
    PvcsToolkitEntries toolkit;
    ASSERT_EQ(BindToolkitEntries(module, toolkit), "");

    const std::string archives = root + "/archives";
    std::filesystem::create_directories(archives);
    Put("project.cfg", "VCSDIR = " + archives + "\nLOGIN = VLOGIN\nUSERFILE = users\n");
    std::string reason;
    ASSERT_TRUE(pvcstk::SetPassword(folder + "users", "alice", "pw", reason));
    PvcsConfiguration config{};
    ASSERT_EQ(toolkit.PvcsQueryConfiguration((folder + "project.cfg").c_str(), &config, sizeof config, 8), 0);
    ASSERT_EQ(toolkit.PvcsLogin("alice", "pw", 0), 0);
    Put("t.sql", "select 1\n");
    const std::string workfile = folder + "t.sql";
    ASSERT_EQ(toolkit.PvcsCreateArchive(archives.c_str(), workfile.c_str(), "", 0, 0, 4), 0);
    const std::string path = archives + "/t.sql,v";
    intptr_t handle = -1;
    ASSERT_EQ(toolkit.PvcsOpenArchive(path.c_str(), nullptr, 0, nullptr, 0, 2, &handle), 0);
    // The first revision the toolkit writes is numbered 1.0, which the reading below relies on.
    ASSERT_EQ(
        toolkit.PvcsPutRevision(handle, 0, 0, workfile.c_str(), nullptr, "first", "", nullptr, 0, 0, 0, 0x91),
        0);

    CRevisionAttributeSet set;
    set.Add("Release", true, false, "");
    set.Add("Notes", false, false, "");
    // Values are matched to definitions by position. The second one holds "=" and a line break to
    // show that neither cuts it short on the way back.
    EXPECT_TRUE(set.PutValues(toolkit, handle, nullptr, {"3.6", "fix=1\nsecond line"}));
    toolkit.PvcsCloseArchive(handle);
    set.Add("Ticket", false, false, "");  // the revision does not carry it

    // One slot per definition, the late "Ticket" included.
    std::vector<std::string> values(3);
    // An attribute the revision lacks is no failure: its slot gets kAttributeAbsent and the call
    // still succeeds. A revision that does not exist, like 1.9 below, makes it return false.
    EXPECT_TRUE(set.GetValues(toolkit, path, "1.0", values));
    EXPECT_EQ(values, (std::vector<std::string>{"3.6", "fix=1\nsecond line", kAttributeAbsent}));
    // Another failure stops the reading.
    EXPECT_FALSE(set.GetValues(toolkit, path, "1.9", values));
    // Must come before dlclose, which unloads the code being called.
    toolkit.PvcsCloseAll();
    dlclose(module);
}

// Modified compares the present field values with the selected definition, not whether something
// was touched: switching Mandatory off and on again counts as unchanged. Names are compared with
// case. An empty name counts as unmodified even with another field changed. UseDefault on a
// definition without a default counts as a change although no value was typed.
TEST_F(AttributesTest, TheModifiedFlagComparesEveryFieldWithTheSelectedDefinition) {
    CRevisionAttributeSet set;
    set.Add("Release", true, false, "3.6");
    set.Add("Notes", false, true, "");
    struct Case {
        const char* name;
        int row;
        std::function<void(CRevisionAttributesLogic&)> change;
        bool modified;
    };
    const std::vector<Case> cases = {
        {"nothing", 0, [](CRevisionAttributesLogic&) {}, false},
        {"name", 0, [](CRevisionAttributesLogic& l) { l.SetName("release"); }, true},
        {"empty name", 0,
         [](CRevisionAttributesLogic& l) {
             l.SetName("");
             l.SetMandatory(false);
         },
         false},
        {"mandatory", 0, [](CRevisionAttributesLogic& l) { l.SetMandatory(false); }, true},
        {"mandatory back", 0,
         [](CRevisionAttributesLogic& l) {
             l.SetMandatory(false);
             l.SetMandatory(true);
         },
         false},
        {"default none", 0, [](CRevisionAttributesLogic& l) { l.NoDefault(); }, true},
        {"default value", 0, [](CRevisionAttributesLogic& l) { l.SetDefaultValue("3.7"); }, true},
        {"use without value", 1, [](CRevisionAttributesLogic& l) { l.UseDefault(); }, true},
        {"from revision", 1, [](CRevisionAttributesLogic& l) { l.SetFromRevision(false); }, true},
        {"none on none", 1, [](CRevisionAttributesLogic& l) { l.NoDefault(); }, false},
    };
    for (const Case& c : cases) {
        // A new logic object for each case, so that no edit carries over; the cases never call
        // Modify, and `set` serves them all.
        CRevisionAttributesLogic logic(set, true);
        logic.Init();
        logic.Select(c.row);
        c.change(logic);
        EXPECT_EQ(logic.Modified(), c.modified) << c.name;
        EXPECT_EQ(logic.ModifyEnabled(), c.modified) << c.name;
    }
}

// The callback stands in for the dialog: returning true saves the edited copy to the set and to
// tx.ini, returning false drops it.
TEST_F(AttributesTest, TheDialogEditsAWorkingCopyAndSavesOnlyAfterSave) {
    CRevisionAttributeSet set(AttributesDialogRunner([](CRevisionAttributesLogic& logic) {
        logic.Init();
        logic.Select(0);
        logic.NoDefault();
        logic.Modify();  // "None" and Modify store an empty default
        logic.Clear();
        logic.SetName(std::string(70, 'n'));
        logic.SetMandatory(true);
        logic.Add();
        // Leaves an edit unregistered on purpose, so that selecting another row has to ask about
        // it.
        logic.Select(0);
        logic.SetName("Changed");
        logic.Select(1);  // asked to register the change: No
        return true;
    }));
    set.Add("Release", true, false, "3.6");
    // Queued before Edit, because the question comes up while Edit runs the callback. The No
    // throws away "Changed", so row 0 keeps the name "Release".
    prompt.QueueAnswer(IDNO);
    EXPECT_TRUE(set.Edit(true));
    ASSERT_EQ(set.Count(), 2);
    EXPECT_EQ(set.Name(0), "Release");
    EXPECT_EQ(set.DefaultValue(0), "");
    EXPECT_EQ(set.Name(1), std::string(63, 'n'));
    EXPECT_TRUE(set.Mandatory(1));
    EXPECT_EQ(Get("Multiple Labels", "LabelCount", "tx.ini"), "2");
    EXPECT_EQ(prompt.Count(), 1u);
    EXPECT_NE(prompt.Last().text.find("register the label \"Changed\"?"), std::string::npos);

    // The removal reaches the working copy only, and the false result leaves the set with its one
    // definition.
    CRevisionAttributeSet cancelled(AttributesDialogRunner([](CRevisionAttributesLogic& logic) {
        logic.Init();
        logic.Remove();
        return false;
    }));
    cancelled.Add("Kept", false, false, "");
    EXPECT_FALSE(cancelled.Edit(true));
    EXPECT_EQ(cancelled.Count(), 1);
}

// The second constructor argument carries the right. Without it Init shows a notice, and Add,
// Modify, Remove and Clear leave the working copy as it was.
TEST_F(AttributesTest, WithoutTheSuperuserRightNothingChanges) {
    CRevisionAttributeSet set;
    set.Add("Release", true, false, "3.6");
    CRevisionAttributesLogic logic(set, false);
    logic.Init();
    EXPECT_EQ(prompt.Messages(), std::vector<std::string>{std::string("Gantry|") + kNotSuperUserText});
    logic.SetName("Other");
    logic.Add();
    logic.Modify();
    logic.Remove();
    logic.Clear();
    EXPECT_FALSE(logic.RemoveEnabled());
    ASSERT_EQ(logic.WorkingCopy().Count(), 1);
    EXPECT_EQ(logic.WorkingCopy().Name(0), "Release");
    // The columns are name, mandatory, quoted default and from-revision, separated by tabs.
    EXPECT_EQ(logic.Rows(), std::vector<std::string>{"Release\tYes\t\"3.6\"\tNo"});
}

}  // namespace
