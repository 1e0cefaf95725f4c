/*
 * Frames requests and answers for the local socket: a four-byte magic, little-endian 32-bit
 * fields, then the raw bytes whose lengths those fields gave. The calling side uses blocking
 * whole-message calls, WriteRequest and then ReadAnswer, while the listening side feeds whatever
 * bytes have arrived to a RequestReader and replies with WriteAnswer. Both directions apply the
 * same size limits, so a message that one side agrees to send is not refused for its length by the
 * other. The rest decides who may talk and where: a check of the peer's user, the rule for names,
 * and the paths built from them.
 */
#include "wire.h"

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "appcomm/appcomm.h"

namespace appcomm {

namespace {
// Minus one means no override, and PeerIsSameUser then compares with this process's own effective
// user. It is atomic because the setter and the check may run on different threads.
std::atomic<int64_t> expectedUid{-1};
}

// Any value of zero or more replaces the expected user, so a test can make its own connections
// look foreign; a negative value restores the normal check.
void SetExpectedPeerUidForTest(int64_t uid) {
    expectedUid = uid;
}

}  // namespace appcomm

namespace appcomm::wire {

namespace {

// The arrays hold exactly four characters with no closing NUL, so they are compared with memcmp
// and a length, not as strings. The two magics differ, so a request is never taken for an answer.
constexpr char kRequestMagic[4] = {'T', 'X', 'C', '1'};
constexpr char kAnswerMagic[4] = {'T', 'X', 'R', '1'};

// Loops because send may take only part of the data. MSG_NOSIGNAL turns a peer that has gone into
// a false result; without it SIGPIPE would by default end the process. An expired send time-out
// also ends here as false.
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

// A recv result of 0 means the peer closed early, which counts as failure just like an error or a
// time-out. The buffer may then be partly filled.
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

// Lowest byte first, whatever the machine's own order: 0x00000102 goes out as 02 01 00 00.
void PutU32(std::vector<unsigned char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

bool GetU32(int fd, uint32_t& v) {
    unsigned char b[4];
    if (!ReadAll(fd, b, 4)) return false;
    // The top byte is widened to unsigned before the shift, since as an int it could be shifted
    // into the sign bit.
    v = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
    return true;
}

}  // namespace

// Oversized parts are rejected before a byte is sent, so the peer never sees half a request for
// that reason. A module of 2 bytes and a block of 3 give 16 + 2 + 3 = 21 bytes.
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

// Fills header, module and block in turn, each pass of the loop taking what the current part still
// lacks. A 20-byte piece given to a fresh reader puts 16 bytes in the header and 4 in what
// follows. Done and Bad are final, except that further bytes turn Done into Bad; an empty piece
// changes nothing.
RequestReader::State RequestReader::Feed(const unsigned char* data, std::size_t size) {
    if (state_ != State::NeedMore) return size > 0 ? Fail() : state_;
    while (size > 0) {
        if (headerFill_ < kHeaderSize) {
            const std::size_t n = std::min(size, kHeaderSize - headerFill_);
            std::memcpy(header_ + headerFill_, data, n);
            headerFill_ += n;
            data += n;
            size -= n;
            if (headerFill_ < kHeaderSize) return state_;
            auto u32 = [this](std::size_t at) {
                return static_cast<uint32_t>(header_[at]) | (static_cast<uint32_t>(header_[at + 1]) << 8) |
                       (static_cast<uint32_t>(header_[at + 2]) << 16) |
                       (static_cast<uint32_t>(header_[at + 3]) << 24);
            };
            // This point is reached once per request, when the sixteenth header byte arrives, so
            // the buffers below are never reset halfway.
            const uint32_t kind = u32(4), moduleSize = u32(8), blockSize = u32(12);
            if (std::memcmp(header_, kRequestMagic, 4) != 0) return Fail();
            if (kind != static_cast<uint32_t>(Kind::Activate) && kind != static_cast<uint32_t>(Kind::Call) &&
                kind != static_cast<uint32_t>(Kind::Announce))
                return Fail();
            // The lengths come from the peer, so they are checked before they decide how much
            // memory is allocated.
            if (moduleSize > kMaxModule || blockSize > kMaxBlock) return Fail();
            request_.kind = static_cast<Kind>(kind);
            // The buffers get their final size now; from here on their sizes are the targets that
            // moduleFill_ and blockFill_ count towards.
            request_.module.assign(moduleSize, '\0');
            request_.block.assign(blockSize, 0);
        } else if (moduleFill_ < request_.module.size()) {
            const std::size_t n = std::min(size, request_.module.size() - moduleFill_);
            std::memcpy(request_.module.data() + moduleFill_, data, n);
            moduleFill_ += n;
            data += n;
            size -= n;
        } else if (blockFill_ < request_.block.size()) {
            const std::size_t n = std::min(size, request_.block.size() - blockFill_);
            std::memcpy(request_.block.data() + blockFill_, data, n);
            blockFill_ += n;
            data += n;
            size -= n;
        } else {
            return Fail();  // a byte after the request
        }
    }
    // All input is used up here. A request with empty module and block passes this test as soon as
    // its header is complete.
    if (headerFill_ < kHeaderSize || moduleFill_ < request_.module.size() ||
        blockFill_ < request_.block.size())
        return state_;
    // A module name is text: an embedded NUL would cut it short.
    return state_ = request_.module.find('\0') == std::string::npos ? State::Done : State::Bad;
}

// The header is 12 bytes: magic, status and block size. An empty block is valid and sends the
// header alone.
bool WriteAnswer(int fd, Status status, const std::vector<unsigned char>& block) {
    if (block.size() > kMaxBlock) return false;
    std::vector<unsigned char> out(kAnswerMagic, kAnswerMagic + 4);
    PutU32(out, static_cast<uint32_t>(status));
    PutU32(out, static_cast<uint32_t>(block.size()));
    out.insert(out.end(), block.begin(), block.end());
    return WriteAll(fd, out.data(), out.size());
}

// The return value tells whether a well-formed answer came, and `answered` whether the window
// replied. A Busy answer therefore returns true with `answered` false. When the result is false,
// `answered` has not been set.
bool ReadAnswer(int fd, bool& answered, std::vector<unsigned char>& block) {
    char magic[4];
    uint32_t status = 0, size = 0;
    if (!ReadAll(fd, magic, 4) || std::memcmp(magic, kAnswerMagic, 4) != 0) return false;
    if (!GetU32(fd, status) || !GetU32(fd, size) || size > kMaxBlock) return false;
    block.assign(size, 0);
    if (size > 0 && !ReadAll(fd, block.data(), size)) return false;
    answered = status == static_cast<uint32_t>(Status::Answered);
    return true;
}

// The time is split into seconds and microseconds: 1500 ms becomes 1 s and 500000 us. Zero would
// mean no time-out at all, and the blocking reads could then wait forever.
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
    // The kernel supplies these credentials, so the peer can't state a user of its own choosing.
    // If they can't be read, the peer is refused.
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0 || size != sizeof cred) return false;
    const int64_t want = expectedUid >= 0 ? expectedUid.load() : static_cast<int64_t>(geteuid());
    return static_cast<int64_t>(cred.uid) == want;
}

// Only ASCII letters, digits, '_' and '-' pass, 1 to 64 of them. With no '/' or '.' allowed, a
// name can't lead out of the socket folder once it is joined into a path. The ranges are spelled
// out so the locale has no say.
bool ValidName(const char* name) {
    if (name == nullptr || *name == '\0' || std::strlen(name) > 64) return false;
    for (const char* p = name; *p != '\0'; ++p) {
        const char c = *p;
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// Folder and name are joined without a separator, so the folder must bring its own trailing slash.
std::string SocketPath(const std::string& name) {
    const std::string folder = SocketFolder();
    if (folder.empty()) return {};
    std::string path = folder + name + ".sock";
    // Equality is refused too, which leaves room for the closing NUL: Linux has 108 bytes here, so
    // 107 characters is the longest path.
    if (path.size() >= sizeof(sockaddr_un{}.sun_path)) return {};
    return path;
}

// No length check is needed, as a lock path never has to fit in a socket address.
std::string LockPath(const std::string& name) {
    const std::string folder = SocketFolder();
    return folder.empty() ? std::string() : folder + name + ".lock";
}

}  // namespace appcomm::wire
