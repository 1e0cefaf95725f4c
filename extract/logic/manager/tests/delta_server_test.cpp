// Build Delta Scripts on the embedded server: a profile saved from database
// "old", compared with database "ref" that holds the newer objects. The
// scripts, the report and the generated profiles against golden files, the
// upgrade of "old" with its data reloaded, and the ends where nothing is
// written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "bcp/bcp_job.h"
#include "bcp/bcp_profile.h"
#include "bcp/bcp_session.h"
#include "extract/commands/extraction_commands.h"
#include "extract/logic/manager/delta_dialogs_logic.h"
#include "extract/logic/manager/delta_scripts.h"
#include "extract/session/tests/session_fixture.h"
#include "foundation/catalogue/object_kinds.h"
#include "foundation/catalogue/object_selection.h"

namespace {

using namespace sqlbridge::embedded;
using sessiontest::RecordingReport;
using sessiontest::SessionTest;

// Binary mode keeps each "\r\n" as stored, which the golden comparisons and the searches for
// "\r\ngo\r\n" rely on. A file that can't be opened reads as an empty string, so a missing script
// shows up as a failed comparison in the caller, not as an error here.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The search resumes after the inserted text, so a replacement that itself contains `from` isn't
// replaced again: "/t/a /t/b" with "/t" to "<f>" gives "<f>/a <f>/b". `from` must not be empty,
// since an empty string is found at each position and the loop would not end.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The objects both databases share, as "old" holds them.
void BuildCommon(DatabaseBuilder& db) {
    // Both databases get these objects with the same text and date, so a comparison leaves
    // v_orders alone, and customers differs only by the column that BuildRef adds afterwards.
    db.Dated("2001-01-01")
        .Default("d_zero", "create default d_zero as 0")
        .Table("customers", {"cust_id int", "name varchar(40)"})
        .Constraint("customers", 1, "pk_customers", "(cust_id)")
        .Key("customers", 1, {"cust_id"})
        .View("v_orders", "create view v_orders as select order_no, qty from orders");
}

// The rule r_gone and the column items.label exist only here. The row counts matter to the upgrade
// test, which expects two orders, two items and one customer at its end.
void BuildOld(DatabaseBuilder db) {
    BuildCommon(db);
    db.Rule("r_gone", "create rule r_gone as @v > 0")
        .Table("orders", {"order_no int", "cust_id int", "qty int"})
        .Index("orders", "ix_orders", {"cust_id"})
        .Trigger("t_orders", "orders", "insert", "create trigger t_orders on orders for insert as return")
        .Table("items", {"item_id int", "label varchar(20)"})
        .Table("stock", {"id int", "qty int"})
        .Procedure("p_total", "create procedure p_total as select 1")
        .Rows("customers", {{"10", "ann"}})
        .Rows("orders", {{"1", "10", "5"}, {"2", "10", "7"}})
        .Rows("items", {{"1", "bolt"}, {"2", "nut"}})
        .Rows("stock", {{"1", "3"}});
}

// "ref": a nullable column appended, a not-null column added, a column
// renamed, a new check constraint, a procedure's text, a new view, a rule gone.
void BuildRef(DatabaseBuilder db) {
    // The shared objects have to come first, because the next call adds a column to the customers
    // table made here.
    BuildCommon(db);
    // The two new columns lead to different treatment: email allows null, so customers can be
    // altered in place, while status does not, so orders is dropped, created again and reloaded
    // from its data file. The renamed column of items has the same effect as status.
    db.AddColumn("customers", "email varchar(60) null")
        .Table("orders", {"order_no int", "cust_id int", "qty int", "status int"})
        .Index("orders", "ix_orders", {"cust_id"})
        .Trigger("t_orders", "orders", "insert", "create trigger t_orders on orders for insert as return")
        .Table("items", {"item_id int", "title varchar(20)"})
        .Table("stock", {"id int", "qty int"})
        .Constraint("stock", 3, "ck_stock", "check (qty >= 0)")
        .Dated("2002-02-02")
        .Procedure("p_total", "create procedure p_total as select 2")
        .View("v_customers", "create view v_customers as select cust_id from customers");
}

// A report window with its session, as File New and Script Extraction make them.
class TestWindow : public ExtractionWindow {
public:
    explicit TestWindow(CServerConnection& connection) : connection_(connection) {}
    // The kind follows from the attached session, so there is no second flag to keep in step with
    // it.
    int32_t ReportKind() const override { return session_ ? 1 : 0; }
    bool IsBusy() const override { return busy; }
    CServerConnection* Connection() const override { return &connection_; }
    ReportSink* Report() override { return &report; }
    void AttachSession(std::unique_ptr<CExtractionSession> session) override {
        session_ = std::move(session);
    }
    CExtractionSession* Session() const override { return session_.get(); }
    void ClearScriptDatabase() override {}
    // busyCount grows with each switch to busy and not with the release, while busy holds just the
    // last state, which is what a test reads after a build.
    void SetBusy(bool on) override {
        busy = on;
        if (on) ++busyCount;
    }

