// Tests of the inter-application layer: one process per user, calls, peers and
// shared blocks.
#include "appcomm/appcomm.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/scratch_folder.h"

// Drives the layer from both of its ends: this process registers a name and a window, while helper
// programs, threads and raw sockets act as its peers. A request that comes in raises the wake
// count through the waker, and the test thread then calls DeliverPending, which hands the queued
// requests to RecordingWindow. A blocking CallProcess therefore runs on a thread of its own and is
// joined only after the delivery. The fixtures point the environment at a scratch folder, which
// the started programs inherit, and put back the process-wide settings afterwards.
extern char** environ;

namespace {

// The registered window: records what it receives and may answer.
class RecordingWindow : public HWND__ {
public:
    // Keeps the module as a copy of its text, not as the pointer that came in wParam, so that a
    // test can compare it after the delivery has ended.
    struct Received {
        unsigned int message;
        std::string module;  // empty for a zero wParam
        bool hasBlock;
        std::size_t blockSize;  // as txcom_blocksize gives it during delivery
        WPARAM value;           // an announcement's wParam
    };

    // Records the message first, then tries a nested delivery, and answers last. Only
    // WM_CALLPROCEDURE carries a text pointer in wParam; for an announcement it is a plain number
    // that must not be read as an address.
    LRESULT HandleMessage(unsigned int message, WPARAM wParam, LPARAM lParam) override {
        const bool request = message == WM_CALLPROCEDURE;
        Received r{message, request && wParam != 0 ? reinterpret_cast<const char*>(wParam) : "", lParam != 0,
                   txcom_blocksize(lParam), request ? 0 : wParam};
        received.push_back(r);
        // Asks for a delivery from inside a delivery. The sum is kept so that a test can check
        // that it stayed at zero, even with other requests waiting.
        nestedDelivered += appcomm::DeliverPending();
        if (message == WM_CALLPROCEDURE && wParam != 0 && lParam != 0 && answer) {
            auto* block = reinterpret_cast<unsigned char*>(lParam);
            // Changing one byte lets the caller tell the window's block from the one it sent: 41,
            // 7, 9 comes back as 42, 7, 9.
            block[0] = static_cast<unsigned char>(block[0] + 1);
            endResult = txcom_endcallprocedure(wParam, lParam);
        }
        return 1;
    }

    std::vector<Received> received;
    // When false, the window takes the request but never ends the call, which is how a test gets
    // an unanswered one.
    bool answer = true;
    // Stays at -1 until an answer is tried, so it cannot be mistaken for the 0 or 1 that
    // txcom_endcallprocedure gives in these tests.
    int endResult = -1;
    std::size_t nestedDelivered = 0;
};

class AppcommTest : public ::testing::Test {
protected:
    // Saves the two folder variables before replacing them. The values are copied into strings
    // because a later setenv may invalidate what getenv returned.
    void SetUp() override {
        ASSERT_TRUE(scratch.Made());
        root = scratch.root();
        const char* old = std::getenv("XDG_RUNTIME_DIR");
        // A flag beside the value tells an unset variable from one set to an empty text, so that
        // TearDown can restore either state exactly.
        hadRuntime = old != nullptr;
        if (hadRuntime) oldRuntime = old;
        setenv("XDG_RUNTIME_DIR", root.c_str(), 1);
        const char* oldCache = std::getenv("XDG_CACHE_HOME");
        hadCache = oldCache != nullptr;
        if (hadCache) this->oldCache = oldCache;
        setenv("XDG_CACHE_HOME", (root + "/cache").c_str(), 1);
        // The waker holds a pointer to this fixture, so TearDown has to take it out before the
        // fixture goes. It counts under the mutex because the test thread reads the count in
        // WaitForWake.
        appcomm::SetWaker([this] {
            std::lock_guard lock(mutex);
            ++wakes;
            cv.notify_all();
        });
    }

