// Tests of the server date texts.
#include "foundation/core/date_text.h"

#include <gtest/gtest.h>

#include "tests/support/case_name.h"

namespace {

// One row for the parser; `date` is compared only when `ok` is true, so refused texts leave it
// empty.
struct ParseCase {
    const char* text;
    bool ok;
    DateParts date;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    PrintCaseName(c.text, os);
}

class ParseDate : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseDate, ReadsServerDateTexts) {
    const ParseCase& c = GetParam();
    DateParts parts;
    // Stops the row on a wrong verdict, because the fields mean nothing if parsing did not go as
    // expected.
    ASSERT_EQ(ParseDateText(c.text, parts), c.ok) << c.text;
    if (c.ok) {
        EXPECT_EQ(parts.year, c.date.year) << c.text;
        EXPECT_EQ(parts.month, c.date.month) << c.text;
        EXPECT_EQ(parts.day, c.date.day) << c.text;
        EXPECT_EQ(parts.hour, c.date.hour) << c.text;
        EXPECT_EQ(parts.minute, c.date.minute) << c.text;
        EXPECT_EQ(parts.second, c.date.second) << c.text;
    }
}

// Two-digit years are widened, 98 to 1998 and 05 to 2005. On the 12-hour clock 12:05AM becomes
// hour 0 and 12:05PM stays 12; fractions of a second are dropped. Refused are days the month
// lacks, hour 25, an hour without minutes, unknown month names, a missing part and mixed
// separators.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseDate,
    ::testing::Values(ParseCase{"03/15/1998", true, {1998, 3, 15, 0, 0, 0}},
                      ParseCase{"3/5/98", true, {1998, 3, 5, 0, 0, 0}},
                      ParseCase{"3/5/05", true, {2005, 3, 5, 0, 0, 0}},
                      ParseCase{"12-31-1999 23:59:58", true, {1999, 12, 31, 23, 59, 58}},
                      ParseCase{"1998.03.15", true, {1998, 3, 15, 0, 0, 0}},
                      ParseCase{"Mar 15 1998 10:30AM", true, {1998, 3, 15, 10, 30, 0}},
                      ParseCase{"Mar 15 1998 12:05PM", true, {1998, 3, 15, 12, 5, 0}},
                      ParseCase{"Mar 15 1998 12:05AM", true, {1998, 3, 15, 0, 5, 0}},
                      ParseCase{"march 15, 1998", true, {1998, 3, 15, 0, 0, 0}},
                      ParseCase{"15 Mar 1998", true, {1998, 3, 15, 0, 0, 0}},
                      ParseCase{"19980315", true, {1998, 3, 15, 0, 0, 0}},
                      ParseCase{"02/29/2000 10:00:00.123", true, {2000, 2, 29, 10, 0, 0}},
                      ParseCase{"02/29/1999", false, {}}, ParseCase{"04/31/1998", false, {}},
                      ParseCase{"13/01/1998", false, {}}, ParseCase{"01/01/1998 25:00", false, {}},
                      ParseCase{"01/01/1998 7", false, {}}, ParseCase{"Foo 15 1998", false, {}},
                      ParseCase{"01/1998", false, {}}, ParseCase{"", false, {}},
                      ParseCase{"01/02-1998", false, {}}));

TEST(DateText, NullTextIsRefused) {
    DateParts parts;
    EXPECT_FALSE(ParseDateText(nullptr, parts));
}

TEST(DateText, ServerDatesBeforeTheEpochBecomeTimes) {
    const std::time_t now = 123456789;
    // Below 1970 the year is raised; 1970-01-01 00:00:00 then means "no date".
    EXPECT_EQ(CatalogueTimeFromDate({1900, 1, 1, 0, 0, 0}, now), now);
    EXPECT_EQ(CatalogueTimeFromDate({1970, 1, 1, 0, 0, 0}, now), now);
    // 1965 is raised to 1970 with month and day kept. The two calls pass different fallback times,
    // so equal results show that neither used its fallback.
    EXPECT_EQ(CatalogueTimeFromDate({1965, 6, 1, 0, 0, 0}, now),
              CatalogueTimeFromDate({1970, 6, 1, 0, 0, 0}, 0));

    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so 98 and 2 stand for March 1998.
    local.tm_year = 98;
    local.tm_mon = 2;
    local.tm_mday = 15;
    local.tm_hour = 8;
    // A negative value lets mktime work out daylight saving; the expected time is local time, not
    // UTC.
    local.tm_isdst = -1;
    EXPECT_EQ(CatalogueTimeFromDate({1998, 3, 15, 8, 0, 0}, now), std::mktime(&local));
}

TEST(DateText, InstalledConverterReplacesTheBuiltInOne) {
    SetDateTextConverter([](const char*, DateParts& out) {
        out = {2001, 2, 3, 0, 0, 0};
        return true;
    });
    DateParts parts;
    EXPECT_TRUE(ConvertDateText("anything", parts));
    EXPECT_EQ(parts.year, 2001);
    // The converter is shared by the whole process, so it must be removed before other tests run.
    // Without it the same text is refused again.
    SetDateTextConverter(nullptr);
    EXPECT_FALSE(ConvertDateText("anything", parts));
}

// 1900 and 2000 cover the century rule: only centuries divisible by 400 are leap years. A month
// outside 1..12 gives 0 days, so no day can be valid in it.
TEST(DateText, DaysInMonthFollowsLeapYears) {
    EXPECT_EQ(DaysInMonth(1999, 2), 28);
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DaysInMonth(2004, 2), 29);
    EXPECT_EQ(DaysInMonth(1998, 4), 30);
    EXPECT_EQ(DaysInMonth(1998, 12), 31);
    EXPECT_EQ(DaysInMonth(1998, 13), 0);
    EXPECT_EQ(DaysInMonth(1998, 0), 0);
}

}  // namespace
