// KeywordSet and each dialect's keyword set (dialect_keywords.h).
#include <algorithm>
#include <cstring>

#include "lexers/dialect_keywords.h"

namespace lexers {

namespace {

// Changes ASCII letters only, whatever the locale; bytes from 0x80 up pass unchanged.
char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

// The word must already be in upper case, or equal words would start at different slots. "GO" runs
// 5381, 177644, 5862331, which is slot 955 of 1024.
std::size_t KeywordSet::Hash(std::string_view upperWord) {
    std::size_t h = 5381;
    for (char c : upperWord) h = h * 33 + static_cast<unsigned char>(c);
    return h;
}

KeywordSet::KeywordSet(const int32_t* codes, std::size_t count) : KeywordSet(codes, count, nullptr, 0) {}

// At least one slot must stay empty, because the probing here and in Find ends only at an empty
// slot. If two codes share a text, the later one lands further along and Find returns the earlier.
KeywordSet::KeywordSet(const int32_t* codes, std::size_t count, const int32_t* without,
                       std::size_t withoutCount) {
    for (std::size_t i = 0; i < count; ++i) {
        if (std::find(without, without + withoutCount, codes[i]) != without + withoutCount) continue;
        const char* text = KeywordText(codes[i]);
        if (text == nullptr) continue;
        std::string_view word(text);
        if (word.size() >= kLongest) continue;
        // "go" is spelled in lower case in the table; the set is kept upper case.
        Entry entry{text, codes[i], static_cast<uint32_t>(word.size()), {}};
        for (std::size_t k = 0; k < word.size(); ++k) entry.upper[k] = Upper(word[k]);
        std::size_t slot = Hash(std::string_view(entry.upper, word.size())) % kBuckets;
        while (slots_[slot].text != nullptr) slot = (slot + 1) % kBuckets;
        // The entry keeps the table's pointer, so that text must outlive the set.
        slots_[slot] = entry;
    }
}

int32_t KeywordSet::Find(std::string_view word) const {
    // The same bound as in the constructor, so no stored word is missed and upper cannot overflow.
    if (word.empty() || word.size() >= kLongest) return 0;
    char upper[kLongest];
    for (std::size_t k = 0; k < word.size(); ++k) upper[k] = Upper(word[k]);
    for (std::size_t slot = Hash(std::string_view(upper, word.size())) % kBuckets;
         slots_[slot].text != nullptr; slot = (slot + 1) % kBuckets) {
        const Entry& e = slots_[slot];
        // Comparing lengths first keeps a prefix such as "GO" from matching "GOTO".
        if (e.length == word.size() && std::memcmp(e.upper, upper, word.size()) == 0) return e.code;
    }
    return 0;
}

// The set is built on the first call, so file-scope scanners in other source files can ask for it
// during their own initialization.
const KeywordSet& M60Keywords() {
    static const KeywordSet set(kM60Keywords, kM60KeywordsCount);
    return set;
}

const KeywordSet& S10Keywords() {
    static const KeywordSet set(kS10Keywords, kS10KeywordsCount);
    return set;
}

const KeywordSet& A49xKeywords() {
    static const KeywordSet set(kS10Keywords, kS10KeywordsCount, k49xNotKeywords, k49xNotKeywordsCount);
    return set;
}

const KeywordSet& P23Keywords() {
    static const KeywordSet set(kP23Keywords, kP23KeywordsCount);
    return set;
}

}  // namespace lexers
