/*
 * Turns version labels into RCS symbols and back, and packs revision attributes into a fenced
 * block at the end of a log message. JoinLog escapes the text, then adds the block; SplitLog finds
 * the block from the end of the log and undoes both steps. Two separate escapes are at work: one
 * for names and values inside the block, one for text lines that look like a fence. The writing
 * and reading halves have to change together, because stored archives hold their output.
 */
#include "pvcstoolkit/labels.h"

#include <cctype>
#include <cstring>

namespace pvcstk {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// Lower-case digits are refused because LabelToSymbol writes upper-case ones; a symbol with "_2e"
// is not its work.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// After this a name or value has no line end and no bare '=', so each attribute fits one line and
// splits at one place. The name a=b with the value c is written as a\=b=c.
std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '=':
                out += "\\=";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                out.push_back(c);
        }
    }
    return out;
}

// Unescapes up to the first unescaped '=' (when `stopAtEquals`); none for a
// bad escape, or when `stopAtEquals` and there is no '='.
std::optional<std::string> Unescape(const std::string& s, size_t& pos, bool stopAtEquals) {
    std::string out;
    while (pos < s.size()) {
        const char c = s[pos++];
        // `pos` is left just behind the '=', so a second call on the same line goes on with the
        // value.
        if (c == '=' && stopAtEquals) return out;
        // Within a value a bare '=' cannot come from Escape, so the line is malformed.
        if (c == '=') return std::nullopt;
        if (c != '\\') {
            out.push_back(c);
            continue;
        }
        if (pos >= s.size()) return std::nullopt;
        switch (s[pos++]) {
            case '\\':
                out.push_back('\\');
                break;
            case '=':
                out.push_back('=');
                break;
            case 'r':
                out.push_back('\r');
                break;
            case 'n':
                out.push_back('\n');
                break;
            default:
                return std::nullopt;
        }
    }
    if (stopAtEquals) return std::nullopt;
    return out;
}

// A line of log text that begins, after any backslashes, with one of the
// two fence lines: in text it is written with one more leading backslash,
// so that no text line is ever read as a fence.
bool IsFenceLike(const std::string& line) {
    const size_t at = line.find_first_not_of('\\');
    if (at == std::string::npos) return false;
    for (const char* fence : {kAttributeFence, kAttributeEnd}) {
        // This compares a prefix, so a fence with more text behind it on the line counts as
        // fence-like too.
        if (line.compare(at, std::strlen(fence), fence) == 0) return true;
    }
    return false;
}

// Applies `change` to every line of `text` that looks like a fence.
template <typename Change>
std::string EachFenceLikeLine(const std::string& text, Change change) {
    std::string out;
    size_t start = 0;
    // Line ends are copied as they stand: a text ending in "\n" yields a last empty line, and an
    // empty text is a single empty line.
    for (;;) {
        const size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (IsFenceLike(line)) change(line);
        out += line;
        if (end == std::string::npos) return out;
        out.push_back('\n');
        start = end + 1;
    }
}

}  // namespace

std::string EscapeLogText(const std::string& text) {
    return EachFenceLikeLine(text, [](std::string& line) { line.insert(0, 1, '\\'); });
}

std::string UnescapeLogText(const std::string& text) {
    return EachFenceLikeLine(text, [](std::string& line) {
        if (line[0] == '\\') line.erase(0, 1);
    });
}

std::string LabelToSymbol(const std::string& label) {
    std::string out = "L";
    // The bytes are taken unsigned so that the shift below gives an index from 0 to 15. The label
    // "v1.2" becomes "Lv1_2E2"; an underscore is itself written "_5F", so each one in a symbol
    // starts an escape.
    for (unsigned char c : label) {
        if (std::isalnum(c) != 0 || c == '-') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('_');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

std::optional<std::string> SymbolToLabel(const std::string& symbol) {
    if (symbol.empty() || symbol[0] != 'L') return std::nullopt;
    std::string out;
    for (size_t i = 1; i < symbol.size(); ++i) {
        if (symbol[i] != '_') {
            out.push_back(symbol[i]);
            continue;
        }
        // Both hex digits must be there; a symbol ending in "_2" is refused.
        if (i + 2 >= symbol.size()) return std::nullopt;
        const int hi = HexValue(symbol[i + 1]), lo = HexValue(symbol[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
    }
    return out;
}

RevisionLog SplitLog(const std::string& log) {
    RevisionLog result;
    // The whole log as text is the answer for each early return below; a malformed block is thus
    // shown and not lost.
    result.text = UnescapeLogText(log);
    const std::string fence = std::string(kAttributeFence) + "\n";
    const std::string close = std::string("\n") + kAttributeEnd;
    // Blanks and line ends after the block are not part of it (the RCS tools
    // may add or cut them).
    size_t last = log.find_last_not_of(" \t\r\n");
    if (last == std::string::npos) return result;
    const std::string body = log.substr(0, last + 1);
    if (body.size() < close.size() || body.compare(body.size() - close.size(), close.size(), close) != 0) {
        return result;
    }
    const size_t blockEnd = body.size() - close.size();
    size_t at = std::string::npos;
    // Searching back from the closing line finds the last opening fence. It must start a line:
    // either a line end precedes it, or it opens the log, which is the case tried next.
    const size_t inner = body.rfind("\n" + fence, blockEnd);
    if (inner != std::string::npos)
        at = inner + 1;
    else if (body.compare(0, fence.size(), fence) == 0)
        at = 0;
    if (at == std::string::npos) return result;

    std::vector<std::pair<std::string, std::string>> attributes;
    size_t lineStart = at + fence.size();
    while (lineStart < blockEnd) {
        size_t end = body.find('\n', lineStart);
        // The last attribute line ends where the closing fence begins, since that fence's match
        // includes the line end before it.
        if (end == std::string::npos || end > blockEnd) end = blockEnd;
        const std::string line = body.substr(lineStart, end - lineStart);
        size_t pos = 0;
        auto name = Unescape(line, pos, true);
        if (!name || name->empty()) return result;
        auto value = Unescape(line, pos, false);
        if (!value) return result;
        attributes.emplace_back(*name, *value);
        lineStart = end + 1;
    }
    // The line end before the fence was added by JoinLog and is cut with the block; with the fence
    // at 0 there was no text.
    result.text = UnescapeLogText(body.substr(0, at == 0 ? 0 : at - 1));
    result.attributes = std::move(attributes);
    return result;
}

std::string JoinLog(const RevisionLog& log) {
    std::string out = EscapeLogText(log.text);
    if (log.attributes.empty()) return out;
    // An empty text gets no line end, so the block starts at 0, as SplitLog expects.
    if (!out.empty()) out.push_back('\n');
    out += kAttributeFence;
    for (const auto& [name, value] : log.attributes) out += "\n" + Escape(name) + "=" + Escape(value);
    out += "\n";
    out += kAttributeEnd;
    return out;
}

bool IsRcsLogin(const std::string& id) {
    if (id.empty()) return false;
    bool allDigits = true;
    for (unsigned char c : id) {
        if (c <= ' ' || c >= 127) return false;
        if (c == '$' || c == ',' || c == '.' || c == ':' || c == ';' || c == '@') return false;
        if (std::isdigit(c) == 0) allDigits = false;
    }
    // "2024" is refused here, while "a2024" passes.
    return !allDigits;
}

}  // namespace pvcstk
