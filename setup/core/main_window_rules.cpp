/*
 * Lays out the main window in whole pixels.
 */
#include "setup/core/main_window_rules.h"

#include <algorithm>

namespace setup {

int BandCount(int height) {
    return height > 0 ? height / kBandHeight : 0;
}

int BandIntensity(int index, int bands) {
    if (bands <= 0) return 0;
    return std::max(0, 255 - index * 255 / bands);
}

int PictureTop(int screenHeight, int pictureHeight) {
    // Clearing the low three bits rounds down: (768 - 300) / 2 is 234, which becomes 232.
    const int centred = ((screenHeight - pictureHeight) / 2) & ~7;
    return std::max(64, centred);
}

}  // namespace setup
