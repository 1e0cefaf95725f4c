// A registered process for the tests that listens for announcements:
// registers the unique process argv[1] and the message names that follow
// argv[3], writes "ready" on its standard output, then records each message
// it receives as "<name> <wParam> <lParam>" in the file argv[2] and ends
// after as many messages as there are names.
#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <string>

#include "appcomm/appcomm.h"

namespace {

class ListeningWindow : public HWND__ {
public:
    LRESULT HandleMessage(unsigned int message, WPARAM wParam, LPARAM lParam) override {
        const auto it = names.find(message);
        if (it == names.end()) return 0;
        out << it->second << ' ' << wParam << ' ' << lParam << '\n';
        out.flush();
        ++received;
        return 1;
    }
    std::map<unsigned int, std::string> names;
    std::ofstream out;
    std::size_t received = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return 2;
    std::mutex mutex;
    std::condition_variable cv;
    bool woken = false;
    appcomm::SetWaker([&] {
        std::lock_guard lock(mutex);
        woken = true;
        cv.notify_all();
    });
    ListeningWindow window;
    window.out.open(argv[2]);
    for (int i = 3; i < argc; ++i) window.names[txcom_registerwindowmessage(argv[i])] = argv[i];
    if (txcom_registeruniqueprocess(argv[1]) != 1) return 3;
    txcom_registerwindow(&window);
    std::printf("ready\n");
    std::fflush(stdout);
    const std::size_t expected = static_cast<std::size_t>(argc - 3);
    while (window.received < expected) {
        std::unique_lock lock(mutex);
        // Ends on its own should the announcements never come.
        if (!cv.wait_for(lock, std::chrono::seconds(30), [&] { return woken; })) break;
        woken = false;
        lock.unlock();
        appcomm::DeliverPending();
    }
    txcom_unregisterwindow(&window);
    txcom_unregisterprocess();
    return window.received == expected ? 0 : 4;
}
