// What the Create a group page and the finish decide, without windows:
// the group's name, the menu items of the installed programs and
// documents, and the finish page's text.
#pragma once

#include <string>
#include <vector>

#include "gantry_version.h"
#include "setup/core/menu_writer.h"
#include "setup/core/setup_app.h"

namespace setup {

inline constexpr const char* kDefaultGroupName = "Kelm Tessera " GANTRY_VERSION;
inline constexpr std::size_t kGroupNameLimit = 63;
inline constexpr const char* kWaitText =
    "Kelm Tessera setup retrieve information about your system. \nPlease wait";
inline constexpr const char* kGroupPageText =
    "Setup will add program icons to the Program Folder listed below. You may type a new folder name, or "
    "select "
    "one from the Existing Folders list.  Click Next to continue.";

inline constexpr const char* kNotCompleteText =
    "Installation is not complete! You should run Setup again to ensure correct installation";
inline constexpr const char* kCompleteText = "Installation of the client side is complete.";
inline constexpr const char* kRestartText =
    "Installation of the client side  is complete.\nBefore using Kelm Tessera modules you must restart your "
    "computer.\nIf you don't want to restart your computer now, click Exit.In this case you have to restart "
    "manually.";
// What each server needs: this distribution ships no server-side install.
inline constexpr const char* kServerSideNote =
    "When Gantry logs in to a SQL Server it checks for the stored procedures it uses there. This "
    "distribution "
    "does not install them on a server: have them installed once per server by its administrator. The "
    "embedded "
    "DEMO server that comes with Gantry needs nothing.";

struct MenuItem {
    std::string path;  // absolute
    std::string title;
    bool document = false;
    std::string icon;  // a program's icon file, when it has one

    bool operator==(const MenuItem&) const = default;
};

// The items to add, in order: each program whose component is selected
// and whose file is in the program folder, then each document found in
// the target folder.
std::vector<MenuItem> GroupItems(const CSetupApp& app);

// The group of the page's field: cut to 63 characters and stored in `app`
// at once; then the group and its items. False when the page must stay.
bool CreateGroupAndItems(CSetupApp& app, const std::string& field, MenuWriter& writer);

// What the finish page shows.
struct FinishView {
    std::string text;
    bool rebootEnabled = false;
    bool noteShown = false;

    bool operator==(const FinishView&) const = default;
};

FinishView FinishViewOf(const CSetupApp& app);

// Waits, by the installed clock, until `minimumMs` have passed since
// `startTick` (a GetTickCount value).
void WaitAtLeast(uint32_t startTick, uint32_t minimumMs);

}  // namespace setup
