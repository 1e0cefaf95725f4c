/*
 * XORs the bytes into four lanes and joins them by shifts, so the result does not depend on the
 * machine's byte order.
 */
#include "foundation/connection/object_text.h"

const char* const kNoTextAvailable = "/* No text available for this object */\r\n";

uint32_t TextChecksumOf(std::string_view text) {
    uint8_t lanes[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; i < text.size(); ++i) lanes[i % 4] ^= static_cast<uint8_t>(text[i]);
    return (static_cast<uint32_t>(lanes[0]) << 24) | (static_cast<uint32_t>(lanes[1]) << 16) |
           (static_cast<uint32_t>(lanes[2]) << 8) | lanes[3];
}
