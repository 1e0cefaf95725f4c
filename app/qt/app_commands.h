// The application's commands wired to the application object and the
// dialogs: File New with the connection dialogs, Edit File, the options
// sheet, the configuration commands, Messages and Errors, What's New and
// About. The frame builds its menu bar with BuildMainMenu over a
// TableCommandRouter on the same table.
#pragma once

#include "foundation/commands/command_table.h"
#include "foundation/qt/file_new_host.h"

class CMainApp;

// The state the enable rules read, from the application's current report window.
CommandState AppCommandState(const CMainApp& app);

// Sets the handlers of the commands built so far (the others stay
// disabled) and makes File New of the application run through the
// dialogs. `table` and `hooks` must outlive the application's use of them.
void InstallAppCommands(CCommandTable& table, CMainApp& app, const FrameCommandHooks& hooks);
