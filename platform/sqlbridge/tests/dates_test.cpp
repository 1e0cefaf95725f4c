// Date cracking and text conversion, pinned in the layer.
#include "bridge_test.h"
#include "sqlbridge/datetime.h"

using namespace sqlbridge;

namespace {

// Weekdays count from Sunday as 1, and week 1 is the one holding 1 January. For 1997 that day was
// a Wednesday, three days after a Sunday, so day 304 falls in week (303 + 3) / 7 + 1 = 44.
TEST(Dates, CrackGivesEveryField) {
    struct Case {
        SQLB_DATE date;
        SQLB_DATEREC want;
    };
    const Case cases[] = {
        // 1900-01-01 was a Monday.
        {{0, 0}, {1900, 1, 1, 1, 1, 1, 2, 0, 0, 0, 0, 0}},
        // 1997-10-31 14:05:07 plus one tick (3 ms), a Friday.
        {{DaysFromCivil(1997, 10, 31), (14 * 3600 + 5 * 60 + 7) * 300 + 1},
         {1997, 4, 10, 304, 31, 44, 6, 14, 5, 7, 3, 0}},
        // 2000-02-29, a Tuesday; two ticks are 7 ms.
        {{DaysFromCivil(2000, 2, 29), 2}, {2000, 1, 2, 60, 29, 10, 3, 0, 0, 0, 7, 0}},
        // Before 1900: negative days.
        {{-1, 0}, {1899, 4, 12, 365, 31, 53, 1, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SQLB_DATEREC r{};
        // Cracking needs no connection, hence the null handle. A failed call ends the test here,
        // before the fields are compared.
        ASSERT_EQ(dbcrackdate(nullptr, &r, &c.date), 1);
        EXPECT_EQ(r.year, c.want.year);
        EXPECT_EQ(r.quarter, c.want.quarter);
        EXPECT_EQ(r.month, c.want.month);
        EXPECT_EQ(r.dayOfYear, c.want.dayOfYear);
        EXPECT_EQ(r.day, c.want.day);
        EXPECT_EQ(r.week, c.want.week) << c.want.year;
        EXPECT_EQ(r.weekday, c.want.weekday) << c.want.year;
        EXPECT_EQ(r.hour, c.want.hour);
        EXPECT_EQ(r.minute, c.want.minute);
        EXPECT_EQ(r.second, c.want.second);
        EXPECT_EQ(r.millisecond, c.want.millisecond);
        EXPECT_EQ(r.zone, 0);
    }
    EXPECT_EQ(dbcrackdate(nullptr, nullptr, &cases[0].date), 0);
}

TEST(Dates, TextFormsAreReadInMdyOrder) {
    struct Case {
        const char* text;
        const char* iso;  // nullptr: refused
    };
    // A point starts a fraction and a colon a count of milliseconds: .5 gives 500 ms, :003 gives 3
    // ms. 13/01/1997 is refused rather than turned round into 13 January.
    const Case cases[] = {
        {"10/31/1997", "1997-10-31 00:00:00.000"},
        {"10-31-1997 14:05", "1997-10-31 14:05:00.000"},
        {"Oct 31 1997  2:05:07:003PM", "1997-10-31 14:05:07.003"},
        {"1997-10-31 14:05:00.5", "1997-10-31 14:05:00.500"},
        {"19971031", "1997-10-31 00:00:00.000"},
        {"31-OCT-97", "1997-10-31 00:00:00.000"},
        {"12/31/1997 12:00AM", "1997-12-31 00:00:00.000"},
        {"02/29/1996", "1996-02-29 00:00:00.000"},
        {"02/29/1997", nullptr},
        {"13/01/1997", nullptr},
        {"10/31/1997 25:00", nullptr},
        {"hello", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        auto d = ParseDate(c.text);
        if (!c.iso) {
            EXPECT_FALSE(d.has_value()) << c.text;
            continue;
        }
        // Must stop the test on a refused text, because the next line dereferences the optional.
        ASSERT_TRUE(d.has_value()) << c.text;
        EXPECT_EQ(FormatIsoDate(*d), c.iso) << c.text;
    }
}

TEST(Dates, FormattedTextReadsBackToTheSameDate) {
    // This is the last tick of a day: 86399 * 300 + 299 = 25919999. 299 ticks of 1/300 s are
    // 996.67 ms, shown as 997, so the text still identifies the exact tick.
    SQLB_DATE d = MakeDate(1999, 12, 31, 23, 59, 59, 997);
    EXPECT_EQ(FormatDate(d), "Dec 31 1999 11:59:59:997PM");
    auto back = ParseDate(FormatDate(d));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->days, d.days);
    EXPECT_EQ(back->ticks, d.ticks);
}

}  // namespace
