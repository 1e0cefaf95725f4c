// Object texts as the server sends them in pieces: line ends and checksum.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Makes every line end of a text that arrives in pieces CR LF. A line end is
// a bare LF, or a run of CRs with or without an LF after it (servers store
// CR CR LF for some texts; the run is one line end). Pieces may split a line
// end anywhere. On a server that ends pieces with an LF standing for a CR
// (version 0x600), an LF that is the last character of a piece is taken as
// a CR, so that an LF opening the next piece joins it.
class LineEndNormaliser {
public:
    explicit LineEndNormaliser(bool pieceEndLfIsCr = false) : pieceEndLfIsCr_(pieceEndLfIsCr) {}

    // Appends the piece to `out` with its line ends made CR LF; a line end
    // still open at the end of the piece is written by the next piece or by
    // Finish.
    void AddPiece(std::string_view piece, std::string& out);
    void Finish(std::string& out);

private:
    bool pieceEndLfIsCr_;
    bool pendingCr_ = false;
};

// The XOR of the text read as big-endian 32-bit words, zero-padded: byte i
// goes into lane i mod 4, lane 0 is the high byte. "abc" gives 0x61626300.
uint32_t TextChecksumOf(std::string_view text);

extern const char* const kNoTextAvailable;  // "/* No text available for this object */\r\n"
