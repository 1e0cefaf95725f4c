// The unique-process registration, the listening thread and the delivery of
// requests to the registered window on the UI thread.
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "appcomm/appcomm.h"
#include "wire.h"

namespace {

struct Pending {
    int fd = -1;  // the caller's connection, answered or closed after delivery
    appcomm::wire::Request request;
    bool answered = false;
};

struct State {
    std::mutex mutex;
    int lockFd = -1;
    int listenFd = -1;
    int stopPipe[2] = {-1, -1};
    std::string socketPath;
    std::thread listener;
    std::deque<std::unique_ptr<Pending>> queue;
    // Held while the waker is called or replaced, so that once SetWaker
    // returns the old waker is not running and never runs again.
    std::mutex wakerMutex;
    std::function<void()> waker;
    HWND window = nullptr;
    Pending* delivering = nullptr;  // the request inside SendMessageA
    bool alone = false;             // registered without a socket folder
};

State& S() {
    static State state;
    return state;
}

void CloseFd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

void Wake() {
    std::lock_guard lock(S().wakerMutex);
    if (S().waker) S().waker();
}

// Held calls waiting for the window, at most; a call beyond them is refused
// with a busy answer. Activations wait as one at most (they carry nothing).
constexpr std::size_t kMaxQueued = 16;
// Connections read at once, at most. A connection beyond them takes the
// place of the one that has been reading longest, so that a crowd of slow
// peers never stops the listener taking new ones.
constexpr std::size_t kMaxReading = 512;
// A request must arrive whole within this time, however it trickles in.
constexpr auto kRequestDeadline = std::chrono::milliseconds(appcomm::wire::kIoTimeoutMs);

std::atomic<uint64_t> gWakeups{0};
std::atomic<int> gFailAccepts{0};

// A connection whose request is being read.
struct Reader {
    int fd = -1;
    std::chrono::steady_clock::time_point deadline;
    appcomm::wire::RequestReader request;
};

// Announcements waiting for the window, at most; more are dropped.
constexpr std::size_t kMaxAnnouncements = 64;

// Queues an announcement (never answered); false when too many wait.
bool Enqueue(std::unique_ptr<Pending> pending) {
    pending->answered = true;
    std::lock_guard lock(S().mutex);
    std::size_t waiting = 0;
    for (const auto& p : S().queue) {
        if (p->request.kind == appcomm::wire::Kind::Announce) ++waiting;
    }
    if (waiting >= kMaxAnnouncements) return false;
    S().queue.push_back(std::move(pending));
    return true;
}

// Queues a whole request, or answers it at once: an activation is told it
// was heard (and waits once for the window), a call waits for the window
// unless too many wait already.
void Dispatch(Reader& r) {
    // The answer may be large and written from the UI thread: back to a
    // blocking socket with time-outs.
    fcntl(r.fd, F_SETFL, fcntl(r.fd, F_GETFL) & ~O_NONBLOCK);
    appcomm::wire::SetTimeouts(r.fd, appcomm::wire::kIoTimeoutMs);
    auto pending = std::make_unique<Pending>();
    pending->request = std::move(r.request.request());
    if (pending->request.kind == appcomm::wire::Kind::Announce) {
        // Nobody waits for an announcement: the connection ends here.
        CloseFd(r.fd);
        if (Enqueue(std::move(pending))) Wake();
        return;
    }
    const bool activate = pending->request.kind == appcomm::wire::Kind::Activate;
    bool queued = false;
    {
        std::lock_guard lock(S().mutex);
        std::size_t calls = 0;
        bool activationWaits = false;
        for (const auto& p : S().queue) {
            if (p->request.kind == appcomm::wire::Kind::Activate)
                activationWaits = true;
            else if (p->request.kind == appcomm::wire::Kind::Call)
                ++calls;
        }
        if (activate) {
            queued = !activationWaits;
            if (queued) {
                pending->answered = true;
                S().queue.push_back(std::move(pending));
            }
        } else if (calls < kMaxQueued) {
            pending->fd = r.fd;
            r.fd = -1;
            S().queue.push_back(std::move(pending));
            queued = true;
        }
    }
    if (activate) {
        appcomm::wire::WriteAnswer(r.fd, appcomm::wire::Status::Answered, {});
    } else if (!queued) {
        appcomm::wire::WriteAnswer(r.fd, appcomm::wire::Status::Busy, {});
    }
    CloseFd(r.fd);
    if (queued) Wake();
}

// Takes one connection; false when none waits. A peer of another user is
// closed unread. When the process is out of descriptors the spare one is
// given up for a moment so that the connection can be taken and closed,
// rather than left to make every poll return at once.
bool Accept(int listenFd, int& spare, std::vector<Reader>& readers) {
    int fd = -1;
    int error = 0;
    if (gFailAccepts.load() > 0) {
        --gFailAccepts;
        error = EMFILE;
    } else {
        fd = accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) error = errno;
    }
    if (fd < 0) {
        if (error == EINTR || error == ECONNABORTED) return true;
        if ((error == EMFILE || error == ENFILE) && spare >= 0) {
            CloseFd(spare);
            const int dropped = accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
            if (dropped >= 0) close(dropped);
            spare = open("/dev/null", O_RDONLY | O_CLOEXEC);
            return dropped >= 0 && spare >= 0;
        }
        return false;
    }
    if (!appcomm::wire::PeerIsSameUser(fd)) {
        close(fd);
        return true;
    }
    if (readers.size() >= kMaxReading) {
        auto oldest = std::min_element(readers.begin(), readers.end(), [](const Reader& a, const Reader& b) {
            return a.deadline < b.deadline;
        });
        CloseFd(oldest->fd);
        readers.erase(oldest);
    }
    Reader r;
    r.fd = fd;
    r.deadline = std::chrono::steady_clock::now() + kRequestDeadline;
    readers.push_back(std::move(r));
    return true;
}

