// Tests of the Release Profile Manager without widgets: its list, Browse, Edit,
// Rename, Delete and runs.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "extract/logic/manager/delta_scripts.h"
#include "foundation/core/file_utils.h"
#include "manager_fixture.h"

namespace managertest {
namespace {

using ProfileManagerFiles = ManagerTest;

// Stops Build Delta Scripts at the connection choice, counting it.
class DeltaRecorder : public DeltaScriptsHost {
public:
    CServerConnection* ChooseConnection() override {
        ++chosen;
        return nullptr;
    }
    bool RunDeltaDialogs(CServerConnection&, ComparisonDatabaseForm&, DeltaScriptForm&) override {
        return false;
    }
    void DeleteConnection(CServerConnection*) override {}
    void CloseManager() override {}
    ExtractionWindow* OpenReportWindow(CServerConnection&) override { return nullptr; }
    void RepaintReport(ExtractionWindow&) override {}
    void SetLastOutputFile(ExtractionWindow&, const std::string&) override {}
    CExtractionSession* AttachSession(ExtractionWindow&) override { return nullptr; }
    bool AskAssignments(CBcpJob&, const std::vector<CBcpColumn>&) override { return false; }
    void HandOverScripts(const std::vector<std::string>&, CServerConnection&, const std::string&) override {}
    // The interface hands out a reference, so the value needs a member that lives as long as the
    // recorder.
    int32_t& ExecuteScripts() override { return execute; }

