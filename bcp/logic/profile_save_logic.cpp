/*
 * Edits copies of a profile's file name, scope, date and description. Close checks them and
 * applies them to the profile, and Save goes through Close first, so the file is written from
 * values that have passed. The return value tells whether the values were accepted, not whether
 * the file was written.
 */
#include "bcp/logic/profile_save_logic.h"

#include "bcp/bcp_profile.h"
#include "bcp/bcp_settings.h"
#include "bcp/bpf_format.h"
#include "bcp/logic/dialog_fields.h"
#include "foundation/core/app_message.h"
#include "foundation/core/validators.h"
#include "foundation/core/wait_cursor.h"
#include "winapi/prompt.h"

const char* const kProfileSavedMessage = "BCP Profile successfully saved in the file:\n";

ProfileSaveLogic::ProfileSaveLogic(CBcpProfile& profile)
    : fileName(profile.filePath),
      saveSelectedOnly(profile.saveSelectedOnly),
      dateText(profile.dateText),
      description(profile.description),
      profile_(profile) {}

void ProfileSaveLogic::Browse() {
    // The overwrite question comes with the save itself.
    const std::string path = AskSavePath("Save Profile as...", fileName, "*.BPF",
                                         "BCP Profile (*.bpf)|*.bpf|All files (*.*)|*.*||", "BPF", false);
    // An empty path means nothing was chosen, so the name entered earlier stays.
    if (!path.empty()) fileName = path;
}

bool ProfileSaveLogic::Close() {
    if (fileName.empty()) {
        AppMessageBox("Please enter the name of the profile file.", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // All checks come before the first assignment below, so a refusal cannot leave the profile
    // half updated.
    if (!DDV_FileName83(fileName, CurrentBcpSettings().useNames83) ||
        !CheckTextLength(dateText, bpf::kDateTextLimit - 1, "The profile date") ||
        !CheckTextLength(description, bpf::kDescriptionLimit - 1, "The description")) {
        return false;
    }
    profile_.filePath = fileName;
    profile_.saveSelectedOnly = saveSelectedOnly;
    profile_.dateText = dateText;
    profile_.description = description;
    return true;
}

bool ProfileSaveLogic::Save() {
    CWaitCursor cursor;
    if (!Close()) return false;
    // Any result other than 1 brings no success message, and the values applied by Close stay in
    // the profile.
    if (profile_.Save() == 1) {
        AppMessageBox(kProfileSavedMessage + profile_.filePath, MB_OK | MB_ICONINFORMATION);
    }
    return true;
}
