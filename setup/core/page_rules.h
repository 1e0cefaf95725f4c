// What the pages decide, without their windows: the texts of the License
// Agreement and Information pages, and what the Install menu offers.
#pragma once

#include <optional>
#include <string>

#include "setup/core/setup_app.h"
#include "setup/core/setup_files.h"

namespace setup {

// A text file a page shows, and the message of its missing-file prompt.
struct PageTextFile {
    const char* name;
    const char* missingMessage;
};

inline constexpr PageTextFile kLicenseFile{
    "license.txt",
    "The file licence.txt could not be found. Please insert the disk 1 which contains this file"};
inline constexpr PageTextFile kInformationFile{
    "text.txt", "The file text.txt could not be found. Please insert the disk 1 which contains this file"};

inline constexpr const char* kMaskFileMessage = "Please insert disk1";
inline constexpr const char* kNoModulesText = "Setup could not install Kelm Tessera modules";

// The page's text for display, found through the missing-file prompt;
// nothing when the user cancelled (the page then ends with Exit).
std::optional<std::string> LoadPageText(CSetupApp& app, const PageTextFile& file,
                                        FolderChooserRunner& chooser);

// What the Install menu shows and whether it ends at once.
struct InstallMenuOffer {
    bool fullInstall = false;         // the full install button and its texts
    bool workstationInstall = false;  // the workstation install button and its texts
    int endResult = 0;                // 0: the page runs; else the result it ends with
};

// Enables the install of the mode and sets the component flags: from the
// mask file in distribution mode (read anew each time), all of them in
// workstation mode. A cancelled mask prompt tells the user, clears every
// flag and ends the page with Back.
InstallMenuOffer PrepareInstallMenu(CSetupApp& app, FolderChooserRunner& chooser);

}  // namespace setup
