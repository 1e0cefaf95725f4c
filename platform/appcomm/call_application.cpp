// Starting a sibling tool and handing it a block: the program is spawned
// from an argument vector (no shell), then asked over its socket once it has
// registered.
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "appcomm/appcomm.h"
#include "wire.h"

extern char** environ;

namespace {

constexpr int kDefaultRegisterWaitMs = 10000;
constexpr int kAnswerTimeoutMs = 60000;
std::atomic<int> gRegisterWaitMs{kDefaultRegisterWaitMs};

std::vector<std::string> SplitWords(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

std::string ProgramOf(std::string word) {
    if (word.size() > 4) {
        std::string tail = word.substr(word.size() - 4);
        std::transform(tail.begin(), tail.end(), tail.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (tail == ".EXE") word.resize(word.size() - 4);
    }
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return word;
}

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

bool Ended(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

std::atomic<int> gUnreaped{0};

// The sibling goes on running after the hand-over; its end is collected by
// a thread of its own, so that it never lingers as a zombie and the caller
// never waits for it.
void ReapWhenItEnds(pid_t pid) {
    ++gUnreaped;
    try {
        std::thread([pid] {
            int status = 0;
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            --gUnreaped;
        }).detach();
    } catch (const std::system_error&) {
        --gUnreaped;  // no thread to spare: collected by nobody, as before
    }
}

void Pause() {
    timespec t{0, 50 * 1000 * 1000};
    nanosleep(&t, nullptr);
}

}  // namespace

int txcom_callapplication(const char* commandLine, unsigned char* block, int /*wait*/) {
    if (commandLine == nullptr || block == nullptr) return 0;
    const std::size_t size = appcomm::SharedMemorySize(block);
    if (size == 0) return 0;
    const std::vector<std::string> words = SplitWords(commandLine);
    if (words.empty()) return 0;
    std::string program = ProgramOf(words[0]);
    if (program.empty() || program.find('/') != std::string::npos) return 0;
    const std::string name = Upper(program);
    if (!appcomm::wire::ValidName(name.c_str())) return 0;

    std::vector<std::string> args = words;
    args[0] = program;
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return 0;

    // The program registers once it is up; until then nobody listens on its
    // socket and the call fails at once.
    const std::vector<unsigned char> payload(block, block + size);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(gRegisterWaitMs.load());
    for (;;) {
        std::vector<unsigned char> answer = payload;
        bool reached = false;
        if (appcomm::CallProcess(name.c_str(), "GANTRY", answer, kAnswerTimeoutMs, &reached)) {
            std::memcpy(block, answer.data(), std::min(size, answer.size()));
            ReapWhenItEnds(pid);
            return 1;
        }
        if (Ended(pid)) return 0;
        if (reached || std::chrono::steady_clock::now() >= until) {
            // Registered but silent, or never registered: it is left to run.
            ReapWhenItEnds(pid);
            return 0;
        }
        Pause();
    }
}

namespace appcomm {

int StartedProgramsRunning() {
    return gUnreaped.load();
}

void SetRegisterWaitForTest(int milliseconds) {
    gRegisterWaitMs = milliseconds > 0 ? milliseconds : kDefaultRegisterWaitMs;
}

}  // namespace appcomm
