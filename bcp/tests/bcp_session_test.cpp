// BCP sessions against an embedded server: the run report, the checks
// before a run, text and native jobs end to end, and the statements the
// engine sends.
#include "bcp/bcp_session.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "../../foundation/connection/tests/connection_test.h"
#include "bcp/bcp_job.h"
#include "bcp/bcp_profile.h"
#include "bcp_test_support.h"
#include "foundation/core/confirm_overwrite.h"
#include "foundation/core/progress_dialog.h"
#include "shop_jobs.h"
#include "tests/support/fixed_disk_space.h"

namespace bcptest {
namespace {

namespace emb = sqlbridge::embedded;

// Stands in for the overwrite question. It gives the queued answers in order and records each
// question. With the queue empty it says yes, and an answer that was not used stays for the next
// question, so tests reset the queue between steps.
class ScriptedOverwrite : public OverwriteDialog {
public:
    int32_t Ask(const std::string& text, bool) override {
        asked.push_back(text);
        if (answers.empty()) return kOverwriteYes;
        int32_t a = answers.front();
        answers.pop_front();
        return a;
    }
    std::deque<int32_t> answers;
    std::vector<std::string> asked;
};

// The columns shared by the "kinds" tables. The order matters: the rows in the fixture give their
// values by position, and the fixture replaces entry 1 to build the strict table.
const char* const kTypes[] = {"i int",
                              "t tinyint null",
                              "s smallint null",
                              "b bit",
                              "d decimal(7,2) null",
                              "f float null",
                              "r real null",
                              "m money null",
                              "dt datetime null",
                              "sd smalldatetime null",
                              "c char(5) null",
                              "v varchar(20) null",
                              "bin varbinary(4) null"};

// Sets up a server with small tables, logs in and gives the session a recorder for its report.
// Tests add jobs and then either go through CheckJobs and RunJobs, as a whole run does, or call
// the engine for one job. Settings and the overwrite dialog are shared by the whole program, so
// the destructor puts both back.
class SessionTest : public conntest::ServerTest {
protected:
    SessionTest() {
        SetBcpSettings(BcpSettings{});
        std::vector<std::string> columns(std::begin(kTypes), std::end(kTypes));
        std::vector<std::string> strict = columns;
        // The NULL of row 2 makes a copy of "kinds" into this table lose exactly one row of three.
        strict[1] = "t tinyint";  // row 2 holds NULL there
        // The run report prints this time at its start and end, which is what allows it to be
        // compared byte for byte.
        server->FixedClock("2026-03-04 05:06:07");
        // The rows of "kinds" sit at the edges of their types. Row 1 has the largest tinyint and
        // the smallest smallint, row 2 is NULL wherever a column allows it, and row 3 has the
        // earliest datetime, the latest smalldatetime, a char of blanks and a binary value of no
        // bytes.
        server->Database("shop")
            .Table("kinds", columns)
            .Table("kinds_copy", columns)
            .Table("kinds_native", columns)
            .Table("kinds_strict", strict)
            .Rows("kinds", {{"1", "255", "-32768", "1", "-12.50", "0.1", "1.5", "12.3456",
                             "1997-10-31 14:05:00", "1997-10-31 14:05:00", "ab", "it's \"quoted\"", "0x0aff"},
                            {"2", emb::kNull, emb::kNull, "0", emb::kNull, emb::kNull, emb::kNull, emb::kNull,
                             emb::kNull, emb::kNull, emb::kNull, emb::kNull, emb::kNull},
                            {"3", "0", "7", "0", "99999.99", "-1e+300", "-3.25", "-12345.6789",
                             "1753-01-01 00:00:00", "2079-06-06 23:59:00", "     ", "x", "0x"}})
            .Table("plain", {"id int", "name varchar(10) null"})
            .Table("ident", {"id int identity", "name varchar(10) null"})
            .Table("numbers", {"n int"});
        // Row n holds the value n, so the rows an export picked can be read straight from its
        // file.
        std::vector<emb::RowSpec> numbers;
        for (int i = 1; i <= 30; ++i) numbers.push_back({std::to_string(i)});
        server->Database("shop").Rows("numbers", numbers);
        // The tables are built in a chain that returns no status; a mistake in a definition or a
        // row shows up here rather than as a puzzling failure later.
        EXPECT_EQ(server->Error(), "");
        connection = &Login();
        EXPECT_EQ(connection->UseDatabase("shop"), 1);
        session = std::make_unique<CBcpSession>(connection, &report);
        previousOverwrite = SetOverwriteDialog(&overwrite);
        // Cleared last, so that the statements of the login and the setup do not appear among
        // those a test looks at.
        server->journal().Clear();
    }
    ~SessionTest() override {
        SetOverwriteDialog(previousOverwrite);
        SetBcpSettings(BcpSettings{});
    }

