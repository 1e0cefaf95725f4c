/*
 * Reads project configurations into a key map, and checks and changes passwords in the user file.
 * Both kinds of file are read whole into lines first, so a file that cannot be opened is told
 * apart from one without the wanted entry. CheckPassword and SetPassword find a user by the text
 * before the first colon of a line. No state is kept between calls; each one reads the file again.
 */
#include "pvcstoolkit/config_file.h"

#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <vector>

#include "pvcstoolkit/labels.h"

namespace pvcstk {

namespace {

// Cutting "\r" as well lets files with CR LF line ends read like those with LF, since getline
// leaves the CR on the line.
std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

std::optional<std::vector<std::string>> ReadLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

std::optional<std::map<std::string, std::string>> ReadConfiguration(const std::string& path) {
    auto lines = ReadLines(path);
    if (!lines) return std::nullopt;
    std::map<std::string, std::string> keys;
    for (const std::string& raw : *lines) {
        const std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string key = Trim(line.substr(0, eq));
        // toupper is undefined for negative values, hence the cast for bytes above 127.
        for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // The line is split at its first '=', so a value may hold more of them. When a key is
        // repeated, the last line wins.
        keys[key] = Trim(line.substr(eq + 1));
    }
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    auto absolute = [&folder](const std::string& p) {
        return p.empty() || p[0] == '/' ? p : (folder / p).lexically_normal().string();
    };
    auto user = keys.find("USERFILE");
    if (user != keys.end()) user->second = absolute(user->second);
    auto dirs = keys.find("VCSDIR");
    if (dirs != keys.end()) {
        std::string list;
        size_t begin = 0;
        const std::string& value = dirs->second;
        // With the file in /srv/cfg, "a; ;/b" becomes "/srv/cfg/a;/b": blank parts are dropped and
        // absolute ones stay. `value` refers to the map entry itself, so the new list is stored
        // after the loop.
        while (begin <= value.size()) {
            size_t end = value.find(';', begin);
            if (end == std::string::npos) end = value.size();
            const std::string part = Trim(value.substr(begin, end - begin));
            if (!part.empty()) list += (list.empty() ? "" : ";") + absolute(part);
            begin = end + 1;
        }
        dirs->second = list;
    }
    return keys;
}

PasswordCheck CheckPassword(const std::string& userFile, const std::string& user,
                            const std::string& password) {
    if (sodium_init() < 0) return PasswordCheck::Unreadable;
    auto lines = ReadLines(userFile);
    if (!lines) return PasswordCheck::Unreadable;
    for (const std::string& line : *lines) {
        const size_t colon = line.find(':');
        // The whole id has to match, so "ann" does not find the line of "anna". The first line
        // that matches decides the result.
        if (colon == std::string::npos || line.compare(0, colon, user) != 0 || colon != user.size()) continue;
        const std::string hash = Trim(line.substr(colon + 1));
        // The hash string carries its own salt and cost limits, so the password is all that
        // verifying needs besides it.
        return crypto_pwhash_str_verify(hash.c_str(), password.c_str(), password.size()) == 0
                   ? PasswordCheck::Ok
                   : PasswordCheck::WrongPassword;
    }
    return PasswordCheck::UnknownUser;
}

bool SetPassword(const std::string& userFile, const std::string& user, const std::string& password,
                 std::string& reason) {
    // A valid login holds no colon and no line end, which would break the "userid:hash" line.
    if (!IsRcsLogin(user)) {
        reason =
            "the user id must be a valid login (visible characters, none of \" $,.:;@\", not digits only)";
        return false;
    }
    if (sodium_init() < 0) {
        reason = "libsodium cannot be initialised";
        return false;
    }
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.c_str(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        reason = "out of memory while hashing the password";
        return false;
    }
    std::vector<std::string> lines = ReadLines(userFile).value_or(std::vector<std::string>{});
    bool replaced = false;
    for (std::string& line : lines) {
        const size_t colon = line.find(':');
        if (colon == user.size() && line.compare(0, colon, user) == 0) {
            line = user + ":" + hash;
            replaced = true;
        }
    }
    if (!replaced) lines.push_back(user + ":" + hash);

    // The temporary file lies in the same folder, so rename stays within one file system and
    // replaces the old file in one step.
    const std::string temp = userFile + ".new";
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        reason = "cannot write " + temp;
        return false;
    }
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    // The data is flushed before the rename, so that after a crash the name does not lead to
    // contents that were not yet on disk.
    bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && fsync(fd) == 0;
    // close stands first so that it runs even when the write failed.
    ok = close(fd) == 0 && ok;
    if (!ok || rename(temp.c_str(), userFile.c_str()) != 0) {
        unlink(temp.c_str());
        reason = "cannot write " + userFile;
        return false;
    }
    return true;
}

}  // namespace pvcstk
