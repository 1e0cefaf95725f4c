/*
 * Chooses the logo's colour swap from the workspace colour and works out where the centred logo
 * starts.
 */
#include "app/frame/logo_rules.h"

namespace {

int32_t HalfDown(int32_t value) {
    // Rounded towards minus infinity, also for a logo larger than the area.
    return value >= 0 ? value / 2 : -((-value + 1) / 2);
}

}  // namespace

void SwapLogoColours(uint32_t workspaceRgb, std::span<uint32_t> pixels) {
    uint32_t from = 0;
    uint32_t to = 0;
    switch (workspaceRgb & 0xFFFFFF) {
        case kDarkGrey:
            from = kDarkGrey, to = kLightGrey;
            break;
        case kDarkGreen:
            from = kDarkGreen, to = kBrightGreen;
            break;
        default:
            return;
    }
    for (uint32_t& pixel : pixels) {
        // The alpha byte stays out of the comparison and is carried over unchanged.
        if ((pixel & 0xFFFFFF) == from) pixel = (pixel & 0xFF000000) | to;
    }
}

LogoOrigin CentredLogoOrigin(int32_t clientWidth, int32_t clientHeight, int32_t logoWidth,
                             int32_t logoHeight) {
    return {HalfDown(clientWidth - logoWidth), HalfDown(clientHeight - logoHeight)};
}