    // A job with the table's columns, fields numbered 1 to n.
    CBcpJob* AddJob(int16_t type, const std::string& table, const std::string& file) {
        return AddShopJob(*session, *connection, folder, type, table, file);
    }
    std::vector<std::string> Requests() const { return server->journal().Requests(); }
    // Runs a single text job without the report header, checks and totals of RunJobs. It does not
    // load the job's row range into the session: the range the session has at that moment applies.
    // Native jobs must not come here, since the choice is just between text export and text
    // import.
    int RunAlone(CBcpJob& job) {
        CProgressDialog progress(CProgressDialog::kBcp, session->CancelFlag());
        session->SetProgressDialog(&progress);
        int r = job.IsExport() ? session->RunTextExport(job) : session->RunTextImport(job);
        // The dialog is local to this function, so the session must let go of it before the
        // return.
        session->SetProgressDialog(nullptr);
        return r;
    }
    // The table as a text export alone writes it (as the check-in runs one).
    std::string Export(const std::string& table, const std::string& file) {
        return ExportShopTable(*connection, folder, table, file);
    }

    TempFolder folder;
    RecordingLines report;
    ScriptedOverwrite overwrite;
    OverwriteDialog* previousOverwrite = nullptr;
    CServerConnection* connection = nullptr;
    // Declared after the report it writes to, so it is destroyed before it.
    std::unique_ptr<CBcpSession> session;
};

const std::string kRule = "=====================================================";

// Pins the order of the report: run header, job heading, job details, status, run footer. Rows 29
// to 30 make two lines of four bytes each, hence 8 bytes.
TEST_F(SessionTest, ReportOfATextExportRunIsByteExact) {
    CBcpJob* job = AddJob(CBcpJob::kTextExport, "numbers", "numbers.txt");
    job->GetTextOptions()->firstRow = 29;
    ASSERT_EQ(session->RunJobs(), 1);
    EXPECT_EQ(ReadFile(folder / "numbers.txt"), "29\r\n30\r\n");
    const std::vector<std::string> expected = {
        "Starting BCP Transfer Jobs at 05:06:07 (03/04/2026)...\r\n" + kRule +
            "\r\nWorking on server 'TESTSRV'.\r\n",
        "Processing Job   : BCP Export, Text format\r\n--------------------------------------------",
        "Source Table     : shop..numbers\r\nSource Table Size: 30 rows\r\nExtraction Range : 29..30\r\n"
        "Destination File : " +
            folder.path() + "numbers.txt",
        "Execution Status : SUCCEED\r\nExecution Count  : 2 lines generated (100 %), 8 bytes\r\n",
        kRule + "\r\nBCP Transfer Jobs completed at 05:06:07 (03/04/2026)"};
    EXPECT_EQ(report.lines, expected);

    // A second run starts with a blank line; a text import reports its file.
    report.lines = {"kept"};
    session->GetJobList().RemoveAllJobs();
    WriteFile(folder / "in.txt", "1\tone\r\nx\ttwo\r\n");
    // No preview is run here, so the test supplies the row count itself; the report repeats it as
    // "2 rows" beside the 14 bytes of the file.
    CBcpJob* import = AddJob(CBcpJob::kTextImport, "plain", "in.txt");
    import->GetTextOptions()->rowsFound = 2;
    EXPECT_EQ(session->RunJobs(), 0);
    ASSERT_GE(report.lines.size(), 6u);
    // The report already held a line, so the run puts a blank one in front of its header. That
    // shifts the job details to entry 4 and the first error to entry 5.
    EXPECT_EQ(report.lines[1], "");
    EXPECT_EQ(report.lines[4], "Source File      : " + folder.path() +
                                   "in.txt\r\nSource File Size : 2 rows (14 bytes)\r\n"
                                   "Extraction Range : 1..2\r\nError File       : " +
                                   folder.path() +
                                   "in.err\r\n"
                                   "Destination Table: shop..plain");
    EXPECT_EQ(report.lines[5],
              "[!] BCP Error    : Out of integer range representation (line 2: field #1 into column 'id')");
    // One refused line is enough to mark the job FAILED, although the other one was inserted.
    EXPECT_EQ(report.lines[6],
              "Execution Status : FAILED\r\nExecution Count  : 1 rows inserted (50 %), 1 rows rejected\r\n");
}

TEST_F(SessionTest, ReportOfNativeJobsAndOfACancelledRun) {
    CBcpJob* out = AddJob(CBcpJob::kNativeExport, "numbers", "numbers.dat");
    CBcpJob* in = AddJob(CBcpJob::kNativeImport, "plain", "numbers.dat");
    // The file has 30 rows, so 100 can't be reached: the import fails because the columns don't
    // match, not because too many rows were rejected.
    in->GetNativeOptions()->maxErrors = 100;
    ASSERT_EQ(session->RunJobs(), 0);  // the rows have one column, the table two
    EXPECT_TRUE(report.Has("Execution Status : SUCCEED\r\nExecution Count  : 30 lines generated (100 %), "));
    EXPECT_TRUE(report.Has("Source File      : " + folder.path() + "numbers.dat\r\nSource File Size : "));
    EXPECT_TRUE(report.Has("Execution Status : FAILED\r\nExecution Count  : 0 rows inserted\r\n"));
    (void)out;

    // Cancel while the first job's header pumps: the job is skipped, the run cancelled.
    report.lines.clear();
    session->GetJobList().RemoveAllJobs();
    AddJob(CBcpJob::kTextExport, "numbers", "n.txt");
    AddJob(CBcpJob::kTextExport, "numbers", "m.txt");
    // The flag is set the first time messages are pumped. The first job has written its heading by
    // then and ends with a status of its own; the second must leave no trace in the report.
    clock.SetPumpCallback([this] { *session->CancelFlag() = 1; });
    EXPECT_EQ(session->RunJobs(), 0);
    // Removed before anything else runs, or the callback would cancel later runs too.
    clock.SetPumpCallback(nullptr);
    EXPECT_FALSE(session->IsCancelled());  // cleared by the end of the run
    EXPECT_TRUE(report.Has(
        "Execution Status : CANCELLED\r\nExecution Count  : 0 lines generated (0 %), 0 bytes\r\n"));
    EXPECT_EQ(report.lines.back(), kRule + "\r\nBCP Transfer Jobs CANCELLED at 05:06:07 (03/04/2026)");
    EXPECT_EQ(std::count_if(report.lines.begin(), report.lines.end(),
                            [](const std::string& l) { return l.rfind("Processing Job", 0) == 0; }),
              1);
}

// CheckJobs collects the answers for all jobs before it touches a file. In the first step a.txt is
// agreed to and the next question is cancelled, and a.txt must still hold its text. In the second,
// one "all" answers for both jobs and a.txt is emptied.
TEST_F(SessionTest, ChecksAskEveryQuestionBeforeTruncatingAnything) {
    WriteFile(folder / "a.txt", "old a");
    WriteFile(folder / "b.txt", "old b");
    WriteFile(folder / "b.err", "old errors");
    AddJob(CBcpJob::kTextExport, "numbers", "a.txt");
    AddJob(CBcpJob::kTextExport, "numbers", "b.txt");
    struct Step {
        std::vector<int32_t> answers;
        int expected;
        size_t questions;
        const char* a;
    };
    const Step steps[] = {
        {{kOverwriteYes, kOverwriteCancel}, 0, 2, "old a"},  // cancel: nothing truncated
        {{kOverwriteAll}, 1, 1, ""},                         // overwrite all: no more questions
    };
    for (const Step& s : steps) {
        overwrite.answers.assign(s.answers.begin(), s.answers.end());
        overwrite.asked.clear();
        EXPECT_EQ(session->CheckJobs(), s.expected);
        EXPECT_EQ(overwrite.asked.size(), s.questions);
        EXPECT_EQ(ReadFile(folder / "a.txt"), s.a);
    }
    EXPECT_EQ(ReadFile(folder / "b.err"), "old errors");  // error files are only asked about

    // Without the setting nothing is asked, except for jobs of a loaded profile.
    BcpSettings quiet;
    quiet.promptOverwrites = false;
    SetBcpSettings(quiet);
    WriteFile(folder / "a.txt", "old a");
    overwrite.asked.clear();
    // A trap: if a question were asked, this Cancel would make the check return 0. It stays queued
    // and is then used up by the question for the profile job.
    overwrite.answers = {kOverwriteCancel};
    EXPECT_EQ(session->CheckJobs(), 1);
    EXPECT_TRUE(overwrite.asked.empty());
    session->GetJobList().Jobs()[0]->SetFromProfile(true);
    EXPECT_EQ(session->CheckJobs(), 0);
    EXPECT_EQ(overwrite.asked.size(), 1u);

    // Files that would destroy each other are refused.
    session->GetJobList().Jobs()[0]->SetFromProfile(false);
    // Two exports to one file are refused, and below so is an error file that is another job's
    // data file. No question can be the cause of the 0: prompting is off, neither job counts as
    // loaded from a profile, and an empty queue would answer yes.
    session->GetJobList().Jobs()[1]->SetFile("a.txt");
    EXPECT_EQ(session->CheckJobs(), 0);
    session->GetJobList().Jobs()[1]->SetFile("b.txt");
    session->GetJobList().Jobs()[1]->GetOptions()->errorFile = folder / "a.txt";
    EXPECT_EQ(session->CheckJobs(), 0);
    // The text was written before the check that asked nothing and passed, so it also shows that
    // such a check leaves the data file alone.
    EXPECT_EQ(ReadFile(folder / "a.txt"), "old a");
}

// An error file the user agreed to overwrite is emptied as its job starts,
// so a run without a rejected line leaves none of an earlier run's lines;
// one kept by Cancel, or never asked about, stays as it was.
TEST_F(SessionTest, AnErrorFileAgreedToBeOverwrittenIsEmptiedAtItsJobsStart) {
    // The export makes an input that loads without a refused line. What the error file holds after
    // each step then depends on the agreement alone, not on new rejections.
    AddJob(CBcpJob::kTextExport, "kinds", "kinds.txt");
    ASSERT_EQ(session->RunJobs(), 1);
    session->GetJobList().RemoveAllJobs();
    CBcpJob* in = AddJob(CBcpJob::kTextImport, "kinds_copy", "kinds.txt");
    in->GetOptions()->errorFile = folder / "kinds.err";
    struct Step {
        bool prompt;
        int32_t answer;
        int checked;
        const char* left;
    } steps[] = {
        {true, kOverwriteCancel, 0, "old errors"},
        {false, kOverwriteYes, 1, "old errors"},
        {true, kOverwriteYes, 1, ""},
    };
    for (const Step& s : steps) {
        BcpSettings settings;
        settings.promptOverwrites = s.prompt;
        SetBcpSettings(settings);
        WriteFile(folder / "kinds.err", "old errors");
        // In the second step prompting is off and this answer is not used. The check passes, but
        // no one agreed to lose the file, so the run must leave it.
        overwrite.answers = {s.answer};
        ASSERT_EQ(session->CheckJobs(), s.checked);
        // CheckJobs just notes the agreement, and RunJobs acts on it. If the run never starts, the
        // old lines are still there.
        EXPECT_EQ(ReadFile(folder / "kinds.err"), "old errors");  // not before the job starts
        if (s.checked == 1) {
            EXPECT_EQ(session->RunJobs(), 1) << ::testing::PrintToString(report.lines);
        }
        EXPECT_EQ(ReadFile(folder / "kinds.err"), s.left) << s.prompt << " " << s.answer;
    }
}

// Every type and NULLs: exported, imported into an empty copy and exported
// again give the same file, in text and in native format.
TEST_F(SessionTest, RoundTripsKeepEveryValue) {
    // The jobs run in the order they were added, and the later ones depend on it: each import
    // reads a file written by an export before it, and each copy is exported after it was filled.
    AddJob(CBcpJob::kTextExport, "kinds", "kinds.txt");
    AddJob(CBcpJob::kTextImport, "kinds_copy", "kinds.txt");
    AddJob(CBcpJob::kTextExport, "kinds_copy", "copy.txt");
    AddJob(CBcpJob::kNativeExport, "kinds", "kinds.dat")->SetRows(3);
    AddJob(CBcpJob::kNativeImport, "kinds_native", "kinds.dat");
    AddJob(CBcpJob::kTextExport, "kinds_native", "native.txt");
    ASSERT_EQ(session->RunJobs(), 1) << ::testing::PrintToString(report.lines);
    const std::string original = ReadFile(folder / "kinds.txt");
    EXPECT_EQ(std::count(original.begin(), original.end(), '\n'), 3);
    EXPECT_NE(original.find("12.3456"), std::string::npos);
    // Seventeen significant digits are written for a float, so that the text reads back as the
    // same double; "0.1" would hide whether that holds.
    EXPECT_NE(original.find("0.10000000000000001"), std::string::npos);
    EXPECT_NE(original.find("0x0aff"), std::string::npos);
    // Comparing the files covers all columns and NULLs at once, with no need to read the tables
    // value by value.
    EXPECT_EQ(ReadFile(folder / "copy.txt"), original);
    EXPECT_EQ(ReadFile(folder / "native.txt"), original);
}

TEST_F(SessionTest, TextImportKeepsRejectedLinesByteForByte) {
    WriteFile(folder / "in.txt", "1\tok\r\nx\tbad\r\n\r\n3\tok\r\n4\tmuch too long\r\n5\tok");
    CBcpJob* job = AddJob(CBcpJob::kTextImport, "plain", "in.txt");
    EXPECT_EQ(RunAlone(*job), 0);
    EXPECT_EQ(session->GetDone(), 3);
    EXPECT_EQ(session->GetRejected(), 2);
    EXPECT_EQ(ReadFile(folder / "in.err"), "x\tbad\r\n4\tmuch too long\r\n");
    EXPECT_TRUE(report.Has("(line 2: field #1 into column 'id')"));
    // Blank lines are not numbered: this is the fifth line of the file but the fourth that holds
    // data.
    EXPECT_TRUE(report.Has("(line 4: field #2 into column 'name')"));

    // The error file, mended, loads; stop-on-error ends at the first refusal.
    WriteFile(folder / "in.txt", "x\tbad\r\n6\tok\r\n");
    // The refused line comes first, so a total of 1 shows that the good line after it was not
    // tried.
    job->GetTextOptions()->stopOnError = 1;
    EXPECT_EQ(RunAlone(*job), 0);
    EXPECT_EQ(session->GetDone() + session->GetRejected(), 1);
}

TEST_F(SessionTest, TextImportStatements) {
    // Identity values given by the client: 100, then 110 across a rejected line.
    WriteFile(folder / "ident.txt", "a\r\nmuch too long\r\nc\r\n");
    CBcpJob* job = AddJob(CBcpJob::kTextImport, "ident", "ident.txt");
    // The identity column takes no field from the file, so the name is field 1 and the field count
    // is 1.
    job->Columns()[0].assignment = CBcpColumn::kAssignClientIdentity;
    job->Columns()[1].assignment = 1;
    job->GetTextOptions()->fieldCount = 1;
    job->GetTextOptions()->identityOffset = 100;
    job->GetTextOptions()->identityIncrement = 10;
    EXPECT_EQ(RunAlone(*job), 0);
    std::vector<std::string> requests = Requests();
    // The refused second line uses up no identity value: "c" gets 110, not 120. The server accepts
    // identity values from a client just while identity_insert is on for the table, so the inserts
    // need the first statement, and the last one ends that state.
    const std::vector<std::string> wanted = {
        "set identity_insert shop..ident on", "insert shop..ident(id,name) values (100,'a')",
        "insert shop..ident(id,name) values (110,'c')", "set identity_insert shop..ident off"};
    for (const std::string& w : wanted)
        EXPECT_NE(std::find(requests.begin(), requests.end(), w), requests.end()) << w;

    // A refused third insert, then the next one works; a dead connection ends the job.
    WriteFile(folder / "p.txt", "1\ta\r\n2\tb\r\n3\tc\r\n4\td\r\n");
    CBcpJob* plain = AddJob(CBcpJob::kTextImport, "plain", "p.txt");
    server->faults().RefuseStatement("insert shop..plain(id,name) values (3,", 1);
    EXPECT_EQ(RunAlone(*plain), 0);
    EXPECT_EQ(session->GetDone(), 3);
    EXPECT_EQ(ReadFile(folder / "p.err"), "3\tc\r\n");
    // Line 1 went in the batch the dead connection rolled back: it is counted
    // out again and kept in the error file with line 2.
    server->faults().KillConnection("insert shop..plain(id,name) values (2,", 1);
    EXPECT_EQ(RunAlone(*plain), 0);
    EXPECT_EQ(session->GetDone(), 0);
    EXPECT_EQ(session->GetRejected(), 2);
    EXPECT_EQ(ReadFile(folder / "p.err"), "2\tb\r\n1\ta\r\n");
}

// A string constant may be typed with single quotes, double quotes or none. One outer pair is
// taken off, doubled quotes inside are read as one, and the result is quoted anew, so it always
// reaches the server as one literal. In the third case the quote inside is doubled and the rest
// stays text.
TEST_F(SessionTest, ConstantsAreQuotedOnceAndUncheckedFieldsGoAsStrings) {
    WriteFile(folder / "p.txt", "5\r\nabc\r\n");
    CBcpJob* job = AddJob(CBcpJob::kTextImport, "plain", "p.txt");
    job->GetTextOptions()->fieldCount = 1;
    struct Case {
        int16_t assignment;
        const char* constant;
        const char* value;
    };
    const Case cases[] = {
        {CBcpColumn::kAssignString, "'it''s'", "'it''s'"},
        {CBcpColumn::kAssignString, "\"say \"\"hi\"\"\"", "'say \"hi\"'"},
        {CBcpColumn::kAssignString, "x'); drop table t --", "'x''); drop table t --'"},
    };
    for (const Case& c : cases) {
        job->Columns()[1].assignment = c.assignment;
        job->Columns()[1].stringConstant = c.constant;
        std::string values;
        EXPECT_EQ(session->BuildInsertValues(*job, 0, 0, "5", values), 1);
        EXPECT_EQ(values, std::string("(5,") + c.value + ")") << c.constant;
    }
    // Without local conversion the fields go as strings and the server judges them.
    BcpSettings raw;
    // Now "abc" for an int column is no longer stopped before sending. The server refuses the
    // insert, and the line still ends up in the error file.
    raw.useInternalConvert = false;
    SetBcpSettings(raw);
    job->Columns()[1].assignment = CBcpColumn::kAssignNumeric;
    job->Columns()[1].numericConstant = 2.5;
    EXPECT_EQ(RunAlone(*job), 0);
    EXPECT_EQ(session->GetDone(), 1);
    std::vector<std::string> requests = Requests();
    // The field is quoted, but the numeric constant is not, and it is written with six decimals.
    EXPECT_NE(
        std::find(requests.begin(), requests.end(), "insert shop..plain(id,name) values ('5',2.500000)"),
        requests.end());
    EXPECT_EQ(ReadFile(folder / "p.err"), "abc\r\n");
}

TEST_F(SessionTest, LinesTooLongOrHoldingNulBytes) {
    // The length is given because the constructor would otherwise stop at the NUL; the seven bytes
    // include the line end.
    const std::string nul = std::string("2\tb\0c\r\n", 7);
    WriteFile(folder / "p.txt", "1\ta\r\n" + nul + "3\tc\r\n" + std::string(40000, 'x') + "\r\n");
    CBcpJob* job = AddJob(CBcpJob::kTextImport, "plain", "p.txt");
    EXPECT_EQ(RunAlone(*job), 0);
    EXPECT_EQ(session->GetDone(), 2);
    EXPECT_EQ(session->GetRejected(), 2);
    // The long line is kept whole, though it exceeds the 30720 bytes the import can read as one
    // line. Comparing with == inside EXPECT_TRUE avoids printing 40000 characters on a failure.
    EXPECT_TRUE(ReadFile(folder / "p.err") == nul + std::string(40000, 'x') + "\r\n");
    EXPECT_TRUE(report.Has("Line 2 holds a NUL byte."));
    EXPECT_TRUE(report.Has("Line 4 is longer than 30720 bytes; it is in the error file."));
}

// With promptTableDumps on, an import asks before it empties its table. "numbers" has 30 rows and
// is asked about; "plain" is empty, so there is nothing to confirm and a single answer is enough.
TEST_F(SessionTest, TruncationIsAskedOncePerNonEmptyTable) {
    BcpSettings dumps;
    dumps.promptTableDumps = true;
    SetBcpSettings(dumps);
    WriteFile(folder / "p.txt", "7\tseven\r\n");
    // The table has one column but the file two fields, so the job is set to one field and "seven"
    // is left out.
    AddJob(CBcpJob::kTextImport, "numbers", "p.txt")->Columns().resize(1);
    session->GetJobList().Jobs()[0]->GetTextOptions()->fieldCount = 1;
    AddJob(CBcpJob::kTextImport, "plain", "p.txt");
    prompt.QueueAnswer(IDYES);
    EXPECT_EQ(session->RunJobs(), 1) << ::testing::PrintToString(report.lines);
    int questions = 0;
    for (const std::string& m : prompt.Messages())
        questions += m.find("Please confirm the truncation") != std::string::npos;
    EXPECT_EQ(questions, 1);
    std::vector<std::string> requests = Requests();
    EXPECT_NE(std::find(requests.begin(), requests.end(), "truncate table shop..numbers"), requests.end());
    // Just the new row is there: the 30 old ones were removed before the import, not added to.
    EXPECT_EQ(Export("numbers", "after.txt"), "7\r\n");
}

TEST_F(SessionTest, TextExportRangesNullsAndFailures) {
    CBcpJob* job = AddJob(CBcpJob::kTextExport, "numbers", "n.txt");
    struct Range {
        int32_t first, last, stored;
        int32_t lines;
    };
    // 10..20 gives 11 rows; a last row of 0 runs past a stale count; row 0 is row 1.
    const Range ranges[] = {{10, 20, 30, 11}, {1, 0, 5, 30}, {0, 3, 30, 3}};
    for (const Range& r : ranges) {
        job->GetTextOptions()->firstRow = r.first;
        job->GetTextOptions()->lastRow = r.last;
        job->SetRows(r.stored);
        // Keeps the job list at this one job, so that RunJobs runs nothing else.
        session->GetJobList().Jobs().resize(1);
        ASSERT_EQ(session->RunJobs(), 1);
        std::string text = ReadFile(folder / "n.txt");
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), r.lines) << r.first << ".." << r.last;
    }
    // NULL as text; separators between every two fields (alone: the whole table).
    session->SetRowRange(0, -1);
    CBcpJob* kinds = AddJob(CBcpJob::kTextExport, "kinds", "k.txt");
    kinds->GetTextOptions()->nullAsText = 1;
    kinds->GetTextOptions()->fieldSeparator = "|";
    EXPECT_EQ(RunAlone(*kinds), 1);
    // Columns i and b are the two that allow no NULL, so row 2 shows 2 and 0 there. Below, the
    // same row without the text needs all twelve separators for its thirteen columns, or the
    // fields would shift on import.
    EXPECT_NE(
        ReadFile(folder / "k.txt").find("\r\n2|NULL|NULL|0|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL\r\n"),
        std::string::npos);
    kinds->GetTextOptions()->nullAsText = 0;
    EXPECT_EQ(RunAlone(*kinds), 1);
    EXPECT_NE(ReadFile(folder / "k.txt").find("\r\n2|||0|||||||||\r\n"), std::string::npos);
    // A value that holds the separator fails the job and names row and column.
    kinds->GetTextOptions()->fieldSeparator = "'";
    EXPECT_EQ(RunAlone(*kinds), 0);
    EXPECT_TRUE(report.Has("column 'v' in row 1 holds a separator"));
    // A select that stops after k rows with an error fails.
    server->faults().StopAfterRows("select * from shop..numbers", 4, 1);
    server->faults().MessageAfter("select * from shop..numbers", 9999, 16, "stopped", 1);
    EXPECT_EQ(RunAlone(*job), 0);
    EXPECT_EQ(session->GetDone(), 4);
    // A Cancel at row k: CANCELLED.
    clock.SetPumpCallback([this] {
        if (session->GetDone() >= 5) *session->CancelFlag() = 1;
    });
    session->GetJobList().Jobs().resize(1);
    // A last row of 0 means no limit. With the old limit of 3 the job would end before the fifth
    // row and the Cancel would never come.
    job->GetTextOptions()->lastRow = 0;
    report.lines.clear();
    EXPECT_EQ(session->RunJobs(), 0);
    clock.SetPumpCallback(nullptr);
    EXPECT_TRUE(report.Has("Execution Status : CANCELLED\r\nExecution Count  : 5 lines generated"));
}

