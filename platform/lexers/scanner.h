// The lexers' shared core: a cursor over one text that counts rows and
// columns, the token record the ten operations read, and the two scanners
// (one for the three T-SQL dialects, one for p23).
//
// Positions count rows and columns from 1. A line feed starts a new row; a
// tab moves to the next tab stop (stops every 8 columns: 1, 9, 17, ...);
// every other byte, carriage return included, takes one column. Rows and
// columns are counted in 64 bits; a token at a row or column past INT32_MAX
// is refused with LEXERR_POSITION_TOO_FAR, never reported wrapped. A text
// written back by the token kernel therefore holds blanks where the source
// held tabs between tokens, and CR LF at every line break; blanks at the end
// of a row (outside strings and comments) are not written back, since no
// token stands after them.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

#include "lexers/dialect_keywords.h"

namespace lexers {

inline constexpr int32_t kTabWidth = 8;

struct Position {
    int32_t row = 1;
    int32_t col = 1;
};

// The cursor over the text being scanned.
class TextCursor {
public:
    void Reset(const char* text, std::size_t length);

    bool AtEnd() const { return offset_ >= length_; }
    // The byte at the cursor (or `ahead` bytes further), 0 past the end.
    unsigned char Peek(std::size_t ahead = 0) const {
        return offset_ + ahead < length_ ? static_cast<unsigned char>(text_[offset_ + ahead]) : 0;
    }
    bool PastEnd(std::size_t ahead) const { return offset_ + ahead >= length_; }
    // One byte, counting rows and columns.
    void Advance() {
        if (AtEnd()) return;
        const unsigned char c = Peek();
        ++offset_;
        if (c == '\n') {
            ++row_;
            col_ = 1;
        } else if (c == '\t') {
            col_ = ((col_ - 1) / kTabWidth + 1) * kTabWidth + 1;
        } else {
            ++col_;
        }
    }
    std::size_t Offset() const { return offset_; }
    const char* At(std::size_t offset) const { return text_ + offset; }
    // The position, each part held at INT32_MAX once it has gone past.
    Position Where() const;
    bool PastLimits() const { return row_ > INT32_MAX || col_ > INT32_MAX; }
    // Test hook: carries on counting from this row and column.
    void SetPositionForTest(int64_t row, int64_t col) {
        row_ = row;
        col_ = col;
    }

private:
    const char* text_ = "";
    std::size_t length_ = 0;
    std::size_t offset_ = 0;
    int64_t row_ = 1;
    int64_t col_ = 1;
};

// What the ten operations report about the last token.
struct Token {
    int32_t code = 0;
    Position first;
    Position next;
    std::string_view text;  // the token's bytes in the scanned text
};

// The scanner of one dialect family. Scan() reads the next token into
// Current(); it returns its code.
class Scanner {
public:
    virtual ~Scanner() = default;

    void Prepare(const char* text, std::size_t length);
    void SetGoMatching(bool on) { goMatching_ = on; }
    void SetParams(int32_t dialect, int32_t param2, int32_t param3);

    int32_t Scan();
    const Token& Current() const { return token_; }
    // The token's text as a NUL-terminated copy, valid until the next
    // Scan(); made when first asked for, so that a caller that needs only the
    // code and position copies nothing.
    char* Text() {
        if (!copied_) {
            copy_.assign(token_.text);
            copied_ = true;
        }
        return copy_.data();
    }

protected:
    // Reads one token from the cursor (blanks already skipped, not at the
    // end) and returns its code; the token's text is what it took.
    virtual int32_t ScanToken() = 0;

    // Shared pieces of the two scanners.
    int32_t TakeLineComment();
    int32_t TakeBlockComment(bool nested);
    int32_t TakeQuoted(unsigned char close, int32_t code);  // doubled closers stay in the text
    int32_t TakeBytes(std::size_t count, int32_t code);
    template <typename Accept>
    void TakeWhile(Accept accept) {
        while (!cursor_.AtEnd() && accept(cursor_.Peek())) cursor_.Advance();
    }
    int32_t Fail(int32_t code);
    std::string_view Taken() const;  // text from the token's start to the cursor
    bool AtLineStart() const;        // only blanks before the token on its row
    bool RestOfLineBlank() const;    // only blanks after the cursor on its row

    TextCursor cursor_;
    Token token_;
    std::string copy_;     // Text() of the current token once made
    bool copied_ = false;  // copy_ holds the current token's text
    std::size_t tokenStart_ = 0;
    bool goMatching_ = false;
    int32_t dialect_ = 0;
    int32_t lexParam_ = 0;
};

// The three T-SQL dialects: m60 (with bracketed names), s10 and 49x.
class TsqlScanner : public Scanner {
public:
    TsqlScanner(const KeywordSet& keywords, bool bracketedNames)
        : keywords_(keywords), brackets_(bracketedNames) {}

protected:
    int32_t ScanToken() override;

private:
    int32_t TakeWord();
    int32_t TakeNumber();
    const KeywordSet& keywords_;
    bool brackets_;
};

// The p23 dialect.
class PlScanner : public Scanner {
protected:
    int32_t ScanToken() override;

private:
    int32_t TakeWord();
    int32_t TakeNumber();
    int32_t TakeOperator();
};

bool IsBlank(unsigned char c);

}  // namespace lexers
