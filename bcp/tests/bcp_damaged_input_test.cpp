// Damaged and unusual data files against an embedded server: what lands in
// the table, what the error file keeps and what the report says, so that no
// row is lost or changed without a word; the line end asked about at Start;
// native jobs that count only committed rows; batches rolled back whole.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "../../foundation/connection/tests/connection_test.h"
#include "bcp/bcp_job.h"
#include "bcp/bcp_profile.h"
#include "bcp/bcp_session.h"
#include "bcp_test_support.h"
#include "foundation/core/confirm_overwrite.h"
#include "shop_jobs.h"

namespace bcptest {
namespace {

namespace emb = sqlbridge::embedded;

class DamagedInputTest : public conntest::ServerTest {
protected:
    DamagedInputTest() {
        SetBcpSettings(BcpSettings{});
        std::vector<emb::RowSpec> numbers;
        for (const char* n : {"1", "2", "3", "4", "5", "6"}) numbers.push_back({n});
        numbers.insert(numbers.begin() + 6, 2, {emb::kNull});
        numbers.push_back({"7"});
        server->Database("shop")
            .Table("names", {"id int", "name varchar(10) null"})
            .Table("amounts", {"m money null", "d decimal(7,2) null", "f float null"})
            .Table("notes", {"id int", "note text null"})
            .Table("strict", {"id tinyint", "name varchar(10) null"})
            .Table("empty", {"id int", "name varchar(10) null"})
            .Table("empty_copy", {"id int", "name varchar(10) null"})
            .Table("loose", {"n int null"})
            .Rows("loose", numbers)
            .Table("firm", {"n int"});
        EXPECT_EQ(server->Error(), "");
        connection = &Login();
        EXPECT_EQ(connection->UseDatabase("shop"), 1);
        session = std::make_unique<CBcpSession>(connection, &report);
        previousOverwrite = SetOverwriteDialog(nullptr);
    }
    ~DamagedInputTest() override {
        SetOverwriteDialog(previousOverwrite);
        SetBcpSettings(BcpSettings{});
    }

    CBcpJob* AddJob(int16_t type, const std::string& table, const std::string& file) {
        return AddShopJob(*session, *connection, folder, type, table, file);
    }
    // The table as a text export alone writes it, on a connection of its own.
    std::string Rows(const std::string& table) {
        CServerConnection& reader = Login();
        reader.UseDatabase("shop");
        return ExportShopTable(reader, folder, table, table + ".out");
    }
    bool Truncate(const std::string& table) {
        const std::string sql = "truncate table shop.." + table;
        return dbcallrequest(connection->GetHandle(), sql.c_str()) == 1 &&
               dbendrequest(connection->GetHandle()) == 1;
    }
    std::vector<std::string> JobLines() const {
        std::vector<std::string> out;
        for (std::size_t i = 3; i + 1 < report.lines.size(); ++i) out.push_back(report.lines[i]);
        return out;
    }

