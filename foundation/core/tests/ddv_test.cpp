// Tests of the dialog validators' refusals and their messages.
#include <gtest/gtest.h>

#include "foundation/core/validators.h"
#include "tests/support/fake_clock.h"
#include "tests/support/scripted_prompt.h"

namespace {

// The dialog forms show their refusal with the exclamation icon.
class DialogValidators : public ::testing::Test {
protected:
    // The start value is the first second of 2000 in UTC plus 400 days, which falls early in
    // February 2001. That is weeks away from a year boundary, so the local year is 2001 in every
    // time zone.
    winapi::FakeClock clock{0, 946684800 + 86400 * 400};  // a day in 2001
    winapi::ClockScope clockScope{clock};
    winapi::ScriptedPrompt prompt;
    // Each scope is declared after the object it is built on, so it is destroyed first and never
    // outlives its fake.
    winapi::PromptScope promptScope{prompt};
};

TEST_F(DialogValidators, DateRefusalShowsTheFormatMessage) {
    std::time_t when = 0;
    EXPECT_TRUE(DDV_Date("1/2/5", &when));
    std::tm local{};
    localtime_r(&when, &local);
    EXPECT_EQ(local.tm_year + 1900, 2005);  // century of the clock's year
    EXPECT_EQ(prompt.Count(), 0u);

    // April has 30 days, so the text is well formed but names no real day. The time pointer may be
    // null.
    EXPECT_FALSE(DDV_Date("04/31/2001", nullptr));
    ASSERT_EQ(prompt.Count(), 1u);
    EXPECT_EQ(prompt.Last().text,
              "Invalid date range or format.\nPlease use the format MM/DD/YY or MM/DD/YYYY.");
    EXPECT_EQ(prompt.Last().type & MB_ICONMASK, MB_ICONEXCLAMATION);
}

TEST_F(DialogValidators, IntRangeRefusal) {
    // Equal values pass; the refusal starts when the first exceeds the second.
    EXPECT_TRUE(DDV_IntRange(3, 3));
    EXPECT_FALSE(DDV_IntRange(4, 3));
    ASSERT_EQ(prompt.Count(), 1u);
    EXPECT_EQ(prompt.Last().text, "Invalid integer values.\nFirst must be lower than second.");
}

TEST_F(DialogValidators, FileNameCheckedOnlyUnderEightThree) {
    // With the flag off the path is not looked at, so even the empty path, which the bare check
    // refuses, passes without a prompt.
    EXPECT_TRUE(DDV_FileName83("/data/a_very_long_name.sql", false));
    EXPECT_TRUE(DDV_FileName83("", false));
    EXPECT_EQ(prompt.Count(), 0u);
    EXPECT_FALSE(DDV_FileName83("/data/a_very_long_name.sql", true));
    ASSERT_EQ(prompt.Count(), 1u);
    EXPECT_EQ(
        prompt.Last().text,
        "Error in the file name format.\n\nPlease use the format \"filename.ext\",\nrespecting the character "
        "count limits.");
}

}  // namespace
