// The Script Extraction dialog's logic without a server: the statement and
// output-mode rules, the default names, the Full/Custom questions, File
// Options by mode and the start of a run.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "extract/logic/dialog_settings.h"
#include "extract/logic/script_extraction_logic.h"
#include "foundation/catalogue/object_selection.h"
#include "foundation/profiles/release_profile.h"
#include "tests/support/fake_clock.h"
#include "tests/support/scripted_prompt.h"

namespace {

using namespace extraction_ids;

// Stands in for the owner of the profile and the run. It hands out its own profile by reference,
// so the tests see what the dialog writes straight in session.profile.
class FakeSession : public ExtractionDialogSession {
public:
    FakeSession() { profile.builtFromDatabase = 1; }
    CReleaseProfile& Profile() override { return profile; }
    // Null, as there is no server; the logic under test must get by without a connection.
    CServerConnection* Connection() override { return nullptr; }
    bool WriteBanners(bool createDirectory) override {
        // Recorded before the result is returned, so that a failed attempt counts as a call too.
        bannerCalls.push_back(createDirectory);
        return bannersWritten;
    }
    void StartRun() override { ++runs; }

    CReleaseProfile profile;
    bool bannersWritten = true;
    std::vector<bool> bannerCalls;
    int runs = 0;
};

class FakeDialogs : public ExtractionSubDialogs {
public:
    // Returns a new selection owned by the caller, or null for a cancelled dialog. The null must
    // leave the profile's selection as it was.
    std::unique_ptr<CObjectSelection> SelectObjects(CServerConnection*,
                                                    const CObjectSelection& selection) override {
        // Holds the states of the latest call. They are noted before the cancel test, so a
        // cancelled dialog can be checked as well.
        shownStates.clear();
        for (int32_t kind = 0; kind < kKindCount; ++kind) shownStates.push_back(selection.GetKindState(kind));
        if (!confirm) return nullptr;
        auto chosen = std::make_unique<CObjectSelection>(selection);
        // The dialog is handed a selection with every kind at none, so something is switched on
        // here to give a custom selection that is not empty.
        chosen->UpdateKindState(ObjectKind::View, CObjectSelection::kAll);
        return chosen;
    }
    std::unique_ptr<CFileOptions> EditFileOptions(const CFileOptions& options,
                                                  const CObjectSelection&) override {
        ++fileOptionRuns;
        auto edited = std::make_unique<CFileOptions>(options);
        // A visible change of value 2, from which the tests tell that the edited options were
        // taken over.
        edited->dropOption = CFileOptions::kSingleDropFile;
        return edited;
    }
    std::unique_ptr<CReleaseProfile> SaveProfile(const CReleaseProfile& profile,
                                                 CServerConnection*) override {
        auto copy = std::make_unique<CReleaseProfile>(profile);
        // Two lines, because the extraction dialog shows the first line of the description and the
        // test has to see the rest dropped.
        copy->description = "First line\r\nsecond line";
        copy->path = "/saved/here.rpf";
        return copy;
    }

    bool confirm = false;
    std::vector<int32_t> shownStates;
    int fileOptionRuns = 0;
};

class ScriptExtractionTest : public ::testing::Test {
protected:
    ScriptExtractionTest() {
        SetExtractDialogSettings(ExtractDialogSettings{});
        // Fourteen characters in mixed case, so that both the cutting and the lower-casing of the
        // 8.3 rule show up in the derived names.
        session.profile.database = "Bookshop_Sales";
        session.profile.path = "/Work/Profiles/profile1.rpf";
        CFileOptions& options = session.profile.GetFileOptions();
        // Precedes SetDefaultNames, so that the default file names are formed under this
        // directory.
        options.baseDirectory = "/Work/Out/";
        options.SetDefaultNames();
    }
    ~ScriptExtractionTest() override { SetExtractDialogSettings(ExtractDialogSettings{}); }

    // Replaces the whole settings object: both values are given each time, and the other settings
    // return to their defaults.
    void Settings(bool showWarnings, bool useNames83) {
        ExtractDialogSettings settings;
        settings.showWarnings = showWarnings;
        settings.useNames83 = useNames83;
        SetExtractDialogSettings(settings);
    }

