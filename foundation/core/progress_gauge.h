// The percentage gauge of the progress dialog: steps, the total and done
// count of the current step, and the percentage it shows. Drawing is left to
// the view the dialog attaches.
#pragma once

#include <cstdint>
#include <string>

class GaugeView {
public:
    virtual ~GaugeView() = default;
    // Shows the gauge at `percent` (0..100).
    virtual void Redraw(uint32_t percent) = 0;
};

class CProgressGauge {
public:
    CProgressGauge() = default;

    void SetView(GaugeView* view) { view_ = view; }

    // Stores the number of steps and whether the percentage covers the whole
    // run (else only the current step); no step is started.
    void SetSteps(int32_t steps, bool wholeRun);
    // Starts the next step (while steps remain) with that total; done := 0.
    void NextStep(int32_t total);
    // done += n. Redraws when n is 0 or the percentage changed. True when done >= total.
    bool Advance(int32_t n);
    // done += n and total += n, redrawing the same way. True when done >= total.
    bool Grow(int32_t n);
    // done := total (1 when the total is 0), then redraws.
    void Complete();

    // With the whole-run flag (max(step, 0) * 100 + done * 100 / total) / steps,
    // else done * 100 / total; a total of 0 counts as 1 and steps below 1 as 1.
    // Computed in 64 bits; each step counts at most 100 and the result is 0..100.
    uint32_t GetPercent() const;

    int32_t GetSteps() const { return steps_; }
    int32_t GetCurrentStep() const { return currentStep_; }
    int32_t GetTotal() const { return total_; }
    int32_t GetDone() const { return done_; }
    bool IsWholeRun() const { return wholeRun_ != 0; }

    // Drawing helpers for the view: the width of the filled part of an inner
    // area, and the text shown on the gauge ("66%").
    static int32_t FillWidth(int32_t innerWidth, uint32_t percent);
    static std::string PercentText(uint32_t percent);

private:
    void Redraw();
    bool Changed(uint32_t before, int32_t n);

    int32_t steps_ = 1;
    int32_t currentStep_ = -1;
    int32_t total_ = 100;
    int32_t done_ = 0;
    int32_t wholeRun_ = 0;
    GaugeView* view_ = nullptr;
};
