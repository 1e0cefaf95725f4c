/*
 * Passes messages to window objects through a virtual call; the base class answers 0.
 */
#include "winapi/window.h"

HWND__::~HWND__() = default;

LRESULT HWND__::HandleMessage(unsigned int, WPARAM, LPARAM) {
    return 0;
}

LRESULT SendMessageA(HWND window, unsigned int message, WPARAM wParam, LPARAM lParam) {
    return window != nullptr ? window->HandleMessage(message, wParam, lParam) : 0;
}
