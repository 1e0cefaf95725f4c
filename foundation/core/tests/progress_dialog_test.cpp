// Tests of the progress dialog's logic: captions, labels, steps and the gauge.
#include "foundation/core/progress_dialog.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "foundation/core/message_loop.h"
#include "tests/support/fake_clock.h"
#include "tests/support/scripted_prompt.h"

namespace {

// A progress window that records what the logic shows.
class RecordingProgressView : public ProgressView {
public:
    void Show(const std::string& caption_, const std::array<std::string, 4>& labels_) override {
        shown = true;
        caption = caption_;
        labels = labels_;
    }
    // Texts are kept by line index, and only lines that were written appear in the map, so
    // comparing the whole map also shows that no other line was touched.
    void SetText(int32_t line, const std::string& text) override { lines[line] = text; }
    void SetGauge(uint32_t percent) override { gauge.push_back(percent); }
    void EnableCancel(bool on) override { cancelEnabled = on; }
    void Hide() override { shown = false; }
    void AttachDialog(CProgressDialog* d) override { attached = d; }

    CProgressDialog* attached = nullptr;
    bool shown = false;
    std::string caption;
    std::array<std::string, 4> labels;
    std::map<int32_t, std::string> lines;
    std::vector<uint32_t> gauge;
    bool cancelEnabled = false;
};

class ProgressTest : public ::testing::Test {
protected:
    // The dialog takes ownership of the view and the fixture keeps a plain pointer to look at it.
    // Tests read that pointer even after the dialog has closed, so closing must hide the view and
    // not destroy it.
    CProgressDialog& MakeDialog(int32_t type = CProgressDialog::kExtraction) {
        dialog = std::make_unique<CProgressDialog>(type, &cancel);
        auto owned = std::make_unique<RecordingProgressView>();
        view = owned.get();
        dialog->Create(std::move(owned));
        return *dialog;
    }

