/*
 * Builds the main window with its bars, menus and MDI workspace, and ties each child frame to its
 * document and view. Commands from menus and buttons go through router_, which is built with the
 * command table and the frame's own CFrameCommands; UpdateCommandStates brings the enabled states
 * and titles up to date. Activating or destroying a child leads to FollowCurrentChild, which picks
 * the menu for the current document. Key events feed the lock indicators, and requests from other
 * modules arrive through handle_. Construction and destruction both depend on their order, because
 * menus, router and children refer to one another.
 */
#include "app/frame/main_frame.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <cstring>

#include "app/frame/edit_gen_view.h"
#include "app/frame/frame_art.h"
#include "app/frame/frame_commands.h"
#include "app/frame/frame_layout.h"
#include "app/frame/mdi_client_logo.h"
#include "app/qt/app_commands.h"
#include "app/qt/main_menu.h"
#include "appcomm/appcomm.h"
#include "foundation/application/edit_gen_doc.h"
#include "foundation/application/main_app.h"
#include "foundation/commands/command_ids.h"
#include "foundation/commands/command_prompts.h"
#include "foundation/commands/menu_layout.h"
#include "foundation/core/message_loop.h"
#include "foundation/qt/key_offer.h"
#include "foundation/sibling/sibling_blocks.h"

// --- CChildFrame -------------------------------------------------------------

CChildFrame::CChildFrame(std::unique_ptr<CEditGenDoc> document, CEditGenView* view)
    : document_(std::move(document)), view_(view) {
    // The frame owns the document from here on, while the view is a plain pointer deleted by hand
    // in the destructor. The view must already refer to this same document.
    setWidget(view);
    // An accepted close destroys the frame and with it the document, so pointers to either must
    // not be kept past a close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(GantryIcon());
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
    // The document still lives until the members are destroyed, and must not keep a pointer to the
    // deleted view.
    document_->SetView(nullptr);
}

void CChildFrame::closeEvent(QCloseEvent* event) {
    if (auto* report = dynamic_cast<CReportDoc*>(document_.get());
        report != nullptr && !report->SaveModified()) {
        // Ignoring the event keeps the window open. Documents that are no CReportDoc, such as that
        // of the messages window, skip the question.
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}

// --- FrameWindowHandle ---------------------------------------------------------

LRESULT FrameWindowHandle::HandleMessage(unsigned int message, WPARAM wParam, LPARAM lParam) {
    // 0 tells the sender that the message was not taken, 1 that the call was passed to the frame.
    if (message != WM_CALLPROCEDURE) return 0;
    frame_.OnCallProcedure(wParam, lParam);
    return 1;
}

// --- CMainFrame --------------------------------------------------------------

CMainFrame::CMainFrame(CMainApp& app, CCommandTable& table) : app_(app), handle_(*this) {
    setWindowTitle(QStringLiteral("Gantry"));
    setWindowIcon(GantryIcon());
    // Links this widget with handle_, the object whose HandleMessage receives the procedure calls
    // and which Create registers.
    SetWidgetHandle(this, &handle_);
    mdi_ = new CMdiClientLogo(this);
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdi_);
    // Comes before the router, which gets a plain pointer to it.
    frameCommands_ = std::make_unique<CFrameCommands>(*this);
    router_ = std::make_unique<TableCommandRouter>(
        table, [this] { return CurrentState(); }, frameCommands_.get());
    // A change of the workspace's size puts the icons of the minimised
    // windows back in their row.
    mdi_->onResized = [this] { frameCommands_->ArrangeIcons(); };
    connect(mdi_, &QMdiArea::subWindowActivated, this, &CMainFrame::OnSubWindowActivated);
    BuildToolBar();
    BuildMenus(kMenuNoChild);
    BuildStatusBar();
    // Runs last among the building steps, since it goes through the menus, the buttons and the
    // router.
    UpdateCommandStates();

    // Menus and buttons follow the windows' state whenever the program is
    // idle, and when a long operation asks for it.
    SetIdleProcessing([this] { UpdateCommandStates(); });
    // There may be no dispatcher, so the pointer is tested here and again in the destructor.
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &CMainFrame::UpdateCommandStates);
    }
    // Whether Paste is available depends on the clipboard, which can change without any action in
    // this window.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &CMainFrame::UpdateCommandStates);
    // The lock-key indicators follow the key events of every window.
    qApp->installEventFilter(this);
}

