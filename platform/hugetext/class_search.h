// Substring search where characters match when their keys are equal (the
// lower-cased byte, or the class rank of a map). Keys must be 0..255.
// Horspool's method: a shift table over keys, no allocation.
#pragma once

#include <cstddef>
#include <cstring>

namespace hugetext {

template <class Key>
const char* FindByKey(const char* text, const char* pattern, Key key) {
    const auto* t = reinterpret_cast<const unsigned char*>(text);
    const auto* p = reinterpret_cast<const unsigned char*>(pattern);
    const size_t m = std::strlen(pattern);
    if (m == 0) return text;
    const size_t n = std::strlen(text);
    if (n < m) return nullptr;

    size_t shift[256];
    for (auto& s : shift) s = m;
    for (size_t i = 0; i + 1 < m; ++i) shift[key(p[i])] = m - 1 - i;

    for (size_t pos = 0; pos <= n - m; pos += shift[key(t[pos + m - 1])]) {
        size_t i = m - 1;
        while (key(t[pos + i]) == key(p[i])) {
            if (i == 0) return text + pos;
            --i;
        }
    }
    return nullptr;
}

}  // namespace hugetext
