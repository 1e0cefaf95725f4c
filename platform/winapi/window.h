// Window handles.
//
// An HWND is a pointer to a window object of our own. The base class only
// receives messages; what a window does with them is up to its kind (an edit
// sink, see editsink.h, or a window of the Qt layer). A null HWND is "no
// window": messages sent to it are ignored.
#pragma once

#include <cstdint>

#include "gantry_export.h"

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

struct GANTRY_EXPORT HWND__ {
    HWND__() = default;
    HWND__(const HWND__&) = delete;
    HWND__& operator=(const HWND__&) = delete;
    virtual ~HWND__();

    // Handles one message; a window kind that does not know the message
    // returns 0.
    virtual LRESULT HandleMessage(unsigned int message, WPARAM wParam, LPARAM lParam);
};
using HWND = HWND__*;

// Sends `message` to the window and returns its answer; 0 for a null window.
GANTRY_C_EXPORT LRESULT SendMessageA(HWND window, unsigned int message, WPARAM wParam, LPARAM lParam);
