// Tests of hugetext's large-string functions.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "hugetext/hugetext.h"

namespace {

// The reverse tests below use the same pair, with expected holding the reversed text.
struct TrimCase {
    const char* text;
    const char* expected;
};

TEST(HugeStrings, BothEndTrimRemovesBlanksInPlace) {
    const TrimCase cases[] = {
        {"  abc  ", "abc"}, {"\t\r\nab  c\r\n", "ab  c"},
        {"abc", "abc"},     {"     ", ""},
        {"", ""},           {" x", "x"},
        {"x ", "x"},
    };
    for (const auto& c : cases) {
        char buffer[32];
        // The trim edits its argument, so each literal is first copied into a writable buffer.
        std::strcpy(buffer, c.text);
        // The result must be the buffer's own start even when blanks lead, so the text has to move
        // down to the front.
        EXPECT_EQ(_hstrbtrim(buffer), buffer) << c.text;
        EXPECT_STREQ(buffer, c.expected) << "[" << c.text << "]";
    }
    EXPECT_EQ(_hstrbtrim(nullptr), nullptr);
}

TEST(HugeStrings, ReverseInPlace) {
    // Bytes are reversed one by one, so a CR LF pair comes out as LF CR.
    const TrimCase cases[] = {{"", ""}, {"a", "a"}, {"ab", "ba"}, {"abc", "cba"}, {"go\r\n", "\n\rog"}};
    for (const auto& c : cases) {
        char buffer[16];
        std::strcpy(buffer, c.text);
        EXPECT_EQ(_hstrrev(buffer), buffer);
        EXPECT_STREQ(buffer, c.expected) << c.text;
    }
    EXPECT_EQ(_hstrrev(nullptr), nullptr);
}

struct SearchCase {
    const char* text;
    const char* pattern;
    int offset;  // -1: not found
};

TEST(HugeStrings, CaseInsensitiveSearch) {
    const SearchCase cases[] = {
        {"SELECT * FROM t", "from", 9},
        {"select * from t", "FROM", 9},
        {"aAaB", "aab", 1},  // the first candidate fails late; the search backs up
        {"abc", "", 0},
        {"", "", 0},
        {"abc", "abcd", -1},
        {"", "x", -1},
        {"Ligne_TAB", "_tab", 5},
        {"xyz", "Y", 1},
    };
    for (const auto& c : cases) {
        const char* found = _hstristr(c.text, c.pattern);
        // A hit is compared as an address, so the result has to point into the searched text
        // itself; a negative offset expects null.
        if (c.offset < 0)
            EXPECT_EQ(found, nullptr) << c.text << " / " << c.pattern;
        else
            EXPECT_EQ(found, c.text + c.offset) << c.text << " / " << c.pattern;
    }
    EXPECT_EQ(_hstristr(nullptr, "a"), nullptr);
}

struct NicmpCase {
    const char* a;
    const char* b;
    size_t n;
    int sign;
};

// Reduces a comparison result to -1, 0 or 1, so that the cases fix its sign and not its size: 7
// gives 1 - 0, -7 gives 0 - 1.
int Sign(int v) {
    return (v > 0) - (v < 0);
}

TEST(HugeStrings, BoundedCaseInsensitiveCompare) {
    // With n = 3, "gone" is greater because its 'n' meets the terminator of "go"; with n = 10,
    // "ab" and "AB" are equal because the comparison ends at their terminators; n = 0 compares
    // nothing.
    const NicmpCase cases[] = {
        {"GO\r\n", "go", 2, 0}, {"Table.tab", "TABLE", 5, 0},
        {"gone", "go", 3, 1},   {"ab", "AB", 10, 0},
        {"a", "b", 1, -1},      {"B", "a", 1, 1},
        {"abc", "xyz", 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Sign(_hstrnicmp(c.a, c.b, c.n)), c.sign) << c.a << " / " << c.b << " / " << c.n;
}

TEST(HugeStrings, CompareUsesUnsignedBytesAndNullAsEmpty) {
    // As an unsigned byte 0xE9 is 233, above 'z' (122); as a signed char it would be -23 and sort
    // first.
    EXPECT_GT(_hstrcmp("\xe9", "z"), 0);
    EXPECT_EQ(_hstrcmp(nullptr, ""), 0);
    EXPECT_LT(_hstrcmp(nullptr, "a"), 0);
    EXPECT_EQ(_hstrlen(nullptr), 0u);
    EXPECT_EQ(_hstrlen("abc"), 3u);
}

TEST(HugeStrings, BoundedCopyKeepsStrncpySemantics) {
    char buffer[8];
    // The filler shows which bytes the copy wrote and which it left alone.
    std::memset(buffer, 'x', sizeof buffer);
    _hstrncpy(buffer, "ab", 5);
    EXPECT_EQ(std::string(buffer, 6), std::string("ab\0\0\0x", 6));

    std::memset(buffer, 'x', sizeof buffer);
    _hstrncpy(buffer, "abcdef", 3);  // not terminated, like strncpy
    EXPECT_EQ(std::string(buffer, 4), "abcx");
}

TEST(HugeStrings, CopyAndSearchBasics) {
    char buffer[16];
    EXPECT_STREQ(_hstrcpy(buffer, "name"), "name");
    EXPECT_STREQ(_hstrcpy(buffer, nullptr), "");
    EXPECT_EQ(_hstrcpy(nullptr, "x"), nullptr);

    const char* text = "line\r\nnext";
    EXPECT_EQ(_hstrchr(text, '\n'), text + 5);
    EXPECT_EQ(_hstrchr(text, 'z'), nullptr);
    // Searching for 0 finds the terminator, here at 4 + 2 + 4 = 10.
    EXPECT_EQ(_hstrchr(text, 0), text + 10);
    EXPECT_EQ(_hstrstr(text, "next"), text + 6);
    EXPECT_EQ(_hstrstr(text, "Next"), nullptr);
    EXPECT_EQ(_hstrspn("  \tx", " \t"), 3u);
}

TEST(HugeStrings, BlockCopyAllowsOverlap) {
    char buffer[] = "abcdef";
    // Source bytes 0-3 and target bytes 2-5 overlap; a plain forward byte copy would read bytes
    // already overwritten and give "ababab".
    _hmemcpy(buffer + 2, buffer, 4);
    EXPECT_STREQ(buffer, "ababcd");
}

}  // namespace
