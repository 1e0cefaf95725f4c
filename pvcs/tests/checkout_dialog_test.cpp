// The check-out, revision list, script-building and target database dialog
// logic over fake hosts, with the prompt service scripted.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "foundation/settings/tests/settings_fixture.h"
#include "pvcs/logic/checkout_dialog_logic.h"
#include "pvcs/logic/script_build_dialog_logic.h"

namespace {

// Noon is the default hour so a one-hour clock change cannot push the result into a neighbouring
// day. The tm_isdst value of -1 lets mktime decide whether summer time applies on that date.
std::time_t Local(int year, int month, int day, int hour = 12) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

// One input for ReadDate and its outcome. An empty expected value means the text must be refused,
// not completed from today.
struct DateCase {
    int32_t order;
    const char* text;
    std::optional<std::tuple<int, int, int>> expected;  // year, month, day
};

TEST(CheckOutDate, FieldsAreReadInTheDateOrderAndMissingOnesAreToday) {
    // 29 December is unlike the months and days typed in the partial inputs, so a field filled in
    // from today stands out: "4" in order 0 gives 29 April 2026, and "2025" in order 2 gives 29
    // December 2025.
    const CivilDate today{2026, 12, 29};
    using T = std::tuple<int, int, int>;
    // A missing later field falls back to today, but a blank first field refuses the whole text,
    // as "/5/2026" and "" show. Ranges are checked against the calendar: 29 February passes in
    // 2024 and fails in 2025, and 31 April fails.
    const std::vector<DateCase> cases = {
        {0, "03/05/2026", T{2026, 3, 5}},
        {1, "03/05/2026", T{2026, 5, 3}},
        {2, "2026/03/05", T{2026, 3, 5}},
        {7, "03/05/2026", T{2026, 3, 5}},  // any other order is month/day/year
        {0, "3/5", T{2026, 3, 5}},         // the year stays today's
        {0, "3/", T{2026, 3, 29}},         // nothing after the "/" keeps the rest
        {0, "4", T{2026, 4, 29}},
        {2, "2025", T{2025, 12, 29}},
        {0, " 3x/ 5y/2026z", T{2026, 3, 5}},  // blanks skipped, reading stops at a non-digit
        {0, "3/5/26", T{2026, 3, 5}},         // two-digit years fall in 1970-2069
        {0, "3/5/69", T{2069, 3, 5}},
        {0, "3/5/70", T{1970, 3, 5}},
        {1, "29/2/2024", T{2024, 2, 29}},
        {1, "29/2/2025", std::nullopt},
        {0, "13/1/2026", std::nullopt},
        {0, "0/1/2026", std::nullopt},
        {0, "/5/2026", std::nullopt},
        {2, "2026/4/31", std::nullopt},
        {0, "", std::nullopt},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " order " + std::to_string(c.order));
        const auto date = ReadDate(c.text, c.order, today);
        // The assertion has to stop the test here: if a date came back where none was expected,
        // the comparison below would dereference an empty optional.
        ASSERT_EQ(date.has_value(), c.expected.has_value());
        if (date) {
            EXPECT_EQ(T(date->year, date->month, date->day), *c.expected);
        }
    }
}

