// The Advanced File Options logic and the three profile dialogs' logic:
// enabling and drop-option transitions, role texts, the 8.3 rule, the
// reader's limits and the dropped-objects text through global memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extract/logic/dialog_settings.h"
#include "extract/logic/file_options_logic.h"
#include "extract/logic/profile_dialogs_logic.h"
#include "foundation/catalogue/object_selection.h"
#include "tests/support/fake_clock.h"
#include "tests/support/scripted_prompt.h"
#include "winapi/globalmem.h"

namespace {

using namespace file_option_ids;

// Shared base for the dialog tests. The dialog settings are reached through a free function rather
// than through an object, so a change made in one test would still hold in the next; the
// constructor and the destructor both put the defaults back.
class DialogLogicTest : public ::testing::Test {
protected:
    DialogLogicTest() { SetExtractDialogSettings(ExtractDialogSettings{}); }
    ~DialogLogicTest() override { SetExtractDialogSettings(ExtractDialogSettings{}); }
    // Starts from default settings, so a call turns on the 8.3 rule and also undoes any other
    // setting changed earlier in the test.
    void Use83() {
        ExtractDialogSettings settings;
        settings.useNames83 = true;
        SetExtractDialogSettings(settings);
    }

    // Declaration order matters from here on: each scope takes a reference to the object above it,
    // and members are destroyed in reverse, so a scope ends before the prompt or clock it refers
    // to.
    winapi::ScriptedPrompt prompt;
    winapi::PromptScope promptScope{prompt};
    winapi::FakeClock clock;
    winapi::ClockScope clockScope{clock};
};

class FileOptionsLogicTest : public DialogLogicTest {
protected:
    FileOptionsLogicTest() : selection(0) {
        // Set ahead of SetDefaultKindNames, because the names the tests expect lie under this
        // directory, such as "/scripts/tables.sql" and "/scripts/rules.sql".
        options.baseDirectory = "/scripts/";
        options.SetDefaultKindNames();
        options.createFlag = 1;
        options.dropFlag = 1;
        options.outputMode = CFileOptions::kMultipleFiles;
        // Views and triggers take no part.
        selection.UpdateKindState(ObjectKind::View, CObjectSelection::kNone);
        selection.UpdateKindState(ObjectKind::Trigger, CObjectSelection::kNone);
    }
    CFileOptions options;
    CObjectSelection selection;
};

// Each row gives the create flag, drop flag and drop option, then the expected states. Row {1, 1,
// 2} selects the single drop file: the Table drop edit and the drop heading go off and the
// single-file edit comes on. The two choices that combine drops need both flags, so they are off
// in the last two rows.
TEST_F(FileOptionsLogicTest, InitialStatesFollowTheFlagsAndTheKindsThatTakePart) {
    struct Case {
        int32_t create, drop, option;
        bool createEdit, dropEdit, dropHeading, inCreate, single, singleEdit;
    } cases[] = {
        {1, 1, 0, true, true, true, true, true, false},
        {1, 1, 2, true, false, false, true, true, true},
        {0, 1, 0, false, true, true, false, false, false},
        {1, 0, 0, true, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        options.createFlag = c.create;
        options.dropFlag = c.drop;
        options.dropOption = c.option;
        // The options are filled in before the logic is built and initialised, so that each row is
        // seen as a dialog opening on those values.
        CFileOptionsLogic logic(options, selection);
        logic.Initialise();
        const std::string label =
            std::to_string(c.create) + std::to_string(c.drop) + std::to_string(c.option);
        EXPECT_EQ(logic.controls.IsEnabled(CreateEdit(ObjectKind::Table)), c.createEdit) << label;
        // A disabled edit is also blank. The name itself stays in the options, as the transition
        // test below shows.
        EXPECT_EQ(logic.texts[CreateEdit(ObjectKind::Table)], c.createEdit ? "/scripts/tables.sql" : "")
            << label;
        EXPECT_EQ(logic.controls.IsEnabled(DropEdit(ObjectKind::Table)), c.dropEdit) << label;
        EXPECT_EQ(logic.controls.IsEnabled(kDropHeading), c.dropHeading) << label;
        EXPECT_EQ(logic.controls.IsEnabled(kDropsInCreate), c.inCreate) << label;
        EXPECT_EQ(logic.controls.IsEnabled(kSingleDropFile), c.single) << label;
        EXPECT_EQ(logic.controls.IsEnabled(kSingleDropEdit), c.singleEdit) << label;
        // Kinds that take no part show nothing.
        EXPECT_FALSE(logic.controls.IsEnabled(CreateEdit(ObjectKind::View))) << label;
        EXPECT_FALSE(logic.controls.IsEnabled(KindLabelId(ObjectKind::View))) << label;
        EXPECT_EQ(logic.texts[DropEdit(ObjectKind::View)], "") << label;
        // No edit has had the focus yet, so Browse would have no target.
        EXPECT_FALSE(logic.controls.IsEnabled(kBrowse)) << label;
    }
}

TEST_F(FileOptionsLogicTest, DropOptionTransitionsKeepTheNamesOfKindsThatTakeNoPart) {
    // Put straight into the options, since the edit for a kind that takes no part stays blank. It
    // is there to show that Ok does not write that blank over the stored name.
    options.dropNames[ObjectKind::View] = "/keep/views_drop.sql";
    CFileOptionsLogic logic(options, selection);
    logic.Initialise();
    // Stands for typed text. It has to survive two changes of drop option during which its edit is
    // blank, and reappear when separate drops are chosen again.
    logic.texts[DropEdit(ObjectKind::Table)] = "/scripts/dt.sql";
    logic.OnDropOption(CFileOptions::kDropsInCreate);
    EXPECT_EQ(logic.texts[DropEdit(ObjectKind::Table)], "");
    EXPECT_FALSE(logic.controls.IsEnabled(DropEdit(ObjectKind::Table)));
    EXPECT_FALSE(logic.controls.IsEnabled(kDropHeading));
    // Choosing the single file fills its edit with the stored name and moves the focus there, so
    // the user can type over it at once.
    logic.OnDropOption(CFileOptions::kSingleDropFile);
    EXPECT_EQ(logic.texts[kSingleDropEdit], "/scripts/rdrop.sql");
    EXPECT_EQ(logic.focusId, kSingleDropEdit);
    logic.texts[kSingleDropEdit] = "/scripts/alldrops.sql";
    // Leaving the single-file option blanks its edit but first keeps what was typed, which is why
    // Ok later returns "/scripts/alldrops.sql" although the edit is empty by then.
    logic.OnDropOption(CFileOptions::kSeparateDrops);
    EXPECT_EQ(logic.texts[kSingleDropEdit], "");
    EXPECT_EQ(logic.texts[DropEdit(ObjectKind::Table)], "/scripts/dt.sql");
    EXPECT_TRUE(logic.controls.IsEnabled(kDropHeading));
    ASSERT_TRUE(logic.Ok());
    const CFileOptions& result = logic.Options();
    EXPECT_EQ(result.dropNames[ObjectKind::Table], "/scripts/dt.sql");
    EXPECT_EQ(result.dropNames[ObjectKind::View], "/keep/views_drop.sql");
    EXPECT_EQ(result.singleDropFile, "/scripts/alldrops.sql");
    EXPECT_EQ(result.dropOption, CFileOptions::kSeparateDrops);
}

TEST_F(FileOptionsLogicTest, BrowseTitlesWithTheRoleAndThe83RuleRefusesAtOk) {
    CFileOptionsLogic logic(options, selection);
    logic.Initialise();
    EXPECT_FALSE(logic.OnBrowse());
    // The focused edit decides both the role text and where a browsed path goes; that role text is
    // also the caption of the file prompt.
    logic.OnEditFocus(DropEdit(ObjectKind::Procedure));
    EXPECT_EQ(logic.roleText, "Procedures' drop script");
    EXPECT_TRUE(logic.controls.IsEnabled(kBrowse));
    prompt.QueuePath("/Scripts/Long_Procedure_Drops.SQL");
    ASSERT_TRUE(logic.OnBrowse());
    EXPECT_EQ(prompt.Last().caption, "Procedures' drop script");
    EXPECT_EQ(prompt.Last().request.initialPath, "*.SQL");
    EXPECT_EQ(logic.texts[DropEdit(ObjectKind::Procedure)], "/Scripts/Long_Procedure_Drops.SQL");
    // The wait goes through the replaced clock, which adds it up without holding the test back.
    EXPECT_EQ(clock.TotalSleptMs(), 200u);
    // Turned on after browsing, so the long name gets into the edit and is caught at Ok.
    // "Long_Procedure_Drops" has 20 characters where 8.3 allows 8.
    Use83();
    int32_t refused = 0;
    // On refusal the out-parameter receives the id of the offending edit, so that the caller can
    // point to it. The default "d_tables" has exactly 8 characters and passes.
    EXPECT_FALSE(logic.Ok(&refused));
    EXPECT_EQ(refused, DropEdit(ObjectKind::Procedure));
    EXPECT_EQ(logic.Options().dropNames[ObjectKind::Table], "/scripts/d_tables.sql");
}

TEST_F(FileOptionsLogicTest, ResetNamesAsksFirst) {
    CFileOptionsLogic logic(options, selection);
    logic.Initialise();
    logic.texts[CreateEdit(ObjectKind::Rule)] = "/x/r.sql";
    // Answers are queued before the call that asks. Cancel must leave the typed name alone, and OK
    // replaces it with the default under the base directory.
    prompt.QueueAnswer(IDCANCEL);
    EXPECT_FALSE(logic.OnResetNames());
    EXPECT_EQ(logic.texts[CreateEdit(ObjectKind::Rule)], "/x/r.sql");
    prompt.QueueAnswer(IDOK);
    EXPECT_TRUE(logic.OnResetNames());
    EXPECT_EQ(logic.texts[CreateEdit(ObjectKind::Rule)], "/scripts/rules.sql");
    EXPECT_EQ(prompt.Messages().back(), "Advanced File Options|Reset file names to defaults ?");
}

// The ids come from a base plus the kind, so kinds 0 and 11 test the ends of the create range and
// that it does not run into the drop range. An id that is no script edit gives an empty text.
TEST(RoleText, NamesEveryEdit) {
    EXPECT_EQ(CFileOptionsLogic::RoleText(CreateEdit(0)), "Rules' create script");
    EXPECT_EQ(CFileOptionsLogic::RoleText(CreateEdit(11)), "User Messages' create script");
    EXPECT_EQ(CFileOptionsLogic::RoleText(DropEdit(1)), "Defaults' drop script");
    EXPECT_EQ(CFileOptionsLogic::RoleText(DropEdit(11)), "User Messages' drop script");
    EXPECT_EQ(CFileOptionsLogic::RoleText(kSingleDropEdit), "Single drop script");
    EXPECT_EQ(CFileOptionsLogic::RoleText(kBrowse), "");
}

TEST_F(DialogLogicTest, SaveDialogRefusesAnUnfit83NameAndKeepsTheReadersLimits) {
    CReleaseProfile profile;
    profile.path = "/p/profile1.rpf";
    CReleaseProfileSaveLogic logic(profile, nullptr);
    EXPECT_EQ(logic.fields.path, "/p/profile1.rpf");
    logic.fields.path = "/p/a_long_profile_name.rpf";
    // Longer than the edit limit on purpose. An overlong description is cut without a message,
    // whereas an unfit path is refused with one.
    logic.fields.description = std::string(600, 'd');
    Use83();
    // A refusal leaves the stored path as it was: "a_long_profile_name" has 19 characters before
    // the dot. "release", with 7, is accepted below.
    EXPECT_FALSE(logic.TakeIn());
    EXPECT_EQ(prompt.Count(), 1u);
    EXPECT_EQ(logic.Profile().path, "/p/profile1.rpf");
    logic.fields.path = "/p/release.rpf";
    ASSERT_TRUE(logic.TakeIn());
    EXPECT_EQ(logic.Profile().description.size(), kDescriptionEditLimit);
    // Without an image nothing is saved and no success is told.
    EXPECT_EQ(logic.SaveAfterClose(), 0);
    EXPECT_EQ(prompt.Count(), 1u);
}

TEST_F(DialogLogicTest, SaveDialogBrowseKeepsTheChosenCaseAndMarksThePathEdited) {
    CReleaseProfile profile;
    CReleaseProfileSaveLogic logic(profile, nullptr);
    prompt.QueuePath("/Profiles/Release.RPF");
    ASSERT_TRUE(logic.OnBrowse());
    EXPECT_EQ(prompt.Last().caption, "Save Profile as...");
    EXPECT_EQ(logic.fields.path, "/Profiles/Release.RPF");
    // The mark matters beyond this dialog: the extraction dialog replaces the profile path with a
    // name made from the database unless the path counts as edited.
    EXPECT_EQ(logic.Profile().pathEdited, 1);
}

// The limit counts bytes. The last letter of the longer sample takes two bytes in UTF-8, four in
// all, so a limit of 3 would split it and the cut moves back to 2.
TEST(ClipText, NeverCutsInsideACharacter) {
    EXPECT_EQ(ClipText("abc", 5), "abc");
    EXPECT_EQ(ClipText("abcdef", 3), "abc");
    EXPECT_EQ(ClipText("ab\xC3\xA9", 3), "ab");
    EXPECT_EQ(ClipText("ab\xC3\xA9", 4), "ab\xC3\xA9");
}

TEST(DetailsLogic, HeadingSizeAndEditsByReadOnly) {
    ProfileDetails details;
    details.database = "pubs";
    // A size of zero is shown as a new file and not as "0 bytes".
    details.fileSize = 0;
    CReleaseProfileDetailsLogic readOnly(details, true);
    EXPECT_EQ(readOnly.Heading(), "Load the following Profile ?");
    EXPECT_EQ(readOnly.SizeText(), "<new file>");
    // In read-only mode the texts handed over are ignored, so the details keep "pubs".
    readOnly.TakeIn("other", "text");
    EXPECT_EQ(readOnly.details.database, "pubs");

    details.fileSize = 1234;
    CReleaseProfileDetailsLogic editable(details, false);
    EXPECT_EQ(editable.Heading(), "Profile Information");
    EXPECT_EQ(editable.SizeText(), "1234 bytes");
    // Forty characters exceed the database limit, so the stored name is cut to kDatabaseEditLimit.
    editable.TakeIn(std::string(40, 'x'), "new text");
    EXPECT_EQ(editable.details.database, std::string(kDatabaseEditLimit, 'x'));
    EXPECT_EQ(editable.details.description, "new text");
}

// Keeps each text in order, so a test can tell an empty text that was set from no call at all.
class RecordingClipboard : public ClipboardSink {
public:
    void SetText(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

TEST_F(DialogLogicTest, DroppedObjectsGoToTheClipboardThroughAGlobalBlock) {
    RecordingClipboard clipboard;
    // An empty list still succeeds and sets an empty text. With entries, each line ends in CR LF,
    // the last one included.
    EXPECT_TRUE(CopyDroppedObjects({}, clipboard));
    EXPECT_TRUE(CopyDroppedObjects({"[Table]\t: dbo.gone", "[View]\t: dbo.old"}, clipboard));
    EXPECT_EQ(clipboard.texts,
              (std::vector<std::string>{"", "[Table]\t: dbo.gone\r\n[View]\t: dbo.old\r\n"}));
    // Baseline for the leak check. When the lock fails the block has already been allocated, so
    // the failure path has to free it for the count to return to this value.
    const std::size_t blocks = winapi::GlobalBlockCount();
    for (const winapi::GlobalCall call : {winapi::GlobalCall::Alloc, winapi::GlobalCall::Lock}) {
        winapi::FailNthGlobalCall(call, 1);
        EXPECT_FALSE(CopyDroppedObjects({"[Rule]\t: dbo.r"}, clipboard));
        EXPECT_EQ(prompt.Messages().back(), std::string("WARNING|") + kClipboardMemoryMessage);
        EXPECT_EQ(winapi::GlobalBlockCount(), blocks);
    }
    // Both texts come from the successful calls above; a failed copy must not reach the clipboard.
    EXPECT_EQ(clipboard.texts.size(), 2u);
}

}  // namespace
