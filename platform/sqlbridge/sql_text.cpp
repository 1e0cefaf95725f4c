#include "sqlbridge/sql_text.h"

namespace gantry::sql {
namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsFirst(char c) { return IsLetter(c) || c == '_' || c == '@' || c == '#'; }
bool IsNext(char c) { return IsFirst(c) || IsDigit(c) || c == '$'; }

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
        out.append(text.substr(start, found + 1 - start));
        out += quote;
        start = found + 1;
    }
    out += quote;
    return out;
}

}  // namespace

std::string QuoteLiteral(std::string_view text) { return QuoteWith(text, '\''); }

std::string QuoteDoubleLiteral(std::string_view text) { return QuoteWith(text, '"'); }

bool IsIdentifier(std::string_view name) {
    if (name.empty() || name.size() > kMaxIdentifier || !IsFirst(name[0])) return false;
    for (char c : name)
        if (!IsNext(c)) return false;
    return true;
}

bool IsObjectName(std::string_view name) {
    // Split on points; an empty middle part stands for the default owner.
    std::string_view parts[3];
    std::size_t count = 0;
    std::size_t start = 0;
    for (;;) {
        std::size_t dot = name.find('.', start);
        std::string_view part = name.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (count == 3) return false;
        parts[count++] = part;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    for (std::size_t i = 0; i < count; ++i) {
        bool emptyOwnerAllowed = count == 3 && i == 1;
        if (parts[i].empty() && emptyOwnerAllowed) continue;
        if (!IsIdentifier(parts[i])) return false;
    }
    return true;
}

std::string DatabaseOf(std::string_view objectName) {
    std::size_t first = objectName.find('.');
    if (first == std::string_view::npos) return {};
    std::size_t second = objectName.find('.', first + 1);
    if (second == std::string_view::npos) return {};
    return std::string(objectName.substr(0, first));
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
    if (!IsIdentifier(name)) Refuse(name);
    else text_ += name;
    return *this;
}

Statement& Statement::Object(std::string_view name) {
    if (!IsObjectName(name)) Refuse(name);
    else text_ += name;
    return *this;
}

void Statement::Refuse(std::string_view name) {
    if (!anyRefused_) refused_ = std::string(name);
    anyRefused_ = true;
}

}  // namespace gantry::sql
