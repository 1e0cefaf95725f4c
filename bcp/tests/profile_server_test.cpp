// Loading profiles against an embedded server: every stored version, jobs
// refused by the server's checks, damaged files that change nothing, and
// saves that fail without losing the old file.
#include <sys/resource.h>

#include <csignal>
#include <random>
#include <string>
#include <vector>

#include "../../foundation/catalogue/tests/stored_bytes.h"
#include "../../foundation/connection/tests/connection_test.h"
#include "bcp/bcp_profile.h"
#include "bcp_test_support.h"
#include "foundation/catalogue/kind_object_list.h"
#include "foundation/core/file_utils.h"

namespace bcptest {
namespace {

using conntest::ServerTest;

// Most tests here build a CBcpProfile from Job(), save it into the temporary folder and load it
// into a second profile over the connection from Shop(), so the file is the one thing the two
// profiles share. Results are then read from the loaded jobs, from the messages recorded by prompt
// and from the statements returned by Requests(). Shop() empties both records, so it has to be
// called after the preparation and before the load under test. VersionFile() writes the bytes
// directly for layouts that Save() does not produce, and the BCP settings are shared state that
// the fixture resets around each test.
class ProfileServerTest : public ServerTest {
protected:
    // The login "joe" is also a user of the database and owns "notes", while "orders" is created
    // without an owner and is listed under dbo. Tests of owner lookup depend on that split, and
    // the two rows of "orders" are the count that a refreshed export must show.
    ProfileServerTest() {
        SetBcpSettings(BcpSettings{});
        server->Login("joe", "pw");
        server->Database("shop")
            .User("joe", "joe")
            .Table("orders", {"id int", "total int"})
            .Table("joe.notes", {"n int", "note varchar(40) null"})
            .Rows("orders", {{"1", "10"}, {"2", "20"}});
    }
    // The settings outlive the fixture, and the table list test changes calculateRowCount, so the
    // defaults are put back for whatever test runs next.
    ~ProfileServerTest() override { SetBcpSettings(BcpSettings{}); }

    // Clearing comes last because logging in and changing the database may themselves leave
    // messages or statements behind. A test can then expect an exact number of prompts, or no
    // requests, from the moment this returns.
    CServerConnection& Shop() {
        CServerConnection& c = Login();
        EXPECT_EQ(c.UseDatabase("shop"), 1);
        prompt.Clear();
        server->journal().Clear();
        return c;
    }

public:
    // This is public because the case lambdas in JobsThatFailTheirChecksAreDropped call it through
    // a ProfileServerTest reference, where a protected member would not be accessible. The job
    // gets a stored row count of 5, which matches no table here, and a single "id" column whatever
    // the table really has. A test that cares about the data file's time passes it as `when`; the
    // others leave it 0.
    std::unique_ptr<CBcpJob> Job(int16_t type, const std::string& table, const std::string& file,
                                 std::time_t when = 0) {
        auto job = std::make_unique<CBcpJob>(type, "shop", table, 5, folder.path(), file, 0, 3, when);
        CBcpColumn column;
        column.name = "id";
        column.typeName = "int";
        job->Columns().push_back(column);
        return job;
    }

protected:
    // The tables of the jobs, in order.
    static std::vector<std::string> Tables(const CBcpProfile& profile) {
        std::vector<std::string> out;
        for (const auto& job : profile.Jobs()) out.push_back(job->GetFullTableName());
        return out;
    }

