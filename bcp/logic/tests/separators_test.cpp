// Separators of the text job options: the codes of a custom line separator
// and the fixed choices of the two combos.
#include "bcp/logic/separators.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "bcp/logic/preview_text.h"

namespace {

struct CodesCase {
    const char* text;
    // No value means that the whole text is refused; no case expects a part of it to be kept or an
    // empty separator.
    std::optional<std::string> bytes;
};

class AsciiCodes : public ::testing::TestWithParam<CodesCase> {};

TEST_P(AsciiCodes, ReadAsTheDialogReadsThem) {
    EXPECT_EQ(ParseAsciiCodes(GetParam().text), GetParam().bytes) << GetParam().text;
}

// One sign may part two codes, with blanks after it: "13; 10x" gives 13 and 10, and the "x" ends
// the reading without spoiling it. A trailing ";" is accepted, but the gap in "13;;10" refuses the
// text. Codes run from 1 to 255, so 0 and 256 fail, and 99999999999 must fail too instead of
// wrapping round in a 32-bit integer.
INSTANTIATE_TEST_SUITE_P(Table, AsciiCodes,
                         ::testing::Values(CodesCase{"13;10", "\r\n"}, CodesCase{"13,10", "\r\n"},
                                           CodesCase{"13 10", "\r\n"}, CodesCase{"13; 10x", "\r\n"},
                                           CodesCase{"13;", "\r"}, CodesCase{"200", "\xC8"},
                                           CodesCase{"9;9;9", "\t\t\t"}, CodesCase{"13;;10", std::nullopt},
                                           CodesCase{"0", std::nullopt}, CodesCase{"256", std::nullopt},
                                           CodesCase{"99999999999", std::nullopt},
                                           CodesCase{"-13", std::nullopt}, CodesCase{"a", std::nullopt},
                                           CodesCase{"", std::nullopt}, CodesCase{" ", std::nullopt}));

TEST(AsciiCodesText, IsUnsignedAndReadsBack) {
    // The byte \xC8 is negative where char is signed; it must be written as 200, because the
    // parser refuses a minus sign. "\xFF;\x01" holds the joining sign as data and comes out as
    // 255;59;1, so it still reads back.
    for (const std::string separator : {"\r\n", "\xC8", "\xFF;\x01", "|"}) {
        const std::string text = AsciiCodesText(separator);
        EXPECT_EQ(ParseAsciiCodes(text), separator) << text;
    }
    EXPECT_EQ(AsciiCodesText("\r\n"), "13;10");
    EXPECT_EQ(AsciiCodesText("\xC8"), "200");
}

TEST(SeparatorChoices, IndexAndValueGoBothWays) {
    // The array order is the index order of the combo, so a changed order of the choices fails
    // here.
    const char* const lines[] = {"\r\n", "\n", "\t"};
    for (int32_t i = 0; i < kLineSeparatorCount; ++i) {
        EXPECT_EQ(LineSeparatorAt(i), lines[i]);
        EXPECT_EQ(LineSeparatorIndex(lines[i]), i);
    }
    const char* const fields[] = {"\t", " ", ";", ","};
    for (int32_t i = 0; i < kFieldSeparatorCount; ++i) {
        EXPECT_EQ(FieldSeparatorAt(i), fields[i]);
        EXPECT_EQ(FieldSeparatorIndex(fields[i]), i);
    }
    // A separator outside the fixed choices gives -1, even a lone "\r" that begins one of them.
    EXPECT_EQ(LineSeparatorIndex("\r"), -1);
    EXPECT_EQ(FieldSeparatorIndex("||"), -1);
}

TEST(PreviewDisplay, ShowsMarksAndKeepsUtf8) {
    // Text that is not valid UTF-8 is converted byte by byte as Latin-1: \xE2\x82 becomes \xC3\xA2
    // and \xC2\x82, and no byte is dropped.
    struct Case {
        std::string bytes;
        std::string shown;
    } cases[] = {
        {"a\t\xB7\xB6\r\n", "a\t\xC2\xB7\xC2\xB6\r\n"},  // the preview's marks
        {"caf\xC3\xA9", "caf\xC3\xA9"},                  // valid UTF-8 stays
        {"caf\xE9", "caf\xC3\xA9"},                      // Latin-1 otherwise
        {"\xE2\x82", "\xC3\xA2\xC2\x82"},                // a cut sequence
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},    // no surrogates
    };
    for (const Case& c : cases) EXPECT_EQ(PreviewDisplayText(c.bytes), c.shown);
}

}  // namespace
