/*
 * Routes help requests to one process-wide service pointer and falls back to a static
 * NoHelpInstalled while that pointer is null. OpenHelp and OpenHelpContents look the service up on
 * each call, so a replacement takes effect at once.
 */
#include "foundation/commands/help_service.h"

#include <string>

#include "foundation/core/app_message.h"
#include "winapi/prompt.h"

const char* const kNoHelpMessage = "No help is installed for this topic (%d).";
const char* const kNoHelpContentsMessage = "No help is installed.";

namespace {
NoHelpInstalled g_default;
HelpService* g_service = nullptr;
}  // namespace

HelpService* SetHelpService(HelpService* service) {
    HelpService* previous = g_service;
    g_service = service;
    return previous;
}

HelpService& CurrentHelpService() {
    return g_service != nullptr ? *g_service : g_default;
}

void OpenHelp(int32_t context) {
    if (context > 0) {
        CurrentHelpService().ShowHelp(context);
    }
}

void OpenHelpContents() {
    CurrentHelpService().ShowContents();
}

void HelpService::ShowContents() {
    AppMessageBox(kNoHelpContentsMessage, MB_OK | MB_ICONINFORMATION);
}

void NoHelpInstalled::ShowHelp(int32_t context) {
    std::string text = kNoHelpMessage;
    // Needs "%d" in the message: without it find gives npos and replace throws std::out_of_range.
    // Context 104 yields "(104)".
    text.replace(text.find("%d"), 2, std::to_string(context));
    AppMessageBox(text, MB_OK | MB_ICONINFORMATION);
}
