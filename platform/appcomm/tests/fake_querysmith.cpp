// A sibling for the tests, installed under the name querysmith: registers
// its unique process, records its arguments and the first block it is handed
// (in $QUERYSMITH_RECORD and $QUERYSMITH_RECORD.args), answers and ends.
#include <cstdlib>
#include <fstream>
#include <string>

#include "appcomm/appcomm.h"
#include "serve_requests.h"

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
    if (txcom_registeruniqueprocess("QUERYSMITH") != 1) return 3;
    RecordingWindow window;
    window.record = record;
    txcom_registerwindow(&window);
    ServeRequestsUntil([&] { return window.done; });
    txcom_unregisterwindow(&window);
    txcom_unregisterprocess();
    return window.done ? 0 : 4;
}
