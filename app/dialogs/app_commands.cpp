/*
 * Connects the menu commands to the application object and the Qt dialogs. InstallAppCommands
 * fills the command table with handlers; File New builds an AppFileNewHost for one run, and
 * RunFileNew makes its decisions through that host. The host keeps no state of its own: it reads
 * and writes the application object, the connectivity layer and the hooks of the frame.
 * AppCommandState goes the other way and condenses the current window into the values that decide
 * which commands are enabled.
 */
#include "app/dialogs/app_commands.h"

#include <QObject>
#include <QWidget>

#include "app/commands/command_ids.h"
#include "app/commands/edit_file.h"
#include "app/commands/options_sheet_logic.h"
#include "app/connection/connectivity_layer.h"
#include "app/connection/server_connection.h"
#include "app/dialogs/about_dialog.h"
#include "app/dialogs/app_dialogs.h"
#include "app/dialogs/connection_dialogs.h"
#include "app/dialogs/options_sheet.h"
#include "app/dialogs/qt_services.h"
#include "app/frame/edit_gen_doc.h"
#include "app/frame/main_app.h"
#include "app/settings/settings_store.h"
#include "winapi/profile.h"

// --- AppFileNewHost ----------------------------------------------------------

AppFileNewHost::AppFileNewHost(CMainApp& app, const FrameCommandHooks& hooks) : app_(app), hooks_(hooks) {}

// An empty std::function throws when called, so the hook is tested first; without it the dialogs
// simply have no parent.
QWidget* AppFileNewHost::Parent() const { return hooks_.mainWindow ? hooks_.mainWindow() : nullptr; }

CServerConnection* AppFileNewHost::FindAvailableConnection() { return app_.FindAvailableConnection(); }

ManagerAnswer AppFileNewHost::RunConnectionManager(CServerConnection* preselect) {
    CConnectionManagerDialog dialog(app_.rootConnections, preselect, Parent());
    const int result = dialog.exec();
    if (result == QDialog::Accepted) {
        return {ManagerAnswer::End::Ok, dialog.GetChosen()};
    }
    // The dialog ends with its own result code when the user wants a new connection. Any result
    // other than this one and Accepted yields a default answer with no connection chosen.
    if (result == cmd::kManagerNew) {
        return {ManagerAnswer::End::New, nullptr};
    }
    return {};
}

// The copy is allocated with new and belongs to the caller, as with NewRootConnection and
// NewPvcsConnection; DeleteConnection is the matching release.
CServerConnection* AppFileNewHost::MakeChildCopy(CServerConnection* root) { return new CServerConnection(*root); }

CServerConnection* AppFileNewHost::NewRootConnection(const LoginValues& values) {
    return new CServerConnection(values.server, values.user, values.password);
}

// The dialog works on the connection itself, so the pointer must not be null.
bool AppFileNewHost::RunConnectionDialog(CServerConnection* connection) {
    CConnectionDialog dialog(*connection, Parent());
    return dialog.exec() == QDialog::Accepted;
}

void AppFileNewHost::DeleteConnection(CServerConnection* connection) { delete connection; }

LoginValues AppFileNewHost::LoginOf(CServerConnection* connection) {
    return {connection->GetServer(), connection->GetUser(), connection->GetPassword()};
}

// The settings are the application object itself seen through its AppSettings side, so changes
// take effect there at once.
AppSettings& AppFileNewHost::Settings() { return app_; }

bool AppFileNewHost::MessagesWindowExists() { return app_.messagesWindow != nullptr; }

void AppFileNewHost::OpenMessagesWindow() { app_.OnMessagesWindow(); }

// Only the value 1 means yes; any other number counts as no.
bool AppFileNewHost::AskConnection() { return app_.askConnection == 1; }

std::string AppFileNewHost::ClientHostName() {
    const CConnectivityLayer* layer = TheConnectivityLayer();
    return layer != nullptr ? layer->hostName : std::string();
}

void AppFileNewHost::StoreClientHostName(const std::string& name) {
    if (CConnectivityLayer* layer = TheConnectivityLayer()) {
        layer->hostName = name;
    }
    // The name is written to the profile even when there is no connectivity layer to take it.
    WritePrivateProfileStringA(kSectionGlobal, "hostname", name.c_str(), kSuiteProfile);
}

// nullopt means the dialog was cancelled; a text that was accepted empty comes back as an empty
// string, so the caller can tell the two apart.
std::optional<std::string> AppFileNewHost::RunClientIdDialog() {
    CClientIdDialog dialog(Parent());
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.GetText();
}

CServerConnection* AppFileNewHost::PresetConnection() { return app_.presetConnection; }

void AppFileNewHost::SetPresetConnection(CServerConnection* connection) { app_.presetConnection = connection; }

// A missing hook gives the same false as a window that could not be opened.
bool AppFileNewHost::OpenReportWindow() { return hooks_.openReportWindow && hooks_.openReportWindow(app_); }

bool AppFileNewHost::PvcsLoginPending() { return app_.pvcsLoginPending != 0; }

void AppFileNewHost::ClearPvcsLoginPending() { app_.pvcsLoginPending = 0; }

std::string AppFileNewHost::PvcsUserId() const { return app_.pvcsSession ? app_.pvcsSession->GetUserId() : std::string(); }

CServerConnection* AppFileNewHost::PvcsReportConnection() {
    return app_.pvcsReportWindow != nullptr ? app_.pvcsReportWindow->GetConnection() : nullptr;
}

CServerConnection* AppFileNewHost::NewPvcsConnection() { return new CServerConnection("PVCS", PvcsUserId(), ""); }

