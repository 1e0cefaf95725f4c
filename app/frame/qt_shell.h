// The Qt user-interface layer of the application object.
#pragma once

#include <QPointer>
#include <QString>
#include <memory>

#include "app/qt/app_commands.h"
#include "foundation/application/app_shell.h"
#include "foundation/commands/command_table.h"

class CMainApp;
class CMainFrame;
class CSplashWindow;

// Besides the windows it holds the application's command table and gives
// the commands what they need of the frame (the dialogs' parent, new report
// windows, What's New), so that File New of the application runs the
// connection dialogs and the menus run the commands.
class QtAppShell : public AppShell {
public:
    QtAppShell(CMainApp& app, QString executablePath);
    ~QtAppShell() override;

    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    void InitCubeLibrary() override;
    void SetDialogLook(bool threeD) override;
    bool CreateMainFrame() override;
    WindowShow StartShow() override { return WindowShow::Normal; }
    void ApplyWindowSettings(const WindowSettings& window) override;
    void RepaintMainWindow() override;
    std::optional<FrameSnapshot> Snapshot() override;
    bool ShowSplash() override;
    void DestroySplash() override;
    bool CreateMessagesFrame(CErrorDoc& document) override;
    void ActivateMessagesFrame() override;
    void CloseMessagesFrame() override;
    void RunWhatsNew(bool startup) override;
    void ShowDatabaseName(const std::string& name) override;

    CMainFrame* MainFrame() const { return frame_.get(); }
    CCommandTable& Commands() { return commands_; }

private:
    CMainApp& app_;
    QString executablePath_;
    CCommandTable commands_;
    FrameCommandHooks hooks_;
    std::unique_ptr<CMainFrame> frame_;
    std::unique_ptr<CSplashWindow> splash_;
};

// Installs the Qt prompt service, the message pump of the clock (which
// offers key presses to the key waits of foundation/core), the hand-over of appcomm
// requests to the UI thread and printkit's job printer. Call once the
// QApplication exists.
void InstallQtServices();
