// Calls from this process to another registered process of the same user.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "appcomm/appcomm.h"
#include "wire.h"

namespace appcomm {

// Makes one attempt over a fresh connection and never retries; txcom_callapplication loops around
// it while the program starts up.
bool CallProcess(const char* name, const char* module, std::vector<unsigned char>& block, int timeoutMs,
                 bool* reached) {
    if (reached != nullptr) *reached = false;
    if (!wire::ValidName(name) || module == nullptr || *module == '\0') return false;
    const std::string path = wire::SocketPath(name);
    if (path.empty()) return false;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    wire::SetTimeouts(fd, timeoutMs);
    bool answered = false;
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && wire::PeerIsSameUser(fd)) {
        // Set before the request is written, so a busy or missing answer returns false with
        // `reached` true. txcom_callapplication then stops trying, whereas a refused connection
        // leaves it false and is tried again after 50 ms.
        if (reached != nullptr) *reached = true;
        wire::Request request;
        request.kind = wire::Kind::Call;
        request.module = module;
        request.block = block;
        std::vector<unsigned char> answer;
        if (wire::WriteRequest(fd, request) && wire::ReadAnswer(fd, answered, answer) && answered) {
            // The answer may differ in size from what was sent, so callers with a fixed buffer
            // must bound their copy back.
            block = std::move(answer);
        }
    }
    close(fd);
    return answered;
}

}  // namespace appcomm
