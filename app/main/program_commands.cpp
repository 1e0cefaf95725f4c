/*
 * Creates the hosts of the subsystems and enters their commands in the shell's table. The
 * constructor also makes the application pass sibling requests to this object, and the destructor
 * ends that.
 */
#include "app/main/program_commands.h"

#include "app/frame/main_frame.h"
#include "app/frame/qt_shell.h"
#include "app/sibling/sibling_commands.h"
#include "foundation/application/main_app.h"
#ifdef GANTRY_HAVE_BCP
#include "bcp/qt/bcp_commands.h"
#endif
#ifdef GANTRY_HAVE_PVCS
#include "pvcs/logic/pvcs_commands.h"
#include "pvcs/qt/build_dialogs.h"
#include "pvcs/qt/checkin_dialog.h"
#endif

// Members are built in the order of the header, not of this list. extraction_ has to stay declared
// before siblingHost_ and profileManager_, which are constructed from it, and siblingHost_ before
// siblingRequests_.
ProgramCommands::ProgramCommands(CMainApp& app, QtAppShell& shell)
    : app_(app),
      extraction_(app),
      siblingHost_(app, shell, extraction_),
      siblingRequests_(app, siblingHost_),
      profileManager_(app, extraction_) {
    InstallExtractionCommands(shell.Commands(), extraction_);
    // The requests of the sibling tools and the hand-over to the query tool.
    app.siblingService = &siblingRequests_;
    InstallSendFileCommand(shell.Commands(), app);
    InstallProfileManagerCommand(shell.Commands(), profileManager_);
#ifdef GANTRY_HAVE_BCP
    // The main frame is passed as a function, so it is looked up when needed and not at
    // installation.
    InstallBcpCommands(shell.Commands(), app, [&shell]() -> QWidget* { return shell.MainFrame(); });
#endif
#ifdef GANTRY_HAVE_PVCS
    InstallPvcsCommands(shell.Commands(), app);
    InstallPvcsCheckIn(shell.Commands(), app);
    InstallPvcsBuilds(shell.Commands(), app);
#endif
}

ProgramCommands::~ProgramCommands() {
    // Cleared only if it still points here, so that a service set by someone else in the meantime
    // is kept.
    if (app_.siblingService == &siblingRequests_) app_.siblingService = nullptr;
}
