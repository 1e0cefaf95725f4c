/*
 * Runs two menu commands on the report window that the host names as current. Both return without
 * a message when that window is missing or busy. Script extraction hands its session over to the
 * window and then opens a dialog on it, while the check-script command keeps its process on the
 * stack for the length of one dialog run.
 */
#include "extract/commands/extraction_commands.h"

#include <new>

#include "extract/check/check_script_process.h"
#include "extract/session/extraction_session.h"
#include "foundation/commands/command_ids.h"
#include "foundation/commands/command_table.h"
#include "foundation/core/app_message.h"
#include "winapi/prompt.h"

void RunScriptExtraction(ExtractionCommandHost& host) {
    ExtractionWindow* window = host.CurrentReportWindow();
    if (window == nullptr || window->IsBusy()) return;
    if (window->ReportKind() == 2) {
        host.RunFileNew();
        // File New may have changed the current window, so the host is asked again. Getting none,
        // or the same window back, means there is no new window to work on.
        ExtractionWindow* opened = host.CurrentReportWindow();
        if (opened == nullptr || opened->Is(*window)) return;
        window = opened;
        host.RepaintCurrentFrame();
    }
    // Kind 1 skips this block, so a session that is already attached is kept.
    if (window->ReportKind() == 0 || window->ReportKind() == 2) {
        std::unique_ptr<CExtractionSession> session(
            new (std::nothrow) CExtractionSession(window->Connection(), window->Report()));
        if (!session) {
            AppMessageBox(kNoMemoryForSession, MB_OK);
            return;
        }
        window->AttachSession(std::move(session));
    }
    host.IdlePass();
    if (!host.AskConnection() || window->Session() == nullptr) return;
    window->ClearScriptDatabase();
    if (!host.OpenExtractionDialog(*window->Session())) AppMessageBox(kNoMemoryForSession, MB_OK);
}

void RunDatabaseCheckScript(ExtractionCommandHost& host) {
    ExtractionWindow* window = host.CurrentReportWindow();
    // The connection is tested here because the next line dereferences it.
    if (window == nullptr || window->IsBusy() || window->Connection() == nullptr) return;
    CServerConnection& connection = *window->Connection();
    {
        CCheckScriptProcess process(connection, host.UseNames83());
        window->SetBusy(true);
        host.IdlePass();
        host.RunCheckScriptDialog(process);
        // The copy shares the login: a database chosen in the dialog is current until now.
        connection.UseDatabase(nullptr);
        window->SetBusy(false);
    }
}

void InstallExtractionCommands(CCommandTable& table, ExtractionCommandHost& host) {
    table.SetHandler(cmd::kScriptExtraction, [&host] { RunScriptExtraction(host); });
    table.SetHandler(cmd::kDatabaseCheckScript, [&host] { RunDatabaseCheckScript(host); });
}
