// A new user's round trip: objects of a small embedded-server database are
// checked in with the check-in engine, then a script is built from their
// archives, with the data file reloaded through a BCP profile into the
// database the Target Database dialog chose.
#include <dlfcn.h>
#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "bcp/bcp_job.h"
#include "bcp/bcp_profile.h"
#include "extract/session/tests/session_fixture.h"
#include "foundation/catalogue/db_object_info.h"
#include "foundation/catalogue/kind_object_list.h"
#include "foundation/catalogue/object_kinds.h"
#include "foundation/catalogue/object_selection.h"
#include "foundation/connection/tests/connection_test.h"
#include "foundation/core/confirm_overwrite.h"
#include "foundation/core/objxref_services.h"
#include "foundation/core/progress_dialog.h"
#include "pvcs/checkin_engine.h"
#include "pvcs/logic/script_build_dialog_logic.h"
#include "pvcs/revision_attributes.h"
#include "pvcs/script_build.h"
#include "pvcstoolkit/config_file.h"
#include "tests/support/fake_clock.h"
#include "tests/support/scratch_folder.h"

namespace {

// Takes database objects through the whole road: an embedded server holds them, the check-in
// engine writes workfiles and archives, and the script builder turns the archive tips back into a
// script. SetUp does everything up to and including the check-in, so a test starts with filled
// archives and calls Build. The order test goes further and runs the script in a second, empty
// database on the same server. OverwriteAll answers the overwrite question, so that no window is
// needed.
class OverwriteAll : public OverwriteDialog {
public:
    int32_t Ask(const std::string&, bool) override { return kOverwriteAll; }
};

// Keeps the line ends as they are; a file that can't be opened gives an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The text of a workfile from its first statement on, with CR LF line ends.
std::string Statements(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string line, out;
    bool started = false;
    while (std::getline(in, line)) {
        while (!line.empty() && line.back() == '\r') line.pop_back();
        std::string name;
        // ClassifyLine returns a non-negative kind for a line that begins a statement. Once one is
        // found the flag stays set, so later lines are kept whatever they hold, and lines before
        // it are dropped.
        started = started || ClassifyLine(line, name) >= 0;
        // The line ends are rebuilt as CR LF so that the result can be searched for as it stands
        // in the built script.
        if (started) out += line + "\r\n";
    }
    return out;
}

class BuildRoundTripTest : public conntest::ServerTest {
protected:
    // The order matters: time zone and server clock are fixed before any object is made, and the
    // check-in comes last because it needs the connection, the folders and a logged-in toolkit.
    void SetUp() override {
        const char* tz = getenv("TZ");
        if (tz != nullptr) oldTz_ = tz;
        // Takes local time out of the test, so dates do not depend on the machine's zone. tzset
        // makes the C library pick up the change.
        setenv("TZ", "UTC", 1);
        tzset();
        server->FixedClock("2026-12-29 10:05:07");
        // Virtual, and called from SetUp rather than a constructor, so that a derived fixture's
        // objects are the ones created.
        MakeDatabase(server->Database("pubs", "1995-01-02"));
        // Stays empty; the order test runs the built script in it.
        server->Database("other", "1995-01-02");
        ASSERT_EQ(server->Error(), "");
        connection = &Login();
        ASSERT_EQ(connection->UseDatabase("pubs"), 1);

        module_ = dlopen(GANTRY_REAL_TOOLKIT, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(module_, nullptr);
        ASSERT_EQ(BindToolkitEntries(module_, toolkit), "");
        // `work` ends in a slash and `archives` does not: file names are appended to the first as
        // they are, to the second with a "/" in between.
        work = folder.root() + "/work/";
        archives = folder.root() + "/archives";
        std::filesystem::create_directories(work);
        std::filesystem::create_directories(archives);
        folder.Write("project.cfg", "VCSDIR = " + archives + "\nLOGIN = VLOGIN\nUSERFILE = users\n");
        std::string reason;
        ASSERT_TRUE(pvcstk::SetPassword(folder.Path("users"), "alice", "pw", reason)) << reason;
        PvcsConfiguration config{};
        ASSERT_EQ(
            toolkit.PvcsQueryConfiguration(folder.Path("project.cfg").c_str(), &config, sizeof config, 8), 0);
        ASSERT_EQ(toolkit.PvcsLogin("alice", "pw", 0), 0);
        // The installed dialog is a member of this fixture, so TearDown has to put the previous
        // one back before the fixture is destroyed.
        previousOverwrite_ = SetOverwriteDialog(&overwrite_);
        CheckIn();
    }

    // Undoes the process-wide changes of SetUp, which would otherwise reach the tests that follow.
    // An empty oldTz_ stands for a TZ that was not set.
    void TearDown() override {
        SetOverwriteDialog(previousOverwrite_);
        SetProgressUi(nullptr);
        if (module_ != nullptr) dlclose(module_);
        if (oldTz_.empty())
            unsetenv("TZ");
        else
            setenv("TZ", oldTz_.c_str(), 1);
        tzset();
    }

    // The same object under two numberings: `kind` picks the list in the object selection,
    // `itemKind` goes to the check-in item and its workfile name.
    struct Object {
        int32_t kind;
        uint8_t itemKind;
        const char* name;
    };
    // The objects of database "pubs", and those of them that are checked in.
    virtual void MakeDatabase(sqlbridge::embedded::DatabaseBuilder&& pubs) {
        // The name "White" serves the tests as a marker: it occurs in the table's rows only, so
        // finding it in a script would mean that data got in.
        pubs.Table("authors", {"au_id varchar(11)", "au_lname varchar(40)"})
            .Rows("authors", {{"172-32-1176", "White"}, {"213-46-8915", "Green"}})
            .Procedure("byname", "create procedure byname as select au_lname from authors");
    }
    virtual std::vector<Object> Objects() const {
        return {{ObjectKind::Table, checkin_kind::kTable, "authors"},
                {ObjectKind::Procedure, checkin_kind::kProcedure, "byname"}};
    }

    // The objects, checked in as a user would.
    void CheckIn() {
        // Finds each object in the server's catalogue, wraps it in a check-in item and hands them
        // all to the engine in one run.
        auto selection = std::make_unique<CObjectSelection>(0);
        // The range from the database's creation to the server's present date covers every object;
        // it is set before the refresh that reads them.
        selection->SetDateFilters(connection->GetDatabaseCreationDate(), connection->GetServerDate(), 0);
        ASSERT_NE(selection->RefreshFromDatabase(*connection, -1), 0);
        CheckInItemList items;
        for (const auto& [kind, itemKind, name] : Objects()) {
            // The pointer comes out of the selection, so the selection is kept alive and passed to
            // Run together with the items that point into it.
            CDbObjectInfo* object = selection->GetKindList(kind)->FindByName(name);
            ASSERT_NE(object, nullptr) << name;
            auto item = std::make_unique<CCheckInItem>();
            item->kind = itemKind;
            item->object = object;
            // Gets the items collected so far, so an item is added only after its own name is
            // made.
            item->workfile = MakeWorkfileName(itemKind, *object, work, false, items);
            item->archiveDescription = "object";
            item->revisionDescription = "first";
            item->archiveDirectory = archives;
            items.push_back(std::move(item));
        }
        CheckInContext context;
        context.report = &checkInReport;
        context.workfileDirectory = work;
        CCheckInEngine engine(toolkit, context);
        ASSERT_EQ(engine.Run(*connection, std::move(selection), items, true), 1);
    }

    // The revision list of every archive's tip, built from the archives
    // into `work` with the target chosen on the live connection.
    void Build(bool bcp) {
        // Ends with the script on disk, the lister's entries in `list` and the builder's lines in
        // `report`. The attribute set has no definitions, so no revision is filtered by attribute.
        CRevisionAttributeSet attributes;
        CRevisionLister lister(toolkit, attributes, false, {});
        CRevisionFilter filter;
        filter.archiveDirectories = archives;
        // Matches the archives by the dot in names such as authors.tab,v.
        filter.archiveMask = "*.*";
        list.clear();
        ASSERT_TRUE(lister.BuildRevisionList(filter, list));
        winapi::FakeClock clock;
        CScriptBuilder builder(
            clock, [this](const std::string& l) { report.push_back(l); }, false);
        // Takes the place of the Target Database dialog: it runs the dialog's logic on the live
        // connection and accepts the row selected at the start. That row is "pubs", the database
        // SetUp switched to, and it is the one the import job is later expected to name.
        builder.SetTargetChooser([this] {
            ConnectionDatabaseSource source(*connection);
            CPvcsTargetDatabaseLogic dialog(source);
            EXPECT_EQ(dialog.Rows()[dialog.InitialRow()], "pubs");
            EXPECT_TRUE(dialog.OnOK(dialog.InitialRow()));
            return dialog.Database();
        });
        // Emptied right before the build, so Reported sees the lines of this build only.
        report.clear();
        builder.BuildFromArchives(toolkit, list, work, script, bcp, "", true);
    }

    bool Reported(const std::string& line) const {
        return std::find(report.begin(), report.end(), line) != report.end();
    }

    testsupport::ScratchFolder folder;
    std::string work;
    std::string archives;
    // Initialised from `folder`, which therefore has to be declared above it.
    std::string script = folder.Path("build001.sql");
    // Points at the login the server fixture returned; nothing here deletes it.
    CServerConnection* connection = nullptr;
    PvcsToolkitEntries toolkit;
    sessiontest::RecordingReport checkInReport;
    CRevisionList list;
    std::vector<std::string> report;

private:
    void* module_ = nullptr;
    std::string oldTz_;
    OverwriteAll overwrite_;
    OverwriteDialog* previousOverwrite_ = nullptr;
};

// Compares the script with the workfiles the check-in wrote rather than with fixed texts, then
// loads the profile again to inspect its job.
TEST_F(BuildRoundTripTest, TheScriptHoldsWhatTheCheckInWroteAndTheDataBecomesAnImportJob) {
    for (const char* file : {"authors.tab", "authors.txt", "byname.pro"})
        ASSERT_TRUE(std::filesystem::exists(work + file)) << file;
    // Read before Build, which deletes both workfiles. The "|" joins the two texts and is where
    // they are split again below.
    const std::string checkedIn = Statements(work + "authors.tab") + "|" + Statements(work + "byname.pro");
    Build(true);
    const std::string text = ReadAll(script);
    const std::string table = checkedIn.substr(0, checkedIn.find('|'));
    const std::string procedure = checkedIn.substr(checkedIn.find('|') + 1);
    // An empty text would be found at position 0 and let the searches below pass without proving
    // anything.
    ASSERT_FALSE(table.empty());
    const size_t tableAt = text.find(table);
    const size_t procedureAt = text.find(procedure);
    ASSERT_NE(tableAt, std::string::npos) << text;
    ASSERT_NE(procedureAt, std::string::npos) << text;
    EXPECT_LT(tableAt, procedureAt) << "tables come before procedures";
    // The check-in created the archives, so their only revision is the first, 1.0.
    EXPECT_NE(text.find("** PVCS Object: TABLE             ** Revision Number: 1.0"), std::string::npos);
    EXPECT_EQ(text.find("White"), std::string::npos) << "no data row in the script";

    const std::string bpf = folder.Path("build001.bpf");
    EXPECT_TRUE(Reported("BCP Profile: " + bpf));
    EXPECT_TRUE(Reported("Parsing authors.txt... Data File."));
    CBcpProfile profile;
    // Loading the profile back through the live connection shows that it is readable, not merely
    // present.
    ASSERT_EQ(profile.Load(*connection, bpf, nullptr), 1);
    // One job, because authors is the only object with a data file.
    ASSERT_EQ(profile.Jobs().size(), 1u);
    const CBcpJob& job = *profile.Jobs()[0];
    EXPECT_EQ(job.GetType(), CBcpJob::kTextImport);
    EXPECT_EQ(job.GetTable(), "authors");
    EXPECT_EQ(job.GetDatabase(), "pubs");
    // The file name alone, without the work folder.
    EXPECT_EQ(job.GetFile(), "authors.txt");
    // DeleteWorkfiles keeps the data file the profile names.
    EXPECT_TRUE(std::filesystem::exists(work + "authors.txt"));
    EXPECT_FALSE(std::filesystem::exists(work + "authors.tab"));
    EXPECT_FALSE(std::filesystem::exists(work + "byname.pro"));
}

// The archives still hold the data file; turning BCP data off must keep its rows out of the script
// as well as out of a profile. The procedure is looked for to show that the rest was built.
TEST_F(BuildRoundTripTest, WithoutBcpDataThereIsNoJobAndNoData) {
    Build(false);
    EXPECT_TRUE(Reported("BCP Profile: No data found."));
    EXPECT_FALSE(std::filesystem::exists(folder.Path("build001.bpf")));
    const std::string text = ReadAll(script);
    EXPECT_EQ(text.find("White"), std::string::npos);
    EXPECT_NE(text.find("create procedure byname"), std::string::npos);
}

// The edited text differs from the archived tip, so the check-out fails rather than overwrite it.
// The build carries on with the other archives.
TEST_F(BuildRoundTripTest, AModifiedWorkfileSurvivesTheBuild) {
    const std::string mine = "create procedure byname as select 'edited, not checked in'\n";
    std::ofstream(work + "byname.pro", std::ios::binary | std::ios::trunc) << mine;
    Build(true);
    EXPECT_EQ(ReadAll(work + "byname.pro"), mine);
    EXPECT_TRUE(Reported("Checking Out " + archives + "/byname.pro,v... Failed!"));
    EXPECT_TRUE(Reported("Checking Out " + archives + "/authors.tab,v... Succeeded."));
    // Neither the edited nor the archived version may appear, not even in a heading.
    EXPECT_EQ(ReadAll(script).find("byname"), std::string::npos);
}

// Views and procedures that reference each other against their name order,
// two procedures that execute each other, and one that executes a procedure
// the build does not hold.
class BuildOrderTest : public BuildRoundTripTest {
protected:
    void SetUp() override {
        // Set up before the base SetUp, which already runs the check-in; TearDown takes it down
        // first, in reverse order.
        ObjXrefServices().InitObjDictMngr(&ProgramReferenceList());
        BuildRoundTripTest::SetUp();
    }
    void TearDown() override {
        ObjXrefServices().ReinitObjDictMngr();
        BuildRoundTripTest::TearDown();
    }
    void MakeDatabase(sqlbridge::embedded::DatabaseBuilder&& pubs) override {
        // Sorted by name, v_book_sales would come before v_book_titles, from which it selects, and
        // a_report before b_detail, which it executes. c_ping and d_pong call each other, so no
        // order suits both. Nothing creates the `nothere` that e_orphan calls.
        pubs.Table("titles", {"id int", "title varchar(40)"})
            .View("v_book_sales", "create view v_book_sales as select s.id from v_book_titles s")
            .View("v_book_titles", "create view v_book_titles as select id, title from titles")
            .Procedure("a_report", "create procedure a_report as exec b_detail")
            .Procedure("b_detail", "create procedure b_detail as select id from v_book_sales")
            .Procedure("c_ping", "create procedure c_ping as exec d_pong")
            .Procedure("d_pong", "create procedure d_pong as exec c_ping")
            .Procedure("e_orphan", "create procedure e_orphan as exec nothere");
    }
    // Must name what MakeDatabase creates: CheckIn looks each one up in "pubs", and the order test
    // looks for each again in the new database.
    std::vector<Object> Objects() const override {
        std::vector<Object> objects = {{ObjectKind::Table, checkin_kind::kTable, "titles"}};
        for (const char* view : {"v_book_sales", "v_book_titles"})
            objects.push_back({ObjectKind::View, checkin_kind::kView, view});
        for (const char* procedure : {"a_report", "b_detail", "c_ping", "d_pong", "e_orphan"})
            objects.push_back({ObjectKind::Procedure, checkin_kind::kProcedure, procedure});
        return objects;
    }
};

TEST_F(BuildOrderTest, ViewsAndProceduresFollowTheirReferencesAndRunIntoAFreshDatabase) {
    Build(false);
    const std::string text = ReadAll(script);
    // A missing text gives npos, the largest size_t, which would satisfy EXPECT_LT on the
    // right-hand side. The check in here makes that case fail.
    auto at = [&text](const std::string& create) {
        const size_t found = text.find(create);
        EXPECT_NE(found, std::string::npos) << create;
        return found;
    };
    EXPECT_LT(at("create view v_book_titles"), at("create view v_book_sales"));
    EXPECT_LT(at("create procedure b_detail"), at("create procedure a_report"));
    // The cycle: a placeholder first, then the full text after a drop.
    EXPECT_LT(at("create proc c_ping as return"), at("create procedure d_pong"));
    // The placeholder is written "create proc" and the full text "create procedure", so the
    // searches tell the two apart. d_pong is created between them, while the placeholder already
    // exists for it to refer to.
    EXPECT_LT(at("create procedure d_pong"), at("drop proc c_ping"));
    EXPECT_LT(at("drop proc c_ping"), at("create procedure c_ping as exec d_pong"));
    EXPECT_FALSE(Reported("Reordering Status   : Parsing Failure!"));
    // A cycle is a warning, not a parsing failure, and so is a reference to something outside the
    // build.
    EXPECT_TRUE(Reported("Cyclic Ref. Warning : 'c_ping' is part of a cross-reference cycle."));
    EXPECT_TRUE(
        Reported("Invalid Ref. Warning: 'e_orphan' refers to 'nothere', which this build does not create."));
    // The table is part of the same build, so a view that reads it gives no warning.
    EXPECT_FALSE(Reported(
        "Invalid Ref. Warning: 'v_book_titles' refers to 'titles', which this build does not create."));

    // The real proof of the order: in an empty database a view can't be created before the view it
    // selects from.
    ASSERT_EQ(connection->UseDatabase("other"), 1);
    // An empty list is expected, so the whole script has to run without anything being reported.
    EXPECT_EQ(sessiontest::RunScript(connection->GetHandle(), text), std::vector<std::string>{});
    CObjectSelection created(0);
    ASSERT_NE(created.RefreshFromDatabase(*connection, -1), 0);
    // Includes e_orphan: calling a procedure that does not exist must not keep it from being
    // created.
    for (const auto& [kind, itemKind, name] : Objects())
        EXPECT_NE(created.GetKindList(kind)->FindByName(name), nullptr) << name;
}

}  // namespace
