// Tests of the progress gauge.
#include "foundation/core/progress_gauge.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "tests/support/case_name.h"

namespace {

class RecordingGauge : public GaugeView {
public:
    // Keeps each redraw in order, repeats included, so tests can tell a redraw with the same value
    // from no redraw.
    void Redraw(uint32_t percent) override { drawn.push_back(percent); }
    std::vector<uint32_t> drawn;
};

// One row of the table. A current step of -1 means that no step was started.
struct PercentCase {
    const char* what;
    int32_t steps;
    bool wholeRun;
    int32_t currentStep;  // NextStep called currentStep + 1 times
    int32_t total;
    int32_t done;
    uint32_t percent;
};

// GoogleTest finds this overload by the argument's type and prints the case by its text instead of
// as raw bytes.
void PrintTo(const PercentCase& c, std::ostream* os) {
    PrintCaseName(c.what, os);
}

class GaugePercent : public ::testing::TestWithParam<PercentCase> {};

TEST_P(GaugePercent, Arithmetic) {
    const PercentCase& c = GetParam();
    CProgressGauge gauge;
    gauge.SetSteps(c.steps, c.wholeRun);
    for (int32_t i = 0; i <= c.currentStep; ++i) {
        gauge.NextStep(c.total);
    }
    // Without a started step the gauge still has its initial total of 100. Grow brings the total
    // to the wanted value but moves done by the same amount, so done is taken back to 0 before the
    // case's own advance.
    if (c.currentStep < 0) {
        gauge.Grow(c.total - gauge.GetTotal());
        gauge.Advance(-gauge.GetDone());
    }
    gauge.Advance(c.done);
    EXPECT_EQ(gauge.GetPercent(), c.percent) << c.what;
}

// An odd number, so half of it rounded down is just under 50% and the expected result is 49.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// Percentages are cut, not rounded. Over a whole run each step counts for an equal share: the
// third of three starts at 200 / 3 = 66, and half of the first of four is 50 / 4 = 12. Done beyond
// the total counts as a full step, so 50 of 10 in the first of three shows 33, not more. The
// largest integers guard against a product that overflows 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Table, GaugePercent,
    ::testing::Values(PercentCase{"per step half", 3, false, 1, 10, 5, 50},
                      PercentCase{"per step restarts", 3, false, 2, 10, 0, 0},
                      PercentCase{"whole run third step starts", 3, true, 2, 10, 0, 66},
                      PercentCase{"whole run third step ends", 3, true, 2, 10, 10, 100},
                      PercentCase{"whole run first half", 4, true, 0, 10, 5, 12},
                      PercentCase{"whole run not started", 4, true, -1, 100, 40, 10},
                      PercentCase{"total zero counts as one", 1, false, 0, 0, 1, 100},
                      PercentCase{"total zero nothing done", 1, false, 0, 0, 0, 0},
                      PercentCase{"steps zero count as one", 0, true, 0, 10, 5, 50},
                      PercentCase{"negative steps count as one", -3, true, 0, 10, 5, 50},
                      PercentCase{"large done no overflow", 1, false, 0, kMax, kMax / 2, 49},
                      PercentCase{"done past total clamps", 1, false, 0, 10, 25, 100},
                      PercentCase{"step past total stays in its step", 3, true, 0, 10, 50, 33},
                      PercentCase{"saturated done", 1, false, 0, kMax, kMax, 100}));

TEST(Gauge, NewGaugeHasOneStepNotStarted) {
    const CProgressGauge gauge;
    EXPECT_EQ(gauge.GetSteps(), 1);
    EXPECT_EQ(gauge.GetCurrentStep(), -1);
    EXPECT_EQ(gauge.GetTotal(), 100);
    EXPECT_EQ(gauge.GetDone(), 0);
    EXPECT_FALSE(gauge.IsWholeRun());
    EXPECT_EQ(gauge.GetPercent(), 0u);
}

