// Tests of the script build from archives: one script, its import jobs, unsaved
// workfiles.
#include <sstream>

#include "archive_fixture.h"
#include "bcp/bcp_job.h"
#include "bcp/bcp_profile.h"
#include "pvcs/script_build.h"
#include "tests/support/fake_clock.h"

namespace {

// Runs the script builder on real archives in a scratch folder and checks what comes out: the
// script text, the BCP profile beside it, the report lines and the workfiles left behind. SetUp
// fills the archive folder, List turns it into a revision list, and Build checks that list out
// into the work folder and writes builds.old/build001.sql. Tests that call Build make the
// builds.old folder first, since SetUp does not. The builder's report callback appends to a shared
// vector, which Reported searches for whole lines.
class ArchiveBuildTest : public ArchiveFixture {
protected:
    void SetUp() override {
        ArchiveFixture::SetUp();
        work = root + "/work";
        std::filesystem::create_directories(work);
        // The empty label and the "-" keep MakeArchive from binding a label or writing an
        // attribute, so these revisions differ only in date and text.
        MakeArchive(archives, "authors.tab", {{"2026-03-01 10:00:00", "", "-"}},
                    {"-- table\ncreate table dbo.authors (id int)\n"});
        MakeArchive(archives, "authors.txt", {{"2026-03-01 10:00:00", "", "-"}}, {"1\n2\n"});
        MakeArchive(archives, "byid.idx", {{"2026-03-01 10:00:00", "", "-"}},
                    {"create unique clustered index byid on authors(id)\n"});
        // Two revisions with different texts, so that a test can tell the tip (select 2, number
        // 1.2) from the older one (select 1, number 1.1).
        MakeArchive(archives, "list.prc",
                    {{"2026-03-01 10:00:00", "", "-"}, {"2026-03-02 10:00:00", "", "-"}},
                    {"create proc list as select 1\n", "create proc list as select 2\n"});
    }
    // Returns the bytes as they are on disk, so that the tests can look for CR LF line ends. A
    // file that can't be opened reads as an empty string.
    std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Uses EXPECT because gtest's ASSERT macros leave the function with a bare return, which a
    // function with a result does not allow.
    CRevisionList List() {
        CRevisionFilter f;
        f.archiveDirectories = archives;
        f.archiveMask = "*,v";
        CRevisionList list;
        EXPECT_TRUE(Lister().BuildRevisionList(f, list));
        return list;
    }
    // `bcp` decides whether data files become import jobs. The report is not cleared here, so
    // lines of several builds in one test would add up.
    int Build(CRevisionList& list, bool bcp) {
        CScriptBuilder builder(
            clock, [this](const std::string& l) { report.push_back(l); }, false);
        return builder.BuildFromArchives(toolkit, list, work, root + "/builds.old/build001.sql", bcp, "pubs",
                                         true);
    }
    bool Reported(const std::string& line) const {
        return std::find(report.begin(), report.end(), line) != report.end();
    }

