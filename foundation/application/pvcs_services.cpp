/*
 * Carries the PVCS settings between the profile and the session object: the constructor reads
 * them, with a default for each absent text, and SaveSettings writes them back under the same
 * keys. The constructor and Login each look for the toolkit module anew and show the stop message
 * while it is absent; Login returns false either way.
 */
#include "foundation/application/pvcs_services.h"

#include <vector>

#include "foundation/core/app_message.h"
#include "foundation/settings/settings_store.h"
#include "winapi/module.h"
#include "winapi/profile.h"
#include "winapi/prompt.h"

namespace {

std::string ReadText(const char* key, const char* fallback) {
    // The size passed includes the NUL, so a value longer than 1023 characters arrives cut.
    std::vector<char> buffer(1024);
    GetPrivateProfileStringA(kSectionPvcs, key, fallback, buffer.data(), static_cast<uint32_t>(buffer.size()),
                             kAppProfile);
    return buffer.data();
}

bool ToolkitPresent() {
    // This finds only a module already loaded into the process; it loads nothing itself.
    return GetModuleHandleA(kPvcsToolkitModule) != nullptr;
}

}  // namespace

int32_t ReadForcePvcs() {
    return GetPrivateProfileIntA(kSectionPvcs, "ForcePVCS", 0, kAppProfile);
}

PvcsSessionWithoutToolkit::PvcsSessionWithoutToolkit(bool)
    : curProject_(ReadText("CurProject", "Master Project")),
      workfileDir_(ReadText("WorkfileDir", "")),
      forcePvcs_(ReadForcePvcs()),
      userId_(ReadText("UserId", "")) {
    if (!ToolkitPresent()) AppMessageBox(kPvcsToolkitMissingText, MB_OK | MB_ICONSTOP);
}

void PvcsSessionWithoutToolkit::SaveSettings() {
    WritePrivateProfileStringA(kSectionPvcs, "CurProject", curProject_.c_str(), kAppProfile);
    WritePrivateProfileStringA(kSectionPvcs, "WorkfileDir", workfileDir_.c_str(), kAppProfile);
    WritePrivateProfileStringA(kSectionPvcs, "ForcePVCS", std::to_string(forcePvcs_).c_str(), kAppProfile);
    WritePrivateProfileStringA(kSectionPvcs, "UserId", userId_.c_str(), kAppProfile);
}

bool PvcsSessionWithoutToolkit::Login() {
    if (!ToolkitPresent()) AppMessageBox(kPvcsToolkitMissingText, MB_OK | MB_ICONSTOP);
    return false;
}
