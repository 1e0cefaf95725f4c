/*
 * Turns a count of finished steps into a percentage, a label and a bar edge, and paces the cube by
 * tick count; SetRange starts a count over and Start a wait.
 */
#include "setup/core/progress_model.h"

#include <cstdio>

#include "winapi/clock.h"

namespace setup {

void ProgressModel::SetRange(int32_t total, int barLeft, int barRight) {
    total_ = total;
    done_ = 0;
    left_ = barLeft;
    right_ = barRight;
}

ProgressModel::View ProgressModel::Step() {
    // Counting past INT32_MAX would be signed overflow.
    if (done_ < INT32_MAX) ++done_;
    View view;
    if (done_ < total_) {
        // Widened to 64 bits because done_ * 100 would overflow an int32_t past 21474836 steps.
        // Step 1 of 3 gives 33.
        view.percent = static_cast<int>(int64_t{done_} * 100 / total_);
        view.filledRight = left_ + static_cast<int>(int64_t{right_ - left_} * done_ / total_);
    } else {
        view.percent = 100;
        view.filledRight = right_;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%d %%", view.percent);
    view.text = text;
    return view;
}

void CubeThrottle::Start() {
    lastTick_ = GetTickCount();
}

bool CubeThrottle::Due() {
    if (safeMode_) return false;
    const uint32_t now = GetTickCount();
    // Unsigned difference, so the tick count's wrap does not stop the cube.
    if (now - lastTick_ < kCubeStepMs) return false;
    lastTick_ = now;
    return true;
}

}  // namespace setup
