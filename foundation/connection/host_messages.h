// Reports of the connection and catalogue code to the user: lines of the
// messages window ("Host Message: ..." and the server's own lines).
#pragma once

#include <cstdint>
#include <string>

// Appends the text as a line of the messages window, popping it up when
// `popUp` is set. Without a messages window a message box shows the text,
// with the exclamation icon when `popUp` is set, else the information icon.
void LogHostMessage(const std::string& text, bool popUp);
// The same with a string of the program's string table.
void LogHostMessageId(uint32_t stringId, bool popUp);
