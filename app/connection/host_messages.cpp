/*
 * Passes host messages to the messages window if there is one, and otherwise to a message box,
 * where popUp does no more than choose the icon.
 */
#include "app/connection/host_messages.h"

#include "app/connection/connection_strings.h"
#include "app/core/app_message.h"
#include "app/messages/messages_window.h"
#include "winapi/prompt.h"

void LogHostMessage(const std::string& text, bool popUp) {
    if (gantry::MessagesWindow* window = gantry::CurrentMessagesWindow()) {
        window->AppendLine(text, popUp);
        return;
    }
    AppMessageBox(text, popUp ? MB_ICONEXCLAMATION : MB_ICONINFORMATION);
}

void LogHostMessageId(uint32_t stringId, bool popUp) { LogHostMessage(ConnectionString(stringId), popUp); }
