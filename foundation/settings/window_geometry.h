// The main window's saved placement ("Window Size" section): the normal
// (restored) rectangle as "WindowGeometry", and how the window was shown.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct WindowRect {
    int32_t left = 10;
    int32_t top = 10;
    int32_t right = 630;
    int32_t bottom = 470;

    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    bool operator==(const WindowRect&) const = default;
};

// The rectangle when the profile holds none: 10, 10, 630, 470.
inline constexpr WindowRect kDefaultWindowRect{};

// "%04d %04d %04d %04d" of left, top, right, bottom.
std::string FormatWindowGeometry(const WindowRect& rect);

// Four integers separated by white space; anything else (missing numbers,
// extra text, a value out of the int range, an empty or inverted rectangle)
// gives no rectangle.
std::optional<WindowRect> ParseWindowGeometry(std::string_view text);

// How the main window shows at start.
enum class WindowShow { Normal, Minimized, Maximized };

struct WindowPlacement {
    WindowRect normal;
    WindowShow show = WindowShow::Normal;
    bool restoreToMaximized = false;  // a minimised window goes back to maximised
};

// What the frame reports when the settings are saved.
struct FrameSnapshot {
    WindowRect normal;
    bool maximized = false;
    bool minimized = false;
    bool restoreToMaximized = false;
    bool hasToolBar = false;
    bool toolBarVisible = false;
    bool hasStatusBar = false;
    bool statusBarVisible = false;
};
