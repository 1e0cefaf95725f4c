// Project configuration files ("KEY = value" lines) and the user file
// ("userid:hash" lines, libsodium password hashes).
#pragma once

#include <map>
#include <optional>
#include <string>

namespace pvcstk {

// The keys of a configuration file, upper-cased, values trimmed; a relative
// USERFILE or VCSDIR folder is taken from the configuration file's folder.
// None when the file cannot be read.
std::optional<std::map<std::string, std::string>> ReadConfiguration(const std::string& path);

enum class PasswordCheck { Ok, UnknownUser, WrongPassword, Unreadable };

PasswordCheck CheckPassword(const std::string& userFile, const std::string& user,
                            const std::string& password);

// Adds `user` to the user file or changes its password (the file is written
// whole to a temporary file, mode 0600, and renamed over the old one).
// False with a reason when the user id is not a valid login or the file
// cannot be written.
bool SetPassword(const std::string& userFile, const std::string& user, const std::string& password,
                 std::string& reason);

}  // namespace pvcstk
