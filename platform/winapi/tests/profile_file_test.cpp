// How profile files are replaced on disk: permission bits, interrupted
// writes, files that must not be replaced.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "profile_fixture.h"
#include "winapi/lasterror.h"

namespace {

// Returns bare names, hidden ones included, so a leftover such as .gantry.ini.Ab12Cd would show
// up. The order of iteration is unspecified, so comparing with a list of two or more names would
// need sorting first.
std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    return names;
}

TEST_F(ProfileTest, ModeSetBeforeCreationIsUsedAndKeptAcrossRewrites) {
    // The file does not exist yet, so the mode has to be remembered for the name and applied when
    // the first write creates it.
    ASSERT_TRUE(winapi::SetProfileFileMode("gantry.ini", 0600));
    ASSERT_NE(WritePrivateProfileStringA("Connection Parameters", "UserPassword", "A1B2", "gantry.ini"), 0);
    EXPECT_EQ(Mode(folder + "gantry.ini"), 0600u);
    // A different value forces a real rewrite; writing A1B2 again would leave the file alone and
    // prove nothing about its mode.
    ASSERT_NE(WritePrivateProfileStringA("Connection Parameters", "UserPassword", "C3D4", "gantry.ini"), 0);
    EXPECT_EQ(Mode(folder + "gantry.ini"), 0600u);
}

TEST_F(ProfileTest, ExistingModeIsKeptAndCanBeChanged) {
    std::string path = Put("tx.ini", "[Global]\ntime_out=30\n");
    // The mode is set behind the API's back here, so the next write can learn 0640 only from the
    // file it replaces.
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ASSERT_NE(WritePrivateProfileStringA("Global", "time_out", "60", "tx.ini"), 0);
    EXPECT_EQ(Mode(path), 0640u);
    ASSERT_TRUE(winapi::SetProfileFileMode("tx.ini", 0600));
    // On an existing file the new mode takes effect at once, before any write.
    EXPECT_EQ(Mode(path), 0600u);
    ASSERT_NE(WritePrivateProfileStringA("Global", "hostname", "box", "tx.ini"), 0);
    EXPECT_EQ(Mode(path), 0600u);
}

TEST_F(ProfileTest, NewFilesFollowTheUmask) {
    // The umask belongs to the whole process, so it is put back before the check. The expected
    // mode is 0666 with the bits of 027 cleared, which is 0640.
    mode_t old = umask(027);
    ASSERT_NE(WritePrivateProfileStringA("s", "k", "v", "plain.ini"), 0);
    umask(old);
    EXPECT_EQ(Mode(folder + "plain.ini"), 0640u);
}

// Filled by the hook below and read by the test once the write has returned; the hook is a plain
// function and has no state of its own.
std::string seenTemp;
std::string seenTempText;

// Runs when the temporary file is complete but has not yet taken the old file's place. The text
// must be copied here, because the file is gone once the write has failed. Returning false makes
// the write give up.
bool StopBeforeRename(const char* tempPath, const char*) {
    seenTemp = tempPath;
    std::ifstream in(tempPath, std::ios::binary);
    seenTempText.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return false;
}

TEST_F(ProfileTest, WriteStoppedBeforeTheRenameLeavesTheOldFile) {
    const std::string before = "; settings\n[Window Size]\nToolBar=1\n";
    std::string path = Put("gantry.ini", before);
    winapi::SetProfileCommitHook(StopBeforeRename);
    // Cleared first, so that the error checked below can come only from this write.
    SetLastError(0);
    EXPECT_EQ(WritePrivateProfileStringA("Window Size", "ToolBar", "0", "gantry.ini"), 0);
    EXPECT_EQ(GetLastError(), ERROR_WRITE_FAULT);
    winapi::SetProfileCommitHook(nullptr);

    // The whole new text was in a temporary file beside the old one.
    EXPECT_EQ(std::filesystem::path(seenTemp).parent_path(), std::filesystem::path(folder).parent_path());
    EXPECT_EQ(seenTempText, "; settings\n[Window Size]\nToolBar=0\n");
    EXPECT_EQ(Contents(path), before);
    // The refused write also removed its temporary file; Entries would list it even with a leading
    // dot.
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"gantry.ini"});
}

TEST_F(ProfileTest, StaleTemporaryFileOfACrashDoesNotDisturb) {
    std::string path = Put("gantry.ini", "[S]\nk=old\n");
    // What a crash between writing and renaming leaves behind.
    std::ofstream(folder + ".gantry.ini.Ab12Cd", std::ios::binary) << "[S]\nk=half-writ";
    EXPECT_EQ(Get("S", "k"), "old");
    ASSERT_NE(WritePrivateProfileStringA("S", "k", "new", "gantry.ini"), 0);
    EXPECT_EQ(Contents(path), "[S]\nk=new\n");
    // The write neither reused nor removed the stale file.
    EXPECT_EQ(Contents(folder + ".gantry.ini.Ab12Cd"), "[S]\nk=half-writ");
}

TEST_F(ProfileTest, UnchangedValueDoesNotRewriteTheFile) {
    std::string path = Put("gantry.ini", "[S]\nk = same\n");
    struct stat before {};
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    // Section and key differ in case and the file has blanks around '=', so the comparison must be
    // made on the parsed value, not on the line's text.
    ASSERT_NE(WritePrivateProfileStringA("s", "K", "same", "gantry.ini"), 0);
    struct stat after {};
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    // Replacing by rename would give the path a new inode, so an equal number shows that no
    // replacement took place.
    EXPECT_EQ(before.st_ino, after.st_ino);
}

