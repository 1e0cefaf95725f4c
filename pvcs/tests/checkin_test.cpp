// The check-in: workfile names, and the engine end to end on a small
// embedded-server database with the real toolkit writing RCS archives into
// a scratch folder.
#include <dlfcn.h>
#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "extract/session/tests/session_fixture.h"
#include "foundation/catalogue/db_object_info.h"
#include "foundation/catalogue/kind_object_list.h"
#include "foundation/catalogue/object_kinds.h"
#include "foundation/catalogue/object_selection.h"
#include "foundation/connection/tests/connection_test.h"
#include "foundation/core/confirm_overwrite.h"
#include "foundation/core/progress_dialog.h"
#include "foundation/core/report_session.h"
#include "pvcs/checkin_engine.h"
#include "pvcs/logic/checkin_dialog_logic.h"
#include "pvcs/revision_attributes.h"
#include "pvcstoolkit/config_file.h"
#include "tests/support/scratch_folder.h"

namespace {

// Items that carry nothing but a workfile, enough to stand for names that are already in use.
CheckInItemList ItemsAt(const std::vector<std::string>& paths) {
    CheckInItemList items;
    for (const std::string& p : paths) {
        items.push_back(std::make_unique<CCheckInItem>());
        items.back()->workfile = p;
    }
    return items;
}

// One row of the name table. The objects are named one after the other against a growing list, so
// their order decides which of them gets the number.
struct NameCase {
    const char* why;
    bool names83;
    std::string directory;
    std::vector<std::pair<std::string, std::string>> objects;  // owner, name, made in this order
    std::vector<std::string> expected;
    std::vector<std::string> taken = {};  // workfiles already in the list
};

// The 8.3 cases hold the base name to 8 characters. The 11 characters of titleauthor become
// titlethr, without the a, u and o; the same name under another owner becomes titleth2, 7
// characters and a digit. CustomerOrders gives corders, and order_detail_history gives odhistor,
// the initials of the earlier words before the last one, cut at 8. With nine names taken, the
// number 10 needs two places and leaves titlet10. The taken TITLETH9.TAB is in capitals, so the
// comparison ignores case.
TEST(WorkfileNameTest, MadeNames) {
    const std::vector<NameCase> cases = {
        {"the examples",
         true,
         "/work/",
         {{"dbo", "authors"},
          {"dbo", "titleauthor"},
          {"u", "titleauthor"},
          {"dbo", "CustomerOrders"},
          {"dbo", "order_detail_history"}},
         {"/work/authors.tab", "/work/titlethr.tab", "/work/titleth2.tab", "/work/corders.tab",
          "/work/odhistor.tab"}},
        {"a short name with an underscore is shortened", true, "/work/", {{"dbo", "a_b"}}, {"/work/ab.tab"}},
        {"the candidate number 10 keeps 6 characters",
         true,
         "/work/",
         {{"dbo", "titleauthor"}},
         {"/work/titlet10.tab"},
         {"/work/titlethr.tab", "/work/titleth2.tab", "/work/titleth3.tab", "/work/titleth4.tab",
          "/work/titleth5.tab", "/work/titleth6.tab", "/work/titleth7.tab", "/work/titleth8.tab",
          "/work/TITLETH9.TAB"}},
        {"dbo.t beside u.t, 8.3",
         true,
         "/work/",
         {{"dbo", "t"}, {"u", "t"}},
         {"/work/t.tab", "/work/t2.tab"}},
        {"dbo.t beside u.t, long names",
         false,
         "/work/",
         {{"dbo", "t"}, {"u", "t"}},
         {"/work/t.tab", "/work/t2.tab"}},
        {"long names keep their case and get the directory",
         false,
         "/Work/Dir/",
         {{"dbo", "CustomerOrders"}},
         {"/Work/Dir/CustomerOrders.tab"}},
        {"8.3 lower-cases only the made name",
         true,
         "/Work/Dir/",
         {{"dbo", "Authors"}},
         {"/Work/Dir/authors.tab"}},
        {"a slash stays inside the directory",
         false,
         "/work/",
         {{"dbo", "../etc/x"}},
         {"/work/.._etc_x.tab"}},
        {"dot names are refused", false, "/work/", {{"dbo", ".."}, {"dbo", "."}, {"dbo", ""}}, {"", "", ""}},
        {"dot names are refused, 8.3", true, "/work/", {{"dbo", ".."}}, {""}},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.why);
        // A fresh list for each case, filled with the taken names first, so that no case sees
        // names made by another.
        CheckInItemList items = ItemsAt(c.taken);
        std::vector<std::string> made;
        for (const auto& [owner, name] : c.objects) {
            CDbObjectInfo object;
            object.owner = owner;
            object.name = name;
            made.push_back(MakeWorkfileName(checkin_kind::kTable, object, c.directory, c.names83, items));
            // The new name joins the list before the next object is named. Without this dbo.t and
            // u.t would both get t.tab. A refused name is added too, as an empty workfile.
            items.push_back(std::make_unique<CCheckInItem>());
            items.back()->workfile = made.back();
        }
        EXPECT_EQ(made, c.expected);
    }
    // Outside the table because the kind changes here: an empty directory adds nothing in front of
    // the name, and a data file gets no name from this function.
    CDbObjectInfo object;
    object.name = "x";
    EXPECT_EQ(MakeWorkfileName(checkin_kind::kProcedure, object, "", false, {}), "x.pro");
    EXPECT_EQ(MakeWorkfileName(checkin_kind::kDataFile, object, "", false, {}), "");
}

// Answers the archive questions with `archiveAnswer` and every file question
// with Overwrite All; counts the archive questions.
class ScriptedOverwrite : public OverwriteDialog {
public:
    int32_t Ask(const std::string& text, bool) override {
        // A search from position 0 backwards is a test for the prefix. Workfiles left by an
        // earlier run are thus replaced without touching the counter.
        if (text.rfind("The archive: ", 0) != 0) return kOverwriteAll;
        ++archiveQuestions;
        return archiveAnswer;
    }
    int32_t archiveAnswer = kOverwriteYes;
    int archiveQuestions = 0;
};

using sessiontest::CancellingUi;
using sessiontest::RecordingReport;

