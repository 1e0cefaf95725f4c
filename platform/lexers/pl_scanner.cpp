// The scanner of the p23 dialect.
//
// Tokens: keywords of the p23 set (any letter case; PRIOR is the prefix
// operator 263), identifiers (a letter, then letters, digits, '_', '$' and
// '#'; or a "quoted name"), integers (413), other numbers (with a fraction
// or an exponent, 416), strings in single quotes with doubled quotes inside
// (417), comments (-- to the end of the row, and /* */ which do not nest,
// 411), the operators := (267), => (268), << (269), || (270), >> (271),
// ** (272), != <> ^= ~= (273), <= (275), >= (276) and .. (282), and single
// characters.

#include "lexers/scanner.h"

namespace lexers {

namespace {

bool IsLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80;
}
bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}
bool InName(unsigned char c) {
    return IsLetter(c) || IsDigit(c) || c == '_' || c == '$' || c == '#';
}
bool IsControl(unsigned char c) {
    return (c < 0x20 && !IsBlank(c)) || c == 0x7F;
}

struct Operator {
    char first, second;
    int32_t code;
};

const Operator kOperators[] = {
    {':', '=', TOKEN_ASSIGN_267},   {'=', '>', TOKEN_ASSOCIATE_268},   {'<', '<', TOKEN_LABEL_OPEN_269},
    {'|', '|', TOKEN_OPERATOR_270}, {'>', '>', TOKEN_LABEL_CLOSE_271}, {'*', '*', TOKEN_OPERATOR_272},
    {'!', '=', TOKEN_COMPARE_273},  {'<', '>', TOKEN_COMPARE_273},     {'^', '=', TOKEN_COMPARE_273},
    {'~', '=', TOKEN_COMPARE_273},  {'<', '=', TOKEN_COMPARE_275},     {'>', '=', TOKEN_COMPARE_276},
    {'.', '.', TOKEN_RANGE_282},
};

}  // namespace

int32_t PlScanner::ScanToken() {
    unsigned char c = cursor_.Peek();
    unsigned char n = cursor_.PastEnd(1) ? 0 : cursor_.Peek(1);
    if (c == '-' && n == '-') return TakeLineComment();
    if (c == '/' && n == '*') return TakeBlockComment(false);
    if (c == '\'') return TakeQuoted('\'', TOKEN_STRING);
    if (c == '"') return TakeQuoted('"', TOKEN_IDENTIFIER);
    if (IsLetter(c)) return TakeWord();
    if (IsDigit(c) || (c == '.' && IsDigit(n))) return TakeNumber();
    if (IsControl(c)) {
        cursor_.Advance();
        return Fail(LEXERR_BAD_CHARACTER);
    }
    return TakeOperator();
}

int32_t PlScanner::TakeWord() {
    TakeWhile(InName);
    std::string_view word = Taken();
    int32_t code = P23Keywords().Find(word);
    return code != 0 ? code : TOKEN_IDENTIFIER;
}

int32_t PlScanner::TakeNumber() {
    bool decimal = false;
    TakeWhile(IsDigit);
    // A point followed by a second point is the range operator, not a fraction.
    if (cursor_.Peek() == '.' && !cursor_.AtEnd() && !(cursor_.Peek(1) == '.' && !cursor_.PastEnd(1))) {
        decimal = true;
        cursor_.Advance();
        TakeWhile(IsDigit);
    }
    unsigned char e = cursor_.Peek();
    if ((e == 'e' || e == 'E') && !cursor_.AtEnd()) {
        std::size_t ahead = 1;
        if (cursor_.Peek(1) == '+' || cursor_.Peek(1) == '-') ahead = 2;
        if (!cursor_.PastEnd(ahead) && IsDigit(cursor_.Peek(ahead))) {
            decimal = true;
            for (std::size_t i = 0; i < ahead; ++i) cursor_.Advance();
            TakeWhile(IsDigit);
        }
    }
    return decimal ? TOKEN_NUMBER_416 : TOKEN_INTEGER;
}

int32_t PlScanner::TakeOperator() {
    unsigned char c = cursor_.Peek();
    if (!cursor_.PastEnd(1)) {
        unsigned char n = cursor_.Peek(1);
        for (const Operator& op : kOperators)
            if (op.first == static_cast<char>(c) && op.second == static_cast<char>(n))
                return TakeBytes(2, op.code);
    }
    return TakeBytes(1, c);
}

}  // namespace lexers
