// Tests of the installed clock and FakeClock.
#include <gtest/gtest.h>

#include "tests/support/fake_clock.h"

namespace {

// Drives the tick count, sleeping, message pumping and wall time through a FakeClock, so time
// moves only as a test tells it and the expected values are exact. Each clock is declared before
// its ClockScope, so the scope ends first and never leaves a destroyed clock installed. The last
// test nests two scopes and then runs a RealClock with a message pump.
TEST(FakeClock, SleepAndPumpGoThroughTheInstalledClock) {
    winapi::FakeClock clock(1000);
    winapi::ClockScope scope(clock);
    EXPECT_EQ(GetTickCount(), 1000u);
    Sleep(250);
    // Adds no time but still counts as a sleep.
    Sleep(0);
    EXPECT_EQ(GetTickCount(), 1250u);
    EXPECT_EQ(clock.SleepCount(), 2u);
    EXPECT_EQ(clock.TotalSleptMs(), 250u);
    clock.Advance(5);
    EXPECT_EQ(GetTickCount(), 1255u);

    int pumped = 0;
    clock.SetPumpCallback([&] { ++pumped; });
    winapi::PumpMessages();
    winapi::PumpMessages();
    EXPECT_EQ(clock.PumpCount(), 2u);
    EXPECT_EQ(pumped, 2);
}

TEST(FakeClock, BusyWaitEndsWithAutoAdvance) {
    winapi::FakeClock clock;
    winapi::ClockScope scope(clock);
    clock.SetAutoAdvance(10);
    uint32_t start = GetTickCount();
    int reads = 0;
    while (GetTickCount() - start < 750) ++reads;
    // Each read moves the clock by 10, so the loop sees differences of 10 to 740, which is 74
    // passes, and stops at 750.
    EXPECT_EQ(reads, 74);
}

TEST(FakeClock, TickCountWrapsAt32Bits) {
    winapi::FakeClock clock(0xFFFFFFF0ull);
    winapi::ClockScope scope(clock);
    uint32_t before = GetTickCount();
    Sleep(0x20);
    // 0xFFFFFFF0 + 0x20 is 0x100000010, of which 32 bits keep 0x10.
    EXPECT_EQ(GetTickCount(), 0x10u);
    EXPECT_EQ(GetTickCount() - before, 0x20u);  // differences stay right across the wrap
}

TEST(FakeClock, WallTimeMovesWithTheClock) {
    winapi::FakeClock clock(0, 1000000);
    winapi::ClockScope scope(clock);
    EXPECT_EQ(winapi::CurrentTime(), 1000000);
    Sleep(2500);
    // 2500 ms are two whole seconds; the half is not rounded up.
    EXPECT_EQ(winapi::CurrentTime(), 1000002);
    clock.SetWallTime(5000000);
    clock.Advance(1000);
    EXPECT_EQ(winapi::CurrentTime(), 5000001);
    std::time_t t = 5000001;
    std::tm expected{};
    localtime_r(&t, &expected);
    std::tm local = winapi::LocalTime();
    EXPECT_EQ(local.tm_year, expected.tm_year);
    EXPECT_EQ(local.tm_yday, expected.tm_yday);
    EXPECT_EQ(local.tm_hour, expected.tm_hour);
    EXPECT_EQ(local.tm_sec, expected.tm_sec);
}

TEST(Clock, ScopesRestoreAndTheRealClockRunsThePump) {
    winapi::Clock* before = &winapi::CurrentClock();
    {
        winapi::FakeClock a;
        winapi::ClockScope sa(a);
        {
            winapi::FakeClock b;
            winapi::ClockScope sb(b);
            EXPECT_EQ(&winapi::CurrentClock(), &b);
        }
        EXPECT_EQ(&winapi::CurrentClock(), &a);
    }
    EXPECT_EQ(&winapi::CurrentClock(), before);

    int pumped = 0;
    winapi::SetMessagePump([&] { ++pumped; });
    winapi::RealClock real;
    real.PumpMessages();
    // The pump holds a reference to the local `pumped`, so it must go before the test ends.
    winapi::SetMessagePump(nullptr);
    real.PumpMessages();
    EXPECT_EQ(pumped, 1);
    uint64_t first = real.NowMs();
    EXPECT_GE(real.NowMs(), first);
}

}  // namespace