    RecordingReport report;
    bool busy = false;
    int busyCount = 0;
    std::string lastOutputFile;

private:
    CServerConnection& connection_;
    // Declared after report and therefore destroyed before it, which matters because the session
    // is created with a pointer to that report.
    std::unique_ptr<CExtractionSession> session_;
};

// The fixture is both the server side and the host that BuildDeltaScripts calls back. A test sets
// the answers first (reference, chooseNone, dialogsOk, edit, cancelAt), then calls Build, then
// reads what the callbacks recorded. The counters and lists are not cleared between two builds of
// one test.
class DeltaServer : public SessionTest, public DeltaScriptsHost {
protected:
    // The base set-up runs first because the server is used right after it. A failed assertion
    // here keeps the test body from running, so a mistake in the two database definitions isn't
    // mistaken for a wrong delta.
    void SetUp() override {
        SessionTest::SetUp();
        BuildOld(server->Database("old", "2000-01-01"));
        BuildRef(server->Database("ref", "2000-01-01"));
        ASSERT_EQ(server->Error(), "");
        settings.promptOverwrites = 0;
    }

    // The profile of every object of "old", with its file options.
    std::string SaveOldProfile(const std::string& name = "old.rpf") {
        // The connection has to be on "old" before the profile is filled, since no database name
        // is passed to SetFromDatabase.
        EXPECT_EQ(connection->UseDatabase("old"), 1);
        CReleaseProfile profile;
        EXPECT_EQ(profile.SetFromDatabase(*connection, nullptr, false), 1);
        profile.GetSelection().SelectAll(false);
        for (int32_t kind = 0; kind < kListedKindCount; ++kind)
            profile.GetSelection().GetKindList(kind)->SetSelected(-1, 1);
        EXPECT_EQ(profile.BuildDatabaseImage(*connection, false), 1);
        profile.description = "Release 1";
        const std::string path = folder.Path(name);
        EXPECT_EQ(profile.Save(path), 1);
        // Boxes raised while the profile was made are dropped, so that a test that checks messages
        // sees just those of its own build.
        prompt.Clear();
        return path;
    }

    // The default version is one that the build accepts; 0x3502 and 0 are the refused ones in the
    // test of refused profiles. The slash is added because the folder is used as a plain prefix
    // for the df_ file names.
    DeltaScriptsOutcome Build(const std::string& path, uint16_t version = 0x3603) {
        return BuildDeltaScripts(*this, path, version, folder.root() + "/");
    }