TEST(Gauge, ThreeWholeRunStepsShowTheRunAsAWhole) {
    RecordingGauge view;
    CProgressGauge gauge;
    gauge.SetView(&view);
    gauge.SetSteps(3, true);
    for (int32_t step = 0; step < 3; ++step) {
        gauge.NextStep(4);
        for (int32_t i = 0; i < 4; ++i) {
            // Advance returns true once the step is full, here at the fourth unit.
            EXPECT_EQ(gauge.Advance(1), i == 3);
        }
    }
    EXPECT_EQ(gauge.GetPercent(), 100u);
    // One redraw comes before the first step, then each step draws its start and four advances. 33
    // and 66 appear twice because the end of one step and the start of the next share a value. A
    // unit is a twelfth of the run: 100 / 12 gives 8.
    EXPECT_EQ(view.drawn,
              (std::vector<uint32_t>{0, 0, 8, 16, 25, 33, 33, 41, 50, 58, 66, 66, 75, 83, 91, 100}));
}

TEST(Gauge, StepsStopAtTheNumberOfSteps) {
    CProgressGauge gauge;
    gauge.SetSteps(2, true);
    for (int i = 0; i < 5; ++i) {
        gauge.NextStep(10);
    }
    // The index runs 0, 1, 2 and then stays. Two is one past the last step and means that the run
    // is finished, hence 100%.
    EXPECT_EQ(gauge.GetCurrentStep(), 2);
    EXPECT_EQ(gauge.GetPercent(), 100u);
}

TEST(Gauge, RedrawsOnlyWhenThePercentageChangesOrNothingWasAdded) {
    RecordingGauge view;
    CProgressGauge gauge;
    gauge.SetView(&view);
    gauge.NextStep(1000);
    // Drops the redraws caused by the setup, leaving just those of the three advances.
    view.drawn.clear();
    gauge.Advance(1);  // still 0%
    gauge.Advance(9);  // 1%
    gauge.Advance(0);  // a forced redraw
    // One of 1000 is still 0% and draws nothing, ten of 1000 draws 1, and adding zero draws 1
    // again although nothing changed.
    EXPECT_EQ(view.drawn, (std::vector<uint32_t>{1, 1}));
}

TEST(Gauge, GrowRaisesDoneAndTotal) {
    CProgressGauge gauge;
    gauge.NextStep(0);
    // Done and total rise together from 0, so the step is full after each call: 1 of 1, then 2 of
    // 2.
    EXPECT_TRUE(gauge.Grow(1));
    EXPECT_TRUE(gauge.Grow(1));
    EXPECT_EQ(gauge.GetTotal(), 2);
    EXPECT_EQ(gauge.GetDone(), 2);
    EXPECT_EQ(gauge.GetPercent(), 100u);
}

TEST(Gauge, CompleteFillsTheStep) {
    RecordingGauge view;
    CProgressGauge gauge;
    gauge.SetView(&view);
    gauge.NextStep(7);
    gauge.Complete();
    EXPECT_EQ(gauge.GetDone(), 7);
    EXPECT_EQ(view.drawn.back(), 100u);
    gauge.NextStep(0);
    gauge.Complete();
    // A total of zero counts as one, so completing such a step sets done to 1 and not 0.
    EXPECT_EQ(gauge.GetDone(), 1);
    EXPECT_EQ(gauge.GetPercent(), 100u);
}

TEST(Gauge, DrawingHelpers) {
    EXPECT_EQ(CProgressGauge::FillWidth(200, 50), 100);
    // The width is cut to whole pixels: 199 * 66 / 100 is 131.34, which gives 131. Percentages
    // above 100 and negative widths are clamped.
    EXPECT_EQ(CProgressGauge::FillWidth(199, 66), 131);
    EXPECT_EQ(CProgressGauge::FillWidth(200, 150), 200);
    EXPECT_EQ(CProgressGauge::FillWidth(-4, 50), 0);
    EXPECT_EQ(CProgressGauge::PercentText(66), "66%");
    EXPECT_EQ(CProgressGauge::PercentText(100), "100%");
}

}  // namespace
