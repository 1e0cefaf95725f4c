// The MDI main window: tool bar with the database box, status bar, the MDI
// area with the report and messages frames, and the receiver of the
// requests of the sibling tools.
#pragma once

#include <QMainWindow>
#include <QMdiSubWindow>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/frame/lock_keys.h"
#include "foundation/commands/command_table.h"
#include "foundation/settings/window_geometry.h"
#include "winapi/window.h"

class CEditGenDoc;
class CEditGenView;
class CFrameCommands;
class CommandRouter;
class TableCommandRouter;
class QAction;
class CErrorDoc;
class CMainApp;
class CMainFrame;
class CMdiClientLogo;
class CReportDoc;
class QComboBox;
class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;

// An MDI child frame: owns its document; the view is its widget.
class CChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    CChildFrame(std::unique_ptr<CEditGenDoc> document, CEditGenView* view);
    ~CChildFrame() override;
    CEditGenDoc& Document() const { return *document_; }
    CEditGenView* View() const { return view_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<CEditGenDoc> document_;
    CEditGenView* view_;
};

// The window handle that appcomm delivers the requests to.
class FrameWindowHandle : public HWND__ {
public:
    explicit FrameWindowHandle(CMainFrame& frame) : frame_(frame) {}
    LRESULT HandleMessage(unsigned int message, WPARAM wParam, LPARAM lParam) override;

private:
    CMainFrame& frame_;
};

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // The menus and the tool bar run the commands of `table` (the
    // application's) and the frame's own; `table` must outlive the frame.
    CMainFrame(CMainApp& app, CCommandTable& table);
    ~CMainFrame() override;

    // Registers the window with appcomm; false on failure.
    bool Create();

    QMdiArea* MdiArea() const;
    CMdiClientLogo* Workspace() const { return mdi_; }
    QToolBar* ToolBar() const { return toolBar_; }
    void ShowDatabaseName(const QString& name);
    QString DatabaseName() const;

    // The frames of the documents. The messages frame opens minimised
    // unless "MessageWindow" is 1, across the bottom of the MDI area.
    CChildFrame* AddMessagesFrame(CErrorDoc& document);
    CChildFrame* AddReportFrame(CReportDoc& document);
    CChildFrame* MessagesFrame() const;
    void ActivateMessagesFrame();
    // A new report window: document, frame and view; then the document
    // takes the application's preset connection (CReportDoc::OnNewDocument)
    // and the frame its title. Null when it could not be opened.
    CChildFrame* OpenReportWindow();

    // The child frame that is current in the MDI area (also while a dialog
    // is the active window), and its view; null when there is none.
    CChildFrame* ActiveChild() const;
    CEditGenView* ActiveView() const;

    // The commands of the menus and the tool bar.
    CommandRouter& Commands();
    // The menu on the bar: kMenuNoChild, kMenuReport or kMenuMessages.
    int32_t MenuResource() const { return menuResource_; }
    // Brings menus, tool bar and child frame titles up to date with the
    // state of the windows (the program's idle processing).
    void UpdateCommandStates();

    // The caps, num and scroll lock indicators as the status bar shows them.
    LockKeyState LockKeys() const { return lockKeys_; }
    // The status bar's pane of each indicator (CAP, NUM, SCRL).
    QLabel* LockKeyPane(LockKey key) const;

    // The Window menu's list of the open child windows (one checked entry
    // for the active window), rebuilt as the menu opens; none without menu.
    QList<QAction*> WindowListActions() const;
    void UpdateWindowList();

    FrameSnapshot Snapshot() const;
    HWND Handle() { return &handle_; }

    // The requests of the sibling tools: the frame comes forward; a request
    // of "SCHEMASMITH" or "QUERYSMITH" is carried out by the application
    // (OnSchemaToolRequest, or by the block's request code
    // OnDataBackupRequest or OnDataRestoreRequest; other codes are ignored)
    // and then answered; a request of any other module is answered without
    // being carried out. `requestHandler`, when set, takes the place of the
    // application for the two tools (module name, block, block size).
    std::function<void(const char* module, unsigned char* block, std::size_t size)> requestHandler;
    void OnCallProcedure(WPARAM module, LPARAM block);
    // Closes the frame of the report window as the user would; false when
    // it has no frame here or refused to close.
    bool CloseReportFrame(CReportDoc& document);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMenu* WindowMenu() const;
    void ShowLockKeys(const LockKeyState& state);
    void BuildMenus(int32_t resource);
    void BuildToolBar();
    void BuildStatusBar();
    void OnSubWindowActivated(QMdiSubWindow* window);
    // The menu for the current child frame; none current while frames are
    // open (the main window lost the activation) keeps the menu.
    void FollowCurrentChild();
    void AddChild(CChildFrame* child);
    CommandState CurrentState();

    CMainApp& app_;
    CMdiClientLogo* mdi_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QComboBox* database_ = nullptr;
    FrameWindowHandle handle_;
    bool registered_ = false;
    std::unique_ptr<CFrameCommands> frameCommands_;
    std::unique_ptr<TableCommandRouter> router_;
    int32_t menuResource_ = 0;
    std::vector<std::pair<QAction*, int32_t>> toolButtons_;
    std::optional<CommandState> stateOfUpdate_;
    LockKeyState lockKeys_;
    QLabel* lockPanes_[3] = {nullptr, nullptr, nullptr};
    QList<QAction*> windowList_;  // one state for a whole update
};
