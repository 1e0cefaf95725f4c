/*
 * Holds the choices of the configuration dialog apart from the session until the caller takes
 * them. The constructor copies the session's values, Init() lists the projects, and selecting one
 * lets the session replace the two directories through references. Ok() registers once more before
 * the dialog may close. A null session is allowed: the project list stays empty and Ok() returns
 * false.
 */
#include "pvcs/logic/pvcs_dialog_logic.h"

#include <algorithm>
#include <cctype>

#include "foundation/core/app_message.h"
#include "pvcs/pvcs_session.h"
#include "winapi/prompt.h"

namespace {

std::string Lower(std::string s) {
    // tolower() is undefined for most negative values, so each char goes through unsigned char
    // first.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

CPvcsConfigLogic::CPvcsConfigLogic(CPvcsSession* session) : session_(session) {
    if (session_ != nullptr) {
        currentProject = session_->GetCurrentProject();
        archiveDirectories = session_->GetArchiveDirectories();
        workfileDirectory = session_->GetWorkfileDirectory();
        initialLogin = session_->GetForcePvcs();
    }
}

void CPvcsConfigLogic::Init() {
    projects.clear();
    if (session_ != nullptr) session_->ListProjects(projects);
    selected = -1;
    const std::string wanted = Lower(currentProject);
    for (size_t i = 0; i < projects.size(); ++i) {
        if (Lower(projects[i]).compare(0, wanted.size(), wanted) == 0) {
            selected = static_cast<int32_t>(i);
            break;
        }
    }
    // Registering overwrites both directories, so it is skipped when the session already had them.
    if ((archiveDirectories.empty() || workfileDirectory.empty()) && selected >= 0) SelectProject(selected);
}

void CPvcsConfigLogic::SelectProject(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(projects.size())) return;
    selected = index;
    currentProject = projects[static_cast<size_t>(index)];
    // On failure the result is 0 and both directories keep their previous values, though
    // currentProject has already changed.
    registrationResult = session_ != nullptr ? session_->RegisterConfiguration(
                                                   currentProject, archiveDirectories, workfileDirectory)
                                             : 0;
}

void CPvcsConfigLogic::ChooseWorkfileDirectory() {
    std::string chosen = winapi::ChooseDirectory(nullptr, kSelectWorkfileDirTitle, workfileDirectory);
    if (chosen.empty()) return;
    while (chosen.size() > 1 && chosen.back() == '/') chosen.pop_back();
    // A path the user chose keeps its case, whatever "UseNames8.3" says.
    workfileDirectory = chosen;
}

bool CPvcsConfigLogic::Ok() {
    if (workfileDirectory.empty()) {
        AppMessageBox(kNoWorkfileDirText, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (archiveDirectories.empty()) {
        AppMessageBox(kNoArchiveDirsText, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // The directories the dialog shows stand, even where the project names others.
    std::string archives, workfiles;
    // Registering into spare strings checks the project and refreshes the session's login flags
    // while leaving the shown directories alone.
    if (session_ == nullptr || session_->RegisterConfiguration(currentProject, archives, workfiles) == 0) {
        AppMessageBox(kRegistrationFailedText, MB_OK | MB_ICONSTOP);
        return false;
    }
    return true;
}
