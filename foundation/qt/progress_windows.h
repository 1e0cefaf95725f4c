// The Qt windows of the progress dialog and the wait box, over the logic of
// CProgressDialog and CWaitBox.
#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <functional>

#include "foundation/core/progress_dialog.h"
#include "foundation/core/progress_view.h"

class QLabel;
class QLineEdit;
class QPushButton;
class CGaugeWidget;

// The modeless progress window, titled with its caption: four labels with their
// text lines, the gauge, Cancel, Help and "Statistics >>".
class CProgressWindow : public QDialog {
public:
    explicit CProgressWindow(QWidget* parent);

    // The question of Cancel and Esc goes to this dialog's logic.
    void SetCancelHandler(std::function<void()> handler) { onCancel_ = std::move(handler); }

    void SetTexts(const QString& caption, const std::array<QString, 4>& labels);
    void SetLine(int32_t line, const QString& text);

    QLineEdit* Line(int32_t line) const { return lines_[static_cast<std::size_t>(line & 3)]; }
    QLabel* Label(int32_t line) const { return labels_[static_cast<std::size_t>(line & 3)]; }
    CGaugeWidget* Gauge() const { return gauge_; }
    QPushButton* CancelButton() const { return cancel_; }
    QPushButton* HelpButton() const { return help_; }

    // Esc and the close box ask as Cancel does; nothing closes by itself.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::array<QLabel*, 4> labels_{};
    std::array<QLineEdit*, 4> lines_{};
    CGaugeWidget* gauge_;
    QPushButton* cancel_;
    QPushButton* help_;
    std::function<void()> onCancel_;
};

// ProgressView over a CProgressWindow. The window's Cancel reaches the
// dialog's logic once the view is attached to it.
class QtProgressView : public ProgressView {
public:
    explicit QtProgressView(QWidget* parent);
    ~QtProgressView() override;

    // Sends Cancel and Esc to `dialog` (CProgressDialog::OnCancelButton).
    void AttachDialog(CProgressDialog* dialog) override;

    void Show(const std::string& caption, const std::array<std::string, 4>& labels) override;
    void SetText(int32_t line, const std::string& text) override;
    void SetGauge(uint32_t percent) override;
    void EnableCancel(bool on) override;
    void Hide() override;

    CProgressWindow* Window() const { return window_; }

private:
    QPointer<CProgressWindow> window_;
    CProgressDialog* dialog_ = nullptr;
};

// Creates `dialog`'s window over `parent` with its Cancel wired to it.
bool CreateProgressWindow(CProgressDialog& dialog, QWidget* parent);

// The wait box "Retrieving data from SQL Server...": a frameless window with
// the two texts.
class QtWaitBoxView : public WaitBoxView {
public:
    QtWaitBoxView();
    ~QtWaitBoxView() override;

    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    void Show(OwnerWindow* owner) override;
    void Destroy() override;

    QWidget* Window() const { return window_; }

private:
    QPointer<QWidget> window_;
    int cursors_ = 0;
};

// A widget as the window a wait box disables.
class QtOwnerWindow : public OwnerWindow {
public:
    explicit QtOwnerWindow(QWidget* widget) : widget_(widget) {}
    void EnableWindow(bool enable) override;
    void BringToTop() override;

private:
    QPointer<QWidget> widget_;
};

// The ProgressUi of the Qt program. Windows open over the active window.
class QtProgressUi : public ProgressUi {
public:
    std::unique_ptr<ProgressView> CreateProgressView(HWND parent) override;
    std::unique_ptr<WaitBoxView> CreateWaitBoxView() override;
};
