/*
 * Carries out the steps RunFileNew asks of its host by passing them to the application object, the
 * connectivity layer and modal dialogs. RunAppFileNew builds the host on the stack for one run;
 * the host holds only references, so the application and the hooks must outlive it. Connections
 * travel as raw pointers: some methods create them with new, and DeleteConnection destroys them.
 * The PVCS steps keep a report window of their own in the application object, next to the current
 * one.
 */
#include "foundation/qt/file_new_host.h"

#include <QApplication>
#include <QWidget>

#include "foundation/application/edit_gen_doc.h"
#include "foundation/application/main_app.h"
#include "foundation/commands/command_ids.h"
#include "foundation/connection/connectivity_layer.h"
#include "foundation/connection/server_connection.h"
#include "foundation/qt/app_dialogs.h"
#include "foundation/qt/connection_dialogs.h"
#include "foundation/settings/settings_store.h"
#include "winapi/profile.h"

AppFileNewHost::AppFileNewHost(CMainApp& app, const FrameCommandHooks& hooks) : app_(app), hooks_(hooks) {}

QWidget* AppFileNewHost::Parent() const {
    // The hook is tested first because calling an empty std::function throws; without it the
    // dialogs simply get no parent.
    return hooks_.mainWindow ? hooks_.mainWindow() : nullptr;
}

CServerConnection* AppFileNewHost::FindAvailableConnection() {
    return app_.FindAvailableConnection();
}

ManagerAnswer AppFileNewHost::RunConnectionManager(CServerConnection* preselect) {
    CConnectionManagerDialog dialog(app_.rootConnections, preselect, Parent());
    const int result = dialog.exec();
    if (result == QDialog::Accepted) {
        return {ManagerAnswer::End::Ok, dialog.GetChosen()};
    }
    // exec() can end with a third code besides Accepted and Rejected, so New has to be told apart
    // before the rest falls through to the default answer.
    if (result == cmd::kManagerNew) {
        return {ManagerAnswer::End::New, nullptr};
    }
    return {};
}

CServerConnection* AppFileNewHost::MakeChildCopy(CServerConnection* root) {
    return new CServerConnection(*root);
}

CServerConnection* AppFileNewHost::NewRootConnection(const LoginValues& values) {
    return new CServerConnection(values.server, values.user, values.password);
}

bool AppFileNewHost::RunConnectionDialog(CServerConnection* connection) {
    CConnectionDialog dialog(*connection, Parent());
    return dialog.exec() == QDialog::Accepted;
}

void AppFileNewHost::DeleteConnection(CServerConnection* connection) {
    delete connection;
}

LoginValues AppFileNewHost::LoginOf(CServerConnection* connection) {
    return {connection->GetServer(), connection->GetUser(), connection->GetPassword()};
}

AppSettings& AppFileNewHost::Settings() {
    return app_;
}

bool AppFileNewHost::MessagesWindowExists() {
    return app_.messagesWindow != nullptr;
}

void AppFileNewHost::OpenMessagesWindow() {
    app_.OnMessagesWindow();
}

bool AppFileNewHost::AskConnection() {
    return app_.askConnection == 1;
}

std::string AppFileNewHost::ClientHostName() {
    const CConnectivityLayer* layer = TheConnectivityLayer();
    return layer != nullptr ? layer->hostName : std::string();
}

void AppFileNewHost::StoreClientHostName(const std::string& name) {
    if (CConnectivityLayer* layer = TheConnectivityLayer()) {
        layer->hostName = name;
    }
    // The profile is written even when there is no layer to update.
    WritePrivateProfileStringA(kSectionGlobal, "hostname", name.c_str(), kSuiteProfile);
}

std::optional<std::string> AppFileNewHost::RunClientIdDialog() {
    CClientIdDialog dialog(Parent());
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.GetText();
}

CServerConnection* AppFileNewHost::PresetConnection() {
    return app_.presetConnection;
}

void AppFileNewHost::SetPresetConnection(CServerConnection* connection) {
    app_.presetConnection = connection;
}

bool AppFileNewHost::OpenReportWindow() {
    // An empty hook counts as a failure to open, so with the hooks of ActiveWindowHooks this
    // returns false.
    return hooks_.openReportWindow && hooks_.openReportWindow(app_);
}

bool AppFileNewHost::PvcsLoginPending() {
    return app_.pvcsLoginPending != 0;
}

void AppFileNewHost::ClearPvcsLoginPending() {
    app_.pvcsLoginPending = 0;
}

std::string AppFileNewHost::PvcsUserId() const {
    // Without a session the user name is empty, and NewPvcsConnection then builds its connection
    // with that empty name.
    return app_.pvcsSession ? app_.pvcsSession->GetUserId() : std::string();
}

CServerConnection* AppFileNewHost::PvcsReportConnection() {
    return app_.pvcsReportWindow != nullptr ? app_.pvcsReportWindow->GetConnection() : nullptr;
}

CServerConnection* AppFileNewHost::NewPvcsConnection() {
    return new CServerConnection("PVCS", PvcsUserId(), "");
}

void AppFileNewHost::RefreshPvcsReportWindow() {
    CReportDoc* window = app_.pvcsReportWindow;
    // There is nothing to refresh until the window exists and has a connection; both are
    // dereferenced below.
    if (window == nullptr || window->GetConnection() == nullptr) return;
    window->GetConnection()->SetUser(PvcsUserId());
    window->UpdateTitle();
    window->SetReportKind(CReportDoc::kKindPvcs, nullptr);
}

bool AppFileNewHost::OpenPvcsReportWindow() {
    // The new window is picked up from currentReportWindow. If opening reports success but leaves
    // that null, it still counts as failure, so pvcsReportWindow is not overwritten with null
    // here.
    if (!OpenReportWindow() || app_.currentReportWindow == nullptr) return false;
    app_.pvcsReportWindow = app_.currentReportWindow;
    app_.pvcsReportWindow->SetReportKind(CReportDoc::kKindPvcs, nullptr);
    return true;
}

FileNewResult RunAppFileNew(CMainApp& app, const FrameCommandHooks& hooks) {
    AppFileNewHost host(app, hooks);
    return RunFileNew(host);
}

const FrameCommandHooks& ActiveWindowHooks() {
    // Static, because a host keeps a reference to the hooks it is given. The lambda runs at each
    // call, so a dialog opens over the window that is active then, not the one active when the
    // hooks were made.
    static const FrameCommandHooks hooks{[] { return QApplication::activeWindow(); }, {}, {}};
    return hooks;
}
