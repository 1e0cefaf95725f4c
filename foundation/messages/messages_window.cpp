/*
 * Keeps one global pointer, null at start, that each set replaces; callers must expect null.
 */
#include "foundation/messages/messages_window.h"

namespace gantry {

namespace {
MessagesWindow* g_window = nullptr;
}

MessagesWindow* CurrentMessagesWindow() {
    return g_window;
}
void SetMessagesWindow(MessagesWindow* window) {
    g_window = window;
}

}  // namespace gantry
