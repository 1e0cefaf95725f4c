// The text of one profile file, parsed into lines that keep their bytes.
// Lookups follow the Windows rules (case-insensitive names, trimmed values);
// edits touch only the lines they concern, so everything else in the file
// (comments, blank lines, lines of no known form) stays as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace winapi::detail {

class ProfileText {
public:
    explicit ProfileText(std::string_view text = {});

    // Section names in file order, each once (first spelling).
    std::vector<std::string> SectionNames() const;
    // Key names of the section in file order, each once (first spelling).
    std::vector<std::string> KeyNames(std::string_view section) const;
    // The value of the first matching key of any section of that name.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    // Each returns whether the text changed.
    bool Set(std::string_view section, std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view section, std::string_view key);
    bool DeleteSection(std::string_view section);

    std::string Text() const;

private:
    enum class Kind { Other, Section, Entry };
    struct Line {
        std::string raw;  // without its line ending
        std::string eol;  // "\r\n", "\n" or "" (a last line without one)
        Kind kind = Kind::Other;
        std::string name;         // section or key name, trimmed
        std::size_t valueAt = 0;  // Entry: offset of the value in raw
    };

    static Line Parse(std::string raw, std::string eol);
    static std::string EntryValue(const Line& line);
    // Gives the last line an ending before a line is added after it.
    void EndLine(Line& line) const;
    // Index one past the last line of the section starting at `header`.
    std::size_t SectionEnd(std::size_t header) const;
    std::vector<std::size_t> SectionHeaders(std::string_view section) const;

    std::vector<Line> lines_;
    std::string eol_ = "\n";  // the file's line ending, used for new lines
};

// Blanks are spaces and tabs.
std::string_view Trim(std::string_view text);
bool SameName(std::string_view a, std::string_view b);

}  // namespace winapi::detail
