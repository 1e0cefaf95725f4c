#include "foundation/settings/window_geometry.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>

std::string FormatWindowGeometry(const WindowRect& rect) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d %04d %04d %04d", rect.left, rect.top, rect.right, rect.bottom);
    return text;
}

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// Reads one integer at `pos`, skipping the blanks in front of it.
bool ReadNumber(std::string_view text, std::size_t& pos, int32_t& value) {
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    std::size_t start = pos;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) ++pos;
    std::size_t digits = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
    if (pos == digits) return false;
    if (pos < text.size() && !IsBlank(text[pos])) return false;
    const std::string number(text.substr(start, pos - start));
    errno = 0;
    const long long parsed = std::strtoll(number.c_str(), nullptr, 10);
    if (errno == ERANGE || parsed < std::numeric_limits<int32_t>::min() ||
        parsed > std::numeric_limits<int32_t>::max()) {
        return false;
    }
    value = static_cast<int32_t>(parsed);
    return true;
}

}  // namespace

std::optional<WindowRect> ParseWindowGeometry(std::string_view text) {
    WindowRect rect;
    std::size_t pos = 0;
    for (int32_t* field : {&rect.left, &rect.top, &rect.right, &rect.bottom}) {
        if (!ReadNumber(text, pos, *field)) return std::nullopt;
    }
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    if (pos != text.size()) return std::nullopt;
    if (rect.right <= rect.left || rect.bottom <= rect.top) return std::nullopt;
    return rect;
}
