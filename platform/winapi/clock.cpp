/*
 * Routes tick counts, sleeps, message pumping and wall time through one process-wide clock
 * pointer, so swapping that pointer redirects them all together. A null pointer stands for the
 * real clock, which CurrentClock resolves anew on each call. The pump callback is separate shared
 * state behind its own mutex, and only the real clock runs it.
 */
#include "winapi/clock.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

winapi::RealClock& Real() {
    static winapi::RealClock real;
    return real;
}

std::atomic<winapi::Clock*> installed{nullptr};

std::mutex pumpMutex;
std::function<void()>& Pump() {
    static std::function<void()> pump;
    return pump;
}

}  // namespace

uint32_t GetTickCount() {
    // The cast keeps the low 32 bits: 4294967301 ms reads as 5.
    return static_cast<uint32_t>(winapi::CurrentClock().NowMs());
}

void Sleep(uint32_t ms) {
    winapi::CurrentClock().Sleep(ms);
}

namespace winapi {

Clock::~Clock() = default;

uint64_t RealClock::NowMs() {
    auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void RealClock::Sleep(uint32_t ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void RealClock::PumpMessages() {
    // Copied under the lock but run after its release, so a pump may call SetMessagePump without
    // deadlocking.
    std::function<void()> pump;
    {
        std::lock_guard<std::mutex> lock(pumpMutex);
        pump = Pump();
    }
    if (pump) pump();
}

std::time_t RealClock::WallTime() {
    return std::time(nullptr);
}

Clock* SetClock(Clock* clock) {
    Clock* previous = installed.exchange(clock);
    // Never null, so ClockScope can hand the result straight back to SetClock.
    return previous != nullptr ? previous : &Real();
}

Clock& CurrentClock() {
    Clock* clock = installed.load();
    return clock != nullptr ? *clock : Real();
}

ClockScope::ClockScope(Clock& clock) : previous_(SetClock(&clock)) {}

ClockScope::~ClockScope() {
    SetClock(previous_);
}

void SetMessagePump(std::function<void()> pump) {
    std::lock_guard<std::mutex> lock(pumpMutex);
    Pump() = std::move(pump);
}

void PumpMessages() {
    CurrentClock().PumpMessages();
}

std::time_t CurrentTime() {
    return CurrentClock().WallTime();
}

std::tm LocalTime() {
    std::time_t now = CurrentTime();
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace winapi
