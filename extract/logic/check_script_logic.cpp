/*
 * Carries values between the dialog's controls and the check script process, which it holds by
 * reference and which must outlive it. Values reads the process to fill the controls. The later
 * actions first store the controls through Take and then act, so a database change, a browsed path
 * and the script all build on the current choices.
 */
#include "extract/logic/check_script_logic.h"

#include "extract/check/check_script_process.h"
#include "foundation/core/app_message.h"
#include "foundation/core/text_list.h"
#include "winapi/prompt.h"

CCheckScriptLogic::CCheckScriptLogic(CCheckScriptProcess& process, SendFile sendFile)
    : process_(process), sendFile_(std::move(sendFile)) {}

int32_t CCheckScriptLogic::LoadDatabases() {
    VectorTextList list(databases_);
    process_.FillDatabaseCombo(list);
    const std::string& current = process_.GetDatabase();
    // Only as many characters as the current name has are compared, so "sales" also accepts
    // "salesnew" if that comes first. An empty name matches the first entry.
    for (std::size_t i = 0; i < databases_.size(); ++i)
        if (databases_[i].compare(0, current.size(), current) == 0) return static_cast<int32_t>(i);
    return -1;
}

CheckScriptValues CCheckScriptLogic::Values() const {
    CheckScriptValues v;
    v.database = process_.GetDatabase();
    v.outputPath = process_.outputPath;
    v.updateStatistics = process_.updateStatistics;
    v.checkDb = process_.checkDb;
    v.checkAlloc = process_.checkAlloc;
    v.tableAlloc = process_.tableAlloc;
    v.indexAlloc = process_.indexAlloc;
    v.mode = process_.mode;
    v.fix = process_.fix;
    return v;
}

void CCheckScriptLogic::Take(const CheckScriptValues& v) {
    process_.outputPath = v.outputPath;
    process_.updateStatistics = v.updateStatistics;
    process_.checkDb = v.checkDb;
    process_.checkAlloc = v.checkAlloc;
    process_.tableAlloc = v.tableAlloc;
    process_.indexAlloc = v.indexAlloc;
    process_.mode = v.mode;
    process_.fix = v.fix;
}

bool CCheckScriptLogic::ChangeDatabase(const CheckScriptValues& values) {
    Take(values);
    return process_.UseDatabase(values.database.c_str()) == 1;
}

void CCheckScriptLogic::Browsed(const CheckScriptValues& values, const std::string& path) {
    Take(values);
    process_.outputPath = path;
}

int CCheckScriptLogic::Ok(const CheckScriptValues& values) {
    Take(values);
    if (process_.WriteCheckScript() != 1) return 0;
    // The tool is started only after the script was written, and its result does not change the
    // outcome.
    if (values.sendFile != 0 && sendFile_) sendFile_(process_, process_.outputPath);
    AppMessageBox(std::string(kSuccess) + process_.outputPath, MB_OK | MB_ICONINFORMATION);
    return 1;
}
