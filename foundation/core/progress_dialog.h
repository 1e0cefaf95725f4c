// The logic of the modeless progress dialog of the long runs (extractions,
// delta scripts, database images, BCP job lists, check-ins): four text lines,
// the gauge, and a Cancel button that sets the caller's cancel flag. The
// window itself is a ProgressView.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/core/progress_gauge.h"
#include "foundation/core/progress_view.h"

class CProgressDialog {
public:
    static constexpr int32_t kExtraction = 1;
    static constexpr int32_t kBcp = 2;

    // Step flags.
    static constexpr uint32_t kStepAdvance = 5;  // bits 0 and 2: the gauge advances by one
    static constexpr uint32_t kStepGrow = 3;     // bits 0 and 1: the gauge grows by one
    static constexpr int32_t kHelpContext = 114;

    // Each text given replaces the default caption or label of the type.
    // `cancelFlag` belongs to the caller and outlives the dialog (may be null).
    CProgressDialog(int32_t type, int32_t* cancelFlag, const char* caption = nullptr,
                    const char* label1 = nullptr, const char* label2 = nullptr, const char* label3 = nullptr,
                    const char* label4 = nullptr);
    ~CProgressDialog();
    CProgressDialog(const CProgressDialog&) = delete;
    CProgressDialog& operator=(const CProgressDialog&) = delete;

    // Creates the window through the installed ProgressUi (headless without
    // one), or with the view given. True when the dialog is up.
    bool Create(HWND parent);
    bool Create(std::unique_ptr<ProgressView> view);
    // Destroys the window (also done by the destructor and by a confirmed Cancel).
    void Destroy();
    bool IsOpen() const { return open_; }

    void SetStateText(const std::string& text) { SetLine(0, text); }
    void SetFileText(const std::string& text) { SetLine(1, text); }
    void SetTypeText(const std::string& text) { SetLine(2, text); }
    void SetObjectText(const std::string& text) { SetLine(3, text); }
    const std::string& GetLine(int32_t line) const { return lines_[static_cast<std::size_t>(line & 3)]; }

    CProgressGauge& GetGauge() { return gauge_; }
    void EnableCancel(bool on);
    bool IsCancelEnabled() const { return cancelEnabled_; }

    // With bit 0: flags 5 advance the gauge, flags 3 grow it, and a text sets
    // the fourth line. Then pumps messages until at least `ms` milliseconds
    // of the clock have passed (sleeping between pumps), runs the idle
    // processing once and returns the cancel flag's value.
    int32_t Step(uint32_t flags, const char* text, uint32_t ms);
    // Empties the second to fourth lines, pumps once and starts the gauge's
    // next step with that total.
    void Reset(int32_t total);
    // Sets the caller's cancel flag to 1.
    void Cancel();

    // The Cancel button (and Esc): asks whether to cancel; Yes sets the flag
    // and closes the window. Returns true when the run was cancelled.
    bool OnCancelButton();

    const std::string& GetCaption() const { return caption_; }
    const std::array<std::string, 4>& GetLabels() const { return labels_; }

private:
    class GaugeForwarder : public GaugeView {
    public:
        explicit GaugeForwarder(CProgressDialog& dialog) : dialog_(dialog) {}
        void Redraw(uint32_t percent) override;

    private:
        CProgressDialog& dialog_;
    };

    void SetLine(int32_t line, const std::string& text);

    int32_t* cancelFlag_;
    CProgressGauge gauge_;
    GaugeForwarder forwarder_{*this};
    std::string caption_;
    std::array<std::string, 4> labels_;
    std::array<std::string, 4> lines_;
    std::unique_ptr<ProgressView> view_;
    bool open_ = false;
    bool cancelEnabled_ = true;
};

extern const char* const kCancelQuestion;  // "Do you really want to cancel\nthe current process ?"

// The longest sleep between two pumps while a step waits out its time.
inline constexpr uint32_t kPumpSliceMs = 10;
