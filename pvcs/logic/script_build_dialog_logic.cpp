/*
 * Keeps the fields of the script building dialog and picks the database for imported data; the
 * host and the source are held by reference and must outlive the logic objects. OnStart() asks the
 * host for the workfile list and builds only from a non-empty one. The target database logic reads
 * the rows and the current database once, at construction, and switches through its source on OK;
 * ConnectionDatabaseSource does that on a live connection.
 */
#include "pvcs/logic/script_build_dialog_logic.h"

#include <strings.h>

#include "foundation/connection/server_connection.h"
#include "foundation/core/app_message.h"
#include "foundation/core/file_utils.h"
#include "foundation/core/text_list.h"
#include "pvcs/checkin_item.h"
#include "pvcs/logic/checkout_dialog_logic.h"
#include "winapi/prompt.h"

CScriptBuildDialogLogic::CScriptBuildDialogLogic(const std::string& workfileDirectory, ScriptBuildHost& host)
    : host_(host) {
    fields.workfileDirectory =
        TrimDirectory(workfileDirectory.empty() ? GetWorkingDirectory() : workfileDirectory);
    // Set last, because the default script is derived from the directory just trimmed.
    fields.outputScript = DefaultBuildScript(fields.workfileDirectory);
}

void CScriptBuildDialogLogic::BrowseWorkfileDirectory() {
    const std::string chosen =
        winapi::ChooseDirectory(nullptr, "Select a Workfile Directory", fields.workfileDirectory);
    if (!chosen.empty()) fields.workfileDirectory = TrimDirectory(chosen);
}

void CScriptBuildDialogLogic::BrowseWorkfileMask() {
    winapi::FileDialogRequest request;
    request.title = "Select Archive Mask/File";
    request.filter = kWorkfileFilter;
    request.initialPath = fields.workfileDirectory + "/" + fields.workfileMask;
    const std::string path = winapi::OpenFileDialog(request);
    if (path.empty()) return;
    // Only the name is kept: /work/a.pro gives a.pro, and workfileDirectory is left as it is.
    fields.workfileMask = PathFileName(path);
    if (fields.workfileMask.empty()) fields.workfileMask = "*.*";
}

void CScriptBuildDialogLogic::BrowseOutputScript() {
    fields.outputScript = ChooseOutputScript(fields.outputScript);
}

bool CScriptBuildDialogLogic::OnStart() {
    CRevisionList list;
    bool built = false;
    if (host_.BuildWorkfileList(fields.workfileDirectory, fields.workfileMask, list) && !list.empty()) {
        host_.BuildFromWorkfiles(list, fields.workfileDirectory, fields.outputScript);
        built = true;
    }
    // Reached on both paths, so a list filled by a call that returned false is released too.
    CRevisionLister::FreeRevisionList(list);
    return built;
}

std::vector<std::string> ConnectionDatabaseSource::DatabaseNames() {
    std::vector<std::string> rows;
    VectorTextList list(rows);
    connection_.FillDatabaseList(list);
    return rows;
}

std::string ConnectionDatabaseSource::CurrentDatabase() const {
    return connection_.GetDatabase();
}

bool ConnectionDatabaseSource::UseDatabase(const std::string& name) {
    return connection_.UseDatabase(name.c_str()) != 0;
}

CPvcsTargetDatabaseLogic::CPvcsTargetDatabaseLogic(TargetDatabaseSource& source)
    : source_(source), rows_(source.DatabaseNames()), database_(source.CurrentDatabase()) {
    // Only the current name's length is compared, so for pubs a row PUBS2 listed before pubs is
    // chosen.
    for (size_t i = 0; i < rows_.size() && initialRow_ < 0; ++i)
        if (strncasecmp(rows_[i].c_str(), database_.c_str(), database_.size()) == 0)
            initialRow_ = static_cast<int32_t>(i);
    if (initialRow_ < 0 && !rows_.empty()) initialRow_ = 0;
}

bool CPvcsTargetDatabaseLogic::OnOK(int32_t row) {
    // The range test comes first and guards rows_[row]; it also rejects -1, the initial row of an
    // empty list.
    if (row < 0 || row >= static_cast<int32_t>(rows_.size()) || !source_.UseDatabase(rows_[row])) {
        AppMessageBox(kDatabaseUnusableText, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    database_ = rows_[row];
    return true;
}
