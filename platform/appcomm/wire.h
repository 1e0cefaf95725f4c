// The framing of requests and answers on the local socket, and the peer
// check. Internal to appcomm.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace appcomm::wire {

enum class Kind : uint32_t { Activate = 1, Call = 2 };

inline constexpr std::size_t kMaxModule = 64;
inline constexpr std::size_t kMaxBlock = 1u << 20;
inline constexpr int kIoTimeoutMs = 2000;

struct Request {
    Kind kind = Kind::Activate;
    std::string module;
    std::vector<unsigned char> block;
};

// Whole-message I/O on a blocking socket with time-outs set; false on any
// short read or write, bad magic or a length over the limits.
bool WriteRequest(int fd, const Request& request);
bool ReadRequest(int fd, Request& request);
bool WriteAnswer(int fd, bool answered, const std::vector<unsigned char>& block);
bool ReadAnswer(int fd, bool& answered, std::vector<unsigned char>& block);

// Sets send and receive time-outs on the socket.
void SetTimeouts(int fd, int ms);

// True when the process at the other end of the connected socket runs as
// the expected user.
bool PeerIsSameUser(int fd);

// The socket and lock paths of `name`; empty when the folder is unusable
// or the path too long for a socket address.
std::string SocketPath(const std::string& name);
std::string LockPath(const std::string& name);
bool ValidName(const char* name);

}  // namespace appcomm::wire