CMainFrame::~CMainFrame() {
    qApp->removeEventFilter(this);
    // The callback uses frameCommands_, and the workspace may still change size while the frame is
    // being taken apart.
    mdi_->onResized = nullptr;
    SetIdleProcessing(nullptr);
    // closeEvent clears registered_ when it has already unregistered, so the handle is not given
    // up twice.
    if (registered_) txcom_unregisterwindow(&handle_);
    // The child frames go first, while this frame is still whole, and
    // without the activation signal reaching a frame being destroyed.
    disconnect(mdi_, nullptr, this, nullptr);
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        disconnect(dispatcher, nullptr, this, nullptr);
    for (QMdiSubWindow* w : mdi_->subWindowList()) {
        // Cuts the destroyed signal connected in AddChild, which would otherwise schedule
        // FollowCurrentChild on the dying frame. subWindowList returns a copy, so deleting inside
        // the loop is allowed.
        disconnect(w, nullptr, this, nullptr);
        delete w;
    }
    // The menus' actions call the router: they go before it does.
    menuBar()->clear();
    for (QMenu* menu : menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) delete menu;
}

bool CMainFrame::Create() {
    // A failed registration does not fail Create; it is only remembered, so that no unregistering
    // follows. The result speaks for the bars and the database box.
    registered_ = txcom_registerwindow(&handle_) != 0;
    return toolBar_ != nullptr && database_ != nullptr && statusBar() != nullptr;
}

QMdiArea* CMainFrame::MdiArea() const {
    return mdi_;
}

CommandRouter& CMainFrame::Commands() {
    return *router_;
}

CommandState CMainFrame::CurrentState() {
    // During UpdateCommandStates the state stored there is reused, so one pass asks the
    // application once and not for each menu entry. At other times, such as when a command is
    // executed, it is read afresh.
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
        QAction* action = toolBar_->addAction(ToolBarIcon(button.id), QString::fromLatin1(button.label));
        action->setToolTip(QString::fromLatin1(button.name));
        action->setStatusTip(QString::fromStdString(CommandPrompt(button.id)));
        action->setData(button.id);
        // Copied because the button tables are local to this method, while the connection lives on
        // with the action.
        const int32_t id = button.id;
        connect(action, &QAction::triggered, this, [this, id] {
            router_->Execute(id);
            UpdateCommandStates();
        });
        // Kept with its id so that UpdateCommandStates can set the button's enabled state later.
        toolButtons_.emplace_back(action, id);
    };
    toolBar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolBar_->setIconSize(QSize(24, 24));
    for (const Button& button : before) add(button);
    auto gap = [this] {
        // A fixed empty widget sets the database box off by 12 pixels on either side.
        auto* space = new QWidget(toolBar_);
        space->setFixedWidth(12);
        toolBar_->addWidget(space);
    };
    gap();
    database_ = new QComboBox(toolBar_);
    database_->setObjectName(QStringLiteral("database"));
    // The box only displays the name: the user cannot change it, but it has to be editable for
    // setEditText in ShowDatabaseName to work.
    database_->setEnabled(false);
    database_->setEditable(true);
    database_->setFixedWidth(200);
    // Courier New where it is installed, else the system's fixed font.
    QFont font(QStringLiteral("Courier New"));
    // QFont keeps the requested name even if no such font exists; QFontInfo tells which one was
    // really matched.
    if (QFontInfo(font).family().compare(QStringLiteral("Courier New"), Qt::CaseInsensitive) != 0) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    }
    font.setPixelSize(13);
    font.setWeight(QFont::Normal);
    database_->setFont(font);
    toolBar_->addWidget(database_);
    gap();
    for (const Button& button : after) add(button);
}

