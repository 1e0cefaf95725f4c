/*
 * Puts Qt windows behind the view interfaces of the progress dialog and the wait box. Captions,
 * lines and percentages go from the logic through QtProgressView to CProgressWindow; Cancel, Esc
 * and the close box come back through the window's reject and its handler to OnCancelButton. The
 * views hold their windows in a QPointer, since a Qt parent may destroy a window first.
 * QtProgressUi makes the views.
 */
#include "foundation/qt/progress_windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "foundation/commands/help_service.h"
#include "foundation/qt/dialog_help.h"
#include "foundation/qt/gauge_widget.h"
#include "foundation/qt/qt_text.h"

namespace {

void CentreOnScreen(QWidget* window) {
    // The size must be settled first, because the centre of rect() is taken from it.
    window->adjustSize();
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QRect area = screen->availableGeometry();
        window->move(area.center() - window->rect().center());
    }
}

void Centre(QWidget* window) {
    QWidget* over = window->parentWidget();
    if (over == nullptr) {
        CentreOnScreen(window);
        return;
    }
    window->adjustSize();
    // A dialog stays a top-level window even with a parent, so move() takes screen coordinates and
    // the parent's centre has to be mapped to them.
    const QPoint centre = over->mapToGlobal(over->rect().center());
    window->move(centre - window->rect().center());
}

}  // namespace

// --- CProgressWindow --------------------------------------------------------

CProgressWindow::CProgressWindow(QWidget* parent) : QDialog(parent) {
    setModal(false);
    auto* grid = new QGridLayout;
    for (std::size_t i = 0; i < 4; ++i) {
        labels_[i] = new QLabel(this);
        lines_[i] = new QLineEdit(this);
        lines_[i]->setReadOnly(true);
        lines_[i]->setFocusPolicy(Qt::NoFocus);
        lines_[i]->setMinimumWidth(300);
        grid->addWidget(labels_[i], static_cast<int>(i), 0);
        grid->addWidget(lines_[i], static_cast<int>(i), 1);
    }

    gauge_ = new CGaugeWidget(this);
    auto* scale = new QHBoxLayout;
    scale->addWidget(new QLabel("0 %", this));
    scale->addWidget(gauge_, 1);
    scale->addWidget(new QLabel("100 %", this));

    cancel_ = new QPushButton("Cancel", this);
    help_ = new QPushButton("&Help", this);
    auto* statistics = new QPushButton("Statistics >>", this);  // no handler
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel_);
    buttons->addWidget(help_);
    buttons->addWidget(statistics);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(new QLabel("Advance Scale...", this));
    layout->addLayout(scale);
    layout->addLayout(buttons);

    // The click goes through the overridden reject, so the button, Esc and the close box share one
    // path.
    QObject::connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });
    AttachHelp(this, help_, CProgressDialog::kHelpContext);
}

void CProgressWindow::SetTexts(const QString& caption, const std::array<QString, 4>& labels) {
    setWindowTitle(caption);
    for (std::size_t i = 0; i < 4; ++i) {
        labels_[i]->setText(labels[i]);
    }
}

void CProgressWindow::SetLine(int32_t line, const QString& text) {
    // Line numbers outside 0 to 3 are dropped; the cast below would turn -1 into a huge index.
    if (line >= 0 && line < 4) {
        lines_[static_cast<std::size_t>(line)]->setText(text);
    }
}

void CProgressWindow::reject() {
    // QDialog::reject is not called, so the window stays open until the view hides it. While
    // Cancel is disabled, Esc and the close box do nothing either.
    if (cancel_->isEnabled() && onCancel_) {
        onCancel_();
    }
}

void CProgressWindow::closeEvent(QCloseEvent* event) {
    // An accepted close event would hide the window before the logic has decided.
    event->ignore();
    reject();
}

// --- QtProgressView ---------------------------------------------------------

