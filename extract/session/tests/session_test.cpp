// Runs of the extraction session against the embedded server: the scripts of
// every kind byte for byte on each personality, the report, Cancel, file
// errors, the shared overwrite answer and the writers called alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/catalogue/object_kinds.h"
#include "foundation/core/confirm_overwrite.h"
#include "foundation/core/progress_view.h"
#include "session_fixture.h"
#include "tests/support/fixed_disk_space.h"

namespace sessiontest {
namespace {

using sqlbridge::embedded::kVersion1000;
using sqlbridge::embedded::kVersion490;
using sqlbridge::embedded::kVersion600;

// Every line gets its own line end, the last one too, so a text can be searched for across
// neighbouring report lines.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += l + "\r\n";
    return all;
}

// Compares whole outputs byte by byte, so a change in order, spacing or line ends fails as surely
// as a changed statement.
TEST_P(SessionTest, ScriptsOfEveryKindMatchTheGoldenFiles) {
    struct Case {
        int32_t mode;
        bool genPrint;
        const char* golden;
    };
    for (const Case& c : {Case{CFileOptions::kSingleFile, false, "single.sql"},
                          Case{CFileOptions::kSingleFile, true, "single_print.sql"},
                          Case{CFileOptions::kMultipleFiles, true, "per_kind_print.sql"}}) {
        SCOPED_TRACE(c.golden);
        // The report belongs to the fixture and is shared by the cases; without this the report of
        // the second case would begin with the lines of the first.
        report.lines.clear();
        auto session = MakeSession(c.mode, c.genPrint);
        // The last prompt shown, if there was one, is added to the failure, since a failed run may
        // have told its reason there.
        ASSERT_EQ(BannersAndRun(*session), 1) << (prompt.Count() ? prompt.Last().text : "");
        ExpectGolden(c.golden, Scripts(*session));
        if (c.mode == CFileOptions::kSingleFile && c.genPrint) {
            std::string lines = Joined(report.lines);
            // The scratch folder's path is no part of the expected report, so each occurrence
            // becomes a placeholder. The search starts from the beginning every time and ends
            // because the replacement does not contain the path.
            for (std::size_t at; (at = lines.find(folder.root())) != std::string::npos;)
                lines.replace(at, folder.root().size(), "<folder>");
            ExpectGolden("single_print.report", lines);
        }
        EXPECT_EQ(session->GetPrintCounter(), 0);
    }
}

// MakeSession leaves the drop flag at 0, so the drop-and-create mode has only its create file to
// fill, and that file must equal the single file to the byte.
TEST_P(SessionTest, OneCreateFileHoldsWhatTheSingleFileHolds) {
    auto single = MakeSession(CFileOptions::kSingleFile, true);
    ASSERT_EQ(BannersAndRun(*single), 1);
    auto creates = MakeSession(CFileOptions::kDropAndCreate, true);
    ASSERT_EQ(BannersAndRun(*creates), 1);
    EXPECT_EQ(ReadFile(creates->GetFileOptions().createFile),
              ReadFile(single->GetFileOptions().singleOutputFile));
}

TEST_P(SessionTest, ReportedByteCountsAreWhatEachKindWrote) {
    auto session = MakeSession(CFileOptions::kMultipleFiles, true);
    ASSERT_EQ(BannersAndRun(*session), 1);
    // Every kind's file: banner, section header, the counted statements and,
    // for a kind with nothing found, the placeholder after the count.
    std::vector<uint64_t> counted;
    for (const std::string& line : report.lines) {
        unsigned long n = 0;
        // sscanf answers 1 only when the line's fixed text matched up to the number and a number
        // was read, so all other report lines are passed over.
        if (std::sscanf(line.c_str(), "Total output        : %lu bytes.", &n) == 1) counted.push_back(n);
    }
    ASSERT_EQ(counted.size(), 12u);
    for (int32_t kind = 0; kind < kKindCount; ++kind) {
        const std::string text = ReadFile(session->GetFileOptions().GetCreateFile(kind));
        // Looks for the section header first and then for the end of its comment, so the banner's
        // own "go" is not taken for it. The pattern is 7 bytes long, and adding 7 moves to the
        // first counted byte.
        const std::size_t header = text.find("/\r\ngo\r\n", text.find("** Generated script (create)")) + 7;
        // A search that finds nothing gives npos, which wraps round to 6 when 7 is added. A real
        // match gives at least 7, so comparing with the same wrapped sum still tells the two
        // apart.
        ASSERT_NE(header, std::string::npos + 7);
        EXPECT_EQ(text.size() - header, counted[static_cast<std::size_t>(kind)]) << "kind " << kind;
        // Numbers restart at 1 in each file.
        if (text.find("[GY") != std::string::npos) {
            EXPECT_NE(text.find("[GY0001]"), std::string::npos) << kind;
        }
    }
}

// Each test above runs once per server version, with a suffix such as "v490" in its name.
INSTANTIATE_TEST_SUITE_P(Personalities, SessionTest,
                         ::testing::Values(kVersion490, kVersion600, kVersion1000),
                         [](const auto& info) { return VersionTag(info.param); });

// --- runs that stop -------------------------------------------------------------

class SessionRun : public SessionTest {};

TEST_P(SessionRun, CancelAtAnObjectEndsTheRunAndTheNextRunIsWhole) {
    auto whole = MakeSession(CFileOptions::kSingleFile, true);
    ASSERT_EQ(BannersAndRun(*whole), 1);
    // Read at once: the next session takes the same default names in the same folder and writes
    // over this file.
    const std::string expected = ReadFile(whole->GetFileOptions().singleOutputFile);

    report.lines.clear();
    auto session = MakeSession(CFileOptions::kSingleFile, true);
    // The view presses Cancel when the object line shows this view's name, so the run stops in the
    // middle of the script and not at its start.
    CancellingUi ui("v_orders");
    ProgressUi* previous = SetProgressUi(&ui);
    EXPECT_EQ(BannersAndRun(*session), 0);
    // Put back before the checks, since the object is local, and before the second run, which
    // would otherwise be cancelled at the same view.
    SetProgressUi(previous);
    ASSERT_FALSE(report.lines.empty());
    EXPECT_NE(report.lines.back().find("PROCESS CANCELLED BY USER at 10:05:07 (12/29/2026)"),
              std::string::npos);
    const std::string cancelled = ReadFile(session->GetFileOptions().singleOutputFile);
    // Cancel takes effect before the object's statement is written, though its name was already on
    // show.
    EXPECT_EQ(cancelled.find("create view v_orders"), std::string::npos);
    EXPECT_EQ(cancelled.find("Stored Procedures"), std::string::npos) << "no section after the cancelled one";
    // The cancel state is cleared when the run ends; the same session could not run again
    // otherwise.
    EXPECT_EQ(session->IsCancelled(), 0);

    EXPECT_EQ(BannersAndRun(*session), 1);
    // The second run writes the banners anew, so nothing of the cancelled script may remain in the
    // file.
    EXPECT_EQ(ReadFile(session->GetFileOptions().singleOutputFile), expected);
}

TEST_P(SessionRun, OnlyACompletedRunHandsItsScriptsOverWhenAsked) {
    std::vector<CExtractionSession*> handed;
    // The handler is shared by all sessions and refers to the local vector, so it has to be
    // removed before the test ends.
    CExtractionSession::SetScriptHandOver([&](CExtractionSession& s) {
        handed.push_back(&s);
        return 1;
    });
    struct Case {
        const char* what;
        int32_t executeScripts;
        const char* cancelAt;  // nullptr: the run completes
        std::size_t handed;
    };
    const Case cases[] = {
        {"completed, asked", 1, nullptr, 1},
        {"completed, not asked", 0, nullptr, 0},
        {"cancelled, asked", 1, "v_orders", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        handed.clear();
        settings.executeScripts = c.executeScripts;
        auto session = MakeSession(CFileOptions::kSingleFile, true);
        CancellingUi ui(c.cancelAt != nullptr ? c.cancelAt : "");
        // The cancelling window is installed only for a case that names an object; the other cases
        // keep the current one.
        ProgressUi* previous = c.cancelAt != nullptr ? SetProgressUi(&ui) : nullptr;
        BannersAndRun(*session);
        if (c.cancelAt != nullptr) SetProgressUi(previous);
        ASSERT_EQ(handed.size(), c.handed);
        if (!handed.empty()) {
            EXPECT_EQ(handed[0], session.get());
        }
    }
    CExtractionSession::SetScriptHandOver(nullptr);
    settings.executeScripts = 0;
}

// A section that could not be written, or not whole (no free space at its
// open, a write or flush failure inside it), fails the run: the report names
// it and every later section, and its last line says the scripts are incomplete.
TEST_P(SessionRun, ASectionNotWrittenFailsTheRunAndIsNamed) {
    struct Case {
        const char* what;
        int32_t mode;
        bool drops;
        uint64_t freeBytes;              // after the banners; kDiskSpaceUnknown: the real space
        int32_t fullKind;                // the kind whose file is /dev/full, -1 for none
        bool dropFull;                   // the drop file rather than the create file
        std::vector<std::string> named;  // the first sections named
        std::size_t count;               // how many are named
        std::vector<int32_t> written;    // kinds whose create sections were written whole
    };
    // There are 12 create sections. Without space none is written, so 12 are named. When the
    // tables fail, rules, defaults and types are already done, which leaves 12 - 3 = 9. Drop
    // sections come first and start with the permissions, so a bad drop file costs 12 drop and 12
    // create sections, 24 in all.
    const Case cases[] = {
        {"no free space",
         CFileOptions::kSingleFile,
         false,
         0,
         -1,
         false,
         {"Rules (create), ", "Default Values (create), "},
         12,
         {}},
        {"a flush failure",
         CFileOptions::kMultipleFiles,
         false,
         winapi::kDiskSpaceUnknown,
         ObjectKind::Table,
         false,
         {"Tables (create), /dev/full", "Keys (create), "},
         9,
         {ObjectKind::Rule, ObjectKind::Default, ObjectKind::UserDataType}},
        {"a failed drop file",
         CFileOptions::kDropAndCreate,
         true,
         winapi::kDiskSpaceUnknown,
         -1,
         true,
         {"Permissions (drop), /dev/full", "User Messages (drop), "},
         24,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        report.lines.clear();
        prompt.Clear();
        auto session = MakeSession(c.mode, false);
        CFileOptions& options = session->GetFileOptions();
        options.dropFlag = c.drops ? 1 : 0;
        int32_t answer = kOverwriteAll;
        // The banners go to the real files with the real free space. Only then are a file name or
        // the space figure replaced, so the failure comes from a section and not from the banner
        // step.
        ASSERT_EQ(session->WriteFileBanners(answer, true), 1);
        // On Linux this device opens normally and refuses the data with "no space left", so the
        // error appears at the write or flush, not at the open.
        if (c.fullKind >= 0) options.createNames[c.fullKind] = "/dev/full";
        if (c.dropFull) options.dropFile = "/dev/full";
        winapi::FixedDiskSpace space(c.freeBytes);
        winapi::DiskSpaceProvider* previous =
            winapi::SetDiskSpaceProvider(c.freeBytes == winapi::kDiskSpaceUnknown ? nullptr : &space);
        const int run = session->Run(true);
        // The provider is local to this turn of the loop, so it is taken out before any check can
        // leave the test.
        winapi::SetDiskSpaceProvider(previous == &space ? nullptr : previous);
        EXPECT_EQ(run, 0);
        std::vector<std::string> named;
        // The label is 22 characters long; what remains is the section's name and its file.
        for (const std::string& line : report.lines)
            if (line.rfind("Section not written : ", 0) == 0) named.push_back(line.substr(22));
        ASSERT_GE(named.size(), c.named.size());
        EXPECT_EQ(named.size(), c.count) << Joined(named);
        // Only the start is compared, because the rest may hold a path in the scratch folder.
        for (std::size_t i = 0; i < c.named.size(); ++i)
            EXPECT_EQ(named[i].substr(0, c.named[i].size()), c.named[i]) << named[i];
        ASSERT_GE(report.lines.size(), 2u);
        EXPECT_NE(report.lines[report.lines.size() - 2].find("FATAL ERROR, PROCESS ABORTED at"),
                  std::string::npos);
        EXPECT_EQ(report.lines.back(),
                  "The scripts are incomplete: " + std::to_string(c.count) + " sections were not written.");
        EXPECT_EQ(Joined(report.lines).find("Script generation done"), std::string::npos);
        EXPECT_GE(prompt.Count(), 1u);
        EXPECT_EQ(connection->GetStatus(), 1);
        for (int32_t kind : c.written) {
            const std::string script = ReadFile(options.GetCreateFile(kind));
            EXPECT_NE(script.find("** Generated script (create): " +
                                  std::string(session->GetKindDisplayName(kind))),
                      std::string::npos)
                << kind;
            // These 8 bytes are the end of the last statement, its "go" line and a blank line; a
            // section cut short would not end with them.
            EXPECT_EQ(script.substr(script.size() - 8), "\r\ngo\r\n\r\n") << kind;
        }
    }
}

// A foreign key comes after every key and unique index it may reference:
// after the indexes section when the run writes one, else at the end of the
// tables section.
TEST_P(SessionRun, ForeignKeysFollowTheKeysTheyReference) {
    if (GetParam() == kVersion490) GTEST_SKIP() << "4.9x tables have no constraint pieces";
    for (bool indexes : {true, false}) {
        SCOPED_TRACE(indexes ? "with indexes" : "without indexes");
        auto session = MakeSession(CFileOptions::kSingleFile, false);
        // With no index section in the run, the foreign keys have to move to the end of the tables
        // section.
        if (!indexes) session->GetSelection().UpdateKindState(ObjectKind::Index, CObjectSelection::kNone);
        ASSERT_EQ(BannersAndRun(*session), 1);
        const std::string script = ReadFile(session->GetFileOptions().singleOutputFile);
        const std::size_t foreign = script.find("foreign key");
        ASSERT_NE(foreign, std::string::npos);
        // The first foreign key is compared with the last primary key, so one check covers every
        // pair of them.
        EXPECT_GT(foreign, script.rfind("primary key ("));
        EXPECT_GT(foreign, script.rfind(indexes ? "create unique clustered index" : "add constraint ck_qty"));
        EXPECT_LT(foreign, script.find("** Generated script (create): Views"));
        // The foreign keys have a section header of their own only when they follow the indexes.
        EXPECT_EQ(script.find("** Generated script (create): Foreign Keys") != std::string::npos, indexes);
    }
}

TEST_P(SessionRun, AKindWithNothingOnTheServerSaysSo) {
    // The session is made by hand here because MakeSession selects every kind and this test needs
    // a single one that "stock" has no objects of.
    ASSERT_EQ(connection->UseDatabase("stock"), 1);
    auto session = std::make_unique<CExtractionSession>(connection, &report);
    CReleaseProfile& profile = *session->GetProfile();
    ASSERT_EQ(profile.SetFromDatabase(*connection, nullptr, false), 1);
    profile.GetSelection().ClearAll(false);
    profile.GetSelection().UpdateKindState(ObjectKind::Rule, CObjectSelection::kAll);
    profile.GetFileOptions().baseDirectory = folder.root() + "/";
    profile.GetFileOptions().SetDefaultNames();
    ASSERT_EQ(BannersAndRun(*session), 1);
    const std::string text = ReadFile(profile.GetFileOptions().singleOutputFile);
    // The expected end is 42 bytes: 4 for "go" with its line end, 32 for the comment, 2 for the
    // line end after it and 4 for the last "go".
    EXPECT_EQ(text.substr(text.size() - 42), "go\r\n/* Object not found on server */\r\ngo\r\n");
    // The placeholder is written to the file but not counted, so the report says 0 bytes although
    // the file has text after the header.
    EXPECT_NE(Joined(report.lines).find("Rules found         : 0\r\nTotal output        : 0 bytes."),
              std::string::npos);
}

TEST_P(SessionRun, AnObjectWhoseNameCannotBeScriptedIsLeftOut) {
    auto session = MakeSession(CFileOptions::kSingleFile, false);
    session->GetSelection()
        .GetKindList(ObjectKind::UserDataType)
        ->AddObject("x'; drop table y --", "dbo", 0, 1);
    // Leaving an object out makes the run answer 0, and the progress texts must have shown the
    // name.
    EXPECT_EQ(BannersAndRun(*session), 0);
    EXPECT_EQ(ReadFile(session->GetFileOptions().singleOutputFile).find("drop table y"), std::string::npos);
    bool told = false;
    for (const std::string& line : window.Texts())
        told = told || line.find("x'; drop table y --") != std::string::npos;
    EXPECT_TRUE(told);
    // The script is not enough to check: the name must not reach the server inside a query either.
    for (const std::string& r : Requests()) EXPECT_EQ(r.find("drop table"), std::string::npos) << r;
}

TEST_P(SessionRun, PrintNumbersNeverRepeatInAFileThatTwoKindsShare) {
    auto session = MakeSession(CFileOptions::kMultipleFiles, true);
    CFileOptions& options = session->GetFileOptions();
    // Both names are changed before the banners, so the two kinds write to one file from the
    // start.
    options.createNames[ObjectKind::Rule] = options.createNames[ObjectKind::View] = folder.Path("shared.sql");
    ASSERT_EQ(BannersAndRun(*session), 1);
    const std::string shared = ReadFile(folder.Path("shared.sql"));
    for (const char* number : {"[GY0001]", "[GY0002]", "[GY0003]", "[GY0004]"}) {
        std::size_t count = 0;
        for (std::size_t at = shared.find(number); at != std::string::npos; at = shared.find(number, at + 1))
            ++count;
        // Each number stands in two print lines around its object. If the second kind began again
        // at 1, the low numbers would be found four times.
        EXPECT_EQ(count, 2u) << number << " (its two print lines, once)";
    }
    // A kind with a file of its own still starts from 1.
    EXPECT_NE(ReadFile(options.createNames[ObjectKind::Default]).find("[GY0001]"), std::string::npos);
}

TEST_P(SessionRun, OverwriteAllHoldsForEveryLaterBannerStep) {
    class AllDialog : public OverwriteDialog {
    public:
        int32_t Ask(const std::string&, bool offerAll) override {
            ++asked;
            EXPECT_TRUE(offerAll);
            return kOverwriteAll;
        }
        int asked = 0;
    } dialog;
    OverwriteDialog* previous = SetOverwriteDialog(&dialog);
    settings.promptOverwrites = 1;
    auto first = MakeSession(CFileOptions::kMultipleFiles, false);
    // The answer is carried from one banner step to the next by the caller; 0 means that nothing
    // has been decided yet.
    int32_t answer = 0;
    ASSERT_EQ(first->WriteFileBanners(answer, true), 1);  // new files: nothing asked
    ASSERT_EQ(dialog.asked, 0);
    // Cleared again, so that the files which now exist lead to a question. The first reply covers
    // all the remaining files of this step, hence one question and not one per file.
    answer = 0;
    ASSERT_EQ(first->WriteFileBanners(answer, true), 1);
    EXPECT_EQ(dialog.asked, 1);
    EXPECT_EQ(answer, kOverwriteAll);
    auto second = MakeSession(CFileOptions::kMultipleFiles, false);
    // The same variable, still holding "overwrite all", is passed to another session, which then
    // asks nothing.
    ASSERT_EQ(second->WriteFileBanners(answer, true), 1);
    EXPECT_EQ(dialog.asked, 1);
    SetOverwriteDialog(previous);
}

// Calls one writer directly, with no banners, no run and no report, so the caller has to supply
// the selection, the progress dialog and the open file itself.
TEST_P(SessionRun, TheWritersWorkAloneForACallerWithItsOwnSelection) {
    CExtractionSession session(connection, nullptr);
    auto selection = std::make_unique<CObjectSelection>(0);
    selection->ClearAll(false);
    CKindObjectList& procs = *selection->GetKindList(ObjectKind::Procedure);
    procs.AddObject("p_plain", "dbo", 0, 1);
    // Listed but not selected, so the count must come out as 1 and this procedure's text must be
    // absent.
    procs.AddObject("p_header", "dbo", 0, 0);
    // The session takes ownership here, so the list is filled beforehand, while the local pointer
    // still holds it.
    session.GetProfile()->AdoptSelection(std::move(selection));
    int32_t cancel = 0;
    CProgressDialog progress(CProgressDialog::kExtraction, &cancel);
    ASSERT_TRUE(progress.Create(HWND{}));
    progress.GetGauge().SetSteps(1, false);
    session.SetProgressDialog(&progress);
    settings.genPrint = 1;  // print counter 0: still no print statements

    CCheckedFile file;
    ASSERT_EQ(file.Open(folder.Path("p.sql"), CCheckedFile::modeCreate | CCheckedFile::modeWrite), 1);
    // Starts at -1 so that the expected 1 can only come from the writer.
    int32_t count = -1;
    EXPECT_EQ(session.WriteCreateProcedures(file, count), 1);
    // Closed before the read, so that everything written is in the file.
    file.Close();
    EXPECT_EQ(count, 1);
    EXPECT_EQ(ReadFile(folder.Path("p.sql")),
              "\r\n/" + std::string(78, '*') +
                  "\r\n** PROCEDURE p_plain                        ** Object from System "
                  "Catalog    **\r\n" +
                  std::string(78, '*') + "/\r\ngo\r\ncreate procedure p_plain as select 1\r\ngo\r\n\r\n");
    EXPECT_EQ(progress.GetLine(3), "p_plain");
}

TEST_P(SessionRun, TheXrefFileCollectsTheConstraintsOfEachProfile) {
    if (GetParam() == kVersion490) GTEST_SKIP() << "4.9x tables have no constraint pieces";
    auto session = MakeSession(CFileOptions::kSingleFile, false);
    const std::string path = folder.Path("xref.sql");
    // The file is begun before the run; with inline constraints off, the script has no "alter
    // table" and the constraints go out only with the append that follows.
    ASSERT_EQ(session->BeginXrefFile(path), 1);
    session->SetInlineXrefConstraints(0);
    ASSERT_EQ(BannersAndRun(*session), 1);
    const std::string script = ReadFile(session->GetFileOptions().singleOutputFile);
    EXPECT_EQ(script.find("alter table"), std::string::npos) << "the constraints wait for the X-ref file";
    ASSERT_EQ(session->AppendXrefConstraints(), 1);
    session->ReportXrefFile();
    const std::string xref = ReadFile(path);
    EXPECT_NE(xref.find("** Generated script (create): X-Referencing Contraints"), std::string::npos);
    // Each profile's part opens with its own "use", since one such file can collect constraints
    // for several databases.
    const std::string use = "\r\n/" + std::string(77, '*') + "/\r\nuse shop\r\ngo\r\n\r\n";
    const std::size_t at = xref.find(use);
    ASSERT_NE(at, std::string::npos);
    const std::string first =
        "alter table dbo.customers\r\n\tadd constraint pk_customers primary key (cust_id)\r\ngo\r\n";
    // The comparison starts directly after the "use" block, so it also proves that nothing stands
    // between that block and the first constraint.
    EXPECT_EQ(xref.substr(at + use.size(), first.size()), first);
    EXPECT_EQ(xref.find("create table"), std::string::npos);
    // The report receives this as one entry with line ends inside it, so the whole block is
    // compared with the last element.
    EXPECT_EQ(report.lines.back(), "\r\n\r\nX-Referencing Constraints generation...\r\n" +
                                       std::string(53, '=') + "\r\nOutput file         : " + path);
    EXPECT_EQ(connection->GetStatus(), 1);
}

// A derived suite does not inherit the parameters of its base, so it needs its own list; without
// it these tests would not run.
INSTANTIATE_TEST_SUITE_P(Personalities, SessionRun, ::testing::Values(kVersion490, kVersion600, kVersion1000),
                         [](const auto& info) { return VersionTag(info.param); });

}  // namespace
}  // namespace sessiontest
