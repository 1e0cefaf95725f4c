// The settings folder and the paths of bare profile file names
// (winapi/profile.h).
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "winapi/profile.h"

namespace winapi {

std::string SettingsFolder() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // Only an absolute XDG_CONFIG_HOME counts; a relative one is to be ignored.
    if (xdg != nullptr && xdg[0] == '/') {
        std::string folder = xdg;
        if (folder.back() != '/') folder += '/';
        return folder + "gantry/";
    }
    std::string home;
    if (const char* h = std::getenv("HOME"); h != nullptr && *h != '\0') {
        home = h;
    } else if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr) {
        home = pw->pw_dir;
    } else {
        home = "/tmp";
    }
    if (home.back() != '/') home += '/';
    return home + ".config/gantry/";
}

std::string ProfilePath(const char* fileName) {
    if (fileName == nullptr || *fileName == '\0') return {};
    std::string name = fileName;
    if (name.find('/') != std::string::npos) return name;
    return SettingsFolder() + name;
}

bool EnsureSettingsFolder() {
    std::string folder = SettingsFolder();
    // Create each missing level; only the last one is ours and private, the
    // levels above get the usual 0755 (less the umask).
    for (std::size_t pos = folder.find('/', 1); pos != std::string::npos; pos = folder.find('/', pos + 1)) {
        std::string level = folder.substr(0, pos);
        bool last = pos + 1 == folder.size();
        if (mkdir(level.c_str(), last ? 0700 : 0755) != 0 && errno != EEXIST) return false;
    }
    struct stat st {};
    return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace winapi
