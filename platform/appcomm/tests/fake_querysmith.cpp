// A sibling for the tests, installed under the name querysmith: registers
// its unique process, records its arguments and the first block it is handed
// (in $QUERYSMITH_RECORD and $QUERYSMITH_RECORD.args), answers and ends.
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>

#include "appcomm/appcomm.h"

namespace {

class RecordingWindow : public HWND__ {
public:
    LRESULT HandleMessage(unsigned int message, WPARAM wParam, LPARAM lParam) override {
        if (message != WM_CALLPROCEDURE || wParam == 0 || lParam == 0) return 0;
        const std::size_t size = txcom_blocksize(lParam);
        std::ofstream out(record, std::ios::binary);
        out.write(reinterpret_cast<const char*>(lParam), static_cast<std::streamsize>(size));
        out.close();
        txcom_endcallprocedure(wParam, lParam);
        done = true;
        return 1;
    }
    std::string record;
    bool done = false;
};

}  // namespace

int main(int argc, char** argv) {
    const char* record = std::getenv("QUERYSMITH_RECORD");
    if (record == nullptr) return 2;
    {
        std::ofstream args(std::string(record) + ".args");
        for (int i = 1; i < argc; ++i) args << argv[i] << '\n';
    }
    std::mutex mutex;
    std::condition_variable cv;
    bool woken = false;
    appcomm::SetWaker([&] {
        std::lock_guard lock(mutex);
        woken = true;
        cv.notify_all();
    });
    if (txcom_registeruniqueprocess("QUERYSMITH") != 1) return 3;
    RecordingWindow window;
    window.record = record;
    txcom_registerwindow(&window);
    while (!window.done) {
        std::unique_lock lock(mutex);
        // Ends on its own should the caller never come.
        if (!cv.wait_for(lock, std::chrono::seconds(30), [&] { return woken; })) break;
        woken = false;
        lock.unlock();
        appcomm::DeliverPending();
    }
    txcom_unregisterwindow(&window);
    txcom_unregisterprocess();
    return window.done ? 0 : 4;
}
