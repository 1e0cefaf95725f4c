// The Release Profile Manager command: raises the one manager window or
// creates it; the application object holds it until it closes. Start
// Extraction(s) opens its report window through File New and attaches an
// extraction session without its dialog.
#pragma once

#include <memory>

#include "extract/qt/manager/delta_command.h"

class CCommandTable;
class CMainApp;
class ExtractionCommandHost;
class SessionExtractionRun;
class ProfileExtractionRun;

class ProfileManagerCommand {
public:
    ProfileManagerCommand(CMainApp& app, ExtractionCommandHost& extraction);
    ~ProfileManagerCommand();

    void Run();
    // File New, then the Script Extraction command with the ask-connection
    // flag cleared; the run over the new window's session, or null.
    ProfileExtractionRun* OpenRun();
    // Build Delta Scripts of the manager window; the query tool's hand-over
    // is connected here.
    DeltaCommandHost& Delta() { return delta_; }

private:
    CMainApp& app_;
    ExtractionCommandHost& extraction_;
    std::unique_ptr<SessionExtractionRun> run_;
    DeltaCommandHost delta_;
};

// Gives the table's Release Profile Manager command its handler; `command`
// must outlive the table's use of it.
void InstallProfileManagerCommand(CCommandTable& table, ProfileManagerCommand& command);
