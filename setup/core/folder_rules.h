// The folder rules of the folder chooser: the existence test, the offer to
// create a missing folder, and the trailing-separator rule.
#pragma once

#include <string>
#include <vector>

namespace setup {

// True when `path` names an existing folder.
bool FolderExists(const std::string& path);

// True when the folder exists or has just been created. Otherwise asks
// whether to create it; No gives false, and a failed creation (one level,
// so a missing parent fails) shows the system's error text and gives false.
// A folder made is added to `made` (when given), without a trailing "/".
bool AskCreateFolder(const std::string& path, std::vector<std::string>* made = nullptr);

// `path` without one trailing "/"; the root "/" stays "/".
std::string WithoutTrailingSeparator(const std::string& path);

// `path` with a trailing "/" added when it has none.
std::string WithTrailingSeparator(const std::string& path);

}  // namespace setup
