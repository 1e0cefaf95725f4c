// Tests of the validators: dates, integer ranges and 8.3 file names.
#include "foundation/core/validators.h"

#include <gtest/gtest.h>

#include "tests/support/case_name.h"

namespace {

// The three numbers are compared only when the text is expected to be valid; refused cases fill
// them with zeros.
struct DateCase {
    const char* text;
    bool valid;
    int32_t year, month, day;
};

void PrintTo(const DateCase& c, std::ostream* os) {
    PrintCaseName(c.text, os);
}

class DateField : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateField, MonthDayYear) {
    const DateCase& c = GetParam();
    std::time_t when = 0;
    // The current year is passed as a fixed 2024, so the results do not depend on the day the test
    // runs. The assertion ends the case on a wrong verdict, before an unset time could be read.
    ASSERT_EQ(CheckDateText(c.text, 2024, &when), c.valid) << c.text;
    if (c.valid) {
        std::tm local{};
        // The time was made from local fields and is read back in the same zone, so the test holds
        // in any time zone.
        localtime_r(&when, &local);
        EXPECT_EQ(local.tm_year + 1900, c.year) << c.text;
        EXPECT_EQ(local.tm_mon + 1, c.month) << c.text;
        EXPECT_EQ(local.tm_mday, c.day) << c.text;
        // None of the three can be negative, so a sum of 0 means that each is 0.
        EXPECT_EQ(local.tm_hour + local.tm_min + local.tm_sec, 0) << c.text;
    }
}

// "99" becomes 2099, since the current century is taken even when the result lies in the future.
// 1900 is no leap year, being divisible by 100 but not by 400, while 2000 is. "1/2/3/4" fails
// because the text between the first and last slash is "2/3", and "//" because its parts hold no
// digits.
INSTANTIATE_TEST_SUITE_P(
    Table, DateField,
    ::testing::Values(DateCase{"03/15/1998", true, 1998, 3, 15}, DateCase{"1/2/5", true, 2005, 1, 2},
                      DateCase{"12/31/99", true, 2099, 12, 31}, DateCase{" 1/ 2/ 1999 ", true, 1999, 1, 2},
                      DateCase{"02/29/2000", true, 2000, 2, 29}, DateCase{"02/29/2024", true, 2024, 2, 29},
                      DateCase{"02/29/1900", false, 0, 0, 0}, DateCase{"02/29/2023", false, 0, 0, 0},
                      DateCase{"04/31/1998", false, 0, 0, 0}, DateCase{"04/30/1998", true, 1998, 4, 30},
                      DateCase{"13/01/1998", false, 0, 0, 0}, DateCase{"00/01/1998", false, 0, 0, 0},
                      DateCase{"01/32/1998", false, 0, 0, 0}, DateCase{"01/00/1998", false, 0, 0, 0},
                      DateCase{"01/01/10000", false, 0, 0, 0}, DateCase{"1/2", false, 0, 0, 0},
                      DateCase{"1/2/3/4", false, 0, 0, 0}, DateCase{"1x/2/1998", false, 0, 0, 0},
                      DateCase{"//", false, 0, 0, 0}, DateCase{"", false, 0, 0, 0}));

TEST(Validators, DateWithoutTimeOutOrText) {
    // Without a time pointer the call only validates.
    EXPECT_TRUE(CheckDateText("01/02/1998", 2024, nullptr));
    EXPECT_FALSE(CheckDateText(nullptr, 2024, nullptr));
}

TEST(Validators, TwoDigitYearsTakeTheCurrentCentury) {
    std::time_t when = 0;
    // 1998 / 100 * 100 is 1900, so year 5 becomes 1905.
    ASSERT_TRUE(CheckDateText("1/2/5", 1998, &when));
    std::tm local{};
    localtime_r(&when, &local);
    EXPECT_EQ(local.tm_year + 1900, 1905);
}

TEST(Validators, IntRange) {
    EXPECT_TRUE(CheckIntRange(1, 1));
    EXPECT_TRUE(CheckIntRange(1, 2));
    EXPECT_FALSE(CheckIntRange(2, 1));
    EXPECT_FALSE(CheckIntRange(0, -1));
}

struct NameCase {
    const char* path;
    bool valid;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    PrintCaseName(c.path, os);
}

class FileName83 : public ::testing::TestWithParam<NameCase> {};

TEST_P(FileName83, CountsTheLastComponent) {
    EXPECT_EQ(CheckFileName83(GetParam().path), GetParam().valid) << GetParam().path;
}

// Only the part after the last slash counts, so the long directory with a point in it does no
// harm. ".sql" has an empty stem and passes, "12345678.sqlx" has four characters after the point
// and fails, and a path ending in a slash has no name to check.
INSTANTIATE_TEST_SUITE_P(
    Table, FileName83,
    ::testing::Values(NameCase{"/data/12345678.sql", true}, NameCase{"12345678.sql", true},
                      NameCase{"/data/123456789.sql", false}, NameCase{"/data/12345678.sqlx", false},
                      NameCase{"/data/a.b", true}, NameCase{"/data/12345678", true},
                      NameCase{"/data/123456789", false}, NameCase{"/long.directory/file.sql", true},
                      NameCase{"/data/.sql", true}, NameCase{"/data/", false}, NameCase{"", false}));

}  // namespace