// Binary mode keeps the \r\n line ends that the tests compare. A file that cannot be opened reads
// as an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Fixture for the engine: a test server with two databases, the real toolkit loaded from its
// library, and a scratch folder for workfiles and archives. Select builds the items, Run passes
// them through an engine, and the tests then read the report lines, the workfiles and the
// archives.
class CheckInTest : public conntest::ServerTest {
protected:
    void SetUp() override {
        const char* tz = getenv("TZ");
        // Copied at once, because the setenv below may invalidate the pointer that getenv
        // returned.
        if (tz != nullptr) oldTz_ = tz;
        setenv("TZ", "UTC", 1);
        // The C library takes up a changed TZ when tzset is called, so each change of the variable
        // in this fixture is followed by one.
        tzset();
        server->FixedClock("2026-12-29 10:05:07");
        // The table t has rows but no key and no index, while titles has both; the companion tests
        // need the contrast. The five objects here are also the five items of the dialog tests.
        server->Database("shop", "1995-01-02")
            .Table("t", {"id int", "name varchar(10)"})
            .Rows("t", {{"1", "one"}, {"2", "two"}})
            .Table("u", {"id int"})
            .Table("titles", {"id int"})
            .Key("titles", 1, {"id"})
            .Index("titles", "ix_id", {"id"})
            .Procedure("p", "create procedure p as select 1")
            .Procedure("q", "create procedure q as select 2");
        // A second database with a single object, so that after a switch the one item s shows
        // where the items came from.
        server->Database("stock", "1995-01-02").Procedure("s", "create procedure s as select 3");
        // Read during SetUp, so a derived fixture has to set it in its constructor. The archived
        // text selects 0 and the live one selects 1, which lets a test tell which of them was
        // extracted.
        if (withRepository) {
            server->Repository();
            server->ArchiveVersion('P', "shop", "p", 9001, 2, "05/20/1997,ann,first",
                                   "create procedure p as select 0");
        }
        ASSERT_EQ(server->Error(), "");
        connection = &Login();
        ASSERT_EQ(connection->UseDatabase("shop"), 1);

        // RTLD_LOCAL keeps the library's symbols out of the global scope, so the toolkit is
        // reached through the bound entries. RTLD_NOW makes an unresolved function fail here and
        // not in the middle of a test.
        module_ = dlopen(GANTRY_REAL_TOOLKIT, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(module_, nullptr);
        // An empty string means that binding succeeded; otherwise the text appears in the failure
        // message.
        ASSERT_EQ(BindToolkitEntries(module_, toolkit), "");
        // The workfile folder ends in a slash and the archive folder does not. Tests therefore
        // write work + "p.pro" but archives + "/p.pro,v".
        work = folder.root() + "/work/";
        archives = folder.root() + "/archives";
        std::filesystem::create_directories(work);
        std::filesystem::create_directories(archives);
        // Ties the toolkit to this scratch folder: it names the archive directory and the user
        // file that the two passwords below are written to.
        folder.Write("project.cfg", "VCSDIR = " + archives + "\nLOGIN = VLOGIN\nUSERFILE = users\n");
        std::string reason;
        // The accounts have to exist before the login further down. The second one serves the test
        // in which another user holds a lock.
        ASSERT_TRUE(pvcstk::SetPassword(folder.Path("users"), "alice", "pw", reason)) << reason;
        ASSERT_TRUE(pvcstk::SetPassword(folder.Path("users"), "bob", "pw", reason)) << reason;
        PvcsConfiguration config{};
        // Points the toolkit at the project file, and has to come before the login, which depends
        // on the login source and user file named there.
        ASSERT_EQ(
            toolkit.PvcsQueryConfiguration(folder.Path("project.cfg").c_str(), &config, sizeof config, 8), 0);
        ASSERT_EQ(toolkit.PvcsLogin("alice", "pw", 0), 0);
        // One mandatory attribute, matched by the single value that Select puts into each item. A
        // test that changes this set has to keep the values in step.
        attributes.Add("Release", true, false, "");
        previousOverwrite_ = SetOverwriteDialog(&overwrite);
    }

    // Runs even when SetUp stopped at a failed ASSERT, so the module may still be null here. The
    // installed dialog is a member of this fixture and has to be taken out before the fixture is
    // destroyed.
    void TearDown() override {
        SetOverwriteDialog(previousOverwrite_);
        SetProgressUi(nullptr);
        // The functions in the toolkit member point into this library, so nothing may call them
        // after this line.
        if (module_ != nullptr) dlclose(module_);
        // Empty stands for a variable that was not set, and it is removed again rather than set to
        // an empty text.
        if (oldTz_.empty())
            unsetenv("TZ");
        else
            setenv("TZ", oldTz_.c_str(), 1);
        tzset();
    }

    // A selection of the database with the named objects (catalogue kind,
    // name) selected, and their items.
    std::unique_ptr<CObjectSelection> Select(const std::vector<std::pair<int32_t, std::string>>& objects,
                                             CheckInItemList& items, const std::string& release = "3.6") {
        // The items point at records of this selection, so the caller has to keep it alive for as
        // long as the items are used.
        auto selection = std::make_unique<CObjectSelection>(0);
        selection->SetDateFilters(connection->GetDatabaseCreationDate(), connection->GetServerDate(), 0);
        EXPECT_NE(selection->RefreshFromDatabase(*connection, -1), 0);
        for (const auto& [kind, name] : objects) {
            CKindObjectList* list = selection->GetKindList(kind);
            CDbObjectInfo* object = list->FindByName(name.c_str());
            EXPECT_NE(object, nullptr) << name;
            // The check above cannot be fatal in a function that returns a value, so a missing
            // object is reported and then skipped before it is dereferenced.
            if (object == nullptr) continue;
            uint8_t itemKind = 0;
            // Looks up the check-in kind from the catalogue kind, because the two number the kinds
            // differently. An itemKind of 0 would mean that no check-in kind matched.
            for (uint8_t k = checkin_kind::kFirstObject; k <= checkin_kind::kLastObject; ++k) {
                if (CheckInKind(k).catalogueKind == kind) itemKind = k;
            }
            auto item = std::make_unique<CCheckInItem>();
            item->kind = itemKind;
            item->object = object;
            // The items made so far are passed in so that names do not collide, which is why this
            // item joins the list only at the end of the loop.
            item->workfile = MakeWorkfileName(itemKind, *object, work, false, items);
            item->archiveDescription = CheckInKind(itemKind).descriptionPrefix + name + "'";
            item->revisionDescription = "Extracted from TESTSRV.shop";
            item->versionLabel = "R1.0";
            item->archiveDirectory = archives;
            // The position in this list is the position of the attribute in the set, here Release
            // at 0.
            item->attributeValues = {release};
            items.push_back(std::move(item));
        }
        return selection;
    }

    // Does one whole check-in and returns its report lines. It can be called repeatedly in one
    // test, and the archives of the earlier call are then found as existing ones.
    std::vector<std::string> Run(const std::vector<std::pair<int32_t, std::string>>& objects,
                                 bool tableData = false, const std::string& release = "3.6") {
        CheckInItemList items;
        auto selection = Select(objects, items, release);
        // Cleared so that the report holds the lines of the latest run alone.
        report.lines.clear();
        CCheckInEngine engine(toolkit, context());
        // The result 1 says that the run came to its end, not that the items went in: the tests
        // with failed and cancelled check-ins pass through here too.
        EXPECT_EQ(engine.Run(*connection, std::move(selection), items, tableData), 1);
        // Kept after the run because the engine may add items, such as the companions of a table.
        lastItems = std::move(items);
        return report.lines;
    }

    // Built anew for each run, so a test can change the options or the work folder between runs.
    // The report and the attributes are passed as pointers to fixture members.
    CheckInContext context() {
        CheckInContext c;
        c.report = &report;
        c.attributes = &attributes;
        c.options = options;
        c.workfileDirectory = work;
        return c;
    }

    // The lines of the check-in phase that name items.
    std::vector<std::string> ItemLines() const {
        std::vector<std::string> out;
        for (const std::string& line : report.lines) {
            // The tab tells item lines from the opening line, which also has three dots but
            // follows them with a line end.
            if (line.find("...\t") != std::string::npos) out.push_back(line);
        }
        return out;
    }

    // Gives the number of the newest revision, or "none" when the toolkit cannot read the archive.
    // The null revision selects the tip, and the count of 1 matches the single record supplied.
    std::string Tip(const std::string& archive) {
        PvcsRevisionInfo info{};
        uint16_t count = 1;
        if (toolkit.PvcsGetRevisionInfo(kPvcsNoHandle, (archives + "/" + archive).c_str(), nullptr, &count,
                                        &info, 0) != 0) {
            return "none";
        }
        return info.revision;
    }

    bool withRepository = false;  // set before SetUp: TXMM holds version 2 of p
    testsupport::ScratchFolder folder;
    std::string work;
    std::string archives;
    CServerConnection* connection = nullptr;
    PvcsToolkitEntries toolkit;
    CRevisionAttributeSet attributes;
    PvcsOptionSettings options;
    RecordingReport report;
    ScriptedOverwrite overwrite;
    CheckInItemList lastItems;

private:
    void* module_ = nullptr;
    std::string oldTz_;
    OverwriteDialog* previousOverwrite_ = nullptr;
};

// One table item grows to six: the table and its five companions. The companions are written even
// when the table has nothing for them, and then hold a comment line that says so.
TEST_F(CheckInTest, TableGetsItsCompanionsAndTrailer) {
    const std::vector<std::string> lines = Run({{ObjectKind::Table, "t"}});
    const std::vector<std::string> expected = {
        "Starting PVCS Check-In at 00:00:00 (01/01/2000)...\r\n" + std::string(53, '=') + "\r\n",
        "Extracting SQL Objects:\r\n-----------------------",
        "Target Workfile Directory is '" + work + "',",
        "1 Tables Extracted.",
        "\r\nChecking In Workfiles:\r\n----------------------",
        "Target Archive Directory is '" + archives + "',",
        "t.tab...\tNew Archive, New Revision 1.0",
        "t.cfk...\tNew Archive, New Revision 1.0",
        "t.cpk...\tNew Archive, New Revision 1.0",
        "t.ind...\tNew Archive, New Revision 1.0",
        "t.sfk...\tNew Archive, New Revision 1.0",
        "t.spk...\tNew Archive, New Revision 1.0",
        "\r\n" + std::string(53, '=') + "\r\nPVCS Check-In process completed at 00:00:00 (01/01/2000)",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(lastItems.size(), 6u);

    EXPECT_EQ(ReadFile(work + "t.cpk"), "-- This table has no constraint\r\n");
    EXPECT_EQ(ReadFile(work + "t.ind"), "-- This table has no index\r\n");
    EXPECT_EQ(ReadFile(work + "t.sfk"), "-- This table has no foreign syskey\r\n");
    EXPECT_EQ(ReadFile(work + "t.spk"), "-- This table has no primary syskey\r\n");
    EXPECT_EQ(ReadFile(work + "t.cfk"), "-- This table has no foreign key constraint\r\n");
    // Expected at the very start of the table's workfile, as the comparison from position 0 shows.
    // The opening line has 59 characters, a slash and 58 stars; the closing one has 58, 57 stars
    // and a slash. The companions are listed twice, first as workfiles and then as archives with
    // ,v.
    std::string trailer = "/" + std::string(58, '*') + "\r\nFiles_dependent_on_current_one\r\n";
    for (const char* ext : kCompanionExtensions) trailer += work + "t" + ext + "\r\n";
    trailer += "End_of_Dependent_files\r\nArchives_dependent_on_current_one\r\n";
    for (const char* ext : kCompanionExtensions) trailer += archives + "/t" + ext + ",v\r\n";
    trailer += "End_of_Dependent_archives\r\n" + std::string(57, '*') + "/\r\n\r\n";
    const std::string table = ReadFile(work + "t.tab");
    EXPECT_EQ(table.substr(0, trailer.size()), trailer);
    // The drop orders come before the create orders.
    const std::size_t drop = table.find("drop table");
    ASSERT_NE(drop, std::string::npos);
    EXPECT_LT(drop, table.find("create table"));
}

TEST_F(CheckInTest, KeysAndIndexesGoToTheirOwnTable) {
    // The table with a key and an index goes first, so anything carried over from it would turn up
    // in the companions of t.
    Run({{ObjectKind::Table, "titles"}, {ObjectKind::Table, "t"}});
    EXPECT_NE(ReadFile(work + "titles.ind").find("ix_id"), std::string::npos);
    EXPECT_NE(ReadFile(work + "titles.spk"), "-- This table has no primary syskey\r\n");
    EXPECT_EQ(ReadFile(work + "t.ind"), "-- This table has no index\r\n");
    EXPECT_EQ(ReadFile(work + "t.spk"), "-- This table has no primary syskey\r\n");
}

TEST_F(CheckInTest, ProcedureWorkfileDropsBeforeItCreates) {
    Run({{ObjectKind::Procedure, "p"}});
    const std::string text = ReadFile(work + "p.pro");
    const std::size_t drop = text.find("drop procedure");
    ASSERT_NE(drop, std::string::npos) << text;
    EXPECT_LT(drop, text.find("create procedure p"));
    EXPECT_EQ(text.find("procedure q"), std::string::npos) << "only the item's object";
}

// Objects of the same kind that follow each other share a line with their sum. The kind's name
// stays plural even for a count of 1.
TEST_F(CheckInTest, KindsInARowGiveOneCountLine) {
    Run({{ObjectKind::Table, "t"}, {ObjectKind::Table, "u"}, {ObjectKind::Procedure, "p"}});
    std::vector<std::string> counts;
    for (const std::string& line : report.lines) {
        if (line.find("Extracted.") != std::string::npos) counts.push_back(line);
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"2 Tables Extracted.", "1 Stored Procedures Extracted."}));
}

