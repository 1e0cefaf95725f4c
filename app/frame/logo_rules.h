// The logo on the empty MDI workspace: its colours follow the workspace
// colour, and it is painted centred.
#pragma once

#include <cstdint>
#include <span>

// Colours as 0xRRGGBB (any alpha byte above them is kept as it is).
inline constexpr uint32_t kDarkGrey = 0x808080;
inline constexpr uint32_t kLightGrey = 0xC0C0C0;
inline constexpr uint32_t kDarkGreen = 0x008000;
inline constexpr uint32_t kBrightGreen = 0x00FF00;

// On a dark grey workspace the logo's dark grey pixels turn light grey; on
// a dark green one its dark green pixels turn bright green; any other
// workspace colour leaves the pixels as they are.
void SwapLogoColours(uint32_t workspaceRgb, std::span<uint32_t> pixels);

struct LogoOrigin {
    int32_t left = 0;
    int32_t top = 0;
    bool operator==(const LogoOrigin&) const = default;
};

// The top-left corner of the logo centred in the client area (halves
// rounded down; negative when the logo is larger than the area).
LogoOrigin CentredLogoOrigin(int32_t clientWidth, int32_t clientHeight, int32_t logoWidth,
                             int32_t logoHeight);
