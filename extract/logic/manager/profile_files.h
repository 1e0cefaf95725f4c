// File operations of the profile manager: the files of a folder matching a
// mask, a rename that never replaces a file, and a save that replaces a
// profile in place without asking again.
#pragma once

#include <string>
#include <vector>

class CReleaseProfile;

// The folder of a path mask, with its trailing "/" ("" for a bare mask),
// and the name pattern after it.
std::string MaskFolder(const std::string& mask);
std::string MaskPattern(const std::string& mask);

// The names of the files (not directories) in the mask's folder whose names
// match its pattern, letters compared without case, sorted.
std::vector<std::string> ListMatchingFiles(const std::string& mask);

// Renames `from` to `to`; false when `to` exists already or the rename fails.
bool RenameWithoutReplacing(const std::string& from, const std::string& to);

// Saves the profile to `path` through its atomic save (a temporary file beside
// the target, renamed over it), answering the overwrite question with yes:
// the user has chosen to replace the file already. 1 when saved.
int ReplaceProfileFile(CReleaseProfile& profile, const std::string& path);
