// The main menu's BCP Transfer command: on the current report window it
// attaches a BCP session (a new report window first when the window holds
// an extraction) and opens the modeless BCP Data Transfer dialog on it,
// with the window's dialog-open flag set until the dialog closes.
#pragma once

#include <QWidget>
#include <functional>

#include "bcp/logic/transfer_logic.h"
#include "foundation/application/main_app.h"
#include "foundation/commands/command_table.h"

class CBcpSession;
class CBcpTransferDialog;

inline constexpr const char* kNoNativeBcpText =
    "The Database Connectivity Layer currently loaded\n(see Message Window) doesn't support Native BCP "
    "transfer\nwith the Server you are connected to.\n\nGantry requires a SQL Server-matched Db-Library\nin "
    "order to activate the Native BCP mode.";
inline constexpr const char* kBcpSessionMemoryText = "Insufficient memory for a new BCP Session !";

// The dialog's session over a BCP session.
class BcpSessionTransfer : public TransferSession {
public:
    explicit BcpSessionTransfer(CBcpSession& session) : session_(session) {}
    CServerConnection& Connection() override;
    CBcpProfile& JobList() override;
    int CheckJobs() override;
    int RunJobs() override;

private:
    CBcpSession& session_;
};

// The options of section "BCP Transfer" that the jobs, profiles, runs and
// the dialog read, from the application's settings.
void InstallBcpSettings(const AppSettings& settings);
TransferOptions TransferOptionsOf(const AppSettings& settings);

// The current report window's BCP session, made when the window has none
// (after File New when the window holds an extraction); null when the
// command ends there.
CBcpSession* AttachBcpSession(CMainApp& app);

// The whole command; the dialog opens over `parent` and is returned (null
// when none opened).
CBcpTransferDialog* RunBcpTransfer(CMainApp& app, QWidget* parent);

// Sets the handler of BCP Transfer. `table` and `app` must outlive the
// table's use; `parent` gives the dialog's parent (may give null).
void InstallBcpCommands(CCommandTable& table, CMainApp& app, std::function<QWidget*()> parent);
