/*
 * Collects the text of a database object from result rows and gives it uniform line ends.
 * LoadTextByProcedure sends the request, ReadTextPieces walks the sets and rows, and each piece is
 * brought to its stored length before LineEndNormaliser appends it. The normaliser carries an open
 * line end from one piece to the next, so one instance must see all pieces in order and Finish
 * must come after the last. ClosedText then trims the ends.
 */
#include "sqlbridge/object_text.h"

#include "sqlbridge/sql_text.h"

namespace gantry::sql {
namespace {

// Column 1 of the current row: the bytes of the piece.
std::string PieceText(DBHANDLE h) {
    const void* data = dbgetcoldata(h, 1);
    const int32_t length = dbgetcollen(h, 1);
    if (data == nullptr || length <= 0) return {};
    return std::string(static_cast<const char*>(data), static_cast<std::size_t>(length));
}

// Column 2 of the current row: the stored length, -1 when missing.
int32_t PieceLength(DBHANDLE h) {
    const void* data = dbgetcoldata(h, 2);
    if (data == nullptr) return -1;
    int32_t type = 0;
    dbgetcolinfo(h, 2, nullptr, &type);
    int32_t value = 0;
    // The server may send the length in another type, so it is converted; a failure counts as a
    // missing length and leaves the piece as it came.
    if (dbconvertdata(h, type, data, dbgetcollen(h, 2), SQLB_INT4, &value, -1) < 0) return -1;
    return value;
}

}  // namespace

// A CR is only remembered, and the line end is written once the next character shows where the run
// stops: "a\r" followed by "\r\nb" gives "a\r\nb".
void LineEndNormaliser::AddPiece(std::string_view piece, std::string& out) {
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const char c = piece[i];
        if (c == '\r') {
            pendingCr_ = true;
        } else if (c == '\n') {
            // With the flag set, "a\n" followed by "\nb" makes one line end instead of two,
            // because the first LF only opens it.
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

PieceReading ReadTextPieces(DBHANDLE h, bool skipFirstSet, LineEndNormaliser& lineEnds, std::size_t limit,
                            std::string& text) {
    PieceReading reading;
    bool skip = skipFirstSet;
    while (!reading.tooLong && dbgetresult(h, 0) == 1) {
        if (skip) {
            skip = false;
            while (dbgetnextrow(h, 0) == -1) {
            }
            continue;
        }
        while (dbgetnextrow(h, 0) == -1) {
            reading.anyRow = true;
            std::string piece = PieceText(h);
            const int32_t pieceLength = PieceLength(h);
            // "ab" with stored length 4 becomes "ab" and two blanks, so words on either side of a
            // piece boundary do not run together. It must precede AddPiece, which treats the last
            // character specially.
            if (pieceLength >= 0) piece.resize(static_cast<std::size_t>(pieceLength), ' ');
            lineEnds.AddPiece(piece, text);
            // With a limit of 256, reading stops once the text is longer than 253 bytes.
            if (limit > 0 && text.size() + 3 > limit) {
                reading.tooLong = true;
                break;
            }
        }
    }
    return reading;
}

std::string ClosedText(std::string_view text) {
    constexpr std::string_view kBlanks = "\r\n\t ";
    const std::size_t b = text.find_first_not_of(kBlanks);
    if (b == std::string_view::npos) return "\r\n";
    const std::size_t e = text.find_last_not_of(kBlanks);
    std::string closed(text.substr(b, e - b + 1));
    closed += "\r\n";
    return closed;
}

bool LoadTextByProcedure(DBHANDLE h, std::string_view procedure, std::string_view name, bool pieceEndLfIsCr,
                         std::string& text) {
    text.clear();
    if (h == nullptr || dbisdead(h)) return false;
    Statement request;
    request.Raw(procedure).Raw(" ").Literal(name);
    if (dbcallrequest(h, request.text().c_str()) != 1) return false;
    std::string raw;
    LineEndNormaliser lineEnds(pieceEndLfIsCr);
    const PieceReading reading = ReadTextPieces(h, false, lineEnds, 0, raw);
    // A connection lost midway would leave a partial text; the caller's text was cleared at the
    // start and is set only on success.
    if (dbisdead(h) || !reading.anyRow) return false;
    lineEnds.Finish(raw);
    text = ClosedText(raw);
    return true;
}

}  // namespace gantry::sql
