// Window messages registered by name, and the announcements that carry them
// to this process's window and to every other registered process of the
// user.
#include <dirent.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "appcomm/appcomm.h"
#include "wire.h"

namespace {

constexpr unsigned int kFirstRegisteredMessage = 0xC000;
// A peer that does not take an announcement at once is passed over.
constexpr int kAnnounceTimeoutMs = 500;

struct Registry {
    std::mutex mutex;
    std::map<std::string, unsigned int> numbers;
};

Registry& R() {
    static Registry registry;
    return registry;
}

std::string NameOf(unsigned int message) {
    std::lock_guard lock(R().mutex);
    for (const auto& [name, number] : R().numbers) {
        if (number == message) return name;
    }
    return {};
}

// Hands the announcement to the process listening on `path`; true when the
// peer, a process of this user, took it whole.
bool Announce(const std::string& path, const appcomm::wire::Request& request) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    appcomm::wire::SetTimeouts(fd, kAnnounceTimeoutMs);
    const bool sent = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
                      appcomm::wire::PeerIsSameUser(fd) && appcomm::wire::WriteRequest(fd, request);
    close(fd);
    return sent;
}

}  // namespace

unsigned int txcom_registerwindowmessage(const char* name) {
    if (!appcomm::wire::ValidName(name)) return 0;
    std::lock_guard lock(R().mutex);
    auto [it, added] = R().numbers.try_emplace(name, 0);
    if (added) it->second = kFirstRegisteredMessage + static_cast<unsigned int>(R().numbers.size() - 1);
    return it->second;
}

int txcom_postmessagetoall(unsigned int message, WPARAM wParam) {
    const std::string name = NameOf(message);
    if (name.empty()) return 0;
    int reached = appcomm::wire::QueueAnnouncement(name, wParam) ? 1 : 0;

    appcomm::wire::Request request;
    request.kind = appcomm::wire::Kind::Announce;
    request.module = name;
    for (int i = 0; i < 8; ++i)
        request.block.push_back(static_cast<unsigned char>(uint64_t{wParam} >> (8 * i)));

    const std::string folder = appcomm::SocketFolder();
    if (folder.empty()) return reached;
    const std::string own = appcomm::wire::OwnSocketPath();
    std::vector<std::string> sockets;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string file = entry->d_name;
            if (file.size() <= 5 || file.compare(file.size() - 5, 5, ".sock") != 0) continue;
            if (!appcomm::wire::ValidName(file.substr(0, file.size() - 5).c_str())) continue;
            if (folder + file != own) sockets.push_back(folder + file);
        }
        closedir(dir);
    }
    // A socket left by a crashed holder refuses the connection and is passed over.
    for (const std::string& path : sockets) {
        if (path.size() < sizeof(sockaddr_un{}.sun_path) && Announce(path, request)) ++reached;
    }
    return reached;
}

namespace appcomm::wire {

unsigned int RegisteredMessage(const std::string& name) {
    std::lock_guard lock(R().mutex);
    const auto it = R().numbers.find(name);
    return it == R().numbers.end() ? 0 : it->second;
}

}  // namespace appcomm::wire