TEST_F(SessionTest, NativeExportSpaceCheckAndProgress) {
    // A fixed megabyte of free space makes the result independent of the machine's disk. The
    // provider is global and this one is local, so it is put back at the end.
    winapi::FixedDiskSpace disk(1024 * 1024);
    winapi::DiskSpaceProvider* before = winapi::SetDiskSpaceProvider(&disk);
    CBcpJob* job = AddJob(CBcpJob::kNativeExport, "numbers", "n.dat");
    CProgressDialog progress(CProgressDialog::kBcp, session->CancelFlag());
    session->SetProgressDialog(&progress);
    job->SetRows(30);
    ASSERT_EQ(session->CheckExportSpace(*job), 1);
    job->GetNativeOptions()->firstRow = 5;
    // Rows 5 to 9, both included, make the 5 rows counted below.
    job->GetNativeOptions()->lastRow = 9;
    ASSERT_EQ(session->RunNativeExport(*job), 1);
    EXPECT_EQ(session->GetDone(), 5);
    EXPECT_EQ(progress.GetLine(3), "5 rows retrieved");
    EXPECT_TRUE(progress.IsCancelEnabled());
    // The hook for bulk copy progress must be released once the copy is over, as the dialog it
    // reports to does not outlive this test.
    EXPECT_EQ(bulkProgress, nullptr);
    // Not enough room for the rows: told, and the trial file removed.
    job->SetRows(1000000);
    EXPECT_EQ(session->CheckExportSpace(*job), 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "n.dat"));
    bool told = false;
    for (const std::string& m : prompt.Messages())
        told = told || m.find("Not enough free space on target drive") != std::string::npos;
    EXPECT_TRUE(told);
    // An empty table passes the check: its file is the header alone.
    job->SetRows(30);
    CBcpJob* empty = AddJob(CBcpJob::kNativeExport, "plain", "p.dat");
    EXPECT_EQ(session->CheckExportSpace(*empty), 1);
    // The dialog is a local object, so the session must forget it before the test ends.
    session->SetProgressDialog(nullptr);
    winapi::SetDiskSpaceProvider(before);
}

