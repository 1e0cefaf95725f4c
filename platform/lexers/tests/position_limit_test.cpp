// Rows and columns past INT32_MAX: refused with an error, never wrapped.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "lexers/scanner.h"
#include "lexers/token_codes.h"

namespace {

// A scanner whose tokens are single bytes, to drive the shared core.
class ByteScanner : public lexers::Scanner {
public:
    // Opens the protected cursor to the test, so that it can start counting near the limit without
    // a text of two billion bytes.
    lexers::TextCursor& Cursor() { return cursor_; }

protected:
    // The byte itself is the code, so 'a' comes back as 97.
    int32_t ScanToken() override { return TakeBytes(1, cursor_.Peek()); }
};

TEST(PositionLimits, TabsAndLinesPastInt32AreRefused) {
    struct Case {
        const char* name;
        std::string text;
        int64_t row, col;
        int secondCode;
    };
    // In the first case the tab stands at 2147483644 and its stop is 2147483649, past 2147483647.
    // The next two differ by one column: b is accepted when the position after it is INT32_MAX,
    // and refused when b itself stands there, since its end would be one further.
    const Case cases[] = {
        {"tab to a column past the limit", "a\tb", 1, INT32_MAX - 4, LEXERR_POSITION_TOO_FAR},
        {"token ending at the last column", "ab", 1, INT32_MAX - 2, 'b'},
        {"token ending past the last column", "ab", 1, INT32_MAX - 1, LEXERR_POSITION_TOO_FAR},
        {"row past the limit", "a\nb", INT32_MAX, 1, LEXERR_POSITION_TOO_FAR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ByteScanner scanner;
        scanner.Prepare(c.text.data(), c.text.size());
        scanner.Cursor().SetPositionForTest(c.row, c.col);
        EXPECT_EQ(scanner.Scan(), 'a');
        EXPECT_EQ(scanner.Current().first.col, static_cast<int32_t>(c.col));
        EXPECT_EQ(scanner.Scan(), c.secondCode);
        // A wrapped 32-bit count would be negative, so a positive value shows that the position
        // was held at the limit.
        EXPECT_GT(scanner.Current().first.col, 0);
        EXPECT_GT(scanner.Current().first.row, 0);
    }
    // Once past, every later token is refused as well.
    ByteScanner scanner;
    const std::string text = "a\tbcd";
    scanner.Prepare(text.data(), text.size());
    // The tab again leads to 2147483649, so both b and c are refused.
    scanner.Cursor().SetPositionForTest(1, INT32_MAX - 2);
    EXPECT_EQ(scanner.Scan(), 'a');
    EXPECT_EQ(scanner.Scan(), LEXERR_POSITION_TOO_FAR);
    EXPECT_EQ(scanner.Scan(), LEXERR_POSITION_TOO_FAR);
    EXPECT_EQ(TokenClassOf(LEXERR_POSITION_TOO_FAR), TokenClass::LexerError);
}

}  // namespace
