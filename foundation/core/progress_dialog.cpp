#include "foundation/core/progress_dialog.h"

#include <algorithm>

#include "foundation/core/app_message.h"
#include "foundation/core/message_loop.h"
#include "winapi/clock.h"
#include "winapi/prompt.h"

const char* const kCancelQuestion = "Do you really want to cancel\nthe current process ?";

namespace {

struct Defaults {
    const char* caption;
    const char* labels[4];
};

const Defaults kExtractionDefaults = {"Extraction in Progress...",
                                      {"Current State", "Output File", "Current Type", "Current Object"}};
const Defaults kBcpDefaults = {"BCP Tansfers in Progress...",
                               {"Current Job", "Source", "Destination", "Current State"}};
const Defaults kNoDefaults = {"", {"", "", "", ""}};

}  // namespace

CProgressDialog::CProgressDialog(int32_t type, int32_t* cancelFlag, const char* caption, const char* label1,
                                 const char* label2, const char* label3, const char* label4)
    : cancelFlag_(cancelFlag) {
    const Defaults& defaults = type == kExtraction ? kExtractionDefaults
                               : type == kBcp      ? kBcpDefaults
                                                   : kNoDefaults;
    caption_ = caption != nullptr ? caption : defaults.caption;
    const char* given[4] = {label1, label2, label3, label4};
    for (std::size_t i = 0; i < 4; ++i) {
        labels_[i] = given[i] != nullptr ? given[i] : defaults.labels[i];
    }
    gauge_.SetView(&forwarder_);
}

CProgressDialog::~CProgressDialog() {
    gauge_.SetView(nullptr);
    Destroy();
}

bool CProgressDialog::Create(HWND parent) {
    ProgressUi* ui = CurrentProgressUi();
    std::unique_ptr<ProgressView> view = ui != nullptr ? ui->CreateProgressView(parent) : nullptr;
    if (ui != nullptr && !view) {
        return false;  // the window could not be made
    }
    return Create(std::move(view));
}

bool CProgressDialog::Create(std::unique_ptr<ProgressView> view) {
    Destroy();
    view_ = std::move(view);
    open_ = true;
    if (view_) {
        view_->AttachDialog(this);
        view_->Show(caption_, labels_);
        for (int32_t line = 0; line < 4; ++line) {
            if (!lines_[static_cast<std::size_t>(line)].empty()) {
                view_->SetText(line, lines_[static_cast<std::size_t>(line)]);
            }
        }
        view_->SetGauge(gauge_.GetPercent());
        view_->EnableCancel(cancelEnabled_);
    }
    return true;
}

void CProgressDialog::Destroy() {
    // The view object itself lives on until the dialog goes: the Cancel
    // button's handler may be running inside it.
    if (view_ && open_) {
        view_->Hide();
    }
    open_ = false;
}

void CProgressDialog::GaugeForwarder::Redraw(uint32_t percent) {
    if (dialog_.view_ && dialog_.open_) {
        dialog_.view_->SetGauge(percent);
    }
}

void CProgressDialog::SetLine(int32_t line, const std::string& text) {
    if (line < 0 || line > 3) {
        return;
    }
    lines_[static_cast<std::size_t>(line)] = text;
    if (view_ && open_) {
        view_->SetText(line, text);
    }
}

void CProgressDialog::EnableCancel(bool on) {
    cancelEnabled_ = on;
    if (view_ && open_) {
        view_->EnableCancel(on);
    }
}

int32_t CProgressDialog::Step(uint32_t flags, const char* text, uint32_t ms) {
    if ((flags & 1u) != 0) {
        if ((flags & kStepAdvance) == kStepAdvance) {
            gauge_.Advance(1);
        } else if ((flags & kStepGrow) == kStepGrow) {
            gauge_.Grow(1);
        }
        if (text != nullptr) {
            SetObjectText(text);
        }
    }
    winapi::Clock& clock = winapi::CurrentClock();
    const uint64_t start = clock.NowMs();
    for (;;) {
        clock.PumpMessages();
        const uint64_t elapsed = clock.NowMs() - start;
        if (elapsed >= ms) {
            break;
        }
        clock.Sleep(static_cast<uint32_t>(std::min<uint64_t>(ms - elapsed, kPumpSliceMs)));
    }
    RunIdleProcessing();
    return cancelFlag_ != nullptr ? *cancelFlag_ : 0;
}

void CProgressDialog::Reset(int32_t total) {
    SetFileText("");
    SetTypeText("");
    SetObjectText("");
    Step(0, nullptr, 0);
    gauge_.NextStep(total);
}

void CProgressDialog::Cancel() {
    if (cancelFlag_ != nullptr) {
        *cancelFlag_ = 1;
    }
}

bool CProgressDialog::OnCancelButton() {
    if (!cancelEnabled_) {
        return false;
    }
    if (AppMessageBox(kCancelQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return false;
    }
    Cancel();
    Destroy();
    return true;
}
