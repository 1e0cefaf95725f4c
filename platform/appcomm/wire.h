// The framing of requests and answers on the local socket, and the peer
// check. Internal to appcomm.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace appcomm::wire {

// An announcement carries a registered message's name as its module and
// its wParam (8 bytes, little-endian) as its block, and is never answered.
enum class Kind : uint32_t { Activate = 1, Call = 2, Announce = 3 };

inline constexpr std::size_t kMaxModule = 64;
inline constexpr std::size_t kMaxBlock = 1u << 20;
inline constexpr int kIoTimeoutMs = 2000;
inline constexpr std::size_t kHeaderSize = 16;  // magic, kind, module size, block size

// The status of an answer: the window answered, did not, or the request was
// refused unread because too many wait already.
enum class Status : uint32_t { Unanswered = 0, Answered = 1, Busy = 2 };

struct Request {
    Kind kind = Kind::Activate;
    std::string module;
    std::vector<unsigned char> block;
};

// Reads one request from bytes as they come, in pieces of any size, so that
// the listener can serve several peers at once. A bad magic, kind or length,
// a NUL in the module name, or a byte after the request is refused at once.
class RequestReader {
public:
    enum class State { NeedMore, Done, Bad };
    State Feed(const unsigned char* data, std::size_t size);
    State state() const { return state_; }
    Request& request() { return request_; }

private:
    State Fail() { return state_ = State::Bad; }
    State state_ = State::NeedMore;
    unsigned char header_[kHeaderSize] = {};
    std::size_t headerFill_ = 0;
    std::size_t moduleFill_ = 0;
    std::size_t blockFill_ = 0;
    Request request_;
};

// Whole-message I/O on a blocking socket with time-outs set; false on any
// short read or write, bad magic or a length over the limits.
bool WriteRequest(int fd, const Request& request);
bool WriteAnswer(int fd, Status status, const std::vector<unsigned char>& block);
// `answered` is true only for Status::Answered.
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

// The number of a message registered in this process by name; 0 when the
// name was never registered here.
unsigned int RegisteredMessage(const std::string& name);
// Queues an announcement for this process's own window; false when too many
// wait already.
bool QueueAnnouncement(const std::string& name, uint64_t wParam);
// The socket this process listens on; empty when not registered.
std::string OwnSocketPath();

}  // namespace appcomm::wire