TEST_F(SessionTest, NativeImportKeepsRejectedRowsAndRefusesCutFiles) {
    CBcpJob* out = AddJob(CBcpJob::kNativeExport, "kinds", "k.dat");
    ASSERT_EQ(session->RunNativeExport(*out), 1);
    const std::string bytes = ReadFile(folder / "k.dat");
    // Seven bytes are cut off the end, so the file begins like a good one and breaks within its
    // last part. The import must fail without leaving the rows before the cut in the table.
    WriteFile(folder / "cut.dat", bytes.substr(0, bytes.size() - 7));
    CBcpJob* cut = AddJob(CBcpJob::kNativeImport, "kinds_copy", "cut.dat");
    EXPECT_EQ(session->RunNativeImport(*cut), 0);
    EXPECT_EQ(session->GetDone(), 0);
    EXPECT_EQ(Export("kinds_copy", "none.txt"), "");

    // A refused row goes to the error file as a native file, which loads
    // once the table takes it; the maximum of errors fails the copy.
    CBcpJob* strict = AddJob(CBcpJob::kNativeImport, "kinds_strict", "k.dat");
    strict->GetNativeOptions()->errorFile = folder / "k.err";
    // Unlike a text import, a native one succeeds with a refused row as long as the maximum of
    // errors is not passed. Row 2 has NULL in a column that allows none here, so 2 of 3 rows get
    // in.
    ASSERT_EQ(session->RunNativeImport(*strict), 1);
    EXPECT_EQ(session->GetDone(), 2);
    CBcpJob* mended = AddJob(CBcpJob::kNativeImport, "kinds_copy", "k.err");
    ASSERT_EQ(session->RunNativeImport(*mended), 1);
    EXPECT_EQ(session->GetDone(), 1);
    // The table was empty before, so this is the refused row itself: id 2 with NULL in the next
    // two columns.
    EXPECT_EQ(Export("kinds_copy", "mended.txt").substr(0, 3), "2\t\t");
    strict->GetNativeOptions()->maxErrors = 0;
    // The range picks just the row that is refused. If a maximum of 0 meant none allowed, this
    // import would fail.
    strict->GetNativeOptions()->firstRow = 2;
    strict->GetNativeOptions()->lastRow = 2;
    EXPECT_EQ(session->RunNativeImport(*strict), 1);  // 0 allows ten
}

}  // namespace
}  // namespace bcptest
