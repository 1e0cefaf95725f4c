/*
 * Keeps a working copy of the settings for the options sheet and a modified mark per page. Edits
 * go into the copy, ControlChanged sets the marks, and Apply writes back the marked pages and then
 * clears their marks. The setters for the connection choice and the numbers set no mark, so their
 * caller must also report the change through ControlChanged or Apply will skip the page.
 */
#include "foundation/commands/options_sheet_logic.h"

#include "foundation/commands/connection_dialog_logic.h"
#include "foundation/commands/help_service.h"
#include "foundation/core/app_message.h"
#include "winapi/prompt.h"

namespace options {

const char* const kRestartMessage = "Gantry must be restarted\nto take the new options into account.";
const char* const kEditorDialogTitle = "External Editor";
const char* const kEditorDialogFilter = "Executable files (*.exe)|*.exe|All files (*.*)|*.*||";
const char* const kNoPagesMessage = "Insufficient memory to create option dialog box !";

namespace {
// The rows must stay in the order of kConnection to kGeneral, because Page uses the page index
// directly; the resource numbers do not follow that order. The PVCS page has no context for the
// Help button but does have one for F1.
const PageInfo kPages[kPageCount] = {
    {5010, "Connection", help::kOptionsConnection, help::kOptionsConnection},
    {5011, "Script Extraction", help::kOptionsScriptExtraction, help::kOptionsScriptExtraction},
    {5013, "BCP Transfer", help::kOptionsBcpTransfer, help::kOptionsBcpTransfer},
    {5334, "PVCS", 0, help::kOptionsPvcs},
    {5012, "General", help::kOptionsGeneral, help::kOptionsGeneral},
};
}  // namespace

const PageInfo& Page(int32_t index) {
    return kPages[index >= 0 && index < kPageCount ? index : 0];
}

NumberRange Range(NumberField field) {
    switch (field) {
        case NumberField::TabStops:
            return {kScriptExtraction, 218, 1, 32};
        case NumberField::FilePreviewSize:
            return {kBcpTransfer, 259, 1, 100};
        case NumberField::ErrorThreshold:
            return {kGeneral, 236, 0, 20};
    }
    // Reached only by a value outside the enumeration; it gives the range 0 to 0.
    return {kGeneral, 0, 0, 0};
}

}  // namespace options

// Empties boxes in the copy only; the target keeps its values. With useSpecific 1 and savePassword
// 0 the server and user stay and the password alone is cleared; with useSpecific 0 all three go.
COptionsSheetLogic::COptionsSheetLogic(AppSettings& target) : target_(target), edit_(target) {
    if (edit_.useSpecific != 1) {
        edit_.serverName.clear();
        edit_.userLogin.clear();
    }
    if (!PasswordEnabled()) {
        edit_.password.clear();
    }
}

void COptionsSheetLogic::ControlChanged(int32_t page, int32_t control) {
    if (page < 0 || page >= options::kPageCount) {
        return;
    }
    modified_[static_cast<std::size_t>(page)] = true;
    // The control number counts only together with the General page. Once set, the request stays
    // until Apply, even when the check box is put back.
    if (page == options::kGeneral && control == options::kDialog3DControl) {
        restart_ = true;
    }
}

bool COptionsSheetLogic::IsModified(int32_t page) const {
    return page >= 0 && page < options::kPageCount && modified_[static_cast<std::size_t>(page)];
}

bool COptionsSheetLogic::AnyModified() const {
    for (bool m : modified_) {
        if (m) {
            return true;
        }
    }
    return false;
}

void COptionsSheetLogic::ChooseLastParameters() {
    edit_.useSpecific = 0;
    edit_.serverName.clear();
    edit_.userLogin.clear();
    edit_.password.clear();
}

// Does not bring back what ChooseLastParameters emptied: server, user and password stay blank
// until they are entered again.
void COptionsSheetLogic::ChooseFollowingOnes() {
    edit_.useSpecific = 1;
}

