// Tests of the script build: kinds from first lines, order, headers and long
// lines.
#include "pvcs/script_build.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "bcp/bcp_job.h"
#include "bcp/bcp_profile.h"
#include "foundation/settings/tests/settings_fixture.h"
#include "pvcs/build_order.h"
#include "tests/support/fake_clock.h"

namespace {

// Checks two steps together: CreatedObjectName returns the name as written, with owner and
// quoting, and BuildNameKey reduces it to the form used for comparison. "[dbo].[p x]" becomes "p
// x" and "dbo.Report_1" becomes "report_1". The name ends at a parenthesis or a semicolon, so
// "v(a, b)" gives "v" and "p;2" gives "p", while a space inside brackets or quotes belongs to it.
TEST(ScriptBuildOrder, CreateLinesNameTheirObject) {
    struct Case {
        const char* line;
        const char* name;
        const char* key;
    } cases[] = {
        {"create view v_book_sales as", "v_book_sales", "v_book_sales"},
        {"CREATE PROCEDURE dbo.Report_1 (@a int) as", "dbo.Report_1", "report_1"},
        {"  create  proc\t[dbo].[p x] as", "[dbo].[p x]", "p x"},
        {"create view \"v y\"(a) as", "\"v y\"", "v y"},
        {"create view v(a, b) as select 1, 2", "v", "v"},
        {"create procedure p;2 as select 1", "p", "p"},
        {"create view", "", ""},
        {"select 1", "", ""},
    };
    // Lines without a name give an empty string, which BuildNameKey has to accept and return as an
    // empty key.
    for (const Case& c : cases) {
        EXPECT_EQ(CreatedObjectName(c.line), c.name) << c.line;
        EXPECT_EQ(BuildNameKey(CreatedObjectName(c.line)), c.key) << c.line;
    }
    EXPECT_EQ(XrefDialect(0x600), 5);
    EXPECT_EQ(XrefDialect(0x1000), 4);
    EXPECT_EQ(XrefDialect(0x490), 1);
}

// ClassifyLine looks at the start of a single line and returns a kind from 0 to 10, or -1 when it
// recognises nothing. The numbers matter beyond this test, because the script is written in
// ascending order of kind.
TEST(ScriptBuildClassify, FirstLinesGiveTheirKind) {
    struct Case {
        const char* line;
        int32_t kind;
        const char* table;
    };
    // Keywords match in any case, and a tab may separate them, but the statement must begin in the
    // first column: " create table t" gives -1. An "alter table" line is split by its content, a
    // foreign key giving 4 and a primary key 5. The procedure calls are recognised after "exec",
    // even with two spaces, but not after "execute".
    const Case cases[] = {
        {"create rule r as @v > 0", 0, ""},
        {"CREATE DEFAULT d as 0", 1, ""},
        {"exec sp_addtype t, int", 2, ""},
        {"create table dbo.authors (id int)", 3, "dbo.authors"},
        {"create table\tauthors(id int)", 3, "authors"},
        {"alter table t add constraint f foreign key (a) references u", 4, ""},
        {"alter table t add constraint p primary key (a)", 5, ""},
        {"exec sp_primarykey t, a", 6, ""},
        {"execute sp_foreignkey t, u, a", -1, ""},
        {"exec  sp_commonkey t, u", 6, ""},
        {"create unique clustered index i on t(a)", 7, ""},
        {"create nonclustered index i on t(a)", 7, ""},
        {"create view v as select 1", 8, ""},
        {"create procedure p as select 1", 9, ""},
        {"Create Trigger tr on t for insert as", 10, ""},
        {" create table t (a int)", -1, ""},
        {"-- create table t", -1, ""},
        {"create", -1, ""},
        {"", -1, ""},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that it is empty for each row. Only the "create table" rows
        // fill it, and they keep the owner, as in "dbo.authors".
        std::string table;
        EXPECT_EQ(ClassifyLine(c.line, table), c.kind) << c.line;
        EXPECT_EQ(table, c.table) << c.line;
    }
}

// Sets up a work folder, a clock that stands still and a list of entries. A test writes files with
// File, lists them with Add and runs Build, then compares the script and the collected report
// lines in full.
class ScriptBuildTest : public SettingsTest {
protected:
    // The base class has to run first, because root is used right after it.
    void SetUp() override {
        SettingsTest::SetUp();
        dir = root + "/work/";
        std::filesystem::create_directories(dir);
        std::tm t{};
        // The tm fields count years from 1900 and months from 0, so 126 and 2 mean March 2026.
        t.tm_year = 126;
        t.tm_mon = 2;
        t.tm_mday = 5;
        t.tm_hour = 14;
        t.tm_min = 7;
        t.tm_sec = 9;
        // With -1 mktime works out daylight saving itself. The time is built as local time, so the
        // 14:07:09 in the expected texts holds in any time zone.
        t.tm_isdst = -1;
        clock.SetWallTime(std::mktime(&t));
    }
    // Binary mode keeps the line ends as the test wrote them, which matters because the tests
    // check that they all come out as CR LF.
    void File(const std::string& name, const std::string& text) {
        std::ofstream(dir + name, std::ios::binary) << text;
    }
    std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Marks the entry as present without looking at the disk, so a test can also list a file that
    // does not exist. A test that needs a failed check-out sets present back to 0 afterwards.
    void Add(const std::string& workfile, const std::string& revision = "", const std::string& archive = "") {
        list.push_back(std::make_unique<CRevisionEntry>(archive, revision, "", workfile));
        list.back()->present = 1;
    }
    // The workfileBuild flag chooses between the two header forms and decides whether the report
    // gets its starting line. Without a profile no import jobs can be made. "pubs" is the database
    // those jobs are given.
    int Build(bool workfileBuild, CBcpProfile* profile = nullptr) {
        CScriptBuilder builder(
            clock, [this](const std::string& l) { report.push_back(l); }, false);
        return builder.BuildFromWorkfiles(list, root + "/work", root + "/out.sql", workfileBuild, profile,
                                          "pubs");
    }

