// The read window cuts data files into lines, and NextField cuts lines into
// fields, whatever the read boundaries and whatever bytes the data holds.
#include "bcp/read_window.h"

#include <algorithm>
#include <string>
#include <vector>

#include "bcp_test_support.h"
#include "foundation/core/checked_file.h"

namespace bcptest {
namespace {

using namespace std::string_literals;

// Data is written to a real file and read back through CReadWindow::ReadLine until it reports the
// end or a failure, and the lines collected are compared with a table of cases. The window must be
// opened before reading. NextField works without a window: it takes fields off the front of a
// string until nothing is left. Strings holding NUL bytes use the s suffix, because a plain
// literal would end at the first NUL.
struct LinesCase {
    const char* name;
    std::string data;
    std::string separator;
    std::vector<std::string> lines;
};

class ReadWindowTest : public BcpTest {
protected:
    // Every line of `data` until the end (0) or a failure (-1, last result).
    std::vector<std::string> Lines(const std::string& data, const std::string& separator,
                                   int32_t* last = nullptr) {
        WriteFile(folder / "data.txt", data);
        CCheckedFile file;
        EXPECT_EQ(file.Open(folder / "data.txt", CCheckedFile::modeRead), 1);
        CReadWindow window;
        EXPECT_TRUE(window.Open());
        std::vector<std::string> lines;
        std::string line;
        int32_t result = 0;
        // A result above 0 is the line's length, 0 is the end and -1 a failure. Blank lines are
        // skipped by ReadLine, so a length of 0 can't be mistaken for the end.
        while ((result = window.ReadLine(file, separator, &line)) > 0) {
            EXPECT_EQ(static_cast<size_t>(result), line.size());
            lines.push_back(line);
        }
        window.Close();
        EXPECT_FALSE(window.IsOpen());
        if (last != nullptr) *last = result;
        return lines;
    }
};

TEST_F(ReadWindowTest, CutsLinesAcrossReadBoundaries) {
    // With 1023 characters, the CR is byte 1024 and the LF byte 1025, so the pair falls on both
    // sides of a 1024 byte boundary. The 3000 character line needs its parts joined across several
    // such blocks.
    const std::string x1023(1023, 'x');
    const std::string y3000(3000, 'y');
    const std::vector<LinesCase> cases = {
        {"last line without separator", "a\r\nb", "\r\n", {"a", "b"}},
        {"file ending with the separator", "a\r\nb\r\n", "\r\n", {"a", "b"}},
        {"blank lines skipped", "\r\n\r\na\r\n\r\n\r\nb\r\n\r\n", "\r\n", {"a", "b"}},
        {"empty file", "", "\r\n", {}},
        {"only separators", "\r\n\r\n", "\r\n", {}},
        {"LF lines", "one\ntwo\n\nthree", "\n", {"one", "two", "three"}},
        {"a lone CR stays in the line", "a\rb\r\nc", "\r\n", {"a\rb", "c"}},
        {"CR LF split across the first read", x1023 + "\r\nz", "\r\n", {x1023, "z"}},
        {"a line over several reads", y3000 + "\r\n" + y3000, "\r\n", {y3000, y3000}},
        {"NUL bytes are data", "a\0b\r\n\0\r\nc\0"s, "\r\n", {"a\0b"s, "\0"s, "c\0"s}},
        {"a NUL inside the separator's place", "a\r\0\nb\r\n"s, "\r\n", {"a\r\0\nb"s}},
        {"multi-character separator", "a||b|c||||d", "||", {"a", "b|c", "d"}},
        {"a part of the separator at the end", "a||b|", "||", {"a", "b|"}},
    };
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t last = 1;
        EXPECT_EQ(Lines(c.data, c.separator, &last), c.lines);
        EXPECT_EQ(last, 0);
    }
    EXPECT_EQ(prompt.Count(), 0u);
}

TEST_F(ReadWindowTest, ALineAndItsSeparatorMustFitTheWindow) {
    struct Case {
        const char* name;
        std::string data;
        size_t linesBefore;
        int32_t last;
    };
    // A line of exactly kMaxLine bytes must pass, with its separator or at the end of the file,
    // and one more byte must fail in both places. The 40000 byte case never meets its CR LF, so it
    // stands for a file read with the wrong separator: an error instead of one huge line.
    const std::string longest(CReadWindow::kMaxLine, 'x');
    const std::vector<Case> cases = {
        {"longest line with separator", longest + "\r\nnext\r\n", 2, 0},
        {"longest line ending the file", "first\r\n" + longest, 2, 0},
        {"one byte more", "first\r\n" + longest + "x\r\nnext", 1, -1},
        {"one byte more ending the file", longest + "x", 0, -1},
        {"wrong separator", std::string(40000, 'a') + "\n", 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompt.Clear();
        int32_t last = 1;
        const std::vector<std::string> lines = Lines(c.data, "\r\n", &last);
        EXPECT_EQ(lines.size(), c.linesBefore);
        EXPECT_EQ(last, c.last);
        if (c.last < 0) {
            ASSERT_EQ(prompt.Count(), 1u);
            EXPECT_EQ(prompt.Last().text, kLineTooLongMessage);
        } else {
            EXPECT_EQ(prompt.Count(), 0u);
            // The longest line must come back whole and once, not cut into pieces that each fit.
            EXPECT_EQ(std::count(lines.begin(), lines.end(), longest), 1);
        }
    }
}

TEST_F(ReadWindowTest, ALineCanBeCountedWithoutCopying) {
    WriteFile(folder / "data.txt", "abc\r\nde\r\n");
    CCheckedFile file;
    ASSERT_EQ(file.Open(folder / "data.txt", CCheckedFile::modeRead), 1);
    CReadWindow window;
    ASSERT_TRUE(window.Open());
    // A null line pointer still moves the window forward and returns the length: 3 for "abc", 2
    // for "de". Reading on after the end keeps giving 0.
    EXPECT_EQ(window.ReadLine(file, "\r\n", nullptr), 3);
    EXPECT_EQ(window.ReadLine(file, "\r\n", nullptr), 2);
    EXPECT_EQ(window.ReadLine(file, "\r\n", nullptr), 0);
    EXPECT_EQ(window.ReadLine(file, "\r\n", nullptr), 0);
}

TEST_F(ReadWindowTest, AClosedWindowReadsNothing) {
    WriteFile(folder / "data.txt", "abc\r\n");
    CCheckedFile file;
    ASSERT_EQ(file.Open(folder / "data.txt", CCheckedFile::modeRead), 1);
    CReadWindow window;
    std::string line;
    // Without Open() the result is -1 and not 0, so a caller can't take an unopened window for an
    // empty file.
    EXPECT_EQ(window.ReadLine(file, "\r\n", &line), -1);
}

TEST(NextField, CutsTheFirstField) {
    struct Case {
        std::string line;
        std::string separator;
        std::vector<std::string> fields;
    };
    // NextField shortens the line as it cuts: "a\t\tb" gives "a", then an empty field, then "b".
    // "a\t" gives only "a", because nothing is left after the separator. An empty separator makes
    // the whole line one field.
    const std::vector<Case> cases = {
        {"a\t\tb", "\t", {"a", "", "b"}},
        {"a\t", "\t", {"a"}},
        {"\tb", "\t", {"", "b"}},
        {"a::b:c::", "::", {"a", "b:c"}},
        {"x\",\"y", "\",\"", {"x\",\"y"}},
        {"\"a\"\t\"b\"", "\t", {"\"a\"", "\"b\""}},
        {"a\0b\tc"s, "\t", {"a\0b"s, "c"}},
        {"a\tb", "", {"a\tb"}},
        {"", "\t", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string line = c.line;
        std::string field;
        std::vector<std::string> fields;
        int32_t length = 0;
        // An empty field has length 0, so the loop may only stop at a negative result, which comes
        // once the line is used up.
        while ((length = CReadWindow::NextField(line, c.separator, field)) >= 0) {
            EXPECT_EQ(static_cast<size_t>(length), field.size());
            fields.push_back(field);
        }
        EXPECT_EQ(fields, c.fields);
        EXPECT_TRUE(line.empty());
    }
}

}  // namespace
}  // namespace bcptest
