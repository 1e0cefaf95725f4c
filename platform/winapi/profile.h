// Profile (INI) files with Windows semantics.
//
//  - Section and key names compare case-insensitively; blanks around names
//    and values are ignored, and a value in matching quotes loses them.
//  - Lines starting with ';' are comments. Comments, blank lines and lines
//    this layer does not understand are kept byte for byte on every rewrite;
//    so is the file's line-ending style (CR LF or LF; new files use LF).
//  - A bare file name ("gantry.ini", "tx.ini", "win.ini") lives in the
//    settings folder (SettingsFolder()); a path with a '/' is used as given.
//  - Every write replaces the file atomically: the new text goes to a
//    temporary file in the same folder, is flushed to disk and renamed over
//    the old one, so an interrupted write leaves the old file whole. The file
//    keeps its permission bits across rewrites.
//  - Section, key and value texts with CR or LF, a key with '=' or starting
//    with '[' or ';', and a section name with ']' are refused: they would
//    change the structure of the file.
//
// All calls are thread-safe within the process.
#pragma once

#include <cstdint>
#include <string>

#include "gantry_export.h"
#include "winapi/lasterror.h"

// Copies the value of `key` in `section` (or `defaultValue`, "" when null,
// without its trailing blanks, when the file, section or key is missing) into
// `buffer`, truncated to size-1 characters and always terminated. Returns the
// number of characters copied.
// A null `key` copies the names of the section's keys, a null `section` the
// names of all sections: each name terminated by NUL, the list by a second
// NUL; when the list does not fit it is cut and the result is size-2.
GANTRY_C_EXPORT uint32_t GetPrivateProfileStringA(const char* section, const char* key,
                                                  const char* defaultValue, char* buffer, uint32_t size,
                                                  const char* fileName);

// The value of `key` read as an integer: optional sign, decimal digits or
// "0x" and hexadecimal digits, up to the first other character ("12abc" is
// 12, "abc" is 0). `defaultValue` when the key is missing or empty.
GANTRY_C_EXPORT int32_t GetPrivateProfileIntA(const char* section, const char* key, int32_t defaultValue,
                                              const char* fileName);

// Sets `key` in `section` to `value`, adding the section (at the end of the
// file) and the key (after the last entry of the section) when missing; the
// file is created when needed. A null `value` deletes the key; a null `key`
// deletes the whole section with its lines. Non-zero on success; 0 on
// failure with the last error set (the file is then unchanged).
GANTRY_C_EXPORT int WritePrivateProfileStringA(const char* section, const char* key, const char* value,
                                               const char* fileName);

// The same calls on "win.ini".
GANTRY_C_EXPORT uint32_t GetProfileStringA(const char* section, const char* key, const char* defaultValue,
                                           char* buffer, uint32_t size);
GANTRY_C_EXPORT int32_t GetProfileIntA(const char* section, const char* key, int32_t defaultValue);
GANTRY_C_EXPORT int WriteProfileStringA(const char* section, const char* key, const char* value);

namespace winapi {

// The settings folder, ending in '/': $XDG_CONFIG_HOME/gantry/ when that
// variable holds an absolute path, else $HOME/.config/gantry/.
GANTRY_EXPORT std::string SettingsFolder();

// The file a profile name stands for: a name without '/' in the settings
// folder, any other path as given.
GANTRY_EXPORT std::string ProfilePath(const char* fileName);

// Creates the settings folder (mode 0700) when it does not exist. Writing a
// profile file of the settings folder does this by itself.
GANTRY_EXPORT bool EnsureSettingsFolder();

// The permission bits a profile file is created with, e.g. 0600 for a file
// that holds a secret. Applied to the file at once when it exists, and
// remembered for when it is created. Returns false when the existing file's
// mode cannot be changed. Files without a mode set here are created with
// 0666 less the process umask.
GANTRY_EXPORT bool SetProfileFileMode(const char* fileName, unsigned int mode);

// Test hook: called after the new text is safely in the temporary file and
// before it replaces `targetPath`. Returning false abandons the write as if
// the process had stopped there (the old file stays; the write fails with
// ERROR_WRITE_FAULT). Null removes the hook. Returns the previous hook.
using ProfileCommitHook = bool (*)(const char* tempPath, const char* targetPath);
GANTRY_EXPORT ProfileCommitHook SetProfileCommitHook(ProfileCommitHook hook);

// Gathers the writes of a scope: while a batch is open, writes change an
// in-memory copy of each file (reads see it) and every changed file is
// replaced once, atomically, when the batch commits. Saving many keys then
// costs one rewrite per file instead of one per key. A write that is
// refused (bad section, key or value; unreadable file) still fails at once.
// Batches nest: the outermost one commits. One batch at a time per process.
class GANTRY_EXPORT ProfileBatch {
public:
    ProfileBatch();
    ~ProfileBatch();  // commits when Commit() was not called
    ProfileBatch(const ProfileBatch&) = delete;
    ProfileBatch& operator=(const ProfileBatch&) = delete;

    // Writes every changed file; true when all were written (a nested batch
    // only answers true). A file that could not be written keeps its old
    // content, and the last error tells why.
    bool Commit();

private:
    bool outermost_;
    bool committed_ = false;
};

}  // namespace winapi
