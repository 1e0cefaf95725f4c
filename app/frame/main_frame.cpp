#include "app/frame/main_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QToolBar>
#include <cstring>

#include "app/frame/edit_gen_doc.h"
#include "app/frame/edit_gen_view.h"
#include "app/frame/frame_layout.h"
#include "app/frame/main_app.h"
#include "appcomm/appcomm.h"

// --- CChildFrame -------------------------------------------------------------

CChildFrame::CChildFrame(std::unique_ptr<CEditGenDoc> document, CEditGenView* view)
    : document_(std::move(document)), view_(view) {
    setWidget(view);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromStdString(document_->GetTitle()));
}

CChildFrame::~CChildFrame() {
    // The view goes with the frame's widgets; the document must not keep it.
    document_->SetView(nullptr);
}

void CChildFrame::closeEvent(QCloseEvent* event) {
    if (auto* report = dynamic_cast<CReportDoc*>(document_.get()); report != nullptr && !report->SaveModified()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}

// --- FrameWindowHandle ---------------------------------------------------------

LRESULT FrameWindowHandle::HandleMessage(unsigned int message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_CALLPROCEDURE) return 0;
    frame_.OnCallProcedure(wParam, lParam);
    return 1;
}

// --- CMainFrame --------------------------------------------------------------

CMainFrame::CMainFrame(CMainApp& app) : app_(app), handle_(*this) {
    setWindowTitle(QStringLiteral("Gantry"));
    mdi_ = new QMdiArea(this);
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdi_);
    connect(mdi_, &QMdiArea::subWindowActivated, this, &CMainFrame::OnSubWindowActivated);
    BuildToolBar();
    BuildMenus();
    BuildStatusBar();
}

CMainFrame::~CMainFrame() {
    if (registered_) txcom_unregisterwindow(&handle_);
    // The child frames go first, while this frame is still whole, and
    // without the activation signal reaching a frame being destroyed.
    disconnect(mdi_, nullptr, this, nullptr);
    for (QMdiSubWindow* w : mdi_->subWindowList()) delete w;
}

bool CMainFrame::Create() {
    registered_ = txcom_registerwindow(&handle_) != 0;
    return toolBar_ != nullptr && database_ != nullptr && statusBar() != nullptr;
}

