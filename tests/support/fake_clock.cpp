/*
 * Keeps a millisecond count under a mutex and derives wall time from it, so that tests need no
 * real waiting. Advance, Sleep and the optional step at each NowMs read move the same count, while
 * sleeps and pumps are tallied for the test to read back.
 */
#include "fake_clock.h"

namespace winapi {

FakeClock::FakeClock(uint64_t startMs, std::time_t wallStart)
    : now_(startMs), start_(startMs), wallStart_(wallStart) {}

void FakeClock::Advance(uint64_t ms) {
    std::lock_guard<std::mutex> lock(mutex_);
    now_ += ms;
}

void FakeClock::SetNowMs(uint64_t ms) {
    std::lock_guard<std::mutex> lock(mutex_);
    now_ = ms;
}

void FakeClock::SetWallTime(std::time_t wall) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Wall time keeps moving with the clock from here.
    wallStart_ = wall;
    // Without this new base, time already passed would be added to the new wall time.
    start_ = now_;
}

void FakeClock::SetAutoAdvance(uint64_t msPerRead) {
    std::lock_guard<std::mutex> lock(mutex_);
    autoAdvance_ = msPerRead;
}

void FakeClock::SetPumpCallback(std::function<void()> callback) {
    std::lock_guard<std::mutex> lock(mutex_);
    pumpCallback_ = std::move(callback);
}

std::size_t FakeClock::PumpCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pumps_;
}

std::size_t FakeClock::SleepCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return sleeps_;
}

uint64_t FakeClock::TotalSleptMs() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return slept_;
}

uint64_t FakeClock::NowMs() {
    std::lock_guard<std::mutex> lock(mutex_);
    // The value before the step is returned: from 100 with a step of 5, reads give 100, 105, 110.
    uint64_t now = now_;
    now_ += autoAdvance_;
    return now;
}

void FakeClock::Sleep(uint32_t ms) {
    std::lock_guard<std::mutex> lock(mutex_);
    now_ += ms;
    ++sleeps_;
    slept_ += ms;
}

void FakeClock::PumpMessages() {
    std::function<void()> callback;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++pumps_;
        // Copied under the lock but run after its release: a callback that calls Advance or
        // another method here would otherwise lock the same mutex twice.
        callback = pumpCallback_;
    }
    if (callback) callback();
}

std::time_t FakeClock::WallTime() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Signed, because SetNowMs may move the clock behind its base. Division drops part seconds:
    // 1999 ms adds 1.
    auto elapsed = static_cast<std::int64_t>(now_) - static_cast<std::int64_t>(start_);
    return wallStart_ + static_cast<std::time_t>(elapsed / 1000);
}

}  // namespace winapi
