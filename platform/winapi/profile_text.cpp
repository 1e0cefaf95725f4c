/*
 * Splits a profile into lines, classifies each as section, entry or other, and answers lookups and
 * edits from that list. Every line keeps its raw text and ending, so joining them again in Text
 * gives back the input byte for byte when nothing was edited. Sections are not stored as objects:
 * one runs from its header to the next header, and its extent is worked out anew for each call,
 * which lets edits insert and erase lines freely. Names compare without regard to case, and a
 * section may occur several times.
 */
#include "profile_text.h"

#include <strings.h>

namespace winapi::detail {

// The result points into the argument's characters, so it must not outlive them.
std::string_view Trim(std::string_view text) {
    std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return {};
    std::size_t end = text.find_last_not_of(" \t");
    return text.substr(begin, end - begin + 1);
}

// The sizes are compared first because the views need not end in a NUL and strncasecmp is given a
// single length.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

ProfileText::ProfileText(std::string_view text) {
    // One CR LF anywhere makes it the ending for added lines; existing lines keep their own.
    if (text.find("\r\n") != std::string_view::npos) eol_ = "\r\n";
    std::size_t pos = 0;
    // "a=1\r\nb=2" becomes "a=1" with a CR LF ending and "b=2" with none. Text that ends in a line
    // break yields no extra empty line, since pos then equals the size.
    while (pos < text.size()) {
        std::size_t nl = text.find('\n', pos);
        std::string_view body =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        std::string eol;
        if (nl != std::string_view::npos) {
            eol = "\n";
            if (!body.empty() && body.back() == '\r') {
                body.remove_suffix(1);
                eol = "\r\n";
            }
        }
        lines_.push_back(Parse(std::string(body), std::move(eol)));
        if (nl == std::string_view::npos) break;
        pos = nl + 1;
    }
}

ProfileText::Line ProfileText::Parse(std::string raw, std::string eol) {
    Line line;
    line.raw = std::move(raw);
    line.eol = std::move(eol);
    std::string_view body = Trim(line.raw);
    if (body.empty() || body.front() == ';') return line;
    if (body.front() == '[') {
        body.remove_prefix(1);
        // Without a ']' the position is npos and substr takes the rest, so "[abc" still opens
        // section abc. Text after the ']' is ignored but stays in raw.
        std::size_t close = body.find(']');
        line.kind = Kind::Section;
        line.name = std::string(Trim(body.substr(0, close)));
        return line;
    }
    // Searched in raw, not in the trimmed body, because valueAt is an offset into raw: for "  k =
    // v" the '=' is at 4 and valueAt is 5.
    std::size_t eq = line.raw.find('=');
    if (eq == std::string::npos) return line;
    line.kind = Kind::Entry;
    line.name = std::string(Trim(std::string_view(line.raw).substr(0, eq)));
    line.valueAt = eq + 1;
    return line;
}

// Does nothing for a line that already has an ending, so it can be called on whichever line comes
// before an insertion.
void ProfileText::EndLine(Line& line) const {
    if (!line.eol.empty()) return;
    // A last line ending in a bare CR keeps it: a LF alone after it would
    // read back as a CR LF ending, taking the CR out of the line.
    line.eol = !line.raw.empty() && line.raw.back() == '\r' ? "\r\n" : eol_;
}

std::string ProfileText::EntryValue(const Line& line) {
    std::string_view value = Trim(std::string_view(line.raw).substr(line.valueAt));
    // Takes off one pair of matching quotes, and blanks inside them survive. The size check keeps
    // a lone quote from counting as both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

// The next header of whatever name ends the section, or else the end of the file.
std::size_t ProfileText::SectionEnd(std::size_t header) const {
    std::size_t i = header + 1;
    while (i < lines_.size() && lines_[i].kind != Kind::Section) ++i;
    return i;
}

// Indexes of all headers with that name in file order. They go stale as soon as a line is inserted
// or erased.
std::vector<std::size_t> ProfileText::SectionHeaders(std::string_view section) const {
    std::vector<std::size_t> headers;
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].kind == Kind::Section && SameName(lines_[i].name, section)) headers.push_back(i);
    return headers;
}

std::vector<std::string> ProfileText::SectionNames() const {
    std::vector<std::string> names;
    for (const Line& line : lines_) {
        if (line.kind != Kind::Section) continue;
        bool seen = false;
        for (const std::string& n : names) seen = seen || SameName(n, line.name);
        if (!seen) names.push_back(line.name);
    }
    return names;
}

