// The session's lists and builds on the sample folder with the real
// toolkit: the archive tip read for the revision list's Add, and a build
// reporting to the PVCS report window.
#include <filesystem>
#include <fstream>

#include "extract/session/tests/session_fixture.h"
#include "pvcs/script_build.h"
#include "pvcs_fixture.h"
#include "pvcstoolkit/tool_runner.h"
#include "tests/support/fake_clock.h"

namespace {

// Checks real files into the Bookshop archives before each test, so the sessions work on archives
// made by the same tools that will read them.
class SessionBuildsTest : public PvcsTest {
protected:
    // The base fixture must run first, as vm and root are used here. The work folder is separate
    // from the place the files are checked in from, so what is found there was put there by a
    // build.
    void SetUp() override {
        PvcsTest::SetUp();
        Set("PVCS", "CurProject", "Bookshop");
        Set("PVCS", "WorkfileDir", "");
        archives = vm + "/archives/bookshop";
        work = root + "/w";
        std::filesystem::create_directories(work);
        for (const auto& [name, texts] :
             {std::pair<std::string, std::vector<std::string>>{
                  "p.pro", {"create proc p as select 1\n", "create proc p as select 2\n"}},
              {"t.tab", {"create table dbo.t (a int)\n"}}}) {
            // Each text becomes one revision: p.pro gets 1.1 and 1.2, t.tab only 1.1.
            for (const std::string& text : texts) {
                std::ofstream(root + "/" + name, std::ios::binary) << text;
                // The -l option leaves the new revision locked by alice, which lets the next
                // check-in of the same file go through and gives the tip its locker. The -f option
                // forces a check-in even without changes.
                const auto r = pvcstk::RunTool({"ci", "-q", "-f", "-l", "-mchange", "-t-d", root + "/" + name,
                                                archives + "/" + name + ",v"},
                                               "alice");
                ASSERT_TRUE(r.Ok()) << r.err;
            }
        }
    }
    std::string archives;
    std::string work;
};

TEST_F(SessionBuildsTest, TheTipOfAnArchiveBecomesAListEntry) {
    CPvcsSession session(true, ui, GANTRY_REAL_TOOLKIT);
    ASSERT_TRUE(session.IsToolkitLoaded());
    const auto tip = session.ReadArchiveTip(archives + "/p.pro,v");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->workfile, "p.pro");
    EXPECT_EQ(tip->revision, "1.2");
    EXPECT_EQ(tip->locker, "alice");
    std::ofstream(archives + "/junk,v") << "not an archive";
    // Leaves only the message for junk,v to be counted below.
    prompt.Clear();
    EXPECT_EQ(session.ReadArchiveTip(archives + "/junk,v"), nullptr);
    ASSERT_EQ(prompt.Messages().size(), 1u) << "code 2 is told";
    EXPECT_NE(prompt.Messages()[0].find(archives + "/junk,v"), std::string::npos) << prompt.Messages()[0];
    // A missing archive also gives a null pointer, so a caller has to test the result in both
    // cases.
    EXPECT_EQ(session.ReadArchiveTip(archives + "/missing.pro,v"), nullptr);
}

TEST_F(SessionBuildsTest, ABuildFollowsEarlierReportTextAfterAnEmptyLine) {
    CPvcsSession session(true, ui, GANTRY_REAL_TOOLKIT);
    ASSERT_TRUE(session.IsToolkitLoaded());
    CRevisionFilter filter;
    filter.archiveDirectories = archives;
    filter.archiveMask = "*.*";
    CRevisionList list;
    ASSERT_TRUE(session.BuildRevisionList(filter, nullptr, list));
    ASSERT_EQ(list.size(), 2u);
    // The table is found by its name without extension, case ignored, and comes after p.pro in the
    // list.
    EXPECT_EQ(CPvcsSession::FindTableEntry(list, "T"), list[1].get());

    sessiontest::RecordingReport report;
    // The report already has text, so the build must first add an empty line. Below, the report is
    // cleared and the next build has to begin without one.
    report.lines = {"an earlier line"};
    winapi::FakeClock clock;
    ScriptBuildContext context;
    context.report = &report;
    context.clock = &clock;
    // The checked-out files must stay, because the workfile build further down reads p.pro from
    // the same folder.
    context.deleteWorkfiles = false;
    EXPECT_EQ(session.BuildFromArchives(list, work, work + "/b.sql", nullptr, true, context), 1);
    ASSERT_GE(report.lines.size(), 3u);
    EXPECT_EQ(report.lines[1], "");
    EXPECT_EQ(report.lines[2].rfind("Starting PVCS build at ", 0), 0u);
    EXPECT_TRUE(std::filesystem::exists(work + "/p.pro")) << "kept without DeleteWorkfiles";

    // The same workfiles again, without a server.
    CRevisionList files;
    ASSERT_TRUE(session.BuildWorkfileList(work, "*.pro", files));
    report.lines.clear();
    session.BuildFromWorkfiles(files, work, work + "/c.sql", true, nullptr, nullptr, context);
    EXPECT_EQ(report.lines.front().rfind("Starting workfile build at ", 0), 0u) << "no empty line first";
    std::ifstream in(work + "/c.sql", std::ios::binary);
    const std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(script.find("Issued from Worfile: p.pro "), std::string::npos);
    // "select 2" is the text of revision 1.2, so the check-out fetched the tip and not the first
    // revision.
    EXPECT_NE(script.find("create proc p as select 2\r\n"), std::string::npos);
}

}  // namespace
