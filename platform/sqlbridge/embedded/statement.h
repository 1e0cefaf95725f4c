// Reading statements: tokens, white-space normalisation and the matching of a
// statement against a template of the repertoire.
//
// Template syntax: the statement's own text, where
//   ?s  stands for a quoted literal ('...' with '' inside, or "...")
//   ?i  for a whole number (optionally signed)
//   ?n  for an object name: identifiers joined by points ("db..t", "dbo.t")
//   ?w  for one identifier
// Words compare case-insensitively, white space is free, literals exact.
// A number token holds digits with an optional fraction and exponent
// ("1.5e-3"), or a hexadecimal constant ("0x1f").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sqlbridge/sql_text.h"

namespace sqlbridge::embedded {

struct Token {
    enum Kind { Word, Number, String, Punct, Placeholder };
    Kind kind;
    std::string text;  // a string's content without quotes; a placeholder's letter
    char quote = 0;    // a string's quote character (' or ")
};

// false when the text cannot be read (an unclosed literal or bracket).
bool Tokenize(const std::string& text, std::vector<Token>& out, bool pattern = false);

// The statement with comments removed and each run of white space outside
// literals made one blank, trimmed.
std::string Normalize(const std::string& text);

// A valid identifier: the layer's one check (sql_text.h).
using gantry::sql::IsIdentifier;

struct Capture {
    char kind;         // 's', 'i', 'n', 'w'
    std::string text;  // literal content, number text, name text
    int64_t number = 0;
};

bool Match(const std::vector<Token>& pattern, const std::vector<Token>& statement,
           std::vector<Capture>& captures);

// A procedure call: [exec[ute]] name [arg [, arg ...]], arg = [@param =] value
// [out], value = literal, number, identifier (taken as a text) or null.
struct ProcedureCall {
    std::string name;
    struct Arg {
        std::string param;  // "" for a positional argument
        bool isNull = false;
        std::string value;
    };
    std::vector<Arg> args;
};

bool ParseProcedureCall(const std::vector<Token>& tokens, ProcedureCall& call);

// The same call read straight from the text, as Tokenize and ParseProcedureCall
// would read it, with the text's first word in lower case; false for any text
// outside the plain form (comments, brackets, double quotes, numbers other
// than whole ones, blanks or too many points in the name, anything that would
// not parse), which is then read the long way.
bool ReadProcedureCall(const std::string& text, ProcedureCall& call, std::string& first);

}  // namespace sqlbridge::embedded
