// The gantry program as a user starts it twice, then closes it.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/scratch_folder.h"

// posix_spawn takes the environment as an argument, and passing this one gives the child the
// values that Save has set.
extern char** environ;

namespace {

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch.Made());
        root = scratch.root();
        std::filesystem::create_directory(root + "/config");
        std::filesystem::create_directory(root + "/runtime");
        // create_directory leaves the mode to the umask, while XDG_RUNTIME_DIR is meant to be open
        // to its owner alone, so the mode is set outright.
        chmod((root + "/runtime").c_str(), 0700);
        Save("XDG_CONFIG_HOME", root + "/config");
        Save("XDG_RUNTIME_DIR", root + "/runtime");
        // Qt's offscreen platform lets the program open its windows where there is no display.
        Save("QT_QPA_PLATFORM", "offscreen");
    }

    void TearDown() override {
        for (pid_t pid : started) {
            // Signal 0 only asks whether the pid exists. A child that WaitExit has already reaped
            // is gone and is passed over; one that a failed assertion left running is killed and
            // then reaped, so no test leaves a process behind.
            if (pid > 0 && kill(pid, 0) == 0) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
        }
        for (auto& [name, value] : saved) {
            if (value.has_value())
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

    // Sets a variable and remembers what it held before. An unset variable is kept as nullopt, not
    // as "", so that TearDown can remove it again instead of leaving it empty.
    void Save(const std::string& name, const std::string& value) {
        const char* old = std::getenv(name.c_str());
        saved.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
        setenv(name.c_str(), value.c_str(), 1);
    }

    // Starts the program with one argument or, for null, with none. The pid goes into `started`
    // for TearDown; -1 means that nothing was spawned and nothing was noted.
    pid_t Start(const char* argument) {
        pid_t pid = 0;
        char* argv[] = {const_cast<char*>(GANTRY_PROGRAM), const_cast<char*>(argument), nullptr};
        if (argument == nullptr) argv[1] = nullptr;
        if (posix_spawn(&pid, GANTRY_PROGRAM, nullptr, nullptr, argv, environ) != 0) return -1;
        started.push_back(pid);
        return pid;
    }

    // The exit status, or -1 when the process did not end within `seconds`.
    static int WaitExit(pid_t pid, int seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            // With WNOHANG waitpid returns 0 while the child runs, so the loop goes on. A child
            // ended by a signal gives 128, which keeps it apart from a clean exit with 0. The pid
            // is reaped here and must not be waited for again.
            if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return -1;
    }

    static bool WaitFor(const std::string& path, int seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            if (std::filesystem::exists(path)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    testsupport::ScratchFolder scratch{"gantry-program"};
    std::string root;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    std::vector<pid_t> started;
};

}  // namespace

TEST_F(ProgramTest, SecondStartHandsOverAndTheFirstClosesSavingItsSettings) {
    const pid_t first = Start("--no-connection");
    ASSERT_GT(first, 0);
    // The socket shows that the first process is ready to be found. A second start before that
    // could have nobody to hand over to.
    ASSERT_TRUE(WaitFor(root + "/runtime/gantry/GANTRY.sock", 30));

    const pid_t second = Start(nullptr);
    ASSERT_GT(second, 0);
    EXPECT_EQ(WaitExit(second, 30), 0);
    EXPECT_EQ(kill(first, 0), 0);  // the first goes on

    ASSERT_EQ(kill(first, SIGTERM), 0);
    // Exit status 0 means that SIGTERM led to an orderly end; a process killed by the signal
    // itself would give 128 here.
    EXPECT_EQ(WaitExit(first, 30), 0);
    const std::string ini = root + "/config/gantry/gantry.ini";
    ASSERT_TRUE(std::filesystem::exists(ini));
    struct stat st {};
    ASSERT_EQ(stat(ini.c_str(), &st), 0);
    // st_mode also carries the file type, so the mask keeps just the permission bits: read and
    // write for the owner, nothing for others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    std::ifstream in(ini);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("WindowGeometry="), std::string::npos);
    EXPECT_NE(text.str().find("SaveOnExit=1"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(root + "/runtime/gantry/GANTRY.sock"));
}