    // --- the host ----------------------------------------------------------
    CServerConnection* ChooseConnection() override { return chooseNone ? nullptr : &Login(); }
    // Accept runs only if the dialogs are to succeed, and a false return is what makes the build
    // end as abandoned. The three profiles are switched on before `edit` is called, so a test can
    // switch them off again, and `form` keeps the values as they finally went to the build.
    bool RunDeltaDialogs(CServerConnection& c, ComparisonDatabaseForm& database,
                         DeltaScriptForm& script) override {
        ++dialogRuns;
        if (!dialogsOk || !database.Accept(c, reference)) return false;
        script.generateDropProfile = 1;
        script.generateCreateProfile = 1;
        script.generateBcpProfile = 1;
        if (edit) edit(script);
        form = script;
        return true;
    }
    // The call is counted and nothing is freed: ChooseConnection hands out the address of what
    // Login() refers to, so the caller has no object of its own to delete.
    void DeleteConnection(CServerConnection*) override { ++deleted; }
    void CloseManager() override { ++closed; }
    // The window belongs to the fixture and outlives the build, which lets a test read its report
    // afterwards. Opening another one destroys the previous window with its session and report, so
    // references into the old report must not be used after the next build.
    ExtractionWindow* OpenReportWindow(CServerConnection& c) override {
        window = std::make_unique<TestWindow>(c);
        return window.get();
    }
    void RepaintReport(ExtractionWindow&) override {}
    void SetLastOutputFile(ExtractionWindow&, const std::string& name) override {
        window->lastOutputFile = name;
    }
    // The session is made on the window's own connection and report, so what it reports ends up in
    // window->report, where ReportText looks. The window owns the session; the returned pointer is
    // good only as long as the window keeps it.
    CExtractionSession* AttachSession(ExtractionWindow& w) override {
        w.AttachSession(std::make_unique<CExtractionSession>(w.Connection(), w.Report()));
        return w.Session();
    }
    // The table is recorded before the cancel check, so `asked` also holds the one that was
    // cancelled. Returning true accepts the proposed columns unchanged, and the default empty
    // cancelAt matches no table name.
    bool AskAssignments(CBcpJob& job, const std::vector<CBcpColumn>&) override {
        asked.push_back(job.GetTable());
        if (cancelAt == job.GetTable()) return false;
        return true;
    }
    // The lists are filled only here, so an empty `handedOver` after a single build proves that no
    // script was passed on.
    void HandOverScripts(const std::vector<std::string>& files, CServerConnection&,
                         const std::string& db) override {
        handedOver = files;
        handOverDatabase = db;
    }
    // Handed out by reference, so the build can change the setting for the length of its run. The
    // tests start it at 1 and expect 1 again afterwards, also when a script run failed.
    int32_t& ExecuteScripts() override { return executeScripts; }

    // The generated files, with the scratch folder's path made fixed.
    std::string Generated(const std::string& name) const {
        // The generated profiles' other file names default into the working directory.
        const std::string cwd = std::filesystem::current_path().string();
        // The scratch folder has to be replaced before the working directory, which may be a
        // parent of it. With folder "/tmp/x" and working directory "/tmp", "/tmp/x/a" becomes
        // "<folder>/a"; the other order would give "<cwd>/x/a" and the golden files would not
        // match.
        return Replace(Replace(ReadAll(folder.Path(name)), folder.root(), "<folder>"), cwd, "<cwd>");
    }
    // Needs a window, so it may be called only after a build that got as far as opening the
    // report.
    std::string ReportText() const {
        std::string text;
        for (const std::string& line : window->report.lines) text += line + "\r\n";
        text = Replace(text, folder.root(), "<folder>");
        return text;
    }
    std::vector<std::string> WrittenFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.root())) {
            const std::string name = entry.path().filename().string();
            // Only names that begin with "df_" count, because the folder also holds the profiles
            // that the tests save as input.
            if (name.rfind("df_", 0) == 0) names.push_back(name);
        }
        // A directory is listed in no particular order, and the tests compare the names as an
        // ordered list.
        std::sort(names.begin(), names.end());
        return names;
    }

    // The database name that RunDeltaDialogs gives to the comparison form.
    std::string reference = "ref";
    bool chooseNone = false;
    bool dialogsOk = true;
    // Left empty unless a test needs other dialog values; an empty function is skipped, not
    // called.
    std::function<void(DeltaScriptForm&)> edit;
    DeltaScriptForm form{true, ""};
    std::string cancelAt;
    std::vector<std::string> asked;
    std::vector<std::string> handedOver;
    std::string handOverDatabase;
    int32_t executeScripts = 1;
    int dialogRuns = 0;
    int deleted = 0;
    int closed = 0;
    std::unique_ptr<TestWindow> window;
};

