// The scanner of the three T-SQL dialects.
//
// Tokens: keywords of the dialect's set (any letter case), identifiers
// (letters, digits, '_', '#', '$', '@' and bytes above 0x7F, starting with a
// letter, '_', '#' or such a byte; [bracketed names] in m60), labels (a name
// followed by ':' on its row), variables (@name 418, @@name 419), integers
// (413), hexadecimal constants (0x..., 414), decimal and floating-point
// numbers (415), money constants ($12.50, 416), strings in single or double
// quotes with doubled quotes inside (417), comments (-- to the end of the
// row, and /* */ which nest, 411), the outer-join operators *= (278) and =*
// (279), and single characters. "go" alone on its row is the batch
// separator (410) while GO matching is on, and an identifier otherwise.

#include "lexers/scanner.h"

namespace lexers {

namespace {

bool IsLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}
bool IsHexDigit(unsigned char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool StartsName(unsigned char c) {
    return IsLetter(c) || c == '_' || c == '#' || c >= 0x80;
}
bool InName(unsigned char c) {
    return StartsName(c) || IsDigit(c) || c == '$' || c == '@';
}
bool IsControl(unsigned char c) {
    return (c < 0x20 && !IsBlank(c)) || c == 0x7F;
}

}  // namespace

int32_t TsqlScanner::ScanToken() {
    unsigned char c = cursor_.Peek();
    unsigned char n = cursor_.PastEnd(1) ? 0 : cursor_.Peek(1);
    if (c == '-' && n == '-') return TakeLineComment();
    if (c == '/' && n == '*') return TakeBlockComment(true);
    if (c == '\'' || c == '"') return TakeQuoted(c, TOKEN_STRING);
    if (c == '[' && brackets_) {
        int32_t code = TakeQuoted(']', TOKEN_IDENTIFIER);
        return code;
    }
    if (c == '@' && n == '@' && !cursor_.PastEnd(2) && InName(cursor_.Peek(2))) {
        cursor_.Advance();
        cursor_.Advance();
        TakeWhile(InName);
        return TOKEN_VARIABLE_419;
    }
    if (c == '@' && n != 0 && InName(n) && n != '@') {
        cursor_.Advance();
        TakeWhile(InName);
        return TOKEN_VARIABLE_418;
    }
    if (StartsName(c)) return TakeWord();
    if (IsDigit(c) || (c == '.' && IsDigit(n)) || (c == '$' && (IsDigit(n) || n == '.'))) return TakeNumber();
    if (c == '*' && n == '=') return TakeBytes(2, TOKEN_OUTER_JOIN_278);
    if (c == '=' && n == '*') return TakeBytes(2, TOKEN_OUTER_JOIN_279);
    if (IsControl(c)) {
        cursor_.Advance();
        return Fail(LEXERR_BAD_CHARACTER);
    }
    return TakeBytes(1, c);
}

int32_t TsqlScanner::TakeWord() {
    TakeWhile(InName);
    std::string_view word = Taken();
    int32_t code = keywords_.Find(word);
    // "go" is the batch separator only alone on its row; anywhere else it is
    // a plain name (and so may be a label).
    if (code == KW_GO && goMatching_ && AtLineStart() && RestOfLineBlank()) return KW_GO;
    if (code != 0 && code != KW_GO) return code;
    // A name followed by ':' on its row is a label. Every blank but the line
    // feed counts alike, as the restitution writes each of them as a space.
    for (std::size_t ahead = 0; !cursor_.PastEnd(ahead); ++ahead) {
        unsigned char c = cursor_.Peek(ahead);
        if (c == ':') return TOKEN_LABEL;
        if (c == '\n' || !IsBlank(c)) break;
    }
    return TOKEN_IDENTIFIER;
}

int32_t TsqlScanner::TakeNumber() {
    unsigned char c = cursor_.Peek();
    if (c == '0' && (cursor_.Peek(1) == 'x' || cursor_.Peek(1) == 'X') && !cursor_.PastEnd(1)) {
        cursor_.Advance();
        cursor_.Advance();
        TakeWhile(IsHexDigit);
        return TOKEN_HEX_CONSTANT;
    }
    bool money = c == '$';
    if (money) cursor_.Advance();
    bool decimal = false;
    TakeWhile(IsDigit);
    if (cursor_.Peek() == '.' && !cursor_.AtEnd()) {
        decimal = true;
        cursor_.Advance();
        TakeWhile(IsDigit);
    }
    unsigned char e = cursor_.Peek();
    if (!money && (e == 'e' || e == 'E') && !cursor_.AtEnd()) {
        std::size_t ahead = 1;
        if (cursor_.Peek(1) == '+' || cursor_.Peek(1) == '-') ahead = 2;
        if (!cursor_.PastEnd(ahead) && IsDigit(cursor_.Peek(ahead))) {
            decimal = true;
            for (std::size_t i = 0; i < ahead; ++i) cursor_.Advance();
            TakeWhile(IsDigit);
        }
    }
    return money ? TOKEN_NUMBER_416 : decimal ? TOKEN_NUMBER_415 : TOKEN_INTEGER;
}

}  // namespace lexers
