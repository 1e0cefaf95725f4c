// The per-user folder of the sockets and locks.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "appcomm/appcomm.h"

namespace appcomm {

namespace {

// A folder of our own that nobody else can enter: made 0700 when missing;
// an existing one must be a real directory (not a link) owned by this user,
// and is closed to others when it was not.
bool MakeSafe(const std::string& path) {
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid()) return false;
    if ((st.st_mode & 077) != 0 && chmod(path.c_str(), 0700) != 0) return false;
    return true;
}

bool OwnedDirectory(const char* path) {
    struct stat st {};
    return path != nullptr && path[0] == '/' && stat(path, &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

// A real folder of this user that nobody else may write into.
bool ClosedToOthers(const char* path) {
    struct stat st {};
    return lstat(path, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 022) == 0;
}

}  // namespace

std::string SocketFolder() {
    // The runtime folder is the user's own by definition; the cache folder
    // is under the user's home, where nobody else can create it first.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (OwnedDirectory(runtime) && MakeSafe(std::string(runtime) + "/gantry"))
        return std::string(runtime) + "/gantry/";
    std::string cache;
    const char* xdgCache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    if (xdgCache != nullptr && xdgCache[0] == '/') {
        cache = xdgCache;
    } else if (home != nullptr && home[0] == '/' && ClosedToOthers(home)) {
        cache = std::string(home) + "/.cache";
    } else {
        return {};
    }
    if ((mkdir(cache.c_str(), 0700) != 0 && errno != EEXIST) || !ClosedToOthers(cache.c_str())) return {};
    return MakeSafe(cache + "/gantry") ? cache + "/gantry/" : std::string();
}

}  // namespace appcomm
