/*
 * Converts separators between combo index, bytes and decimal code text. AsciiCodesText and
 * ParseAsciiCodes reverse each other for any non-empty separator without a zero byte, since code 0
 * is refused on reading.
 */
#include "bcp/logic/separators.h"

#include <cctype>

namespace {

// The order must match the name arrays in the header, because one combo index serves both.
constexpr const char* kLineSeparators[] = {"\r\n", "\n", "\t"};
constexpr const char* kFieldSeparators[] = {"\t", " ", ";", ","};

// N comes from the array, so this search follows a new choice by itself, while the counts in the
// header must be raised by hand.
template <std::size_t N>
int32_t IndexIn(const char* const (&choices)[N], const std::string& separator) {
    for (std::size_t i = 0; i < N; ++i) {
        if (separator == choices[i]) return static_cast<int32_t>(i);
    }
    return -1;
}

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Saturates, so that a long run of digits stays out of range.
int64_t AddDigit(int64_t value, char digit) {
    // The value peaks at 10009, from 1000 and one more digit, well past 255 and far from overflow.
    return value > 1000 ? value : value * 10 + (digit - '0');
}

}  // namespace

std::string LineSeparatorAt(int32_t index) {
    return index >= 0 && index < kLineSeparatorCount ? kLineSeparators[index] : kLineSeparators[0];
}

std::string FieldSeparatorAt(int32_t index) {
    return index >= 0 && index < kFieldSeparatorCount ? kFieldSeparators[index] : kFieldSeparators[0];
}

int32_t LineSeparatorIndex(const std::string& separator) {
    return IndexIn(kLineSeparators, separator);
}
int32_t FieldSeparatorIndex(const std::string& separator) {
    return IndexIn(kFieldSeparators, separator);
}

std::string AsciiCodesText(const std::string& separator) {
    std::string text;
    for (const char c : separator) {
        if (!text.empty()) text += ';';
        // Plain char may be signed, and byte 0xB7 would then print as -73 instead of 183.
        text += std::to_string(static_cast<unsigned char>(c));
    }
    return text;
}

std::optional<std::string> ParseAsciiCodes(const std::string& text) {
    std::string bytes;
    std::size_t at = 0;
    while (at < text.size()) {
        int64_t code = 0;
        bool last = false;
        // For "13; 10x" this branch reads 13 and skips the semicolon; the blank then leads to the
        // other branch, which reads 10 and ends before the "x".
        if (IsDigit(text[at])) {
            while (at < text.size() && IsDigit(text[at])) code = AddDigit(code, text[at++]);
            // This may step one past the end, which ends the loop, so "13;" gives a single byte.
            ++at;  // the character after the run
        } else {
            // A signed number after blanks, and nothing more after it.
            std::size_t i = at;
            while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
            bool negative = false;
            if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
            while (i < text.size() && IsDigit(text[i])) code = AddDigit(code, text[i++]);
            if (negative) code = -code;
            last = true;
        }
        // In "13;;10" the second semicolon starts no number, so the code is still 0 and the whole
        // text is refused.
        if (code < 1 || code > 255) return std::nullopt;
        bytes += static_cast<char>(static_cast<unsigned char>(code));
        if (last) break;
    }
    if (bytes.empty()) return std::nullopt;
    return bytes;
}
