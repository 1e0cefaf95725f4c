#include "extract/commands/extraction_commands.h"

#include <new>

#include "app/commands/command_ids.h"
#include "app/commands/command_table.h"
#include "app/core/app_message.h"
#include "extract/session/extraction_session.h"
#include "winapi/prompt.h"

void RunScriptExtraction(ExtractionCommandHost& host) {
    ExtractionWindow* window = host.CurrentReportWindow();
    if (window == nullptr || window->IsBusy()) return;
    if (window->ReportKind() == 2) {
        host.RunFileNew();
        ExtractionWindow* opened = host.CurrentReportWindow();
        if (opened == nullptr || opened->Is(*window)) return;
        window = opened;
        host.RepaintCurrentFrame();
    }
    if (window->ReportKind() == 0 || window->ReportKind() == 2) {
        std::unique_ptr<CExtractionSession> session(new (std::nothrow)
                                                        CExtractionSession(window->Connection(), window->Report()));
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

void InstallExtractionCommands(CCommandTable& table, ExtractionCommandHost& host) {
    table.SetHandler(cmd::kScriptExtraction, [&host] { RunScriptExtraction(host); });
}
