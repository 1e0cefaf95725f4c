// Object texts as the server sends them: rows of pieces (the piece, then its
// stored length) that together make the text of a view, procedure, trigger,
// rule or default. The program's script writers and the libraries that
// analyse texts read them here, so that both see the same text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "gantry_export.h"
#include "sqlbridge/sqlbridge.h"

namespace gantry::sql {

// Makes every line end of a text that arrives in pieces CR LF. A line end is
// a bare LF, or a run of CRs with or without an LF after it (servers store
// CR CR LF for some texts; the run is one line end). Pieces may split a line
// end anywhere. On a server that ends pieces with an LF standing for a CR
// (version 0x600), an LF that is the last character of a piece is taken as
// a CR, so that an LF opening the next piece joins it.
class GANTRY_EXPORT LineEndNormaliser {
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

struct PieceReading {
    bool anyRow = false;   // at least one piece came
    bool tooLong = false;  // reading stopped: the text outgrew the limit
};

// Reads the pieces of the results of the request sent last into `text`
// through `lineEnds`: column 1 of each row is a piece, column 2 its stored
// length (blanks the server dropped from the end of a piece come back). With
// `skipFirstSet` the first result set (a status) is passed over. A limit
// above 0 stops the reading once the text and the three bytes of its final
// CR LF and terminator no longer fit in `limit` bytes; the request is then
// left unfinished for the caller to cancel. The caller ends the text with
// lineEnds.Finish.
GANTRY_EXPORT PieceReading ReadTextPieces(DBHANDLE handle, bool skipFirstSet, LineEndNormaliser& lineEnds,
                                          std::size_t limit, std::string& text);

// The text as it is handed out: blanks, tabs and line ends at both ends
// removed, then one CR LF.
GANTRY_EXPORT std::string ClosedText(std::string_view text);

// Sends "<procedure> '<name>'" (the name as a quoted literal) and reads the
// whole text the procedure answers, closed. False when the request fails,
// the connection dies or no piece comes.
GANTRY_EXPORT bool LoadTextByProcedure(DBHANDLE handle, std::string_view procedure, std::string_view name,
                                       bool pieceEndLfIsCr, std::string& text);

}  // namespace gantry::sql