TEST_P(DeltaServer, ScriptsReportAndProfilesOfTheDelta) {
    const std::string path = SaveOldProfile();
    ASSERT_EQ(Build(path), DeltaScriptsOutcome::kCompared);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(window->busy);
    EXPECT_EQ(window->lastOutputFile, "old");
    // A table is asked about when its columns differ, even if its data stays in place as with
    // customers. stock is not in the list, since it gains only a constraint.
    EXPECT_EQ(asked, (std::vector<std::string>{"customers", "items", "orders"}));
    for (const char* name :
         {"df_drop.sql", "df_alter.sql", "df_creat.sql", "df_drop.rpf", "df_creat.rpf", "df_bcpin.bpf"}) {
        ExpectGolden(std::string("delta/") + name, Generated(name));
    }
    ExpectGolden("delta/report.txt", ReportText());
    // The order matters to whoever runs the scripts: items and orders are created again under
    // their old names, so the drops have to come before the creates.
    EXPECT_EQ(handedOver, (std::vector<std::string>{folder.Path("df_drop.sql"), folder.Path("df_alter.sql"),
                                                    folder.Path("df_creat.sql")}));
    EXPECT_EQ(handOverDatabase, "old");
    EXPECT_EQ(executeScripts, 1) << "the setting comes back";

    // Users, permissions and messages are never part of a delta.
    for (const char* name : {"df_drop.rpf", "df_creat.rpf"}) {
        // Loaded without a connection, so the check rests on what was saved in the file and not on
        // the server.
        CReleaseProfile generated;
        ASSERT_EQ(generated.Load(nullptr, folder.Path(name), nullptr), 1) << name;
        for (int32_t kind : {ObjectKind::UserGroup, ObjectKind::Permission, ObjectKind::UserMessage})
            EXPECT_EQ(generated.GetSelection().GetKindState(kind), CObjectSelection::kNone)
                << name << " " << kind;
    }

    // What the files hold, beyond their bytes.
    const std::string drops = ReadAll(folder.Path("df_drop.sql"));
    EXPECT_NE(drops.find("r_gone"), std::string::npos);
    EXPECT_EQ(drops.find("customers"), std::string::npos) << "an altered table is not dropped";
    const std::string alters = ReadAll(folder.Path("df_alter.sql"));
    // One column that allows null needs one statement and no copy of the data. The search covers
    // the line ends and the closing "go", so a change in layout fails here too.
    EXPECT_NE(alters.find("alter table dbo.customers\r\n  add email varchar(60) null\r\ngo\r\n"),
              std::string::npos);
    const std::string creates = ReadAll(folder.Path("df_creat.sql"));
    // t_orders and ix_orders are the same in both databases, but dropping a table takes its
    // trigger and index with it, so they have to be created again along with orders. p_total is
    // here for its new text, v_customers because it is new, and ck_stock as a new constraint on a
    // table that is kept.
    for (const char* part : {"v_customers", "p_total", "t_orders", "ix_orders", "ck_stock"})
        EXPECT_NE(creates.find(part), std::string::npos) << part;
    EXPECT_EQ(creates.find("v_orders"), std::string::npos) << "an unchanged view is left alone";

    CBcpProfile reloads(0);
    BcpProfileDetails details;
    // The callback copies the details out and then answers false, so the jobs can be looked at
    // without going on with the load. That is why the result of Load isn't checked.
    reloads.confirmLoad = [&](const BcpProfileDetails& d) {
        details = d;
        return false;
    };
    reloads.Load(*connection, folder.Path("df_bcpin.bpf"), nullptr);
    // customers has no job because its rows never leave the table. The count is asserted, not just
    // expected, since the lines below index into the list.
    ASSERT_EQ(details.jobs.size(), 2u);
    EXPECT_EQ(details.jobs[0].table, "old..items");
    EXPECT_EQ(details.jobs[0].dataPath, "./items.txt");
    EXPECT_EQ(details.jobs[1].table, "old..orders");
    EXPECT_FALSE(details.jobs[1].isExport);
}

// The reload jobs read their data files from the working directory.
class WorkingDirectory {
public:
    // The old directory is read in the initializer, before the body changes it. The working
    // directory belongs to the whole process, so no other test may run beside this one in the same
    // process.
    explicit WorkingDirectory(const std::string& path) : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(path);
    }
    // Runs also when a failed assertion leaves the test early, so the tests that follow don't
    // start in a scratch folder that may be gone.
    ~WorkingDirectory() { std::filesystem::current_path(previous_); }

