// Time, sleeping and message pumping, through a clock that tests replace.
//
// GetTickCount and Sleep keep their Windows names and meaning; the message
// pump stands for the loop of a long operation that keeps the user interface
// alive (the Qt program installs one; headless it does nothing).
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <mutex>

#include "gantry_export.h"

// Milliseconds of the installed clock's monotonic time, wrapping at 2^32.
GANTRY_C_EXPORT uint32_t GetTickCount();
// Waits `ms` milliseconds of the installed clock.
GANTRY_C_EXPORT void Sleep(uint32_t ms);

namespace winapi {

class GANTRY_EXPORT Clock {
public:
    virtual ~Clock();
    // Monotonic milliseconds from an arbitrary start.
    virtual uint64_t NowMs() = 0;
    virtual void Sleep(uint32_t ms) = 0;
    virtual void PumpMessages() = 0;
    // Wall-clock time, for time-stamps.
    virtual std::time_t WallTime() = 0;
};

// steady_clock, a real sleep, the pump installed with SetMessagePump and the
// system's time.
class GANTRY_EXPORT RealClock : public Clock {
public:
    uint64_t NowMs() override;
    void Sleep(uint32_t ms) override;
    void PumpMessages() override;
    std::time_t WallTime() override;
};

// Installs `clock` (not owned; null reinstalls the real one) and returns the
// one installed before.
GANTRY_EXPORT Clock* SetClock(Clock* clock);
GANTRY_EXPORT Clock& CurrentClock();

// Installs a clock for the lifetime of the scope and restores the previous.
class GANTRY_EXPORT ClockScope {
public:
    explicit ClockScope(Clock& clock);
    ~ClockScope();
    ClockScope(const ClockScope&) = delete;
    ClockScope& operator=(const ClockScope&) = delete;

private:
    Clock* previous_;
};

// The pump the real clock runs (empty: nothing).
GANTRY_EXPORT void SetMessagePump(std::function<void()> pump);

// Runs the installed clock's message pump once.
GANTRY_EXPORT void PumpMessages();

// The installed clock's wall time, and the same broken down in local time.
GANTRY_EXPORT std::time_t CurrentTime();
GANTRY_EXPORT std::tm LocalTime();

}  // namespace winapi
