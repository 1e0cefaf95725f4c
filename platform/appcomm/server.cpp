// The unique-process registration, the listening thread and the delivery of
// requests to the registered window on the UI thread.
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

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
    std::function<void()> waker;
    HWND window = nullptr;
    Pending* delivering = nullptr;  // the request inside SendMessageA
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
    std::function<void()> waker;
    {
        std::lock_guard lock(S().mutex);
        waker = S().waker;
    }
    if (waker) waker();
}

// Reads one request from a new connection and queues it; a peer of another
// user, or a malformed request, is closed unread.
void Accept(int listenFd) {
    const int fd = accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return;
    appcomm::wire::SetTimeouts(fd, appcomm::wire::kIoTimeoutMs);
    auto pending = std::make_unique<Pending>();
    if (!appcomm::wire::PeerIsSameUser(fd) || !appcomm::wire::ReadRequest(fd, pending->request)) {
        close(fd);
        return;
    }
    if (pending->request.kind == appcomm::wire::Kind::Activate) {
        // The caller only needs to know it was heard; it ends at once.
        appcomm::wire::WriteAnswer(fd, true, {});
        close(fd);
        pending->answered = true;
    } else {
        pending->fd = fd;
    }
    {
        std::lock_guard lock(S().mutex);
        S().queue.push_back(std::move(pending));
    }
    Wake();
}

void Listen(int listenFd, int stopFd) {
    for (;;) {
        pollfd fds[2] = {{listenFd, POLLIN, 0}, {stopFd, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (fds[1].revents != 0) return;
        if (fds[0].revents & POLLIN) Accept(listenFd);
    }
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
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && appcomm::wire::PeerIsSameUser(fd)) {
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
    if (s.lockFd >= 0) return 0;  // this process already holds a name
    const std::string lockPath = appcomm::wire::LockPath(name);
    const std::string socketPath = appcomm::wire::SocketPath(name);
    if (lockPath.empty() || socketPath.empty()) return 0;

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
    s.listenFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s.listenFd < 0) return Fail(s);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, socketPath.c_str(), sizeof addr.sun_path - 1);
    if (bind(s.listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(s.listenFd, 8) != 0) {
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
    appcomm::wire::WriteAnswer(p->fd, true, p->request.block);
    return 1;
}

namespace appcomm {

void SetWaker(std::function<void()> waker) {
    std::lock_guard lock(S().mutex);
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
        } else {
            SendMessageA(window, WM_CALLPROCEDURE, reinterpret_cast<WPARAM>(p->request.module.c_str()),
                         reinterpret_cast<LPARAM>(p->request.block.data()));
        }
        if (!p->answered && p->fd >= 0) wire::WriteAnswer(p->fd, false, {});
        CloseFd(p->fd);
        {
            std::lock_guard lock(s.mutex);
            s.delivering = nullptr;
        }
        ++delivered;
    }
}

}  // namespace appcomm
