// File New's host over the application object and the shared dialogs: the
// Connection Manager, the login and the client identification dialogs. The
// frame's commands and the subsystems' commands that choose a connection
// the way File New does run through it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/commands/file_new.h"

class CMainApp;
class QWidget;

// What the frame gives the commands.
struct FrameCommandHooks {
    // The parent of the modal dialogs (the main window); may be null.
    std::function<QWidget*()> mainWindow;
    // Opens a new report window from the report template; its document
    // takes the application's preset connection (CReportDoc::OnNewDocument).
    // False when it could not be opened.
    std::function<bool(CMainApp&)> openReportWindow;
    // The What's New window, modal, in menu mode.
    std::function<void()> runWhatsNew;
};

// File New's host: the application object, the connectivity layer and the
// connection and client identification dialogs.
class AppFileNewHost : public FileNewHost {
public:
    AppFileNewHost(CMainApp& app, const FrameCommandHooks& hooks);

    CServerConnection* FindAvailableConnection() override;
    ManagerAnswer RunConnectionManager(CServerConnection* preselect) override;
    CServerConnection* MakeChildCopy(CServerConnection* root) override;
    CServerConnection* NewRootConnection(const LoginValues& values) override;
    bool RunConnectionDialog(CServerConnection* connection) override;
    void DeleteConnection(CServerConnection* connection) override;
    LoginValues LoginOf(CServerConnection* connection) override;
    AppSettings& Settings() override;

    bool MessagesWindowExists() override;
    void OpenMessagesWindow() override;
    bool AskConnection() override;
    std::string ClientHostName() override;
    void StoreClientHostName(const std::string& name) override;
    std::optional<std::string> RunClientIdDialog() override;
    CServerConnection* PresetConnection() override;
    void SetPresetConnection(CServerConnection* connection) override;
    bool OpenReportWindow() override;

    bool PvcsLoginPending() override;
    void ClearPvcsLoginPending() override;
    CServerConnection* PvcsReportConnection() override;
    CServerConnection* NewPvcsConnection() override;
    void RefreshPvcsReportWindow() override;
    bool OpenPvcsReportWindow() override;

private:
    std::string PvcsUserId() const;

    QWidget* Parent() const;

    CMainApp& app_;
    const FrameCommandHooks& hooks_;
};

// File New of `app` through the dialogs.
FileNewResult RunAppFileNew(CMainApp& app, const FrameCommandHooks& hooks);

// The hooks of a subsystem's command that chooses a connection as File New
// does: the dialogs open over the active window; no report window is opened.
const FrameCommandHooks& ActiveWindowHooks();