void CMainFrame::BuildToolBar() {
    toolBar_ = addToolBar(QStringLiteral("Toolbar"));
    toolBar_->setObjectName(QStringLiteral("toolbar"));
    toolBar_->setToolTip(QString());
    // The buttons' commands are enabled by the command table; until then
    // they show but do nothing.
    const char* const before[] = {"New", "Save", nullptr, "Cut", "Copy", "Paste", nullptr, "Script Extraction",
                                  "Release Profile Manager", "BCP Transfer", nullptr, "Database Check Script"};
    for (const char* name : before) {
        if (name == nullptr) {
            toolBar_->addSeparator();
        } else {
            toolBar_->addAction(QString::fromLatin1(name))->setEnabled(false);
        }
    }
    toolBar_->addSeparator();
    database_ = new QComboBox(toolBar_);
    database_->setObjectName(QStringLiteral("database"));
    database_->setEnabled(false);
    database_->setEditable(true);
    database_->setFixedWidth(200);
    QFont font(QStringLiteral("Monospace"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(13);
    database_->setFont(font);
    toolBar_->addWidget(database_);
    toolBar_->addSeparator();
    for (const char* name : {"Edit File", "Send File To Querysmith"}) {
        toolBar_->addAction(QString::fromLatin1(name))->setEnabled(false);
    }
    QAction* print = toolBar_->addAction(QStringLiteral("Print"));
    connect(print, &QAction::triggered, this, [this] {
        if (CEditGenView* view = ActiveView()) {
            QPrinter printer(QPrinter::HighResolution);
            QPrintDialog dialog(&printer, this);
            if (dialog.exec() == QDialog::Accepted) view->PrintOn(printer);
        }
    });
    toolBar_->addSeparator();
    toolBar_->addAction(QStringLiteral("About"))->setEnabled(false);
    toolBar_->addAction(QStringLiteral("Help"))->setEnabled(false);
}

void CMainFrame::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    QAction* preview = file->addAction(QStringLiteral("Print Pre&view"));
    connect(preview, &QAction::triggered, this, [this] {
        if (CEditGenView* view = ActiveView()) view->PrintPreview();
    });
    file->addSeparator();
    connect(file->addAction(QStringLiteral("E&xit")), &QAction::triggered, this, &QWidget::close);

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    view->addAction(toolBar_->toggleViewAction());
    QAction* status = view->addAction(QStringLiteral("&Status Bar"));
    status->setCheckable(true);
    status->setChecked(true);
    connect(status, &QAction::toggled, this, [this](bool on) { statusBar()->setVisible(on); });

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    connect(options->addAction(QStringLiteral("Save Configuration &Now")), &QAction::triggered, this,
            [this] { app_.SaveSettings(true); });
    QAction* onExit = options->addAction(QStringLiteral("Save Configuration on &Exit"));
    onExit->setCheckable(true);
    connect(options, &QMenu::aboutToShow, this, [this, onExit] { onExit->setChecked(app_.saveOnExit != 0); });
    connect(onExit, &QAction::triggered, this, [this] { app_.saveOnExit = app_.saveOnExit != 0 ? 0 : 1; });

    QMenu* window = menuBar()->addMenu(QStringLiteral("&Window"));
    connect(window->addAction(QStringLiteral("&Cascade")), &QAction::triggered, mdi_, &QMdiArea::cascadeSubWindows);
    connect(window->addAction(QStringLiteral("&Tile Horizontal")), &QAction::triggered, mdi_,
            &QMdiArea::tileSubWindows);
    connect(window->addAction(QStringLiteral("Tile &Vertical")), &QAction::triggered, this, [this] {
        const QList<QMdiSubWindow*> windows = mdi_->subWindowList();
        if (windows.isEmpty()) return;
        const int width = mdi_->viewport()->width() / windows.size();
        int x = 0;
        for (QMdiSubWindow* w : windows) {
            w->showNormal();
            w->setGeometry(x, 0, width, mdi_->viewport()->height());
            x += width;
        }
    });
    connect(window->addAction(QStringLiteral("&Arrange Icons")), &QAction::triggered, this, [this] {
        int x = 0;
        for (QMdiSubWindow* w : mdi_->subWindowList()) {
            if (!w->isMinimized()) continue;
            w->move(x, mdi_->viewport()->height() - w->height());
            x += w->width();
        }
    });
    connect(window->addAction(QStringLiteral("&Close")), &QAction::triggered, mdi_, &QMdiArea::closeActiveSubWindow);
    connect(window->addAction(QStringLiteral("&Messages and Errors")), &QAction::triggered, this,
            [this] { app_.OnMessagesWindow(); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    connect(help->addAction(QStringLiteral("&What's New...")), &QAction::triggered, this, [this] {
        if (app_.Shell() != nullptr) app_.Shell()->RunWhatsNew(false);
    });
}

void CMainFrame::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->showMessage(QStringLiteral("Ready"));
    for (const char* pane : {"CAP", "NUM", "SCRL"}) {
        auto* label = new QLabel(QString::fromLatin1(pane), bar);
        label->setEnabled(false);
        bar->addPermanentWidget(label);
    }
}

void CMainFrame::ShowDatabaseName(const QString& name) {
    database_->setEditText(name);
}

QString CMainFrame::DatabaseName() const {
    return database_->currentText();
}

CChildFrame* CMainFrame::AddMessagesFrame(CErrorDoc& document) {
    auto* view = new CErrorView(app_, document);
    auto* frame = new CChildFrame(std::unique_ptr<CEditGenDoc>(&document), view);
    frame->setObjectName(QStringLiteral("messages"));
    mdi_->addSubWindow(frame);
    const QSize client = mdi_->viewport()->size();
    const ChildRect rect = MessagesFrameRect(client.width(), client.height());
    frame->setGeometry(rect.x, rect.y, rect.width, rect.height);
    if (app_.messageWindow == 1) {
        frame->show();
    } else {
        frame->showMinimized();
    }
    document.UpdateView();
    return frame;
}

CChildFrame* CMainFrame::AddReportFrame(CReportDoc& document) {
    auto* view = new CReportView(app_, document);
    auto* frame = new CChildFrame(std::unique_ptr<CEditGenDoc>(&document), view);
    mdi_->addSubWindow(frame);
    const QSize size(mdi_->viewport()->width() * 2 / 3, mdi_->viewport()->height() * 2 / 3);
    if (auto at = ReportFramePosition(app_.reportWindowCount, size.width(), size.height())) {
        frame->setGeometry(at->x, at->y, at->width, at->height);
    }
    frame->show();
    return frame;
}

CChildFrame* CMainFrame::MessagesFrame() const {
    for (QMdiSubWindow* w : mdi_->subWindowList()) {
        auto* frame = qobject_cast<CChildFrame*>(w);
        if (frame != nullptr && dynamic_cast<CErrorDoc*>(&frame->Document()) != nullptr) return frame;
    }
    return nullptr;
}

void CMainFrame::ActivateMessagesFrame() {
    if (CChildFrame* frame = MessagesFrame()) {
        if (frame->isMinimized()) frame->showNormal();
        mdi_->setActiveSubWindow(frame);
    }
}

CEditGenView* CMainFrame::ActiveView() const {
    auto* frame = qobject_cast<CChildFrame*>(mdi_->activeSubWindow());
    return frame != nullptr ? frame->View() : nullptr;
}

void CMainFrame::OnSubWindowActivated(QMdiSubWindow* window) {
    auto* frame = qobject_cast<CChildFrame*>(window);
    if (frame == nullptr) return;
    if (auto* report = qobject_cast<CReportView*>(frame->View())) report->OnActivateView();
    if (auto* errors = qobject_cast<CErrorView*>(frame->View())) errors->OnActivateView();
}

FrameSnapshot CMainFrame::Snapshot() const {
    FrameSnapshot s;
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    s.normal = {normal.left(), normal.top(), normal.left() + normal.width(), normal.top() + normal.height()};
    const Qt::WindowStates state = windowState();
    s.minimized = state.testFlag(Qt::WindowMinimized);
    s.maximized = state.testFlag(Qt::WindowMaximized);
    s.restoreToMaximized = s.minimized && s.maximized;
    s.hasToolBar = toolBar_ != nullptr;
    s.toolBarVisible = toolBar_ != nullptr && !toolBar_->isHidden();
    s.hasStatusBar = true;
    s.statusBarVisible = !statusBar()->isHidden();
    return s;
}

void CMainFrame::OnCallProcedure(WPARAM module, LPARAM block) {
    // The frame comes forward first, restored when minimised.
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
    if (module == 0 || block == 0) return;
    const char* name = reinterpret_cast<const char*>(module);
    if (std::strcmp(name, "SCHEMASMITH") != 0 && std::strcmp(name, "QUERYSMITH") != 0) return;
    if (requestHandler && requestHandler(name, reinterpret_cast<unsigned char*>(block))) {
        txcom_endcallprocedure(module, block);
    }
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Every report window is asked first; a busy one stops the exit.
    for (QMdiSubWindow* w : mdi_->subWindowList()) {
        auto* frame = qobject_cast<CChildFrame*>(w);
        if (frame == nullptr) continue;
        if (auto* report = dynamic_cast<CReportDoc*>(&frame->Document()); report != nullptr && !report->SaveModified()) {
            event->ignore();
            return;
        }
    }
    for (QMdiSubWindow* w : mdi_->subWindowList()) {
        auto* frame = qobject_cast<CChildFrame*>(w);
        if (frame != nullptr && dynamic_cast<CReportDoc*>(&frame->Document()) != nullptr) {
            frame->Document().SetModified(false);
            delete frame;
        }
    }
    // The settings are saved while the window still has its placement.
    app_.SaveSettings(false);
    if (registered_) {
        txcom_unregisterwindow(&handle_);
        registered_ = false;
    }
    event->accept();
}
