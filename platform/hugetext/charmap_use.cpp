// Comparing, copying and searching texts through a character map. Without a
// real map every byte is its own class and its own representative.
#include <cstdint>
#include <cstring>

#include "hugetext/ascii.h"
#include "hugetext/charmap.h"
#include "hugetext/class_search.h"

namespace {

// Runs comparisons, copies and searches on the classes of a map instead of on raw bytes. Each
// exported function first turns its handle into a real map or null, and null selects plain byte
// behaviour. The three comparisons share one loop and differ only in case folding and length
// limit, while the copies write class representatives and the searches match by rank. None of them
// changes the map.
const unsigned char* Bytes(const char* text) {
    return reinterpret_cast<const unsigned char*>(text ? text : "");
}

// The class rank of a byte, optionally after lower-casing ASCII letters.
struct Ranker {
    const HugetextMap* map;
    bool foldCase;

    unsigned operator()(unsigned char c) const {
        // Folding comes before the lookup, so 'A' takes the rank of 'a' even where the map ranks
        // the two apart.
        if (foldCase) c = hugetext::ToLower(c);
        return map ? map->rank[c] : c;
    }
};

int Compare(const Ranker& rank, const char* a, const char* b, size_t n) {
    const unsigned char* pa = Bytes(a);
    const unsigned char* pb = Bytes(b);
    // With n at SIZE_MAX the loop still stays inside both texts: for "ab" and "abc" the NUL meets
    // 'c' at i = 2, the ranks differ and it returns -1.
    for (size_t i = 0; i < n; ++i) {
        const unsigned ra = rank(pa[i]);
        const unsigned rb = rank(pb[i]);
        if (ra != rb) return ra < rb ? -1 : 1;
        if (pa[i] == 0)  // NUL is a class of its own, so both texts end here
            break;
    }
    return 0;
}

unsigned char Represent(const HugetextMap* map, unsigned char c) {
    return map ? map->representative[c] : c;
}

}  // namespace

GANTRY_C_EXPORT int _hmapstrcmp(HMAP map, const char* a, const char* b) {
    return Compare(Ranker{hugetext::RealMap(map), false}, a, b, SIZE_MAX);
}

GANTRY_C_EXPORT int _hmapstrncmp(HMAP map, const char* a, const char* b, size_t n) {
    return Compare(Ranker{hugetext::RealMap(map), false}, a, b, n);
}

GANTRY_C_EXPORT int _hmapstricmp(HMAP map, const char* a, const char* b) {
    return Compare(Ranker{hugetext::RealMap(map), true}, a, b, SIZE_MAX);
}

GANTRY_C_EXPORT char* _hmapstrcpy(HMAP map, char* dst, const char* src) {
    if (!dst) return nullptr;
    const HugetextMap* real = hugetext::RealMap(map);
    const unsigned char* s = Bytes(src);
    // NUL is never listed, so no other byte is represented by it and the copy keeps the length of
    // src.
    const size_t length = std::strlen(reinterpret_cast<const char*>(s));
    // memmove-safe when dst == src: each byte is read before it is written.
    for (size_t i = 0; i < length; ++i) dst[i] = static_cast<char>(Represent(real, s[i]));
    dst[length] = '\0';
    return dst;
}

GANTRY_C_EXPORT int _hmapstrncpy_s(HMAP map, char* dst, size_t cap, const char* src) {
    if (!dst || cap == 0) return -1;
    const HugetextMap* real = hugetext::RealMap(map);
    const unsigned char* s = Bytes(src);
    size_t i = 0;
    for (; s[i] && i + 1 < cap; ++i) dst[i] = static_cast<char>(Represent(real, s[i]));
    dst[i] = '\0';
    // "abcdef" with cap 7 stops on its NUL and gives 0; with cap 6 it stops on 'f' and gives 1.
    return s[i] ? 1 : 0;
}

GANTRY_C_EXPORT char* _hmapstrchr(HMAP map, const char* text, int c) {
    if (!text) return nullptr;
    const HugetextMap* real = hugetext::RealMap(map);
    if (!real) return const_cast<char*>(std::strchr(text, c));
    const unsigned char wanted = static_cast<unsigned char>(c);
    const unsigned char* p = Bytes(text);
    // The loop below ends at the terminator without testing it, so a search for NUL is answered
    // here.
    if (wanted == 0) return const_cast<char*>(text + std::strlen(text));
    for (; *p; ++p) {
        if (real->rank[*p] == real->rank[wanted]) return const_cast<char*>(reinterpret_cast<const char*>(p));
    }
    return nullptr;
}

GANTRY_C_EXPORT char* _hmapstrstr(HMAP map, const char* text, const char* pattern) {
    if (!text) return nullptr;
    const HugetextMap* real = hugetext::RealMap(map);
    const char* pat = pattern ? pattern : "";
    if (!real) return const_cast<char*>(std::strstr(text, pat));
    // A map has at most 256 classes, so ranks stay within the 0..255 that FindByKey's shift table
    // can index.
    const auto rank = [real](unsigned char c) { return real->rank[c]; };
    return const_cast<char*>(hugetext::FindByKey(text, pat, rank));
}
