// The flex peer of the lexing benchmark.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

struct PeerCounts {
    long row, col;
    long keywords, names, strings, numbers, comments, others;
    long bytes;  // bytes inside tokens
};

// Scans `length` bytes of `text` (copied into flex's own buffer); the rows,
// columns and tokens of each class go to `counts`.
long PeerScan(const char* text, long length, struct PeerCounts* counts);

#ifdef __cplusplus
}
#endif
