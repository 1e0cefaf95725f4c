/*
 * Supplies the surroundings that the delta script run asks for, by driving the application object
 * and the extraction command host. Report windows and sessions are not created directly: the code
 * runs the ordinary File New and Script Extraction commands and then looks at which report window
 * is current. Flags on the application object steer those commands, so they are set just before a
 * command and put back right after it.
 */
#include "extract/qt/manager/delta_command.h"

#include <QApplication>

#include "bcp/logic/change_identification_logic.h"
#include "bcp/qt/assignment_dialogs.h"
#include "extract/commands/extraction_commands.h"
#include "extract/qt/manager/delta_dialogs.h"
#include "extract/qt/manager/manager_window.h"
#include "foundation/application/main_app.h"
#include "foundation/commands/file_new.h"
#include "foundation/connection/server_connection.h"
#include "foundation/qt/file_new_host.h"

DeltaCommandHost::DeltaCommandHost(CMainApp& app, ExtractionCommandHost& extraction)
    : app_(app), extraction_(extraction) {}

CServerConnection* DeltaCommandHost::ChooseConnection() {
    // As File New chooses: an available connection through the Connection
    // Manager (a child copy), or a new login.
    AppFileNewHost connections(app_, ActiveWindowHooks());
    return ::ChooseConnection(connections);
}

bool DeltaCommandHost::RunDeltaDialogs(CServerConnection& connection, ComparisonDatabaseForm& database,
                                       DeltaScriptForm& script) {
    // The short circuit matters: cancelling the first dialog means the second never opens, and the
    // result is false.
    return RunComparisonDatabaseDialog(connection, database) && RunDeltaScriptDialog(script);
}

void DeltaCommandHost::DeleteConnection(CServerConnection* connection) {
    delete connection;
}

void DeltaCommandHost::CloseManager() {
    if (window_ != nullptr) window_->CloseManager();
}

ExtractionWindow* DeltaCommandHost::OpenReportWindow(CServerConnection& connection) {
    ExtractionWindow* before = extraction_.CurrentReportWindow();
    // Both fields are shared with the whole application. They hold the given connection only while
    // File New runs; left set, they would also affect the next File New.
    app_.askConnection = 0;
    app_.presetConnection = &connection;
    extraction_.RunFileNew();
    app_.askConnection = 1;
    app_.presetConnection = nullptr;
    ExtractionWindow* after = extraction_.CurrentReportWindow();
    // A cancelled File New leaves the earlier window current, so a window counts as opened only if
    // none was there before or it differs from that one.
    const bool opened = after != nullptr && (before == nullptr || !after->Is(*before));
    if (opened && after->Connection() == &connection) return after;
    // From the call on, the connection belongs to this method or to the new window, so a caller
    // that gets null must not use or delete it again.
    delete &connection;  // no new window took it
    return nullptr;
}

void DeltaCommandHost::RepaintReport(ExtractionWindow&) {
    extraction_.RepaintCurrentFrame();
}

// The report document keeps no name of a last output file: Edit File opens
// what the script runs name.
void DeltaCommandHost::SetLastOutputFile(ExtractionWindow&, const std::string&) {}

CExtractionSession* DeltaCommandHost::AttachSession(ExtractionWindow&) {
    // The flag is down only for this one command, and is raised again before the result is
    // examined.
    app_.askConnection = 0;
    RunScriptExtraction(extraction_);
    app_.askConnection = 1;
    ExtractionWindow* window = extraction_.CurrentReportWindow();
    return window != nullptr ? window->Session() : nullptr;
}

bool DeltaCommandHost::AskAssignments(CBcpJob& job, const std::vector<CBcpColumn>& previous) {
    ChangeIdentificationLogic model(job, previous);
    CChangeIdentificationDialog dialog(model, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

void DeltaCommandHost::HandOverScripts(const std::vector<std::string>& files, CServerConnection& connection,
                                       const std::string& database) {
    app_.SendFilesToQueryTool(connection, files, database.c_str());
}

int32_t& DeltaCommandHost::ExecuteScripts() {
    return app_.reverse.executeScripts;
}