    std::string work;
    winapi::FakeClock clock;
    std::vector<std::string> report;
};

// The four archives share one build: three go into the script in the order table, index,
// procedure, and the data file goes into the profile instead.
TEST_F(ArchiveBuildTest, TipsBecomeOneScriptAndTheDataFileAnImportJob) {
    std::filesystem::create_directories(root + "/builds.old");
    CRevisionList list = List();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(Build(list, true), 1);
    const std::string script = Read(root + "/builds.old/build001.sql");
    // The archived texts end their lines with LF alone; searching with CR LF shows that the
    // builder rewrites the line ends.
    const size_t table = script.find("create table dbo.authors (id int)\r\n");
    const size_t index = script.find("create unique clustered index byid on authors(id)\r\n");
    const size_t proc = script.find("create proc list as select 2\r\n");
    ASSERT_NE(table, std::string::npos);
    EXPECT_LT(table, index);
    EXPECT_LT(index, proc);
    // The comment line ahead of the first statement in authors.tab is expected to be dropped.
    EXPECT_EQ(script.find("-- table"), std::string::npos);
    // These are the rows of authors.txt as they would look with the script's line ends.
    EXPECT_EQ(script.find("1\r\n2\r\n"), std::string::npos);
    // Only list.prc has a second revision, so a heading with 1.2 can come from no other archive.
    EXPECT_NE(script.find("Revision Number: 1.2 "), std::string::npos);

    const std::string bpf = root + "/builds.old/build001.bpf";
    EXPECT_TRUE(Reported("BCP Profile: " + bpf));
    EXPECT_TRUE(Reported("Parsing authors.txt... Data File."));
    ASSERT_TRUE(std::filesystem::exists(bpf));
    // The workfiles are deleted, but for the data file the profile names.
    EXPECT_TRUE(std::filesystem::exists(work + "/authors.txt"));
    EXPECT_FALSE(std::filesystem::exists(work + "/authors.tab"));
    EXPECT_FALSE(std::filesystem::exists(work + "/list.prc"));
}

// With `bcp` off the data file is still in the list, but it ends as a failed parse. No profile is
// written that could name it, so authors.txt is deleted like the other workfiles.
TEST_F(ArchiveBuildTest, WithoutBcpDataNoJobAndNoDataInTheScript) {
    CRevisionList list = List();
    std::filesystem::create_directories(root + "/builds.old");
    Build(list, false);
    EXPECT_TRUE(Reported("BCP Profile: No data found."));
    EXPECT_TRUE(Reported("Parsing authors.txt... Failed!"));
    EXPECT_FALSE(std::filesystem::exists(root + "/builds.old/build001.bpf"));
    EXPECT_EQ(Read(root + "/builds.old/build001.sql").find("1\r\n2\r\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(work + "/authors.txt"));
}

// A workfile already in the folder is compared by content: one that differs from the tip blocks
// its check-out and stays as it is, one that is equal does not.
TEST_F(ArchiveBuildTest, AModifiedWorkfileSurvivesAndTakesNoPart) {
    std::filesystem::create_directories(root + "/builds.old");
    // Differs from the archived tip, which says select 2.
    std::ofstream(work + "/list.prc", std::ios::binary) << "create proc list as select 99 -- unsaved\n";
    // The same bytes as the archived byid.idx, so its check-out succeeds and its text reaches the
    // script.
    std::ofstream(work + "/byid.idx", std::ios::binary)
        << "create unique clustered index byid on authors(id)\n";
    CRevisionList list = List();
    Build(list, false);
    EXPECT_TRUE(Reported("Checking Out " + archives + "/list.prc,v... Failed!"));
    EXPECT_TRUE(Reported("Checking Out " + archives + "/byid.idx,v... Succeeded."));
    EXPECT_EQ(Read(work + "/list.prc"), "create proc list as select 99 -- unsaved\n");
    const std::string script = Read(root + "/builds.old/build001.sql");
    EXPECT_EQ(script.find("select 99"), std::string::npos);
    EXPECT_NE(script.find("create unique clustered index"), std::string::npos);
}

// The last extension alone is replaced, and a name without one gets .bpf appended: x.y.sql gives
// x.y.bpf, build gives build.bpf. Dots in the folder names, as in builds.old and b.d, stay
// untouched.
TEST(ArchiveBuildProfile, TheProfileReplacesTheScriptsExtension) {
    struct Case {
        const char* script;
        const char* profile;
    };
    for (const Case c : {Case{"/b/builds.old/build001.sql", "/b/builds.old/build001.bpf"},
                         Case{"/b/build", "/b/build.bpf"}, Case{"/b.d/x.y.sql", "/b.d/x.y.bpf"}})
        EXPECT_EQ(CScriptBuilder::ProfilePathFor(c.script), c.profile) << c.script;
}

}  // namespace