    // Undoes what a test left in the process, including the test hooks, because a failed ASSERT
    // can leave a test before it has reset them itself. Unregistering what was never registered is
    // harmless here, as the results are ignored.
    void TearDown() override {
        txcom_unregisterwindow(&window);
        txcom_unregisterprocess();
        appcomm::SetWaker(nullptr);
        appcomm::SetExpectedPeerUidForTest(-1);
        appcomm::FailNextAcceptsForTest(0);
        if (hadRuntime)
            setenv("XDG_RUNTIME_DIR", oldRuntime.c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        if (hadCache)
            setenv("XDG_CACHE_HOME", oldCache.c_str(), 1);
        else
            unsetenv("XDG_CACHE_HOME");
    }

    // Runs the second-instance program; its exit status.
    static int RunSecond(const char* name) {
        // Passing environ gives the program the scratch folders set in SetUp, so both processes
        // look for the same socket. A result of -1 means that it could not be started or did not
        // exit normally; the tests expect 0 when the name is held here and 1 when it is free.
        pid_t pid = 0;
        char* argv[] = {const_cast<char*>(SECOND_INSTANCE), const_cast<char*>(name), nullptr};
        if (posix_spawn(&pid, SECOND_INSTANCE, nullptr, nullptr, argv, environ) != 0) return -1;
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The count is the total since SetUp, not the number of new wakes: after one wake has been
    // seen, the next is awaited with 2. It returns at once if the total is already reached, and
    // false after five seconds.
    bool WaitForWake(int count) {
        std::unique_lock lock(mutex);
        return cv.wait_for(lock, std::chrono::seconds(5), [&] { return wakes >= count; });
    }

    testsupport::ScratchFolder scratch{"appcomm"};
    std::string root;
    bool hadRuntime = false, hadCache = false;
    std::string oldRuntime, oldCache;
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
    // The mask drops the file type bits of st_mode, leaving only the permissions to compare.
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    EXPECT_EQ(RunSecond("GANTRY"), 0);  // not registered: it ends
    ASSERT_TRUE(WaitForWake(1));
    // An activation arrives as a WM_CALLPROCEDURE with neither module nor block, which is what
    // tells it from a call.
    EXPECT_EQ(appcomm::DeliverPending(), 1u);
    ASSERT_EQ(window.received.size(), 1u);
    EXPECT_EQ(window.received[0].message, WM_CALLPROCEDURE);
    EXPECT_EQ(window.received[0].module, "");
    EXPECT_FALSE(window.received[0].hasBlock);

    // Another name is free.
    EXPECT_EQ(RunSecond("QUERYSMITH"), 1);
}

TEST_F(AppcommTest, NameIsFreeAgainAfterUnregisteringOrACrash) {
    // The sequence checks that a held name blocks even a different one, that only the first
    // unregistering reports 1, and that another process can then take the name.
    ASSERT_NE(txcom_registeruniqueprocess("GANTRY"), 0);
    EXPECT_EQ(txcom_registeruniqueprocess("OTHER"), 0);  // one name per process
    EXPECT_EQ(txcom_unregisterprocess(), 1);
    EXPECT_EQ(txcom_unregisterprocess(), 0);
    EXPECT_EQ(RunSecond("GANTRY"), 1);

    // A socket file left by a crashed holder does not block the next start.
    std::ofstream(root + "/gantry/GANTRY.sock") << "stale";
    // The leftover is an ordinary file at the socket's path. Binding a socket to a path that
    // exists fails, so registering has to get past the file by itself.
    EXPECT_NE(txcom_registeruniqueprocess("GANTRY"), 0);
}

TEST_F(AppcommTest, PeerOfAnotherUserIsClosedUnread) {
    ASSERT_NE(txcom_registeruniqueprocess("GANTRY"), 0);
    ASSERT_EQ(txcom_registerwindow(&window), 1);
    // Expecting a user id one above the real one makes this user's own program look like a
    // stranger. Setting -1 below ends that before the genuine call.
    appcomm::SetExpectedPeerUidForTest(static_cast<int64_t>(geteuid()) + 1);
    EXPECT_EQ(RunSecond("GANTRY"), 0);
    appcomm::SetExpectedPeerUidForTest(-1);
    std::vector<unsigned char> block{1};
    // A round trip after it shows the listener went on and nothing was queued.
    std::thread caller([&] { appcomm::CallProcess("GANTRY", "QUERYSMITH", block, 5000); });
    ASSERT_TRUE(WaitForWake(1));
    // The genuine call accounts for this single wake. Had the refused activation been queued as
    // well, the delivery below would return 2 and the first message would have an empty module.
    EXPECT_EQ(wakes, 1);
    EXPECT_EQ(appcomm::DeliverPending(), 1u);
    caller.join();
    ASSERT_EQ(window.received.size(), 1u);
    EXPECT_EQ(window.received[0].module, "QUERYSMITH");
}

// Follows one call through both waits: the request is queued without a window, registering the
// window raises a second wake, and only then does a delivery reach it. The caller's thread is
// blocked for all that time, so the delivery has to happen here.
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
    ASSERT_EQ(window.received.size(), 1u);
    EXPECT_EQ(window.received[0].blockSize, 3u);
    EXPECT_EQ(txcom_blocksize(reinterpret_cast<LPARAM>(block.data())), 0u);  // not delivering
    EXPECT_EQ(window.endResult, 1);
    EXPECT_EQ(window.nestedDelivered, 0u);  // no delivery from inside a delivery
    // With no delivery going on, the made-up addresses 1 and 2 have to be turned down without
    // being read.
    EXPECT_EQ(txcom_endcallprocedure(1, 2), 0);
}

TEST_F(AppcommTest, SharedBlocksAreZeroedSizedAndFreedOnce) {
    // 176 + 260 * 2 gives the 696 bytes that SharedMemorySize must report, with nothing added for
    // rounding.
    unsigned char* a = txcom_allocsharedmemory(176 + 260 * 2);
    unsigned char* b = txcom_allocsharedmemory(1);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(appcomm::SharedMemorySize(a), 696u);
    EXPECT_EQ(appcomm::SharedMemorySize(b), 1u);
    EXPECT_EQ(std::vector<unsigned char>(a, a + 696), std::vector<unsigned char>(696, 0));
    EXPECT_EQ(txcom_allocsharedmemory(0), nullptr);

    unsigned char stray[4]{};
    EXPECT_EQ(txcom_freesharedmemory(stray), 0);
    // The address lies inside a live block, but blocks are looked up by their start address, so it
    // matches none and a stays allocated.
    EXPECT_EQ(txcom_freesharedmemory(a + 1), 0);
    EXPECT_EQ(appcomm::SharedMemorySize(stray), 0u);
    EXPECT_EQ(txcom_freesharedmemory(a), 1);
    EXPECT_EQ(txcom_freesharedmemory(a), 0);  // a second free does nothing
    EXPECT_EQ(appcomm::SharedMemorySize(a), 0u);
    EXPECT_EQ(txcom_freesharedmemory(b), 1);
}

// txcom_callapplication with PATH led to the test sibling, or to nothing.
class CallApplicationTest : public AppcommTest {
protected:
    // The record path travels to the sibling through the environment. The folder named empty holds
    // no programs, so a PATH of just that folder finds nothing.
    void SetUp() override {
        AppcommTest::SetUp();
        const char* old = std::getenv("PATH");
        oldPath = old != nullptr ? old : "";
        record = root + "/record";
        setenv("QUERYSMITH_RECORD", record.c_str(), 1);
        std::filesystem::create_directory(root + "/empty");
    }
    // Works in the reverse order of SetUp: what this class changed is undone first, and the base
    // fixture comes last.
    void TearDown() override {
        setenv("PATH", oldPath.c_str(), 1);
        unsetenv("QUERYSMITH_RECORD");
        appcomm::SetRegisterWaitForTest(0);
        AppcommTest::TearDown();
    }
    // A file that cannot be opened reads as empty text, so a missing record shows up as a failed
    // comparison and not as an exception.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string oldPath, record;
};

TEST_F(CallApplicationTest, SiblingOnPathRegistersAndGetsTheBlock) {
    setenv("PATH", (std::string(FAKE_QUERYSMITH_DIR) + ":" + oldPath).c_str(), 1);
    unsigned char* block = txcom_allocsharedmemory(176 + 260);
    ASSERT_NE(block, nullptr);
    // The pattern makes lost or shifted bytes visible: each byte is 7 above the one before,
    // wrapping at 256, so index 36 holds 252 and index 37 holds 3.
    for (std::size_t i = 0; i < 436; ++i) block[i] = static_cast<unsigned char>(i * 7);
    const std::string sent(reinterpret_cast<char*>(block), 436);

    EXPECT_EQ(txcom_callapplication("QUERYSMITH.EXE -N", block, 1), 1);
    EXPECT_EQ(Read(record), sent);
    EXPECT_EQ(Read(record + ".args"), "-N\n");
    EXPECT_EQ(txcom_freesharedmemory(block), 1);
}

TEST_F(CallApplicationTest, ProgramThatCannotServeGivesZero) {
    appcomm::SetRegisterWaitForTest(2000);
    struct Case {
        const char* what;
        const char* commandLine;
        std::string path;
    };
    // The path belongs to the case: with the empty folder the lookup itself must fail, while the
    // cases that keep the old PATH have to be refused for another reason.
    const Case cases[] = {
        {"missing from PATH", "QUERYSMITH.EXE -N", root + "/empty"},
        {"ends without registering", "TRUE.EXE", oldPath},
        {"a path, not a name", "/bin/true -N", oldPath},
        {"shell text is not run", "QUERYSMITH.EXE;true", root + "/empty"},
        {"empty command line", "   ", oldPath},
    };
    unsigned char* block = txcom_allocsharedmemory(176);
    ASSERT_NE(block, nullptr);
    for (const Case& c : cases) {
        setenv("PATH", c.path.c_str(), 1);
        EXPECT_EQ(txcom_callapplication(c.commandLine, block, 1), 0) << c.what;
    }
    // The sibling writes its arguments to this file when it runs, so its absence shows that none
    // of the cases started it.
    EXPECT_FALSE(std::filesystem::exists(record + ".args"));

    // Only blocks of txcom_allocsharedmemory are handed over.
    setenv("PATH", (std::string(FAKE_QUERYSMITH_DIR) + ":" + oldPath).c_str(), 1);
    // Has the size of a proper block but lives on the stack. PATH now leads to the sibling, so a
    // result of 0 can no longer come from a failed lookup.
    unsigned char stray[176]{};
    EXPECT_EQ(txcom_callapplication("QUERYSMITH.EXE -N", stray, 1), 0);
    EXPECT_EQ(txcom_callapplication("QUERYSMITH.EXE -N", nullptr, 1), 0);
    EXPECT_FALSE(std::filesystem::exists(record + ".args"));
    EXPECT_EQ(txcom_freesharedmemory(block), 1);
}

TEST_F(AppcommTest, UnansweredCallFailsForTheCaller) {
    ASSERT_NE(txcom_registeruniqueprocess("GANTRY"), 0);
    ASSERT_EQ(txcom_registerwindow(&window), 1);
    window.answer = false;
    std::vector<unsigned char> block{5};
    // Starts as true so that the false checked below must have come from the call.
    bool answered = true;
    std::thread caller([&] { answered = appcomm::CallProcess("GANTRY", "QUERYSMITH", block, 5000); });
    ASSERT_TRUE(WaitForWake(1));
    EXPECT_EQ(appcomm::DeliverPending(), 1u);
    caller.join();
    EXPECT_FALSE(answered);
    // A failed call must leave the caller's block as it was, so the 5 is still there.
    EXPECT_EQ(block, std::vector<unsigned char>{5});
    EXPECT_FALSE(appcomm::CallProcess("NOBODY", "QUERYSMITH", block, 1000));
}

TEST_F(AppcommTest, BadNamesAndUnsafeFoldersAreRefused) {
    // Covers an empty name, names that would lead out of the folder or into another, one with a
    // space, and one that is too long.
    for (const char* name : {"", "a/b", "../GANTRY", "two words",
                             "A1234567890123456789012345678901234567890123456789012345678901234"}) {
        EXPECT_EQ(txcom_registeruniqueprocess(name), 0) << name;
    }
    EXPECT_EQ(txcom_registeruniqueprocess(nullptr), 0);

    // A folder opened to others is closed again; a link in its place is refused.
    std::filesystem::create_directory(root + "/gantry");
    // The mode is set separately because the umask affects the mode a new folder gets.
    // SocketFolder is expected to repair 0755 to 0700, not merely to accept the folder.
    chmod((root + "/gantry").c_str(), 0755);
    EXPECT_EQ(appcomm::SocketFolder(), root + "/gantry/");
    struct stat st {};
    ASSERT_EQ(stat((root + "/gantry").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // This removes only an empty folder, which holds here because no registration above succeeded
    // and left files in it.
    std::filesystem::remove(root + "/gantry");
    std::filesystem::create_directory(root + "/elsewhere");
    std::filesystem::create_directory_symlink(root + "/elsewhere", root + "/gantry");
    EXPECT_EQ(appcomm::SocketFolder(), root + "/cache/gantry/");  // the fallback
}

// Without a runtime folder the sockets go to a folder under the user's cache
// folder, which no other user can create first; with no safe folder at all
// the process registers alone instead of failing.
TEST_F(AppcommTest, FolderFallsBackToTheCacheAndElseRegistersAlone) {
    unsetenv("XDG_RUNTIME_DIR");
    const char* home = std::getenv("HOME");
    // Copied before a case changes HOME, since the pointer from getenv may not survive that. An
    // unset HOME is told apart by the null pointer at the end.
    const std::string oldHome = home != nullptr ? home : "";
    EXPECT_EQ(appcomm::SocketFolder(), root + "/cache/gantry/");
    struct stat st {};
    ASSERT_EQ(stat((root + "/cache/gantry").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // The exact value matters: 1 means registered with a working socket, whereas
    // TXCOM_REGISTERED_ALONE, also not zero, means without one.
    ASSERT_EQ(txcom_registeruniqueprocess("GANTRY"), 1);
    EXPECT_EQ(RunSecond("GANTRY"), 0);  // handed over through the fallback folder
    EXPECT_EQ(txcom_unregisterprocess(), 1);

    struct Case {
        const char* name;
        std::function<void()> spoil;
    };
    // The order counts: the loop restores the cache variable and the folder's mode before each
    // case, but not HOME or a replaced gantry folder. The link case therefore comes last.
    const Case cases[] = {
        {"cache folder open to others", [&] { chmod((root + "/cache").c_str(), 0777); }},
        {"home open to others, no cache folder set",
         [&] {
             unsetenv("XDG_CACHE_HOME");
             std::filesystem::create_directory(root + "/home");
             chmod((root + "/home").c_str(), 0777);
             setenv("HOME", (root + "/home").c_str(), 1);
         }},
        {"gantry folder a link",
         [&] {
             // Clears whatever the earlier registration left there, because the link can only be
             // made at a path that is free.
             std::filesystem::remove_all(root + "/cache/gantry");
             std::filesystem::create_directory(root + "/elsewhere");
             std::filesystem::create_directory_symlink(root + "/elsewhere", root + "/cache/gantry");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setenv("XDG_CACHE_HOME", (root + "/cache").c_str(), 1);
        chmod((root + "/cache").c_str(), 0700);
        c.spoil();
        EXPECT_EQ(appcomm::SocketFolder(), "");
        // Being alone still counts as holding the name: a second registration is refused and
        // unregistering works once, but a call to the name finds no socket.
        EXPECT_EQ(txcom_registeruniqueprocess("GANTRY"), TXCOM_REGISTERED_ALONE);
        EXPECT_EQ(txcom_registeruniqueprocess("GANTRY"), 0);  // one name per process
        std::vector<unsigned char> block{1};
        EXPECT_FALSE(appcomm::CallProcess("GANTRY", "QUERYSMITH", block, 1000));
        EXPECT_EQ(txcom_unregisterprocess(), 1);
        EXPECT_EQ(txcom_unregisterprocess(), 0);
    }
    chmod((root + "/cache").c_str(), 0700);
    if (home != nullptr)
        setenv("HOME", oldHome.c_str(), 1);
    else
        unsetenv("HOME");
}

// A raw peer of the listener: connects, sends bytes, reads an answer's status.
class RawPeer {
public:
    // A failed connection is only noted, and then shows up as false from Send. The time-out keeps
    // Status from blocking forever when the listener stays silent.
    explicit RawPeer(const std::string& path, int receiveTimeoutMs = 5000) {
        fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        // Copies at most one byte less than the field holds, so the zeroed structure keeps the
        // path terminated. A longer path would be cut short.
        std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
        timeval tv{receiveTimeoutMs / 1000, (receiveTimeoutMs % 1000) * 1000};
        setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~RawPeer() { close(fd_); }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    // Builds a request as magic, three 32-bit numbers with the lowest byte first, module and
    // block. With no module and no block that is 4 + 3 * 4 = 16 bytes; a block size of 1024 is
    // sent as 00 04 00 00.
    static std::string Request(uint32_t kind, const std::string& module, uint32_t blockSize,
                               std::string magic = "TXC1") {
        std::string out = magic;
        for (uint32_t v : {kind, static_cast<uint32_t>(module.size()), blockSize})
            for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
        return out + module + std::string(blockSize, '\x07');
    }
    // MSG_NOSIGNAL turns a write to a closed connection into an error, where SIGPIPE would end the
    // test program. A partial send also counts as failed.
    bool Send(const std::string& bytes) {
        return connected_ &&
               send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    // The status of the answer; -1 when the connection was closed without one
    // (or nothing came within the receive time-out).
    int Status() {
        unsigned char header[12];
        std::size_t got = 0;
        // A stream may hand over the header in pieces, so it is gathered until all 12 bytes are
        // in. Only byte 4 is returned, which is enough for the small values the tests compare.
        while (got < sizeof header) {
            const ssize_t n = recv(fd_, header + got, sizeof header - got, 0);
            if (n <= 0) return -1;
            got += static_cast<std::size_t>(n);
        }
        return header[4];
    }

private:
    int fd_ = -1;
    bool connected_ = false;
};

// Held calls that nobody takes are bounded (the rest are refused as busy),
// a peer that trickles holds nobody up, and the listener only wakes for
// what happens on its sockets.
TEST_F(AppcommTest, FloodAndTricklingPeerLeaveActivationAnswered) {
    ASSERT_EQ(txcom_registeruniqueprocess("GANTRY"), 1);
    const std::string path = appcomm::SocketFolder() + "GANTRY.sock";
    const uint64_t before = appcomm::ListenerWakeupsForTest();
    RawPeer trickler(path);
    ASSERT_TRUE(trickler.Send("TX"));
    const int held = 16, refused = 4;
    // RawPeer can be neither copied nor moved, so the vector holds pointers. Keeping them also
    // keeps the connections open until the test ends.
    std::vector<std::unique_ptr<RawPeer>> callers;
    for (int i = 0; i < held + refused; ++i) {
        callers.push_back(std::make_unique<RawPeer>(path));
        ASSERT_TRUE(callers.back()->Send(RawPeer::Request(2, "QUERYSMITH", 1024)));
        if (i < held) {
            // Waiting for each wake makes sure that a call is queued before the next one is sent,
            // so exactly the last four of the twenty find the queue full.
            ASSERT_TRUE(WaitForWake(i + 1)) << i;
        } else {
            EXPECT_EQ(callers.back()->Status(), 2) << "busy " << i;
        }
    }
    EXPECT_EQ(appcomm::PendingCount(), static_cast<std::size_t>(held));
    ASSERT_TRUE(trickler.Send("C"));
    // Activations are answered at once, while the trickler is still
    // connected, and wait as one.
    for (int i = 0; i < 2; ++i) {
        // The shorter time-out of one second makes an activation that is stuck behind the trickler
        // fail as -1.
        RawPeer activation(path, 1000);
        ASSERT_TRUE(activation.Send(RawPeer::Request(1, "", 0)));
        EXPECT_EQ(activation.Status(), 1) << i;
    }
    EXPECT_EQ(appcomm::PendingCount(), static_cast<std::size_t>(held + 1));
    // Each peer above is a connection and a few reads.
    const int events = 2 + 2 * (held + refused) + 2 * 2;
    // Comes to 2 + 2 * 20 + 2 * 2 = 46 events and a limit of 138 wakes. A listener that polled
    // instead of waiting would go past it.
    EXPECT_LE(appcomm::ListenerWakeupsForTest() - before, static_cast<uint64_t>(3 * events));

    ASSERT_EQ(txcom_registerwindow(&window), 1);
    EXPECT_EQ(appcomm::DeliverPending(), static_cast<std::size_t>(held + 1));
    for (int i = 0; i < held; ++i) EXPECT_EQ(callers[i]->Status(), 1) << i;
}

// A crowd of peers that each send a byte and hold: the listener goes on
// taking connections while it reads them all, and a call that comes after
// them is delivered and answered. The listener wakes a few times per peer.
TEST_F(AppcommTest, CrowdOfHeldPeersLeavesACallAnswered) {
    ASSERT_EQ(txcom_registeruniqueprocess("GANTRY"), 1);
    ASSERT_EQ(txcom_registerwindow(&window), 1);
    const std::string path = appcomm::SocketFolder() + "GANTRY.sock";
    const uint64_t before = appcomm::ListenerWakeupsForTest();
    const int crowd = 200;
    std::vector<std::unique_ptr<RawPeer>> held;
    for (int i = 0; i < crowd; ++i) {
        held.push_back(std::make_unique<RawPeer>(path));
        ASSERT_TRUE(held.back()->Send("T")) << i;
    }
    RawPeer caller(path);
    ASSERT_TRUE(caller.Send(RawPeer::Request(2, "QUERYSMITH", 16)));
    // The held peers have sent one byte each, which is no complete request, so the first wake
    // belongs to the call.
    ASSERT_TRUE(WaitForWake(1));
    EXPECT_EQ(appcomm::DeliverPending(), 1u);
    EXPECT_EQ(caller.Status(), 1);
    ASSERT_EQ(window.received.size(), 1u);
    EXPECT_EQ(window.received[0].module, "QUERYSMITH");
    // Each peer is a connection and a read; the deadlines of the held ones
    // may add a wake each.
    const int events = 2 * (crowd + 1);
    // With 201 peers this is 402 events and a limit of 804 wakes.
    EXPECT_LE(appcomm::ListenerWakeupsForTest() - before, static_cast<uint64_t>(2 * events));
}

// Accepts that fail for want of descriptors, oversized and malformed
// requests end their connection and leave the listener serving.
TEST_F(AppcommTest, FailedAcceptsAndBadRequestsEndTheirConnectionOnly) {
    ASSERT_EQ(txcom_registeruniqueprocess("GANTRY"), 1);
    const std::string path = appcomm::SocketFolder() + "GANTRY.sock";
    struct Case {
        const char* name;
        int failAccepts;
        std::string bytes;
    };
    // The oversized block is cut to its 16 header bytes, so the refusal has to come from the
    // announced size alone. The module with a NUL is given its length, as the text would otherwise
    // end at A. The first case sends a valid request, leaving the failed accept as the only reason
    // to lose it.
    const Case cases[] = {
        {"out of descriptors", 1, RawPeer::Request(1, "", 0)},
        {"block over 1 MiB", 0, RawPeer::Request(2, "QUERYSMITH", (1u << 20) + 1).substr(0, 16)},
        {"module over 64", 0, RawPeer::Request(2, std::string(65, 'M'), 0)},
        {"bad magic", 0, RawPeer::Request(1, "", 0, "TXC9")},
        {"unknown kind", 0, RawPeer::Request(9, "", 0)},
        {"NUL in the module", 0, RawPeer::Request(2, std::string("A\0B", 3), 0)},
        {"bytes after the request", 0, RawPeer::Request(1, "", 0) + "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const uint64_t before = appcomm::ListenerWakeupsForTest();
        appcomm::FailNextAcceptsForTest(c.failAccepts);
        {
            RawPeer bad(path);
            // The result is ignored, since the listener may close the connection before all the
            // bytes are sent. What counts is that no status comes back.
            bad.Send(c.bytes);
            EXPECT_EQ(bad.Status(), -1);
        }
        RawPeer good(path);
        ASSERT_TRUE(good.Send(RawPeer::Request(1, "", 0)));
        EXPECT_EQ(good.Status(), 1);
        EXPECT_LE(appcomm::ListenerWakeupsForTest() - before, 12u);
    }
    // Activations merge into one entry but calls do not, so a malformed call that had been queued
    // would raise this count.
    EXPECT_EQ(appcomm::PendingCount(), 1u);  // the activations, as one
}

// Only a plain lock file of this user counts: a lock of another user, a
// link or a pipe left in the folder is refused, and is not touched.
TEST_F(AppcommTest, LockThatIsNotAPlainFileOfTheUserIsRefused) {
    const std::string folder = appcomm::SocketFolder();
    ASSERT_EQ(folder, root + "/gantry/");
    const std::string lock = folder + "GANTRY.lock";
    const std::string target = root + "/target";
    // The link case points here. Text that is still intact at the end shows that registering did
    // not write through the link.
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
             // Only root can give a file away, so for other users this reports false and the case
             // is skipped.
             return geteuid() == 0 && chown(lock.c_str(), 12345, 12345) == 0;
         },
         false},
        {"link", [&] { return symlink(target.c_str(), lock.c_str()) == 0; }, false},
        {"pipe", [&] { return mkfifo(lock.c_str(), 0600) == 0; }, false},
        {"folder", [&] { return mkdir(lock.c_str(), 0700) == 0; }, false},
    };
    for (const Case& c : cases) {
        // Clears the previous case's object, or a lock left by a registration. For a link this
        // removes the link and not its target, and the folder can go because it is empty.
        std::filesystem::remove(lock);
        if (!c.plant()) {
            std::cout << "not set up here: " << c.what << "\n";
            continue;
        }
        EXPECT_EQ(txcom_registeruniqueprocess("GANTRY") != 0, c.registered) << c.what;
        // The result is ignored because a refused case has nothing to unregister, while the plain
        // file case must free the name for the next one.
        txcom_unregisterprocess();
    }
    std::ifstream in(target);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "keep");
}

namespace {

// The listener program, started with its standard output on a pipe; it is
// registered once it has written its first line.
struct Listener {
    pid_t pid = 0;
    std::string record;

    // Returns true only after the program has written ready, which it does after registering its
    // name and window, so an announcement posted afterwards can reach it.
    bool Start(const std::string& root, const std::vector<std::string>& names) {
        record = root + "/announced";
        int out[2];
        if (pipe(out) != 0) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<std::string> args{ANNOUNCEMENT_LISTENER, "QUERYSMITH", record};
        args.insert(args.end(), names.begin(), names.end());
        std::vector<char*> argv;
        // These pointers lead into the strings of args, which must not be changed or go away
        // before the program has been started.
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const int spawned = posix_spawn(&pid, ANNOUNCEMENT_LISTENER, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // With this copy of the write end closed, the read below sees the end of the pipe if the
        // program dies early, and does not wait forever.
        close(out[1]);
        char line[16] = {};
        const bool ready = spawned == 0 && read(out[0], line, 6) == 6 && std::string(line, 5) == "ready";
        close(out[0]);
        return ready;
    }
    // The exit status once it has ended.
    int Wait() const {
        // Blocks until the listener has received as many messages as it was given names. It then
        // exits with 0 if the number is exact.
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

}  // namespace

TEST_F(AppcommTest, AnnouncementsReachTheOwnWindowAndEveryRegisteredProcess) {
    const unsigned int out = txcom_registerwindowmessage("TXD_TXS_message_AfterBcpOut");
    const unsigned int in = txcom_registerwindowmessage("TXD_TXS_message_AfterBcpIn");
    EXPECT_GE(out, 0xC000u);
    EXPECT_NE(out, in);
    EXPECT_EQ(txcom_registerwindowmessage("TXD_TXS_message_AfterBcpOut"), out);
    EXPECT_EQ(txcom_registerwindowmessage("two words"), 0u);
    // One below the 0xC000 at which registered messages begin.
    EXPECT_EQ(txcom_postmessagetoall(0xBFFF, 1), 0);  // not a registered message

    ASSERT_NE(txcom_registeruniqueprocess("GANTRY"), 0);
    ASSERT_EQ(txcom_registerwindow(&window), 1);
    Listener listener;
    ASSERT_TRUE(listener.Start(root, {"TXD_TXS_message_AfterBcpOut", "TXD_TXS_message_AfterBcpIn"}));
    // A socket left by a crashed holder is passed over.
    std::ofstream(root + "/gantry/STALE.sock") << "stale";

    // The 2 stands for the own window and the listener; the stale socket file adds nothing. The
    // own window is counted when the message is queued, before DeliverPending hands it over.
    EXPECT_EQ(txcom_postmessagetoall(out, 4), 2);
    EXPECT_EQ(txcom_postmessagetoall(in, 2), 2);
    // Waiting for the exit before opening the record makes sure that both lines have been written.
    EXPECT_EQ(listener.Wait(), 0);
    std::ifstream record(listener.record);
    const std::string text(std::istreambuf_iterator<char>(record), {});
    EXPECT_EQ(text, "TXD_TXS_message_AfterBcpOut 4 0\nTXD_TXS_message_AfterBcpIn 2 0\n");

    // The own window gets them in their turn, as posted messages.
    EXPECT_EQ(appcomm::DeliverPending(), 2u);
    ASSERT_EQ(window.received.size(), 2u);
    EXPECT_EQ(window.received[0].message, out);
    EXPECT_EQ(window.received[1].message, in);
    EXPECT_EQ(window.received[0].value, 4u);
    EXPECT_EQ(window.received[1].value, 2u);
    EXPECT_FALSE(window.received[0].hasBlock);
    EXPECT_EQ(window.received[0].blockSize, 0u);
}

TEST_F(AppcommTest, AnnouncementFromAnotherUserIsNotDelivered) {
    const unsigned int out = txcom_registerwindowmessage("TXD_TXS_message_AfterBcpOut");
    ASSERT_NE(txcom_registeruniqueprocess("GANTRY"), 0);
    ASSERT_EQ(txcom_registerwindow(&window), 1);
    Listener listener;
    ASSERT_TRUE(listener.Start(root, {"TXD_TXS_message_AfterBcpOut"}));
    // This process takes the peer for someone else's: nothing goes out.
    appcomm::SetExpectedPeerUidForTest(static_cast<int64_t>(geteuid()) + 1);
    // Only the own window is counted here.
    EXPECT_EQ(txcom_postmessagetoall(out, 3), 1);
    appcomm::SetExpectedPeerUidForTest(-1);
    // The listener was given one name and ends after one message. Had the 3 reached it, the record
    // would hold 3 and not 0.
    EXPECT_EQ(txcom_postmessagetoall(out, 0), 2);
    EXPECT_EQ(listener.Wait(), 0);
    std::ifstream record(listener.record);
    const std::string text(std::istreambuf_iterator<char>(record), {});
    EXPECT_EQ(text, "TXD_TXS_message_AfterBcpOut 0 0\n");
}

TEST_F(CallApplicationTest, StartedSiblingIsCollectedWhenItEnds) {
    setenv("PATH", (std::string(FAKE_QUERYSMITH_DIR) + ":" + oldPath).c_str(), 1);
    unsigned char* block = txcom_allocsharedmemory(176);
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(txcom_callapplication("QUERYSMITH.EXE -N", block, 1), 1);
    // The test sibling ends once it has answered; its end is collected
    // without anyone waiting for it, so no child is left behind.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The deadline keeps a sibling that never ends from hanging the test; the check after the loop
    // then reports it.
    while (appcomm::StartedProgramsRunning() > 0 && std::chrono::steady_clock::now() < until) {
        std::this_thread::yield();
    }
    EXPECT_EQ(appcomm::StartedProgramsRunning(), 0);
    errno = 0;
    // Asks about any child without blocking. A running child would give 0 and an uncollected one
    // its pid, so -1 with ECHILD means that none is left.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
    EXPECT_EQ(txcom_freesharedmemory(block), 1);
}
