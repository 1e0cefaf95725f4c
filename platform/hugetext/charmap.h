// The inside of a character map: the rank of every byte's class and the
// representative each byte is copied as. Private to hugetext.
#pragma once

#include <cstdint>

#include "hugetext/hugetext.h"

struct HugetextMap {
    uint16_t rank[256];
    unsigned char representative[256];
};

namespace hugetext {

// A map that really holds classes (neither null nor HMAP_NONE).
inline const HugetextMap* RealMap(HMAP map) {
    return map && map != HMAP_NONE ? map : nullptr;
}

}  // namespace hugetext
