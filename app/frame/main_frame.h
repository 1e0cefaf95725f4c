// The MDI main window: tool bar with the database box, status bar, the MDI
// area with the report and messages frames, and the receiver of the
// requests of the sibling tools.
#pragma once

#include <QMainWindow>
#include <QMdiSubWindow>
#include <functional>
#include <memory>

#include "app/settings/window_geometry.h"
#include "winapi/window.h"

class CEditGenDoc;
class CEditGenView;
class CErrorDoc;
class CMainApp;
class CMainFrame;
class CReportDoc;
class QComboBox;
class QMdiArea;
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
    explicit CMainFrame(CMainApp& app);
    ~CMainFrame() override;

    // Registers the window with appcomm; false on failure.
    bool Create();

    QMdiArea* MdiArea() const { return mdi_; }
    QToolBar* ToolBar() const { return toolBar_; }
    void ShowDatabaseName(const QString& name);
    QString DatabaseName() const;

    // The frames of the documents. The messages frame opens minimised
    // unless "MessageWindow" is 1, across the bottom of the MDI area.
    CChildFrame* AddMessagesFrame(CErrorDoc& document);
    CChildFrame* AddReportFrame(CReportDoc& document);
    CChildFrame* MessagesFrame() const;
    void ActivateMessagesFrame();

    FrameSnapshot Snapshot() const;
    HWND Handle() { return &handle_; }

    // The requests of the sibling tools (module name, block); until they
    // are served, they are not answered.
    std::function<bool(const char* module, unsigned char* block)> requestHandler;
    void OnCallProcedure(WPARAM module, LPARAM block);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildToolBar();
    void BuildStatusBar();
    void OnSubWindowActivated(QMdiSubWindow* window);
    CEditGenView* ActiveView() const;

    CMainApp& app_;
    QMdiArea* mdi_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QComboBox* database_ = nullptr;
    FrameWindowHandle handle_;
    bool registered_ = false;
};