void CMainFrame::BuildMenus(int32_t resource) {
    // Remembered so that FollowCurrentChild can tell whether the menu has to change at all.
    menuResource_ = resource;
    // The list's actions belong to the menu that goes now.
    windowList_.clear();
    BuildMainMenu(*menuBar(), resource, *router_);
    // Connected again after each build, because the menu that had the earlier connection is gone.
    // A menu without the window commands simply gets no list.
    if (QMenu* window = WindowMenu())
        connect(window, &QMenu::aboutToShow, this, &CMainFrame::UpdateWindowList);
}

QMenu* CMainFrame::WindowMenu() const {
    // The menu is recognised by holding the Cascade command, not by its title. If there is no such
    // action, cascade is null, no menu contains it and the result is nullptr.
    QAction* cascade = FindCommandAction(*menuBar(), cmd::kWindowCascade);
    for (QAction* action : menuBar()->actions()) {
        if (action->menu() != nullptr && action->menu()->actions().contains(cascade)) return action->menu();
    }
    return nullptr;
}

QList<QAction*> CMainFrame::WindowListActions() const {
    QList<QAction*> entries;
    for (QAction* action : windowList_) {
        // The separator is part of windowList_ so that it is removed with the entries, but it
        // stands for no window.
        if (!action->isSeparator()) entries << action;
    }
    return entries;
}

void CMainFrame::UpdateWindowList() {
    QMenu* menu = WindowMenu();
    if (menu == nullptr) return;
    // Deleting an action also takes it out of the menu, so the list can be built anew each time
    // the menu opens.
    for (QAction* action : windowList_) delete action;
    windowList_.clear();
    const QList<QMdiSubWindow*> windows = mdi_->subWindowList();
    if (windows.isEmpty()) return;
    windowList_ << menu->addSeparator();
    // currentSubWindow still names the window while the program itself is not the active one,
    // where activeSubWindow may give null.
    QMdiSubWindow* active = mdi_->currentSubWindow();
    std::vector<std::string> titles;
    for (QMdiSubWindow* w : windows) titles.push_back(w->windowTitle().toStdString());
    const std::vector<std::string> names = WindowListTitles(titles);
    int number = 1;
    for (QMdiSubWindow* w : windows) {
        // Names and windows run in the same order, with number starting at 1 and the vector at 0.
        QString title = QString::fromStdString(names[static_cast<std::size_t>(number - 1)]);
        // A single ampersand in a title would be swallowed as a shortcut mark; doubled, it is
        // shown.
        title.replace('&', QStringLiteral("&&"));
        // Only the first nine get their digit as shortcut: "&1 sa@DEMO - BCP Report" against "10
        // sa@DEMO - BCP Report".
        const QString label = number <= 9 ? QStringLiteral("&%1 %2").arg(number).arg(title)
                                          : QStringLiteral("%1 %2").arg(number).arg(title);
        QAction* action = menu->addAction(label);
        action->setCheckable(true);
        action->setChecked(w == active);
        // The entry can outlive its window, since the list is renewed only when the menu opens.
        // The QPointer turns null then, and the click does nothing.
        QPointer<QMdiSubWindow> target(w);
        connect(action, &QAction::triggered, this, [this, target] {
            if (target.isNull()) return;
            if (target->isMinimized()) target->showNormal();
            mdi_->setActiveSubWindow(target);
        });
        windowList_ << action;
        ++number;
    }
}

void CMainFrame::UpdateCommandStates() {
    // Without a router there is nothing to ask for the states.
    if (!router_) return;
    // Stored for the length of this pass and read through CurrentState by the router. It has to be
    // reset before returning, or later commands would be judged by an old state.
    stateOfUpdate_ = AppCommandState(app_);
    UpdateMenuStates(*menuBar(), *router_);
    for (const auto& [action, id] : toolButtons_) action->setEnabled(router_->IsEnabled(id));
    stateOfUpdate_.reset();
    // The frames show their documents' titles ("sa@DEMO - BCP Report").
    for (QMdiSubWindow* w : mdi_->subWindowList()) {
        if (auto* child = qobject_cast<CChildFrame*>(w)) {
            const QString title = QString::fromStdString(child->Document().GetTitle());
            // This runs each time the program goes idle, so a title is set only when it differs,
            // which spares needless repaints.
            if (child->windowTitle() != title) child->setWindowTitle(title);
        }
    }
}