    int chosen = 0;
    int32_t execute = 0;
};

// Header bytes alone, with the given version stamped in, for files whose acceptance turns on the
// version or the extension.
std::string ProfileBytes(int version) {
    return profiletest::Header(version, "pubs", 0, 0).data;
}

// Six entries are made and four are listed. The extension matches in either case (b.RPF); a file
// that matches but cannot be read as a profile still gets a line, marked invalid; other.txt and
// the folder dir.rpf get none.
TEST_F(ProfileManagerFiles, LinesHoldEveryMatchingFileAndButtonsFollowTheSelection) {
    SaveProfile("a.rpf", "pubs", "first line\r\nsecond");
    SaveProfile("b.RPF", "sales", "one\ntwo");
    folder.Write("junk.rpf", "not a profile at all, just some bytes");
    // One above the version 0x3603 that the saved profiles carry. Such a file is listed as invalid
    // with version 0, not with the number found in it.
    folder.Write("next.rpf", ProfileBytes(0x3604));
    // The version is the accepted one, so only the extension keeps this file out.
    folder.Write("other.txt", ProfileBytes(0x3603));
    std::filesystem::create_directory(folder.Path("dir.rpf"));

    ProfileManager m = Manager();
    ASSERT_EQ(m.Lines().size(), 4u);
    struct Line {
        const char* name;
        const char* text;
        uint16_t version;
    };
    // The fields are split by tabs, and the last holds only the first line of the description,
    // whether it ends in "\r\n" as in a.rpf or in "\n" as in b.RPF.
    const Line expected[] = {
        {"a.rpf", "a.rpf\tpubs\tDec 29, 2026\tfirst line", 0x3603},
        {"b.RPF", "b.RPF\tsales\tDec 29, 2026\tone", 0x3603},
        {"junk.rpf", "junk.rpf\t-\t-\t<invalid profile>", 0},
        {"next.rpf", "next.rpf\t-\t-\t<invalid profile>", 0},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(m.Lines()[i].fileName, expected[i].name);
        EXPECT_EQ(m.Lines()[i].text, expected[i].text);
        EXPECT_EQ(m.Lines()[i].version, expected[i].version) << expected[i].name;
    }

    struct Case {
        std::vector<int> selected;
        ManagerButtons buttons;
    };
    // Edit needs exactly one line and a valid one; rename needs one line, valid or not; remove
    // needs at least one; start needs at least one and no invalid line among them, so {0, 1} may
    // start and {0, 3} may not.
    const Case cases[] = {
        {{}, {false, false, false, false, false}},    {{0}, {true, true, true, false, true}},
        {{2}, {false, true, true, false, false}},     {{0, 1}, {false, false, true, false, true}},
        {{0, 3}, {false, false, true, false, false}},
    };
    for (const Case& c : cases) {
        // The manager is shared by the cases, so the selection of the one before has to be cleared
        // first.
        for (int i = 0; i < 4; ++i) m.SetSelected(i, false);
        for (int i : c.selected) m.SetSelected(i, true);
        const ManagerButtons b = m.Buttons();
        SCOPED_TRACE(::testing::PrintToString(c.selected));
        EXPECT_EQ(b.edit, c.buttons.edit);
        EXPECT_EQ(b.rename, c.buttons.rename);
        EXPECT_EQ(b.remove, c.buttons.remove);
        EXPECT_FALSE(b.delta);
        EXPECT_EQ(b.start, c.buttons.start);
    }
    // With the program around Build Delta Scripts, its button follows one selection.
    DeltaRecorder recorder;
    m.SetDeltaHost(&recorder);
    for (const auto& [selected, delta] : std::vector<std::pair<std::vector<int>, bool>>{
             {{}, false}, {{0}, true}, {{2}, true}, {{0, 1}, false}}) {
        for (int i = 0; i < 4; ++i) m.SetSelected(i, false);
        for (int i : selected) m.SetSelected(i, true);
        EXPECT_EQ(m.Buttons().delta, delta) << ::testing::PrintToString(selected);
    }
    // An invalid profile is refused before anything else is asked.
    m.SelectOnly(2);
    prompt.Clear();
    m.OnBuildDeltaScripts();
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_NE(prompt.Messages()[0].find(kNoDifferentialInformation), std::string::npos);
    // The recorder was never asked for a connection, so the refusal came first.
    EXPECT_EQ(recorder.chosen, 0);
    m.SelectOnly(0);
    m.OnBuildDeltaScripts();
    EXPECT_EQ(recorder.chosen, 1) << "a valid profile goes on to the connection choice";

    EXPECT_EQ(ProfileManager::DefaultButton(ManagerFocus::PathEdit), 197);
    EXPECT_EQ(ProfileManager::DefaultButton(ManagerFocus::List), 277);
    EXPECT_EQ(ProfileManager::DefaultButton(ManagerFocus::Other), 1);
}

TEST_F(ProfileManagerFiles, BrowseTakesTheChosenMaskAndACancelChangesNothing) {
    ProfileManager m = Manager();
    const std::string before = m.PathMask();
    // No path has been queued, which the prompt plays as a cancelled dialog.
    EXPECT_FALSE(m.Browse());
    EXPECT_EQ(m.PathMask(), before);
    EXPECT_EQ(prompt.Last().request.title, "Select the path to your profiles");

    std::filesystem::create_directory(folder.Path("sub"));
    SaveProfile("p.rpf", "pubs", "d", true, folder.Path("sub"));
    // The dialog yields a folder with a pattern. Folder() then gives the part up to and including
    // the last slash.
    prompt.QueuePath(folder.Path("sub") + "/*.rpf");
    EXPECT_TRUE(m.Browse());
    EXPECT_EQ(m.Folder(), folder.Path("sub") + "/");
    ASSERT_EQ(m.Lines().size(), 1u);
    EXPECT_EQ(m.Lines()[0].fileName, "p.rpf");
}

// Follows an edit through to the disk: the description is changed in the dialog, confirmed and
// saved, then the file is loaded afresh and compared with the profile as it was before.
TEST_F(ProfileManagerFiles, EditOfTheDescriptionRewritesTheFileAndKeepsItsSections) {
    const std::string path = SaveProfile("a.rpf", "pubs");
    CReleaseProfile before;
    ASSERT_EQ(before.Load(nullptr, path, nullptr), 1);

    ProfileManager m = Manager();
    m.SelectOnly(0);
    // The text that the fixture's details dialog will hand back when OnEdit opens it.
    details.newDescription = "changed\r\ntext";
    m.OnEdit();

    // No answer is queued for the question, and the prompt's own answer lets the save go on; the
    // second box reports the result.
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_NE(Boxes()[0].find("Do you confirm the changes made\non the profile's information ?"),
              std::string::npos);
    EXPECT_NE(Boxes()[1].find("Profile sucessfully updated !"), std::string::npos);
    CReleaseProfile after;
    ASSERT_EQ(after.Load(nullptr, path, nullptr), 1);
    EXPECT_EQ(after.description, "changed\r\ntext");
    EXPECT_EQ(after.database, "pubs");
    // With the old description put back, equal fingerprints mean that the edit altered nothing
    // else they cover.
    after.description = before.description;
    EXPECT_EQ(profiletest::Fingerprint(after, folder), profiletest::Fingerprint(before, folder));
    // The line is built anew from the edited profile, with only the first line of the new
    // description, and it stays selected.
    EXPECT_EQ(m.Lines()[0].text, "a.rpf\tpubs\tDec 29, 2026\tchanged");
    EXPECT_TRUE(m.Lines()[0].selected);
    // Saving goes through a file with ".part" added to the name, which must not stay behind.
    EXPECT_FALSE(FileExists(path + ".part"));
}

TEST_F(ProfileManagerFiles, EditWithoutChangesOrConfirmationLeavesTheFile) {
    const std::string path = SaveProfile("a.rpf", "pubs");
    const std::string original = folder.Read("a.rpf");
    ProfileManager m = Manager();
    m.SelectOnly(0);
    m.OnEdit();  // nothing edited: no question
    EXPECT_TRUE(Boxes().empty());
    details.newDescription = "changed";
    // The refusal ends the edit after the question: one box, no report of success, and the same
    // bytes on disk.
    prompt.QueueAnswer(IDNO);
    m.OnEdit();
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(folder.Read("a.rpf"), original);
}

TEST_F(ProfileManagerFiles, AFailedSaveLeavesTheProfileByteIdentical) {
    const std::string path = SaveProfile("a.rpf", "pubs");
    const std::string original = folder.Read("a.rpf");
    // A folder under the temporary name makes the write fail for every user, root included, whom
    // missing write permission would not stop.
    std::filesystem::create_directory(path + ".part");  // the temporary file cannot be written

    ProfileManager m = Manager();
    m.SelectOnly(0);
    details.newDescription = "changed";
    m.OnEdit();

    EXPECT_EQ(folder.Read("a.rpf"), original);
    ASSERT_FALSE(Boxes().empty());
    // The confirmation comes before the save, so the error is looked for in the last box.
    EXPECT_NE(
        Boxes().back().find("Unable to update the specified file.\n\nPlease check the file system or the "
                            "file's attributes\nbefore retrying."),
        std::string::npos);
}

// Names are opened in the mask's folder, never in the working directory.
class ManagerFolders : public ManagerTest {
protected:
    // The working directory belongs to the whole process, so the old one is kept for the
    // destructor. EXPECT is used because ASSERT returns from its function and cannot be used in a
    // constructor.
    ManagerFolders() {
        char buffer[4096];
        if (::getcwd(buffer, sizeof buffer) != nullptr) previous_ = buffer;
        EXPECT_EQ(::chdir(elsewhere.root().c_str()), 0);
    }
    // This body runs before the members are destroyed, so the process has left the folder of
    // `elsewhere` by the time that object goes.
    ~ManagerFolders() override { (void)::chdir(previous_.c_str()); }

