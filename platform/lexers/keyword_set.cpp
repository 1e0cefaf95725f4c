#include <cstring>

#include "lexers/dialect_keywords.h"

namespace lexers {

namespace {

constexpr std::size_t kLongestKeyword = 32;

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::size_t KeywordSet::Hash(std::string_view upperWord) {
    std::size_t h = 5381;
    for (char c : upperWord) h = h * 33 + static_cast<unsigned char>(c);
    return h;
}

KeywordSet::KeywordSet(const int32_t* codes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const char* text = KeywordText(codes[i]);
        if (text == nullptr) continue;
        std::string_view word(text);
        // "go" is spelled in lower case in the table; the set is kept upper case.
        char upper[kLongestKeyword];
        for (std::size_t k = 0; k < word.size(); ++k) upper[k] = Upper(word[k]);
        std::size_t slot = Hash(std::string_view(upper, word.size())) % kBuckets;
        while (slots_[slot].text != nullptr) slot = (slot + 1) % kBuckets;
        slots_[slot] = Entry{text, codes[i]};
    }
}

int32_t KeywordSet::Find(std::string_view word) const {
    if (word.empty() || word.size() >= kLongestKeyword) return 0;
    char upper[kLongestKeyword];
    for (std::size_t k = 0; k < word.size(); ++k) upper[k] = Upper(word[k]);
    std::string_view key(upper, word.size());
    for (std::size_t slot = Hash(key) % kBuckets; slots_[slot].text != nullptr;
         slot = (slot + 1) % kBuckets) {
        const char* text = slots_[slot].text;
        std::size_t length = std::strlen(text);
        if (length != key.size()) continue;
        bool same = true;
        for (std::size_t k = 0; k < length && same; ++k) same = Upper(text[k]) == key[k];
        if (same) return slots_[slot].code;
    }
    return 0;
}

const KeywordSet& M60Keywords() {
    static const KeywordSet set(kM60Keywords, kM60KeywordsCount);
    return set;
}

const KeywordSet& S10Keywords() {
    static const KeywordSet set(kS10Keywords, kS10KeywordsCount);
    return set;
}

const KeywordSet& P23Keywords() {
    static const KeywordSet set(kP23Keywords, kP23KeywordsCount);
    return set;
}

}  // namespace lexers
