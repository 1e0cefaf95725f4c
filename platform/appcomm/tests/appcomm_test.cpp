#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "appcomm/appcomm.h"

extern char** environ;

namespace {

// The registered window: records what it receives and may answer.
class RecordingWindow : public HWND__ {
public:
    struct Received {
        unsigned int message;
        std::string module;  // empty for a zero wParam
        bool hasBlock;
    };

    LRESULT HandleMessage(unsigned int message, WPARAM wParam, LPARAM lParam) override {
        Received r{message, wParam != 0 ? reinterpret_cast<const char*>(wParam) : "", lParam != 0};
        received.push_back(r);
        nestedDelivered += appcomm::DeliverPending();
        if (message == WM_CALLPROCEDURE && wParam != 0 && lParam != 0 && answer) {
            auto* block = reinterpret_cast<unsigned char*>(lParam);
            block[0] = static_cast<unsigned char>(block[0] + 1);
            endResult = txcom_endcallprocedure(wParam, lParam);
        }
        return 1;
    }

    std::vector<Received> received;
    bool answer = true;
    int endResult = -1;
    std::size_t nestedDelivered = 0;
};

class AppcommTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "appcomm-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        const char* old = std::getenv("XDG_RUNTIME_DIR");
        hadRuntime = old != nullptr;
        if (hadRuntime) oldRuntime = old;
        setenv("XDG_RUNTIME_DIR", root.c_str(), 1);
        appcomm::SetWaker([this] {
            std::lock_guard lock(mutex);
            ++wakes;
            cv.notify_all();
        });
    }

    void TearDown() override {
        txcom_unregisterwindow(&window);
        txcom_unregisterprocess();
        appcomm::SetWaker(nullptr);
        appcomm::SetExpectedPeerUidForTest(-1);
        if (hadRuntime) setenv("XDG_RUNTIME_DIR", oldRuntime.c_str(), 1);
        else unsetenv("XDG_RUNTIME_DIR");
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // Runs the second-instance program; its exit status.
    static int RunSecond(const char* name) {
        pid_t pid = 0;
        char* argv[] = {const_cast<char*>(SECOND_INSTANCE), const_cast<char*>(name), nullptr};
        if (posix_spawn(&pid, SECOND_INSTANCE, nullptr, nullptr, argv, environ) != 0) return -1;
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    bool WaitForWake(int count) {
        std::unique_lock lock(mutex);
        return cv.wait_for(lock, std::chrono::seconds(5), [&] { return wakes >= count; });
    }

    std::string root;
    bool hadRuntime = false;
    std::string oldRuntime;
    RecordingWindow window;
    std::mutex mutex;
    std::condition_variable cv;
    int wakes = 0;
};

}  // namespace

