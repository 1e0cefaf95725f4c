// Tests of hugetext's letter-case patterns.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "hugetext/hugetext.h"

namespace {

// What the restitution does: the keyword table's text, re-cased by the
// pattern of the token as it was typed.
std::string Recase(const char* keyword, const char* typed) {
    char buffer[64];
    std::strcpy(buffer, keyword);
    return _hstrval2case(buffer, _hstrcase2val(typed));
}

struct RoundTrip {
    const char* keyword;
    const char* typed;
};

TEST(LetterCase, KeywordComesBackAsTyped) {
    const RoundTrip cases[] = {
        {"select", "SeLeCt"},
        {"SELECT", "SeLeCt"},
        {"go", "GO"},
        {"GO", "go"},
        {"Go", "gO"},
        {"dump_transaction", "Dump_TRANsaction"},
        {"group by", "Group bY"},
        {"sp_helpsort", "SP_HelpSort"},
    };
    for (const auto& c : cases) EXPECT_EQ(Recase(c.keyword, c.typed), c.typed) << c.keyword;
}

TEST(LetterCase, EncodingMarksPresenceAndUpperLetters) {
    EXPECT_EQ(_hstrcase2val("SeLeCt"), 0x80000015u);
    EXPECT_EQ(_hstrcase2val("GO"), 0x80000003u);
    EXPECT_EQ(_hstrcase2val("go"), 0x80000000u);
    EXPECT_EQ(_hstrcase2val("_1@"), HSTR_CASE_PRESENT);  // no letters, still a pattern
    EXPECT_EQ(_hstrcase2val(nullptr), 0u);
    // Only letters count, so "A_b" and "Ab" share their pattern.
    EXPECT_EQ(_hstrcase2val("A_b"), _hstrcase2val("Ab"));
}

TEST(LetterCase, NoPatternLeavesTheKeywordTableLetters) {
    char buffer[32] = "Raiserror";
    EXPECT_EQ(_hstrval2case(buffer, 0), buffer);
    EXPECT_STREQ(buffer, "Raiserror");
    EXPECT_EQ(_hstrval2case(nullptr, 0x80000001u), nullptr);
}

TEST(LetterCase, OtherCharactersStayAsTheyAre) {
    char buffer[32] =
        "a_1\xe9"
        "b";
    _hstrval2case(buffer, 0x80000003u);
    EXPECT_STREQ(buffer,
                 "A_1\xe9"
                 "B");
}

TEST(LetterCase, LettersPastTheLastBitFollowIt) {
    const std::string upper(40, 'Q');
    const std::string lower(40, 'q');
    EXPECT_EQ(Recase(lower.c_str(), upper.c_str()), upper);
    EXPECT_EQ(Recase(upper.c_str(), lower.c_str()), lower);

    // 30 upper letters, then a lower 31st: the remaining letters are lower.
    const std::string typed = std::string(30, 'Q') + "q" + std::string(9, 'Q');
    const std::string expected = std::string(30, 'Q') + std::string(10, 'q');
    EXPECT_EQ(Recase(lower.c_str(), typed.c_str()), expected);
}

}  // namespace
