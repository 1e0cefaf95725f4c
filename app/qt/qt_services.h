// The Qt sides of the program's services, installed once at start.
#pragma once

#include <string>

#include "foundation/commands/edit_file.h"

// Starts a program with QProcess, detached, with an argument vector.
class QtProgramLauncher : public ProgramLauncher {
public:
    bool Launch(const std::string& program, const std::string& file) override;
};

// Installs the progress and wait windows and the File Overwrite dialog of
// the dialogs layer. Call once the QApplication exists;
// UninstallDialogServices puts the headless ones back.
void InstallDialogServices();
void UninstallDialogServices();
