#include "foundation/commands/file_new.h"

CServerConnection* ChooseConnection(ConnectionChoiceHost& host) {
    if (CServerConnection* available = host.FindAvailableConnection()) {
        const ManagerAnswer answer = host.RunConnectionManager(available);
        if (answer.end == ManagerAnswer::End::Ok) {
            return answer.chosen != nullptr ? host.MakeChildCopy(answer.chosen) : nullptr;
        }
        if (answer.end != ManagerAnswer::End::New) {
            return nullptr;
        }
    }

    AppSettings& settings = host.Settings();
    CServerConnection* connection =
        host.NewRootConnection(LoginValues{settings.serverName, settings.userLogin, settings.password});
    if (connection == nullptr) {
        return nullptr;
    }
    if (!host.RunConnectionDialog(connection)) {
        host.DeleteConnection(connection);
        return nullptr;
    }
    if (settings.useSpecific == 0 || settings.serverName.empty()) {
        const LoginValues used = host.LoginOf(connection);
        settings.serverName = used.server;
        settings.userLogin = used.user;
        settings.password = used.password;
    }
    return connection;
}

FileNewResult RunFileNew(FileNewHost& host) {
    if (!host.MessagesWindowExists()) {
        host.OpenMessagesWindow();
    }
    const bool asked = host.AskConnection();
    if (asked) {
        if (host.ClientHostName().empty()) {
            const std::optional<std::string> name = host.RunClientIdDialog();
            if (!name) {
                return FileNewResult::NoConnection;
            }
            host.StoreClientHostName(*name);
        }
        if (!host.PvcsLoginPending()) {
            host.SetPresetConnection(ChooseConnection(host));
        } else if (CServerConnection* existing = host.PvcsReportConnection()) {
            host.SetPresetConnection(existing);
        } else {
            host.SetPresetConnection(host.NewPvcsConnection());
        }
    }

    CServerConnection* connection = host.PresetConnection();
    if (connection == nullptr) {
        // A report window always works on a connection.
        return FileNewResult::NoConnection;
    }
    if (host.PvcsLoginPending()) {
        bool opened = true;
        if (host.PvcsReportConnection() != nullptr) {
            host.RefreshPvcsReportWindow();
        } else {
            opened = host.OpenPvcsReportWindow();
            if (!opened && asked) host.DeleteConnection(connection);
        }
        host.ClearPvcsLoginPending();
        host.SetPresetConnection(nullptr);
        return opened ? FileNewResult::Opened : FileNewResult::Failed;
    }
    const bool opened = host.OpenReportWindow();
    host.SetPresetConnection(nullptr);
    if (!opened) {
        // What this command chose itself is not left behind; a preset
        // connection handed in by the caller stays the caller's.
        if (asked) {
            host.DeleteConnection(connection);
        }
        return FileNewResult::Failed;
    }
    return FileNewResult::Opened;
}
