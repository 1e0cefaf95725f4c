// Start Extraction(s) over a real session on the embedded server: two
// profiles saved from the database, run one after the other.
#include <gtest/gtest.h>

#include <fstream>

#include "extract/manager/profile_manager.h"
#include "extract/manager/session_run.h"
#include "extract/session/tests/session_fixture.h"

namespace {

using sessiontest::SessionTest;
using sqlbridge::embedded::kVersion490;
using sqlbridge::embedded::kVersion600;

// Binary mode matters here: the test counts "use shop\r\ngo", which needs the line ends exactly as
// written. A missing file reads as empty text.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The search goes on one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa".
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class ManagerServer : public SessionTest, public ProfileManagerHost {
protected:
    bool RunRename(RenameProfileForm&) override { return false; }
    bool RunImport(ProfileImportForm&) override { return false; }
    // The run works on a reference to the session and the manager gets a plain pointer, so the
    // fixture owns both beyond this call.
    ProfileExtractionRun* OpenExtractionRun() override {
        session_ = std::make_unique<CExtractionSession>(connection, &report);
        run_ = std::make_unique<SessionExtractionRun>(*session_);
        return run_.get();
    }
    void CloseManager() override {}

    // A profile of every object of "shop" writing one script.
    void SaveProfile(const std::string& name, const std::string& script) {
        // The profile belongs to the temporary session, so it is changed and saved before that
        // session ends with the function.
        auto source = MakeSession(CFileOptions::kSingleFile, false);
        CReleaseProfile& profile = *source->GetProfile();
        profile.GetFileOptions().singleOutputFile = folder.Path(script);
        ASSERT_EQ(profile.Save(folder.Path(name)), 1);
    }

    // Declared before run_, so that the run, which refers to the session, is destroyed first.
    std::unique_ptr<CExtractionSession> session_;
    std::unique_ptr<SessionExtractionRun> run_;
};

TEST_P(ManagerServer, StartExtractionsWritesEveryProfileAndOneXrefFile) {
    if (GetParam() == kVersion490) GTEST_SKIP() << "4.9x tables have no constraint pieces";
    SaveProfile("one.rpf", "one.sql");
    SaveProfile("two.rpf", "two.sql");
    ProfileManager manager(*this, folder.root + "/");
    manager.FillProfileList();
    ASSERT_EQ(manager.Lines().size(), 2u);
    manager.SetSelected(0, true);
    manager.SetSelected(1, true);
    // Queued before the start, since the path is asked for during the run. One answer is queued
    // for the two profiles.
    prompt.QueuePath(folder.Path("x-refs.sql"));
    manager.OnStartExtractions();

    for (const char* script : {"one.sql", "two.sql"}) {
        const std::string text = ReadAll(folder.Path(script));
        EXPECT_NE(text.find("create table"), std::string::npos) << script;
        EXPECT_EQ(text.find("alter table"), std::string::npos) << script << ": constraints go to the X-ref file";
    }
    const std::string xref = ReadAll(folder.Path("x-refs.sql"));
    // The second profile has to add to the X-ref file: had it overwritten the first part, the
    // count would be 1.
    EXPECT_EQ(Count(xref, "use shop\r\ngo"), 2u) << "one part per profile";
    EXPECT_NE(xref.find("alter table dbo.customers"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Personalities, ManagerServer, ::testing::Values(kVersion600),
                         [](const auto& info) { return sessiontest::VersionTag(info.param); });

}  // namespace
