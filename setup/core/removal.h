// What removekit does with a receipt: it removes the files and menu files
// the receipt lists and the folders it lists once they are empty, then the
// receipt. A symbolic link is removed as a link, never followed; nothing
// outside the receipt is touched.
#pragma once

#include <string>
#include <vector>

#include "setup/core/receipt.h"

namespace setup {

// True when `path` is absolute and has no empty, "." or ".." part.
bool IsSafeAbsolutePath(const std::string& path);

// The lines removekit shows before it asks.
std::vector<std::string> RemovalPlan(const InstallReceipt& receipt, const std::string& receiptPath);

struct RemovalResult {
    std::vector<std::string> removed;
    std::vector<std::string> kept;    // folders left because they are not empty
    std::vector<std::string> failed;  // "<path>: <reason>"
};

RemovalResult RemoveInstall(const InstallReceipt& receipt, const std::string& receiptPath);

}  // namespace setup
