// Jobs: their options, previews of text data files, default field numbers,
// error file names and unique data file names.
#include "bcp/bcp_job.h"

#include <string>
#include <vector>

#include "bcp/bcp_profile.h"
#include "bcp_test_support.h"
#include "foundation/core/wait_cursor.h"

namespace bcptest {
namespace {

using namespace std::string_literals;

// The rule that closes the header of a preview, 66 dashes wide. Header() puts it between the
// counts and the first line shown, so a change of its width in the preview breaks each exact
// comparison below.
const std::string kDashes(66, '-');

std::unique_ptr<CBcpJob> TextImport(const std::string& directory, const std::string& file) {
    return std::make_unique<CBcpJob>(CBcpJob::kTextImport, "shop", "dbo.orders", -1, directory, file, 0,
                                     CBcpJob::kAllowImport, CBcpJob::kNoFileTime);
}

// Builds the expected top of a preview. The row count is that of the whole file, not of the lines
// shown: Header(3, 8) can stand above three lines.
std::string Header(int fields, long rows) {
    return "Maximum Fields\t: " + std::to_string(fields) + "\r\nTotal Rows Found\t: " + std::to_string(rows) +
           "\r\n" + kDashes + "\r\n";
}

// Adds nothing to BcpTest, from which the tests take their folder and the recorded prompts. No
// server is involved: jobs are built directly and work on files in that folder.
class JobTest : public BcpTest {};

// The preview stops showing lines after filePreviewSize but reads on to the end to count them. The
// last line, "5", has no line end and still counts.
TEST_F(JobTest, PreviewShowsTheFirstLinesAndCountsThemAll) {
    BcpSettings settings;
    settings.filePreviewSize = 3;
    SetBcpSettings(settings);
    WriteFile(folder / "orders.txt", "a\t\tb\r\n\r\nc\t\r\nd\r\n1\r\n2\r\n3\r\n4\r\n5");
    auto job = TextImport(folder.path(), "orders.txt");
    CTextJobOptions& options = *job->GetTextOptions();

    ASSERT_EQ(job->PreviewFile(options), 1);
    EXPECT_EQ(options.rowsFound, 8);  // 3 + 5 lines, the blank one not counted
    EXPECT_EQ(options.fieldCount, 3);
    // An empty field shows as \xB7 and a line's end as \xB6. Line "c\t" has an empty second field
    // and gets the dot, while "d" has one field and is not padded to three. The blank line takes
    // none of the three places, and " [...]" tells that more lines follow.
    EXPECT_EQ(options.preview,
              Header(3, 8) + "a\t\xB7\tb\xB6\r\n" + "c\t\xB7\xB6\r\n" + "d\xB6\r\n" + "\r\n [...]");
    EXPECT_EQ(prompt.Count(), 0u);
}

// Counts begins and ends apart, so that a path which returns without ending the wait shows up as a
// difference between the two.
class CountingCursor : public WaitCursorHook {
public:
    void BeginWaitCursor() override { ++begun; }
    void EndWaitCursor() override { ++ended; }
    int begun = 0;
    int ended = 0;
};

TEST_F(JobTest, PreviewHoldsTheWaitCursorOnEveryPath) {
    CountingCursor cursor;
    // The hook is global and points at a local object, so it must be put back before the test
    // returns. The checks up to there are EXPECT, since a failing ASSERT would return early and
    // leave the pointer dangling.
    WaitCursorHook* previous = SetWaitCursorHook(&cursor);
    WriteFile(folder / "orders.txt", "a\r\n");
    auto job = TextImport(folder.path(), "orders.txt");
    EXPECT_EQ(job->PreviewFile(*job->GetTextOptions()), 1);
    // The second preview takes the failing path. Together the two calls must give two begins and
    // two ends.
    job->SetFile("missing.txt");
    EXPECT_EQ(job->PreviewFile(*job->GetTextOptions()), 0);
    SetWaitCursorHook(previous);
    EXPECT_EQ(cursor.begun, 2);
    EXPECT_EQ(cursor.ended, 2);
}

// PreviewFile works from the options it is handed, not from the job's own. That lets edited
// separators be tried on a copy: the counts go into the copy and the text into the string passed
// along.
TEST_F(JobTest, PreviewFollowsTheSeparatorsGiven) {
    WriteFile(folder / "orders.txt", "a;b;c\nd;e\n");
    auto job = TextImport(folder.path(), "orders.txt");
    CTextJobOptions edited = *job->GetTextOptions();
    edited.lineSeparator = "\n";
    edited.fieldSeparator = ";";
    std::string text;
    ASSERT_EQ(job->PreviewFile(edited, &text), 1);
    // The fields are shown with tabs between them whatever separator the file uses. The field
    // count is the largest found: 3 from "a;b;c", although "d;e" has 2.
    EXPECT_EQ(text, Header(3, 2) + "a\tb\tc\xB6\r\n" + "d\te\xB6\r\n");
    EXPECT_EQ(edited.fieldCount, 3);
    EXPECT_EQ(job->GetTextOptions()->rowsFound, -1);  // the job's own options are untouched
    EXPECT_TRUE(job->GetTextOptions()->preview.empty());
}

// A file that can't be found gives 0 and a message with its full path. The counts from before must
// survive, so the values 4 and 12 are set first to make a reset visible.
TEST_F(JobTest, PreviewOfAMissingFileKeepsTheCounts) {
    auto job = TextImport(folder.path(), "missing.txt");
    CTextJobOptions& options = *job->GetTextOptions();
    options.fieldCount = 4;
    options.rowsFound = 12;
    options.preview = "old";
    EXPECT_EQ(job->PreviewFile(options), 0);
    EXPECT_EQ(options.fieldCount, 4);
    EXPECT_EQ(options.rowsFound, 12);
    EXPECT_EQ(prompt.Last().text, "Unable to find the file:\n" + folder.path() + "missing.txt");
    // The type holds the buttons as well as the icon, so the icon bits are masked out before the
    // comparison.
    EXPECT_EQ(prompt.Last().type & MB_ICONMASK, MB_ICONSTOP);
}

// The long line is one byte over the limit and comes second, so a good first line does not save
// the preview: it fails as a whole.
TEST_F(JobTest, PreviewFailsOnALineTooLong) {
    WriteFile(folder / "orders.txt", "a\r\n" + std::string(CReadWindow::kMaxLine + 1, 'x') + "\r\n");
    auto job = TextImport(folder.path(), "orders.txt");
    EXPECT_EQ(job->PreviewFile(*job->GetTextOptions()), 0);
    EXPECT_EQ(prompt.Last().text, kLineTooLongMessage);
}

// Field numbers start at 1 and the last argument limits the lines shown. Field 2 of the first
// three lines is "ann", empty and "bob", and the fourth line is announced by " [...]".
TEST_F(JobTest, PreviewFieldShowsOneFieldOfTheFirstLines) {
    WriteFile(folder / "orders.txt", "1\tann\tx\r\n2\t\ty\r\n3\tbob\r\n4\tcy\r\n");
    auto job = TextImport(folder.path(), "orders.txt");
    job->GetTextOptions()->fieldCount = 3;
    std::string out;
    ASSERT_EQ(job->PreviewField(2, out, 3), 1);
    EXPECT_EQ(out, "ann\r\n\xB7\r\nbob\r\n\r\n [...]");
    ASSERT_EQ(job->PreviewField(3, out, 10), 1);
    EXPECT_EQ(out, "x\r\ny\r\n\xB7\r\n\xB7\r\n");
    // With a field count of 1, field 2 lies beyond what the job knows and shows as empty, although
    // the line holds "ann" there.
    job->GetTextOptions()->fieldCount = 1;
    ASSERT_EQ(job->PreviewField(2, out, 1), 1);
    EXPECT_EQ(out, "\xB7\r\n\r\n [...]");
}

// Column n gets field n, and 0 means that it gets none. On import a timestamp column gets 0 but
// still uses up its number, so the char column after it is field 3, not 2. Columns past the field
// count get 0, and so do all of them while the count is -1. An export numbers every column and
// sets the field count to match.
TEST_F(JobTest, DefaultFieldNumbers) {
    struct Case {
        const char* name;
        int16_t type;
        int16_t fieldCount;
        std::vector<std::string> types;
        std::vector<int16_t> assignments;
        int16_t fieldCountAfter;
    };
    const std::vector<Case> cases = {
        {"import skips a timestamp", CBcpJob::kTextImport, 3, {"int", "timestamp", "char(4)"}, {1, 0, 3}, 3},
        {"fewer fields than columns", CBcpJob::kTextImport, 2, {"int", "int", "int", "int"}, {1, 2, 0, 0}, 2},
        {"unknown field count", CBcpJob::kTextImport, -1, {"int", "int"}, {0, 0}, -1},
        {"export takes every column",
         CBcpJob::kTextExport,
         -1,
         {"int", "timestamp", "char(4)"},
         {1, 2, 3},
         3},
        {"native import", CBcpJob::kNativeImport, 0, {"int", "timestamp", "int"}, {1, 0, 3}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBcpJob job(c.type, "shop", "orders", 0, folder.path(), "orders.dat", 0, 3, CBcpJob::kNoFileTime);
        // A native job has no text options, so its field count in the table is neither set nor
        // checked.
        if (job.GetTextOptions() != nullptr) job.GetTextOptions()->fieldCount = c.fieldCount;
        for (const std::string& type : c.types) {
            CBcpColumn column;
            column.typeName = type;
            job.Columns().push_back(column);
        }
        job.AssignDefaultFields();
        std::vector<int16_t> got;
        for (const CBcpColumn& column : job.Columns()) got.push_back(column.assignment);
        EXPECT_EQ(got, c.assignments);
        if (job.GetTextOptions() != nullptr) {
            EXPECT_EQ(job.GetTextOptions()->fieldCount, c.fieldCountAfter);
        }
    }
}

// The last extension is replaced by ".err". A dot in the directory or at the start of the name
// does not begin an extension, and a data file that already ends in ".err", in either case, gets a
// second one, so that a job's error file never is its own data file.
TEST_F(JobTest, ErrorFileComesFromTheDataFileName) {
    struct Case {
        std::string directory, file, errorFile;
    };
    const std::vector<Case> cases = {
        {"/data/", "customer.dat", "/data/customer.err"},
        {"/data.v2/", "customer", "/data.v2/customer.err"},
        {"/data/", "archive.tar.gz", "/data/archive.tar.err"},
        {"/data/", "rejects.err", "/data/rejects.err.err"},
        {"/data/", "REJECTS.ERR", "/data/REJECTS.ERR.err"},
        {"/data/", ".hidden", "/data/.hidden.err"},
    };
    for (const Case& c : cases) {
        CBcpJob job(CBcpJob::kNativeExport, "shop", "orders", 0, c.directory, c.file, 0, 1,
                    CBcpJob::kNoFileTime);
        EXPECT_EQ(job.GetNativeOptions()->errorFile, c.errorFile) << c.file;
    }
    EXPECT_EQ(CBcpJobOptions().errorFile, "bcp_data.err");
}

TEST_F(JobTest, ATypeChangeKeepsTheOptionsItHas) {
    CBcpJob job(CBcpJob::kTextExport, "shop", "joe.orders", 7, "/data", "orders.txt", 10, 3, 1000);
    job.GetTextOptions()->fieldSeparator = ";";
    // SetType adds the options of the new type and keeps those of the old one, so switching back
    // and forth loses no setting. GetOptions() then points at the set for the current type.
    job.SetType(CBcpJob::kNativeImport);
    ASSERT_NE(job.GetTextOptions(), nullptr);
    ASSERT_NE(job.GetNativeOptions(), nullptr);
    EXPECT_EQ(job.GetTextOptions()->fieldSeparator, ";");
    EXPECT_EQ(job.GetOptions(), job.GetNativeOptions());
    EXPECT_EQ(job.GetDirectory(), "/data/");
    EXPECT_EQ(job.GetOwner(), "joe");
    EXPECT_EQ(job.GetFullTableName(), "shop.joe.orders");

    // The job gets a column first, so that the empty list in the copy shows that columns are not
    // copied. The copy keeps the table, owner and file time but has no options of either kind;
    // code that copies a job must set them up again.
    job.Columns().emplace_back();
    const CBcpJob copy(job);
    EXPECT_EQ(copy.GetTextOptions(), nullptr);
    EXPECT_EQ(copy.GetNativeOptions(), nullptr);
    EXPECT_TRUE(copy.Columns().empty());
    EXPECT_EQ(copy.GetQualifiedTable(), "joe.orders");
    EXPECT_EQ(copy.GetFileTime(), 1000);
    EXPECT_EQ(CBcpJob(CBcpJob::kTextImport, "shop", "orders", 0, "", "o", 0, 2, -1).GetFullTableName(),
              "shop..orders");
}

// A clash is settled within eight characters before the extension. A long name is cut to seven and
// given a digit: "customer" becomes "custome1", then "custome2". A short one grows instead: "abc"
// becomes "abc1", and if that is taken too, "abc12".
TEST_F(JobTest, UniqueFileNames) {
    struct Case {
        const char* name;
        std::vector<std::string> taken;
        std::string file;
        std::string unique;
    };
    const std::vector<Case> cases = {
        {"free name kept", {"orders.dat"}, "customer.dat", "customer.dat"},
        {"long name", {"customer.dat"}, "customer.dat", "custome1.dat"},
        {"long name twice", {"customer.dat", "custome1.dat"}, "customer.dat", "custome2.dat"},
        {"short name", {"abc.dat"}, "abc.dat", "abc1.dat"},
        {"short name twice", {"abc.dat", "abc1.dat"}, "abc.dat", "abc12.dat"},
        {"shorter than four characters", {"ab"}, "ab", "ab1"},
        {"no extension", {"customers"}, "customers", "custome1"},
        {"case counts", {"ORDERS.DAT"}, "orders.dat", "orders.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBcpProfile profile(0);
        for (const std::string& taken : c.taken) {
            profile.AddJob(
                std::make_unique<CBcpJob>(CBcpJob::kNativeExport, "shop", "t", 0, "/data/", taken, 0, 1, -1));
        }
        // This job holds the expected name in another directory. It must not count as a clash, or
        // the result would move on to the next number.
        profile.AddJob(
            std::make_unique<CBcpJob>(CBcpJob::kNativeExport, "shop", "t", 0, "/other/", c.unique, 0, 1, -1));
        std::string file = c.file;
        profile.MakeUniqueFileName("/data/", file);
        EXPECT_EQ(file, c.unique);
    }
}

}  // namespace
}  // namespace bcptest
