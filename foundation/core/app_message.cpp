/*
 * Shows message boxes under one program title and fills an argument into message texts. A null
 * format or argument counts as empty text.
 */
#include "foundation/core/app_message.h"

#include "winapi/prompt.h"

const char* const kApplicationTitle = "Gantry";

int AppMessageBox(const std::string& text, unsigned int type) {
    return MessageBoxA(nullptr, text.c_str(), kApplicationTitle, type);
}

std::string FormatText(const char* format, const char* argument) {
    std::string text(format != nullptr ? format : "");
    // Only the first "%s" is filled; other percent signs stay as they are.
    const auto at = text.find("%s");
    if (at != std::string::npos) {
        text.replace(at, 2, argument != nullptr ? argument : "");
    }
    return text;
}
