// Key presses for the waits of the long operations: while PumpUntilKey of
// foundation/core waits for a key, the character of each key press is offered with
// the handle of the active window; the awaited key is taken out of the queue.
#pragma once

#include "winapi/window.h"

class QCoreApplication;
class QKeyEvent;
class QWidget;

// The window handle that stands for a top-level widget (null: none).
void SetWidgetHandle(QWidget* widget, HWND handle);
HWND WidgetHandle(const QWidget* widget);

// The character a key press types (Esc 0x1B, Enter 0x0D), 0 for none.
int32_t KeyCharacter(const QKeyEvent& event);

// Installs the filter that offers the key presses (once).
void InstallKeyOffer(QCoreApplication& app);
