// Where the MDI child frames open, how the Window menu names them, and the
// font size commands of the views.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/settings/settings_store.h"

struct ChildRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const ChildRect&) const = default;
};

// The messages frame: the client area's full width, a quarter of its height
// but at least 200 pixels, at the bottom; the whole height from the top
// when the client area is lower than that.
ChildRect MessagesFrameRect(int32_t clientWidth, int32_t clientHeight);

// The first report window opens at the top-left corner; later ones take
// the cascading default (none).
std::optional<ChildRect> ReportFramePosition(int32_t reportWindowCount, int32_t width, int32_t height);

// Cascading: window `index` (0 first) of two thirds of the client area,
// each a step (a title bar) further down and right than the one before,
// starting again at the corner when the next would leave the area.
ChildRect CascadeRect(int32_t index, int32_t clientWidth, int32_t clientHeight, int32_t step);

// The Window menu's names of the child windows, in their order: each its
// full title ("sa@DEMO - Extraction Report"); titles that two or more
// windows share get ":1", ":2", ... in the order of the windows.
std::vector<std::string> WindowListTitles(const std::vector<std::string>& titles);

// A screen's rectangle (its available area, without panels).
using ScreenRect = ChildRect;

// The main window at first start: three quarters of the screen, centred.
ChildRect FirstStartRect(const ScreenRect& screen);

// A saved rectangle that lies wholly or partly off the screens is moved
// onto the screen nearest to it (shrunk to that screen when larger); one
// that lies on a screen is kept. No screen keeps the rectangle.
ChildRect PlaceOnScreens(const ChildRect& saved, const std::vector<ScreenRect>& screens);

// Where the main window opens: the saved rectangle brought onto the screens,
// or at first start (nothing saved) the first-start rectangle of the first
// screen. Without screens the saved rectangle stands.
ChildRect StartRect(const WindowSettings& window, const std::vector<ScreenRect>& screens);

// Font size commands 32773 ("08") to 32783 ("28").
inline constexpr int32_t kFontSizeFirstCommand = 32773;
inline constexpr int32_t kFontSizeLastCommand = 32783;
int32_t FontSizeOfCommand(int32_t command);
int32_t CommandOfFontSize(int32_t size);
