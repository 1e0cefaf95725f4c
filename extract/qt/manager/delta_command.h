// The program around Build Delta Scripts: the connection of File New, the
// delta dialogs ("Comparison Database", then "Delta Script Generation"), the
// report window and its session, the change identification dialog, and the
// hand-over of scripts to the query tool, an entry that the sibling-tool
// requests connect.
#pragma once

#include <string>
#include <vector>

#include "extract/logic/manager/delta_scripts.h"

class CMainApp;
class CProfileManagerDialog;
class ExtractionCommandHost;

class DeltaCommandHost : public DeltaScriptsHost {
public:
    DeltaCommandHost(CMainApp& app, ExtractionCommandHost& extraction);

    // The manager window the command closes (not owned; null once it went).
    void SetManagerWindow(CProfileManagerDialog* window) { window_ = window; }

    CServerConnection* ChooseConnection() override;
    bool RunDeltaDialogs(CServerConnection& connection, ComparisonDatabaseForm& database,
                         DeltaScriptForm& script) override;
    void DeleteConnection(CServerConnection* connection) override;
    void CloseManager() override;
    ExtractionWindow* OpenReportWindow(CServerConnection& connection) override;
    void RepaintReport(ExtractionWindow& window) override;
    void SetLastOutputFile(ExtractionWindow& window, const std::string& name) override;
    CExtractionSession* AttachSession(ExtractionWindow& window) override;
    bool AskAssignments(CBcpJob& job, const std::vector<CBcpColumn>& previous) override;
    void HandOverScripts(const std::vector<std::string>& files, CServerConnection& connection,
                         const std::string& database) override;
    int32_t& ExecuteScripts() override;

private:
    CMainApp& app_;
    ExtractionCommandHost& extraction_;
    CProfileManagerDialog* window_ = nullptr;
};
