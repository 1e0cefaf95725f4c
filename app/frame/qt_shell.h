// The Qt user-interface layer of the application object.
#pragma once

#include <QPointer>
#include <QString>
#include <memory>

#include "app/frame/app_shell.h"

class CMainApp;
class CMainFrame;
class CSplashWindow;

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

private:
    CMainApp& app_;
    QString executablePath_;
    std::unique_ptr<CMainFrame> frame_;
    std::unique_ptr<CSplashWindow> splash_;
};

// Installs the Qt prompt service, the message pump of the clock, the
// hand-over of appcomm requests to the UI thread and printkit's job
// printer. Call once the QApplication exists.
void InstallQtServices();
