/*
 * Sends a report to the current messages window, or to a message box when there is none. The
 * numbered form fetches its text first and then takes the same path.
 */
#include "foundation/connection/host_messages.h"

#include "foundation/connection/connection_strings.h"
#include "foundation/core/app_message.h"
#include "foundation/messages/messages_window.h"
#include "winapi/prompt.h"

void LogHostMessage(const std::string& text, bool popUp) {
    if (gantry::MessagesWindow* window = gantry::CurrentMessagesWindow()) {
        window->AppendLine(text, popUp);
        return;
    }
    AppMessageBox(text, popUp ? MB_ICONEXCLAMATION : MB_ICONINFORMATION);
}

void LogHostMessageId(uint32_t stringId, bool popUp) {
    LogHostMessage(ConnectionString(stringId), popUp);
}
