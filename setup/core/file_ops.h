// File operations of the setup program and the uninstaller: folders made
// level by level, and files replaced through a synced temporary file in
// their own folder, so that a running program or a mapped library keeps
// the file it has open.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace setup {

// Makes `folder` and its missing parents (mode 0755). Each folder made is
// appended to `created` (when given), outermost first. False when a level
// cannot be made or is not a folder.
bool MakeFolders(const std::string& folder, std::vector<std::string>* created = nullptr);

// Writes `bytes` to a temporary file beside `path`, syncs it, gives it
// `mode` and renames it over `path`. False (with errno set) when any step
// fails; the temporary file is then gone.
bool WriteFileReplacing(const std::string& path, const std::string& bytes, unsigned mode);

// The same with the content of `source`, read in blocks.
bool CopyFileReplacing(const std::string& source, const std::string& path, unsigned mode);

// True when every part of `path` between slashes is a name that stays
// where it is joined: none is empty, "." or "..". An empty path, a leading,
// trailing or doubled slash therefore fails.
bool HasPlainParts(std::string_view path);

// The folder part of `path` ("." when it has none).
std::string ParentOf(const std::string& path);

// True when `path` is a regular file (a symbolic link to one counts).
bool IsRegularFile(const std::string& path);

}  // namespace setup