TEST_F(CheckInTest, SecondCheckInAddsARevisionWithItsAttributes) {
    // The two runs differ in the attribute value alone, so 3.6 and 3.7 show which revision each
    // value belongs to. Reading 1.0 again proves that the second run left the older value in
    // place.
    Run({{ObjectKind::Procedure, "p"}}, false, "3.6");
    EXPECT_EQ(ItemLines(), (std::vector<std::string>{"p.pro...\tNew Archive, New Revision 1.0"}));
    Run({{ObjectKind::Procedure, "p"}}, false, "3.7");
    EXPECT_EQ(ItemLines(), (std::vector<std::string>{"p.pro...\tExisting Archive, New Revision 1.1"}));
    // Sized beforehand to the number of definitions in the set, one here and two in the test that
    // also reads Approved.
    std::vector<std::string> values(1);
    ASSERT_TRUE(attributes.GetValues(toolkit, archives + "/p.pro,v", "1.1", values));
    EXPECT_EQ(values[0], "3.7");
    ASSERT_TRUE(attributes.GetValues(toolkit, archives + "/p.pro,v", "1.0", values));
    EXPECT_EQ(values[0], "3.6");
    // The version label moved onto the new revision.
    char revision[64] = {};
    uint16_t count = 1;
    ASSERT_EQ(toolkit.PvcsVersionToRevision(kPvcsNoHandle, (archives + "/p.pro,v").c_str(), "\\R1.0", &count,
                                            revision, sizeof revision),
              0);
    EXPECT_STREQ(revision, "1.1");
}