    TempFolder folder;
    RecordingLines report;
    OverwriteDialog* previousOverwrite = nullptr;
    CServerConnection* connection = nullptr;
    std::unique_ptr<CBcpSession> session;
};

std::string Repeat(char c, std::size_t n) {
    return std::string(n, c);
}

// One table of damaged text inputs. In the report lines "%F" stands for the
// data file's path.
TEST_F(DamagedInputTest, DamagedTextInputsLandOrAreToldNeverBoth) {
    const std::string longNote = Repeat('x', 40000);
    struct Case {
        const char* what;
        const char* table;
        std::string bytes;
        std::string separator;
        int32_t
            previewLines;  // the preview's "FilePreviewSize"; 0: no preview, the fields and lines as counted
        std::string landed;  // the table afterwards, as its text export
        std::string errors;  // the error file ("" when none was made)
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"LF file under CR LF",
         "names",
         "1\tann\n2\tbob\n3\tcid\n",
         "\r\n",
         30,
         "1\tann\n2\r\n",
         "",
         {"[!] BCP Error    : The lines of %F end in LF, not in CR LF: the file was not read as the lines it "
          "holds.",
          "Execution Status : FAILED\r\nExecution Count  : 1 rows inserted (100 %), 0 rows rejected\r\n"}},
        {"CR LF file under LF",
         "names",
         "1\tann\r\n2\tbob\r\n",
         "\n",
         30,
         "1\tann\r\r\n2\tbob\r\r\n",
         "",
         {"[!] BCP Error    : The lines of %F end in CR LF, not in LF: the file was not read as the lines it "
          "holds.",
          "Execution Status : FAILED\r\nExecution Count  : 2 rows inserted (100 %), 0 rows rejected\r\n"}},
        {"short line",
         "names",
         "1\tann\r\n2\r\n",
         "\r\n",
         30,
         "1\tann\r\n2\t\r\n",
         "",
         {"[!] BCP Warning  : Line 2 has 1 fields; the job expects 2.",
          "Execution Status : SUCCEED\r\nExecution Count  : 2 rows inserted (100 %), 0 rows rejected\r\n"
          "Line Checks      : 1 lines with another field count\r\n"}},
        {"extra field past the preview",
         "names",
         "1\tann\r\n2\tbob\textra\r\n",
         "\r\n",
         1,
         "1\tann\r\n2\tbob\r\n",
         "",
         {"[!] BCP Warning  : Line 2 has 3 fields; the job expects 2.",
          "Execution Status : SUCCEED\r\nExecution Count  : 2 rows inserted (100 %), 0 rows rejected\r\n"
          "Line Checks      : 1 lines with another field count\r\n"}},
        {"last line cut",
         "names",
         "1\tann\r\n2",
         "\r\n",
         30,
         "1\tann\r\n2\t\r\n",
         "",
         {"[!] BCP Warning  : Line 2 has 1 fields; the job expects 2.",
          "Execution Status : SUCCEED\r\nExecution Count  : 2 rows inserted (100 %), 0 rows rejected\r\n"
          "Line Checks      : 1 lines with another field count\r\n"}},
        {"blank line",
         "names",
         "1\tann\r\n\r\n2\tbob\r\n",
         "\r\n",
         30,
         "1\tann\r\n2\tbob\r\n",
         "",
         {"Execution Status : SUCCEED\r\nExecution Count  : 2 rows inserted (100 %), 0 rows rejected\r\n"}},
        {"empty string",
         "names",
         "1\t\r\n2\tbob\r\n",
         "\r\n",
         30,
         "1\t\r\n2\tbob\r\n",
         "",
         {"[i] BCP Note     : 1 empty fields into column 'name' were read as NULL.",
          "Execution Status : SUCCEED\r\nExecution Count  : 2 rows inserted (100 %), 0 rows rejected\r\n"
          "Line Checks      : 1 empty fields read as NULL\r\n"}},
        {"1,500 into money, decimal and float",
         "amounts",
         "1,500\t\t\r\n\t1,500\t\r\n\t\t1,500\r\n",
         "\r\n",
         30,
         "1500.0000\t\t\r\n\t\t1.5\r\n",
         "\t1,500\t\r\n",
         {"[!] BCP Error    : Unable to convert numeric (line 2: field #2 into column 'd')",
          "[i] BCP Note     : 1 empty fields into column 'm' were read as NULL.",
          "[i] BCP Note     : 2 empty fields into column 'd' were read as NULL.",
          "[i] BCP Note     : 1 empty fields into column 'f' were read as NULL.",
          "Execution Status : FAILED\r\nExecution Count  : 2 rows inserted (66 %), 1 rows rejected\r\n"
          "Line Checks      : 4 empty fields read as NULL\r\n"}},
        {"a 40 000-character text value",
         "notes",
         "1\t" + longNote + "\r\n2\tok\r\n",
         "\r\n",
         0,
         "2\tok\r\n",
         "1\t" + longNote + "\r\n",
         {"[!] BCP Error    : Line 1 is longer than 30720 bytes; it is in the error file.",
          "Execution Status : FAILED\r\nExecution Count  : 1 rows inserted (50 %), 1 rows rejected\r\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Truncate(c.table));
        WriteFile(folder / "in.txt", c.bytes);
        std::remove((folder / "in.err").c_str());
        session->GetJobList().RemoveAllJobs();
        CBcpJob* job = AddJob(CBcpJob::kTextImport, c.table, "in.txt");
        CTextJobOptions& options = *job->GetTextOptions();
        options.lineSeparator = c.separator;
        if (c.previewLines > 0) {
            BcpSettings settings;
            settings.filePreviewSize = c.previewLines;
            SetBcpSettings(settings);
            ASSERT_EQ(job->PreviewFile(options), 1);
        } else {
            options.rowsFound = 2;
        }
        report.lines.clear();
        session->RunJobs();
        std::vector<std::string> expected;
        for (std::string line : c.lines) {
            const std::size_t at = line.find("%F");
            if (at != std::string::npos) line.replace(at, 2, folder / "in.txt");
            expected.push_back(line);
        }
        EXPECT_EQ(JobLines(), expected);
        EXPECT_TRUE(Rows(c.table) == c.landed) << Rows(c.table).substr(0, 80);
        EXPECT_TRUE(ReadFile(folder / "in.err") == c.errors) << ReadFile(folder / "in.err").substr(0, 80);
    }
}

// The line end of the file: a new import takes it, the preview tells a
// mismatch, and Start asks: the file's line end, the job as set, or no run.
TEST_F(DamagedInputTest, AMismatchedLineEndIsShownAndAskedAtStart) {
    WriteFile(folder / "unix.txt", "1\tann\n2\tbob\n");
    CBcpJob* job = AddJob(CBcpJob::kTextImport, "names", "unix.txt");
    EXPECT_EQ(job->GetTextOptions()->lineSeparator, "\n");
    job->GetTextOptions()->lineSeparator = "\r\n";
    ASSERT_EQ(job->PreviewFile(*job->GetTextOptions()), 1);
    EXPECT_NE(job->GetTextOptions()->preview.find(
                  "Line End\t: the lines of the file end in LF, not in CR LF as set\r\n"),
              std::string::npos);
    struct Answer {
        int answer;
        int checked;
        const char* separator;
    };
    const Answer answers[] = {{IDCANCEL, 0, "\r\n"}, {IDNO, 1, "\r\n"}, {IDYES, 1, "\n"}};
    for (const Answer& a : answers) {
        prompt.QueueAnswer(a.answer);
        EXPECT_EQ(session->CheckJobs(), a.checked);
        EXPECT_EQ(job->GetTextOptions()->lineSeparator, a.separator);
    }
    EXPECT_NE(prompt.Messages().back().find("end in LF, but the job reads lines ending in CR LF"),
              std::string::npos);
    // Once the job reads the file as it is written, nothing is asked and the rows land.
    const std::size_t asked = prompt.Messages().size();
    EXPECT_EQ(session->CheckJobs(), 1);
    EXPECT_EQ(prompt.Messages().size(), asked);
    EXPECT_EQ(session->RunJobs(), 1);
    EXPECT_EQ(Rows("names"), "1\tann\r\n2\tbob\r\n");
}

// The text export counts the empty strings it writes, which a text import
// reads as NULL, and refuses a value no text import could read back.
TEST_F(DamagedInputTest, TheTextExportTellsEmptyStringsAndRefusesOverlongLines) {
    ASSERT_EQ(dbcallrequest(connection->GetHandle(), "insert shop..names(id,name) values (1,'')"), 1);
    ASSERT_EQ(dbendrequest(connection->GetHandle()), 1);
    ASSERT_EQ(dbcallrequest(connection->GetHandle(), "insert shop..names(id,name) values (2,NULL)"), 1);
    ASSERT_EQ(dbendrequest(connection->GetHandle()), 1);
    AddJob(CBcpJob::kTextExport, "names", "names.txt");
    ASSERT_EQ(session->RunJobs(), 1);
    EXPECT_EQ(ReadFile(folder / "names.txt"), "1\t\r\n2\t\r\n");
    const std::vector<std::string> lines = JobLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              "[i] BCP Note     : 1 empty strings in column name: a text import reads them as NULL; use "
              "native format to keep them");
    EXPECT_EQ(lines[1],
              "Execution Status : SUCCEED\r\nExecution Count  : 2 lines generated (100 %), 8 bytes\r\n"
              "Empty Strings    : 1 written as empty fields, which a text import reads as NULL\r\n");

    const std::string note = "insert shop..notes(id,note) values (7,'" + Repeat('y', 40000) + "')";
    ASSERT_EQ(dbcallrequest(connection->GetHandle(), note.c_str()), 1);
    ASSERT_EQ(dbendrequest(connection->GetHandle()), 1);
    session->GetJobList().RemoveAllJobs();
    AddJob(CBcpJob::kTextExport, "notes", "notes.txt");
    report.lines.clear();
    EXPECT_EQ(session->RunJobs(), 0);
    EXPECT_TRUE(
        report.Has("[!] BCP Error    : The value of column 'note' in row 1 makes a line longer than 30720 "
                   "bytes, which a text import cannot read."));
}

// Native: an empty table goes out as a valid empty file and comes back as
// no rows, both jobs succeeding.
TEST_F(DamagedInputTest, AnEmptyTableRoundTripsInNativeFormat) {
    AddJob(CBcpJob::kNativeExport, "empty", "empty.dat")->SetRows(0);
    AddJob(CBcpJob::kNativeImport, "empty_copy", "empty.dat");
    EXPECT_EQ(session->RunJobs(), 1) << ::testing::PrintToString(report.lines);
    EXPECT_TRUE(report.Has("Execution Status : SUCCEED\r\nExecution Count  : 0 lines generated (100 %), "));
    EXPECT_TRUE(report.Has("Execution Status : SUCCEED\r\nExecution Count  : 0 rows inserted\r\n"));
    EXPECT_EQ(Rows("empty_copy"), "");
}

// Native: the copy that fails on too many rejected rows counts only the
// batches it committed and says that the open one was rolled back.
TEST_F(DamagedInputTest, ANativeImportCountsOnlyCommittedRows) {
    AddJob(CBcpJob::kNativeExport, "loose", "loose.dat")->SetRows(9);
    CBcpJob* in = AddJob(CBcpJob::kNativeImport, "firm", "loose.dat");
    in->GetNativeOptions()->batchSize = 4;
    in->GetNativeOptions()->maxErrors = 1;
    EXPECT_EQ(session->RunJobs(), 0);
    EXPECT_TRUE(
        report.Has("[!] BCP Error    : The bulk copy of shop..firm failed: more than 1 rows were rejected. "
                   "The open batch of 2 rows was rolled back; 4 rows were committed."))
        << ::testing::PrintToString(report.lines);
    EXPECT_TRUE(report.Has("Execution Status : FAILED\r\nExecution Count  : 4 rows inserted\r\n"));
    EXPECT_EQ(Rows("firm"), "1\r\n2\r\n3\r\n4\r\n");
}

// Two imports whose files share a stem: Start refuses them; a run that was
// not checked gives the later job an error file of its own and says so, and
// both keep every rejected line.
TEST_F(DamagedInputTest, TwoImportsOnOneStemKeepEveryRejectedLine) {
    WriteFile(folder / "rows.txt", "1\tok\r\n300\tbad\r\n");
    AddJob(CBcpJob::kNativeExport, "loose", "rows.dat")->SetRows(9);
    ASSERT_EQ(session->RunJobs(), 1);
    session->GetJobList().RemoveAllJobs();
    CBcpJob* text = AddJob(CBcpJob::kTextImport, "strict", "rows.txt");
    CBcpJob* native = AddJob(CBcpJob::kNativeImport, "firm", "rows.dat");
    native->GetNativeOptions()->maxErrors = 5;
    EXPECT_EQ(text->GetOptions()->errorFile, native->GetOptions()->errorFile);
    EXPECT_EQ(session->CheckJobs(), 0);
    EXPECT_NE(prompt.Messages().back().find("Two import jobs write the same error file"), std::string::npos);

    report.lines.clear();
    EXPECT_EQ(session->RunJobs(), 0);
    EXPECT_EQ(native->GetOptions()->errorFile, folder / "rows_2.err");
    EXPECT_TRUE(report.Has("[!] BCP Warning  : The error file " + folder / "rows.err" +
                           " belongs to an earlier job of this run; the lines this job rejects go to " +
                           folder / "rows_2.err" + "."));
    EXPECT_EQ(ReadFile(folder / "rows.err"), "300\tbad\r\n");
    const std::string native_errors = ReadFile(folder / "rows_2.err");
    EXPECT_EQ(native_errors.substr(0, 9), "GANTRYBCP");
    EXPECT_EQ(Rows("firm"), "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n");
}

// A text import commits per batch: the batch open when the connection dies,
// or whose commit fails, is rolled back whole; its lines are counted out
// again and kept in the error file, the batches before it stay.
TEST_F(DamagedInputTest, ABatchFailingMidwayRollsBackThatBatchAlone) {
    WriteFile(folder / "six.txt", "1\ta\r\n2\tb\r\n3\tc\r\n4\td\r\n5\te\r\n6\tf\r\n");
    const auto addJob = [this] {
        CBcpJob* job = AddJob(CBcpJob::kTextImport, "names", "six.txt");
        job->GetTextOptions()->rowsFound = 6;
        job->SetType(CBcpJob::kNativeImport);  // the batch size is the job's native option
        job->GetNativeOptions()->batchSize = 2;
        job->SetType(CBcpJob::kTextImport);
    };
    struct Case {
        const char* what;
        std::string fault;
        std::string landed;
        std::string errors;
        std::string told;
        std::string count;
    };
    const Case cases[] = {
        {"the connection dies at line 6", "kill", "1\ta\r\n2\tb\r\n3\tc\r\n4\td\r\n", "6\tf\r\n5\te\r\n",
         "The batch of lines 5 to 5 was rolled back (the connection died): its 1 rows are not in the table; "
         "the lines "
         "are in the error file.",
         "Execution Count  : 4 rows inserted (66 %), 2 rows rejected\r\nLine Checks      : 1 rows rolled "
         "back with "
         "their batch\r\n"},
        {"the first commit fails", "commit", "3\tc\r\n4\td\r\n5\te\r\n6\tf\r\n", "1\ta\r\n2\tb\r\n",
         "The batch of lines 1 to 2 was rolled back (the commit failed): its 2 rows are not in the table; "
         "the lines "
         "are in the error file.",
         "Execution Count  : 4 rows inserted (66 %), 2 rows rejected\r\nLine Checks      : 2 rows rolled "
         "back with "
         "their batch\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new connection for each case (a killed one stays dead).
        connection = &Login();
        connection->UseDatabase("shop");
        session = std::make_unique<CBcpSession>(connection, &report);
        addJob();
        ASSERT_TRUE(Truncate("names"));
        std::remove((folder / "six.err").c_str());
        if (c.fault == "kill")
            server->faults().KillConnection("insert shop..names(id,name) values (6,", 1);
        else
            server->faults().RefuseStatement("commit transaction", 1);
        report.lines.clear();
        EXPECT_EQ(session->RunJobs(), 0);
        EXPECT_TRUE(report.Has("[!] BCP Error    : " + c.told)) << ::testing::PrintToString(report.lines);
        EXPECT_TRUE(report.Has(c.count)) << ::testing::PrintToString(report.lines);
        EXPECT_EQ(ReadFile(folder / "six.err"), c.errors);
        EXPECT_EQ(Rows("names"), c.landed);
    }
}

}  // namespace
}  // namespace bcptest
