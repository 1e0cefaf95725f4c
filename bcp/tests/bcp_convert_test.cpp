// The conversion of text fields into the literals of their column types:
// one table of fields, accepted in canonical form or refused with their
// message id.
#include "bcp/bcp_convert.h"

#include <gtest/gtest.h>

#include "sqlbridge/sqlbridge.h"

namespace {

// One row of the table: the column type and formats that go in, the field text, and the result
// expected back. A row has either a literal with failure 0, or a null literal with a message id.
struct Case {
    int32_t type;
    // Length is in bytes and decides the range for the nullable types: SQLB_INTN with length 2
    // refuses 40000 just as SQLB_INT2 does. Precision and scale matter to the decimal rows and are
    // 0 elsewhere.
    int32_t length, precision, scale;
    // The rows show how the codes differ: date format 2 reads 01/02/1997 as the first of February,
    // 3 takes the year first, and 0 takes the month first for numeric dates, so 13/01/1997 is
    // refused.
    int32_t dateFormat, timeFormat;
    const char* field;
    const char* literal;  // the accepted literal; null when refused
    uint32_t failure;
};

// The rows sit in pairs around a limit, so a change to one side shows up. Precision 5 with scale 2
// leaves three digits before the point: 1234.5 is refused though it has only five digits, and
// 12.500 passes because its trailing zeros are dropped, while 1.234 needs a third decimal.
// SQLB_TEXT accepts 19 characters with length 16, whereas SQLB_VARCHAR with length 5 refuses
// seven. February 29 is refused for 1900 and accepted for 2000, and 12:15 AM becomes 00:15.
const Case kCases[] = {
    // Whole numbers: a sign then digits, nothing else.
    {SQLB_INT4, 4, 0, 0, 0, 0, "5", "5", 0},
    {SQLB_INT4, 4, 0, 0, 0, 0, "+0007", "7", 0},
    {SQLB_INT4, 4, 0, 0, 0, 0, "-2147483648", "-2147483648", 0},
    {SQLB_INT4, 4, 0, 0, 0, 0, "2147483648", nullptr, kBcpIntRange},
    {SQLB_INT4, 4, 0, 0, 0, 0, "1-1", nullptr, kBcpIntRange},
    {SQLB_INT4, 4, 0, 0, 0, 0, "5--", nullptr, kBcpIntRange},
    {SQLB_INT4, 4, 0, 0, 0, 0, "abc", nullptr, kBcpIntRange},
    {SQLB_INT4, 4, 0, 0, 0, 0, "99999999999999999999999", nullptr, kBcpIntRange},
    {SQLB_INT1, 1, 0, 0, 0, 0, "255", "255", 0},
    {SQLB_INT1, 1, 0, 0, 0, 0, "256", nullptr, kBcpTinyintRange},
    {SQLB_INT1, 1, 0, 0, 0, 0, "-1", nullptr, kBcpTinyintRange},
    {SQLB_INT2, 2, 0, 0, 0, 0, "40000", nullptr, kBcpSmallintRange},
    {SQLB_INTN, 2, 0, 0, 0, 0, "40000", nullptr, kBcpSmallintRange},
    {SQLB_BIT, 1, 0, 0, 0, 0, "1", "1", 0},
    {SQLB_BIT, 1, 0, 0, 0, 0, "yes", nullptr, kBcpConversion},
    // Decimals count significant digits; the point alone separates decimals.
    {SQLB_DECIMAL, 0, 5, 2, 0, 0, "1234.5", nullptr, kBcpNumeric},
    {SQLB_DECIMAL, 0, 5, 2, 0, 0, "-12.50", "-12.5", 0},
    {SQLB_DECIMAL, 0, 5, 2, 0, 0, "12.500", "12.5", 0},
    {SQLB_DECIMAL, 0, 5, 2, 0, 0, "12.000", "12", 0},
    {SQLB_DECIMAL, 0, 5, 2, 0, 0, "012,25", nullptr, kBcpNumeric},
    {SQLB_DECIMAL, 0, 7, 2, 0, 0, "1,500", nullptr, kBcpNumeric},
    {SQLB_DECIMAL, 0, 5, 2, 0, 0, "1.234", nullptr, kBcpNumeric},
    {SQLB_NUMERIC, 0, 5, 2, 0, 0, "$12", nullptr, kBcpNumeric},
    {SQLB_NUMERIC, 0, 5, 2, 0, 0, "1.2.3", nullptr, kBcpNumeric},
    {SQLB_NUMERIC, 0, 5, 2, 0, 0, "12-", nullptr, kBcpNumeric},
    // Floats: one mantissa, one exponent.
    {SQLB_FLT8, 8, 0, 0, 0, 0, "1,5", "1.5", 0},
    {SQLB_FLT8, 8, 0, 0, 0, 0, "1e39", "1e39", 0},
    {SQLB_FLT8, 8, 0, 0, 0, 0, "-2.5D-3", "-2.5e-3", 0},
    {SQLB_FLT8, 8, 0, 0, 0, 0, "1e5e5", nullptr, kBcpConversion},
    {SQLB_FLT8, 8, 0, 0, 0, 0, "1-1", nullptr, kBcpConversion},
    {SQLB_FLT8, 8, 0, 0, 0, 0, "e5", nullptr, kBcpConversion},
    {SQLB_FLT8, 8, 0, 0, 0, 0, "1e400", nullptr, kBcpDoubleRange},
    {SQLB_FLTN, 8, 0, 0, 0, 0, "1e400", nullptr, kBcpFloatRange},
    {SQLB_REAL, 4, 0, 0, 0, 0, "1e39", nullptr, kBcpRealRange},
    // Money goes as the file's text, for the server to read: "1,500" groups
    // digits there, and what is no money the server refuses.
    {SQLB_MONEY, 8, 0, 0, 0, 0, "12.3456", "'12.3456'", 0},
    {SQLB_MONEY, 8, 0, 0, 0, 0, "1,500", "'1,500'", 0},
    {SQLB_MONEY, 8, 0, 0, 0, 0, "it's", "'it''s'", 0},
    {SQLB_MONEY4, 4, 0, 0, 0, 0, "-922337203685477.5808", "'-922337203685477.5808'", 0},
    // Strings are quoted literals and fit their column.
    {SQLB_CHAR, 5, 0, 0, 0, 0, "abc", "'abc'", 0},
    {SQLB_CHAR, 5, 0, 0, 0, 0, "it's", "'it''s'", 0},
    {SQLB_VARCHAR, 5, 0, 0, 0, 0, "x\"y", "'x\"y'", 0},
    {SQLB_VARCHAR, 5, 0, 0, 0, 0, "toolong", nullptr, kBcpConversion},
    {SQLB_TEXT, 16, 0, 0, 0, 0, "longer than sixteen", "'longer than sixteen'", 0},
    // Binary values are 0x and hexadecimal digits, never a silent NULL.
    {SQLB_VARBINARY, 2, 0, 0, 0, 0, "0x0AfF", "0x0AfF", 0},
    {SQLB_VARBINARY, 2, 0, 0, 0, 0, "0aff", nullptr, kBcpConversion},
    {SQLB_VARBINARY, 2, 0, 0, 0, 0, "0x0aff00", nullptr, kBcpConversion},
    {SQLB_IMAGE, 0, 0, 0, 0, 0, "0xzz", nullptr, kBcpConversion},
    // Dates, Auto format and the others.
    {SQLB_DATETIME, 8, 0, 0, 0, 0, "31-OCT-97", "'10-31-1997'", 0},
    {SQLB_DATETIME, 8, 0, 0, 0, 0, "\"02/29/1996\"", "'02-29-1996'", 0},
    {SQLB_DATETIME, 8, 0, 0, 0, 0, "02/29/1997", nullptr, kBcpDatetime},
    {SQLB_DATETIME, 8, 0, 0, 3, 0, "1900/02/29", nullptr, kBcpDatetime},
    {SQLB_DATETIME, 8, 0, 0, 3, 0, "2000/02/29", "'02-29-2000'", 0},
    {SQLB_DATETIME, 8, 0, 0, 0, 2, "10/31/1997 2:05 PM", "'10-31-1997 14:05:00'", 0},
    {SQLB_DATETIME, 8, 0, 0, 0, 2, "10/31/97 12:15 AM", "'10-31-1997 00:15:00'", 0},
    {SQLB_DATETIME, 8, 0, 0, 0, 0, "Oct 31 1997  2:05:00:000PM", "'10-31-1997 14:05:00:000'", 0},
    {SQLB_DATETIME, 8, 0, 0, 0, 1, "01/01/00 10:30", "'01-01-2000 10:30'", 0},
    {SQLB_DATETIME, 8, 0, 0, 2, 0, "01/02/1997", "'02-01-1997'", 0},
    {SQLB_DATETIME, 8, 0, 0, 0, 2, "10/31/1997 13:00 AM", nullptr, kBcpDatetime},
    {SQLB_DATETIME, 8, 0, 0, 0, 2, "10/31/1997 24:00", nullptr, kBcpDatetime},
    {SQLB_DATETIME, 8, 0, 0, 0, 2, "10/31/1997 2:05 AM PM", nullptr, kBcpDatetime},
    {SQLB_DATETIME, 8, 0, 0, 0, 2, "10/31/1997 2:61", nullptr, kBcpDatetime},
    {SQLB_DATETIME, 8, 0, 0, 0, 0, "13/01/1997", nullptr, kBcpDatetime},
    {SQLB_DATETIME, 8, 0, 0, 0, 0, "10/31/1997'; drop", nullptr, kBcpDatetime},
    {SQLB_DATETIMN, 8, 0, 0, 0, 0, "31-FOO-97", nullptr, kBcpDatetime},
    // A type the import does not know.
    {189, 8, 0, 0, 0, 0, "1", nullptr, kBcpConversion},
};

TEST(BcpConvert, FieldsBecomeCanonicalLiteralsOrAreRefused) {
    for (const Case& c : kCases) {
        // A copy, because the conversion replaces the field's text with the literal.
        std::string field = c.field;
        BcpFieldType type{c.type, c.length, c.precision, c.scale};
        // monthIndex is not set here, so the rows with OCT and Oct rely on the month names known
        // without a lookup.
        BcpDateFormats formats;
        formats.dateFormat = c.dateFormat;
        formats.timeFormat = c.timeFormat;
        const uint32_t failure = ConvertBcpField(field, type, formats);
        // Quotes c.field, since field already holds the result by now. With EXPECT rather than
        // ASSERT, a failing row is named and the rows after it still run.
        SCOPED_TRACE(std::string("type ") + std::to_string(c.type) + " field \"" + c.field + "\"");
        EXPECT_EQ(failure, c.failure);
        // A refused field must become the bare word NULL, so the text stays a valid literal even
        // then. Only the returned id tells a refusal apart, which is why both are checked.
        EXPECT_EQ(field, c.literal != nullptr ? c.literal : "NULL");
    }
}

// Checks that a lookup, once set, takes the place of the month names accepted in the table above
// instead of adding to them.
TEST(BcpConvert, MonthNamesComeFromTheServersLookup) {
    BcpDateFormats formats;
    // Knows the single name OKT in capitals and answers 0 for others. The field below spells it
    // "okt", so the test also requires the conversion to pass the name on in upper case.
    formats.monthIndex = [](const std::string& name) { return name == "OKT" ? 10 : 0; };
    std::string field = "31-okt-97";
    EXPECT_EQ(ConvertBcpField(field, BcpFieldType{SQLB_DATETIME, 8, 0, 0}, formats), 0u);
    EXPECT_EQ(field, "'10-31-1997'");
    // The field needs a new value because the first call left the literal in it. OCT passes in the
    // table without a lookup, but here the lookup returns 0 and the date is refused.
    field = "31-OCT-97";
    EXPECT_EQ(ConvertBcpField(field, BcpFieldType{SQLB_DATETIME, 8, 0, 0}, formats), kBcpDatetime);
}

}  // namespace