// Stands in for the archive access and the nested revision list dialog. It records what the dialog
// logic asks for and answers from values the test sets beforehand, so a test can check both the
// number of calls and their arguments.
class FakeCheckOutHost : public CheckOutHost {
public:
    // The filter is recorded before the list is filled, so the size of filters counts attempts,
    // including those that find nothing. The filter does not influence the entries: each archive
    // gives one at revision 1.2 with an empty third argument, and its last is the name after the
    // final slash. The result is false when the list stays empty.
    bool BuildRevisionList(const CRevisionFilter& filter, CRevisionList& list) override {
        filters.push_back(filter);
        for (const std::string& a : archives)
            list.push_back(std::make_unique<CRevisionEntry>(a, "1.2", "", a.substr(a.rfind('/') + 1)));
        return !list.empty();
    }
    // The rows are captured before onList runs, so shownRows holds the list as first presented.
    // Each call consumes one answer from the front, and once none are left the dialog ends as if
    // Back had been chosen.
    bool RunRevisionList(CRevisionListDialogLogic& dialog) override {
        ++listDialogs;
        shownRows.push_back(dialog.Rows());
        if (onList) onList(dialog);
        const bool start = answers.empty() ? false : answers.front();
        if (!answers.empty()) answers.erase(answers.begin());
        return start;
    }
    // A path with "bad" anywhere in it plays an archive whose tip cannot be read and yields null.
    // Other paths give revision 1.7 by bob, which differs from the 1.2 of the built list, so an
    // added row can be told from an original one.
    std::unique_ptr<CRevisionEntry> ReadArchiveTip(const std::string& archive) override {
        if (archive.find("bad") != std::string::npos) return nullptr;
        return std::make_unique<CRevisionEntry>(archive, "1.7", "bob", "x.pro");
    }
    // Flattens a build request into one string: list size, directory and script, with " bcp"
    // appended only when the flag is set. An expected string without that suffix therefore also
    // proves the flag was false.
    void BuildFromArchives(CRevisionList& list, const std::string& directory, const std::string& script,
                           bool bcp) override {
        builds.push_back(std::to_string(list.size()) + " " + directory + " " + script + (bcp ? " bcp" : ""));
    }

    std::vector<std::string> archives = {"/a/x.pro,v", "/a/y.pro,v"};
    std::vector<bool> answers;  // per revision list dialog: Start or Back
    // Acts as the user while the list dialog is open: it can change the dialog before the answer
    // is returned to the caller.
    std::function<void(CRevisionListDialogLogic&)> onList;
    std::vector<CRevisionFilter> filters;
    std::vector<std::vector<std::string>> shownRows;
    std::vector<std::string> builds;
    int listDialogs = 0;
};

// GoogleTest creates a new fixture object for each test, so the recorded calls and scripted
// answers in host start empty every time.
class CheckOutDialogTest : public SettingsTest {
protected:
    // Three attribute names give three filter rows, 0 to 2, and the row numbers in the tests rely
    // on that. The clock is fixed at 29 December 2026, which makes the proposed date 30 December.
    // An empty name list gives a dialog without attribute filters.
    CheckOutSetup MakeSetup(std::vector<std::string> names = {"Release", "Owner", "Ticket"}) {
        CheckOutSetup s;
        s.archiveDirectories = "/a";
        s.workfileDirectory = root + "/work";
        s.attributeNames = std::move(names);
        s.now = Local(2026, 12, 29);
        return s;
    }
    FakeCheckOutHost host;
};

TEST_F(CheckOutDialogTest, DefaultsComeFromTheSessionAndTomorrowInTheDateOrder) {
    // Day 30 cannot be a month, so a swapped day and month would show up in the text.
    struct Case {
        int32_t order;
        const char* date;
    };
    for (const Case c : {Case{0, "12/30/2026"}, Case{1, "30/12/2026"}, Case{2, "2026/12/30"}}) {
        CheckOutSetup s = MakeSetup();
        s.dateOrder = c.order;
        CCheckOutDialogLogic dialog(s, host);
        EXPECT_EQ(dialog.fields.revisionDate, c.date);
        EXPECT_EQ(dialog.fields.archiveDirectories, "/a");
        EXPECT_EQ(dialog.fields.archiveMask, "*.*");
        EXPECT_EQ(dialog.fields.revisionMode, kRevisionTip);
        EXPECT_TRUE(dialog.fields.buildBcpData);
        EXPECT_TRUE(dialog.IsPanelShown());
        EXPECT_EQ(dialog.SelectedRow(), 0);
        EXPECT_FALSE(dialog.IsResetEnabled());
    }
    CCheckOutDialogLogic bare(MakeSetup({}), host);
    EXPECT_FALSE(bare.IsPanelShown()) << "no definitions: collapsed";
    EXPECT_FALSE(bare.IsPanelToggleEnabled());
}

