// The flex peers of the lexing benchmark.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

struct PeerCounts {
    long row, col;
    long keywords, names, strings, numbers, comments, others;
    long bytes;  // bytes inside tokens
    int layout;  // set by PeerOpen: blanks and line ends are tokens too
};

// The kinds PeerNext gives (0 at the end of the text).
enum PeerKind {
    kPeerBlank = 1,
    kPeerNewline,
    kPeerKeyword,
    kPeerName,
    kPeerString,
    kPeerNumber,
    kPeerComment,
    kPeerOther
};

// Scans `length` bytes of `text` (copied into flex's own buffer); the rows,
// columns and tokens of each class go to `counts`.
long PeerScan(const char* text, long length, struct PeerCounts* counts);

// A scan that gives each token in turn: its kind, its text (valid until the
// next call) and length; `counts` holds the row and column after it.
struct PeerScanner;
struct PeerScanner* PeerOpen(const char* text, long length, struct PeerCounts* counts);
int PeerNext(struct PeerScanner* scanner, const char** text, int* length);
void PeerClose(struct PeerScanner* scanner);

#ifdef __cplusplus
}
#endif
