/*
 * Turns the text of a floors file into floor, independence and skip lines, then answers questions
 * about folders from them. Parse goes line by line and gives up at the first bad one, so a map
 * comes back only when the whole text was understood. Place and IsSkipped cut the asked folder
 * into names and compare name by name, so that `*` can stand for one of them, while Independent
 * compares whole strings by prefix.
 */
#include "tools/layercheck/floor_map.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <set>
#include <sstream>

namespace layercheck {

namespace {

// Without a `#`, find gives npos and substr keeps the whole line. Blank and comment-only lines
// yield no words, which Parse passes over.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The parts are kept as numbers because text would sort wrongly: `3.10` becomes {3, 10}, which
// stands below {3, 2}.
std::optional<Floor> ParseFloor(const std::string& text) {
    Floor floor{text, {}};
    const char* at = text.data();
    const char* end = at + text.size();
    while (true) {
        int part = 0;
        auto [next, ec] = std::from_chars(at, end, part);
        // An empty part (`3.` or `3..1`), zero, a negative number and one too large for int are
        // all refused here.
        if (ec != std::errc() || part < 1) return std::nullopt;
        floor.parts.push_back(part);
        if (next == end) return floor;
        if (*next != '.') return std::nullopt;
        at = next + 1;
    }
}

// A folder as written in the file: relative, no empty, `.` or `..` names.
std::optional<std::vector<std::string>> ParseFolder(std::string text) {
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    std::vector<std::string> parts = SplitFolder(text);
    // The test for no parts comes first, since front() must not be called on an empty string.
    if (parts.empty() || text.front() == '/') return std::nullopt;
    for (const std::string& part : parts) {
        // SplitFolder keeps empty names, so a doubled slash as in `a//b` is caught here. A `*`
        // passes; Parse refuses it itself where it is not allowed.
        if (part.empty() || part == "." || part == "..") return std::nullopt;
    }
    return parts;
}

bool Matches(const std::vector<std::string>& pattern, const std::vector<std::string>& folder) {
    if (pattern.size() > folder.size()) return false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != "*" && pattern[i] != folder[i]) return false;
    }
    return true;
}

// True when `folder` is `prefix` or lies under it.
bool IsUnder(const std::string& folder, const std::string& prefix) {
    // The slash test keeps `app/mainframe` from counting as under `app/main`.
    return folder == prefix ||
           (folder.size() > prefix.size() && folder.starts_with(prefix) && folder[prefix.size()] == '/');
}

}  // namespace

std::vector<std::string> SplitFolder(const std::string& folder) {
    std::vector<std::string> parts;
    if (folder.empty()) return parts;
    size_t start = 0;
    while (true) {
        size_t slash = folder.find('/', start);
        // For the last name slash is npos, and substr cuts the oversized count at the end of the
        // string.
        parts.push_back(folder.substr(start, slash - start));
        if (slash == std::string::npos) return parts;
        start = slash + 1;
    }
}

std::optional<FloorMap> FloorMap::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string(), error);
}

std::optional<FloorMap> FloorMap::Parse(const std::string& text, const std::string& name,
                                        std::string& error) {
    FloorMap map;
    std::set<std::string> declared;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank lines are passed over, so that the number in an error is the line's
        // place in the file.
        ++number;
        auto fail = [&](const std::string& what) {
            error = name + ":" + std::to_string(number) + ": " + what;
            return std::nullopt;
        };
        std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        if (words[0] == "independent") {
            if (words.size() != 3) return fail("independent needs two folders");
            auto a = ParseFolder(words[1]);
            auto b = ParseFolder(words[2]);
            if (!a || !b || words[1].find('*') != std::string::npos ||
                words[2].find('*') != std::string::npos) {
                return fail("bad folder in '" + line + "' (no *)");
            }
            map.independent_.emplace_back(words[1], words[2]);
        } else if (words[0] == "skip") {
            if (words.size() != 2) return fail("skip needs one folder");
            auto folder = ParseFolder(words[1]);
            if (!folder) return fail("bad folder '" + words[1] + "'");
            map.skips_.push_back(*folder);
        } else {
            if (words.size() != 2) return fail("expected '<floor> <folder>', found '" + line + "'");
            auto floor = ParseFloor(words[0]);
            if (!floor) return fail("bad floor '" + words[0] + "' (1, 2, 3.1, ...)");
            auto folder = ParseFolder(words[1]);
            if (!folder) return fail("bad folder '" + words[1] + "'");
            std::string key;
            for (const std::string& part : *folder) key += "/" + part;
            if (!declared.insert(key).second) return fail(words[1] + " is declared twice");
            map.floors_.push_back({*folder, *floor});
        }
    }
    return map;
}

std::optional<Placement> FloorMap::Place(const std::string& folder) const {
    const std::vector<std::string> parts = SplitFolder(folder);
    const Line* best = nullptr;
    auto stars = [](const Line& line) { return std::count(line.parts.begin(), line.parts.end(), "*"); };
    for (const Line& line : floors_) {
        if (!Matches(line.parts, parts)) continue;
        if (best == nullptr || line.parts.size() > best->parts.size() ||
            (line.parts.size() == best->parts.size() && stars(line) < stars(*best))) {
            best = &line;
        }
    }
    if (best == nullptr) return std::nullopt;
    std::string placed;
    for (size_t i = 0; i < best->parts.size(); ++i) placed += (i ? "/" : "") + parts[i];
    return Placement{placed, best->floor};
}

bool FloorMap::IsSkipped(const std::string& folder) const {
    const std::vector<std::string> parts = SplitFolder(folder);
    return std::any_of(skips_.begin(), skips_.end(), [&](const std::vector<std::string>& skip) {
        return skip.size() == parts.size() && Matches(skip, parts);
    });
}

std::optional<std::pair<std::string, std::string>> FloorMap::Independent(const std::string& a,
                                                                         const std::string& b) const {
    for (const auto& pair : independent_) {
        // The two folders may come in either order; the pair is returned as declared, and the
        // first that fits wins.
        if ((IsUnder(a, pair.first) && IsUnder(b, pair.second)) ||
            (IsUnder(a, pair.second) && IsUnder(b, pair.first))) {
            return pair;
        }
    }
    return std::nullopt;
}

}  // namespace layercheck