void COptionsSheetLogic::SetSavePassword(bool on) {
    edit_.savePassword = on ? 1 : 0;
    if (!PasswordEnabled()) {
        edit_.password.clear();
    }
}

// Parses before touching the copy, so a refused text leaves the old number in place. For
// ErrorThreshold "20" is stored, while "21" returns false.
bool COptionsSheetLogic::SetNumber(options::NumberField field, const std::string& text) {
    const options::NumberRange range = options::Range(field);
    const std::optional<int32_t> value = ParseIntInRange(text, range.low, range.high);
    if (!value) {
        return false;
    }
    switch (field) {
        case options::NumberField::TabStops:
            edit_.reverse.tabStops = *value;
            break;
        case options::NumberField::FilePreviewSize:
            edit_.bcp.filePreviewSize = *value;
            break;
        case options::NumberField::ErrorThreshold:
            edit_.errorThreshold = *value;
            break;
    }
    return true;
}

std::string COptionsSheetLogic::RangeMessage(options::NumberField field) {
    const options::NumberRange range = options::Range(field);
    return IntRangeMessage(range.low, range.high);
}

bool COptionsSheetLogic::BrowseExternalEditor() {
    winapi::FileDialogRequest request;
    request.title = options::kEditorDialogTitle;
    request.initialPath = "*.EXE";
    request.filter = options::kEditorDialogFilter;
    const std::string path = winapi::OpenFileDialog(request);
    // An empty path means that no file was chosen; the editor field and the page mark are then
    // left alone.
    if (path.empty()) {
        return false;
    }
    // The path is kept as chosen: paths are case-sensitive here.
    edit_.externalEditor = path;
    // Marks the General page. The control passed is not kDialog3DControl, so a new editor asks for
    // no restart.
    ControlChanged(options::kGeneral, 235);
    return true;
}

void COptionsSheetLogic::ApplyPage(int32_t page) {
    AppSettings& t = target_;
    const AppSettings& e = edit_;
    switch (page) {
        case options::kConnection:
            // Server, user and password are taken only while the fixed values are
            // chosen (the password only when it is saved): "Last Parameters"
            // keeps the remembered ones.
            t.useSpecific = e.useSpecific;
            t.savePassword = e.savePassword;
            if (e.useSpecific == 1) {
                t.serverName = e.serverName;
                t.userLogin = e.userLogin;
                if (e.savePassword == 1) {
                    t.password = e.password;
                }
            }
            break;
        case options::kScriptExtraction: {
            // The fourteen values of the page; "RefCurrentDb" has no page.
            const int32_t refCurrentDb = t.reverse.refCurrentDb;
            // The whole-struct copy also overwrites refCurrentDb with the value from when the
            // sheet was made. Saving it first and putting it back keeps the target's current
            // value.
            t.reverse = e.reverse;
            t.reverse.refCurrentDb = refCurrentDb;
            break;
        }
        case options::kBcpTransfer:
            t.bcp = e.bcp;
            break;
        case options::kPvcs:
            t.pvcsOptions = e.pvcsOptions;
            break;
        case options::kGeneral:
            t.externalEditor = e.externalEditor;
            t.messageWindow = e.messageWindow;
            t.errorThreshold = e.errorThreshold;
            t.toolTips = e.toolTips;
            t.dialog3D = e.dialog3D;
            t.useNames83 = e.useNames83;
            break;
        default:
            break;
    }
}

// A second Apply without further changes writes nothing and shows nothing, since marks and restart
// request are cleared on the way.
void COptionsSheetLogic::Apply() {
    for (int32_t page = 0; page < options::kPageCount; ++page) {
        if (modified_[static_cast<std::size_t>(page)]) {
            ApplyPage(page);
            modified_[static_cast<std::size_t>(page)] = false;
        }
    }
    // Runs after the loop, so the new values are already in the settings when the message appears.
    // The flag is cleared before the box opens, so an Apply while it is showing would not ask
    // again.
    if (restart_) {
        restart_ = false;
        AppMessageBox(options::kRestartMessage, MB_OK | MB_ICONINFORMATION);
    }
}
