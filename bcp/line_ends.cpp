/*
 * Finds the line end a text file uses and words a note when it clashes with the separator set for
 * a job. LineEndNote drives the other functions: it reads the first window, has it compared and
 * names both line ends. An empty string passed between these steps means there is nothing to
 * report.
 */
#include "bcp/line_ends.h"

#include <cstdio>
#include <fstream>

#include "bcp/read_window.h"

std::string FindLineEnd(const std::string& text) {
    const std::size_t at = text.find_first_of("\r\n");
    if (at == std::string::npos) return "";
    if (text[at] == '\n') return "\n";
    return at + 1 < text.size() && text[at + 1] == '\n' ? "\r\n" : "\r";
}

std::string FirstReadWindow(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string window(CReadWindow::kMaxLine, '\0');
    in.read(window.data(), static_cast<std::streamsize>(window.size()));
    // A file shorter than the window puts the stream in a failed state, and gcount() gives the
    // bytes read; for a file that did not open that is 0.
    window.resize(in ? window.size() : static_cast<std::size_t>(in.gcount()));
    return window;
}

std::string MismatchedLineEnd(const std::string& window, const std::string& separator) {
    if (separator.empty()) return "";
    const std::string found = FindLineEnd(window);
    if (found.empty() || found == separator) return "";
    // LF also occurs inside CR LF, so the search below would find it and miss the extra CR.
    if (separator == "\n") return found == "\r\n" ? found : "";
    return window.find(separator) == std::string::npos ? found : "";
}

std::string LineEndName(const std::string& separator) {
    if (separator == "\r\n") return "CR LF";
    if (separator == "\n") return "LF";
    if (separator == "\r") return "CR";
    std::string out;
    for (const char c : separator) {
        // Where char is signed, a byte such as 0xE9 would be negative and pass the test for
        // control characters; as unsigned it goes out unchanged.
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (u < 0x20 || u == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", u);
            out += hex;
        } else {
            out += c;
        }
    }
    return "\"" + out + "\"";
}

std::string LineEndNote(const std::string& path, const std::string& separator) {
    const std::string found = MismatchedLineEnd(FirstReadWindow(path), separator);
    if (found.empty()) return "";
    return "Line End\t: the lines of the file end in " + LineEndName(found) + ", not in " +
           LineEndName(separator) + " as set\r\n";
}