TEST_F(CheckOutDialogTest, TypedNumbersItemsAndLabelsSwitchTheMode) {
    CCheckOutDialogLogic dialog(MakeSetup(), host);
    dialog.TypeRevision("1.3");
    EXPECT_EQ(dialog.fields.revisionMode, kRevisionTyped);
    EXPECT_EQ(dialog.Filter().revisionText, "1.3");
    dialog.ChooseRevisionMode(kRevisionTipAboveLabel);
    EXPECT_EQ(dialog.fields.revisionMode, kRevisionTipAboveLabel);
    // Assigning the field does not switch anything by itself. LabelEdited is the notification that
    // makes the logic look at the new label, so the two steps belong together in this order.
    dialog.fields.versionLabel = "R1";
    dialog.LabelEdited();
    EXPECT_EQ(dialog.fields.revisionMode, kRevisionTipAboveLabel) << "only the tip mode switches";
    dialog.ChooseRevisionMode(kRevisionTip);
    dialog.LabelEdited();
    EXPECT_EQ(dialog.fields.revisionMode, kRevisionByLabel);
    EXPECT_EQ(dialog.RevisionComboText(), "<identified by label>");
    // The label has to be emptied before the tip mode is chosen again. Otherwise LabelEdited would
    // find "R1" and switch to the label mode, as it did just above.
    dialog.fields.versionLabel.clear();
    dialog.ChooseRevisionMode(kRevisionTip);
    dialog.LabelEdited();
    EXPECT_EQ(dialog.fields.revisionMode, kRevisionTip) << "an emptied label switches nothing";
}