    ScratchFolder elsewhere;

private:
    std::string previous_;
};

TEST_F(ManagerFolders, EditAndDeleteTouchOnlyTheListedFolder) {
    SaveProfile("a.rpf", "pubs");
    // The same file name in the working directory: a bare "a.rpf" opened without the mask's folder
    // would reach this file, and the bystander comparisons would show it.
    SaveProfile("a.rpf", "sales", "the other one", true, elsewhere.root());
    const std::string bystander = elsewhere.Read("a.rpf");

    ProfileManager m = Manager();
    m.SelectOnly(0);
    details.newDescription = "edited here";
    m.OnEdit();
    CReleaseProfile edited;
    CCheckedFile file;
    // Reading the header is enough here, as it brings the description with it.
    ASSERT_NE(edited.ReadHeader(folder.Path("a.rpf"), file, false), 0);
    EXPECT_EQ(edited.description, "edited here");
    EXPECT_EQ(elsewhere.Read("a.rpf"), bystander);

    m.SelectOnly(0);
    m.OnDelete();
    EXPECT_FALSE(FileExists(folder.Path("a.rpf")));
    EXPECT_EQ(elsewhere.Read("a.rpf"), bystander);
}

// A refused name leaves the file and its line as they were; an accepted one moves the same bytes
// and changes the line in place.
TEST_F(ProfileManagerFiles, RenameTakesValidNewNamesOnly) {
    struct Case {
        const char* to;
        bool accepted;
        const char* message;
    };
    // "profile1" has eight characters before the point and passes, while "profile123" with ten
    // does not; an extension of four letters and a slash are refused too. "b.rpf" is a valid name,
    // but that file exists, so it fails later, at the renaming itself, with another message.
    const Case cases[] = {
        {"profile1.rpf", true, ""},
        {"newname", true, ""},
        {"profile123.rpf", false, "Invalid file name entered."},
        {"a.rpfx", false, "Invalid file name entered."},
        {"x/y", false, "Invalid file name entered."},
        {"b.rpf", false, "Error while renaming the file:\na.rpf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        // An accepted case leaves a file under its new name, so each case starts from an empty
        // folder.
        folder.Empty();
        SaveProfile("a.rpf", "pubs");
        SaveProfile("b.rpf", "sales");
        const std::string a = folder.Read("a.rpf");
        const std::string b = folder.Read("b.rpf");
        ProfileManager m = Manager();
        m.SelectOnly(Index(m, "a.rpf"));
        // The row is kept because the name will change. The line stays at this row after the
        // rename, even for "newname", which has no extension.
        const int index = m.Caret();
        renameTo = c.to;
        m.OnRename();
        if (c.accepted) {
            EXPECT_TRUE(Boxes().empty());
            EXPECT_EQ(folder.Read(c.to), a);
            EXPECT_FALSE(FileExists(folder.Path("a.rpf")));
            EXPECT_EQ(m.Lines()[index].fileName, c.to);
            EXPECT_EQ(m.Lines()[index].text, std::string(c.to) + "\tpubs\tDec 29, 2026\tfirst line");
            EXPECT_EQ(m.Lines()[index].version, 0x3603);
        } else {
            ASSERT_EQ(Boxes().size(), 1u);
            EXPECT_NE(Boxes()[0].find(c.message), std::string::npos) << Boxes()[0];
            EXPECT_EQ(folder.Read("a.rpf"), a);
            EXPECT_EQ(m.Lines()[index].fileName, "a.rpf");
        }
        // Holds in every case, above all for the one that aims at this very name: nothing is
        // overwritten.
        EXPECT_EQ(folder.Read("b.rpf"), b);
    }
}

// Deletion runs from the last line to the first: c.rpf goes, b.rpf fails, and a.rpf is never
// tried, although all three were selected and confirmed.
TEST_F(ProfileManagerFiles, DeleteWalksBackAndStopsAtTheFirstFailure) {
    SaveProfile("a.rpf", "pubs");
    SaveProfile("b.rpf", "pubs");
    SaveProfile("c.rpf", "pubs");
    ProfileManager m = Manager();
    for (int i = 0; i < 3; ++i) m.SetSelected(i, true);
    // b.rpf becomes a folder after the listing: its deletion fails.
    std::filesystem::remove(folder.Path("b.rpf"));
    std::filesystem::create_directory(folder.Path("b.rpf"));
    m.OnDelete();

    ASSERT_EQ(Boxes().size(), 2u);
    // The question names the files in list order, not in the order of deletion.
    EXPECT_NE(Boxes()[0].find("Please confirm the deletion of the file(s):\na.rpf\nb.rpf\nc.rpf\n"),
              std::string::npos);
    EXPECT_NE(Boxes()[1].find("Error while deleting the file:\nb.rpf"), std::string::npos);
    EXPECT_FALSE(FileExists(folder.Path("c.rpf")));
    EXPECT_TRUE(FileExists(folder.Path("a.rpf")));
    // Only the line of the deleted file is gone; the failed one and the untried one remain.
    ASSERT_EQ(m.Lines().size(), 2u);
    EXPECT_EQ(m.Lines()[0].fileName, "a.rpf");
    EXPECT_EQ(m.Lines()[1].fileName, "b.rpf");
}

TEST_F(ProfileManagerFiles, DeleteCancelledDeletesNothing) {
    SaveProfile("a.rpf", "pubs");
    ProfileManager m = Manager();
    m.SelectOnly(0);
    prompt.QueueAnswer(IDCANCEL);
    m.OnDelete();
    EXPECT_TRUE(FileExists(folder.Path("a.rpf")));
    EXPECT_EQ(m.Lines().size(), 1u);
}

// --- import --------------------------------------------------------------

struct Imported {
    std::string owner;
    std::string name;
};

// The objects of one kind in stored order; a kind without a list gives an empty vector. It also
// checks each record for being selected, so every caller tests that as well.
std::vector<Imported> ListOf(const CReleaseProfile& p, int32_t kind) {
    std::vector<Imported> out;
    CKindObjectList* list = p.GetSelection().GetKindList(kind);
    for (int32_t i = 0; list != nullptr && i < list->GetCount(); ++i) {
        out.push_back({list->GetAt(i)->owner, list->GetAt(i)->name});
        EXPECT_EQ(list->GetAt(i)->selected, 1);
    }
    return out;
}

TEST_F(ProfileManagerFiles, ImportBuildsANewProfileOfOneKind) {
    // Mixes line ends, an empty line, and names with and without an owner. The import dialog sees
    // all four lines, the empty one too, but only three become objects, and "proc2" gets the owner
    // dbo.
    folder.Write("names.txt", "dbo.proc1\r\nproc2\n\nsales.proc3\n");
    prompt.QueuePath(folder.Path("names.txt"));
    importInto = folder.Path("imp.rpf");
    ProfileManager m = Manager();
    m.OnImportFromFile();

    EXPECT_EQ(importedLines, (std::vector<std::string>{"dbo.proc1", "proc2", "", "sales.proc3"}));
    ASSERT_FALSE(Boxes().empty());
    EXPECT_NE(Boxes().back().find("Profile sucessfully created !"), std::string::npos);
    CReleaseProfile p;
    ASSERT_EQ(p.Load(nullptr, folder.Path("imp.rpf"), nullptr), 1);
    const std::vector<Imported> procs = ListOf(p, ObjectKind::Procedure);
    ASSERT_EQ(procs.size(), 3u);
    const Imported expected[] = {{"dbo", "proc1"}, {"dbo", "proc2"}, {"sales", "proc3"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(procs[i].owner, expected[i].owner);
        EXPECT_EQ(procs[i].name, expected[i].name);
    }
    // The kind imported into is the only one switched on in a new profile.
    for (int32_t kind = 0; kind < kKindCount; ++kind) {
        EXPECT_EQ(p.GetSelection().GetKindState(kind), kind == ObjectKind::Procedure ? 1 : 0) << kind;
    }
    EXPECT_EQ(p.includeFileOptions, 0);
    EXPECT_EQ(p.database, "master");
    EXPECT_EQ(p.description, "<imported profile>");
    ASSERT_EQ(m.Lines().size(), 1u);
    EXPECT_EQ(m.Lines()[0].fileName, "imp.rpf");
}

TEST_F(ProfileManagerFiles, ImportIntoAnExistingProfileKeepsItsRecords) {
    const std::string path = SaveProfile("a.rpf", "pubs");
    folder.Write("names.txt", "sales.orders\n");
    prompt.QueuePath(folder.Path("names.txt"));
    importInto = path;
    // Replaces the fixture's kind, since the saved profile already holds a table to be kept.
    importKind = ObjectKind::Table;
    ProfileManager m = Manager();
    m.OnImportFromFile();

    EXPECT_NE(Boxes().back().find("Profile sucessfully updated !"), std::string::npos);
    CReleaseProfile p;
    ASSERT_EQ(p.Load(nullptr, path, nullptr), 1);
    const std::vector<Imported> tables = ListOf(p, ObjectKind::Table);
    // The table from the saved profile stays first and the imported one is appended behind it.
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].name, "titles");
    EXPECT_EQ(tables[1].owner, "sales");
    EXPECT_EQ(tables[1].name, "orders");
    // Database and file options stay those of the existing profile; a new one gets "master" and 0
    // instead, as the test before shows.
    EXPECT_EQ(p.database, "pubs");
    EXPECT_EQ(p.includeFileOptions, 1);
}

TEST_F(ProfileManagerFiles, ImportIntoADamagedProfileIsRefusedAndTheFileKept) {
    const std::string path = SaveProfile("a.rpf", "pubs");
    std::string damaged = folder.Read("a.rpf");
    // Only the end is cut off, so the file still begins like a profile.
    damaged.resize(damaged.size() - 20);
    folder.Write("a.rpf", damaged);
    folder.Write("names.txt", "proc1\n");
    prompt.QueuePath(folder.Path("names.txt"));
    importInto = path;
    ProfileManager m = Manager();
    m.OnImportFromFile();

    // Compared with the damaged bytes, not the original ones: a refused import neither repairs nor
    // rewrites the file.
    EXPECT_EQ(folder.Read("a.rpf"), damaged);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_NE(Boxes().back().find("is damaged"), std::string::npos) << Boxes().back();
    // The refusal comes before the details dialog is shown.
    EXPECT_TRUE(details.shownDetails.empty());
}

TEST_F(ProfileManagerFiles, ImportOfAMissingFileIsTold) {
    prompt.QueuePath(folder.Path("none.txt"));
    ProfileManager m = Manager();
    m.OnImportFromFile();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].find("Unable to open the specified data file !"), std::string::npos);
    // No lines were handed on, so the import dialog did not get that far.
    EXPECT_TRUE(importedLines.empty());
}

