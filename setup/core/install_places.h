// Where an install writes outside its target folder: the menu folders of
// the desktop, the folder of the uninstaller's copy and the receipt. The
// setup program writes there and removekit removes only there.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace setup {

// The folders menus are read from and written to.
struct MenuPlaces {
    std::string dataHome;               // .directory and .desktop files are written under it
    std::vector<std::string> dataDirs;  // read only, for the existing groups
    std::string configHome;             // the merged .menu file is written under it
};

// From the environment: XDG_DATA_HOME (or ~/.local/share), XDG_DATA_DIRS
// (or /usr/local/share:/usr/share), XDG_CONFIG_HOME (or ~/.config); root
// writes to /usr/local/share and /etc/xdg.
MenuPlaces MenuPlacesFor(bool runsAsRoot, const std::function<std::string(const char*)>& environment);

// The folders the menu writer puts its files in: the .directory, the
// .desktop and the merged .menu folders.
inline constexpr const char* kDirectoryFolder = "desktop-directories";
inline constexpr const char* kItemFolder = "applications";
inline constexpr const char* kMergedMenuFolder = "menus/applications-merged";
std::vector<std::string> MenuFolders(const MenuPlaces& places);

// Places outside the target folder that the install writes to.
struct InstallPlaces {
    std::string uninstallerFolder;  // where removekit is copied beside the target's copy
    std::string receiptPath;
};

// "~/.local/bin" and the receipt under the data home for a user,
// "/usr/local/bin" and "/var/lib/gantry" for root.
InstallPlaces InstallPlacesFor(bool runsAsRoot, const std::string& home, const std::string& dataHome);

// The copy of removekit outside the target.
std::string UninstallerCopy(const InstallPlaces& places);

}  // namespace setup
