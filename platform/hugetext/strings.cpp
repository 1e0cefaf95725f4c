// The C-style string functions of hugetext. They behave like their C
// counterparts on unsigned bytes and read a null input text as "".
#include <algorithm>
#include <cstring>

#include "hugetext/ascii.h"
#include "hugetext/class_search.h"
#include "hugetext/hugetext.h"

namespace {

// Wraps the C string functions so that null pointers are handled before the library sees them: a
// null input is replaced by an empty text, or the function returns early. Functions that write
// work in the caller's buffer and allocate nothing. The case-insensitive compare and search both
// go through ToLower, so they agree on which characters are equal.
const char* OrEmpty(const char* text) {
    return text ? text : "";
}

}  // namespace

GANTRY_C_EXPORT size_t _hstrlen(const char* text) {
    return text ? std::strlen(text) : 0;
}

GANTRY_C_EXPORT char* _hstrcpy(char* dst, const char* src) {
    if (!dst) return nullptr;
    const char* s = OrEmpty(src);
    // memmove keeps the copy defined when the buffers overlap; the extra byte carries the
    // terminator.
    std::memmove(dst, s, std::strlen(s) + 1);
    return dst;
}

GANTRY_C_EXPORT char* _hstrncpy(char* dst, const char* src, size_t n) {
    if (!dst) return nullptr;
    const char* s = OrEmpty(src);
    // strnlen reads at most n bytes, so src needs no terminator within them. For "abc" and n = 5,
    // three bytes are copied and two are zeroed.
    const size_t len = strnlen(s, n);
    std::memmove(dst, s, len);
    std::memset(dst + len, 0, n - len);
    return dst;
}

GANTRY_C_EXPORT char* _hstrchr(const char* text, int c) {
    return text ? const_cast<char*>(std::strchr(text, c)) : nullptr;
}

GANTRY_C_EXPORT int _hstrcmp(const char* a, const char* b) {
    return std::strcmp(OrEmpty(a), OrEmpty(b));
}

GANTRY_C_EXPORT int _hstrnicmp(const char* a, const char* b, size_t n) {
    const auto* pa = reinterpret_cast<const unsigned char*>(OrEmpty(a));
    const auto* pb = reinterpret_cast<const unsigned char*>(OrEmpty(b));
    for (size_t i = 0; i < n; ++i) {
        const int ca = hugetext::ToLower(pa[i]);
        const int cb = hugetext::ToLower(pb[i]);
        // Both values lie in 0..255, so the difference cannot overflow and bytes above 0x7F sort
        // after ASCII.
        if (ca != cb) return ca - cb;
        if (ca == 0) break;
    }
    return 0;
}

GANTRY_C_EXPORT size_t _hstrspn(const char* text, const char* accept) {
    return std::strspn(OrEmpty(text), OrEmpty(accept));
}

GANTRY_C_EXPORT char* _hstrstr(const char* text, const char* pattern) {
    if (!text) return nullptr;
    return const_cast<char*>(std::strstr(text, OrEmpty(pattern)));
}

GANTRY_C_EXPORT char* _hstristr(const char* text, const char* pattern) {
    if (!text) return nullptr;
    return const_cast<char*>(hugetext::FindByKey(text, OrEmpty(pattern), hugetext::ToLower));
}

GANTRY_C_EXPORT char* _hstrrev(char* text) {
    if (text) std::reverse(text, text + std::strlen(text));
    return text;
}

GANTRY_C_EXPORT char* _hstrbtrim(char* text) {
    if (!text) return nullptr;
    const auto blank = [](char c) { return hugetext::IsBlank(static_cast<unsigned char>(c)); };
    char* end = text + std::strlen(text);
    // In a text of blanks only, first reaches end, the loop below does nothing and kept is 0.
    char* first = std::find_if_not(text, end, blank);
    while (end > first && blank(end[-1])) --end;
    const size_t kept = static_cast<size_t>(end - first);
    // Source and target share one buffer, hence memmove; the terminator is written afterwards
    // because the move does not include it.
    std::memmove(text, first, kept);
    text[kept] = '\0';
    return text;
}

GANTRY_C_EXPORT void* _hmemcpy(void* dst, const void* src, size_t n) {
    // A null src leaves dst as it was, whatever n is.
    if (!dst || !src) return dst;
    return std::memmove(dst, src, n);
}
