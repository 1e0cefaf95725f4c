// Locale-free ASCII helpers shared by the hugetext sources.
#pragma once

namespace hugetext {

// Classifies and converts single bytes by fixed ASCII ranges, so no result depends on the C
// locale; a byte above 0x7F is neither blank nor letter and passes through both case conversions
// unchanged.
inline bool IsBlank(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

inline bool IsUpper(unsigned char c) {
    return c >= 'A' && c <= 'Z';
}
inline bool IsLower(unsigned char c) {
    return c >= 'a' && c <= 'z';
}
inline bool IsLetter(unsigned char c) {
    return IsUpper(c) || IsLower(c);
}

inline unsigned char ToLower(unsigned char c) {
    return IsUpper(c) ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}
inline unsigned char ToUpper(unsigned char c) {
    return IsLower(c) ? static_cast<unsigned char>(c - ('a' - 'A')) : c;
}

}  // namespace hugetext