TEST_F(AppcommTest, SecondProcessOfTheUserHandsOverToTheFirst) {
    ASSERT_NE(txcom_registeruniqueprocess("GANTRY"), 0);
    ASSERT_EQ(txcom_registerwindow(&window), 1);
    EXPECT_EQ(appcomm::SocketFolder(), root + "/gantry/");
    struct stat st {};
    ASSERT_EQ(stat((root + "/gantry").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    EXPECT_EQ(RunSecond("GANTRY"), 0);  // not registered: it ends
    ASSERT_TRUE(WaitForWake(1));
    EXPECT_EQ(appcomm::DeliverPending(), 1u);
    ASSERT_EQ(window.received.size(), 1u);
    EXPECT_EQ(window.received[0].message, WM_CALLPROCEDURE);
    EXPECT_EQ(window.received[0].module, "");
    EXPECT_FALSE(window.received[0].hasBlock);

    // Another name is free.
    EXPECT_EQ(RunSecond("QUERYSMITH"), 1);
}

TEST_F(AppcommTest, NameIsFreeAgainAfterUnregisteringOrACrash) {
    ASSERT_NE(txcom_registeruniqueprocess("GANTRY"), 0);
    EXPECT_EQ(txcom_registeruniqueprocess("OTHER"), 0);  // one name per process
    EXPECT_EQ(txcom_unregisterprocess(), 1);
    EXPECT_EQ(txcom_unregisterprocess(), 0);
    EXPECT_EQ(RunSecond("GANTRY"), 1);

    // A socket file left by a crashed holder does not block the next start.
    std::ofstream(root + "/gantry/GANTRY.sock") << "stale";
    EXPECT_NE(txcom_registeruniqueprocess("GANTRY"), 0);
}

TEST_F(AppcommTest, PeerOfAnotherUserIsClosedUnread) {
    ASSERT_NE(txcom_registeruniqueprocess("GANTRY"), 0);
    ASSERT_EQ(txcom_registerwindow(&window), 1);
    appcomm::SetExpectedPeerUidForTest(static_cast<int64_t>(geteuid()) + 1);
    EXPECT_EQ(RunSecond("GANTRY"), 0);
    appcomm::SetExpectedPeerUidForTest(-1);
    std::vector<unsigned char> block{1};
    // A round trip after it shows the listener went on and nothing was queued.
    std::thread caller([&] { appcomm::CallProcess("GANTRY", "QUERYSMITH", block, 5000); });
    ASSERT_TRUE(WaitForWake(1));
    EXPECT_EQ(wakes, 1);
    EXPECT_EQ(appcomm::DeliverPending(), 1u);
    caller.join();
    ASSERT_EQ(window.received.size(), 1u);
    EXPECT_EQ(window.received[0].module, "QUERYSMITH");
}

TEST_F(AppcommTest, CallIsAnsweredWithTheBlockTheWindowLeft) {
    ASSERT_NE(txcom_registeruniqueprocess("GANTRY"), 0);
    std::vector<unsigned char> block{41, 7, 9};
    bool answered = false;
    std::thread caller([&] { answered = appcomm::CallProcess("GANTRY", "SCHEMASMITH", block, 5000); });
    ASSERT_TRUE(WaitForWake(1));
    // No window yet: the request waits.
    EXPECT_EQ(appcomm::DeliverPending(), 0u);
    EXPECT_EQ(appcomm::PendingCount(), 1u);
    ASSERT_EQ(txcom_registerwindow(&window), 1);
    ASSERT_TRUE(WaitForWake(2));
    EXPECT_EQ(appcomm::DeliverPending(), 1u);
    caller.join();

    EXPECT_TRUE(answered);
    EXPECT_EQ(block, (std::vector<unsigned char>{42, 7, 9}));
    EXPECT_EQ(window.endResult, 1);
    EXPECT_EQ(window.nestedDelivered, 0u);  // no delivery from inside a delivery
    EXPECT_EQ(txcom_endcallprocedure(1, 2), 0);
}

TEST_F(AppcommTest, UnansweredCallFailsForTheCaller) {
    ASSERT_NE(txcom_registeruniqueprocess("GANTRY"), 0);
    ASSERT_EQ(txcom_registerwindow(&window), 1);
    window.answer = false;
    std::vector<unsigned char> block{5};
    bool answered = true;
    std::thread caller([&] { answered = appcomm::CallProcess("GANTRY", "QUERYSMITH", block, 5000); });
    ASSERT_TRUE(WaitForWake(1));
    EXPECT_EQ(appcomm::DeliverPending(), 1u);
    caller.join();
    EXPECT_FALSE(answered);
    EXPECT_EQ(block, std::vector<unsigned char>{5});
    EXPECT_FALSE(appcomm::CallProcess("NOBODY", "QUERYSMITH", block, 1000));
}

TEST_F(AppcommTest, BadNamesAndUnsafeFoldersAreRefused) {
    for (const char* name : {"", "a/b", "../GANTRY", "two words",
                             "A1234567890123456789012345678901234567890123456789012345678901234"}) {
        EXPECT_EQ(txcom_registeruniqueprocess(name), 0) << name;
    }
    EXPECT_EQ(txcom_registeruniqueprocess(nullptr), 0);

    // A folder opened to others is closed again; a link in its place is refused.
    std::filesystem::create_directory(root + "/gantry");
    chmod((root + "/gantry").c_str(), 0755);
    EXPECT_EQ(appcomm::SocketFolder(), root + "/gantry/");
    struct stat st {};
    ASSERT_EQ(stat((root + "/gantry").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    std::filesystem::remove(root + "/gantry");
    std::filesystem::create_directory(root + "/elsewhere");
    std::filesystem::create_directory_symlink(root + "/elsewhere", root + "/gantry");
    EXPECT_EQ(appcomm::SocketFolder(), "");
    EXPECT_EQ(txcom_registeruniqueprocess("GANTRY"), 0);
}

// Only a plain lock file of this user counts: a lock of another user, a
// link or a pipe left in the folder is refused, and is not touched.
TEST_F(AppcommTest, LockThatIsNotAPlainFileOfTheUserIsRefused) {
    const std::string folder = appcomm::SocketFolder();
    ASSERT_EQ(folder, root + "/gantry/");
    const std::string lock = folder + "GANTRY.lock";
    const std::string target = root + "/target";
    std::ofstream(target) << "keep";
    struct Case {
        const char* what;
        std::function<bool()> plant;  // false: the case cannot be set up here
        bool registered;
    };
    const Case cases[] = {
        {"plain file of the user", [&] { return static_cast<bool>(std::ofstream(lock)); }, true},
        {"file of another user",
         [&] {
             std::ofstream(lock).close();
             return geteuid() == 0 && chown(lock.c_str(), 12345, 12345) == 0;
         },
         false},
        {"link", [&] { return symlink(target.c_str(), lock.c_str()) == 0; }, false},
        {"pipe", [&] { return mkfifo(lock.c_str(), 0600) == 0; }, false},
        {"folder", [&] { return mkdir(lock.c_str(), 0700) == 0; }, false},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(lock);
        if (!c.plant()) {
            std::cout << "not set up here: " << c.what << "\n";
            continue;
        }
        EXPECT_EQ(txcom_registeruniqueprocess("GANTRY") != 0, c.registered) << c.what;
        txcom_unregisterprocess();
    }
    std::ifstream in(target);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "keep");
}
