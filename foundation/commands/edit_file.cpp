#include "foundation/commands/edit_file.h"

#include <cctype>

#include "foundation/core/app_message.h"
#include "foundation/core/file_utils.h"
#include "winapi/prompt.h"

const char* const kEditorLaunchError = "ERROR:\nUnable to launch editor !";
const char* const kEditFileFilter =
    "SQL files (*.sql)|*.sql|Report files (*.txt)|*.txt|All files (*.*)|*.*||";

std::string SelectedFileName(const std::string& selection) {
    std::size_t begin = 0;
    std::size_t end = selection.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(selection[begin]))) {
        ++begin;
    }
    while (end > begin && std::isspace(static_cast<unsigned char>(selection[end - 1]))) {
        --end;
    }
    std::string name = selection.substr(begin, end - begin);
    if (name.empty() || !FileExists(name)) {
        return {};
    }
    return name;
}

std::string EditorLaunchErrorText(const std::string& editor) {
    const std::string what = editor.empty() ? std::string("No editor is set.")
                                            : "The command \"" + editor + "\" could not be started.";
    return std::string(kEditorLaunchError) + "\n\n" + what +
           "\nThe editor is chosen by \"External Editor\" under Options > General.";
}

EditFileResult RunEditFile(const EditFileRequest& request, ProgramLauncher& launcher) {
    std::string file = SelectedFileName(request.selection);
    if (file.empty()) {
        winapi::FileDialogRequest ask;
        ask.initialPath = "*.sql";
        ask.defaultExtension = "sql";
        ask.filter = kEditFileFilter;
        file = winapi::OpenFileDialog(ask);
        if (file.empty()) {
            return EditFileResult::Cancelled;
        }
    }
    // A name that begins with '-' would reach the editor as an option.
    if (file.front() == '-') {
        file.insert(0, "./");
    }
    if (request.editor.empty() || !launcher.Launch(request.editor, file)) {
        AppMessageBox(EditorLaunchErrorText(request.editor), MB_OK);
        return EditFileResult::LaunchFailed;
    }
    return EditFileResult::Started;
}