void CMainFrame::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->showMessage(QStringLiteral("Ready"));
    // The idle text comes back once a menu's or button's tip is gone.
    connect(bar, &QStatusBar::messageChanged, bar, [bar](const QString& text) {
        // Showing the text raises the signal once more, but with a text that is not empty, so it
        // does not repeat itself.
        if (text.isEmpty()) bar->showMessage(QStringLiteral("Ready"));
    });
    int index = 0;
    // The order fixes the indexes: 0 is caps, 1 num and 2 scroll, as LockKeyPane and ShowLockKeys
    // expect.
    for (const char* pane : {"CAP", "NUM", "SCRL"}) {
        auto* label = new QLabel(bar);
        label->setObjectName(QString::fromLatin1(pane));
        label->setAlignment(Qt::AlignCenter);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The pane keeps its width while its indicator is off.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QString::fromLatin1(pane)) + 8);
        bar->addPermanentWidget(label);
        lockPanes_[index++] = label;
    }
    ShowLockKeys(lockKeys_);
}

QLabel* CMainFrame::LockKeyPane(LockKey key) const {
    switch (key) {
        case LockKey::Caps:
            return lockPanes_[0];
        case LockKey::Num:
            return lockPanes_[1];
        case LockKey::Scroll:
            return lockPanes_[2];
        case LockKey::None:
            break;
    }
    return nullptr;
}

void CMainFrame::ShowLockKeys(const LockKeyState& state) {
    // State and panes are set together here, so that comparing with lockKeys_ in eventFilter also
    // tells whether the display is current.
    lockKeys_ = state;
    lockPanes_[0]->setText(state.caps ? QStringLiteral("CAP") : QString());
    lockPanes_[1]->setText(state.num ? QStringLiteral("NUM") : QString());
    lockPanes_[2]->setText(state.scroll ? QStringLiteral("SCRL") : QString());
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // One event reaches the filter once for every object it passes on
        // its way: it counts at the widget that has the keyboard focus (the
        // active window when no widget has it).
        QWidget* receiver = QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                                   : QApplication::activeWindow();
        // A held key sends repeated presses, each of which would turn the indicator over again.
        if (watched == receiver && !key->isAutoRepeat()) {
            LockKey which = LockKey::None;
            switch (key->key()) {
                case Qt::Key_CapsLock:
                    which = LockKey::Caps;
                    break;
                case Qt::Key_NumLock:
                    which = LockKey::Num;
                    break;
                case Qt::Key_ScrollLock:
                    which = LockKey::Scroll;
                    break;
                // Other keys count as LockKey::None and still go on to NextLockKeyState: their
                // mask can correct an indicator that was changed while another program had the
                // keyboard.
                default:
                    break;
            }
            // Only the X11 platform gives the keyboard's modifier mask.
            std::optional<uint32_t> mask;
            // Elsewhere the mask stays empty, and the indicators follow the presses of the lock
            // keys alone.
            if (QGuiApplication::platformName() == QStringLiteral("xcb")) mask = key->nativeModifiers();
            const LockKeyState next =
                NextLockKeyState(lockKeys_, which, event->type() == QEvent::KeyPress, mask);
            if (next != lockKeys_) ShowLockKeys(next);
        }
    }
    // The filter only watches; the key event goes on to its receiver.
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::ShowDatabaseName(const QString& name) {
    database_->setEditText(name);
}

QString CMainFrame::DatabaseName() const {
    return database_->currentText();
}