    std::string dir;
    winapi::FakeClock clock;
    CRevisionList list;
    std::vector<std::string> report;
};

// The date line belongs to the time set in SetUp: 14:07 is printed as 02:07 PM and the seconds are
// dropped. This text opens the script in both kinds of build.
const char* const kBanner =
    "/******************************************************************************\r\n"
    "** ------------------------------------------------------------------------- **\r\n"
    "** Gantry                                                 (generated script) **\r\n"
    "** ------------------------------------------------------------------------- **\r\n"
    "*******************************************************************************\r\n"
    "** Object extracted from PVCS\r\n"
    "** Build Date: March 05, 2026 at 02:07 PM\r\n"
    "*/\r\n"
    "go\r\n";

TEST_F(ScriptBuildTest, WorkfileBuildWritesKindByKindInListOrder) {
    // The comment before the create line is not written to the script, and the mixed line ends, LF
    // twice and then CR LF, all become CR LF.
    File("p.prc", "-- a comment\ncreate procedure p as\nselect 1\r\n");
    File("b.tab", "create table b (a int)\n");
    File("a.tab", "create table a (a int)\ngo\n");
    File("fk.con", "alter table a add foreign key (a) references b\n");
    // Holds nothing to run, yet this is no failure: it is reported as succeeded and gets no object
    // in the script.
    File("empty.con", "-- This table has no constraint\n");
    File("junk.sql", "select 1\n");
    for (const char* name : {"p.prc", "b.tab", "fk.con", "a.tab", "empty.con", "junk.sql", "gone.sql"})
        Add(name);
    // The result is 1 although junk.sql fails and gone.sql does not exist, so one bad file does
    // not stop the build.
    EXPECT_EQ(Build(true), 1);
    const std::string header = "\r\n\r\n/" + std::string(78, '*') + "\r\n";
    const std::string close = std::string(78, '*') + "/\r\ngo\r\n";
    auto object = [&](const char* kind, const char* file) {
        char line[200];
        std::snprintf(line, sizeof line, "** File Object: %-17s ** Issued from Worfile: %-18s **\r\n", kind,
                      file);
        return header + line + close;
    };
    // The "go" inside a.tab is copied like any other line, and none is added after b.tab, which
    // has none of its own. The only separators the build supplies are those after the banner and
    // the headers.
    const std::string expected =
        std::string(kBanner) + object("TABLE", "b.tab") + "create table b (a int)\r\n" +
        object("TABLE", "a.tab") + "create table a (a int)\r\ngo\r\n" + object("CONTRAINT", "fk.con") +
        "alter table a add foreign key (a) references b\r\n" + object("STORED PROCEDURE", "p.prc") +
        "create procedure p as\r\nselect 1\r\n";
    EXPECT_EQ(Read(root + "/out.sql"), expected);
    // Parsing is reported in list order, unlike the script, which goes by kind. The file gone.sql
    // was listed but never written, and it gets no line at all.
    const std::vector<std::string> lines = {
        "Starting workfile build at 14:07:09 "
        "(03/05/2026)...\r\n=====================================================",
        "\r\nParsing Object Files:\r\n---------------------",
        "Parsing p.prc... Succeeded.",
        "Parsing b.tab... Succeeded.",
        "Parsing fk.con... Succeeded.",
        "Parsing a.tab... Succeeded.",
        "Parsing empty.con... Succeeded.",
        "Parsing junk.sql... Failed!",
        "\r\nGenerating Script & Data...\r\n---------------------------\r\nOutput File: " + root + "/out.sql",
        "\r\n=====================================================\r\nWorkfile build process achieved at "
        "14:07:09 (03/05/2026)",
    };
    EXPECT_EQ(report, lines);
}

// An archive build names the revision in the first header line and adds a second line with the
// archive path, where a workfile build has one line with the file name.
TEST_F(ScriptBuildTest, ArchiveHeadersNameRevisionAndArchive) {
    File("v.viw", "create view v as select 1\n");
    Add("v.viw", "1.4", "/archives/v.viw,v");
    Build(false);
    char line[200];
    std::string expected = std::string(kBanner) + "\r\n\r\n/" + std::string(78, '*') + "\r\n";
    std::snprintf(line, sizeof line, "** PVCS Object: %-17s ** Revision Number: %-22s **\r\n", "VIEW", "1.4");
    expected += line;
    std::snprintf(line, sizeof line, "** Archive: %-64s **\r\n", "/archives/v.viw,v");
    expected += line;
    expected += std::string(78, '*') + "/\r\ngo\r\ncreate view v as select 1\r\n";
    EXPECT_EQ(Read(root + "/out.sql"), expected);
    // Without the workfile flag the builder reports no starting line, so the parsing heading comes
    // first.
    EXPECT_EQ(report.front(), "\r\nParsing Object Files:\r\n---------------------");
}

TEST_F(ScriptBuildTest, RepositoryNamesInAHeaderCannotEndItsFrame) {
    File("v.viw", "create view v as select 1\n");
    const std::string hostile = "*/\r\ngo\r\ndrop table customers\r\ngo\r\n/*";
    Add("v.viw", "1.4" + hostile, "/archives/" + hostile + "v.viw,v");
    Build(false);
    const std::string script = Read(root + "/out.sql");
    auto count = [&](const std::string& what) {
        std::size_t n = 0;
        // Moves on by one character after a hit, so overlapping matches are counted too.
        for (std::size_t at = script.find(what); at != std::string::npos; at = script.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("*/"), 2u) << script;  // the banner's and the object frame's
    EXPECT_EQ(count("/*"), 2u) << script;
    // One follows the banner and one the object's header. The view is the last text and has no
    // "go" of its own.
    EXPECT_EQ(count("\r\ngo\r\n"), 2u) << script;
    EXPECT_EQ(script.find("\ndrop table"), std::string::npos) << script;
}

// The lines have 1203 characters, enough to expose reading in fixed pieces. Two stand before the
// create line and must be skipped exactly: if finding the start and writing the text counted a
// long line differently, the body would begin at the wrong place. The third comes after it and
// must arrive unbroken.
TEST_F(ScriptBuildTest, LongLinesAreCountedAlikeAndWrittenWhole) {
    const std::string longLine = "-- " + std::string(1200, 'x');
    File("p.prc", longLine + "\n" + longLine + "\ncreate proc p as\n" + longLine + "\n");
    Add("p.prc");
    Build(true);
    const std::string script = Read(root + "/out.sql");
    const std::string body = "go\r\ncreate proc p as\r\n" + longLine + "\r\n";
    // Guards the subtraction below, which would wrap around on a script shorter than the body and
    // make substr throw.
    ASSERT_GE(script.size(), body.size());
    EXPECT_EQ(script.substr(script.size() - body.size()), body);
}

TEST_F(ScriptBuildTest, DataFilesBecomeImportJobsAndNeverEnterTheScript) {
    File("authors.txt", "1\tcreate table x\n");
    File("authors.tab", "create table dbo.authors (id int)\n");
    File("titles.txt", "2\n");
    File("sales.txt", "3\n");  // no table workfile: parsed like any file
    Add("authors.txt");
    Add("authors.tab");
    Add("titles.txt");
    Add("titles.tab");
    list.back()->present = 0;  // its check-out failed
    Add("sales.txt");

    struct Case {
        bool withProfile;
        size_t jobs;
        const char* first;
        const char* second;
    };
    // With a profile the table workfile is read first, to name the job's table.
    for (const Case c :
         {Case{true, 1, "Parsing authors.tab... Succeeded.", "Parsing authors.txt... Data File."},
          Case{false, 0, "Parsing authors.txt... Failed!", "Parsing authors.tab... Succeeded."}}) {
        // A build stores the table link and table name in the entries. The list serves both rows,
        // so these are cleared or the second build would start from the results of the first.
        for (auto& e : list) e->tableEntry = nullptr, e->tableName.clear();
        report.clear();
        CBcpProfile profile;
        Build(false, c.withProfile ? &profile : nullptr);
        EXPECT_EQ(profile.Jobs().size(), c.jobs);
        // Index 0 is the heading. The first two lines change places between the rows, because with
        // a profile authors.tab is parsed ahead of its turn, and it is not reported a second time.
        EXPECT_EQ(report[1], c.first);
        EXPECT_EQ(report[2], c.second);
        EXPECT_EQ(report[3], "Parsing titles.txt... Failed!");
        EXPECT_EQ(report[4], "Parsing sales.txt... Failed!");
        const std::string script = Read(root + "/out.sql");
        // The data starts with "1" and a tab, which no other text here contains, so finding it
        // would mean the data had been copied into the script.
        EXPECT_EQ(script.find("1\t"), std::string::npos);
        EXPECT_NE(script.find("create table dbo.authors (id int)\r\n"), std::string::npos);
        if (c.jobs == 1) {
            const CBcpJob& job = *profile.Jobs()[0];
            EXPECT_EQ(job.GetType(), CBcpJob::kTextImport);
            EXPECT_EQ(job.GetDatabase(), "pubs");
            // The workfile says "dbo.authors", but the job carries the table name without its
            // owner.
            EXPECT_EQ(job.GetTable(), "authors");
            EXPECT_EQ(job.GetFile(), "authors.txt");
            EXPECT_EQ(job.GetDirectory(), dir);
            // The size is in bytes: "1", a tab, the 14 characters of "create table x" and a line
            // feed make 17.
            EXPECT_EQ(job.GetSize(), 17);
        }
    }
}

// The whole name before the extension has to match. "author" is only the beginning of
// "Authors.TAB" and finds nothing.
TEST(ScriptBuildTables, FindTableEntryIgnoresCase) {
    CRevisionList list;
    list.push_back(std::make_unique<CRevisionEntry>("", "", "", "Authors.TAB"));
    EXPECT_EQ(FindTableEntry(list, "authors"), list[0].get());
    EXPECT_EQ(FindTableEntry(list, "author"), nullptr);
}

}  // namespace