private:
    std::filesystem::path previous_;
};

// The order is that of a real upgrade: build the scripts, export the rows, run drop, alter and
// create, import the rows. The export has to come before the drop script, which removes the tables
// that hold the data.
TEST_P(DeltaServer, TheScriptsUpgradeTheObsoleteDatabaseAndTheDataComesBack) {
    const std::string path = SaveOldProfile();
    ASSERT_EQ(Build(path), DeltaScriptsOutcome::kCompared);
    // From here on relative names such as "df_bcpin.bpf" and "./items.txt" are found in the
    // scratch folder.
    WorkingDirectory here(folder.root());

    // The old tables' data out, as text, where the reload jobs read it.
    ASSERT_EQ(connection->UseDatabase("old"), 1);
    // Just the two tables that the delta creates again; the rows of customers and stock stay where
    // they are.
    for (const char* table : {"items", "orders"}) {
        CBcpSession alone(connection, nullptr);
        CBcpJob job(CBcpJob::kTextExport, "old", table, -1, "./", std::string(table) + ".txt", 0, 3, 0);
        // The columns have to be read before the default fields are assigned to them.
        connection->GetTableColumns(std::string("old..") + table, job.Columns());
        job.AssignDefaultFields();
        // The range counts from 0 and includes its last row, so the two rows of items give 0 to 1.
        alone.SetRowRange(0, connection->GetRowCount(std::string("old..") + table, false) - 1);
        ASSERT_EQ(alone.RunTextExport(job), 1) << table;
    }
    CBcpProfile reloads(0);
    ASSERT_EQ(reloads.Load(*connection, "df_bcpin.bpf", nullptr), 1);
    ASSERT_EQ(reloads.Jobs().size(), 2u);

    for (const char* script : {"df_drop.sql", "df_alter.sql", "df_creat.sql"}) {
        // RunScript returns the statements that the server refused, so an empty list means that
        // the whole script went through.
        EXPECT_EQ(sessiontest::RunScript(connection->GetHandle(), ReadAll(folder.Path(script))),
                  std::vector<std::string>{})
            << script;
    }
    RecordingReport importReport;
    CBcpSession imports(connection, &importReport);
    for (auto& job : reloads.Jobs()) {
        // Each job gets its own dialog, tied to the cancel flag of the shared import session.
        CProgressDialog progress(CProgressDialog::kBcp, imports.CancelFlag());
        imports.SetProgressDialog(&progress);
        EXPECT_EQ(imports.RunTextImport(*job), 1)
            << job->GetTable() << ::testing::PrintToString(prompt.Messages())
            << ::testing::PrintToString(importReport.lines) << server->journal().Requests().back();
        // The dialog ends with this pass of the loop, so the session has to let go of it first or
        // it would keep a pointer to a destroyed object.
        imports.SetProgressDialog(nullptr);
    }

    // "old" now scripts as "ref" does, and the rows are back.
    auto extract = [&](const std::string& database) {
        // The session scripts whatever database the connection is on, so the switch has to come
        // before it is made.
        EXPECT_EQ(connection->UseDatabase(database.c_str()), 1);
        auto session = MakeSession(CFileOptions::kSingleFile, false);
        EXPECT_EQ(BannersAndRun(*session), 1);
        std::string text = ReadAll(session->GetFileOptions().singleOutputFile);
        // If the marker is missing, find returns npos and substr throws, so an empty or broken
        // script can't pass as equal.
        return text.substr(text.find("Generated script"));  // past the banner
    };
    const std::string upgraded = extract("old");
    const std::string reference = extract("ref");
    EXPECT_EQ(upgraded, reference);
    ASSERT_EQ(connection->UseDatabase("old"), 1);
    // Two rows each for the reloaded tables. The one row of customers was never exported, so its
    // count shows that altering the table kept the data.
    EXPECT_EQ(connection->GetRowCount("old..orders", false), 2);
    EXPECT_EQ(connection->GetRowCount("old..items", false), 2);
    EXPECT_EQ(connection->GetRowCount("old..customers", false), 1);
}