QtProgressView::QtProgressView(QWidget* parent) : window_(new CProgressWindow(parent)) {
    // dialog_ is read when Cancel is pressed, so the handler can be set before AttachDialog; until
    // then a press has no effect.
    window_->SetCancelHandler([this] {
        if (dialog_ != nullptr) {
            dialog_->OnCancelButton();
        }
    });
}

QtProgressView::~QtProgressView() {
    delete window_.data();
}

void QtProgressView::AttachDialog(CProgressDialog* dialog) {
    dialog_ = dialog;
}

void QtProgressView::Show(const std::string& caption, const std::array<std::string, 4>& labels) {
    if (!window_) {
        return;
    }
    window_->SetTexts(ToQt(caption), {ToQt(labels[0]), ToQt(labels[1]), ToQt(labels[2]), ToQt(labels[3])});
    Centre(window_);
    window_->show();
}

void QtProgressView::SetText(int32_t line, const std::string& text) {
    if (window_) {
        window_->SetLine(line, ToQt(text));
    }
}

void QtProgressView::SetGauge(uint32_t percent) {
    if (window_) {
        window_->Gauge()->SetPercent(percent);
    }
}

void QtProgressView::EnableCancel(bool on) {
    if (window_) {
        window_->CancelButton()->setEnabled(on);
    }
}

void QtProgressView::Hide() {
    // Cancel may be running inside the window: it goes once control is back.
    if (window_) {
        window_->hide();
        window_->deleteLater();
        // With the pointer cleared, later calls on the view do nothing, and the destructor does
        // not delete a window already handed to deleteLater.
        window_.clear();
    }
}

bool CreateProgressWindow(CProgressDialog& dialog, QWidget* parent) {
    auto view = std::make_unique<QtProgressView>(parent);
    // Attached while the local pointer still owns the view; std::move leaves it empty.
    view->AttachDialog(&dialog);
    return dialog.Create(std::move(view));
}

// --- QtWaitBoxView ----------------------------------------------------------

QtWaitBoxView::QtWaitBoxView() = default;

QtWaitBoxView::~QtWaitBoxView() {
    Destroy();
    // Override cursors form a stack shared by the whole application, so one begun here and never
    // ended would outlast the view.
    while (cursors_ > 0) {
        EndWaitCursor();
    }
}

void QtWaitBoxView::BeginWaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++cursors_;
}

void QtWaitBoxView::EndWaitCursor() {
    // The count keeps a surplus call from popping a cursor that other code has set.
    if (cursors_ > 0) {
        QApplication::restoreOverrideCursor();
        --cursors_;
    }
}

void QtWaitBoxView::Show(OwnerWindow*) {
    // A second Show replaces the box instead of leaving two on the screen.
    Destroy();
    auto* box = new QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // The box appears without taking the activation from the window in use.
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    auto* layout = new QVBoxLayout(box);
    auto* title = new QLabel(kWaitBoxTitle, box);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    layout->addWidget(new QLabel(kWaitBoxText, box));
    box->setStyleSheet("QWidget { border: 1px solid palette(dark); } QLabel { border: none; }");
    window_ = box;
    CentreOnScreen(box);
    box->show();
    // repaint() asks for the painting at once, where update() would wait for the event loop.
    box->repaint();
}

void QtWaitBoxView::Destroy() {
    delete window_.data();
    window_.clear();
}

// --- QtOwnerWindow ----------------------------------------------------------

void QtOwnerWindow::EnableWindow(bool enable) {
    // The widget may be gone by the time the wait ends; the QPointer is null then.
    if (widget_) {
        widget_->setEnabled(enable);
    }
}

void QtOwnerWindow::BringToTop() {
    if (widget_) {
        widget_->raise();
        widget_->activateWindow();
    }
}

// --- QtProgressUi -----------------------------------------------------------

std::unique_ptr<ProgressView> QtProgressUi::CreateProgressView(HWND) {
    // With no active window the parent is null, and Centre falls back on the screen.
    return std::make_unique<QtProgressView>(QApplication::activeWindow());
}

std::unique_ptr<WaitBoxView> QtProgressUi::CreateWaitBoxView() {
    return std::make_unique<QtWaitBoxView>();
}
