/*
 * Splits a text into tokens for the dialect scanners, which supply ScanToken and build on the
 * helpers here. Prepare must come first; each Scan then skips blanks, notes where the token starts
 * and lets ScanToken move the shared cursor. The token's text and end position follow from how far
 * the cursor went, so helpers only advance it and return a code. Errors pass through Fail, which
 * records the token as far as it was read.
 */
#include "lexers/scanner.h"

namespace lexers {

bool IsBlank(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

void TextCursor::Reset(const char* text, std::size_t length) {
    // Null text counts as empty, whatever length came with it.
    text_ = text != nullptr ? text : "";
    length_ = text != nullptr ? length : 0;
    offset_ = 0;
    row_ = 1;
    col_ = 1;
}

// Clamps instead of letting the cast wrap on huge texts.
Position TextCursor::Where() const {
    return Position{static_cast<int32_t>(row_ > INT32_MAX ? INT32_MAX : row_),
                    static_cast<int32_t>(col_ > INT32_MAX ? INT32_MAX : col_)};
}

void Scanner::Prepare(const char* text, std::size_t length) {
    cursor_.Reset(text, length);
    token_ = Token{};
    copied_ = false;
    tokenStart_ = 0;
}

void Scanner::SetParams(int32_t dialect, int32_t, int32_t param3) {
    dialect_ = dialect;
    lexParam_ = param3;
}

int32_t Scanner::Scan() {
    while (!cursor_.AtEnd() && IsBlank(cursor_.Peek())) cursor_.Advance();
    tokenStart_ = cursor_.Offset();
    // Both positions start equal, so at the end of the text they give the end position with an
    // empty token.
    token_.first = token_.next = cursor_.Where();
    token_.text = {};
    copied_ = false;
    if (cursor_.PastLimits()) return Fail(LEXERR_POSITION_TOO_FAR);
    if (cursor_.AtEnd()) {
        token_.code = TOKEN_END;
        return token_.code;
    }
    if (cursor_.Peek() == 0) {
        // The NUL is consumed, so the next Scan goes on behind it.
        cursor_.Advance();
        return Fail(LEXERR_NUL_BYTE);
    }
    token_.code = ScanToken();
    token_.next = cursor_.Where();
    token_.text = Taken();
    // Checked again because the token itself may have crossed the limit; the error then replaces
    // its code.
    if (cursor_.PastLimits()) return Fail(LEXERR_POSITION_TOO_FAR);
    return token_.code;
}

std::string_view Scanner::Taken() const {
    return std::string_view(cursor_.At(tokenStart_), cursor_.Offset() - tokenStart_);
}

int32_t Scanner::Fail(int32_t code) {
    token_.code = code;
    token_.next = cursor_.Where();
    token_.text = Taken();
    return code;
}

int32_t Scanner::TakeBytes(std::size_t count, int32_t code) {
    for (std::size_t i = 0; i < count; ++i) cursor_.Advance();
    return code;
}

int32_t Scanner::TakeLineComment() {
    // The comment ends before the line break (a CR right before the LF
    // belongs to the line break).
    while (!cursor_.AtEnd() && cursor_.Peek() != '\n' && cursor_.Peek() != 0 &&
           !(cursor_.Peek() == '\r' && cursor_.Peek(1) == '\n' && !cursor_.PastEnd(1)))
        cursor_.Advance();
    // A NUL also ends the comment but stays unread, so the next Scan reports it.
    return TOKEN_COMMENT;
}

int32_t Scanner::TakeBlockComment(bool nested) {
    int depth = 0;
    while (!cursor_.AtEnd()) {
        unsigned char c = cursor_.Peek();
        if (c == 0) return Fail(LEXERR_NUL_BYTE);
        if (c == '/' && cursor_.Peek(1) == '*' && !cursor_.PastEnd(1)) {
            if (depth == 0 || nested) ++depth;
            cursor_.Advance();
            cursor_.Advance();
            continue;
        }
        if (c == '*' && cursor_.Peek(1) == '/' && !cursor_.PastEnd(1)) {
            cursor_.Advance();
            cursor_.Advance();
            if (--depth == 0) {
                return TOKEN_COMMENT;
            }
            continue;
        }
        cursor_.Advance();
    }
    return Fail(LEXERR_PREMATURE_END);
}

// The opener is skipped unchecked, so it may differ from close. 'it''s' is one token, and its text
// keeps the outer quotes and both inner ones.
int32_t Scanner::TakeQuoted(unsigned char close, int32_t code) {
    cursor_.Advance();  // the opening quote
    while (!cursor_.AtEnd()) {
        unsigned char c = cursor_.Peek();
        if (c == 0) return Fail(LEXERR_NUL_BYTE);
        cursor_.Advance();
        if (c == close) {
            if (cursor_.Peek() == close && !cursor_.AtEnd()) {
                cursor_.Advance();  // a doubled closer stands for itself
                continue;
            }
            return code;
        }
    }
    return Fail(LEXERR_PREMATURE_END);
}

// Looks back from the token's start, not from the cursor, so it still holds after the token is
// taken.
bool Scanner::AtLineStart() const {
    for (std::size_t i = tokenStart_; i > 0; --i) {
        unsigned char c = static_cast<unsigned char>(*cursor_.At(i - 1));
        if (c == '\n') return true;
        if (!IsBlank(c)) return false;
    }
    return true;
}

// Looks ahead from the cursor, so the token's bytes must be taken first. The line feed is tested
// before IsBlank, which would accept it and run on into the next row.
bool Scanner::RestOfLineBlank() const {
    for (std::size_t ahead = 0; !cursor_.PastEnd(ahead); ++ahead) {
        unsigned char c = cursor_.Peek(ahead);
        if (c == '\n') return true;
        if (!IsBlank(c)) return false;
    }
    return true;
}

}  // namespace lexers