// The description imitates a block of attributes with Approved=yes. After the check-in the real
// Release must read 3.6 and Approved must read as absent, so text in a description is not taken
// for an attribute.
TEST_F(CheckInTest, ARevisionDescriptionCannotPlantAnAttribute) {
    // Done without Run, which builds its own items and leaves no chance to change the description
    // before the engine starts.
    CheckInItemList items;
    auto selection = Select({{ObjectKind::Procedure, "p"}}, items);
    const std::string forged =
        "Extracted\n--- revision attributes ---\nApproved=yes\n--- end of attributes ---";
    items.front()->revisionDescription = forged;
    CCheckInEngine engine(toolkit, context());
    ASSERT_EQ(engine.Run(*connection, std::move(selection), items, false), 1);
    EXPECT_EQ(ItemLines(), (std::vector<std::string>{"p.pro...\tNew Archive, New Revision 1.0"}));
    CRevisionAttributeSet read;
    // A second set, because the fixture's own does not define Approved and could not ask for it.
    read.Add("Release", false, false, "");
    read.Add("Approved", false, false, "");
    std::vector<std::string> values(2);
    ASSERT_TRUE(read.GetValues(toolkit, archives + "/p.pro,v", "1.0", values));
    EXPECT_EQ(values, (std::vector<std::string>{"3.6", kAttributeAbsent}));
}

// The value of 300 characters is refused by the toolkit, and the item's line has to carry the name
// of the call and its error code.
TEST_F(CheckInTest, AttributeThatCannotBeWrittenFailsTheItem) {
    Run({{ObjectKind::Procedure, "p"}}, false, std::string(300, 'x'));
    EXPECT_EQ(
        ItemLines(),
        (std::vector<std::string>{"p.pro...\tCheck-In Failed! (PutExtRevAttribute returned error code 4)"}));
}

TEST_F(CheckInTest, TipLockedByAnotherUserGetsNoRevision) {
    Run({{ObjectKind::Procedure, "p"}});
    // A login changes the user for the calls that follow. Bob takes the lock on 1.0, and alice has
    // to log in again so that the second run meets a lock that is not her own.
    ASSERT_EQ(toolkit.PvcsLogin("bob", "pw", 0), 0);
    ASSERT_EQ(toolkit.PvcsLockRevisionGroup(kPvcsNoHandle, (archives + "/p.pro,v").c_str(), "1.0", 0, 0, 2),
              0);
    ASSERT_EQ(toolkit.PvcsLogin("alice", "pw", 0), 0);
    Run({{ObjectKind::Procedure, "p"}});
    EXPECT_EQ(ItemLines(),
              (std::vector<std::string>{"p.pro...\tCheck-In Failed! (Tip revision locked by \"bob\")"}));
    // The refused check-in must leave the archive alone; a tip of 1.1 would mean that a revision
    // was added despite the lock.
    EXPECT_EQ(Tip("p.pro,v"), "1.0");
}

