/*
 * Checks in turn for a report window, its connection, a selection and a file name in it, and
 * answers 0 at the first one missing, before the application's hand-over is called.
 */
#include "app/sibling/sibling_commands.h"

#include <string>

#include "foundation/application/edit_gen_doc.h"
#include "foundation/application/main_app.h"
#include "foundation/commands/command_ids.h"
#include "foundation/commands/command_table.h"
#include "foundation/commands/edit_file.h"

int RunSendFileToQueryTool(CMainApp& app) {
    CReportDoc* window = app.currentReportWindow;
    if (window == nullptr || window->GetConnection() == nullptr) return 0;
    std::string selection;
    if (!window->GetSelectedText(selection)) return 0;
    const std::string file = SelectedFileName(selection);
    if (file.empty()) return 0;
    return app.SendFileToQueryTool(*window->GetConnection(), file, window->GetScriptDatabase());
}

void InstallSendFileCommand(CCommandTable& table, CMainApp& app) {
    // The handler drops the command's 0 or 1, so a refusal here shows nothing by itself.
    table.SetHandler(cmd::kSendFileToQueryTool, [&app] { RunSendFileToQueryTool(app); });
}