// Permissions are outside the delta: a re-created object that holds some
// is named in the report, one that holds none and an unchanged one are not.
TEST_P(DeltaServer, TheReportNamesTheRecreatedObjectsWhosePermissionsAreNotGranted) {
    // Both databases get the same grants, so the permissions themselves are no difference. What
    // counts is the object: p_total has a new text and is dropped and created again, which loses
    // its grant, while v_orders is not touched.
    for (const char* db : {"old", "ref"}) {
        server->Database(db)
            .Permission("grant", "execute", "p_total", "public")
            .Permission("grant", "select", "v_orders", "public");
    }
    // The check in SetUp ran before these grants were added, so the server is asked again.
    ASSERT_EQ(server->Error(), "");
    const std::string path = SaveOldProfile();
    ASSERT_EQ(Build(path), DeltaScriptsOutcome::kCompared);
    const std::vector<std::string>& lines = window->report.lines;
    const std::string line = "Permissions of dbo.p_total are not re-granted by the delta scripts.";
    // The first count proves that the expected line is there once, the second that no other object
    // is named in a line of this kind.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << ReportText();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("Permissions of ", 0) == 0; }),
              1)
        << "v_orders is unchanged, the re-created table items holds no permission";
}

TEST_P(DeltaServer, AFailedDropRunStopsTheLaterStepsAndTheHandOver) {
    // A stored rule whose name no script may carry, gone from the server:
    // the drop run leaves it out and fails.
    const std::string path = SaveOldProfile();
    CReleaseProfile edited;
    ASSERT_EQ(edited.Load(nullptr, path, nullptr), 1);
    // The rule is added to the saved profile only and never to the server, so the comparison takes
    // it for an object that "ref" no longer has and the drop step has to deal with it.
    edited.GetSelection().GetKindList(ObjectKind::Rule)->AddObject("r-bad", "dbo", 978307200, 1);
    ASSERT_EQ(edited.Save(path), 1);
    prompt.Clear();
    // The outcome tells how the comparison ended, not how the scripts did: it is kCompared even
    // though the drop run fails.
    ASSERT_EQ(Build(path), DeltaScriptsOutcome::kCompared);
    // The script file is there despite the failure, so its existence alone doesn't mean that the
    // run succeeded.
    EXPECT_TRUE(std::filesystem::exists(folder.Path("df_drop.sql")));
    EXPECT_FALSE(std::filesystem::exists(folder.Path("df_alter.sql")));
    EXPECT_FALSE(std::filesystem::exists(folder.Path("df_creat.sql")));
    EXPECT_TRUE(handedOver.empty());
    EXPECT_EQ(executeScripts, 1) << "the setting comes back";
    EXPECT_TRUE(std::filesystem::exists(folder.Path("df_bcpin.bpf"))) << "the profiles asked for are saved";
}

TEST_P(DeltaServer, IdenticalImagesCloseTheReportAndWriteNoScript) {
    const std::string path = SaveOldProfile();
    // The profile was saved from this same database, so both images agree in each object.
    reference = "old";
    ASSERT_EQ(Build(path), DeltaScriptsOutcome::kCompared);
    const std::vector<std::string>& lines = window->report.lines;
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "\r\nIdentical database images (according to specified comparison parameters).");
    // The three profiles are written even without a difference because RunDeltaDialogs switches
    // them on; no .sql file is among them.
    EXPECT_EQ(WrittenFiles(), (std::vector<std::string>{"df_bcpin.bpf", "df_creat.rpf", "df_drop.rpf"}))
        << "only the profiles asked for";
    EXPECT_TRUE(handedOver.empty());
}

