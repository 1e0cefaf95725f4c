#include "app/frame/main_frame.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <cstring>

#include "app/commands/command_ids.h"
#include "app/commands/menu_layout.h"
#include "app/core/message_loop.h"
#include "app/dialogs/app_commands.h"
#include "app/dialogs/main_menu.h"
#include "app/frame/edit_gen_doc.h"
#include "app/frame/edit_gen_view.h"
#include "app/frame/frame_commands.h"
#include "app/frame/frame_layout.h"
#include "app/frame/key_offer.h"
#include "app/frame/main_app.h"
#include "appcomm/appcomm.h"

// --- CChildFrame -------------------------------------------------------------

CChildFrame::CChildFrame(std::unique_ptr<CEditGenDoc> document, CEditGenView* view)
    : document_(std::move(document)), view_(view) {
    setWidget(view);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromStdString(document_->GetTitle()));
    // Ctrl+F4 belongs to the main menu's Close; the system menu of the frame
    // keeps its entries without shortcuts, so that none is ambiguous.
    if (QMenu* system = systemMenu()) {
        for (QAction* action : system->actions()) action->setShortcut(QKeySequence());
    }
}

CChildFrame::~CChildFrame() {
    // The view refers to its document, which this frame owns: the view goes
    // first, before the document and the frame's other widgets.
    delete view_;
    view_ = nullptr;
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

CMainFrame::CMainFrame(CMainApp& app, CCommandTable& table) : app_(app), handle_(*this) {
    setWindowTitle(QStringLiteral("Gantry"));
    SetWidgetHandle(this, &handle_);
    mdi_ = new QMdiArea(this);
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdi_);
    frameCommands_ = std::make_unique<CFrameCommands>(*this);
    router_ = std::make_unique<TableCommandRouter>(
        table, [this] { return CurrentState(); }, frameCommands_.get());
    connect(mdi_, &QMdiArea::subWindowActivated, this, &CMainFrame::OnSubWindowActivated);
    BuildToolBar();
    BuildMenus(kMenuNoChild);
    BuildStatusBar();
    UpdateCommandStates();

    // Menus and buttons follow the windows' state whenever the program is
    // idle, and when a long operation asks for it.
    SetIdleProcessing([this] { UpdateCommandStates(); });
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &CMainFrame::UpdateCommandStates);
    }
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &CMainFrame::UpdateCommandStates);
}

CMainFrame::~CMainFrame() {
    SetIdleProcessing(nullptr);
    if (registered_) txcom_unregisterwindow(&handle_);
    // The child frames go first, while this frame is still whole, and
    // without the activation signal reaching a frame being destroyed.
    disconnect(mdi_, nullptr, this, nullptr);
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) disconnect(dispatcher, nullptr, this, nullptr);
    for (QMdiSubWindow* w : mdi_->subWindowList()) {
        disconnect(w, nullptr, this, nullptr);
        delete w;
    }
    // The menus' actions call the router: they go before it does.
    menuBar()->clear();
    for (QMenu* menu : menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) delete menu;
}

bool CMainFrame::Create() {
    registered_ = txcom_registerwindow(&handle_) != 0;
    return toolBar_ != nullptr && database_ != nullptr && statusBar() != nullptr;
}

CommandRouter& CMainFrame::Commands() {
    return *router_;
}

CommandState CMainFrame::CurrentState() {
    return stateOfUpdate_ ? *stateOfUpdate_ : AppCommandState(app_);
}

void CMainFrame::BuildToolBar() {
    toolBar_ = addToolBar(QStringLiteral("Toolbar"));
    toolBar_->setObjectName(QStringLiteral("toolbar"));
    // Short labels on the buttons; the full name shows as the tip and in
    // the status bar.
    struct Button {
        int32_t id;  // 0: a separator
        const char* label;
        const char* name;
    };
    const Button before[] = {{cmd::kFileNew, "New", "New SQL Connection"},
                             {cmd::kFileSave, "Save", "Save"},
                             {0, nullptr, nullptr},
                             {cmd::kEditCut, "Cut", "Cut"},
                             {cmd::kEditCopy, "Copy", "Copy"},
                             {cmd::kEditPaste, "Paste", "Paste"},
                             {0, nullptr, nullptr},
                             {cmd::kScriptExtraction, "Extract", "Script Extraction"},
                             {cmd::kReleaseProfileManager, "Profiles", "Release Profile Manager"},
                             {cmd::kBcpTransfer, "BCP", "BCP Transfer"},
                             {0, nullptr, nullptr},
                             {cmd::kDatabaseCheckScript, "Check", "Database Check Script"}};
    const Button after[] = {{cmd::kEditFile, "Edit", "Edit File"},
                            {cmd::kSendFileToQueryTool, "Send", "Send File To Querysmith"},
                            {cmd::kFilePrint, "Print", "Print"},
                            {0, nullptr, nullptr},
                            {cmd::kAppAbout, "About", "About Gantry"},
                            {cmd::kContextHelp, "Help", "Help"}};
    auto add = [this](const Button& button) {
        if (button.id == 0) {
            toolBar_->addSeparator();
            return;
        }
        QAction* action = toolBar_->addAction(QString::fromLatin1(button.label));
        action->setToolTip(QString::fromLatin1(button.name));
        action->setStatusTip(QString::fromLatin1(button.name));
        action->setData(button.id);
        const int32_t id = button.id;
        connect(action, &QAction::triggered, this, [this, id] {
            router_->Execute(id);
            UpdateCommandStates();
        });
        toolButtons_.emplace_back(action, id);
    };
    for (const Button& button : before) add(button);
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
    for (const Button& button : after) add(button);
}

