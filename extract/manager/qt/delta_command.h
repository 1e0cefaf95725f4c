// The program around Build Delta Scripts: the connection of File New, the
// report window and its session, the change identification dialog, and two
// entries that other parts of the program connect: the delta dialogs
// ("Comparison Database" and "Delta Script Generation") and the hand-over of
// scripts to the query tool.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "extract/manager/delta_scripts.h"

class CMainApp;
class CProfileManagerDialog;
class ExtractionCommandHost;

class DeltaCommandHost : public DeltaScriptsHost {
public:
    using RunDialogs = std::function<bool(CServerConnection&, ComparisonDatabaseForm&, DeltaScriptForm&)>;
    using HandOver = std::function<void(const std::vector<std::string>&, CServerConnection&, const std::string&)>;

    DeltaCommandHost(CMainApp& app, ExtractionCommandHost& extraction);

    // The manager window the command closes (not owned; null once it went).
    void SetManagerWindow(CProfileManagerDialog* window) { window_ = window; }

    // The delta dialogs run modally; until they are connected the command
    // ends there as if they were cancelled, and nothing is written.
    RunDialogs runDialogs;
    // The query tool's hand-over; until it is connected the scripts stay
    // where they were written.
    HandOver handOver;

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
    bool UseNames83() const override;

private:
    CMainApp& app_;
    ExtractionCommandHost& extraction_;
    CProfileManagerDialog* window_ = nullptr;
};
