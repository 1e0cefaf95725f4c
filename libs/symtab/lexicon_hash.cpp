// The hash functions of the library.
//
// A table places a text by the fractional part of (sum of its characters) x
// 0.618033988, scaled to the number of chains; case-blind tables sum the
// upper-cased characters so that every spelling of a name lands on one chain.

#include <bit>
#include <cmath>
#include <cstdint>

#include "symtab/lexicon.h"

namespace {

constexpr double kGoldenFraction = 0.618033988;
static_assert(std::bit_cast<uint64_t>(kGoldenFraction) == 0x3FE3C6EF36C8D8BBull);

// Sum of the characters taken as signed bytes, wrapping in 32 bits.
template <bool Upper>
int32_t CharacterSum(const char* text) {
    uint32_t sum = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        char c = *p;
        if (Upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        sum += static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c)));
    }
    return static_cast<int32_t>(sum);
}

int32_t ChainOfSum(int32_t sum, int32_t n) {
    const double x = static_cast<double>(sum) * kGoldenFraction;
    const double fraction = x - std::floor(x);
    const double scaled = std::floor(fraction * static_cast<double>(n));
    // fraction is below 1, so scaled is below n; the bound guards rounding.
    if (scaled <= 0.0) return 0;
    if (scaled >= static_cast<double>(n)) return n - 1;
    return static_cast<int32_t>(scaled);
}

template <bool Upper>
int32_t HashText(const char* text, int32_t n) {
    if (n <= 0) return -1;
    if (text == nullptr) return 0;
    return ChainOfSum(CharacterSum<Upper>(text), n);
}

}  // namespace

GANTRY_C_EXPORT int32_t LexiconDLL_hash_string(const char* text, int32_t n) {
    return HashText<false>(text, n);
}

GANTRY_C_EXPORT int32_t LexiconDLL_hash_uppered_string(const char* text, int32_t n) {
    return HashText<true>(text, n);
}

GANTRY_C_EXPORT int32_t LexiconDLL_HPJW(const char* text, int32_t n) {
    // A chain count of 0 or less has no remainder to give.
    if (n <= 0) return -1;
    if (text == nullptr) return 0;
    uint32_t h = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        h = (h << 4) + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(*p)));
        const uint32_t g = h & 0xF0000000u;
        if (g != 0) h = h ^ (g >> 24) ^ g;
    }
    return static_cast<int32_t>(h % static_cast<uint32_t>(n));
}
