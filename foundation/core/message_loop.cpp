#include "foundation/core/message_loop.h"

#include "winapi/clock.h"

namespace {

std::function<void()>& Idle() {
    static std::function<void()> idle;
    return idle;
}

struct KeyWatch {
    bool active = false;
    HWND window = nullptr;
    int32_t code = 0;
    bool arrived = false;
};

KeyWatch g_watch;

}  // namespace

void SetIdleProcessing(std::function<void()> idle) {
    Idle() = std::move(idle);
}

void RunIdleProcessing() {
    if (Idle()) {
        Idle()();
    }
}

int32_t PumpUntilKey(HWND window, int32_t code) {
    const KeyWatch saved = g_watch;  // a nested loop waits for its own key
    g_watch = KeyWatch{true, window, code, false};
    winapi::PumpMessages();
    const bool arrived = g_watch.arrived;
    g_watch = saved;
    if (arrived) {
        return 1;
    }
    RunIdleProcessing();
    return 0;
}

bool OfferCharacter(HWND activeWindow, int32_t code) {
    if (!g_watch.active || g_watch.arrived || g_watch.window == nullptr || activeWindow != g_watch.window ||
        code != g_watch.code) {
        return false;
    }
    g_watch.arrived = true;
    return true;
}

bool AwaitedKeyArrived() {
    return g_watch.active && g_watch.arrived;
}
