// The one-line prompt of each command, shown in the status bar's message
// pane while the pointer rests on its menu entry or tool bar button.
#pragma once

#include <cstdint>
#include <string>

// The prompt of command `id`; empty for a command without one.
std::string CommandPrompt(int32_t id);