std::vector<std::string> ProfileText::KeyNames(std::string_view section) const {
    std::vector<std::string> names;
    // Sections of the same name are listed as if they were one, and a key repeated across them
    // appears once.
    for (std::size_t header : SectionHeaders(section)) {
        for (std::size_t i = header + 1, end = SectionEnd(header); i < end; ++i) {
            if (lines_[i].kind != Kind::Entry) continue;
            bool seen = false;
            for (const std::string& n : names) seen = seen || SameName(n, lines_[i].name);
            if (!seen) names.push_back(lines_[i].name);
        }
    }
    return names;
}

std::optional<std::string> ProfileText::Value(std::string_view section, std::string_view key) const {
    // The first match wins, so a later duplicate stays hidden; Set edits that same first match.
    for (std::size_t header : SectionHeaders(section))
        for (std::size_t i = header + 1, end = SectionEnd(header); i < end; ++i)
            if (lines_[i].kind == Kind::Entry && SameName(lines_[i].name, key)) return EntryValue(lines_[i]);
    return std::nullopt;
}

bool ProfileText::Set(std::string_view section, std::string_view key, std::string_view value) {
    std::vector<std::size_t> headers = SectionHeaders(section);
    for (std::size_t header : headers) {
        for (std::size_t i = header + 1, end = SectionEnd(header); i < end; ++i) {
            Line& line = lines_[i];
            if (line.kind != Kind::Entry || !SameName(line.name, key)) continue;
            // Keep the key as it is spelled and spaced, and the blanks after
            // '='; replace the value.
            std::size_t keep = line.raw.find_first_not_of(" \t", line.valueAt);
            // For "Key = old" valueAt is 5 and the value starts at 6, so "Key = " is kept and
            // "new" gives "Key = new". If only blanks follow the '=', they are dropped.
            std::string raw = line.raw.substr(0, keep == std::string::npos ? line.valueAt : keep);
            raw += value;
            // Identical text reports no change, which lets the caller skip writing the file.
            if (raw == line.raw) return false;
            line.raw = std::move(raw);
            return true;
        }
    }
    std::string entry = std::string(key) + "=" + std::string(value);
    if (!headers.empty()) {
        // After the last entry of the first section of that name (or right
        // after its header), so that trailing comments and blank lines stay
        // where they are.
        std::size_t header = headers.front();
        std::size_t at = header + 1;
        for (std::size_t i = header + 1, end = SectionEnd(header); i < end; ++i)
            if (lines_[i].kind == Kind::Entry) at = i + 1;
        // The line before the new one may be the last of the file and lack an ending; without this
        // the two would run together.
        EndLine(lines_[at - 1]);
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), Parse(std::move(entry), eol_));
        return true;
    }
    if (!lines_.empty()) {
        EndLine(lines_.back());
        // One blank line sets the new section apart, unless the file already ends in one. "a=1"
        // with section S and k=v added becomes "a=1\n\n[S]\nk=v\n".
        if (!Trim(lines_.back().raw).empty()) lines_.push_back(Parse("", eol_));
    }
    lines_.push_back(Parse("[" + std::string(section) + "]", eol_));
    lines_.push_back(Parse(std::move(entry), eol_));
    return true;
}

bool ProfileText::DeleteKey(std::string_view section, std::string_view key) {
    bool changed = false;
    // Every copy goes, or an older duplicate would show through.
    bool inSection = false;
    for (std::size_t i = 0; i < lines_.size();) {
        // Entries before the first header belong to no section, so they are never deleted.
        if (lines_[i].kind == Kind::Section) inSection = SameName(lines_[i].name, section);
        if (inSection && lines_[i].kind == Kind::Entry && SameName(lines_[i].name, key)) {
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
            changed = true;
            // The next line has moved into index i, so advancing would skip it.
            continue;
        }
        ++i;
    }
    return changed;
}

bool ProfileText::DeleteSection(std::string_view section) {
    bool changed = false;
    for (std::size_t i = 0; i < lines_.size();) {
        if (lines_[i].kind == Kind::Section && SameName(lines_[i].name, section)) {
            // Comments and blank lines up to the next header go with the section. The scan then
            // resumes at the same index, so further sections of that name go too.
            std::size_t end = SectionEnd(i);
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i),
                         lines_.begin() + static_cast<std::ptrdiff_t>(end));
            changed = true;
            continue;
        }
        ++i;
    }
    return changed;
}

std::string ProfileText::Text() const {
    std::string text;
    for (const Line& line : lines_) {
        text += line.raw;
        text += line.eol;
    }
    return text;
}

}  // namespace winapi::detail