TEST_F(CheckInTest, ArchiveQuestions) {
    // One combination of the two archive options and the scripted answer, with the number of
    // questions, the item lines and the tips it must lead to.
    struct Case {
        int32_t createNew, prompt, answer;
        int questions;
        std::vector<std::string> lines;
        std::string tipP, tipQ;
    };
    const std::string existingP = "p.pro...\tExisting Archive, New Revision 1.1";
    const std::string existingQ = "q.pro...\tExisting Archive, New Revision 1.1";
    const std::string newP = "p.pro...\tNew Archive, New Revision 1.0";
    const std::string newQ = "q.pro...\tNew Archive, New Revision 1.0";
    // While createNewArchives is 0 the prompt option has no effect and the revisions go up to 1.1.
    // With both set, Yes answers for one archive and p and q ask twice, while All settles both
    // with one question. Cancel stops at p, so q has no line and both archives keep the 1.0 of the
    // first run.
    const std::vector<Case> cases = {
        {0, 0, kOverwriteYes, 0, {existingP, existingQ}, "1.1", "1.1"},
        {0, 1, kOverwriteYes, 0, {existingP, existingQ}, "1.1", "1.1"},
        {1, 0, kOverwriteYes, 0, {newP, newQ}, "1.0", "1.0"},
        {1, 1, kOverwriteYes, 2, {newP, newQ}, "1.0", "1.0"},
        {1, 1, kOverwriteAll, 1, {newP, newQ}, "1.0", "1.0"},
        {1, 1, kOverwriteCancel, 1, {"p.pro...\tCheck-In Cancelled."}, "1.0", "1.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("create " + std::to_string(c.createNew) + " prompt " + std::to_string(c.prompt) +
                     " answer " + std::to_string(c.answer));
        // Each case starts without archives and with default options, so that the first run
        // creates both at 1.0 and the second one meets existing archives.
        std::filesystem::remove_all(archives);
        std::filesystem::create_directories(archives);
        options = {};
        Run({{ObjectKind::Procedure, "p"}, {ObjectKind::Procedure, "q"}});
        options.createNewArchives = c.createNew;
        options.promptArchives = c.prompt;
        overwrite.archiveAnswer = c.answer;
        // Reset after the preparing run, so that just the questions of the run under test are
        // counted.
        overwrite.archiveQuestions = 0;
        Run({{ObjectKind::Procedure, "p"}, {ObjectKind::Procedure, "q"}});
        EXPECT_EQ(overwrite.archiveQuestions, c.questions);
        EXPECT_EQ(ItemLines(), c.lines);
        EXPECT_EQ(Tip("p.pro,v"), c.tipP);
        EXPECT_EQ(Tip("q.pro,v"), c.tipQ);
    }
}

TEST_F(CheckInTest, WorkfileThatCannotBeCreatedIsNotCheckedIn) {
    // A workfile folder that is a plain file cannot hold a workfile, even for root.
    folder.Write("plain", "x");
    // Takes effect because Select and context read the member when Run is called. Both items get
    // their own failure line, so the first failure does not end the run.
    work = folder.Path("plain") + "/";
    Run({{ObjectKind::Procedure, "p"}, {ObjectKind::Procedure, "q"}});
    EXPECT_EQ(ItemLines(), (std::vector<std::string>{"p.pro...\tCheck-In Failed! (workfile not written)",
                                                     "q.pro...\tCheck-In Failed! (workfile not written)"}));
    // Without a workfile there must be no archive either, not even an empty one.
    EXPECT_FALSE(std::filesystem::exists(archives + "/p.pro,v"));
    EXPECT_FALSE(std::filesystem::exists(archives + "/q.pro,v"));
}

TEST_F(CheckInTest, CancelStopsAtItsStep) {
    // cancelAt is matched against the progress text: an object name such as p belongs to the
    // extraction, and a workfile name such as p.pro to the check-in that follows it.
    struct Case {
        std::string cancelAt;
        bool qWritten;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"p", false, {}},     // during the extraction: nothing is checked in
        {"p.pro", true, {}},  // at the first check-in
        {"q.pro", true, {"p.pro...\tNew Archive, New Revision 1.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cancelAt);
        CancellingUi ui(c.cancelAt);
        // The ui lives for one turn of the loop, so it is taken out again at the end of the turn,
        // before it is destroyed.
        SetProgressUi(&ui);
        std::filesystem::remove_all(archives);
        std::filesystem::create_directories(archives);
        // The work folder is emptied too; otherwise a q.pro from an earlier case would look as if
        // this run had written it.
        std::filesystem::remove_all(work);
        std::filesystem::create_directories(work);
        Run({{ObjectKind::Procedure, "p"}, {ObjectKind::Procedure, "q"}});
        EXPECT_EQ(ItemLines(), c.lines);
        // Holds even for the cancel at p during the extraction: the object in hand is still
        // finished, and the stop shows at q, which is not written.
        EXPECT_TRUE(std::filesystem::exists(work + "p.pro"));
        EXPECT_EQ(std::filesystem::exists(work + "q.pro"), c.qWritten);
        EXPECT_EQ(std::filesystem::exists(archives + "/q.pro,v"), false);
        SetProgressUi(nullptr);
    }
}

// With table data switched on, the table gets one more file, t.txt, with its own archive and a
// count line of its own.
TEST_F(CheckInTest, TableDataGoesIntoTheArchive) {
    const std::vector<std::string> lines = Run({{ObjectKind::Table, "t"}}, true);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "1 Data File Created."), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "t.txt...\tNew Archive, New Revision 1.0"), lines.end());
    const std::string out = folder.Path("out.txt");
    // The text is fetched through the toolkit rather than read from the archive file, so the check
    // covers what a later check-out would deliver.
    ASSERT_EQ(toolkit.PvcsGetRevision(kPvcsNoHandle, (archives + "/t.txt,v").c_str(), out.c_str(), nullptr, 0,
                                      0, 0, 0, 0, 0),
              0);
    const std::string data = ReadFile(out);
    EXPECT_NE(data.find("one"), std::string::npos) << data;
    EXPECT_NE(data.find("two"), std::string::npos) << data;
}

// The folder is dropped and the toolkit's ,v suffix is added, with or without a folder in the
// path.
TEST_F(CheckInTest, ArchiveFileNameIsTheToolkitsAfterItsFolder) {
    EXPECT_EQ(ArchiveFileName(toolkit, "/some/dir/t.tab"), "t.tab,v");
    EXPECT_EQ(ArchiveFileName(toolkit, "t.tab"), "t.tab,v");
}

}  // namespace