// Reads what a peer has sent; false when its connection is done with
// (dispatched, refused or closed by the peer).
bool ReadSome(Reader& r) {
    unsigned char buffer[16384];
    for (;;) {
        const ssize_t n = recv(r.fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        if (n <= 0) return false;
        const auto state = r.request.Feed(buffer, static_cast<std::size_t>(n));
        if (state == appcomm::wire::RequestReader::State::Bad) return false;
        if (state == appcomm::wire::RequestReader::State::Done) {
            Dispatch(r);
            return false;
        }
    }
}

// The listening thread: one loop over every peer, each read as its bytes
// come and closed when its whole request has not come by its deadline, and
// every connection waiting taken at once, so that slow peers hold nobody up.
void Listen(int listenFd, int stopFd) {
    int spare = open("/dev/null", O_RDONLY | O_CLOEXEC);
    std::vector<Reader> readers;
    std::vector<pollfd> fds;
    for (;;) {
        fds.assign({{stopFd, POLLIN, 0}, {listenFd, POLLIN, 0}});
        auto now = std::chrono::steady_clock::now();
        int timeout = -1;
        for (const Reader& r : readers) {
            fds.push_back({r.fd, POLLIN, 0});
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(r.deadline - now).count();
            const int ms = left < 0 ? 0 : static_cast<int>(left) + 1;
            if (timeout < 0 || ms < timeout) timeout = ms;
        }
        const int n = poll(fds.data(), fds.size(), timeout);
        ++gWakeups;
        if (n < 0 && errno != EINTR) break;
        if (n > 0 && fds[0].revents != 0) break;
        now = std::chrono::steady_clock::now();
        std::vector<Reader> kept;
        for (std::size_t i = 0; i < readers.size(); ++i) {
            Reader& r = readers[i];
            const bool more = fds[i + 2].revents == 0 ? now < r.deadline : ReadSome(r) && now < r.deadline;
            if (more) {
                kept.push_back(std::move(r));
            } else {
                CloseFd(r.fd);
            }
        }
        readers.swap(kept);
        // Every connection that waits, but no more than can be read at
        // once, so that a stream of new ones does not keep the peers unread.
        if (n > 0 && (fds[1].revents & POLLIN)) {
            for (std::size_t i = 0; i < kMaxReading && Accept(listenFd, spare, readers); ++i) {
            }
        }
    }
    for (Reader& r : readers) CloseFd(r.fd);
    CloseFd(spare);
}

// Asks the holder of `name` to come forward.
void HandOver(const std::string& name) {
    const std::string path = appcomm::wire::SocketPath(name);
    if (path.empty()) return;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    appcomm::wire::SetTimeouts(fd, appcomm::wire::kIoTimeoutMs);
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        appcomm::wire::PeerIsSameUser(fd)) {
        appcomm::wire::Request request;
        request.kind = appcomm::wire::Kind::Activate;
        bool answered = false;
        std::vector<unsigned char> block;
        if (appcomm::wire::WriteRequest(fd, request)) appcomm::wire::ReadAnswer(fd, answered, block);
    }
    close(fd);
}

