// The line end a text data file uses, found in its first read window, and
// whether it is the one a job is set to: a file whose lines end in LF read
// with CR LF is one long line, a CR LF file read with LF keeps a CR at the
// end of every line.
#pragma once

#include <string>

// The first line end of `text`: "\r\n", "\n" or "\r"; "" when it has none.
std::string FindLineEnd(const std::string& text);

// The first read window of the file at `path` ("" when it cannot be read).
std::string FirstReadWindow(const std::string& path);

// The line end the file uses when it is not `separator` and reading the
// file with `separator` would cut its lines wrongly: the separator does not
// occur in the window but another line end does, or the separator is LF and
// the lines end in CR LF. "" when the separator fits the file.
std::string MismatchedLineEnd(const std::string& window, const std::string& separator);

// "CR LF", "LF", "CR", or the separator with its control characters shown
// as \r, \n, \t and \xNN.
std::string LineEndName(const std::string& separator);

// The line of a file preview that tells a mismatched line end ("Line End\t:
// the lines of the file end in LF, not in CR LF as set" and CR LF); "" when
// the separator fits the file at `path`.
std::string LineEndNote(const std::string& path, const std::string& separator);
