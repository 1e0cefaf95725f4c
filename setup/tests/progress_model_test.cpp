// Tests of setup's progress model and the cube's throttle.
#include "setup/core/progress_model.h"

#include <gtest/gtest.h>

#include "tests/support/fake_clock.h"

namespace setup {
namespace {

// Checks the arithmetic of the progress bar and the timing of the cube. SetRange fixes the total
// and the two edges, then each Step returns the text and the filled edge to draw. The throttle is
// started once and then asked through Due; ClockScope makes it read the fake clock, so time passes
// only through Advance.
TEST(ProgressModel, StepsFillTheBarAndStopAtFull) {
    struct Case {
        int32_t total;
        int left, right;
        std::vector<std::pair<std::string, int>> steps;  // text and filled right edge
    };
    // Both values round down: with a total of 3 between 10 and 210, step one gives 33 % and 10 +
    // 200 / 3 = 76. A total of zero or less is full at the first step, and extra steps stay at the
    // right edge.
    const Case cases[] = {
        {0, 0, 200, {{"100 %", 200}, {"100 %", 200}}},
        {4, 0, 200, {{"25 %", 50}, {"50 %", 100}, {"75 %", 150}, {"100 %", 200}, {"100 %", 200}}},
        {3, 10, 210, {{"33 %", 76}, {"66 %", 143}, {"100 %", 210}}},
        // The workstation install's two steps and its extra ones.
        {2, 0, 312, {{"50 %", 156}, {"100 %", 312}, {"100 %", 312}}},
        {-5, 0, 100, {{"100 %", 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        ProgressModel model;
        model.SetRange(c.total, c.left, c.right);
        for (const auto& [text, right] : c.steps) {
            const ProgressModel::View view = model.Step();
            EXPECT_EQ(view.text, text);
            EXPECT_EQ(view.filledRight, right);
        }
    }
    // Large totals do not overflow.
    ProgressModel big;
    big.SetRange(INT32_MAX, 0, 312);
    for (int i = 0; i < 3; ++i) big.Step();
    // The fourth step is 400 / 2147483647 percent, which rounds down to 0.
    EXPECT_EQ(big.Step().text, "0 %");
}

TEST(CubeThrottle, StepsAtMostOncePer80Ms) {
    // The second start lies 40 below the 32-bit limit, so 80 ms later a 32-bit count has wrapped
    // to 39.
    for (uint64_t start : {uint64_t{1000}, uint64_t{0xFFFFFFFF} - 40}) {
        SCOPED_TRACE(start);
        winapi::FakeClock clock(start);
        winapi::ClockScope scope(clock);
        CubeThrottle throttle(false);
        throttle.Start();
        EXPECT_FALSE(throttle.Due());
        clock.Advance(79);
        EXPECT_FALSE(throttle.Due());
        // Across the tick count's wrap as well.
        clock.Advance(1);
        EXPECT_TRUE(throttle.Due());
        // A true answer starts the next wait, so asking again at once gives false.
        EXPECT_FALSE(throttle.Due());
        // A long gap yields one step, not the six that would fit into 500 ms.
        clock.Advance(500);
        EXPECT_TRUE(throttle.Due());
        EXPECT_FALSE(throttle.Due());
    }
}

TEST(CubeThrottle, NeverStepsInSafeMode) {
    winapi::FakeClock clock(0);
    winapi::ClockScope scope(clock);
    CubeThrottle throttle(true);
    throttle.Start();
    clock.Advance(10000);
    EXPECT_FALSE(throttle.Due());
}

}  // namespace
}  // namespace setup
