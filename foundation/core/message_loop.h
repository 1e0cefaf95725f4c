// The pieces of the message loop that the long operations of the program
// drive from inside their own loops: idle processing, and waiting for one key.
#pragma once

#include <cstdint>
#include <functional>

#include "winapi/window.h"

// The application's idle processing (empty: nothing), run once after each pump.
void SetIdleProcessing(std::function<void()> idle);
void RunIdleProcessing();

// Pumps the waiting messages once. A character message `code` for `window`
// while it is the active window makes it return 1 at once (that message is
// not dispatched); otherwise it runs the idle processing once and returns 0.
// The loops of row counting and table list loading call it with the Esc code.
int32_t PumpUntilKey(HWND window, int32_t code);

// For the message pump of the user-interface layer: offers each character
// message taken while PumpUntilKey runs. True when it is the awaited key; the
// pump then drops that message and stops taking more.
bool OfferCharacter(HWND activeWindow, int32_t code);
bool AwaitedKeyArrived();

inline constexpr int32_t kEscapeKey = 0x1B;
