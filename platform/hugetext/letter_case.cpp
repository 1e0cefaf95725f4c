// Letter-case patterns: which letters of a token were typed upper case,
// packed into 32 bits so that a keyword can be written back as typed.
#include "hugetext/ascii.h"
#include "hugetext/hugetext.h"

GANTRY_C_EXPORT uint32_t _hstrcase2val(const char* text) {
    if (!text) return 0;
    uint32_t pattern = HSTR_CASE_PRESENT;
    unsigned letter = 0;
    for (const auto* p = reinterpret_cast<const unsigned char*>(text); *p && letter < HSTR_CASE_LETTERS;
         ++p) {
        if (!hugetext::IsLetter(*p)) continue;
        if (hugetext::IsUpper(*p)) pattern |= 1u << letter;
        ++letter;
    }
    return pattern;
}

GANTRY_C_EXPORT char* _hstrval2case(char* text, uint32_t pattern) {
    if (!text || pattern == 0) return text;
    unsigned letter = 0;
    for (auto* p = reinterpret_cast<unsigned char*>(text); *p; ++p) {
        if (!hugetext::IsLetter(*p)) continue;
        // Letters past the last bit follow the case of the last one.
        const unsigned bit = letter < HSTR_CASE_LETTERS ? letter : HSTR_CASE_LETTERS - 1;
        *p = (pattern >> bit) & 1u ? hugetext::ToUpper(*p) : hugetext::ToLower(*p);
        ++letter;
    }
    return text;
}
