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

}  // namespace

std::string SocketFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string folder;
    if (OwnedDirectory(runtime)) {
        folder = std::string(runtime) + "/gantry";
    } else {
        folder = "/tmp/gantry-" + std::to_string(geteuid());
    }
    return MakeSafe(folder) ? folder + "/" : std::string();
}

}  // namespace appcomm
