#include "wire.h"

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

#include "appcomm/appcomm.h"

namespace appcomm {

namespace {
std::atomic<int64_t> expectedUid{-1};
}

void SetExpectedPeerUidForTest(int64_t uid) {
    expectedUid = uid;
}

}  // namespace appcomm

namespace appcomm::wire {

namespace {

constexpr char kRequestMagic[4] = {'T', 'X', 'C', '1'};
constexpr char kAnswerMagic[4] = {'T', 'X', 'R', '1'};

bool WriteAll(int fd, const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = send(fd, p, size, MSG_NOSIGNAL);
        if (n <= 0) return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool ReadAll(int fd, void* data, std::size_t size) {
    char* p = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t n = recv(fd, p, size, 0);
        if (n <= 0) return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

void PutU32(std::vector<unsigned char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

bool GetU32(int fd, uint32_t& v) {
    unsigned char b[4];
    if (!ReadAll(fd, b, 4)) return false;
    v = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
    return true;
}

}  // namespace

bool WriteRequest(int fd, const Request& request) {
    if (request.module.size() > kMaxModule || request.block.size() > kMaxBlock) return false;
    std::vector<unsigned char> out(kRequestMagic, kRequestMagic + 4);
    PutU32(out, static_cast<uint32_t>(request.kind));
    PutU32(out, static_cast<uint32_t>(request.module.size()));
    PutU32(out, static_cast<uint32_t>(request.block.size()));
    out.insert(out.end(), request.module.begin(), request.module.end());
    out.insert(out.end(), request.block.begin(), request.block.end());
    return WriteAll(fd, out.data(), out.size());
}

bool ReadRequest(int fd, Request& request) {
    char magic[4];
    uint32_t kind = 0, moduleSize = 0, blockSize = 0;
    if (!ReadAll(fd, magic, 4) || std::memcmp(magic, kRequestMagic, 4) != 0) return false;
    if (!GetU32(fd, kind) || !GetU32(fd, moduleSize) || !GetU32(fd, blockSize)) return false;
    if (kind != static_cast<uint32_t>(Kind::Activate) && kind != static_cast<uint32_t>(Kind::Call)) return false;
    if (moduleSize > kMaxModule || blockSize > kMaxBlock) return false;
    request.kind = static_cast<Kind>(kind);
    request.module.assign(moduleSize, '\0');
    request.block.assign(blockSize, 0);
    if (moduleSize > 0 && !ReadAll(fd, request.module.data(), moduleSize)) return false;
    if (blockSize > 0 && !ReadAll(fd, request.block.data(), blockSize)) return false;
    // A module name is text: an embedded NUL would cut it short.
    return request.module.find('\0') == std::string::npos;
}

bool WriteAnswer(int fd, bool answered, const std::vector<unsigned char>& block) {
    if (block.size() > kMaxBlock) return false;
    std::vector<unsigned char> out(kAnswerMagic, kAnswerMagic + 4);
    PutU32(out, answered ? 1 : 0);
    PutU32(out, static_cast<uint32_t>(block.size()));
    out.insert(out.end(), block.begin(), block.end());
    return WriteAll(fd, out.data(), out.size());
}

bool ReadAnswer(int fd, bool& answered, std::vector<unsigned char>& block) {
    char magic[4];
    uint32_t status = 0, size = 0;
    if (!ReadAll(fd, magic, 4) || std::memcmp(magic, kAnswerMagic, 4) != 0) return false;
    if (!GetU32(fd, status) || !GetU32(fd, size) || size > kMaxBlock) return false;
    block.assign(size, 0);
    if (size > 0 && !ReadAll(fd, block.data(), size)) return false;
    answered = status == 1;
    return true;
}

void SetTimeouts(int fd, int ms) {
    timeval tv{};
    tv.tv_sec = ms / 1000;
    tv.tv_usec = (ms % 1000) * 1000;
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

bool PeerIsSameUser(int fd) {
    ucred cred{};
    socklen_t size = sizeof cred;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0 || size != sizeof cred) return false;
    const int64_t want = expectedUid >= 0 ? expectedUid.load() : static_cast<int64_t>(geteuid());
    return static_cast<int64_t>(cred.uid) == want;
}

bool ValidName(const char* name) {
    if (name == nullptr || *name == '\0' || std::strlen(name) > 64) return false;
    for (const char* p = name; *p != '\0'; ++p) {
        const char c = *p;
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-';
        if (!ok) return false;
    }
    return true;
}

std::string SocketPath(const std::string& name) {
    const std::string folder = SocketFolder();
    if (folder.empty()) return {};
    std::string path = folder + name + ".sock";
    if (path.size() >= sizeof(sockaddr_un{}.sun_path)) return {};
    return path;
}

std::string LockPath(const std::string& name) {
    const std::string folder = SocketFolder();
    return folder.empty() ? std::string() : folder + name + ".lock";
}

}  // namespace appcomm::wire
