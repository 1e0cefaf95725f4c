#include "foundation/commands/command_table.h"

#include <algorithm>

#include "foundation/commands/command_ids.h"

bool IsPvcsPseudoConnection(int32_t status, const std::string& serverName) {
    return status == 0 && serverName == "PVCS";
}

bool RuleAllows(EnableRule rule, const CommandState& state) {
    const bool report = state.window == CurrentWindow::Report && !state.busy;
    switch (rule) {
        case EnableRule::Always:
            return true;
        case EnableRule::ReportWithSelection:
            return report && state.hasSelection;
        case EnableRule::ReportAvailableConnection:
            return report && !state.sessionDialogOpen && state.connectionStatus == 1;
        case EnableRule::ReportPvcsConnection:
            return report && state.pvcsConnection;
    }
    return false;
}

CCommandTable::CCommandTable() {
    using R = EnableRule;
    entries_ = {
        {cmd::kFileNew, R::Always, false},
        {cmd::kEditFile, R::Always, false},
        {cmd::kSendFileToQueryTool, R::ReportWithSelection, false},
        {cmd::kScriptExtraction, R::ReportAvailableConnection, false},
        {cmd::kReleaseProfileManager, R::Always, false},
        {cmd::kBcpTransfer, R::ReportAvailableConnection, false},
        {cmd::kDatabaseCheckScript, R::ReportAvailableConnection, false},
        {cmd::kPvcsNewLogin, R::Always, false},
        {cmd::kPvcsBuildFromArchives, R::ReportPvcsConnection, false},
        {cmd::kPvcsBuildFromWorkfiles, R::ReportPvcsConnection, false},
        {cmd::kPvcsCheckIn, R::ReportPvcsConnection, false},
        {cmd::kPvcsRevisionAttributes, R::Always, false},
        {cmd::kPvcsConfiguration, R::Always, false},
        {cmd::kOptionsConnection, R::Always, false},
        {cmd::kOptionsScriptExtraction, R::Always, false},
        {cmd::kOptionsBcpTransfer, R::Always, false},
        {cmd::kOptionsPvcs, R::Always, false},
        {cmd::kOptionsGeneral, R::Always, false},
        {cmd::kSaveConfigurationNow, R::Always, false},
        {cmd::kSaveConfigurationOnExit, R::Always, true},
        {cmd::kMessagesWindow, R::Always, false},
        {cmd::kWhatsNew, R::Always, false},
        {cmd::kAppAbout, R::Always, false},
    };
}

const CCommandTable::Entry* CCommandTable::Find(int32_t id) const {
    const auto it =
        std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    return it != entries_.end() ? &*it : nullptr;
}

bool CCommandTable::Contains(int32_t id) const {
    return Find(id) != nullptr;
}

bool CCommandTable::SetHandler(int32_t id, std::function<void()> handler) {
    if (!Contains(id)) {
        return false;
    }
    if (handler) {
        handlers_[id] = std::move(handler);
    } else {
        handlers_.erase(id);
    }
    return true;
}

bool CCommandTable::HasHandler(int32_t id) const {
    return handlers_.count(id) != 0;
}

bool CCommandTable::IsEnabled(int32_t id, const CommandState& state) const {
    const Entry* entry = Find(id);
    return entry != nullptr && HasHandler(id) && RuleAllows(entry->rule, state);
}

bool CCommandTable::IsChecked(int32_t id, const CommandState& state) const {
    const Entry* entry = Find(id);
    return entry != nullptr && entry->checkedBySaveOnExit && state.saveOnExit;
}

bool CCommandTable::Execute(int32_t id, const CommandState& state) const {
    if (!IsEnabled(id, state)) {
        return false;
    }
    // A copy: the handler may replace itself.
    const std::function<void()> handler = handlers_.at(id);
    handler();
    return true;
}
