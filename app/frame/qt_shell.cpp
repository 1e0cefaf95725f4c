/*
 * Gives the process-wide services their Qt implementations and carries out the application's
 * window operations on a main frame and splash window that the shell owns. InstallQtServices needs
 * an existing QApplication, whose instance it dereferences. Until CreateMainFrame succeeds, the
 * methods that work on the frame do nothing or return false or nullopt. Commands run the other
 * way: from the table, through the hooks, back into the shell.
 */
#include "app/frame/qt_shell.h"

#include <QApplication>
#include <QCursor>
#include <QMdiArea>
#include <QMetaObject>
#include <QPalette>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include "app/frame/frame_art.h"
#include "app/frame/frame_layout.h"
#include "app/frame/main_frame.h"
#include "app/frame/splash_window.h"
#include "app/frame/view_printing.h"
#include "app/frame/whats_new.h"
#include "app/frame/whats_new_dialog.h"
#include "appcomm/appcomm.h"
#include "foundation/application/edit_gen_doc.h"
#include "foundation/application/main_app.h"
#include "foundation/qt/key_offer.h"
#include "printkit/printkit.h"
#include "ui/qt_prompt.h"
#include "winapi/clock.h"

#ifdef GANTRY_HAVE_CUBEANIM
#include "cubeanim/cubeanim.h"
#endif

void InstallQtServices() {
    // Every window of the program carries its icon.
    QApplication::setWindowIcon(GantryIcon());
    // Static because the prompt service is handed over by pointer and has to outlive this
    // function.
    static QtPromptService prompt;
    winapi::SetPromptService(&prompt);
    InstallKeyOffer(*QCoreApplication::instance());
    winapi::SetMessagePump([] { QCoreApplication::processEvents(); });
    appcomm::SetWaker([] {
        // Queued, so the waking thread only posts an event and returns; the delivery runs later in
        // the event loop of qApp's thread, where windows may be touched.
        QMetaObject::invokeMethod(
            qApp, [] { appcomm::DeliverPending(); }, Qt::QueuedConnection);
    });
    // The listening thread outlives the QApplication (the process stays
    // registered until the application object goes): from the start of the
    // QApplication's destruction on, requests only wait, and are closed
    // unanswered when the registration ends.
    qAddPostRoutine([] { appcomm::SetWaker(nullptr); });
    printkit::SetJobPrinter(PrintJobOnPrinter);
}

namespace {

// The available areas of the screens, the primary screen first.
std::vector<ScreenRect> ScreenAreas() {
    std::vector<ScreenRect> areas;
    QList<QScreen*> screens = QGuiApplication::screens();
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        // Removing the primary screen before prepending it keeps it from being listed twice: B, A
        // with A primary becomes A, B.
        screens.removeAll(primary);
        screens.prepend(primary);
    }
    for (QScreen* screen : screens) {
        const QRect a = screen->availableGeometry();
        areas.push_back({a.x(), a.y(), a.width(), a.height()});
    }
    return areas;
}

}  // namespace

QtAppShell::QtAppShell(CMainApp& app, QString executablePath)
    : app_(app), executablePath_(std::move(executablePath)) {
    // The hooks capture this, so the shell must stay at its address while they are in use. They
    // read frame_ when called, which lets the commands be installed before the frame exists.
    hooks_.mainWindow = [this]() -> QWidget* { return frame_.get(); };
    hooks_.openReportWindow = [this](CMainApp&) { return frame_ && frame_->OpenReportWindow() != nullptr; };
    hooks_.runWhatsNew = [this] { RunWhatsNew(false); };
    InstallAppCommands(commands_, app_, hooks_);
}

QtAppShell::~QtAppShell() {
    // File New of the application ran through this shell's hooks.
    app_.fileNewHandler = nullptr;
    // The splash was given the frame as a constructor argument, so it goes first. The frame goes
    // here, while commands_ still exists, because the table must outlive it.
    splash_.reset();
    frame_.reset();
}

// Qt stacks override cursors: each call needs its own EndWaitCursor, and nested pairs keep the
// wait cursor until the outermost ends.
void QtAppShell::BeginWaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtAppShell::EndWaitCursor() {
    QApplication::restoreOverrideCursor();
}

void QtAppShell::InitCubeLibrary() {
#ifdef GANTRY_HAVE_CUBEANIM
    InitKelm3DCubeLibrary();
#endif
}

void QtAppShell::SetDialogLook(bool threeD) {
    if (threeD) return;
    QPalette flat = QApplication::palette("QDialog");
    flat.setColor(QPalette::Window, QColor(192, 192, 192));
    QApplication::setPalette(flat, "QDialog");
}

bool QtAppShell::CreateMainFrame() {
    frame_ = std::make_unique<CMainFrame>(app_, commands_);
    if (!frame_->Create()) {
        frame_.reset();
        return false;
    }
    return true;
}

void QtAppShell::ApplyWindowSettings(const WindowSettings& w) {
    if (!frame_) return;
    // Set before the window is shown, so that a maximized or minimized start still has this
    // rectangle as its normal size.
    const ChildRect r = StartRect(w, ScreenAreas());
    frame_->setGeometry(r.x, r.y, r.width, r.height);
    frame_->ToolBar()->setVisible(w.toolBar);
    frame_->statusBar()->setVisible(w.statusBar);
    switch (w.placement.show) {
        case WindowShow::Maximized:
            frame_->showMaximized();
            break;
        case WindowShow::Minimized:
            // With both flags the window starts minimized and returns to maximized when restored,
            // not to the normal rectangle.
            frame_->setWindowState(w.placement.restoreToMaximized
                                       ? (Qt::WindowMinimized | Qt::WindowMaximized)
                                       : Qt::WindowMinimized);
            frame_->show();
            break;
        case WindowShow::Normal:
            frame_->show();
            break;
    }
}

void QtAppShell::RepaintMainWindow() {
    if (frame_) frame_->repaint();
}

std::optional<FrameSnapshot> QtAppShell::Snapshot() {
    if (!frame_) return std::nullopt;
    return frame_->Snapshot();
}

bool QtAppShell::ShowSplash() {
    splash_ = std::make_unique<CSplashWindow>(frame_.get());
    splash_->show();
    // Paints at once instead of waiting for the event loop. The processEvents call that follows
    // also runs other queued work, including a posted DeliverPending.
    splash_->repaint();
    QCoreApplication::processEvents();
    return true;
}

void QtAppShell::DestroySplash() {
    splash_.reset();
}

bool QtAppShell::CreateMessagesFrame(CErrorDoc& document) {
    if (!frame_) return false;
    frame_->AddMessagesFrame(document);
    return true;
}

void QtAppShell::ActivateMessagesFrame() {
    if (frame_) frame_->ActivateMessagesFrame();
}

void QtAppShell::CloseMessagesFrame() {
    if (!frame_) return;
    // Direct deletion sends no closeEvent, so the frame cannot refuse to go.
    if (CChildFrame* messages = frame_->MessagesFrame()) delete messages;
}

void QtAppShell::RunWhatsNew(bool startup) {
    CWhatsNewDialog dialog(
        startup ? 0 : 1, QString::fromStdString(NotesFilePath(executablePath_.toStdString())), frame_.get());
    dialog.Run();
}

void QtAppShell::ShowDatabaseName(const std::string& name) {
    if (frame_) frame_->ShowDatabaseName(QString::fromStdString(name));
}
