// Message boxes of the program, through the prompt service, under the
// program's title.
#pragma once

#include <string>

extern const char* const kApplicationTitle;

// MessageBoxA with no owner and the program's title; returns the button chosen.
int AppMessageBox(const std::string& text, unsigned int type);

// The message text with its one "%s" replaced by `argument`.
std::string FormatText(const char* format, const char* argument);
