/*
 * Carries the BCP Transfer command from the menu to an open dialog. The installed handler runs
 * RunBcpTransfer, which finds or makes the session of the current report window, installs the
 * settings and shows the dialog over a BcpSessionTransfer that forwards to that session. A null
 * result at any stage ends the command without a dialog. The report window's dialog-open flag is
 * raised just before the dialog is shown and lowered by its onClosed callback.
 */
#include "bcp/qt/bcp_commands.h"

#include <new>

#include "bcp/bcp_session.h"
#include "bcp/bcp_settings.h"
#include "bcp/logic/release_tables.h"
#include "bcp/qt/transfer_dialog.h"
#include "foundation/application/edit_gen_doc.h"
#include "foundation/commands/command_ids.h"
#include "foundation/connection/server_connection.h"
#include "foundation/core/app_message.h"
#include "winapi/prompt.h"

// Dereferences without a test: the session must have a connection. AttachBcpSession makes a
// session only after it has found one.
CServerConnection& BcpSessionTransfer::Connection() {
    return *session_.GetConnection();
}
CBcpProfile& BcpSessionTransfer::JobList() {
    return session_.GetJobList();
}
int BcpSessionTransfer::CheckJobs() {
    return session_.CheckJobs();
}
int BcpSessionTransfer::RunJobs() {
    return session_.RunJobs();
}

void InstallBcpSettings(const AppSettings& settings) {
    BcpSettings bcp;
    bcp.calculateRowCount = settings.bcp.calculateRowCount;
    bcp.filePreviewSize = settings.bcp.filePreviewSize;
    // This one comes from the general settings and not from their bcp section. The integer
    // switches count as on for any value but 0.
    bcp.useNames83 = settings.useNames83 != 0;
    bcp.promptOverwrites = settings.bcp.promptOverwrites != 0;
    bcp.promptTableDumps = settings.bcp.promptTableDumps != 0;
    bcp.useInternalConvert = settings.bcp.useInternalConvert != 0;
    bcp.globalScale = settings.bcp.globalScale != 0;
    SetBcpSettings(bcp);
}

TransferOptions TransferOptionsOf(const AppSettings& settings) {
    TransferOptions options;
    options.defaultFormat = settings.bcp.defaultFormat;
    options.promptEmptyTables = settings.bcp.promptEmtyTables != 0;
    options.promptNewFile = settings.bcp.promptNewFile != 0;
    options.newJobDetails = settings.bcp.newJobDetails != 0;
    return options;
}

CBcpSession* AttachBcpSession(CMainApp& app) {
    CReportDoc* report = app.currentReportWindow;
    if (report == nullptr || report->IsBusy()) return nullptr;
    if (report->GetReportKind() == CReportDoc::kKindExtraction) {
        // A window keeps its one kind: the BCP session goes to a new window.
        app.OnNewConnection();
        // The call above may end without a new window. No current window, or still the same one,
        // means there is nowhere to put the session.
        if (app.currentReportWindow == nullptr || app.currentReportWindow == report) return nullptr;
        report = app.currentReportWindow;
    }
    if (report->GetReportKind() == CReportDoc::kKindBcp)
        return dynamic_cast<CBcpSession*>(report->GetSession());
    if (report->GetReportKind() != CReportDoc::kKindNone) return nullptr;
    CServerConnection* connection = report->GetConnection();
    if (connection == nullptr) return nullptr;
    // Only informs the user; the session is made all the same.
    if (!connection->LayerMatchesServer()) AppMessageBox(kNoNativeBcpText, MB_OK | MB_ICONINFORMATION);
    // The nothrow form returns null on failure, which the test below needs in order to show its
    // message.
    auto* session = new (std::nothrow) CBcpSession(connection, report);
    if (session == nullptr) {
        AppMessageBox(kBcpSessionMemoryText, MB_OK | MB_ICONSTOP);
        return nullptr;
    }
    report->SetReportKind(CReportDoc::kKindBcp, session);
    return session;
}

CBcpTransferDialog* RunBcpTransfer(CMainApp& app, QWidget* parent) {
    CBcpSession* session = AttachBcpSession(app);
    if (session == nullptr) return nullptr;
    app.OnIdle(0);
    if (app.askConnection != 1) return nullptr;
    // Read only now, because AttachBcpSession may have made a new window the current one.
    CReportDoc* report = app.currentReportWindow;
    InstallBcpSettings(app);
    // Static because the dialog is modeless and keeps using the tables after this function has
    // returned. All dialogs opened here share the one object.
    static ReleaseProfileTables releaseProfiles;
    auto* dialog =
        new (std::nothrow) CBcpTransferDialog(std::make_unique<BcpSessionTransfer>(*session),
                                              TransferOptionsOf(app), false, &releaseProfiles, parent);
    if (dialog == nullptr) {
        AppMessageBox(kBcpSessionMemoryText, MB_OK | MB_ICONSTOP);
        return nullptr;
    }
    // The window cannot close, nor open another session dialog, until the
    // dialog is closed or its job list has run.
    report->SetDialogOpen(true);
    dialog->onClosed = [report] { report->SetDialogOpen(false); };
    dialog->show();
    return dialog;
}

void InstallBcpCommands(CCommandTable& table, CMainApp& app, std::function<QWidget*()> parent) {
    // The parent function is copied and called anew at each use of the command, so it can give a
    // different widget each time. An empty function gives a null parent.
    table.SetHandler(cmd::kBcpTransfer, [&app, parent] { RunBcpTransfer(app, parent ? parent() : nullptr); });
}