// A database built from another's create script is its copy: the delta
// finds nothing to change. The column of a type with a rule and a default
// takes both when it is made, on the copy as on the original.
TEST_P(DeltaServer, ADatabaseAgainstItsOwnCopyHasNothingToChange) {
    // The default is bound to the type and not to lines.qty, yet the script checked below also
    // binds it to the column. That shows the column took it from its type when the table was made.
    server->Database("books", "2000-01-01")
        .Rule("r_positive", "create rule r_positive as @v > 0")
        .Default("d_zero", "create default d_zero as 0")
        .Type("qty_t", "int")
        .BindRule("r_positive", "qty_t")
        .BindDefault("d_zero", "qty_t")
        .Table("titles", {"isbn varchar(13)", "title varchar(40)"})
        .Index("titles", "pk_titles", {"isbn"}, 0x12)
        .Table("lines", {"line_no int", "isbn varchar(13)", "qty qty_t"})
        .BindRule("r_positive", "lines.qty")
        .Constraint("lines", 0, "fk_lines_titles", "(isbn) references titles (isbn)", "titles")
        .Procedure("p_total", "create procedure p_total as select sum(qty) from lines");
    server->Database("copy", "2000-01-01");
    ASSERT_EQ(server->Error(), "");
    ASSERT_EQ(connection->UseDatabase("books"), 1);
    auto session = MakeSession(CFileOptions::kSingleFile, false);
    ASSERT_EQ(BannersAndRun(*session), 1);
    // The script and the profile both come from this session, so they have to be taken before it
    // is reset.
    const std::string script = ReadAll(session->GetFileOptions().singleOutputFile);
    const std::string path = folder.Path("books.rpf");
    ASSERT_EQ(session->GetProfile()->Save(path), 1);
    session.reset();
    // The script is run in the connection's current database, so without this switch it would run
    // against the original.
    ASSERT_EQ(connection->UseDatabase("copy"), 1);
    // Only the bindings written before their type or table exists.
    EXPECT_EQ(
        sessiontest::RunScript(connection->GetHandle(), script),
        (std::vector<std::string>{"sp_bindrule r_positive, 'qty_t'", "sp_bindrule r_positive, 'lines.qty'",
                                  "sp_bindefault d_zero, 'qty_t'", "sp_bindefault d_zero, 'lines.qty'"}));
    ASSERT_EQ(connection->UseDatabase("books"), 1);
    prompt.Clear();

    reference = "copy";
    ASSERT_EQ(Build(path), DeltaScriptsOutcome::kCompared);
    const std::vector<std::string>& lines = window->report.lines;
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "\r\nIdentical database images (according to specified comparison parameters).")
        << ReportText();
    EXPECT_EQ(WrittenFiles(), (std::vector<std::string>{"df_bcpin.bpf", "df_creat.rpf", "df_drop.rpf"}));
}

