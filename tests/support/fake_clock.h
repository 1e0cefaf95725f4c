// The test double of the clock: time that moves only when the test says so.
// Only tests and benchmarks use it (no product code does).
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <mutex>

#include "winapi/clock.h"

namespace winapi {

// For tests. Time moves only when told: Advance, Sleep (which also counts
// and sums the sleeps), and optionally by a fixed step at each NowMs read so
// that a busy wait on GetTickCount ends. Pumps are counted and may run a
// callback. Wall time starts at `wallStart` and moves with the clock.
class FakeClock : public Clock {
public:
    explicit FakeClock(uint64_t startMs = 0, std::time_t wallStart = 946684800 /* 2000-01-01 00:00:00 UTC */);

    void Advance(uint64_t ms);
    void SetNowMs(uint64_t ms);
    void SetWallTime(std::time_t wall);
    void SetAutoAdvance(uint64_t msPerRead);
    void SetPumpCallback(std::function<void()> callback);

    std::size_t PumpCount() const;
    std::size_t SleepCount() const;
    uint64_t TotalSleptMs() const;

    uint64_t NowMs() override;
    void Sleep(uint32_t ms) override;
    void PumpMessages() override;
    std::time_t WallTime() override;

private:
    mutable std::mutex mutex_;
    uint64_t now_;
    uint64_t start_;
    std::time_t wallStart_;
    uint64_t autoAdvance_ = 0;
    std::size_t pumps_ = 0;
    std::size_t sleeps_ = 0;
    uint64_t slept_ = 0;
    std::function<void()> pumpCallback_;
};

}  // namespace winapi