void AppFileNewHost::RefreshPvcsReportWindow() {
    CReportDoc* window = app_.pvcsReportWindow;
    // With no PVCS window, or one without a connection, there is nothing to refresh.
    if (window == nullptr || window->GetConnection() == nullptr) return;
    // The user id is changed in the connection the window already holds, before the title and the
    // report are renewed, so neither step runs with the previous user still set.
    window->GetConnection()->SetUser(PvcsUserId());
    window->UpdateTitle();
    window->SetReportKind(CReportDoc::kKindPvcs, nullptr);
}

bool AppFileNewHost::OpenPvcsReportWindow() {
    // The hook returns no window, so the new one is picked up as the current report window. It
    // must therefore have become current by the time the hook returns; success with no current
    // window counts as failure.
    if (!OpenReportWindow() || app_.currentReportWindow == nullptr) return false;
    app_.pvcsReportWindow = app_.currentReportWindow;
    app_.pvcsReportWindow->SetReportKind(CReportDoc::kKindPvcs, nullptr);
    return true;
}

FileNewResult RunAppFileNew(CMainApp& app, const FrameCommandHooks& hooks) {
    // The host lives only for this run, so nothing may hold on to it afterwards.
    AppFileNewHost host(app, hooks);
    return RunFileNew(host);
}

// --- command state and handlers ---------------------------------------------

CommandState AppCommandState(const CMainApp& app) {
    CommandState state;
    state.saveOnExit = app.saveOnExit != 0;
    const CReportDoc* report = app.currentReportWindow;
    if (report == nullptr) {
        // Without a report window only saveOnExit and the window kind are filled in; busy,
        // connection and selection keep their defaults.
        state.window = app.messagesWindow != nullptr ? CurrentWindow::Messages : CurrentWindow::None;
        return state;
    }
    state.window = CurrentWindow::Report;
    state.busy = report->IsBusy();
    state.sessionDialogOpen = report->IsDialogOpen();
    // A report may have no connection; the status and the PVCS flag then keep their defaults.
    if (const CServerConnection* connection = report->GetConnection()) {
        state.connectionStatus = connection->GetStatus();
        state.pvcsConnection = CReportDoc::IsPvcsPseudoConnection(connection);
    }
    // The text itself is thrown away; only whether there is a selection matters here.
    std::string selection;
    state.hasSelection = report->GetSelectedText(selection);
    return state;
}

namespace {

void OpenOptions(CMainApp& app, int32_t page) {
    COptionsSheet* sheet = COptionsSheet::OpenAtPage(app, ListServers, page);
    // OpenAtPage can return the sheet that is already open. Comparing first keeps a second
    // destroyed handler from being attached each time another page is chosen.
    if (app.optionsSheet != sheet) {
        app.optionsSheet = sheet;
        // The sheet clears its own entry when it goes, but only if the entry still names it, so a
        // sheet opened later is not forgotten. The lambda holds app by reference, so app has to
        // outlive the sheet.
        QObject::connect(sheet, &QObject::destroyed, [&app, sheet] {
            if (app.optionsSheet == sheet) {
                app.optionsSheet = nullptr;
            }
        });
    }
}

}  // namespace

void InstallAppCommands(CCommandTable& table, CMainApp& app, const FrameCommandHooks& hooks) {
    app.fileNewHandler = [&hooks](CMainApp& a) { RunAppFileNew(a, hooks); };
    table.SetHandler(cmd::kFileNew, [&app] { app.OnNewConnection(); });

    table.SetHandler(cmd::kEditFile, [&app] {
        EditFileRequest request;
        request.editor = app.externalEditor;
        // A busy report is not asked for its selection; the editor request then goes out with an
        // empty one.
        if (app.currentReportWindow != nullptr && !app.currentReportWindow->IsBusy()) {
            app.currentReportWindow->GetSelectedText(request.selection);
        }
        QtProgramLauncher launcher;
        RunEditFile(request, launcher);
    });

    const std::pair<int32_t, int32_t> pages[] = {{cmd::kOptionsConnection, options::kConnection},
                                                 {cmd::kOptionsScriptExtraction, options::kScriptExtraction},
                                                 {cmd::kOptionsBcpTransfer, options::kBcpTransfer},
                                                 {cmd::kOptionsPvcs, options::kPvcs},
                                                 {cmd::kOptionsGeneral, options::kGeneral}};
    for (const auto& [id, page] : pages) {
        // The page is copied into the lambda because the pages array ends with this function while
        // the handler lives on. The explicit page = page is needed since a structured binding
        // cannot be captured by name before C++20.
        table.SetHandler(id, [&app, page = page] { OpenOptions(app, page); });
    }

    table.SetHandler(cmd::kSaveConfigurationNow, [&app] { app.SaveSettings(true); });
    // Any nonzero value counts as on and switches to 0, so after the first use the setting is 0 or
    // 1.
    table.SetHandler(cmd::kSaveConfigurationOnExit, [&app] { app.saveOnExit = app.saveOnExit != 0 ? 0 : 1; });
    table.SetHandler(cmd::kMessagesWindow, [&app] { app.OnMessagesWindow(); });
    // Without the hook no handler is set, so What's New stays disabled instead of calling an empty
    // function.
    if (hooks.runWhatsNew) {
        table.SetHandler(cmd::kWhatsNew, [&hooks] { hooks.runWhatsNew(); });
    }
    table.SetHandler(cmd::kAppAbout, [&hooks] {
        // The parent is asked for when the command runs, not at installation, so the main window
        // may be created later.
        CAboutDialog about(hooks.mainWindow ? hooks.mainWindow() : nullptr);
        about.exec();
    });
}