// --- start extraction(s) -------------------------------------------------

TEST_F(ProfileManagerFiles, StartRefusesAProfileWithoutFileOptions) {
    SaveProfile("a.rpf", "pubs");
    // The fourth argument saves this profile without its file options.
    SaveProfile("b.rpf", "sales", "d", false);
    ProfileManager m = Manager();
    m.SetSelected(0, true);
    m.SetSelected(1, true);
    m.OnStartExtractions();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].find("The profile 'b.rpf' has been created without\noutput file names."),
              std::string::npos);
    // No run was opened, not even for a.rpf, which has file names: the whole selection is checked
    // before the first extraction.
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(run.calls.empty());
}

TEST_F(ProfileManagerFiles, StartRunsEveryProfileInlineOrWithOneXrefFile) {
    struct Case {
        const char* name;
        int profiles;
        const char* xrefPath;  // null: the dialog is cancelled
        std::vector<std::string> calls;
    };
    // One profile is run with its constraints inline and needs no X-ref path. For two, a cancelled
    // dialog falls back to the same inline runs. With a path, the X-ref file is set up first,
    // every run has inline off and is followed by an append, and at the end inline is switched on
    // again.
    const Case cases[] = {
        {"one profile", 1, nullptr, {"load a.rpf", "inline on", "banners", "run"}},
        {"xref cancelled",
         2,
         nullptr,
         {"load a.rpf", "inline on", "banners", "run", "load b.rpf", "inline on", "banners", "run"}},
        {"xref file",
         2,
         "x.sql",
         {"xref X", "load a.rpf", "inline off", "banners", "run", "append", "load b.rpf", "inline off",
          "banners", "run", "append", "report", "inline on"}},
    };
    SaveProfile("a.rpf", "pubs");
    SaveProfile("b.rpf", "sales");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run.calls.clear();
        prompt.Clear();
        closed = 0;
        // A new manager for each case starts with nothing selected.
        ProfileManager m = Manager();
        for (int i = 0; i < c.profiles; ++i) m.SetSelected(i, true);
        if (c.xrefPath != nullptr) prompt.QueuePath(c.xrefPath);
        m.OnStartExtractions();
        std::vector<std::string> expected = c.calls;
        // The scratch folder is known only at run time, so "xref X" stands in the table for the
        // full path. The relative "x.sql" is expected back joined to the profiles' folder.
        for (std::string& call : expected) {
            if (call == "xref X") call = "xref " + folder.root() + "/" + c.xrefPath;
        }
        EXPECT_EQ(run.calls, expected);
        // The manager is closed once per start, not once per profile.
        EXPECT_EQ(closed, 1);
    }
}

}  // namespace
}  // namespace managertest
