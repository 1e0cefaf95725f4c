/*
 * Converts bytes to UTF-8 in one pass, copying valid sequences and encoding every other byte by
 * itself. A failed sequence consumes only its first byte, so a valid one starting right behind it
 * is still found.
 */
#include "bcp/logic/preview_text.h"

#include <cstdint>

namespace {

// The length of the valid UTF-8 sequence at `at`, 0 when there is none.
std::size_t SequenceLength(const std::string& text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    uint32_t code = 0;
    // Lead bytes C0, C1 and F5 to FF never occur in valid UTF-8, and 80 to BF only continue a
    // sequence, so all of them give 0.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, code = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, code = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, code = lead & 0x07;
    else
        return 0;
    // A sequence cut off by the end of the text is not valid; this test also keeps the loop below
    // within the text.
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        // Each further byte adds six bits: C2 B7 starts with 2 and gives 0xB7.
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // No overlong forms, surrogates or codes past U+10FFFF.
    if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF)) ||
        (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    return length;
}

}  // namespace

std::string PreviewDisplayText(const std::string& bytes) {
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 8);
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = SequenceLength(bytes, at);
        if (length > 0) {
            text.append(bytes, at, length);
            at += length;
            continue;
        }
        // Only bytes from 0x80 up arrive here, so two bytes suffice: 0xB7 becomes C2 B7.
        const auto latin1 = static_cast<unsigned char>(bytes[at++]);
        text += static_cast<char>(0xC0 | (latin1 >> 6));
        text += static_cast<char>(0x80 | (latin1 & 0x3F));
    }
    return text;
}
