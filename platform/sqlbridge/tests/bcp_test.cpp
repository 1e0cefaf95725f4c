// Native bulk copy: export and import through the native file, progress
// messages, row ranges, rejected rows and damaged files.
#include <climits>
#include <cstdio>
#include <fstream>

#include "bridge_test.h"
#include "sqlbridge/datetime.h"

using namespace bridgetest;
namespace emb = sqlbridge::embedded;

namespace {

// Checks native bulk copies against an in-memory server, using three calls: dbbcp_init names
// table, file and direction, dbbcp_control sets options, and dbbcp_exec does the work and gives
// the row count. The constructor fills src with 2500 rows, which most of the tests export and then
// load into tables that take or refuse them. Results are judged by return codes, by reading the
// target table back and by the messages captured in Notes(), which is cleared just before a step
// whose messages are checked. Some files are cut short or written byte by byte to show how damage
// is handled.
class Bcp : public BridgeTest {
protected:
    Bcp() {
        std::vector<emb::RowSpec> rows;
        // Ids run from 1 without gaps, so an id is also the row's number in the table. Odd ids get
        // a NULL day and even ids a date, which gives the strict table a known number of rows to
        // refuse.
        for (int i = 1; i <= 2500; ++i)
            rows.push_back({std::to_string(i), "name " + std::to_string(i),
                            i % 2 ? emb::kNull : std::optional<std::string>("1997-10-31"), "1.25"});
        fx->Database("shop")
            .Table("dbo.src", {"id int", "name varchar(30)", "day datetime null", "price money"})
            .Rows("dbo.src", rows)
            .Table("dbo.dst", {"id int", "name varchar(30)", "day datetime null", "price money"})
            .Table("dbo.narrow", {"id int"})
            .Table("dbo.days", {"day varchar(40)"})
            .Table("dbo.strict", {"id tinyint", "name varchar(30)", "day datetime", "price money"});
        // GoogleTest's ASSERT macros cannot be used in a constructor, so a failed set-up is
        // recorded here and construction goes on.
        EXPECT_EQ(fx->Error(), "");
        h = Login();
        dbusedb(h, "shop", 0);
        file = PrivateTempPath("sqlbridge_bcp.dat");
        errors = PrivateTempPath("sqlbridge_bcp.err");
        // The scratch folder lasts as long as the process, so an error file of an earlier test in
        // the same run could still lie at this path.
        std::remove(errors.c_str());
    }
    int Messages(int32_t number) {
        int n = 0;
        // The bool adds 0 or 1. Notes from the error callback do not count even if their number
        // matches.
        for (const Note& x : Notes()) n += !x.error && x.number == number;
        return n;
    }
    DBHANDLE h;
    std::string file, errors;
};

TEST_F(Bcp, ExportThenImportMovesEveryRowWithProgress) {
    ASSERT_EQ(dbbcp_init(h, "shop..src", file.c_str(), nullptr, SQLB_BCP_OUT), 1);
    int32_t rows = 0;
    Notes().clear();
    ASSERT_EQ(dbbcp_exec(h, &rows), 1);
    EXPECT_EQ(rows, 2500);
    EXPECT_EQ(Messages(SQLB_MSG_ROWS_RETRIEVED), 2);

    ASSERT_EQ(dbbcp_init(h, "shop..dst", file.c_str(), nullptr, SQLB_BCP_IN), 1);
    // Batches of 1000 split the 2500 rows into two full ones and a rest of 500. The two messages
    // expected below show that the rest brings none of its own.
    ASSERT_EQ(dbbcp_control(h, SQLB_BCP_BATCH, 1000), 1);
    Notes().clear();
    ASSERT_EQ(dbbcp_exec(h, &rows), 1);
    EXPECT_EQ(rows, 2500);
    EXPECT_EQ(Messages(SQLB_MSG_ROWS_INSERTED), 2);
    // Neither select has an order by, so the rows must also come back in the order in which they
    // were copied.
    EXPECT_EQ(Query(h, "select * from dst"), Query(h, "select * from src"));
}

// A server message raised while the table is read: an error fails the
// export (the rows may be incomplete), information does not.
struct ReadMessage {
    // Becomes the end of the test's name, so GoogleTest needs it to be unique and free of spaces
    // and punctuation.
    const char* name;
    int32_t severity;
    // Return value of dbbcp_exec: 1 up to severity 10 and 0 from 11 on, with a case on either side
    // of that limit.
    int expected;
};

class BcpReadMessage : public Bcp, public ::testing::WithParamInterface<ReadMessage> {};

TEST_P(BcpReadMessage, AnErrorWhileTheRowsComeFailsTheExport) {
    fx->faults().MessageAfter("select * from", 8115, GetParam().severity, "Arithmetic overflow.");
    ASSERT_EQ(dbbcp_init(h, "shop..src", file.c_str(), nullptr, SQLB_BCP_OUT), 1);
    int32_t rows = 0;
    EXPECT_EQ(dbbcp_exec(h, &rows), GetParam().expected);
    fx->faults().Clear();
    EXPECT_EQ(Scan(h, "select count(1) from src", 1), (Table{{"2500"}}));  // the login goes on
}

INSTANTIATE_TEST_SUITE_P(Severities, BcpReadMessage,
                         ::testing::Values(ReadMessage{"Information", 0, 1}, ReadMessage{"Warning", 10, 1},
                                           ReadMessage{"Error", 11, 0}, ReadMessage{"Fatal", 16, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bcp, RowRangeCopiesOnlyThoseRows) {
    ASSERT_EQ(dbbcp_init(h, "src", file.c_str(), nullptr, SQLB_BCP_OUT), 1);
    dbbcp_control(h, SQLB_BCP_FIRST, 10);
    // Both ends belong to the range: 20 - 10 + 1 = 11 rows.
    dbbcp_control(h, SQLB_BCP_LAST, 20);
    int32_t rows = 0;
    ASSERT_EQ(dbbcp_exec(h, &rows), 1);
    EXPECT_EQ(rows, 11);
    // A new dbbcp_init does not keep the range of the export. If rows 10 to 20 were still asked
    // for, only the last two of the file's eleven rows would load.
    ASSERT_EQ(dbbcp_init(h, "dst", file.c_str(), nullptr, SQLB_BCP_IN), 1);
    ASSERT_EQ(dbbcp_exec(h, &rows), 1);
    Table got = Query(h, "select * from dst");
    ASSERT_EQ(got.size(), 11u);
    EXPECT_EQ(got.front()[0], "10");
    EXPECT_EQ(got.back()[0], "20");
}

TEST_F(Bcp, RejectedRowsGoToTheErrorFileAndTooManyFail) {
    ASSERT_EQ(dbbcp_init(h, "src", file.c_str(), nullptr, SQLB_BCP_OUT), 1);
    // With no first row set the copy begins at row 1, so the file holds ids 1 to 300.
    dbbcp_control(h, SQLB_BCP_LAST, 300);
    ASSERT_EQ(dbbcp_exec(h, nullptr), 1);
    // Ids above 255 do not fit a tinyint and NULL days are refused: rows fail.
    ASSERT_EQ(dbbcp_init(h, "strict", file.c_str(), errors.c_str(), SQLB_BCP_IN), 1);
    // 173 rows will be refused: 150 odd ids for their NULL day and 23 even ones, 256 to 300, for
    // their size. The limit must lie above that or the import fails, as the last one in this test
    // does.
    dbbcp_control(h, SQLB_BCP_MAXERRORS, 1000);
    int32_t rows = 0;
    Notes().clear();
    ASSERT_EQ(dbbcp_exec(h, &rows), 1);
    EXPECT_EQ(rows, 127);  // even ids up to 254
    // Each rejected row is told by its number, and kept in a native error
    // file that loads into a table that takes them.
    EXPECT_EQ(Messages(SQLB_MSG_ROW_REJECTED), 300 - 127);
    // Row 1 has an odd id and so no day, which makes it a sure rejection. rfind at position 0
    // tests for a prefix, and the text after the number keeps rows 10 or 100 from matching.
    bool namesRow1 = false;
    for (const Note& x : Notes())
        namesRow1 = namesRow1 || (x.number == SQLB_MSG_ROW_REJECTED && x.text.rfind("Row 1 of ", 0) == 0);
    EXPECT_TRUE(namesRow1);
    ASSERT_EQ(dbbcp_init(h, "dst", errors.c_str(), nullptr, SQLB_BCP_IN), 1);
    ASSERT_EQ(dbbcp_exec(h, &rows), 1);
    EXPECT_EQ(rows, 300 - 127);
    for (const auto& row : Query(h, "select * from dst"))
        EXPECT_TRUE(std::stoi(row[0]) > 255 || row[2] == "NULL");

    // The limit of 1000 set for the earlier import does not carry over, so the same 173 rejections
    // now meet the default.
    ASSERT_EQ(dbbcp_init(h, "strict", file.c_str(), nullptr, SQLB_BCP_IN), 1);
    Notes().clear();
    EXPECT_EQ(dbbcp_exec(h, &rows), 0);  // default: at most 10 rejected rows
    EXPECT_TRUE(HasNote(SQLB_ERR_BCP));
}

TEST_F(Bcp, DamagedOrMismatchedFilesLoadNothing) {
    ASSERT_EQ(dbbcp_init(h, "src", file.c_str(), nullptr, SQLB_BCP_OUT), 1);
    ASSERT_EQ(dbbcp_exec(h, nullptr), 1);
    // Cut the file in the middle of its rows.
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::string cut = file + ".cut";
    {
        // Leaving the block closes the stream, so the half file is completely written before the
        // import opens it.
        std::ofstream out(cut, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size() / 2));
    }
    ASSERT_EQ(dbbcp_init(h, "dst", cut.c_str(), nullptr, SQLB_BCP_IN), 1);
    Notes().clear();
    EXPECT_EQ(dbbcp_exec(h, nullptr), 0);
    EXPECT_TRUE(HasNote(SQLB_ERR_BCP));
    // Whole rows still stand ahead of the cut, yet not even those may stay in the table.
    EXPECT_EQ(Scan(h, "select count(1) from dst", 1), (Table{{"0"}}));
    // This file is undamaged, but it describes four columns and narrow has one.
    ASSERT_EQ(dbbcp_init(h, "narrow", file.c_str(), nullptr, SQLB_BCP_IN), 1);
    EXPECT_EQ(dbbcp_exec(h, nullptr), 0);
    // A missing input file does not stop dbbcp_init; the failure comes from dbbcp_exec.
    ASSERT_EQ(dbbcp_init(h, "dst", "/nonexistent/x.dat", nullptr, SQLB_BCP_IN), 1);
    EXPECT_EQ(dbbcp_exec(h, nullptr), 0);
}

// A native file of one column written byte by byte: each value as given.
std::string OneColumnFile(int32_t type, int32_t maxLength, const std::vector<std::string>& values) {
    // The braces choose the list of characters; in parentheses the two chars would mean a count
    // and a fill character. Both helpers put the low byte first, whatever the host's byte order.
    auto u16 = [](uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; };
    auto u32 = [](uint32_t v) {
        std::string b(4, '\0');
        for (int i = 0; i < 4; ++i) b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
        return b;
    };
    std::string f = std::string("GANTRYBCP\r\n\x1a", 12) + u16(1) + u16(1);
    f += u32(static_cast<uint32_t>(type)) + u32(static_cast<uint32_t>(maxLength)) + std::string(1, '\x01') +
         "c";
    // A value is a byte 1, its length in four bytes and its content, so the bytes 01 00 become 01
    // 02 00 00 00 01 00. The length is that of the given string and is not compared with the type,
    // which lets callers write damaged values.
    for (const std::string& v : values)
        f += std::string(1, '\x01') + u32(static_cast<uint32_t>(v.size())) + v;
    // The last byte is 0 where another row would start with 1. It is built with a count because
    // the literal "\0" would append nothing.
    return f + std::string(1, '\0');
}

// Copies the bytes in the host's own order. A smaller n cuts the value short; n must not exceed
// the size of the object.
std::string Raw(const void* p, size_t n) {
    return std::string(static_cast<const char*>(p), n);
}

// A value whose length does not match its fixed-size type, or a date outside
// datetime, rejects its row (error file, row number); it never loads as 0.
TEST_F(Bcp, DamagedValuesRejectTheirRowNeverLoadAsZero) {
    const int32_t one = 1, four = 4;
    // Five in eight bytes: on a little-endian host the first four alone would read as a believable
    // 5 if the length were ignored.
    const int64_t eight = 5;
    const SQLB_DATE good{sqlbridge::DaysFromCivil(1997, 10, 31), 0}, low{INT32_MIN, 0};
    struct Case {
        const char* table;
        int32_t type;
        std::vector<std::string> values;
        Table loaded;
        // Numbers of the refused rows, counted from 1 in file order.
        std::vector<int> rejected;
    };
    // Rows 2, 3 and 5 of the first case hold two, eight and no bytes where the integer needs four.
    // In the second, row 2 lies far before the first datetime and row 3 is half a value. The
    // column of days is varchar, so the good date is stored as text.
    const Case cases[] = {
        {"narrow",
         SQLB_INT4,
         {Raw(&one, 4), Raw(&one, 2), Raw(&eight, 8), Raw(&four, 4), ""},
         {{"1"}, {"4"}},
         {2, 3, 5}},
        {"days",
         SQLB_DATETIME,
         {Raw(&good, 8), Raw(&low, 8), Raw(&good, 4)},
         {{"Oct 31 1997 12:00:00:000AM"}},
         {2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        {
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            const std::string bytes = OneColumnFile(c.type, 8, c.values);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        std::remove(errors.c_str());
        ASSERT_EQ(dbbcp_init(h, c.table, file.c_str(), errors.c_str(), SQLB_BCP_IN), 1);
        int32_t rows = 0;
        Notes().clear();
        ASSERT_EQ(dbbcp_exec(h, &rows), 1);
        EXPECT_EQ(rows, static_cast<int32_t>(c.values.size() - c.rejected.size()));
        EXPECT_EQ(Query(h, std::string("select * from ") + c.table), c.loaded);
        // Each rejected row is told with its number and why.
        std::vector<int> numbers;
        for (const Note& n : Notes()) {
            if (n.error || n.number != SQLB_MSG_ROW_REJECTED) continue;
            EXPECT_NE(n.text.find("damaged"), std::string::npos) << n.text;
            // Skips the four characters of "Row "; stoi then stops at the first character that is
            // no digit, so "Row 2 of" gives 2.
            numbers.push_back(std::stoi(n.text.substr(4)));
        }
        EXPECT_EQ(numbers, c.rejected);
        // The error file holds them as a native file: loading it rejects them again.
        ASSERT_EQ(dbbcp_init(h, c.table, errors.c_str(), nullptr, SQLB_BCP_IN), 1);
        dbbcp_control(h, SQLB_BCP_MAXERRORS, 100);
        ASSERT_EQ(dbbcp_exec(h, &rows), 1);
        // A load that refuses all its rows still succeeds while their number stays within the
        // limit.
        EXPECT_EQ(rows, 0);
    }
}

TEST_F(Bcp, ArgumentsAreChecked) {
    EXPECT_EQ(dbbcp_init(h, "src; drop table src", file.c_str(), nullptr, SQLB_BCP_OUT), 0);
    // A variable's name is an identifier, but no table.
    for (const char* variable : {"@src", "@o.src", "shop.@o.src", "@shop..src"})
        EXPECT_EQ(dbbcp_init(h, variable, file.c_str(), nullptr, SQLB_BCP_OUT), 0) << variable;
    EXPECT_EQ(dbbcp_init(h, "src", file.c_str(), nullptr, 3), 0);
    // This has to come before the first successful dbbcp_init: the refused ones above must leave
    // no copy that could be set or run.
    EXPECT_EQ(dbbcp_control(h, SQLB_BCP_FIRST, 1), 0);  // nothing prepared
    EXPECT_EQ(dbbcp_exec(h, nullptr), 0);
    ASSERT_EQ(dbbcp_init(h, "src", file.c_str(), nullptr, SQLB_BCP_OUT), 1);
    // A copy is prepared now, so these two calls fail for their own arguments, an unknown option
    // and a negative row.
    EXPECT_EQ(dbbcp_control(h, 9, 1), 0);
    EXPECT_EQ(dbbcp_control(h, SQLB_BCP_FIRST, -1), 0);
    // dbbcp_init accepts a well-formed name without finding the table, whose absence shows when
    // the copy runs. It also replaces the copy prepared above, which was never run.
    ASSERT_EQ(dbbcp_init(h, "nosuch", file.c_str(), nullptr, SQLB_BCP_OUT), 1);
    EXPECT_EQ(dbbcp_exec(h, nullptr), 0);
}

}  // namespace
