// The commands that the program's subsystems add to the shell's table (Script
// Extraction, the sibling tools' requests and Send File, the Release Profile
// Manager, BCP Transfer and the PVCS commands where they are built), and the
// hosts they run in. The program and its command walk install the same set.
#pragma once

#include "app/main/extraction_host.h"
#include "app/main/sibling_host.h"
#include "app/sibling/sibling_requests.h"
#include "extract/qt/manager/manager_command.h"

class CMainApp;
class QtAppShell;

class ProgramCommands {
public:
    // Installs the commands in `shell`'s table; `app` takes the sibling
    // requests until this goes.
    ProgramCommands(CMainApp& app, QtAppShell& shell);
    ~ProgramCommands();

    ProgramCommands(const ProgramCommands&) = delete;
    ProgramCommands& operator=(const ProgramCommands&) = delete;

private:
    CMainApp& app_;
    AppExtractionHost extraction_;
    AppSiblingHost siblingHost_;
    SiblingRequests siblingRequests_;
    ProfileManagerCommand profileManager_;
};
