// The geometry of the full-screen main window: its blue bands and where
// the picture goes.
#pragma once

namespace setup {

inline constexpr int kBandHeight = 8;

// The number of 8-pixel bands in a client area `height` pixels high.
int BandCount(int height);

// The blue intensity of band `index` of `bands`: 255 at the top, falling
// evenly to black at the bottom however many bands there are.
int BandIntensity(int index, int bands);

// The picture's top: centred, rounded down to a multiple of 8, at least 64.
int PictureTop(int screenHeight, int pictureHeight);

}  // namespace setup