void CMainFrame::AddChild(CChildFrame* child) {
    // The child is a QMdiSubWindow already and is added as it is, without a second frame around
    // it.
    mdi_->addSubWindow(child);
    // The menus and buttons follow the view's selection and undo state; the
    // undo state once the edit that changed it is over, since the text tells
    // it in the middle of an edit (Cut), when the selection cannot be read.
    CEditGenView* view = child->View();
    connect(view, &QPlainTextEdit::selectionChanged, this, &CMainFrame::UpdateCommandStates);
    connect(view, &QPlainTextEdit::undoAvailable, this, &CMainFrame::UpdateCommandStates,
            Qt::QueuedConnection);
    // Once a frame is gone, the menu follows the frame that is current then.
    connect(child, &QObject::destroyed, this,
            [this] { QTimer::singleShot(0, this, [this] { FollowCurrentChild(); }); });
}

CChildFrame* CMainFrame::AddMessagesFrame(CErrorDoc& document) {
    auto* view = new CErrorView(app_, document);
    // The frame takes over the document passed by reference, so it must have been made with new
    // and have no other owner.
    auto* frame = new CChildFrame(std::unique_ptr<CEditGenDoc>(&document), view);
    frame->setObjectName(QStringLiteral("messages"));
    AddChild(frame);
    const QSize client = mdi_->viewport()->size();
    const ChildRect rect = MessagesFrameRect(client.width(), client.height());
    frame->setGeometry(rect.x, rect.y, rect.width, rect.height);
    // The rectangle is set before showing in either case, so a messages window that starts
    // minimised has its place to be restored to.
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
    // Takes ownership in the same way as AddMessagesFrame: deleting the frame deletes the
    // document.
    auto* frame = new CChildFrame(std::unique_ptr<CEditGenDoc>(&document), view);
    AddChild(frame);
    const QSize client = mdi_->viewport()->size();
    // Later windows cascade down from the corner by a title bar each.
    const ChildRect cascade =
        CascadeRect(app_.reportWindowCount, client.width(), client.height(), CascadeStep(*frame));
    // With a count of 0 the first window opens at the corner in the cascade's size. Later ones get
    // no position from ReportFramePosition and use the cascade rectangle: a count of 1 lies one
    // step in.
    const ChildRect r =
        ReportFramePosition(app_.reportWindowCount, cascade.width, cascade.height).value_or(cascade);
    frame->setGeometry(r.x, r.y, r.width, r.height);
    frame->show();
    return frame;
}

CChildFrame* CMainFrame::OpenReportWindow() {
    auto* document = new CReportDoc(app_);
    // The frame takes the document; the placement reads the count of the
    // windows opened before this one.
    CChildFrame* frame = AddReportFrame(*document);
    // On failure, deleting the frame also removes the view and the document, and document must not
    // be used after that.
    if (!document->OnNewDocument()) {
        delete frame;
        return nullptr;
    }
    // The frame took its title in its constructor, before OnNewDocument had run, so it is read
    // again.
    frame->setWindowTitle(QString::fromStdString(document->GetTitle()));
    mdi_->setActiveSubWindow(frame);
    app_.ShowDatabaseName(document->GetDatabaseName());
    UpdateCommandStates();
    return frame;
}

CChildFrame* CMainFrame::MessagesFrame() const {
    for (QMdiSubWindow* w : mdi_->subWindowList()) {
        auto* frame = qobject_cast<CChildFrame*>(w);
        // Recognised by the type of its document, not by its object name or title.
        if (frame != nullptr && dynamic_cast<CErrorDoc*>(&frame->Document()) != nullptr) return frame;
    }
    return nullptr;
}

