// The one place where statement text is built from names and values that come
// from outside the program (user input, profiles, server rows): literals are
// quoted, identifiers are checked. A name that is not a plain identifier (or
// an identifier qualified with points) makes the statement unusable instead
// of changing what it does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gantry_export.h"

namespace gantry::sql {

// 'text' with every single quote doubled.
GANTRY_EXPORT std::string QuoteLiteral(std::string_view text);

// "text" with every double quote doubled (the form of a message text).
GANTRY_EXPORT std::string QuoteDoubleLiteral(std::string_view text);

// A regular identifier: an ASCII letter, _, @ or # first, then letters,
// digits, _, @, # or $; at most 128 characters.
GANTRY_EXPORT bool IsIdentifier(std::string_view name);

// The parts of a name written "name", "owner.name", "db..name" or
// "db.owner.name"; the parts it does not give are empty.
struct ObjectNameParts {
    std::string_view database, owner, name;
    std::size_t count = 0;  // how many parts the text has (1 to 3)
};

// Splits a name at its points; a point inside [brackets] or "double quotes"
// belongs to its part. Nullopt when the name has more than three parts. The
// parts are not checked (an empty one stays empty): IsObjectName checks them.
GANTRY_EXPORT std::optional<ObjectNameParts> SplitObjectName(std::string_view name);

// One to three identifiers joined by points: "name", "owner.name",
// "db..name", "db.owner.name".
GANTRY_EXPORT bool IsObjectName(std::string_view name);

// The database part of a name qualified with one ("db..t", "db.o.t"), else "".
GANTRY_EXPORT std::string DatabaseOf(std::string_view objectName);

// A statement under construction. Raw text is the program's own; Literal and
// the name pieces take outside text. Once a name is refused the statement is
// not ok() and must not be sent.
class GANTRY_EXPORT Statement {
public:
    Statement() = default;
    explicit Statement(std::string_view raw) : text_(raw) {}

    Statement& Raw(std::string_view raw);
    Statement& Literal(std::string_view value);
    Statement& Number(int64_t value);
    // A database name (one identifier).
    Statement& Database(std::string_view name);
    // An object name (IsObjectName).
    Statement& Object(std::string_view name);

    bool ok() const { return !anyRefused_; }
    const std::string& text() const { return text_; }
    // The first name that was refused ("" while ok).
    const std::string& refused() const { return refused_; }

private:
    void Refuse(std::string_view name);
    std::string text_;
    std::string refused_;
    bool anyRefused_ = false;
};

}  // namespace gantry::sql
