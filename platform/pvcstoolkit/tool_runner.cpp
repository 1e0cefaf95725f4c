#include "pvcstoolkit/tool_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

namespace pvcstk {

namespace {

constexpr const char* kToolPath = "/usr/local/bin:/usr/bin:/bin";

long NowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000L + ts.tv_nsec / 1000000L;
}

struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) close(fd);
    }
};

}  // namespace

ToolResult RunTool(const std::vector<std::string>& argv, const std::string& login, int timeLimitSeconds) {
    ToolResult result;
    if (argv.empty()) return result;
    int outPipe[2], errPipe[2];
    if (pipe2(outPipe, O_CLOEXEC) != 0) return result;
    if (pipe2(errPipe, O_CLOEXEC) != 0) {
        close(outPipe[0]);
        close(outPipe[1]);
        return result;
    }
    Fd outRead{outPipe[0]}, errRead{errPipe[0]};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);

    std::vector<std::string> env = {"LC_ALL=C", "TZ=UTC", std::string("PATH=") + kToolPath,
                                    "LOGNAME=" + login, "USER=" + login};
    std::vector<char*> args, envp;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    // The tools are looked up in the fixed PATH, not the caller's.
    pid_t pid = -1;
    int spawned = -1;
    std::string start = kToolPath;
    for (size_t begin = 0; begin <= start.size();) {
        size_t end = start.find(':', begin);
        if (end == std::string::npos) end = start.size();
        const std::string candidate = start.substr(begin, end - begin) + "/" + argv[0];
        if (access(candidate.c_str(), X_OK) == 0) {
            spawned = posix_spawn(&pid, candidate.c_str(), &actions, nullptr, args.data(), envp.data());
            break;
        }
        begin = end + 1;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(outPipe[1]);
    close(errPipe[1]);
    if (spawned != 0) return result;

    const long deadline = NowMs() + timeLimitSeconds * 1000L;
    bool timedOut = false;
    pollfd fds[2] = {{outRead.fd, POLLIN, 0}, {errRead.fd, POLLIN, 0}};
    int open = 2;
    char buffer[8192];
    while (open > 0) {
        const long left = deadline - NowMs();
        if (left <= 0) {
            timedOut = true;
            break;
        }
        const int n = poll(fds, 2, static_cast<int>(left));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                (i == 0 ? result.out : result.err).append(buffer, static_cast<size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                fds[i].fd = -1;
                --open;
            }
        }
    }
    if (timedOut) kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.ran = !timedOut && WIFEXITED(status);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace pvcstk