    winapi::ScriptedPrompt prompt;
    winapi::PromptScope promptScope{prompt};
    winapi::FakeClock clock;
    winapi::ClockScope clockScope{clock};
    FakeSession session;
    FakeDialogs dialogs;
};

// Mode 0 is a single file, 1 is multiple files and 2 is a drop file plus a create file. Mode 2
// needs both statements, so clearing either one falls back to mode 0, while modes 0 and 1 stay as
// they are.
TEST_F(ScriptExtractionTest, StatementsAndOutputModeGiveTheEnabledControls) {
    struct Case {
        int32_t mode;
        bool clearCreate;      // else clear drop
        int32_t create, drop;  // flags before the click
        bool start, single, dropCreate, edits;
        int32_t modeAfter;
    } cases[] = {
        // Both statements on, one cleared: the other holds.
        {0, true, 1, 1, true, true, false, true, 0},
        {1, false, 1, 1, true, true, false, true, 1},
        // Drop cleared in mode 2 gives Single File.
        {2, false, 1, 1, true, true, false, true, 0},
        {2, true, 1, 1, true, true, false, true, 0},
        // The last one cleared: nothing can start and the edits are empty.
        {0, true, 1, 0, false, false, false, false, 0},
        {1, false, 0, 1, false, false, false, false, 1},
    };
    for (const Case& c : cases) {
        const std::string label = std::to_string(c.mode) + (c.clearCreate ? " create" : " drop");
        // The session is shared by all the rows, so flags and mode are written afresh before each
        // logic is built and initialised.
        session.profile.GetFileOptions().createFlag = c.create;
        session.profile.GetFileOptions().dropFlag = c.drop;
        session.profile.GetFileOptions().outputMode = c.mode;
        CScriptExtractionLogic logic(session, dialogs);
        logic.Initialise();
        EXPECT_EQ(logic.controls.IsEnabled(kDropAndCreate), c.create != 0 && c.drop != 0) << label;
        if (c.clearCreate) {
            // The box is cleared first and the handler called second; the handler reads the new
            // value from the field.
            logic.fields.createFlag = 0;
            logic.OnCreateStatements();
        } else {
            logic.fields.dropFlag = 0;
            logic.OnDropStatements();
        }
        EXPECT_EQ(logic.controls.IsEnabled(kStart), c.start) << label;
        EXPECT_EQ(logic.controls.IsEnabled(kSingleFile), c.single) << label;
        EXPECT_EQ(logic.controls.IsEnabled(kMultipleFiles), c.single) << label;
        EXPECT_EQ(logic.controls.IsEnabled(kDropAndCreate), c.dropCreate) << label;
        EXPECT_EQ(logic.fields.outputMode, c.modeAfter) << label;
        // Output file and base directory are blanked together once neither statement is left.
        EXPECT_EQ(!logic.fields.outputFile.empty() && !logic.fields.baseDirectory.empty(), c.edits) << label;
        // The controls of the current mode stay visible even when nothing can start; they are just
        // disabled.
        for (int32_t id : CScriptExtractionLogic::ModeGroup(c.modeAfter)) {
            EXPECT_TRUE(logic.controls.IsShown(id)) << label << " " << id;
            EXPECT_EQ(logic.controls.IsEnabled(id), c.start) << label << " " << id;
        }
        // The names stay in the options while the edits are empty.
        EXPECT_FALSE(session.profile.GetFileOptions().singleOutputFile.empty()) << label;
        if (c.clearCreate) {
            // With no create scripts, drops cannot be placed inside them, so the option has to be
            // 0.
            EXPECT_EQ(session.profile.GetFileOptions().dropOption, 0) << label;
        }
    }
}

// Each mode has its own group of controls. Moving from mode 2 to mode 1 must hide the drop file
// edit as well as show File Options.
TEST_F(ScriptExtractionTest, OnlyTheCurrentModesGroupIsShown) {
    CScriptExtractionLogic logic(session, dialogs);
    logic.Initialise();
    logic.OnOutputMode(2);
    EXPECT_TRUE(logic.controls.IsShown(kCreateFile));
    EXPECT_TRUE(logic.controls.IsShown(kBrowse));
    EXPECT_FALSE(logic.controls.IsShown(kOutputFile));
    EXPECT_FALSE(logic.controls.IsShown(kFileOptions));
    logic.OnOutputMode(1);
    EXPECT_TRUE(logic.controls.IsShown(kFileOptions));
    EXPECT_FALSE(logic.controls.IsShown(kDropFile));
}

// Profile path and output file have separate edited flags, and each protects its own name. Under
// 8.3 "Bookshop_Sales" becomes "bookshop", its first eight characters in lower case, while the
// directory keeps its capitals.
TEST_F(ScriptExtractionTest, DefaultNamesFollowTheDatabaseUnlessEdited) {
    struct Case {
        bool useNames83;
        int32_t pathEdited, fileEdited;
        std::string path, output;
    } cases[] = {
        {false, 0, 0, "/Work/Profiles/Bookshop_Sales.rpf", "/Work/Out/Bookshop_Sales.sql"},
        // Under 8.3 only the generated names are cut and lower-cased.
        {true, 0, 0, "/Work/Profiles/bookshop.rpf", "/Work/Out/bookshop.sql"},
        {false, 1, 0, "/Work/Profiles/profile1.rpf", "/Work/Out/Bookshop_Sales.sql"},
        {true, 0, 1, "/Work/Profiles/bookshop.rpf", "/Work/Out/reverse.sql"},
    };
    for (const Case& c : cases) {
        Settings(true, c.useNames83);
        // Initialise writes the derived names back to the session, so both names and both flags
        // are reset for each row.
        session.profile.path = "/Work/Profiles/profile1.rpf";
        session.profile.pathEdited = c.pathEdited;
        session.profile.GetFileOptions().singleOutputFile = "/Work/Out/reverse.sql";
        session.profile.GetFileOptions().singleFileEdited = c.fileEdited;
        CScriptExtractionLogic logic(session, dialogs);
        logic.Initialise();
        EXPECT_EQ(session.profile.path, c.path);
        EXPECT_EQ(logic.fields.outputFile, c.output);
    }
    // Typing in Output File keeps the name from then on.
    Settings(true, false);
    session.profile.GetFileOptions().singleFileEdited = 0;
    CScriptExtractionLogic logic(session, dialogs);
    logic.Initialise();
    logic.fields.outputFile = "/Work/Out/mine.sql";
    // Marks the output file as edited. After the change of database the derivation passes over it,
    // yet renames the profile path, whose own flag is still 0.
    logic.OnOutputFileEdited();
    session.profile.database = "other";
    logic.DeriveDefaultNames();
    EXPECT_EQ(logic.fields.outputFile, "/Work/Out/mine.sql");
    EXPECT_EQ(session.profile.path, "/Work/Profiles/other.rpf");
}

TEST_F(ScriptExtractionTest, FullExtractionAsksByShowWarnings) {
    struct Case {
        bool showWarnings;
        int answer;
        bool full;
        std::size_t questions;
    } cases[] = {{true, IDOK, true, 1}, {true, IDCANCEL, false, 1}, {false, 0, true, 0}};
    for (const Case& c : cases) {
        Settings(c.showWarnings, false);
        prompt.Clear();
        session.profile.GetSelection().SelectAll(true);
        // Taking one kind out of a full selection makes it custom, so the dialog opens in mode 1
        // and the click on Full has something to ask about.
        session.profile.GetSelection().UpdateKindState(ObjectKind::Table, CObjectSelection::kNone);
        CScriptExtractionLogic logic(session, dialogs);
        logic.Initialise();
        EXPECT_EQ(logic.fields.selectionMode, 1);
        // An answer of 0 stands for a row in which no question is expected, so nothing is queued.
        if (c.answer != 0) prompt.QueueAnswer(c.answer);
        logic.fields.selectionMode = 0;
        logic.OnFullExtraction();
        EXPECT_EQ(prompt.Count(), c.questions);
        if (c.questions != 0) {
            EXPECT_NE(prompt.Last().text.find("full extraction option"), std::string::npos);
        }
        EXPECT_EQ(session.profile.GetSelection().IsFullExtraction(), c.full);
        // When the question is cancelled the radio button has already moved, so the logic has to
        // set it back to Custom and return the focus there.
        EXPECT_EQ(logic.fields.selectionMode, c.full ? 0 : 1);
        EXPECT_EQ(logic.focusId, c.full ? 0 : kCustomSelection);
    }
}

TEST_F(ScriptExtractionTest, CustomSelectionOnAFullExtractionStartsEmpty) {
    for (const bool confirm : {false, true}) {
        session.profile.GetSelection().SelectAll(true);
        dialogs.confirm = confirm;
        CScriptExtractionLogic logic(session, dialogs);
        logic.Initialise();
        logic.fields.selectionMode = 1;
        logic.OnCustomSelection();
        // The dialog is given an empty selection instead of the full one, so the user picks what
        // to include rather than taking things out.
        EXPECT_EQ(dialogs.shownStates, std::vector<int32_t>(kKindCount, CObjectSelection::kNone));
        // The emptied selection is not stored until the user confirms. A cancel leaves the full
        // extraction in force and moves mode and focus back to Full.
        EXPECT_EQ(session.profile.GetSelection().IsFullExtraction(), !confirm);
        EXPECT_EQ(logic.fields.selectionMode, confirm ? 1 : 0);
        EXPECT_EQ(logic.focusId, confirm ? kCustomSelection : kFullExtraction);
    }
}

TEST_F(ScriptExtractionTest, FileOptionsOnlyInMultipleFiles) {
    for (int32_t mode : {0, 1, 2}) {
        session.profile.GetFileOptions().outputMode = mode;
        session.profile.GetFileOptions().dropOption = 0;
        dialogs.fileOptionRuns = 0;
        CScriptExtractionLogic logic(session, dialogs);
        logic.Initialise();
        // Outside multiple files this call does nothing: the dialog is not opened and the drop
        // option stays 0.
        logic.OnFileOptions();
        EXPECT_EQ(dialogs.fileOptionRuns, mode == 1 ? 1 : 0);
        EXPECT_EQ(session.profile.GetFileOptions().dropOption, mode == 1 ? 2 : 0);
    }
}

TEST_F(ScriptExtractionTest, SaveTakesTheHeaderBackAndBrowseFollowsTheMode) {
    CScriptExtractionLogic logic(session, dialogs);
    logic.Initialise();
    // The saved copy returns with a new path and description, and the dialog takes both over.
    logic.OnSave();
    EXPECT_EQ(session.profile.path, "/saved/here.rpf");
    EXPECT_EQ(logic.fields.description, "First line");

    logic.OnOutputMode(1);
    prompt.QueuePath("/Other/Base/");
    ASSERT_TRUE(logic.OnBrowse());
    EXPECT_EQ(prompt.Last().caption, "Base Directory");
    // Choosing another base directory also rebuilds the file names of the kinds under it, not just
    // the directory edit.
    EXPECT_EQ(session.profile.GetFileOptions().createNames[ObjectKind::Table], "/Other/Base/tables.sql");
    logic.OnOutputMode(2);
    // In mode 2 there are two file edits, so the one that last had the focus decides the caption
    // and receives the path.
    logic.OnFileEditFocus(kDropFile);
    prompt.QueuePath("/Other/drops.sql");
    ASSERT_TRUE(logic.OnBrowse());
    EXPECT_EQ(prompt.Last().caption, "Dropping File");
    EXPECT_EQ(logic.fields.dropFile, "/Other/drops.sql");
    // No path is queued this time, so the prompt acts as cancelled and the earlier file name must
    // stay.
    EXPECT_FALSE(logic.OnBrowse());
    EXPECT_EQ(logic.fields.dropFile, "/Other/drops.sql");
}

TEST_F(ScriptExtractionTest, StartWritesTheBannersAndAnUnfitNameStops) {
    Settings(true, true);
    CScriptExtractionLogic logic(session, dialogs);
    logic.Initialise();
    // "much_too_long" has 13 characters and breaks the 8.3 rule. The check comes before the
    // banners are written, so a refused name leaves no files behind.
    logic.fields.outputFile = "/work/out/much_too_long.sql";
    EXPECT_FALSE(logic.OnStart());
    EXPECT_TRUE(session.bannerCalls.empty());
    EXPECT_EQ(logic.focusId, kOutputFile);
    logic.fields.outputFile = "/work/out/short.sql";
    // A failure to write the banners has to stop the start as well, although the name is now
    // acceptable.
    session.bannersWritten = false;
    EXPECT_FALSE(logic.OnStart());
    session.bannersWritten = true;
    EXPECT_TRUE(logic.OnStart());
    // Two entries, one from the failed attempt and one from the successful one; the refused name
    // added none. Both calls ask for the directory to be created.
    EXPECT_EQ(session.bannerCalls, (std::vector<bool>{true, true}));
    EXPECT_EQ(session.profile.GetFileOptions().singleOutputFile, "/work/out/short.sql");
}

}  // namespace
