/*
 * Builds SQL text from pieces appended to a Statement. Values are quoted, and names are appended
 * only after passing IsIdentifier or IsObjectName. A refused name adds nothing and the calls after
 * it still append, so the text may have a gap and the caller must ask ok() before sending it.
 * SplitObjectName cuts a qualified name into views of the caller's string, which must outlive
 * them; IsObjectName and DatabaseOf work on its result.
 */
#include "sqlbridge/sql_text.h"

namespace gantry::sql {
namespace {

bool IsLetter(char c) {
    // Explicit ASCII ranges keep the answer independent of the locale and refuse bytes above 127.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsFirst(char c) {
    return IsLetter(c) || c == '_' || c == '@' || c == '#';
}
bool IsNext(char c) {
    return IsFirst(c) || IsDigit(c) || c == '$';
}

constexpr std::size_t kMaxIdentifier = 128;

// The text between two `quote` characters, each one inside doubled.
std::string QuoteWith(std::string_view text, char quote) {
    std::string out;
    out.reserve(text.size() + 2);
    out += quote;
    for (std::size_t start = 0;;) {
        const std::size_t found = text.find(quote, start);
        if (found == std::string_view::npos) {
            out.append(text.substr(start));
            break;
        }
        // The piece includes the quote that was found, and the next line adds its double: O'Brien
        // becomes 'O''Brien'.
        out.append(text.substr(start, found + 1 - start));
        out += quote;
        start = found + 1;
    }
    out += quote;
    return out;
}

}  // namespace

std::string QuoteLiteral(std::string_view text) {
    return QuoteWith(text, '\'');
}

std::string QuoteDoubleLiteral(std::string_view text) {
    return QuoteWith(text, '"');
}

bool IsIdentifier(std::string_view name) {
    if (name.empty() || name.size() > kMaxIdentifier || !IsFirst(name[0])) return false;
    for (char c : name)
        if (!IsNext(c)) return false;
    return true;
}

std::optional<ObjectNameParts> SplitObjectName(std::string_view name) {
    std::string_view parts[3];
    std::size_t count = 0, start = 0;
    char close = 0;  // the end of the delimited run the scan is in
    // Runs one step past the end, where a made-up point closes the last part: "db..t" gives "db",
    // "" and "t".
    for (std::size_t i = 0; i <= name.size(); ++i) {
        const char c = i < name.size() ? name[i] : '.';
        if (close != 0) {
            if (c == close && i < name.size()) close = 0;
            continue;
        }
        if (c == '[')
            close = ']';
        else if (c == '"')
            close = '"';
        if (c != '.') continue;
        // Tested before storing, so a fourth part, as in "a.b.c.d", never goes past the array.
        if (count == 3) return std::nullopt;
        parts[count++] = name.substr(start, i - start);
        start = i + 1;
    }
    if (close != 0) {
        // An unclosed bracket or quote runs to the end: its text is the last part.
        if (count == 3) return std::nullopt;
        parts[count++] = name.substr(start);
    }
    ObjectNameParts out;
    out.count = count;
    // At least one part exists here, even for an empty name: either the made-up point or the block
    // above stored it.
    out.name = parts[count - 1];
    if (count >= 2) out.owner = parts[count - 2];
    if (count == 3) out.database = parts[0];
    return out;
}

bool IsObjectName(std::string_view name) {
    const std::optional<ObjectNameParts> parts = SplitObjectName(name);
    // A delimited name such as [my table] splits correctly but fails here, because IsIdentifier
    // takes no brackets, quotes or blanks.
    if (!parts || !IsIdentifier(parts->name)) return false;
    // An empty owner stands for the default one, only after a database ("db..t").
    if (parts->count >= 2 && !IsIdentifier(parts->owner) && !(parts->count == 3 && parts->owner.empty()))
        return false;
    return parts->count < 3 || IsIdentifier(parts->database);
}

std::string DatabaseOf(std::string_view objectName) {
    const std::optional<ObjectNameParts> parts = SplitObjectName(objectName);
    // Copied into a string of its own, since the part only points into the argument.
    return parts ? std::string(parts->database) : std::string();
}

Statement& Statement::Raw(std::string_view raw) {
    text_ += raw;
    return *this;
}

Statement& Statement::Literal(std::string_view value) {
    text_ += QuoteLiteral(value);
    return *this;
}

Statement& Statement::Number(int64_t value) {
    text_ += std::to_string(value);
    return *this;
}

Statement& Statement::Database(std::string_view name) {
    if (!IsIdentifier(name))
        Refuse(name);
    else
        text_ += name;
    return *this;
}

Statement& Statement::Object(std::string_view name) {
    if (!IsObjectName(name))
        Refuse(name);
    else
        text_ += name;
    return *this;
}

void Statement::Refuse(std::string_view name) {
    // Keeps the first refused name. The separate flag is needed because that name may itself be
    // empty.
    if (!anyRefused_) refused_ = std::string(name);
    anyRefused_ = true;
}

}  // namespace gantry::sql