    TempFolder folder;
};

TEST_F(ProfileServerTest, SavedJobsLoadBackWithTheirFields) {
    // The data file must exist before the job is made, since its modification time is read a few
    // lines below and stored in the job. That match is what later lets the preview survive the
    // load.
    WriteFile(folder / "notes.txt", "1\thello\r\n");
    CBcpProfile saved(0);
    saved.dateText = "Mar 04, 1997";
    saved.description = "nightly";
    saved.AddJob(Job(CBcpJob::kNativeExport, "orders", "orders.dat"))->SetSelected(true);
    CBcpJob* text = saved.AddJob(
        Job(CBcpJob::kTextImport, "joe.notes", "notes.txt", GetFileModifiedTime(folder / "notes.txt")));
    text->GetTextOptions()->fieldSeparator = "|";
    text->GetTextOptions()->identityIncrement = 3;
    text->GetTextOptions()->preview = "kept";
    text->Columns()[0].stringConstant = "k";
    ASSERT_EQ(saved.Save(folder / "p.bpf"), 1);

    CServerConnection& c = Shop();
    CBcpProfile loaded(0);
    BcpProfileDetails asked;
    // The details are copied out because they are only handed to the callback; returning true lets
    // the load go on to the server checks.
    loaded.confirmLoad = [&](const BcpProfileDetails& d) {
        asked = d;
        return true;
    };
    ASSERT_EQ(loaded.Load(c, folder / "p.bpf", nullptr), 1);
    EXPECT_EQ(prompt.Count(), 0u) << (prompt.Count() ? prompt.Last().text : "");
    // Save() writes the newest of the versions tested in this suite, the one that also carries the
    // data file's time.
    EXPECT_EQ(asked.version, 0x3601u);
    EXPECT_EQ(asked.dateText, "Mar 04, 1997");
    ASSERT_EQ(asked.jobs.size(), 2u);
    EXPECT_EQ(asked.jobs[0].dataPath, folder / "orders.dat");
    EXPECT_EQ(asked.jobs[0].errorPath, folder / "orders.err");
    EXPECT_EQ(asked.jobs[1].dataPath, folder / "notes.txt");
    EXPECT_EQ(asked.fileLength, static_cast<int64_t>(ReadFile(folder / "p.bpf").size()));

    EXPECT_EQ(Tables(loaded), (std::vector<std::string>{"shop..orders", "shop.joe.notes"}));
    EXPECT_EQ(loaded.description, "nightly");
    EXPECT_EQ(loaded.filePath, folder / "p.bpf");
    const CBcpJob& exported = *loaded.Jobs()[0];
    // Job() stored 5 and the table holds 2, so seeing 2 proves that the count came from the server
    // and not from the file.
    EXPECT_EQ(exported.GetRows(), 2) << "an export's row count is refreshed";
    EXPECT_TRUE(exported.IsSelected());
    EXPECT_TRUE(exported.IsFromProfile());
    const CBcpJob& imported = *loaded.Jobs()[1];
    EXPECT_EQ(imported.GetTextOptions()->fieldSeparator, "|");
    EXPECT_EQ(imported.GetTextOptions()->identityIncrement, 3);
    EXPECT_EQ(imported.GetTextOptions()->preview, "kept") << "an unchanged data file keeps its preview";
    EXPECT_EQ(imported.Columns()[0].stringConstant, "k");

    // Saved again with the stored row count, the file comes back byte for byte.
    loaded.Jobs()[0]->SetRows(5);
    // The load replaced the stored count 5 with 2, so it is set back before saving; otherwise the
    // two files would differ in that field. With it restored, equal bytes show that the other
    // stored fields, the date text and selection included, went through the load unchanged.
    ASSERT_EQ(loaded.Save(folder / "again.bpf"), 1);
    EXPECT_EQ(ReadFile(folder / "again.bpf"), ReadFile(folder / "p.bpf"));
}

TEST_F(ProfileServerTest, StatementsNameTheOwner) {
    CBcpProfile saved(0);
    saved.AddJob(Job(CBcpJob::kNativeExport, "joe.notes", "notes.dat"));
    ASSERT_EQ(saved.Save(folder / "p.bpf"), 1);
    CServerConnection& c = Shop();
    CBcpProfile loaded(0);
    ASSERT_EQ(loaded.Load(c, folder / "p.bpf", nullptr), 1);
    // Shop() emptied the journal before the load, so these are the statements of the load. The
    // owner has to appear both as a condition on the user name and inside the full table name, or
    // a table of the same name under another owner could be matched.
    const std::vector<std::string> requests = Requests();
    auto sent = [&](const std::string& part) {
        return std::any_of(requests.begin(), requests.end(),
                           [&](const std::string& r) { return r.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(sent("and u.name='joe'")) << ::testing::PrintToString(requests);
    EXPECT_TRUE(sent("'shop.joe.notes'")) << ::testing::PrintToString(requests);
}

TEST_F(ProfileServerTest, JobsThatFailTheirChecksAreDropped) {
    WriteFile(folder / "in.txt", "1\r\n");
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CBcpJob>(ProfileServerTest&)> make;
        std::string message;  // "" when the job loads
    };
    // Each case names one table and file, with the start of the message expected. "in.txt" exists,
    // so the invalid name is refused for its name and not for a missing file. "notes" without an
    // owner loads because the login joe owns it, while "dbo.notes" fails because no such table
    // belongs to dbo.
    const std::vector<Case> cases = {
        {"dropped table", [](ProfileServerTest& t) { return t.Job(CBcpJob::kNativeExport, "gone", "g.dat"); },
         "BCP PROFILE ERROR!\nThe following Database/Table doesn't exist on current SQL "
         "Server:\n'shop..gone'"},
        {"another owner",
         [](ProfileServerTest& t) { return t.Job(CBcpJob::kNativeExport, "dbo.notes", "n.dat"); },
         "BCP PROFILE ERROR!\nThe following Database/Table doesn't exist on current SQL "
         "Server:\n'shop.dbo.notes'"},
        {"the owner",
         [](ProfileServerTest& t) { return t.Job(CBcpJob::kNativeExport, "joe.notes", "n.dat"); }, ""},
        {"no owner", [](ProfileServerTest& t) { return t.Job(CBcpJob::kNativeExport, "notes", "n.dat"); },
         ""},
        {"missing data file",
         [](ProfileServerTest& t) { return t.Job(CBcpJob::kTextImport, "orders", "none.txt"); },
         "BCP PROFILE ERROR!\nThe following data file cannot be found:\n'"},
        {"a name that is no name",
         [](ProfileServerTest& t) { return t.Job(CBcpJob::kTextImport, "x';drop", "in.txt"); },
         "BCP PROFILE ERROR!\nThe following Database/Table name is not valid:\n'shop..x';drop'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBcpProfile saved(0);
        // The job under test sits between two good ones, so a refusal that stopped the load early
        // or dropped a neighbour would show in the list of tables.
        saved.AddJob(Job(CBcpJob::kNativeExport, "orders", "first.dat"));
        saved.AddJob(c.make(*this));
        saved.AddJob(Job(CBcpJob::kTextImport, "orders", "in.txt"));
        ASSERT_EQ(saved.Save(folder / "p.bpf"), 1);
        CServerConnection& connection = Shop();
        CBcpProfile loaded(0);
        // Load still returns 1 when a job is refused: a job that fails its check is dropped with
        // one message and the rest of the profile is kept.
        ASSERT_EQ(loaded.Load(connection, folder / "p.bpf", nullptr), 1);
        if (c.message.empty()) {
            EXPECT_EQ(prompt.Count(), 0u) << (prompt.Count() ? prompt.Last().text : "");
            EXPECT_EQ(loaded.Jobs().size(), 3u);
        } else {
            ASSERT_EQ(prompt.Count(), 1u);
            // Only the beginning is compared, because the missing file message goes on with a path
            // in the temporary folder, which differs from run to run.
            EXPECT_EQ(prompt.Last().text.substr(0, c.message.size()), c.message);
            EXPECT_EQ(Tables(loaded), (std::vector<std::string>{"shop..orders", "shop..orders"}));
        }
        // An invalid name must be caught before any statement is built from it, so no request of
        // any case may contain the text after the quote.
        for (const std::string& r : Requests()) EXPECT_EQ(r.find(";drop"), std::string::npos) << r;
        // Removing the profile lets the next case save to a name that is free again.
        std::remove((folder / "p.bpf").c_str());
    }
}

TEST_F(ProfileServerTest, SaveSelectedOnlyWritesTheSelectedJobsInOrder) {
    CBcpProfile saved(0);
    const std::vector<std::string> files = {"a.dat", "b.dat", "c.dat", "d.dat", "e.dat"};
    for (size_t i = 0; i < files.size(); ++i) {
        // Tables alternate and only indexes 1 and 3 are selected, which are "b.dat" and "d.dat".
        // The unselected jobs before, between and after them show that order is kept while gaps
        // are closed.
        saved.AddJob(Job(CBcpJob::kNativeExport, i % 2 ? "joe.notes" : "orders", files[i]))
            ->SetSelected(i == 1 || i == 3);
    }
    saved.saveSelectedOnly = 1;
    ASSERT_EQ(saved.Save(folder / "p.bpf"), 1);
    CServerConnection& c = Shop();
    CBcpProfile loaded(0);
    size_t asked = 0;
    loaded.confirmLoad = [&](const BcpProfileDetails& d) {
        asked = d.jobs.size();
        return true;
    };
    ASSERT_EQ(loaded.Load(c, folder / "p.bpf", nullptr), 1);
    // The details list two jobs as well, so the other three were left out by the save and not
    // filtered away by the load.
    EXPECT_EQ(asked, 2u);
    ASSERT_EQ(loaded.Jobs().size(), 2u);
    EXPECT_EQ(loaded.Jobs()[0]->GetFile(), "b.dat");
    EXPECT_EQ(loaded.Jobs()[1]->GetFile(), "d.dat");
    EXPECT_EQ(loaded.CountSelectedJobs(), 2);
}

TEST_F(ProfileServerTest, AChangedDataFileIsPreviewedAgain) {
    WriteFile(folder / "same.txt", "1\r\n");
    WriteFile(folder / "changed.txt", "1\t2\r\n3\t4\r\n");
    const std::time_t now = GetFileModifiedTime(folder / "same.txt");
    CBcpProfile saved(0);
    saved.AddJob(Job(CBcpJob::kTextImport, "orders", "same.txt", now))->GetTextOptions()->preview = "stored";
    // The stored time lies 100 seconds before that of "same.txt", and "changed.txt" was written
    // after that file, so its real time cannot equal the stored one. The load must then discard
    // "stored" and read the data again.
    saved.AddJob(Job(CBcpJob::kTextImport, "orders", "changed.txt", now - 100))->GetTextOptions()->preview =
        "stored";
    ASSERT_EQ(saved.Save(folder / "p.bpf"), 1);
    CServerConnection& c = Shop();
    CBcpProfile loaded(0);
    ASSERT_EQ(loaded.Load(c, folder / "p.bpf", nullptr), 1);
    ASSERT_EQ(loaded.Jobs().size(), 2u);
    EXPECT_EQ(loaded.Jobs()[0]->GetTextOptions()->preview, "stored");
    const CTextJobOptions& fresh = *loaded.Jobs()[1]->GetTextOptions();
    // The new preview starts with this 17 character label. The file has two lines of two tab
    // separated values, which gives 2 rows and 2 fields.
    EXPECT_EQ(fresh.preview.substr(0, 17), "Maximum Fields\t: ");
    EXPECT_EQ(fresh.rowsFound, 2);
    EXPECT_EQ(fresh.fieldCount, 2);
}

TEST_F(ProfileServerTest, CancellingTheDetailsKeepsTheJobsButTakesThePath) {
    CBcpProfile saved(0);
    saved.AddJob(Job(CBcpJob::kNativeExport, "orders", "o.dat"));
    ASSERT_EQ(saved.Save(folder / "p.bpf"), 1);
    CServerConnection& c = Shop();
    CBcpProfile loaded(0);
    loaded.AddJob(Job(CBcpJob::kNativeExport, "joe.notes", "keep.dat"));
    loaded.confirmLoad = [](const BcpProfileDetails&) { return false; };
    // Cancelling returns 0 like a failed load, but unlike a file that is no profile it still moves
    // filePath to the chosen file. The empty request list shows that the question comes before any
    // table is checked on the server.
    EXPECT_EQ(loaded.Load(c, folder / "p.bpf", nullptr), 0);
    EXPECT_EQ(Tables(loaded), std::vector<std::string>{"shop.joe.notes"});
    EXPECT_EQ(loaded.filePath, folder / "p.bpf");
    EXPECT_TRUE(Requests().empty());
}

// Minimal files of each stored version: one text import of joe.notes with
// one column.
std::string VersionFile(int version, const std::string& directory, int32_t fileTime) {
    // The layout grows with the version: the increment 7 and the two column constants appear after
    // 0x3500, and the data file's time only from 0x3601. Fields are positional, so a value written
    // for the wrong version would shift everything that follows it.
    Bytes b;
    b.Raw(kBpfHeader).I16(version).Str("d").Str("v").I16(1);
    b.I16(2).I16(3).Str("shop").Str("joe.notes").I32(9).Str(directory).Str("in.txt").I32(4);
    if (version >= 0x3601) b.I32(fileTime);
    b.Int(version, 1).Int(version, 1);
    b.I32(2).I32(8).Str("e.err");
    b.Str("\r\n").Str("\t").Int(version, 1).Int(version, 2).Int(version, 1).I32(10);
    if (version > 0x3500) b.I32(7);
    b.Int(version, 1).I16(1).I32(1).Str("stored");
    b.I16(1).Str("n").Str("int").I32(56).I16(0).I16(0).Int(version, 1).Int(version, 0).I16(1);
    if (version >= 0x3501) b.F64(2.5).Str("c");
    return b.data;
}

TEST_F(ProfileServerTest, EveryStoredVersionLoads) {
    WriteFile(folder / "in.txt", "a\tb\r\n");
    const std::time_t modified = GetFileModifiedTime(folder / "in.txt");
    struct Case {
        int version;
        int32_t increment;
        double numeric;
        std::string constant;
        bool refreshed;
    };
    // Fields missing from a version must come back as defaults: a 0x3500 file gives increment 1,
    // numeric constant 0.0 and an empty string constant. Versions before 0x3601 store no file time
    // to compare, so their preview is always made again.
    const std::vector<Case> cases = {
        {0x3500, 1, 0.0, "", true},
        {0x3501, 7, 2.5, "c", true},
        {0x3600, 7, 2.5, "c", true},
        {0x3601, 7, 2.5, "c", false},
    };
    CServerConnection& c = Shop();
    for (const Case& v : cases) {
        SCOPED_TRACE(v.version);
        // The file time is stored in 32 bits, and it is taken from the data file itself so that
        // the 0x3601 case finds the file unchanged.
        WriteFile(folder / "v.bpf", VersionFile(v.version, folder.path(), static_cast<int32_t>(modified)));
        CBcpProfile loaded(0);
        prompt.Clear();
        ASSERT_EQ(loaded.Load(c, folder / "v.bpf", nullptr), 1);
        ASSERT_EQ(loaded.Jobs().size(), 1u) << (prompt.Count() ? prompt.Last().text : "");
        const CBcpJob& job = *loaded.Jobs()[0];
        const CTextJobOptions& o = *job.GetTextOptions();
        EXPECT_EQ(job.GetFileTime(), modified);
        EXPECT_TRUE(job.IsEnabled());
        EXPECT_TRUE(job.IsSelected());
        EXPECT_EQ(o.firstRow, 2);
        EXPECT_EQ(o.lastRow, 8);
        EXPECT_EQ(o.dateFormat, 1);
        EXPECT_EQ(o.timeFormat, 2);
        EXPECT_EQ(o.nullAsText, 1);
        EXPECT_EQ(o.identityOffset, 10);
        EXPECT_EQ(o.identityIncrement, v.increment);
        EXPECT_EQ(o.stopOnError, 1);
        EXPECT_EQ(o.preview == "stored", !v.refreshed);
        // The profile stores a field count of 1, but the data line "a\tb" has two fields. A
        // refreshed job therefore shows 2 and a job that kept its stored values shows 1.
        EXPECT_EQ(o.fieldCount, v.refreshed ? 2 : 1);
        ASSERT_EQ(job.Columns().size(), 1u);
        EXPECT_EQ(job.Columns()[0].nullable, 1);
        EXPECT_EQ(job.Columns()[0].assignment, 1);
        EXPECT_EQ(job.Columns()[0].numericConstant, v.numeric);
        EXPECT_EQ(job.Columns()[0].stringConstant, v.constant);
    }
}

TEST_F(ProfileServerTest, AFileThatIsNoProfileChangesNothing) {
    CBcpProfile saved(0);
    saved.AddJob(Job(CBcpJob::kNativeExport, "orders", "o.dat"));
    ASSERT_EQ(saved.Save(folder / "p.bpf"), 1);
    const std::string good = ReadFile(folder / "p.bpf");
    CServerConnection& c = Shop();
    std::vector<std::string> files;
    // The first 40 bytes are the fixed header. Flipping the lowest bit of each in turn proves that
    // every byte of it is compared, and the 39 byte file added afterwards covers a header that is
    // cut short.
    for (size_t i = 0; i < 40; ++i) {
        std::string bad = good;
        bad[i] = static_cast<char>(bad[i] ^ 1);
        files.push_back(bad);
    }
    files.push_back(good.substr(0, 39));
    for (const std::string& bytes : files) {
        WriteFile(folder / "bad.bpf", bytes);
        CBcpProfile loaded(0);
        loaded.AddJob(Job(CBcpJob::kNativeExport, "joe.notes", "keep.dat"));
        prompt.Clear();
        EXPECT_EQ(loaded.Load(c, folder / "bad.bpf", nullptr), 0);
        EXPECT_EQ(prompt.Last().text, "The file " + folder / "bad.bpf" + "\nis not a valid BCP Profile.");
        EXPECT_EQ(Tables(loaded), std::vector<std::string>{"shop.joe.notes"});
        // A refused header leaves filePath at the default name that a profile made with 0 starts
        // with, so a later save cannot land on the file that was refused.
        EXPECT_EQ(loaded.filePath, GetWorkingDirectory() + "bcp1.bpf");
    }
    prompt.Clear();
    CBcpProfile loaded(0);
    EXPECT_EQ(loaded.Load(c, folder / "none.bpf", nullptr), 0);
    EXPECT_EQ(prompt.Last().text, "Unable to find the file:\n" + folder / "none.bpf");
}

TEST_F(ProfileServerTest, ADamagedFileChangesNothing) {
    WriteFile(folder / "in.txt", "a\tb\r\n");
    CBcpProfile saved(0);
    saved.AddJob(Job(CBcpJob::kNativeExport, "orders", "o.dat"));
    saved.AddJob(Job(CBcpJob::kTextImport, "joe.notes", "in.txt"));
    ASSERT_EQ(saved.Save(folder / "p.bpf"), 1);
    const std::string good = ReadFile(folder / "p.bpf");
    CServerConnection& c = Shop();

    // A load has just two permitted outcomes. Either it returns 0 with a damage message and the
    // earlier job still in place, or it succeeds without such a message and holds only jobs from
    // the file. A mixture would mean that jobs were replaced before the whole file had been read.
    auto loadOne = [&](const std::string& bytes, bool mustFail) {
        WriteFile(folder / "bad.bpf", bytes);
        CBcpProfile loaded(0);
        loaded.AddJob(Job(CBcpJob::kNativeExport, "joe.notes", "keep.dat"));
        prompt.Clear();
        const int result = loaded.Load(c, folder / "bad.bpf", nullptr);
        // The first message is the one examined, since a changed byte may also give a readable
        // profile whose jobs are then refused by the server checks with messages of their own.
        // Damage in the header gives "not a valid", damage further on "is damaged".
        const bool damaged =
            prompt.Count() > 0 && (prompt.Records()[0].text.find("is damaged") != std::string::npos ||
                                   prompt.Records()[0].text.find("not a valid") != std::string::npos);
        if (result == 0) {
            EXPECT_TRUE(damaged) << (prompt.Count() ? prompt.Last().text : "no message");
            EXPECT_EQ(Tables(loaded), std::vector<std::string>{"shop.joe.notes"});
        } else {
            EXPECT_FALSE(mustFail);
            EXPECT_FALSE(damaged);
            for (const auto& job : loaded.Jobs()) EXPECT_TRUE(job->IsFromProfile());
        }
    };
    // Every proper prefix must fail, from the empty file to one that lacks a single byte, so the
    // reader may not accept a record that ends early.
    for (size_t size = 0; size < good.size(); ++size) {
        SCOPED_TRACE(size);
        loadOne(good.substr(0, size), true);
    }
    // The fixed seed repeats the same 300 changes on every run, and the trace gives the offset of
    // a failing one. A changed byte may still be legal, for instance inside a name, or equal the
    // old one, so success is allowed here.
    std::mt19937 random(26);
    for (int round = 0; round < 300; ++round) {
        std::string bytes = good;
        const size_t at = random() % bytes.size();
        bytes[at] = static_cast<char>(random() & 0xFF);
        SCOPED_TRACE(at);
        loadOne(bytes, false);
    }
    // A damaged record is named.
    std::string cut = good;
    // The offset adds the 40 byte header, 2 bytes of version, 1 and 7 for the two strings and 2
    // for the job count, which makes 52. The type is stored low byte first, so writing 9 there
    // makes it read as 9.
    cut[40 + 2 + 1 + 7 + 2] = 9;  // the first job's type
    WriteFile(folder / "bad.bpf", cut);
    CBcpProfile loaded(0);
    prompt.Clear();
    EXPECT_EQ(loaded.Load(c, folder / "bad.bpf", nullptr), 0);
    EXPECT_NE(prompt.Last().text.find("The BCP Profile " + folder / "bad.bpf" +
                                      "\nis damaged in job record 1 of 2:\nits job type 9 is not 1 to 4"),
              std::string::npos)
        << prompt.Last().text;
}

TEST_F(ProfileServerTest, AFailedWriteKeepsTheOldFile) {
    CBcpProfile profile(0);
    CBcpJob* job = profile.AddJob(Job(CBcpJob::kTextImport, "orders", "in.txt"));
    // A preview of 20000 bytes pushes the profile well past the 4096 byte limit set below, so the
    // save has to fail partway through writing.
    job->GetTextOptions()->preview = std::string(20000, 'p');
    WriteFile(folder / "p.bpf", "old profile");
    prompt.SetDefaultAnswer(IDYES);

    // The file size limit makes the writes fail as a full disk would.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again without extra rights.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int result = profile.Save(folder / "p.bpf");
    // The limit applies to the whole process, so it is lifted before the checks, which may write
    // output of their own.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(result, 0);
    EXPECT_EQ(ReadFile(folder / "p.bpf"), "old profile");
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        files += entry.is_regular_file() ? 1 : 0;
    // "in.txt" is only named in the job and never created, so "p.bpf" is the one file that may
    // remain in the folder.
    EXPECT_EQ(files, 1u) << "the temporary file is removed";
    bool told = false;
    for (const auto& r : prompt.Records()) told = told || r.text.find("Cannot write") != std::string::npos;
    EXPECT_TRUE(told);
}

TEST_F(ProfileServerTest, TheTableListComesWithOwnersDatesAndRowCounts) {
    struct Case {
        int32_t calculate;
        int32_t ordersRows;
        bool countSent;
    };
    // With 0 no counting statement may be sent and the row count stays -1; with 1 and 2 the list
    // must show the 2 rows of "orders". In this list textSize carries the row count.
    for (const Case& t : std::vector<Case>{{0, -1, false}, {1, 2, true}, {2, 2, true}}) {
        SCOPED_TRACE(t.calculate);
        BcpSettings settings;
        settings.calculateRowCount = t.calculate;
        SetBcpSettings(settings);
        CServerConnection& c = Shop();
        CBcpProfile profile(0);
        // A stale owner and a selection are planted first, so the checks below show that loading
        // replaces the owners and clears the selection instead of adding to them.
        profile.GetOwnerList() = {"stale"};
        profile.GetTableList()->SetSelected(-1, 1);
        ASSERT_EQ(profile.LoadTableList(c, nullptr, nullptr, true), 1);
        EXPECT_EQ(profile.database, "shop");
        EXPECT_EQ(profile.tableListLoaded, 1);
        EXPECT_EQ(profile.GetOwnerList(), (std::vector<std::string>{"dbo", "joe"}));
        EXPECT_EQ(profile.dateText.size(), 12u) << profile.dateText;  // "Dec 29, 2026"
        EXPECT_EQ(profile.GetTableList()->dateTo.size(), 10u) << profile.GetTableList()->dateTo;
        CKindObjectList& tables = *profile.GetTableList();
        ASSERT_EQ(tables.GetCount(), 2);
        EXPECT_EQ(tables.CountSelected(), 0);
        CDbObjectInfo* orders = tables.FindByName("orders");
        ASSERT_NE(orders, nullptr);
        EXPECT_EQ(orders->textSize, t.ordersRows);
        const std::vector<std::string> requests = Requests();
        // Either way of counting is accepted, a count query or a look into sysindexes, so the test
        // fixes when rows are counted and not how.
        const bool counted = std::any_of(requests.begin(), requests.end(), [](const std::string& r) {
            return r.find("count(") != std::string::npos || r.find("sysindexes") != std::string::npos;
        });
        EXPECT_EQ(counted, t.countSent);
    }
}

}  // namespace
}  // namespace bcptest
