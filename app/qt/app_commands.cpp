/*
 * Connects menu commands to the application object and condenses that object's state into the
 * values the enable rules need. State is computed afresh on each request from the current report
 * window, so nothing here has to be kept in step. Handlers are lambdas that hold references to the
 * application and the hooks, and they look up windows and settings when a command runs, not when
 * it is installed.
 */
#include "app/qt/app_commands.h"

#include <QObject>
#include <QWidget>

#include "app/qt/about_dialog.h"
#include "app/qt/options_sheet.h"
#include "app/qt/qt_services.h"
#include "foundation/application/edit_gen_doc.h"
#include "foundation/application/main_app.h"
#include "foundation/commands/command_ids.h"
#include "foundation/commands/edit_file.h"
#include "foundation/commands/options_sheet_logic.h"
#include "foundation/connection/server_connection.h"
#include "foundation/qt/connection_dialogs.h"

// --- command state and handlers ---------------------------------------------

CommandState AppCommandState(const CMainApp& app) {
    CommandState state;
    state.saveOnExit = app.saveOnExit != 0;
    const CReportDoc* report = app.currentReportWindow;
    if (report == nullptr) {
        // With no report window, the connection, selection and busy fields keep their defaults;
        // only saveOnExit and the kind of window are filled in.
        state.window = app.messagesWindow != nullptr ? CurrentWindow::Messages : CurrentWindow::None;
        return state;
    }
    state.window = CurrentWindow::Report;
    state.busy = report->IsBusy();
    state.sessionDialogOpen = report->IsDialogOpen();
    if (const CServerConnection* connection = report->GetConnection()) {
        state.connectionStatus = connection->GetStatus();
        state.pvcsConnection = CReportDoc::IsPvcsPseudoConnection(connection);
    }
    std::string selection;
    // Just the result is wanted here; the text itself is dropped.
    state.hasSelection = report->GetSelectedText(selection);
    return state;
}

namespace {

// Shows the options sheet at `page` and keeps app.optionsSheet pointing at it for as long as it
// lives.
void OpenOptions(CMainApp& app, int32_t page) {
    COptionsSheet* sheet = COptionsSheet::OpenAtPage(app, ListServers, page);
    // When the sheet already known comes back, its destroyed signal is connected already, and a
    // second connection would add nothing.
    if (app.optionsSheet != sheet) {
        app.optionsSheet = sheet;
        QObject::connect(sheet, &QObject::destroyed, [&app, sheet] {
            // An old sheet may be destroyed after a new one has taken its place, and must not
            // clear the newer pointer. `sheet` is only compared here, never followed, as the
            // object is on its way out.
            if (app.optionsSheet == sheet) {
                app.optionsSheet = nullptr;
            }
        });
    }
}

}  // namespace

void InstallAppCommands(CCommandTable& table, CMainApp& app, const FrameCommandHooks& hooks) {
    // File New takes two steps: the command calls OnNewConnection on the application, and this
    // handler supplies the dialogs for it.
    app.fileNewHandler = [&hooks](CMainApp& a) { RunAppFileNew(a, hooks); };
    table.SetHandler(cmd::kFileNew, [&app] { app.OnNewConnection(); });

    table.SetHandler(cmd::kEditFile, [&app] {
        EditFileRequest request;
        request.editor = app.externalEditor;
        // A busy window is not asked for its selection; the editor is then started with an empty
        // one.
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
        // The page is copied into the lambda, because `pages` is gone when this function returns.
        // The init-capture is needed as C++17 does not let a lambda capture a structured binding
        // by name.
        table.SetHandler(id, [&app, page = page] { OpenOptions(app, page); });
    }

    table.SetHandler(cmd::kSaveConfigurationNow, [&app] { app.SaveSettings(true); });
    table.SetHandler(cmd::kSaveConfigurationOnExit, [&app] { app.saveOnExit = app.saveOnExit != 0 ? 0 : 1; });
    table.SetHandler(cmd::kMessagesWindow, [&app] { app.OnMessagesWindow(); });
    // Decided once, at installation: a hook filled in later gets no handler here.
    if (hooks.runWhatsNew) {
        table.SetHandler(cmd::kWhatsNew, [&hooks] { hooks.runWhatsNew(); });
    }
    table.SetHandler(cmd::kAppAbout, [&hooks] {
        // The main window is asked for at each call, and null gives a box without a parent. The
        // constructor's default argument also runs each time, so the library is queried anew for
        // every About box.
        CAboutDialog about(hooks.mainWindow ? hooks.mainWindow() : nullptr);
        about.exec();
    });
}
