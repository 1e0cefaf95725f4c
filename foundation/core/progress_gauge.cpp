/*
 * Turns a done count and a total into a percentage from 0 to 100, for the current step alone or
 * spread over a run of steps. NextStep resets the done count that Advance, Grow and Complete then
 * move. Advance and Grow take the percentage before their change so that Changed can skip redraws
 * that would show the same number.
 */
#include "foundation/core/progress_gauge.h"

#include <algorithm>
#include <limits>

namespace {

int32_t SaturatedAdd(int32_t a, int32_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

void CProgressGauge::SetSteps(int32_t steps, bool wholeRun) {
    steps_ = steps;
    wholeRun_ = wholeRun ? 1 : 0;
    currentStep_ = -1;
    Redraw();
}

void CProgressGauge::NextStep(int32_t total) {
    total_ = total;
    done_ = 0;
    // The index can reach steps_ itself, one past the last step; the whole-run percentage then
    // clamps to 100.
    if (currentStep_ < steps_) {
        ++currentStep_;
    }
    Redraw();
}

bool CProgressGauge::Advance(int32_t n) {
    const uint32_t before = GetPercent();
    done_ = SaturatedAdd(done_, n);
    Changed(before, n);
    return done_ >= total_;
}

bool CProgressGauge::Grow(int32_t n) {
    const uint32_t before = GetPercent();
    done_ = SaturatedAdd(done_, n);
    total_ = SaturatedAdd(total_, n);
    Changed(before, n);
    return done_ >= total_;
}

void CProgressGauge::Complete() {
    // GetPercent divides by 1 when the total is 0, so a done count of 1 gives 100 percent.
    done_ = total_ == 0 ? 1 : total_;
    Redraw();
}

uint32_t CProgressGauge::GetPercent() const {
    const int64_t total = total_ > 0 ? total_ : 1;
    const int64_t steps = steps_ > 0 ? steps_ : 1;
    const int64_t done = std::max<int32_t>(done_, 0);
    const int64_t stepPercent = std::min<int64_t>(done * 100 / total, 100);
    int64_t percent = stepPercent;
    if (wholeRun_ != 0) {
        // Step index 1 of 4 at 50 percent gives (100 + 50) / 4 = 37.
        percent = (static_cast<int64_t>(std::max<int32_t>(currentStep_, 0)) * 100 + stepPercent) / steps;
    }
    return static_cast<uint32_t>(std::clamp<int64_t>(percent, 0, 100));
}

int32_t CProgressGauge::FillWidth(int32_t innerWidth, uint32_t percent) {
    if (innerWidth <= 0) {
        return 0;
    }
    return static_cast<int32_t>(static_cast<int64_t>(innerWidth) * std::min<uint32_t>(percent, 100) / 100);
}

std::string CProgressGauge::PercentText(uint32_t percent) {
    return std::to_string(percent) + "%";
}

void CProgressGauge::Redraw() {
    if (view_ != nullptr) {
        view_->Redraw(GetPercent());
    }
}

bool CProgressGauge::Changed(uint32_t before, int32_t n) {
    if (n == 0 || GetPercent() != before) {
        Redraw();
        return true;
    }
    return false;
}