TEST_F(CheckOutDialogTest, ValidationNamesTheFirstBlankOrWrongField) {
    using F = CCheckOutDialogLogic::Field;
    // Each case starts from a valid default form and breaks it in one way, so the reported field
    // can be traced to that change. F::None means the form is accepted without a message box.
    struct Case {
        const char* why;
        std::function<void(CheckOutFields&)> change;
        F field;
        const char* message;  // nullptr: no box
    };
    const std::vector<Case> cases = {
        {"defaults", [](CheckOutFields&) {}, F::None, nullptr},
        {"no archives", [](CheckOutFields& f) { f.archiveDirectories.clear(); }, F::ArchiveDirectories,
         kMandatoryBlankText},
        {"no mask", [](CheckOutFields& f) { f.archiveMask.clear(); }, F::ArchiveMask, kMandatoryBlankText},
        {"no workfile folder", [](CheckOutFields& f) { f.workfileDirectory.clear(); }, F::WorkfileDirectory,
         kMandatoryBlankText},
        {"label mode without label", [](CheckOutFields& f) { f.revisionMode = kRevisionLabelOrAbove; },
         F::Label, kMandatoryBlankText},
        {"date mode without date",
         [](CheckOutFields& f) {
             f.revisionMode = kRevisionLatestBeforeDate;
             // The date is filled in by default, so it must be cleared to reach the blank check.
             f.revisionDate.clear();
         },
         F::Date, kMandatoryBlankText},
        {"typed mode without number", [](CheckOutFields& f) { f.revisionMode = kRevisionTyped; }, F::Revision,
         kMandatoryBlankText},
        {"only if newer in the date mode",
         [](CheckOutFields& f) {
             // The default date is valid here, so the complaint concerns the combination of the
             // two settings. It is reported on the revision field, not on the date.
             f.revisionMode = kRevisionLatestBeforeDate;
             f.onlyIfNewer = true;
         },
         F::Revision, kOnlyIfNewerText},
        {"impossible date",
         [](CheckOutFields& f) {
             f.revisionMode = kRevisionLatestBeforeDate;
             f.revisionDate = "2/30/2026";
         },
         F::Date, kBadDateText},
        {"impossible date read by Only if Newer",
         [](CheckOutFields& f) {
             // The mode is still the tip here, where a wrong date is otherwise ignored. Setting
             // Only if Newer is what makes the date count.
             f.onlyIfNewer = true;
             f.revisionDate = "13/1/2026";
         },
         F::Date, kBadDateText},
        {"the date is not read in the tip mode", [](CheckOutFields& f) { f.revisionDate = "13/1/2026"; },
         F::None, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Boxes recorded for the previous case would spoil the counts below.
        prompt.Clear();
        CCheckOutDialogLogic dialog(MakeSetup(), host);
        c.change(dialog.fields);
        EXPECT_EQ(dialog.Validate(), c.field);
        if (c.message == nullptr) {
            EXPECT_EQ(prompt.Count(), 0u);
        } else {
            ASSERT_EQ(prompt.Count(), 1u);
            EXPECT_EQ(prompt.Last().text, c.message);
            // The type value combines buttons and icon in one number, and the mask leaves just the
            // icon bits to compare.
            EXPECT_EQ(prompt.Last().type & MB_ICONMASK, MB_ICONSTOP);
        }
    }
}

TEST_F(CheckOutDialogTest, SetRegistersAndMovesOnWrappingToTheFirstRow) {
    CCheckOutDialogLogic dialog(MakeSetup(), host);
    dialog.fields.filterValue = "3.6";
    dialog.ValueEdited();
    EXPECT_EQ(dialog.fields.clause, kClauseIs) << "a value under \"not set\" becomes \"is\"";
    dialog.Set();
    EXPECT_EQ(dialog.SelectedRow(), 1);
    EXPECT_TRUE(dialog.IsResetEnabled());
    // Set has already registered the value of row 0, so nothing is pending and this move asks no
    // question. The count of zero prompts at the end confirms it.
    dialog.SelectRow(2);
    dialog.fields.clause = kClauseEndsWith;
    dialog.fields.filterValue = "7";
    dialog.ClauseChanged();
    dialog.Set();
    EXPECT_EQ(dialog.SelectedRow(), 0) << "the last row wraps to the first";
    // Moving to a row loads its registered filter into the edit fields, so row 0 shows "3.6" again
    // instead of the "7" just typed for row 2.
    EXPECT_EQ(dialog.fields.filterValue, "3.6");
    EXPECT_EQ(dialog.FilterRows(), (std::vector<std::string>{"Release\tis\t\"3.6\"", "Owner\tnot set\t\"\"",
                                                             "Ticket\tends with\t\"7\""}));
    // The clauses and values are parallel lists with one entry per attribute. The untouched row 1
    // keeps its place as "not set" with an empty value, which keeps the later indexes in line with
    // the attribute names.
    const CRevisionFilter filter = dialog.Filter();
    EXPECT_EQ(filter.clauses, (std::vector<uint8_t>{kClauseIs, kClauseNotSet, kClauseEndsWith}));
    EXPECT_EQ(filter.filterValues, (std::vector<std::string>{"3.6", "", "7"}));
    EXPECT_EQ(prompt.Count(), 0u);
}

TEST_F(CheckOutDialogTest, AModifiedFilterIsRegisteredOnlyWhenTheUserSaysYes) {
    for (int answer : {IDYES, IDNO}) {
        prompt.Clear();
        // The answer must be queued before SelectRow, because that call asks the question and
        // needs the reply at once.
        prompt.QueueAnswer(answer);
        CCheckOutDialogLogic dialog(MakeSetup(), host);
        dialog.fields.filterValue = "abc";
        dialog.ValueEdited();
        dialog.SelectRow(2);
        ASSERT_EQ(prompt.Count(), 1u);
        EXPECT_EQ(prompt.Last().text, kPreviousFilterModifiedText);
        EXPECT_EQ(dialog.SelectedRow(), 2) << "the row the user chose stays chosen";
        EXPECT_EQ(dialog.FilterRows()[0],
                  answer == IDYES ? "Release\tis\t\"abc\"" : "Release\tnot set\t\"\"");
        // Both answers end the pending edit. Yes moves it into row 0 and No drops it, so leaving
        // row 2 afterwards would not ask about it again.
        EXPECT_FALSE(dialog.IsModified());
    }
}

TEST_F(CheckOutDialogTest, ResetClearsEveryFilterAfterTheQuestion) {
    CCheckOutDialogLogic dialog(MakeSetup(), host);
    dialog.fields.filterValue = "x";
    dialog.ValueEdited();
    dialog.Set();
    // Answering No must leave the registered filter of row 0 in place, which the next check relies
    // on. The Yes that follows clears it.
    prompt.QueueAnswer(IDNO);
    dialog.Reset();
    EXPECT_TRUE(dialog.HasAttributeFilter());
    prompt.QueueAnswer(IDYES);
    dialog.Reset();
    EXPECT_FALSE(dialog.HasAttributeFilter());
    EXPECT_FALSE(dialog.IsResetEnabled());
    // Set had moved the selection from row 0 to row 1, and Reset leaves it there.
    EXPECT_EQ(dialog.SelectedRow(), 1) << "the selected row is loaded again";
    EXPECT_EQ(prompt.Records()[0].text, kResetFiltersText);
}

TEST_F(CheckOutDialogTest, ArchiveDirectoriesAreAppendedOnceWithoutTheirFinalSlash) {
    struct Case {
        const char* list;
        const char* chosen;
        const char* expected;
    };
    // Entries are compared whole and without regard to case: "/b/" counts as the existing "/B",
    // while "/a" is added next to "/ab" although it is a prefix of it. The root "/" keeps its
    // slash, since trimming it would leave nothing, and an empty choice leaves the list alone.
    for (const Case c : {Case{"/a", "/b/", "/a;/b"}, Case{"", "/b", "/b"}, Case{"/a;/B", "/b/", "/a;/B"},
                         Case{"/ab;/c", "/a", "/ab;/c;/a"}, Case{"/a", "/", "/a;/"}, Case{"/a", "", "/a"}}) {
        CCheckOutDialogLogic dialog(MakeSetup(), host);
        dialog.fields.archiveDirectories = c.list;
        prompt.QueuePath(c.chosen);
        dialog.BrowseArchiveDirectory();
        EXPECT_EQ(dialog.fields.archiveDirectories, c.expected) << c.list << " + " << c.chosen;
    }
}

TEST_F(CheckOutDialogTest, TheMaskBrowseKeepsTheFileNameAndWarnsAboutASingleFile) {
    CCheckOutDialogLogic dialog(MakeSetup(), host);
    prompt.QueuePath("/a/sub/*.tab,v");
    dialog.BrowseArchiveMask();
    EXPECT_EQ(dialog.fields.archiveMask, "*.tab,v");
    EXPECT_EQ(prompt.Last().request.filter, kArchiveFilter);
    // The browse starts from the archive directory joined with the mask as it was before the
    // choice, still the default "*.*".
    EXPECT_EQ(prompt.Last().request.initialPath, "/a/*.*");
    prompt.QueuePath("/a/Authors.TAB,v");
    dialog.BrowseArchiveMask();
    EXPECT_EQ(dialog.fields.archiveMask, "Authors.TAB,v") << "a chosen name keeps its case";
    // The warning is shown after the file choice, so it is now the last prompt recorded.
    EXPECT_EQ(prompt.Last().text, kSingleFileMaskText);
    // A path ending in a slash has no file name to keep, so the mask falls back to "*.*".
    prompt.QueuePath("/a/");
    dialog.BrowseArchiveMask();
    EXPECT_EQ(dialog.fields.archiveMask, "*.*");
}

TEST_F(CheckOutDialogTest, BackReturnsWithTheSettingsAndStartBuildsWithTheChosenScript) {
    CCheckOutDialogLogic dialog(MakeSetup(), host);
    // Differs from the default of true, so the check after Back proves that the user's setting
    // survived. It also explains why the build string below has no " bcp" suffix.
    dialog.fields.buildBcpData = false;
    // The first list dialog ends with Back and the second with Start. The onList hook runs in
    // both, so the script name is chosen anew on the second pass.
    host.answers = {false, true};
    host.onList = [](CRevisionListDialogLogic& list) {
        list.SelectRow(0);
        list.outputScript = "/out/b.sql";
    };
    EXPECT_FALSE(dialog.OnStart()) << "Back keeps the dialog open";
    EXPECT_TRUE(host.builds.empty());
    EXPECT_FALSE(dialog.fields.buildBcpData);
    EXPECT_TRUE(dialog.OnStart());
    EXPECT_EQ(host.filters.size(), 2u) << "each Start builds the list again";
    EXPECT_EQ(host.builds, (std::vector<std::string>{"2 " + root + "/work /out/b.sql"}));

    // With no archives the list build fails before a list dialog opens: the dialog count stays at
    // 2, while the filter count rises to 3 because the attempt itself is recorded.
    host.archives.clear();
    EXPECT_FALSE(dialog.OnStart()) << "an empty list stays in the dialog";
    EXPECT_EQ(host.listDialogs, 2);

    dialog.fields.archiveDirectories.clear();
    EXPECT_FALSE(dialog.OnStart());
    EXPECT_EQ(host.filters.size(), 3u) << "an invalid form builds nothing";
}

TEST_F(CheckOutDialogTest, StartAsksAboutAModifiedFilterAndPassesIt) {
    CCheckOutDialogLogic dialog(MakeSetup(), host);
    dialog.fields.filterValue = "3.6";
    dialog.ValueEdited();
    prompt.QueueAnswer(IDYES);
    // No list dialog answer is queued, so the start ends as Back. That does not matter here,
    // because the filter reaches the host before the list dialog opens.
    dialog.OnStart();
    EXPECT_EQ(prompt.Records()[0].text, kCurrentFilterModifiedText);
    ASSERT_EQ(host.filters.size(), 1u);
    EXPECT_EQ(host.filters[0].clauses[0], kClauseIs);
    EXPECT_EQ(host.filters[0].filterValues[0], "3.6");
}

TEST_F(CheckOutDialogTest, DefaultScriptNamesSkipExistingFiles) {
    const std::string work = root + "/work";
    // The folder must exist first, since opening a file stream for writing does not create missing
    // directories.
    std::filesystem::create_directories(work);
    EXPECT_EQ(DefaultBuildScript(work), work + "/build001.sql");
    // An empty file is enough to occupy a name. With 001 and 002 taken, the next proposal is 003.
    std::ofstream(work + "/build001.sql") << "";
    std::ofstream(work + "/build002.sql") << "";
    EXPECT_EQ(DefaultBuildScript(work), work + "/build003.sql");
    // A trailing slash on the folder must not be doubled in the proposed path.
    EXPECT_EQ(DefaultBuildScript(work + "/"), work + "/build003.sql");
}

TEST_F(CheckOutDialogTest, TheRevisionListIsTrimmedAndExtended) {
    CRevisionList list;
    CRevisionFilter unused;
    host.BuildRevisionList(unused, list);
    // The dialog works on the caller's list itself, so the Remove and Add calls below show up
    // directly in list.size().
    CRevisionListDialogLogic dialog(list, root + "/work", "/a;/b", host);
    EXPECT_EQ(dialog.CountText(), "(2 revisions matching the criteria)");
    // The entry was built with an empty author, which the row shows as "-".
    EXPECT_EQ(dialog.Rows()[0], "/a/x.pro,v\t1.2\t-");
    EXPECT_EQ(dialog.outputScript, root + "/work/build001.sql");

    dialog.SelectRow(1);
    prompt.QueueAnswer(IDNO);
    dialog.Remove();
    EXPECT_EQ(list.size(), 2u);
    prompt.QueueAnswer(IDYES);
    dialog.Remove();
    EXPECT_EQ(dialog.SelectedRow(), 0) << "the last row removed: the new last is selected";
    prompt.QueueAnswer(IDYES);
    dialog.Remove();
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(dialog.IsStartEnabled());
    EXPECT_EQ(dialog.CountText(), "(0 revision matching the criteria)");

    // Starts a new series of prompts, so the earlier removal questions are no longer on record.
    prompt.Clear();
    prompt.QueuePath("/a/X.PRO,v");
    dialog.Add();
    EXPECT_TRUE(dialog.IsStartEnabled());
    // Of the two directories in "/a;/b", the file choice starts in the first.
    EXPECT_EQ(prompt.Last().request.initialPath, "/a");
    EXPECT_EQ(dialog.Rows(), (std::vector<std::string>{"/a/X.PRO,v\t1.7\tbob"}));
    // The same archive again (case ignored): No adds nothing, Yes a second row.
    prompt.QueuePath("/a/x.pro,v");
    // Add consumes the path first and then the answer to the duplicate question. Paths and answers
    // are queued separately, so both have to be in place before the call.
    prompt.QueueAnswer(IDNO);
    dialog.Add();
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(prompt.Last().text, kArchiveTwiceText);
    prompt.QueuePath("/a/x.pro,v");
    prompt.QueueAnswer(IDYES);
    dialog.Add();
    EXPECT_EQ(list.size(), 2u);
    // The added row goes to the end and becomes the selected one.
    EXPECT_EQ(dialog.SelectedRow(), 1);
    prompt.QueuePath("/a/bad,v");
    dialog.Add();
    EXPECT_EQ(list.size(), 2u) << "an archive whose tip cannot be read adds nothing";
}

TEST_F(CheckOutDialogTest, TheOutputBrowseStartsInTheScriptsFolder) {
    CRevisionList list;
    CRevisionListDialogLogic dialog(list, "/w", "", host);
    prompt.QueuePath("/o/Other.SQL");
    dialog.Browse();
    EXPECT_EQ(prompt.Last().request.initialPath, "/w/build001.sql");
    EXPECT_EQ(prompt.Last().request.defaultExtension, "SQL");
    EXPECT_EQ(dialog.outputScript, "/o/Other.SQL");
    // A bare name has no folder to start in, so the browse falls back to the extension pattern. No
    // path is queued for it, which plays a cancelled file choice.
    dialog.outputScript = "plain";
    dialog.Browse();
    EXPECT_EQ(prompt.Last().request.initialPath, "*.SQL");
    EXPECT_EQ(dialog.outputScript, "plain") << "a cancelled choice changes nothing";
}

// Stands in for the search for workfiles and for the build, recording each request as text. The
// search reports success only if the list is not empty.
class FakeBuildHost : public ScriptBuildHost {
public:
    bool BuildWorkfileList(const std::string& directory, const std::string& mask,
                           CRevisionList& list) override {
        asked.push_back(directory + " " + mask);
        // The mask is recorded but not applied: the names in files are returned as they stand.
        // Workfiles have no archive behind them, so the first three entry arguments stay empty.
        for (const std::string& f : files) list.push_back(std::make_unique<CRevisionEntry>("", "", "", f));
        return !list.empty();
    }
    void BuildFromWorkfiles(CRevisionList& list, const std::string& directory,
                            const std::string& script) override {
        builds.push_back(std::to_string(list.size()) + " " + directory + " " + script);
    }
    std::vector<std::string> files;
    std::vector<std::string> asked;
    std::vector<std::string> builds;
};

TEST_F(CheckOutDialogTest, ScriptBuildingProposesTheCurrentFolderAndBuildsWhatItFinds) {
    char cwd[4096];
    // getcwd returns null when the path does not fit the buffer. The test must stop then, because
    // the buffer would not hold a usable path.
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    // Hides the fixture's host of the same name, which has a different interface.
    FakeBuildHost host;
    CScriptBuildDialogLogic fromCwd("", host);
    EXPECT_EQ(fromCwd.fields.workfileDirectory, TrimDirectory(cwd));
    // Searching backwards from position 0 tests for a prefix. The number is left open because the
    // folder the tests run in may already hold build scripts.
    EXPECT_EQ(fromCwd.fields.outputScript.rfind(TrimDirectory(cwd) + "/build", 0), 0u);

    const std::string work = root + "/work";
    std::filesystem::create_directories(work);
    CScriptBuildDialogLogic dialog(work + "/", host);
    EXPECT_EQ(dialog.fields.workfileDirectory, work);
    EXPECT_EQ(dialog.fields.outputScript, work + "/build001.sql");
    prompt.QueuePath(work + "/Authors.tab");
    dialog.BrowseWorkfileMask();
    EXPECT_EQ(dialog.fields.workfileMask, "Authors.tab") << "the file name alone";
    EXPECT_EQ(prompt.Last().request.filter, kWorkfileFilter);
    // The file choice itself is the one prompt recorded. The mask browse of the check-out dialog
    // would add a warning here.
    EXPECT_EQ(prompt.Count(), 1u) << "no warning for a single file";

    // The files list is still empty, so the search fails and no build is recorded. That is why
    // builds holds a single entry after the second start.
    EXPECT_FALSE(dialog.OnStart()) << "nothing found: the dialog stays";
    host.files = {"authors.tab"};
    EXPECT_TRUE(dialog.OnStart());
    EXPECT_EQ(host.asked.back(), work + " Authors.tab");
    EXPECT_EQ(host.builds, (std::vector<std::string>{"1 " + work + " " + work + "/build001.sql"}));
}

// A server with three databases, of which "locked" refuses to be used. Each attempt is recorded
// before it is refused, and a refusal leaves the current database unchanged.
class FakeDatabases : public TargetDatabaseSource {
public:
    std::vector<std::string> DatabaseNames() override { return names; }
    std::string CurrentDatabase() const override { return current; }
    bool UseDatabase(const std::string& name) override {
        used.push_back(name);
        if (name == "locked") return false;
        current = name;
        return true;
    }
    std::vector<std::string> names = {"master", "Pubs2", "locked"};
    std::string current;
    std::vector<std::string> used;
};

TEST_F(CheckOutDialogTest, TheTargetDatabaseIsPreselectedAndRefusedWhenUnusable) {
    struct Case {
        const char* current;
        int32_t row;
    };
    // The current name "pubs" selects row 1 although the list has "Pubs2", so case is ignored and
    // a matching beginning is enough. A name without a match, or no name at all, selects row 0.
    for (const Case c : {Case{"pubs", 1}, Case{"tempdb", 0}, Case{"", 0}}) {
        FakeDatabases source;
        source.current = c.current;
        CPvcsTargetDatabaseLogic dialog(source);
        EXPECT_EQ(dialog.InitialRow(), c.row) << c.current;
        EXPECT_EQ(dialog.Database(), c.current) << "kept until OK";
    }
    FakeDatabases source;
    source.current = "master";
    CPvcsTargetDatabaseLogic dialog(source);
    // Row 2 is "locked". The refused choice shows a message and leaves "master" in place, so the
    // user can pick another row in the same dialog.
    EXPECT_FALSE(dialog.OnOK(2));
    EXPECT_EQ(prompt.Last().text, kDatabaseUnusableText);
    EXPECT_EQ(dialog.Database(), "master");
    EXPECT_TRUE(dialog.OnOK(1));
    EXPECT_EQ(dialog.Database(), "Pubs2");
    // Both attempts reached the source in the order they were made, and just the second one
    // changed the database.
    EXPECT_EQ(source.used, (std::vector<std::string>{"locked", "Pubs2"}));
}

}  // namespace
