// What the progress window shows, without the window: the bar's percentage
// text and filled width per step, and the cube's throttle.
#pragma once

#include <cstdint>
#include <string>

namespace setup {

class ProgressModel {
public:
    struct View {
        int percent = 0;
        std::string text;     // "%d %%"
        int filledRight = 0;  // right edge of the filled part of the bar
    };

    // A new range: `total` steps over the bar from `barLeft` to `barRight`.
    void SetRange(int32_t total, int barLeft, int barRight);
    // One step done: more steps than the total, or a total of 0, keep the
    // bar full at 100 %.
    View Step();

    int32_t Total() const { return total_; }
    int32_t Done() const { return done_; }

private:
    int32_t total_ = 0;
    int32_t done_ = 0;
    int left_ = 0;
    int right_ = 0;
};

// The cube moves at most one step per kCubeStepMs of the installed clock,
// and never in safe mode.
class CubeThrottle {
public:
    static constexpr uint32_t kCubeStepMs = 80;

    explicit CubeThrottle(bool safeMode) : safeMode_(safeMode) {}
    // Starts the count now.
    void Start();
    // True (and the count starts again) when the cube is due a step.
    bool Due();

private:
    bool safeMode_;
    uint32_t lastTick_ = 0;
};

}  // namespace setup