namespace {

// Host for the dialog logic without windows: it counts the calls, keeps what the last check-in was
// given, and answers Object Selection from the fields chooseOk and keep.
class RecordingHost : public CheckInDialogHost {
public:
    std::unique_ptr<CObjectSelection> ChooseObjects(CServerConnection&,
                                                    const CObjectSelection& current) override {
        // Counted before the early return, so a cancelled choice counts as well.
        ++choices;
        if (!chooseOk) return nullptr;
        // Works on a copy, so the dialog's current selection stays as it is until the dialog takes
        // over the returned one.
        auto copy = std::make_unique<CObjectSelection>(current);
        for (int32_t kind = 0; kind < kListedKindCount; ++kind) {
            CKindObjectList* list = copy->GetKindList(kind);
            for (int32_t i = 0; i < list->GetCount(); ++i)
                list->GetAt(i)->selected = list->GetAt(i)->name == keep;
            // The state of a kind is stored apart from the flags of its objects, so it is derived
            // again after the flags have changed.
            copy->UpdateKindState(kind, CObjectSelection::kDerive);
        }
        return copy;
    }
    int CheckIn(CServerConnection&, std::unique_ptr<CObjectSelection> selection, CheckInItemList& items,
                bool tableData) override {
        ++checkIns;
        // Just the fact that a selection came is kept, since the selection itself ends with this
        // call.
        tookSelection = selection != nullptr;
        itemCount = items.size();
        withData = tableData;
        return 1;
    }
    bool chooseOk = true;
    std::string keep;
    int choices = 0;
    int checkIns = 0;
    bool tookSelection = false;
    std::size_t itemCount = 0;
    bool withData = false;
};

// Uses the databases of CheckInTest but drives the dialog logic, with the recording host in place
// of the engine.
class CheckInDialogTest : public CheckInTest {
protected:
    // The archive directories are one text separated by semicolons; the first, /arch/one, becomes
    // the default of the items. The workfile directory has no final slash, and the names still
    // come out with one.
    std::unique_ptr<CCheckInDialogLogic> Open(const CRevisionAttributeSet* set) {
        CheckInDialogSetup setup;
        setup.workfileDirectory = folder.root() + "/wk";
        setup.archiveDirectories = "/arch/one;/arch/two";
        setup.attributes = set;
        auto dialog = std::make_unique<CCheckInDialogLogic>(*connection, setup, host);
        dialog->LoadSelection();
        dialog->Initialise();
        return dialog;
    }
    const CCheckInItem& ItemOf(const CCheckInDialogLogic& d, const std::string& name) {
        for (const auto& item : d.Items()) {
            if (item->object->name == name) return *item;
        }
        // A reference cannot stand for "not found", so a missing item throws and the running test
        // fails with the name in the message.
        throw std::runtime_error("no item " + name);
    }
    RecordingHost host;
};

TEST_F(CheckInDialogTest, ItemsComeFromTheSelection) {
    auto d = Open(nullptr);
    // Three tables and two procedures. Each has the defaults that a new item gets, and the first
    // row starts out selected.
    ASSERT_EQ(d->Items().size(), 5u);
    const CCheckInItem& t = ItemOf(*d, "t");
    EXPECT_EQ(t.kind, checkin_kind::kTable);
    EXPECT_EQ(t.workfile, folder.root() + "/wk/t.tab");
    EXPECT_EQ(t.archiveDescription, "Table 't'");
    EXPECT_EQ(t.revisionDescription, "Extracted from TESTSRV.shop");
    EXPECT_EQ(t.versionLabel, "R1.0");
    EXPECT_EQ(t.archiveDirectory, "/arch/one");
    EXPECT_TRUE(t.attributeValues.empty());
    EXPECT_EQ(d->SelectedLabel(), "5 &Selected Objects");
    EXPECT_EQ(d->SelectedRows(), (std::vector<int32_t>{0}));
    d->SetObjectType(checkin_kind::kProcedure);
    EXPECT_EQ(d->Rows(), (std::vector<std::string>{"dbo.p", "dbo.q"}));
    EXPECT_EQ(d->SelectedLabel(), "2 &Selected Stored Procedures");
    // A kind without objects shows one placeholder row in a disabled list, and the label counts 0
    // with the singular name.
    d->SetObjectType(checkin_kind::kRule);
    EXPECT_EQ(d->Rows(), (std::vector<std::string>{kNoneRow}));
    EXPECT_FALSE(d->IsListEnabled());
    EXPECT_EQ(d->SelectedLabel(), "0 &Selected Rule");
    // No attribute definitions: the panel is collapsed and the check passes.
    EXPECT_FALSE(d->IsPanelShown());
    EXPECT_FALSE(d->IsPanelToggleEnabled());
    EXPECT_TRUE(d->CheckMandatoryAttributes());
    EXPECT_EQ(d->ArchiveDirectoryChoices(), (std::vector<std::string>{"/arch/one", "/arch/two"}));
}

TEST_F(CheckInDialogTest, SeveralRowsMergeAndAssignOnlyWhatIsGiven) {
    auto d = Open(nullptr);
    d->SetObjectType(checkin_kind::kProcedure);
    d->fields.versionLabel = "R2.0";
    d->FieldEdited();
    EXPECT_TRUE(d->IsAssignEnabled());
    d->Assign();  // to p alone; the selection moves on to q
    EXPECT_EQ(ItemOf(*d, "p").versionLabel, "R2.0");
    EXPECT_EQ(ItemOf(*d, "q").versionLabel, "R1.0");
    EXPECT_EQ(d->SelectedRows(), (std::vector<int32_t>{1}));

    // With several rows a field shows what they have in common. The labels R2.0 and R1.0 differ,
    // so that field is empty; the descriptions agree and are shown; the workfiles share a folder
    // and give its path with *.*.
    d->SelectRows({0, 1});
    EXPECT_EQ(d->fields.versionLabel, "");
    EXPECT_EQ(d->fields.revisionDescription, "Extracted from TESTSRV.shop");
    EXPECT_EQ(d->fields.workfile, folder.root() + "/wk/*.*");
    d->fields.workfile = "/elsewhere/*.*";
    d->fields.revisionDescription = "nightly";
    d->FieldEdited();
    d->Assign();
    EXPECT_EQ(ItemOf(*d, "p").workfile, "/elsewhere/p.pro");
    EXPECT_EQ(ItemOf(*d, "q").workfile, "/elsewhere/q.pro");
    EXPECT_EQ(ItemOf(*d, "p").revisionDescription, "nightly");
    EXPECT_EQ(ItemOf(*d, "p").versionLabel, "R2.0");
    EXPECT_EQ(ItemOf(*d, "q").versionLabel, "R1.0");
    EXPECT_EQ(ItemOf(*d, "p").archiveDescription, "Procedure 'p'");
    EXPECT_FALSE(d->IsModified());

    // Workfiles in different folders give no common workfile field.
    d->SetObjectType(0);
    // The procedures now lie in /elsewhere and the tables still in wk, so no folder fits all five.
    d->SelectRows({0, 1, 2, 3, 4});
    EXPECT_EQ(d->fields.workfile, "");
}

TEST_F(CheckInDialogTest, RemoveDownToNone) {
    auto d = Open(nullptr);
    d->SetObjectType(checkin_kind::kProcedure);
    prompt.QueueAnswer(IDYES);
    EXPECT_TRUE(d->Remove());
    EXPECT_EQ(d->SelectedLabel(), "1 &Selected Stored Procedure");
    // A No returns false and leaves q in the list.
    prompt.QueueAnswer(IDNO);
    EXPECT_FALSE(d->Remove());
    EXPECT_EQ(d->Rows(), (std::vector<std::string>{"dbo.q"}));
    d->SetObjectType(0);
    // Four rows are left of the five after p was removed, so this selects the rest.
    d->SelectRows({0, 1, 2, 3});
    prompt.QueueAnswer(IDYES);
    EXPECT_TRUE(d->Remove());
    EXPECT_EQ(d->Rows(), (std::vector<std::string>{kNoneRow}));
    EXPECT_FALSE(d->IsStartEnabled());
    EXPECT_FALSE(d->IsRemoveEnabled());
    // Removing an item also unselects its object in the selection, so the kind of the removed
    // procedures ends up with none chosen.
    EXPECT_EQ(d->Selection()->GetKindState(ObjectKind::Procedure), CObjectSelection::kNone);
}

TEST_F(CheckInDialogTest, MandatoryValueMissingOnOneItemBlocksStart) {
    CRevisionAttributeSet set;
    set.Add("Ticket", false, false, "T-1");
    set.Add("Release", true, false, "");
    auto d = Open(&set);
    EXPECT_TRUE(d->IsPanelShown());
    EXPECT_EQ(d->AttributeRows(), (std::vector<std::string>{"Ticket\tNo\t\"T-1\"", "Release\tYes\t\"\""}));
    // Release on every item, then emptied on one.
    d->SelectRows({0, 1, 2, 3, 4});
    // Row 1 is Release, because the rows follow the order of the Add calls. Release has no
    // default, so it has to be supplied by hand.
    d->SelectAttribute(1);
    d->SetAttribute("3.6");
    d->Assign();
    d->SelectRows({2});
    d->SelectAttribute(1);
    d->SetAttribute("");
    EXPECT_FALSE(d->OnOK());  // not assigned yet
    d->Assign();
    // Drops whatever the first attempt asked, so the message counted below belongs to the second
    // one.
    prompt.Clear();
    EXPECT_FALSE(d->OnOK());
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_NE(prompt.Messages()[0].find(
                  "The mandatory attribute \"Release\" has not been supplied\nfor some (or all) "
                  "objects."),
              std::string::npos);
    EXPECT_EQ(host.checkIns, 0);
    // Assign moves the selection on, so the row is selected again before its value is put back.
    d->SelectRows({2});
    d->SelectAttribute(1);
    d->SetAttribute("3.6");
    d->Assign();
    d->checkInTableData = true;
    EXPECT_TRUE(d->OnOK());
    EXPECT_EQ(host.checkIns, 1);
    EXPECT_TRUE(host.tookSelection);
    // All five items reach the host in one call, which happens only after the last missing value
    // is supplied.
    EXPECT_EQ(host.itemCount, 5u);
    EXPECT_TRUE(host.withData);
}

TEST_F(CheckInDialogTest, RebuiltItemsStartWithTheDefaultValues) {
    CRevisionAttributeSet set;
    set.Add("Release", true, false, "3.6");
    set.Add("Reviewer", false, false, "");
    // Two ways to replace the items, a change of database and a new choice of objects; both have
    // to fill in the values by the same rule.
    const std::vector<std::function<void(CCheckInDialogLogic&)>> rebuilds = {
        [](CCheckInDialogLogic& d) { ASSERT_TRUE(d.ChangeDatabase("stock")); },
        [this](CCheckInDialogLogic& d) {
            host.keep = "q";
            d.ChooseObjects();
        },
    };
    for (std::size_t r = 0; r < rebuilds.size(); ++r) {
        SCOPED_TRACE(r);
        // The first rebuild leaves the connection on stock, so each turn goes back to shop.
        ASSERT_EQ(connection->UseDatabase("shop"), 1);
        auto d = Open(&set);
        // With no row selected the values on show are empty, as when the
        // dialog opens on a database without objects.
        d->SelectRows({});
        d->SelectAttribute(1);
        d->SetAttribute("ann");
        ASSERT_EQ(d->AttributeRows(),
                  (std::vector<std::string>{"Release\tYes\t\"\"", "Reviewer\tNo\t\"ann\""}));
        rebuilds[r](*d);
        ASSERT_EQ(d->Items().size(), 1u);
        // An empty value on show gives way to the default, so Release becomes 3.6, while the typed
        // "ann" is carried over to the new item.
        EXPECT_EQ(d->Items().front()->attributeValues, (std::vector<std::string>{"3.6", "ann"}));
    }
}

TEST_F(CheckInDialogTest, SwitchingDatabasesAsksWhenObjectsWereChosen) {
    struct Case {
        bool removeFirst;  // a partial selection
        bool showWarnings;
        int answer;  // to the question, 0 when none is expected
        std::string database;
    };
    // The question comes only when the selection is partial and warnings are on. Of the two
    // answers, Cancel keeps shop and OK goes on to stock.
    const std::vector<Case> cases = {
        {false, true, 0, "stock"},
        {true, false, 0, "stock"},
        {true, true, IDCANCEL, "shop"},
        {true, true, IDOK, "stock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.removeFirst) + std::to_string(c.showWarnings) +
                     std::to_string(c.answer));
        ASSERT_EQ(connection->UseDatabase("shop"), 1);
        // Set up by hand because Open offers no way to set showWarnings.
        CheckInDialogSetup setup;
        setup.workfileDirectory = work;
        setup.showWarnings = c.showWarnings;
        CCheckInDialogLogic d(*connection, setup, host);
        d.LoadSelection();
        d.Initialise();
        if (c.removeFirst) {
            prompt.QueueAnswer(IDYES);
            ASSERT_TRUE(d.Remove());
        }
        // Clears the question that Remove asked, so that the count below covers the change of
        // database alone.
        prompt.Clear();
        if (c.answer != 0) prompt.QueueAnswer(c.answer);
        EXPECT_EQ(d.ChangeDatabase("stock"), c.database == "stock");
        EXPECT_EQ(prompt.Count(), c.answer != 0 ? 1u : 0u);
        EXPECT_EQ(d.GetDatabase(), c.database);
        // The connection has to agree with the dialog. After a Cancel it must still be on shop, or
        // later reads would come from the wrong database.
        EXPECT_EQ(connection->GetDatabase(), c.database);
        if (c.database == "stock") {
            ASSERT_EQ(d.Items().size(), 1u);
            EXPECT_EQ(d.Items().front()->object->name, "s");
            EXPECT_EQ(d.Items().front()->revisionDescription, "Extracted from TESTSRV.stock");
        }
    }
}

TEST_F(CheckInDialogTest, ObjectSelectionReplacesTheItems) {
    auto d = Open(nullptr);
    host.keep = "q";
    d->ChooseObjects();
    ASSERT_EQ(d->Items().size(), 1u);
    EXPECT_EQ(d->Items().front()->object->name, "q");
    // The host now returns null, as a cancelled dialog does, and the item q has to stay. The count
    // of 2 shows that the host was asked both times.
    host.chooseOk = false;
    d->ChooseObjects();
    EXPECT_EQ(d->Items().size(), 1u);
    EXPECT_EQ(host.choices, 2);
}

// The dialog's check-in runs the engine.
class EngineHost : public RecordingHost {
public:
    // Takes the check-in as a function, so that a test can pass a lambda that reaches its
    // fixture's toolkit and context.
    explicit EngineHost(
        std::function<int(CServerConnection&, std::unique_ptr<CObjectSelection>, CheckInItemList&)> run)
        : run_(std::move(run)) {}
    int CheckIn(CServerConnection& connection, std::unique_ptr<CObjectSelection> selection,
                CheckInItemList& items, bool) override {
        // Ownership of the selection goes on to the function, which has to keep it alive while the
        // engine reads the items.
        return run_(connection, std::move(selection), items);
    }

private:
    std::function<int(CServerConnection&, std::unique_ptr<CObjectSelection>, CheckInItemList&)> run_;
};

class CheckInRepositoryTest : public CheckInTest {
protected:
    // The constructor runs before SetUp, which reads this flag when it fills the server.
    CheckInRepositoryTest() { withRepository = true; }
};

TEST_F(CheckInRepositoryTest, AMarkedArchiveVersionIsLeftOutAndReported) {
    EngineHost host(
        [this](CServerConnection& c, std::unique_ptr<CObjectSelection> selection, CheckInItemList& items) {
            CCheckInEngine engine(toolkit, context());
            return engine.Run(c, std::move(selection), items, false);
        });
    CheckInDialogSetup setup;
    setup.workfileDirectory = work;
    setup.archiveDirectories = archives;
    CCheckInDialogLogic dialog(*connection, setup, host);
    dialog.LoadSelection();
    int32_t marked = 0;
    CKindObjectList& procedures = *dialog.Selection()->GetKindList(ObjectKind::Procedure);
    for (int32_t i = 0; i < procedures.GetCount(); ++i) {
        CDbObjectInfo& record = *procedures.GetAt(i);
        // Selects the archived record and counts it in one step: the assignment yields 1, which is
        // added to marked. This has to happen between LoadSelection and Initialise, since
        // Initialise turns the selection into items.
        if (record.IsArchived()) marked += record.selected = 1;
    }
    ASSERT_EQ(marked, 1) << "the selection shows p's archive version";
    dialog.Initialise();
    dialog.SetObjectType(checkin_kind::kProcedure);
    EXPECT_EQ(dialog.Rows(), (std::vector<std::string>{"dbo.p", "dbo.q"}));
    // The rows read the same with or without the archive version, so the records themselves are
    // checked.
    for (const auto& item : dialog.Items()) EXPECT_FALSE(item->object->IsArchived()) << item->workfile;

    // The dialog was set up without attributes, so its items carry no values; the engine's set has
    // to be emptied to match, as Release is mandatory.
    attributes.RemoveAt(0);
    ASSERT_TRUE(dialog.OnOK());
    const auto& lines = report.lines;
    const auto leftOut =
        std::find(lines.begin(), lines.end(), "Archive versions left out (the live objects are checked in):");
    // Both checks are fatal because the next line reads the entry after the heading.
    ASSERT_NE(leftOut, lines.end());
    ASSERT_NE(std::next(leftOut), lines.end());
    EXPECT_EQ(*std::next(leftOut), "\tdbo.p (v.2)");
    // p went in once, with the live text.
    EXPECT_EQ(Tip("p.pro,v"), "1.0");
    // A second item for p would have been named p2.pro, so this archive would exist if the marked
    // version had been checked in under its own name.
    EXPECT_FALSE(std::filesystem::exists(archives + "/p2.pro,v"));
    std::ifstream in(work + "p.pro", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("select 1"), std::string::npos) << text;
    EXPECT_EQ(text.find("select 0"), std::string::npos) << text;
}

}  // namespace