    winapi::FakeClock clock{1000};
    winapi::ClockScope clockScope{clock};
    winapi::ScriptedPrompt prompt;
    winapi::PromptScope promptScope{prompt};
    // The dialog is given the address of this flag. Being declared before the dialog, the flag is
    // destroyed after it.
    int32_t cancel = 0;
    std::unique_ptr<CProgressDialog> dialog;
    RecordingProgressView* view = nullptr;
};

TEST_F(ProgressTest, TypesGiveTheirCaptionAndLabels) {
    // Caption and labels are settled by the constructor, so they can be read without creating a
    // window.
    const CProgressDialog extraction(CProgressDialog::kExtraction, nullptr);
    EXPECT_EQ(extraction.GetCaption(), "Extraction in Progress...");
    EXPECT_EQ(extraction.GetLabels(),
              (std::array<std::string, 4>{"Current State", "Output File", "Current Type", "Current Object"}));
    const CProgressDialog bcp(CProgressDialog::kBcp, nullptr);
    EXPECT_EQ(bcp.GetCaption(), "BCP Tansfers in Progress...");
    EXPECT_EQ(bcp.GetLabels(),
              (std::array<std::string, 4>{"Current Job", "Source", "Destination", "Current State"}));
    // A null label keeps the default of the type, while a given one replaces it: the first stays
    // "Current Job" and the second turns from "Source" into "Profile". Labels not passed keep
    // their defaults as well.
    const CProgressDialog custom(CProgressDialog::kBcp, nullptr, "Delta Scripts", nullptr, "Profile");
    EXPECT_EQ(custom.GetCaption(), "Delta Scripts");
    EXPECT_EQ(custom.GetLabels(),
              (std::array<std::string, 4>{"Current Job", "Profile", "Destination", "Current State"}));
}

TEST_F(ProgressTest, CreateShowsCaptionLabelsAndGauge) {
    MakeDialog(CProgressDialog::kBcp);
    EXPECT_EQ(view->attached, dialog.get());
    EXPECT_TRUE(view->shown);
    EXPECT_EQ(view->caption, "BCP Tansfers in Progress...");
    EXPECT_EQ(view->labels[3], "Current State");
    EXPECT_TRUE(view->cancelEnabled);
    dialog->SetStateText("Exporting");
    dialog->SetFileText("orders.dat");
    dialog->SetTypeText("Table");
    dialog->SetObjectText("dbo.orders");
    EXPECT_EQ(view->lines, (std::map<int32_t, std::string>{
                               {0, "Exporting"}, {1, "orders.dat"}, {2, "Table"}, {3, "dbo.orders"}}));
    dialog->EnableCancel(false);
    EXPECT_FALSE(view->cancelEnabled);
}

TEST_F(ProgressTest, StepWaitsOutItsTimeBySleeping) {
    MakeDialog();
    const uint64_t start = clock.NowMs();
    // The fake clock lets the 200 ms pass without a real delay. The sleeps must add up to exactly
    // 200, so the wait may not overshoot its time.
    EXPECT_EQ(dialog->Step(0, nullptr, 200), 0);
    EXPECT_GE(clock.NowMs() - start, 200u);
    EXPECT_EQ(clock.TotalSleptMs(), 200u);
    EXPECT_GE(clock.SleepCount(), 1u);
    // At most one pump for each slice of the wait, plus one more. A loop that polled the clock
    // without sleeping would exceed this bound.
    EXPECT_LE(clock.PumpCount(), 200 / kPumpSliceMs + 1);  // pumps between sleeps, no busy loop
}

TEST_F(ProgressTest, StepWithoutTimePumpsOnceAndRunsIdleOnce) {
    MakeDialog();
    int idle = 0;
    // The handler captures a local by reference and stays installed until replaced, so it has to
    // be removed before the test returns.
    SetIdleProcessing([&idle] { ++idle; });
    dialog->Step(0, nullptr, 0);
    SetIdleProcessing(nullptr);
    // Even a step without waiting time pumps once, which gives a press of the cancel button a
    // chance to be handled.
    EXPECT_EQ(clock.PumpCount(), 1u);
    EXPECT_EQ(clock.SleepCount(), 0u);
    EXPECT_EQ(idle, 1);
}

TEST_F(ProgressTest, StepFlagsMoveTheGauge) {
    MakeDialog();
    CProgressGauge& gauge = dialog->GetGauge();
    // The step has four units, so the advance below makes 1 of 4, or 25%.
    dialog->Reset(4);
    dialog->Step(CProgressDialog::kStepAdvance, "dbo.orders", 0);
    EXPECT_EQ(gauge.GetDone(), 1);
    EXPECT_EQ(view->lines[3], "dbo.orders");
    EXPECT_EQ(view->gauge.back(), 25u);
    // Growing adds one unit to both done and total: 1 of 4 becomes 2 of 5. It suits work that
    // turns up during the run.
    dialog->Step(CProgressDialog::kStepGrow, nullptr, 0);
    EXPECT_EQ(gauge.GetDone(), 2);
    EXPECT_EQ(gauge.GetTotal(), 5);
    EXPECT_EQ(view->lines[3], "dbo.orders");  // no text: the line stays
    dialog->Step(4, "ignored", 0);            // without bit 0 nothing moves
    EXPECT_EQ(gauge.GetDone(), 2);
    EXPECT_EQ(view->lines[3], "dbo.orders");
    // The value 1 has bit 0 alone, which sets the object line but leaves the gauge where it was.
    dialog->Step(1, "only text", 0);
    EXPECT_EQ(gauge.GetDone(), 2);
    EXPECT_EQ(view->lines[3], "only text");
}

TEST_F(ProgressTest, ResetEmptiesTheLowerLinesAndStartsAStep) {
    MakeDialog();
    dialog->SetStateText("Extracting");
    dialog->SetFileText("f.sql");
    dialog->SetObjectText("o");
    dialog->GetGauge().SetSteps(2, true);
    dialog->Reset(10);
    EXPECT_EQ(view->lines[0], "Extracting");
    EXPECT_EQ(view->lines[1], "");
    EXPECT_EQ(view->lines[2], "");
    EXPECT_EQ(view->lines[3], "");
    EXPECT_EQ(dialog->GetGauge().GetCurrentStep(), 0);
    EXPECT_EQ(dialog->GetGauge().GetTotal(), 10);
    // The count runs from the start of the fixture, so Create, the setters and the reset together
    // pump once.
    EXPECT_EQ(clock.PumpCount(), 1u);
}

TEST_F(ProgressTest, StepReturnsTheCancelFlag) {
    MakeDialog();
    EXPECT_EQ(dialog->Step(0, nullptr, 0), 0);
    // Cancelling writes 1 into the caller's flag, and Step hands back the flag's value. A run
    // therefore learns of the cancel from its next step.
    dialog->Cancel();
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(dialog->Step(0, nullptr, 0), 1);
}

TEST_F(ProgressTest, CancelButtonAnsweredYesCancelsAndCloses) {
    MakeDialog();
    // The answer is queued first because the question is asked from inside the pump, during the
    // call to Step.
    prompt.QueueAnswer(IDYES);
    // The button is pressed while the run pumps.
    clock.SetPumpCallback([this] { dialog->OnCancelButton(); });
    // The button is handled within this very step, and the step already returns 1, so the flag
    // must be read after pumping and not before.
    EXPECT_EQ(dialog->Step(0, nullptr, 0), 1);
    clock.SetPumpCallback(nullptr);
    ASSERT_EQ(prompt.Count(), 1u);
    EXPECT_EQ(prompt.Last().text, "Do you really want to cancel\nthe current process ?");
    // The mask keeps the button set and drops the other bits, such as the icon.
    EXPECT_EQ(prompt.Last().type & MB_TYPEMASK, MB_YESNO);
    EXPECT_EQ(cancel, 1);
    EXPECT_FALSE(view->shown);
    EXPECT_FALSE(dialog->IsOpen());
}

TEST_F(ProgressTest, CancelButtonAnsweredNoLeavesTheRunGoing) {
    MakeDialog();
    // Answering no leaves the flag at 0 and the window open, so the run goes on as if nothing was
    // pressed.
    prompt.QueueAnswer(IDNO);
    EXPECT_FALSE(dialog->OnCancelButton());
    EXPECT_EQ(cancel, 0);
    EXPECT_TRUE(view->shown);
    EXPECT_TRUE(dialog->IsOpen());
}

TEST_F(ProgressTest, DisabledCancelAsksNothing) {
    MakeDialog();
    // A disabled button is turned away before the question, which is why no answer is queued here.
    dialog->EnableCancel(false);
    EXPECT_FALSE(dialog->OnCancelButton());
    EXPECT_EQ(prompt.Count(), 0u);
    EXPECT_EQ(cancel, 0);
}

TEST_F(ProgressTest, HeadlessDialogRunsWithoutAWindow) {
    CProgressDialog headless(CProgressDialog::kExtraction, &cancel);
    // The cast selects the overload for a parent window; a bare nullptr would also fit the one
    // that takes a view.
    EXPECT_TRUE(headless.Create(static_cast<HWND>(nullptr)));
    headless.Reset(2);
    headless.Step(CProgressDialog::kStepAdvance, "x", 0);
    // Lines and gauge live in the dialog itself, so they can be read back without a view. One of
    // two units gives 50%.
    EXPECT_EQ(headless.GetLine(3), "x");
    EXPECT_EQ(headless.GetGauge().GetPercent(), 50u);
}

TEST_F(ProgressTest, PumpUntilKeyStopsOnTheAwaitedKeyOnly) {
    // These two serve only as distinct addresses to stand for window handles; their content is not
    // used.
    HWND__ window;
    HWND__ other;
    std::vector<std::pair<HWND, int32_t>> keys;
    bool swallowed = false;
    // Plays the part of the message loop: it offers each character in turn and stops once the
    // awaited key has come.
    clock.SetPumpCallback([&] {
        for (const auto& [active, code] : keys) {
            // The call stands on the left of the "or" so that it runs for each key; the other way
            // round, it would be skipped once a key had been swallowed.
            swallowed = OfferCharacter(active, code) || swallowed;
            if (AwaitedKeyArrived()) {
                break;
            }
        }
    });
    int idle = 0;
    SetIdleProcessing([&idle] { ++idle; });

    // Neither key ends the wait: the first is the wrong character and the second goes to another
    // window. The pump returns 0 and idle processing runs.
    keys = {{&window, 'a'}, {&other, kEscapeKey}};
    EXPECT_EQ(PumpUntilKey(&window, kEscapeKey), 0);
    EXPECT_FALSE(swallowed);
    EXPECT_EQ(idle, 1);

    // The letter passes by and the escape key for the right window is swallowed, so the pump
    // returns 1.
    keys = {{&window, 'a'}, {&window, kEscapeKey}};
    EXPECT_EQ(PumpUntilKey(&window, kEscapeKey), 1);
    EXPECT_TRUE(swallowed);
    EXPECT_EQ(idle, 1);  // no idle processing after the key

    swallowed = false;
    EXPECT_FALSE(OfferCharacter(&window, kEscapeKey));  // outside a pump nothing is awaited
    SetIdleProcessing(nullptr);
    clock.SetPumpCallback(nullptr);
}

}  // namespace
