// The hash functions against values worked out by hand from their formulas:
// chain = floor(frac(S x 0.618033988) x n), S the sum of the characters as
// signed bytes; hashpjw over signed characters, modulo n.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "symtab/lexicon.h"

namespace {

struct ChainCase {
    const char* text;
    int32_t n;
    int32_t plain;    // LexiconDLL_hash_string
    int32_t uppered;  // LexiconDLL_hash_uppered_string
};

void PrintTo(const ChainCase& c, std::ostream* os) {
    *os << (c.text ? ::testing::PrintToString(std::string(c.text)) : "null") << " / " << c.n;
}

class ChainHashTest : public ::testing::TestWithParam<ChainCase> {};

TEST_P(ChainHashTest, GivesTheChainOfTheFormula) {
    const ChainCase& c = GetParam();
    EXPECT_EQ(LexiconDLL_hash_string(c.text, c.n), c.plain);
    EXPECT_EQ(LexiconDLL_hash_uppered_string(c.text, c.n), c.uppered);
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, ChainHashTest,
    ::testing::Values(ChainCase{"abc", 16, 11, 5},      // S 294 -> 181.70..; uppered S 198 -> 122.37..
                      ChainCase{"ABC", 16, 5, 5},       // the upper-case form lands with the uppered one
                      ChainCase{"Select", 16, 12, 14},  // S 608; uppered S 448
                      ChainCase{"SELECT", 16, 14, 14},
                      ChainCase{"\xe9", 16, 12, 12},       // signed byte: S -23 -> frac 0.785..
                      ChainCase{"sysobjects", 32, 31, 6},  // frac 0.983.. -> the last chain
                      ChainCase{"zz", 7, 5, 1}, ChainCase{"a", 1, 0, 0},  // one chain: always 0
                      ChainCase{"", 16, 0, 0},                            // empty text
                      ChainCase{nullptr, 16, 0, 0},                       // null text
                      ChainCase{"abc", 0, -1, -1},                        // no chains
                      ChainCase{"abc", -5, -1, -1}, ChainCase{nullptr, -1, -1, -1}));

TEST(ChainHashTest, StaysWithinTheChainsForLongAndHighTexts) {
    std::string text;
    for (int i = 0; i < 5000; ++i) text.push_back(static_cast<char>(i % 255 + 1));
    for (int32_t n : {1, 2, 3, 16, 31, 1000, 2147483647}) {
        const int32_t plain = LexiconDLL_hash_string(text.c_str(), n);
        const int32_t uppered = LexiconDLL_hash_uppered_string(text.c_str(), n);
        EXPECT_GE(plain, 0);
        EXPECT_LT(plain, n);
        EXPECT_GE(uppered, 0);
        EXPECT_LT(uppered, n);
    }
}

struct PjwCase {
    const char* text;
    int32_t n;
    int32_t expected;
};

void PrintTo(const PjwCase& c, std::ostream* os) {
    *os << (c.text ? ::testing::PrintToString(std::string(c.text)) : "null") << " / " << c.n;
}

class PjwHashTest : public ::testing::TestWithParam<PjwCase> {};

TEST_P(PjwHashTest, GivesHashpjwModuloN) {
    const PjwCase& c = GetParam();
    EXPECT_EQ(LexiconDLL_HPJW(c.text, c.n), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, PjwHashTest,
    ::testing::Values(PjwCase{"abc", 100, 99},               // h = (97*16 + 98)*16 + 99 = 26499
                      PjwCase{"abcdefghij", 1000003, 3918},  // h = 180004458, high nibble folded back
                      PjwCase{"\xe9t\xe9", 97, 47},          // signed bytes: h = 0x0FFF2FD9
                      PjwCase{"sysobjects", 1, 0}, PjwCase{"", 13, 0}, PjwCase{nullptr, 13, 0},
                      // No remainder by 0 or a negative count: refused.
                      PjwCase{"abc", 0, -1}, PjwCase{"abc", -7, -1}));

}  // namespace
