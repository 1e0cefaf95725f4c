// Edit File: opens a script or report file in the external editor. The
// editor is started as a program with the file as its one argument, never
// through a shell, so no character of the name or the setting can run
// another command.
#pragma once

#include <string>

// Starts a program detached from the application.
class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // Starts `program` with the single argument `file`; true when it started.
    virtual bool Launch(const std::string& program, const std::string& file) = 0;
};

extern const char* const kEditorLaunchError;  // "ERROR:\nUnable to launch editor !"
extern const char* const
    kEditFileFilter;  // "SQL files (*.sql)|*.sql|Report files (*.txt)|*.txt|All files (*.*)|*.*||"

struct EditFileRequest {
    // The current report window's selected text when that window exists and
    // is not busy, else empty.
    std::string selection;
    // "ExternalEditor".
    std::string editor;
};

enum class EditFileResult { Started, Cancelled, LaunchFailed };

// The file the selection names: the selection without blanks around it
// when such a file exists, else empty.
std::string SelectedFileName(const std::string& selection);

// The error box's text: the error, the command that could not be started
// (or that none is set) and the setting that chooses it.
std::string EditorLaunchErrorText(const std::string& editor);

// Takes the selected file, else asks one with the open-file dialog (Cancel
// ends), then starts the editor on it; a start failure shows the error box.
// A relative name that begins with '-' is passed as "./-name", so that the
// editor cannot take it for an option.
EditFileResult RunEditFile(const EditFileRequest& request, ProgramLauncher& launcher);
