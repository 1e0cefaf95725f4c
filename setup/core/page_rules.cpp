/*
 * Turns setup files into page decisions: a text file into display text, and the module mask into
 * component flags and a menu offer.
 */
#include "setup/core/page_rules.h"

#include "setup/core/wizard.h"
#include "winapi/prompt.h"

namespace setup {

std::optional<std::string> LoadPageText(CSetupApp& app, const PageTextFile& file,
                                        FolderChooserRunner& chooser) {
    std::optional<std::string> bytes = ReadSetupFile(app, file.name, file.missingMessage, chooser);
    if (!bytes) return std::nullopt;
    return DisplayText(*bytes);
}

InstallMenuOffer PrepareInstallMenu(CSetupApp& app, FolderChooserRunner& chooser) {
    InstallMenuOffer offer;
    offer.fullInstall = app.IsDistribution();
    offer.workstationInstall = !offer.fullInstall;
    // Workstation mode reads no file and keeps this value, so every flag's bit is set.
    uint32_t mask = UINT32_MAX;
    if (app.IsDistribution()) {
        // A file too short to hold a mask counts as unreadable: ask again.
        const std::optional<std::string> bytes =
            ReadSetupFile(app, kMaskFileName, kMaskFileMessage, chooser, 4);
        if (bytes) {
            // Dereferenced without a test, which relies on the minimum of 4 bytes asked for above.
            mask = *MaskFromBytes(*bytes);
        } else {
            MessageBoxA(nullptr, kNoModulesText, kSetupCaption, MB_OK);
            mask = 0;
            offer.endResult = kResultBack;
        }
    }
    app.components = ComponentFlagsFromMask(mask);
    return offer;
}

}  // namespace setup