TEST_P(DeltaServer, ACancelledComparisonWritesTheCancelLineAndSavesNothing) {
    const std::string path = SaveOldProfile();
    struct Case {
        const char* what;
        const char* cancelAt;    // the assignment dialog's table
        const char* progressAt;  // the progress dialog's object line
    };
    // Each case uses one way to cancel and leaves the other empty: an empty cancelAt stops no
    // assignment dialog, and an empty progressAt means that the cancelling progress interface
    // isn't installed.
    const Case cases[] = {{"assignment dialog", "items", ""}, {"progress dialog", "", "p_total"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cancelAt = c.cancelAt;
        sessiontest::CancellingUi ui(c.progressAt);
        ProgressUi* previous = SetProgressUi(std::string(c.progressAt).empty() ? nullptr : &ui);
        EXPECT_EQ(Build(path), DeltaScriptsOutcome::kCancelled);
        // The interface is a local of this pass, so the former one has to be put back before the
        // pass ends. The checks up to here are EXPECTs for that reason: an ASSERT could return
        // with the pointer still set.
        SetProgressUi(previous);
        EXPECT_EQ(window->report.lines.back(),
                  "\r\n=====================================================\r\nComparison Process Cancelled "
                  "by User!");
        // Covers the profiles as well as the scripts, although RunDeltaDialogs asked for three of
        // them. It also shows that the second case starts from a clean folder.
        EXPECT_EQ(WrittenFiles(), std::vector<std::string>{});
    }
}

TEST_P(DeltaServer, RefusedProfilesAndAbandonedDialogsWriteNothing) {
    const std::string path = SaveOldProfile();
    CReleaseProfile bare;
    bare.database = "old";
    // Saved without its selections, this profile is readable but lists no objects to compare.
    bare.includeSelections = 0;
    const std::string noObjects = folder.Path("bare.rpf");
    ASSERT_EQ(bare.Save(noObjects), 1);
    prompt.Clear();

    struct Case {
        const char* what;
        std::string path;
        uint16_t version;
        bool chooseNone, dialogsOk;
        DeltaScriptsOutcome outcome;
        const char* message;  // "" for none
        int deleted;
    };
    // A connection is deleted only in the last case, where one had been chosen before the dialogs
    // were cancelled. The refused profiles are turned away with no connection to give back, and
    // with chooseNone there never was one.
    const Case cases[] = {
        {"version 0x3502", path, 0x3502, false, true, DeltaScriptsOutcome::kRefused,
         kNoDifferentialInformation, 0},
        {"an invalid file", path, 0, false, true, DeltaScriptsOutcome::kRefused, kNoDifferentialInformation,
         0},
        {"no object information", noObjects, 0x3603, false, true, DeltaScriptsOutcome::kRefused,
         kNoObjectInformation, 0},
        {"no connection", path, 0x3603, true, true, DeltaScriptsOutcome::kAbandoned, "", 0},
        {"a dialog cancelled", path, 0x3603, false, false, DeltaScriptsOutcome::kAbandoned, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompt.Clear();
        deleted = 0;
        // Each case sets the answers and counters anew, so the order of the table doesn't matter.
        chooseNone = c.chooseNone;
        dialogsOk = c.dialogsOk;
        EXPECT_EQ(Build(c.path, c.version), c.outcome);
        const std::vector<std::string> boxes = prompt.Messages();
        if (std::string(c.message).empty()) {
            EXPECT_TRUE(boxes.empty());
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_NE(boxes[0].find(c.message), std::string::npos);
        }
        EXPECT_EQ(deleted, c.deleted);
        EXPECT_EQ(WrittenFiles(), std::vector<std::string>{});
    }
}

TEST_P(DeltaServer, EveryCutOfTheProfileIsToldAndWritesNothing) {
    const std::string whole = ReadAll(SaveOldProfile());
    const std::string cut = folder.Path("cut.rpf");
    std::size_t told = 0;
    // The first 120 bytes are cut at each length, the rest at every seventh, which covers the
    // start of the file fully and keeps the run short: 118, 119, 120, 127, 134. The complete file
    // is never used, as n stays below its size.
    for (std::size_t n = 0; n < whole.size(); n += (n < 120 ? 1 : 7)) {
        SCOPED_TRACE(n);
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before Build opens it.
        std::ofstream(cut, std::ios::binary | std::ios::trunc) << whole.substr(0, n);
        prompt.Clear();
        // Without the reset, a window from an earlier cut could pass for one opened by this build.
        window.reset();
        const DeltaScriptsOutcome outcome = Build(cut);
        EXPECT_TRUE(outcome == DeltaScriptsOutcome::kRefused || outcome == DeltaScriptsOutcome::kFailed);
        if (!prompt.Messages().empty()) ++told;
        // A cut that is refused may end before a report is opened, so its box is only counted. One
        // that fails later must show a single box and a last report line, both naming the file.
        if (outcome == DeltaScriptsOutcome::kFailed) {
            ASSERT_EQ(prompt.Messages().size(), 1u);
            EXPECT_NE(prompt.Messages()[0].find(cut), std::string::npos);
            ASSERT_NE(window, nullptr);
            ASSERT_FALSE(window->report.lines.empty());
            EXPECT_EQ(window->report.lines.back().find("Cancelled by User"), std::string::npos)
                << "a damaged profile is no cancel";
            EXPECT_NE(window->report.lines.back().find(cut), std::string::npos);
        }
        EXPECT_EQ(WrittenFiles(), std::vector<std::string>{});
    }
    EXPECT_GT(told, 0u);
}

// A value added to this list runs the whole suite once more for that server version; the tag makes
// the test names distinct.
INSTANTIATE_TEST_SUITE_P(Personalities, DeltaServer, ::testing::Values(kVersion600),
                         [](const auto& info) { return sessiontest::VersionTag(info.param); });

}  // namespace
