#include "app/frame/frame_layout.h"

#include <algorithm>

ChildRect MessagesFrameRect(int32_t clientWidth, int32_t clientHeight) {
    const int32_t height = std::max(clientHeight / 4, 200);
    if (clientHeight < height) return {0, 0, clientWidth, clientHeight};
    return {0, clientHeight - height, clientWidth, height};
}

std::optional<ChildRect> ReportFramePosition(int32_t reportWindowCount, int32_t width, int32_t height) {
    if (reportWindowCount == 0) return ChildRect{0, 0, width, height};
    return std::nullopt;
}

int32_t FontSizeOfCommand(int32_t command) {
    return 2 * (std::clamp(command, kFontSizeFirstCommand, kFontSizeLastCommand) - kFontSizeFirstCommand) + 8;
}

int32_t CommandOfFontSize(int32_t size) {
    return (std::clamp(size, 8, 28) - 8) / 2 + kFontSizeFirstCommand;
}
