// A registered process for the tests that listens for announcements:
// registers the unique process argv[1] and the message names that follow
// argv[3], writes "ready" on its standard output, then records each message
// it receives as "<name> <wParam> <lParam>" in the file argv[2] and ends
// after as many messages as there are names.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include "appcomm/appcomm.h"
#include "serve_requests.h"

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
    ListeningWindow window;
    window.out.open(argv[2]);
    for (int i = 3; i < argc; ++i) window.names[txcom_registerwindowmessage(argv[i])] = argv[i];
    if (txcom_registeruniqueprocess(argv[1]) != 1) return 3;
    txcom_registerwindow(&window);
    std::printf("ready\n");
    std::fflush(stdout);
    const std::size_t expected = static_cast<std::size_t>(argc - 3);
    ServeRequestsUntil([&] { return window.received >= expected; });
    txcom_unregisterwindow(&window);
    txcom_unregisterprocess();
    return window.received == expected ? 0 : 4;
}
