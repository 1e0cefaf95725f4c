// The BCP Data Transfer dialog's line texts, the directory field's split and
// the data files a folder lists under a mask.
#include "bcp/logic/transfer_lines.h"

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <string>
#include <vector>

#include "bcp/bcp_job.h"
#include "bcp/tests/bcp_test_support.h"

namespace bcptest {
namespace {

// Every character 4 dialog units wide: the first table stop is at 104, so a
// name of up to 25 characters fits before it.
int32_t Width(const std::string& text) {
    return static_cast<int32_t>(text.size()) * 4;
}

std::string Tabs(int n) {
    return std::string(static_cast<std::size_t>(n), '\t');
}

// The tabs right-align the count. The stops run from 104 to 128 in steps of 4, so "5" takes seven
// tabs, starts at 128 and ends at 132; 1234567 takes one tab and also ends at 132. Eight digits or
// more have no stop left and follow the name directly. A count of -1 is shown as "?", unlike a
// counted 0.
TEST(TransferLines, TableLines) {
    const std::string name25(25, 'n');
    const std::string name26(26, 'n');
    struct Case {
        std::string name;
        int32_t rows;
        std::string line;
    } cases[] = {
        {"orders", 5, "orders" + Tabs(7) + "5"},
        {"orders", -1, "orders" + Tabs(7) + "?"},
        {"orders", 0, "orders" + Tabs(7) + "0"},
        {"orders", 1234567, "orders" + Tabs(1) + "1234567"},
        {"orders", 12345678, "orders12345678"},
        {"orders", 2147483647, "orders2147483647"},
        {name25, 3, name25 + Tabs(7) + "3"},
        // One character too wide: cut until the name and "..." fit in 100 units.
        {name26, 3, std::string(22, 'n') + "..." + Tabs(7) + "3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TableLine(c.name, c.rows, Width), c.line) << c.name << " " << c.rows;
}

TEST(TransferLines, FileLinesAndStops) {
    // File lines have ten stops, so the tabs are 11 minus the digits: 1234 takes seven. The 11
    // digits of 12345678901 take none, and the value needs a 64-bit size.
    EXPECT_EQ(FileLine("a.dat", 0), "a.dat" + Tabs(10) + "0");
    EXPECT_EQ(FileLine("a.dat", 1234), "a.dat" + Tabs(7) + "1234");
    EXPECT_EQ(FileLine("a.dat", 12345678901), "a.dat12345678901");
    EXPECT_EQ(TableTabStops(4), (std::vector<int32_t>{104, 108, 112, 116, 120, 124, 128}));
    // The last stop stays at 128 and the others step back by the digit width: with a width of 5
    // the first is 128 - 9 * 5 = 83.
    EXPECT_EQ(FileTabStops(5).front(), 83);
    EXPECT_EQ(FileTabStops(5).back(), 128);
    // The name is the text before the first tab; a line without a tab comes back whole.
    EXPECT_EQ(LineName("a.dat\t\t12"), "a.dat");
    EXPECT_EQ(LineName("<new>"), "<new>");
}

TEST(TransferLines, JobLines) {
    struct Case {
        int16_t type;
        bool enabled;
        std::string line;
    } cases[] = {
        {CBcpJob::kNativeExport, true, "+\tN:\torders\t>>>\torders.dat"},
        {CBcpJob::kTextExport, false, "-\tT:\torders\t>>>\torders.dat"},
        {CBcpJob::kNativeImport, true, "+\tN:\torders\t<<<\torders.dat"},
        {CBcpJob::kTextImport, true, "+\tT:\torders\t<<<\torders.dat"},
    };
    for (const Case& c : cases) {
        // The owner in "dbo.orders" does not appear in the line. The type gives both the letter
        // and the direction of the arrows, the enabled flag the sign in front.
        CBcpJob job(c.type, "shop", "dbo.orders", 2, "/data/", "orders.dat", 10, 3, CBcpJob::kNoFileTime);
        job.SetEnabled(c.enabled);
        EXPECT_EQ(JobLine(job), c.line);
    }
}

TEST(TransferLines, DirectoryAndMask) {
    // The split is after the last "/", which stays with the directory. A backslash does not split,
    // so a path written with backslashes ends up in the mask as a whole.
    struct Case {
        std::string text, directory, mask;
    } cases[] = {
        {"/data/bcp/*.dat", "/data/bcp/", "*.dat"}, {"/data/bcp/", "/data/bcp/", ""},
        {"*.dat;*.txt", "", "*.dat;*.txt"},         {"/*.txt", "/", "*.txt"},
        {"C:\\data\\*.dat", "", "C:\\data\\*.dat"}, {"", "", ""},
    };
    for (const Case& c : cases) {
        // Both outputs start with a value that no case expects, so a part that is left unset shows
        // up even where the result should be empty.
        std::string directory = "old", mask = "old";
        SplitDirectoryAndMask(c.text, directory, mask);
        EXPECT_EQ(directory, c.directory) << c.text;
        EXPECT_EQ(mask, c.mask) << c.text;
    }
}

class DataFilesTest : public BcpTest {
protected:
    // "sub.dat" matches the mask but is a directory and must not be listed. "lost.dat" is a link
    // to nothing: its status cannot be read, yet the folder does hold an entry of that name.
    DataFilesTest() {
        WriteFile(folder / "b.dat", "12345");
        WriteFile(folder / "A.TXT", "123");
        WriteFile(folder / "zero.dat", "");
        WriteFile(folder / ".hidden.dat", "1");
        WriteFile(folder / "notes.csv", "1");
        mkdir((folder / "sub.dat").c_str(), 0700);
        EXPECT_EQ(symlink((folder / "gone").c_str(), (folder / "lost.dat").c_str()), 0);
    }
    // The names keep the order in which they were listed, so the comparisons check the sorting as
    // well.
    std::vector<std::string> Names(const FileListFilter& filter) {
        std::vector<std::string> names;
        for (const DataFile& f : ListDataFiles(folder.path(), filter)) names.push_back(f.name);
        return names;
    }
};

TEST_F(DataFilesTest, MasksMatchWithoutCaseAndListFilesOnly) {
    // Blanks around a pattern and an empty pattern after ";" are ignored. An empty mask lists
    // nothing; it does not stand for all files.
    struct Case {
        std::string mask;
        bool hidden;
        std::vector<std::string> names;
    } cases[] = {
        {"*.dat;*.txt", false, {"A.TXT", "b.dat", "lost.dat", "zero.dat"}},
        {"*.DAT", false, {"b.dat", "lost.dat", "zero.dat"}},
        {"*.dat", true, {".hidden.dat", "b.dat", "lost.dat", "zero.dat"}},
        {" *.csv ; ", false, {"notes.csv"}},
        {"", false, {}},
        {"*.none", false, {}},
    };
    for (const Case& c : cases) {
        FileListFilter filter;
        filter.mask = c.mask;
        filter.showHidden = c.hidden;
        EXPECT_EQ(Names(filter), c.names) << c.mask;
    }
}

TEST_F(DataFilesTest, SizesAndUnreadableStatus) {
    FileListFilter filter;
    filter.mask = "*.dat";
    const auto files = ListDataFiles(folder.path(), filter);
    // An assertion, because the lines below index the three entries.
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0].size, 5);
    EXPECT_EQ(files[1].name, "lost.dat");
    // An unreadable size has its own value, so that it is not taken for the 0 of an empty file.
    EXPECT_EQ(files[1].size, kUnknownSize);
    EXPECT_EQ(files[2].size, 0);
}

TEST_F(DataFilesTest, TheDateFilterKeepsFilesStrictlyInside) {
    const std::time_t day = 86400;
    const std::time_t base = 1700000000;
    struct utimbuf times {};
    times.actime = times.modtime = base;
    utime((folder / "b.dat").c_str(), &times);
    times.actime = times.modtime = base + day;
    utime((folder / "zero.dat").c_str(), &times);
    FileListFilter filter;
    filter.mask = "*.dat";
    filter.dateMask = true;
    filter.dateFrom = base;  // a file saved exactly at the start is outside
    // "b.dat" lies on the start and drops out, while "zero.dat" lies one day inside the two-day
    // range and stays.
    filter.dateTo = base + 2 * day;
    // The file whose status cannot be read is not filtered out.
    EXPECT_EQ(Names(filter), (std::vector<std::string>{"lost.dat", "zero.dat"}));
    // Now the end falls exactly on the time of "zero.dat", which puts that file outside as well.
    filter.dateTo = base + day;
    EXPECT_EQ(Names(filter), (std::vector<std::string>{"lost.dat"}));
}

TEST_F(DataFilesTest, AFolderThatCannotBeReadListsNothing) {
    FileListFilter filter;
    filter.mask = "*.dat";
    // A missing folder gives an empty list, not an exception or another kind of failure.
    EXPECT_TRUE(ListDataFiles(folder / "missing/", filter).empty());
}

}  // namespace
}  // namespace bcptest
