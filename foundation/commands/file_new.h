// File New and the choice of a connection, over the application and its
// dialogs. The frame implements the hosts with the real windows; tests use
// fakes. Connections are only handed around here: whatever is done with
// one goes through the host.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/settings/app_settings.h"

class CServerConnection;

// What the Connection Manager answered.
struct ManagerAnswer {
    enum class End { Ok, New, Cancel };
    End end = End::Cancel;
    CServerConnection* chosen = nullptr;  // with Ok: the root connection chosen
};

struct LoginValues {
    std::string server;
    std::string user;
    std::string password;
};

class ConnectionChoiceHost {
public:
    virtual ~ConnectionChoiceHost() = default;
    // The first root connection with status 1, or null.
    virtual CServerConnection* FindAvailableConnection() = 0;
    // The Connection Manager on the root connections, `preselect` selected.
    virtual ManagerAnswer RunConnectionManager(CServerConnection* preselect) = 0;
    // A new child copy of `root` (null when it cannot be made).
    virtual CServerConnection* MakeChildCopy(CServerConnection* root) = 0;
    // A new root connection, not logged in (null when it cannot be made).
    virtual CServerConnection* NewRootConnection(const LoginValues& values) = 0;
    // The SQL Server Connection dialog on `connection`, which logs it in;
    // true when it ended with OK.
    virtual bool RunConnectionDialog(CServerConnection* connection) = 0;
    virtual void DeleteConnection(CServerConnection* connection) = 0;
    // The server, user and password of `connection`.
    virtual LoginValues LoginOf(CServerConnection* connection) = 0;
    // The settings holding "UseSpecific" and the remembered login.
    virtual AppSettings& Settings() = 0;
};

// An available root connection through the Connection Manager (a new child
// copy of the one chosen), else a new root connection logged in through the
// SQL Server Connection dialog, which is remembered unless fixed values are
// in use. Null when the user cancelled or the login failed.
CServerConnection* ChooseConnection(ConnectionChoiceHost& host);

class FileNewHost : public ConnectionChoiceHost {
public:
    virtual bool MessagesWindowExists() = 0;
    virtual void OpenMessagesWindow() = 0;
    // The application's ask-connection flag.
    virtual bool AskConnection() = 0;
    // The connectivity layer's client host name.
    virtual std::string ClientHostName() = 0;
    // Sets the layer's host name and writes "hostname" of "Global" in "tx.ini".
    virtual void StoreClientHostName(const std::string& name) = 0;
    // The Client Identification dialog: the name entered, or none on Cancel.
    virtual std::optional<std::string> RunClientIdDialog() = 0;
    virtual CServerConnection* PresetConnection() = 0;
    virtual void SetPresetConnection(CServerConnection* connection) = 0;
    // Opens a report window from the report template; the new window takes
    // the preset connection. False when it could not be opened (the
    // connection was then not taken).
    virtual bool OpenReportWindow() = 0;

    // After a PVCS login: File New opens the PVCS report window, or
    // refreshes the one that exists, instead of asking for a server.
    virtual bool PvcsLoginPending() { return false; }
    virtual void ClearPvcsLoginPending() {}
    // The PVCS report window's connection; null without that window.
    virtual CServerConnection* PvcsReportConnection() { return nullptr; }
    // A new PVCS pseudo-connection: server "PVCS", the PVCS session's user
    // id, an empty password; it never logs in.
    virtual CServerConnection* NewPvcsConnection() { return nullptr; }
    // The PVCS report window's connection takes the session's user id, its
    // title is refreshed and its report kind becomes PVCS.
    virtual void RefreshPvcsReportWindow() {}
    // A new report window on the preset connection, remembered as the PVCS
    // report window, of report kind PVCS. False when it could not be opened.
    virtual bool OpenPvcsReportWindow() { return false; }
};

enum class FileNewResult {
    Opened,        // a report window was opened on a connection
    NoConnection,  // no connection: nothing was opened
    Failed,        // the window could not be opened
};

// File New: opens the messages window when missing; with the ask-connection
// flag asks the client identification when the host name is empty and
// chooses a connection (after a PVCS login: the PVCS report window's, else a
// new PVCS pseudo-connection); then opens a report window on the preset
// connection (after a PVCS login: the PVCS report window, or refreshes the
// one that exists, and clears the pending login). Without a connection no
// window is opened. The preset connection is none afterwards.
FileNewResult RunFileNew(FileNewHost& host);
