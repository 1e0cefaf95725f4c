// The application's commands wired to the application object and the
// dialogs: File New with the connection dialogs, Edit File, the options
// sheet, the configuration commands, Messages and Errors, What's New and
// About. The frame builds its menu bar with BuildMainMenu over a
// TableCommandRouter on the same table.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/commands/command_table.h"
#include "app/commands/file_new.h"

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

// The state the enable rules read, from the application's current report window.
CommandState AppCommandState(const CMainApp& app);

// Sets the handlers of the commands built so far (the others stay
// disabled) and makes File New of the application run through the
// dialogs. `table` and `hooks` must outlive the application's use of them.
void InstallAppCommands(CCommandTable& table, CMainApp& app, const FrameCommandHooks& hooks);
