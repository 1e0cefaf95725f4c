// What removekit does with a receipt: it removes the files and menu files
// the receipt lists and the folders it lists once they are empty, then the
// receipt. Only what lies where setup writes is touched: files under the
// receipt's target and the copy of removekit, menu files under the menu
// folders, folders under the target or on the way to those places. Every
// part of a path below the place it lies in is walked without following a
// link; an entry anywhere else is refused and left alone.
#pragma once

#include <string>
#include <vector>

#include "setup/core/install_places.h"
#include "setup/core/receipt.h"

namespace setup {

// True when `path` is absolute and has no empty, "." or ".." part.
bool IsSafeAbsolutePath(const std::string& path);

// A path as removekit shows it: control bytes, bytes that start no UTF-8
// sequence and backslashes escaped, so a name cannot hide what follows.
std::string ShownPath(const std::string& path);

// Where setup writes outside a target, as removekit finds it for the user
// who runs it.
struct RemovalPlaces {
    std::vector<std::string> menuFolders;
    std::string uninstaller;    // the copy of removekit
    std::string receiptFolder;  // the folder the receipt is written in
};

RemovalPlaces RemovalPlacesFor(const MenuPlaces& menus, const InstallPlaces& install);

// The receipt's entries sorted: what removekit removes, and what it refuses
// ("<path>: <reason>").
struct RemovalChoice {
    std::vector<std::string> files;
    std::vector<std::string> menuFiles;
    std::vector<std::string> folders;
    std::vector<std::string> refused;
};

RemovalChoice ChooseRemovals(const InstallReceipt& receipt, const RemovalPlaces& places);

// The lines removekit shows before it asks, every path shown escaped.
std::vector<std::string> RemovalPlan(const InstallReceipt& receipt, const RemovalPlaces& places,
                                     const std::string& receiptPath);

struct RemovalResult {
    std::vector<std::string> removed;
    std::vector<std::string> kept;     // folders left because they are not empty
    std::vector<std::string> failed;   // "<path>: <reason>"
    std::vector<std::string> refused;  // "<path>: <reason>", never touched
    bool receiptKept = false;          // something failed or was refused
};

// Removes what ChooseRemovals chose; the receipt goes last (with the
// folders that then are empty), and only when nothing failed and nothing
// was refused, so that a second run still sees what is left.
RemovalResult RemoveInstall(const InstallReceipt& receipt, const RemovalPlaces& places,
                            const std::string& receiptPath);

}  // namespace setup