int Fail(State& s) {
    CloseFd(s.listenFd);
    CloseFd(s.lockFd);
    return 0;
}

}  // namespace

int txcom_registeruniqueprocess(const char* name) {
    if (!appcomm::wire::ValidName(name)) return 0;
    State& s = S();
    std::unique_lock lock(s.mutex);
    if (s.lockFd >= 0 || s.alone) return 0;  // this process already holds a name
    const std::string lockPath = appcomm::wire::LockPath(name);
    const std::string socketPath = appcomm::wire::SocketPath(name);
    if (lockPath.empty() || socketPath.empty()) {
        // No folder that only this user can enter: the program runs, but
        // alone, with neither requests nor the hand-over of a second start.
        s.alone = true;
        return TXCOM_REGISTERED_ALONE;
    }

    s.lockFd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (s.lockFd < 0) return 0;
    // Only a plain file of this user is a lock: anything else was put there
    // while the folder was open to others, and is not trusted.
    struct stat st {};
    if (fstat(s.lockFd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid()) {
        CloseFd(s.lockFd);
        return 0;
    }
    if (flock(s.lockFd, LOCK_EX | LOCK_NB) != 0) {
        CloseFd(s.lockFd);
        lock.unlock();
        HandOver(name);
        return 0;
    }

    // Holding the lock, any socket file left is a crashed holder's.
    unlink(socketPath.c_str());
    // Non-blocking: the listener takes connections until none waits.
    s.listenFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (s.listenFd < 0) return Fail(s);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, socketPath.c_str(), sizeof addr.sun_path - 1);
    if (bind(s.listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        listen(s.listenFd, SOMAXCONN) != 0) {
        return Fail(s);
    }
    if (pipe2(s.stopPipe, O_CLOEXEC) != 0) return Fail(s);
    s.socketPath = socketPath;
    s.listener = std::thread(Listen, s.listenFd, s.stopPipe[0]);
    return 1;
}

int txcom_unregisterprocess() {
    State& s = S();
    std::thread listener;
    std::deque<std::unique_ptr<Pending>> dropped;
    {
        std::lock_guard lock(s.mutex);
        if (s.alone) {
            s.alone = false;
            return 1;
        }
        if (s.lockFd < 0) return 0;
        if (s.stopPipe[1] >= 0 && write(s.stopPipe[1], "x", 1) < 0) {
            // The listener then ends when the socket closes below.
        }
        listener = std::move(s.listener);
    }
    if (listener.joinable()) listener.join();
    std::lock_guard lock(s.mutex);
    unlink(s.socketPath.c_str());
    s.socketPath.clear();
    CloseFd(s.listenFd);
    CloseFd(s.stopPipe[0]);
    CloseFd(s.stopPipe[1]);
    CloseFd(s.lockFd);
    dropped.swap(s.queue);
    for (auto& p : dropped) CloseFd(p->fd);
    return 1;
}

int txcom_registerwindow(HWND window) {
    {
        std::lock_guard lock(S().mutex);
        S().window = window;
    }
    // Requests that came before the window are delivered now.
    if (window != nullptr && appcomm::PendingCount() > 0) Wake();
    return 1;
}

int txcom_unregisterwindow(HWND window) {
    std::lock_guard lock(S().mutex);
    if (window == nullptr || S().window != window) return 0;
    S().window = nullptr;
    return 1;
}

int txcom_endcallprocedure(WPARAM module, LPARAM block) {
    Pending* p = nullptr;
    {
        std::lock_guard lock(S().mutex);
        p = S().delivering;
    }
    if (p == nullptr || p->answered || p->request.kind != appcomm::wire::Kind::Call) return 0;
    if (module != reinterpret_cast<WPARAM>(p->request.module.c_str()) ||
        block != reinterpret_cast<LPARAM>(p->request.block.data())) {
        return 0;
    }
    p->answered = true;
    appcomm::wire::WriteAnswer(p->fd, appcomm::wire::Status::Answered, p->request.block);
    return 1;
}

std::size_t txcom_blocksize(LPARAM block) {
    std::lock_guard lock(S().mutex);
    const Pending* p = S().delivering;
    if (p == nullptr || p->request.kind != appcomm::wire::Kind::Call || block == 0 ||
        block != reinterpret_cast<LPARAM>(p->request.block.data())) {
        return 0;
    }
    return p->request.block.size();
}

namespace appcomm {

namespace wire {

bool QueueAnnouncement(const std::string& name, uint64_t wParam) {
    auto pending = std::make_unique<Pending>();
    pending->request.kind = Kind::Announce;
    pending->request.module = name;
    for (int i = 0; i < 8; ++i)
        pending->request.block.push_back(static_cast<unsigned char>(wParam >> (8 * i)));
    if (!Enqueue(std::move(pending))) return false;
    Wake();
    return true;
}

std::string OwnSocketPath() {
    std::lock_guard lock(S().mutex);
    return S().socketPath;
}

}  // namespace wire

uint64_t ListenerWakeupsForTest() {
    return gWakeups.load();
}

void FailNextAcceptsForTest(int count) {
    gFailAccepts = count;
}

void SetWaker(std::function<void()> waker) {
    std::lock_guard lock(S().wakerMutex);
    S().waker = std::move(waker);
}

std::size_t PendingCount() {
    std::lock_guard lock(S().mutex);
    return S().queue.size();
}

std::size_t DeliverPending() {
    State& s = S();
    std::size_t delivered = 0;
    for (;;) {
        std::unique_ptr<Pending> p;
        HWND window = nullptr;
        {
            std::lock_guard lock(s.mutex);
            if (s.delivering != nullptr || s.window == nullptr || s.queue.empty()) return delivered;
            p = std::move(s.queue.front());
            s.queue.pop_front();
            s.delivering = p.get();
            window = s.window;
        }
        if (p->request.kind == wire::Kind::Activate) {
            // Only brings the window forward; the caller is told it was seen.
            SendMessageA(window, WM_CALLPROCEDURE, 0, 0);
        } else if (p->request.kind == wire::Kind::Announce) {
            // Only a message this process registered means something here.
            const unsigned int message = wire::RegisteredMessage(p->request.module);
            if (message != 0 && p->request.block.size() == 8) {
                uint64_t value = 0;
                for (int i = 7; i >= 0; --i)
                    value = (value << 8) | p->request.block[static_cast<std::size_t>(i)];
                SendMessageA(window, message, static_cast<WPARAM>(value), 0);
            }
        } else {
            SendMessageA(window, WM_CALLPROCEDURE, reinterpret_cast<WPARAM>(p->request.module.c_str()),
                         reinterpret_cast<LPARAM>(p->request.block.data()));
        }
        if (!p->answered && p->fd >= 0) wire::WriteAnswer(p->fd, wire::Status::Unanswered, {});
        CloseFd(p->fd);
        {
            std::lock_guard lock(s.mutex);
            s.delivering = nullptr;
        }
        ++delivered;
    }
}

}  // namespace appcomm
