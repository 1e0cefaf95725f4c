/*
 * Works out the paths outside the target folder from the user's rights and the environment. Root
 * gets fixed system folders, while a user gets folders under the home unless an absolute XDG path
 * overrides them.
 */
#include "setup/core/install_places.h"

#include <sstream>

#include "setup/core/receipt.h"
#include "setup/core/setup_app.h"

namespace setup {

namespace {

// Keeps the absolute parts in their order: "/usr/share::data:/opt/share" gives "/usr/share" and
// "/opt/share".
std::vector<std::string> SplitColons(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ':'))
        if (!part.empty() && part.front() == '/') parts.push_back(part);
    return parts;
}

}  // namespace

MenuPlaces MenuPlacesFor(bool runsAsRoot, const std::function<std::string(const char*)>& environment) {
    MenuPlaces places;
    const std::string home = environment("HOME");
    std::string dirs = environment("XDG_DATA_DIRS");
    // The default stands in only for an empty variable; one that holds nothing but relative parts
    // gives an empty list.
    if (dirs.empty()) dirs = "/usr/local/share:/usr/share";
    places.dataDirs = SplitColons(dirs);
    // Root leaves before the XDG homes are read, but after the data folders are set.
    if (runsAsRoot) {
        places.dataHome = "/usr/local/share";
        places.configHome = "/etc/xdg";
        return places;
    }
    const std::string dataHome = environment("XDG_DATA_HOME");
    // A relative path in the variable is ignored in favour of the default.
    places.dataHome =
        !dataHome.empty() && dataHome.front() == '/' ? dataHome : JoinPath(home, ".local/share");
    const std::string configHome = environment("XDG_CONFIG_HOME");
    places.configHome =
        !configHome.empty() && configHome.front() == '/' ? configHome : JoinPath(home, ".config");
    return places;
}

std::vector<std::string> MenuFolders(const MenuPlaces& places) {
    return {JoinPath(places.dataHome, kDirectoryFolder), JoinPath(places.dataHome, kItemFolder),
            JoinPath(places.configHome, kMergedMenuFolder)};
}

InstallPlaces InstallPlacesFor(bool runsAsRoot, const std::string& home, const std::string& dataHome) {
    InstallPlaces places;
    places.uninstallerFolder = runsAsRoot ? "/usr/local/bin" : JoinPath(home, ".local/bin");
    places.receiptPath = ReceiptPath(runsAsRoot, dataHome);
    return places;
}

std::string UninstallerCopy(const InstallPlaces& places) {
    return JoinPath(places.uninstallerFolder, "removekit");
}

}  // namespace setup
