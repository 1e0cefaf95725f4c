// Where the MDI child frames open, and the font size commands of the views.
#pragma once

#include <cstdint>
#include <optional>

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

// Font size commands 32773 ("08") to 32783 ("28").
inline constexpr int32_t kFontSizeFirstCommand = 32773;
inline constexpr int32_t kFontSizeLastCommand = 32783;
int32_t FontSizeOfCommand(int32_t command);
int32_t CommandOfFontSize(int32_t size);