void CMainFrame::ActivateMessagesFrame() {
    if (CChildFrame* frame = MessagesFrame()) {
        // Restored before it is activated, so that the messages can be read and not just the
        // icon's title.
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
    // The window is null when the last one loses activation; the cast then gives null and only the
    // menu is checked.
    if (auto* frame = qobject_cast<CChildFrame*>(window)) {
        // OnActivateView is not virtual and each view class has its own, so the type has to be
        // found out first.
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
        // Windows exist but none is current: the present menu stays, instead of changing to the
        // one for an empty workspace and back.
        resource = menuResource_;
    }
    // Switching between two report windows keeps the menu and only renews its states.
    if (resource != menuResource_) BuildMenus(resource);
    UpdateCommandStates();
}

FrameSnapshot CMainFrame::Snapshot() const {
    FrameSnapshot s;
    // normalGeometry can be invalid, in which case the present geometry stands in for it.
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    // Right and bottom are added up from the size because QRect::right() is one pixel less: left
    // 100 and width 800 give 900, not 899. Width() and Height() of the saved rectangle thus return
    // the true size.
    s.normal = {normal.left(), normal.top(), normal.left() + normal.width(), normal.top() + normal.height()};
    const Qt::WindowStates state = windowState();
    s.minimized = state.testFlag(Qt::WindowMinimized);
    s.maximized = state.testFlag(Qt::WindowMaximized);
    // Both flags at once mean a window minimised from the maximised state, which should become
    // maximised again.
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
    // Nothing below can run without both the name and the block, as both are read through
    // pointers.
    if (module == 0 || block == 0) return;
    // The two parameters carry addresses: module points to the caller's name as a zero-terminated
    // string, block to the request's bytes.
    const char* name = reinterpret_cast<const char*>(module);
    const bool schema = std::strcmp(name, "SCHEMASMITH") == 0;
    const bool query = std::strcmp(name, "QUERYSMITH") == 0;
    auto* bytes = reinterpret_cast<unsigned char*>(block);
    // The size goes along with the bytes so that the readers can tell a block that is too short.
    const std::size_t size = txcom_blocksize(block);
    // A handler that is set receives the requests of both tools in place of the application.
    if (requestHandler && (schema || query)) {
        requestHandler(name, bytes, size);
    } else if (schema) {
        app_.OnSchemaToolRequest(bytes, size);
    } else if (query) {
        // A block too short to be read whole still announces its failure
        // when its code can be read.
        const auto code = gantry::sibling::ReadQueryToolCode({bytes, size});
        if (code == static_cast<int32_t>(gantry::sibling::QueryToolCode::Backup))
            app_.OnDataBackupRequest(bytes, size);
        if (code == static_cast<int32_t>(gantry::sibling::QueryToolCode::Restore))
            app_.OnDataRestoreRequest(bytes, size);
    }
    // A request of any other module is ignored, but answered all the same:
    // its caller waits for the answer.
    txcom_endcallprocedure(module, block);
}

bool CMainFrame::CloseReportFrame(CReportDoc& document) {
    for (QMdiSubWindow* w : mdi_->subWindowList()) {
        auto* frame = qobject_cast<CChildFrame*>(w);
        // The result is that of the close: false when the user keeps the report open, and also
        // when no frame holds the document. After true the frame deletes itself, so the caller
        // must let go of the document.
        if (frame != nullptr && &frame->Document() == &document) return frame->close();
    }
    return false;
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Every report window is asked first; a busy one stops the exit.
    for (QMdiSubWindow* w : mdi_->subWindowList()) {
        // Asking and deleting are two separate passes: if the third report refuses, the first two
        // are still open and the program goes on unchanged.
        auto* frame = qobject_cast<CChildFrame*>(w);
        if (frame == nullptr) continue;
        if (auto* report = dynamic_cast<CReportDoc*>(&frame->Document());
            report != nullptr && !report->SaveModified()) {
            event->ignore();
            return;
        }
    }
    for (QMdiSubWindow* w : mdi_->subWindowList()) {
        auto* frame = qobject_cast<CChildFrame*>(w);
        if (frame != nullptr && dynamic_cast<CReportDoc*>(&frame->Document()) != nullptr) {
            frame->Document().SetModified(false);
            // Deleting does not pass through the child's closeEvent, so the question is not asked
            // a second time. The messages frame stays until the destructor.
            delete frame;
        }
    }
    // The settings are saved while the window still has its placement.
    app_.SaveSettings(false);
    if (registered_) {
        txcom_unregisterwindow(&handle_);
        // Cleared so that the destructor does not unregister the handle again.
        registered_ = false;
    }
    event->accept();
}
