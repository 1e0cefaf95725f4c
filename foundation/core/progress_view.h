// The windows behind the progress dialog and the wait box. Their logic is
// toolkit-free (CProgressDialog, CWaitBox); the Qt layer installs a
// ProgressUi that makes the real windows. Without one, the logic runs
// headless and nothing is shown.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "winapi/window.h"

// The modeless progress dialog: a caption, four labels with a text line
// each, a percentage gauge and a Cancel button.
class CProgressDialog;

class ProgressView {
public:
    virtual ~ProgressView() = default;
    // Tells the view which dialog it shows, so that its Cancel button and
    // Esc reach CProgressDialog::OnCancelButton.
    virtual void AttachDialog(CProgressDialog* /*dialog*/) {}
    // Creates the window, centred, with its caption and labels.
    virtual void Show(const std::string& caption, const std::array<std::string, 4>& labels) = 0;
    // Sets text line 0..3 (state, file, type, object).
    virtual void SetText(int32_t line, const std::string& text) = 0;
    virtual void SetGauge(uint32_t percent) = 0;
    virtual void EnableCancel(bool on) = 0;
    // Destroys the window.
    virtual void Hide() = 0;
};

// The window a wait box disables while it is up.
class OwnerWindow {
public:
    virtual ~OwnerWindow() = default;
    virtual void EnableWindow(bool enable) = 0;
    virtual void BringToTop() = 0;
};

// The wait box: "Retrieving data from SQL Server..." and a wait cursor.
class WaitBoxView {
public:
    virtual ~WaitBoxView() = default;
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
    // Creates the window over `owner` (may be null), centred on the screen.
    virtual void Show(OwnerWindow* owner) = 0;
    virtual void Destroy() = 0;
};

extern const char* const kWaitBoxTitle;  // "Retrieving data from SQL Server..."
extern const char* const kWaitBoxText;   // "This should not last more than few seconds;\nPlease be patient."

class ProgressUi {
public:
    virtual ~ProgressUi() = default;
    virtual std::unique_ptr<ProgressView> CreateProgressView(HWND parent) = 0;
    virtual std::unique_ptr<WaitBoxView> CreateWaitBoxView() = 0;
};

// Installs `ui` (not owned; null: headless) and returns the one installed before.
ProgressUi* SetProgressUi(ProgressUi* ui);
ProgressUi* CurrentProgressUi();
