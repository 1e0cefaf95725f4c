// The keyword sets of the dialects, and the case-insensitive lookup of a
// word in one of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "lexers/token_codes.h"

namespace lexers {

extern const int32_t kM60Keywords[];
extern const std::size_t kM60KeywordsCount;
extern const int32_t kS10Keywords[];
extern const std::size_t kS10KeywordsCount;
extern const int32_t kP23Keywords[];
extern const std::size_t kP23KeywordsCount;
// The s10 keywords that the 49x grammar does not use.
extern const int32_t k49xNotKeywords[];
extern const std::size_t k49xNotKeywordsCount;

// A set of keyword codes looked up by text, letter case aside.
class KeywordSet {
public:
    KeywordSet(const int32_t* codes, std::size_t count);
    // The codes less those of `without`.
    KeywordSet(const int32_t* codes, std::size_t count, const int32_t* without, std::size_t withoutCount);

    // The keyword code of `word`, or 0 when it is not a keyword of the set.
    int32_t Find(std::string_view word) const;

private:
    static constexpr std::size_t kBuckets = 1024;
    static std::size_t Hash(std::string_view upperWord);
    static constexpr std::size_t kLongest = 32;
    struct Entry {
        const char* text;  // the keyword table's text
        int32_t code;
        uint32_t length;
        char upper[kLongest];  // the text in upper case, for a plain comparison
    };
    // Open addressing; text null marks an empty slot.
    Entry slots_[kBuckets] = {};
};

const KeywordSet& M60Keywords();
const KeywordSet& S10Keywords();
const KeywordSet& A49xKeywords();
const KeywordSet& P23Keywords();

}  // namespace lexers