TEST_F(ProfileTest, UnreadableOrSpecialFilesAreNotReplaced) {
    // A folder in place of the file cannot be read: it must not be replaced.
    std::filesystem::create_directories(folder + "dir.ini");
    EXPECT_EQ(WritePrivateProfileStringA("S", "k", "v", "dir.ini"), 0);
    EXPECT_TRUE(std::filesystem::is_directory(folder + "dir.ini"));
    EXPECT_EQ(Get("S", "k", "dflt", "dir.ini"), "dflt");

    // A missing folder of an explicit path is not created.
    std::string nowhere = root + "/no/such/folder/x.ini";
    // Only the settings folder of bare names is created on demand; here the write fails and
    // reports the missing path.
    EXPECT_EQ(WritePrivateProfileStringA("S", "k", "v", nowhere.c_str()), 0);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST_F(ProfileTest, SymbolicLinkIsWrittenThrough) {
    std::string real = Put("real.ini", "[S]\nk=1\n");
    std::string link = folder + "link.ini";
    ASSERT_EQ(symlink(real.c_str(), link.c_str()), 0);
    // Renaming a temporary file onto link.ini itself would turn the link into a regular file and
    // leave real.ini at k=1, so the link has to be resolved before the replacement.
    ASSERT_NE(WritePrivateProfileStringA("S", "k", "2", "link.ini"), 0);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(Contents(real), "[S]\nk=2\n");
}

}  // namespace

namespace {

// Counts files about to be replaced, not single writes. It outlives a test, so a test that uses it
// sets it to 0 first.
int g_commits = 0;
// Returning true lets the replacement go ahead, so the files really change while they are counted.
bool CountCommit(const char*, const char*) {
    ++g_commits;
    return true;
}
// Makes the last step before the replacement fail.
bool RefuseCommit(const char*, const char*) {
    return false;
}

// The batch takes 22 accepted writes, 20 to gantry.ini and 2 to tx.ini, and must end in just two
// commits, one for each file.
TEST_F(ProfileTest, BatchRewritesEachChangedFileOnceAndReadsSeeItsWrites) {
    Put("tx.ini", "; suite settings\n[Global]\ntime_out=30\n");
    g_commits = 0;
    winapi::SetProfileCommitHook(CountCommit);
    {
        winapi::ProfileBatch batch;
        for (int i = 0; i < 20; ++i)
            ASSERT_NE(WritePrivateProfileStringA("Preference Settings", ("Key" + std::to_string(i)).c_str(),
                                                 std::to_string(i).c_str(), "gantry.ini"),
                      0);
        ASSERT_NE(WritePrivateProfileStringA("Global", "hostname", "ws1", "tx.ini"), 0);
        {
            winapi::ProfileBatch nested;
            ASSERT_NE(WritePrivateProfileStringA("Global", "time_out", "45", "tx.ini"), 0);
            // Committing a nested batch reports success but writes nothing; the count is still 0
            // below. The outer batch does the writing.
            EXPECT_TRUE(nested.Commit());
        }
        EXPECT_EQ(g_commits, 0);
        EXPECT_FALSE(Exists(folder + "gantry.ini"));
        // gantry.ini is not on disk yet, so the 7 can come only from the pending writes.
        EXPECT_EQ(GetPrivateProfileIntA("Preference Settings", "Key7", -1, "gantry.ini"), 7);
        EXPECT_EQ(GetPrivateProfileIntA("Global", "time_out", 0, "tx.ini"), 45);
        // Refused texts still fail at once.
        EXPECT_EQ(WritePrivateProfileStringA("Global", "bad", "a\nb", "tx.ini"), 0);
        EXPECT_TRUE(batch.Commit());
    }
    EXPECT_EQ(g_commits, 2);
    EXPECT_EQ(GetPrivateProfileIntA("Preference Settings", "Key19", -1, "gantry.ini"), 19);
    // time_out is changed on its own line and hostname is added after it, although hostname was
    // written first.
    EXPECT_EQ(Contents(folder + "tx.ini"), "; suite settings\n[Global]\ntime_out=45\nhostname=ws1\n");
}

TEST_F(ProfileTest, FailedBatchCommitLeavesTheOldFileAndSaysSo) {
    std::string path = Put("gantry.ini", "[Window Size]\nMaximized=0\n");
    winapi::SetProfileCommitHook(RefuseCommit);
    winapi::ProfileBatch batch;
    // Succeeds because the batch only holds the change; the refusal by the hook surfaces in
    // Commit.
    ASSERT_NE(WritePrivateProfileStringA("Window Size", "Maximized", "1", "gantry.ini"), 0);
    EXPECT_FALSE(batch.Commit());
    EXPECT_EQ(GetLastError(), static_cast<uint32_t>(ERROR_WRITE_FAULT));
    EXPECT_EQ(Contents(path), "[Window Size]\nMaximized=0\n");
    // Once the batch is over, reads go to the file again.
    winapi::SetProfileCommitHook(nullptr);
    // The batch object is still in scope, yet the read gives the 0 on disk: the failed commit
    // dropped the pending 1.
    EXPECT_EQ(GetPrivateProfileIntA("Window Size", "Maximized", -1, "gantry.ini"), 0);
}

}  // namespace
