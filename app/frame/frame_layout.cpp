/*
 * Computes window rectangles, font sizes and window names from plain numbers and strings, without
 * touching a widget or keeping state. The child frame functions work in client area coordinates,
 * the main window ones in screen coordinates. StartRect picks between the first-start rectangle
 * and the saved one, which PlaceOnScreens then fits to the screens.
 */
#include "app/frame/frame_layout.h"

#include <algorithm>
#include <cstdint>
#include <map>

ChildRect MessagesFrameRect(int32_t clientWidth, int32_t clientHeight) {
    // A client height of 1000 gives 250, one of 600 gives 200; one of 150 is lower than that and
    // is filled whole.
    const int32_t height = std::max(clientHeight / 4, 200);
    if (clientHeight < height) return {0, 0, clientWidth, clientHeight};
    return {0, clientHeight - height, clientWidth, height};
}

std::optional<ChildRect> ReportFramePosition(int32_t reportWindowCount, int32_t width, int32_t height) {
    if (reportWindowCount == 0) return ChildRect{0, 0, width, height};
    return std::nullopt;
}

ChildRect CascadeRect(int32_t index, int32_t clientWidth, int32_t clientHeight, int32_t step) {
    const int32_t width = clientWidth * 2 / 3;
    const int32_t height = clientHeight * 2 / 3;
    // Keeps the division below from dividing by zero.
    step = std::max(step, 1);
    // Positions 0..fit keep the window wholly inside the area.
    const int32_t fit = std::max(0, std::min(clientWidth - width, clientHeight - height) / step);
    // With an area of 900 by 600 and a step of 24, windows are 600 by 400 and fit is 200 / 24 = 8.
    // Index 8 lies at 192, and index 9 starts again at 0.
    const int32_t offset = (std::max(index, 0) % (fit + 1)) * step;
    return {offset, offset, width, height};
}

ChildRect FirstStartRect(const ScreenRect& screen) {
    const int32_t width = screen.width * 3 / 4;
    const int32_t height = screen.height * 3 / 4;
    return {screen.x + (screen.width - width) / 2, screen.y + (screen.height - height) / 2, width, height};
}

namespace {

bool Inside(const ChildRect& r, const ScreenRect& s) {
    // Shared edges count as inside, so a rectangle equal to the screen is kept.
    return r.x >= s.x && r.y >= s.y && r.x + r.width <= s.x + s.width && r.y + r.height <= s.y + s.height;
}

// The squared distance between the centre of `r` and the screen.
int64_t DistanceSquared(const ChildRect& r, const ScreenRect& s) {
    // 64 bits keep the sums and squares from overflowing with far-off saved positions. An axis on
    // which the centre lies within the screen adds 0.
    const int64_t cx = int64_t{r.x} + r.width / 2;
    const int64_t cy = int64_t{r.y} + r.height / 2;
    const int64_t dx = cx < s.x ? s.x - cx : (cx > int64_t{s.x} + s.width ? cx - s.x - s.width : 0);
    const int64_t dy = cy < s.y ? s.y - cy : (cy > int64_t{s.y} + s.height ? cy - s.y - s.height : 0);
    return dx * dx + dy * dy;
}

}  // namespace

ChildRect PlaceOnScreens(const ChildRect& saved, const std::vector<ScreenRect>& screens) {
    const ScreenRect* nearest = nullptr;
    for (const ScreenRect& s : screens) {
        if (s.width <= 0 || s.height <= 0) continue;
        if (Inside(saved, s)) return saved;
        // The strict comparison lets the earlier screen win a tie.
        if (nearest == nullptr || DistanceSquared(saved, s) < DistanceSquared(saved, *nearest)) nearest = &s;
    }
    if (nearest == nullptr) return saved;
    ChildRect r = saved;
    // Shrinking comes before moving: std::clamp needs its upper bound not to be below the lower
    // one.
    r.width = std::min(r.width, nearest->width);
    r.height = std::min(r.height, nearest->height);
    r.x = std::clamp(r.x, nearest->x, nearest->x + nearest->width - r.width);
    r.y = std::clamp(r.y, nearest->y, nearest->y + nearest->height - r.height);
    return r;
}

ChildRect StartRect(const WindowSettings& window, const std::vector<ScreenRect>& screens) {
    const WindowRect& n = window.placement.normal;
    // Tested first, because front() below needs at least one screen.
    if (screens.empty()) return {n.left, n.top, n.Width(), n.Height()};
    if (!window.geometrySaved) return FirstStartRect(screens.front());
    return PlaceOnScreens({n.left, n.top, n.Width(), n.Height()}, screens);
}

int32_t FontSizeOfCommand(int32_t command) {
    return 2 * (std::clamp(command, kFontSizeFirstCommand, kFontSizeLastCommand) - kFontSizeFirstCommand) + 8;
}

int32_t CommandOfFontSize(int32_t size) {
    // Odd sizes fall to the next lower step: 13 gives 5 / 2 = 2, command 32775, whose size is 12.
    return (std::clamp(size, 8, 28) - 8) / 2 + kFontSizeFirstCommand;
}

std::vector<std::string> WindowListTitles(const std::vector<std::string>& titles) {
    std::map<std::string, int> count;
    for (const std::string& title : titles) ++count[title];
    std::map<std::string, int> seen;
    std::vector<std::string> names;
    for (const std::string& title : titles) {
        // The first pass counted the titles, so even the first of a shared title gets a number: A,
        // B, A become A:1, B, A:2.
        names.push_back(count[title] > 1 ? title + ":" + std::to_string(++seen[title]) : title);
    }
    return names;
}
