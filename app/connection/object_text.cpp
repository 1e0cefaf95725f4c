/*
 * Normalises line ends and computes a checksum for texts that arrive in pieces; pendingCr_ carries
 * an open line end from one AddPiece to the next, and Finish closes the last.
 */
#include "app/connection/object_text.h"

const char* const kNoTextAvailable = "/* No text available for this object */\r\n";

void LineEndNormaliser::AddPiece(std::string_view piece, std::string& out) {
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const char c = piece[i];
        if (c == '\r') {
            pendingCr_ = true;
        } else if (c == '\n') {
            // Only an LF with no CR before it is held back: "a\n" followed by "\nb" gives a single
            // line end between a and b.
            if (!pendingCr_ && pieceEndLfIsCr_ && i + 1 == piece.size()) {
                pendingCr_ = true;
            } else {
                out += "\r\n";
                pendingCr_ = false;
            }
        } else {
            if (pendingCr_) out += "\r\n";
            pendingCr_ = false;
            out += c;
        }
    }
}

void LineEndNormaliser::Finish(std::string& out) {
    if (pendingCr_) out += "\r\n";
    pendingCr_ = false;
}

uint32_t TextChecksumOf(std::string_view text) {
    uint8_t lanes[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; i < text.size(); ++i) lanes[i % 4] ^= static_cast<uint8_t>(text[i]);
    return (static_cast<uint32_t>(lanes[0]) << 24) | (static_cast<uint32_t>(lanes[1]) << 16) |
           (static_cast<uint32_t>(lanes[2]) << 8) | lanes[3];
}
