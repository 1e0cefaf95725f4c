/*
 * Stands in for real install passes: the count stays at its defaults, and the copy clears
 * installationComplete before showing its message and returns false.
 */
#include "setup/core/pending_install.h"

#include "setup/core/wizard.h"
#include "winapi/prompt.h"

namespace setup {

ProductCount PendingInstallPasses::CountProductFiles(CSetupApp&, CCustomInstallPage&) { return {}; }

bool PendingInstallPasses::CopyProductFiles(CSetupApp& app, CCustomInstallPage&) {
    app.installationComplete = false;
    MessageBoxA(nullptr, kInstallNotBuiltText, kSetupCaption, MB_OK | MB_ICONSTOP);
    return false;
}

}  // namespace setup