void CMainFrame::BuildMenus(int32_t resource) {
    menuResource_ = resource;
    BuildMainMenu(*menuBar(), resource, *router_);
}

void CMainFrame::UpdateCommandStates() {
    if (!router_) return;
    stateOfUpdate_ = AppCommandState(app_);
    UpdateMenuStates(*menuBar(), *router_);
    for (const auto& [action, id] : toolButtons_) action->setEnabled(router_->IsEnabled(id));
    stateOfUpdate_.reset();
    // The frames show their documents' titles ("sa@DEMO - BCP Report").
    for (QMdiSubWindow* w : mdi_->subWindowList()) {
        if (auto* child = qobject_cast<CChildFrame*>(w)) {
            const QString title = QString::fromStdString(child->Document().GetTitle());
            if (child->windowTitle() != title) child->setWindowTitle(title);
        }
    }
}

void CMainFrame::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->showMessage(QStringLiteral("Ready"));
    // The idle text comes back once a menu's or button's tip is gone.
    connect(bar, &QStatusBar::messageChanged, bar, [bar](const QString& text) {
        if (text.isEmpty()) bar->showMessage(QStringLiteral("Ready"));
    });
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

void CMainFrame::AddChild(CChildFrame* child) {
    mdi_->addSubWindow(child);
    // The menus and buttons follow the view's selection and undo state.
    CEditGenView* view = child->View();
    connect(view, &QPlainTextEdit::selectionChanged, this, &CMainFrame::UpdateCommandStates);
    connect(view, &QPlainTextEdit::undoAvailable, this, &CMainFrame::UpdateCommandStates);
    // Once a frame is gone, the menu follows the frame that is current then.
    connect(child, &QObject::destroyed, this, [this] {
        QTimer::singleShot(0, this, [this] { FollowCurrentChild(); });
    });
}

CChildFrame* CMainFrame::AddMessagesFrame(CErrorDoc& document) {
    auto* view = new CErrorView(app_, document);
    auto* frame = new CChildFrame(std::unique_ptr<CEditGenDoc>(&document), view);
    frame->setObjectName(QStringLiteral("messages"));
    AddChild(frame);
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
    AddChild(frame);
    const QSize client = mdi_->viewport()->size();
    const QSize size(client.width() * 2 / 3, client.height() * 2 / 3);
    if (auto at = ReportFramePosition(app_.reportWindowCount, size.width(), size.height())) {
        frame->setGeometry(at->x, at->y, at->width, at->height);
    } else {
        // Later windows cascade down from the corner by a title bar each,
        // starting again at the corner when the next would leave the area.
        const int step = std::max(frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame), 16);
        const int fit = std::max(1, std::min(client.width() - size.width(), client.height() - size.height()) / step);
        const int offset = (app_.reportWindowCount % (fit + 1)) * step;
        frame->setGeometry(offset, offset, size.width(), size.height());
    }
    frame->show();
    return frame;
}

CChildFrame* CMainFrame::OpenReportWindow() {
    auto* document = new CReportDoc(app_);
    // The frame takes the document; the placement reads the count of the
    // windows opened before this one.
    CChildFrame* frame = AddReportFrame(*document);
    if (!document->OnNewDocument()) {
        delete frame;
        return nullptr;
    }
    frame->setWindowTitle(QString::fromStdString(document->GetTitle()));
    mdi_->setActiveSubWindow(frame);
    app_.ShowDatabaseName(document->GetDatabaseName());
    UpdateCommandStates();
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

CChildFrame* CMainFrame::ActiveChild() const {
    return qobject_cast<CChildFrame*>(mdi_->currentSubWindow());
}

CEditGenView* CMainFrame::ActiveView() const {
    CChildFrame* frame = ActiveChild();
    return frame != nullptr ? frame->View() : nullptr;
}

void CMainFrame::OnSubWindowActivated(QMdiSubWindow* window) {
    if (auto* frame = qobject_cast<CChildFrame*>(window)) {
        if (auto* report = qobject_cast<CReportView*>(frame->View())) report->OnActivateView();
        if (auto* errors = qobject_cast<CErrorView*>(frame->View())) errors->OnActivateView();
    }
    FollowCurrentChild();
}

void CMainFrame::FollowCurrentChild() {
    CChildFrame* current = ActiveChild();
    int32_t resource = kMenuNoChild;
    if (current != nullptr) {
        resource = dynamic_cast<CErrorDoc*>(&current->Document()) != nullptr ? kMenuMessages : kMenuReport;
    } else if (!mdi_->subWindowList().isEmpty()) {
        resource = menuResource_;
    }
    if (resource != menuResource_) BuildMenus(resource);
    UpdateCommandStates();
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
