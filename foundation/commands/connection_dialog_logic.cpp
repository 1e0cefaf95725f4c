#include "foundation/commands/connection_dialog_logic.h"

#include <cctype>
#include <charconv>

std::string IntRangeMessage(int32_t low, int32_t high) {
    return "Please enter an integer between " + std::to_string(low) + " and " + std::to_string(high) + ".";
}

int32_t InitialServerIndex(const std::vector<std::string>& servers, const std::string& current) {
    if (servers.empty()) {
        return -1;
    }
    if (!current.empty()) {
        for (std::size_t i = 0; i < servers.size(); ++i) {
            if (servers[i] == current) {
                return static_cast<int32_t>(i);
            }
        }
    }
    return 0;
}

std::optional<int32_t> ParseIntInRange(const std::string& text, int32_t low, int32_t high) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) {
        ++begin;
    }
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) {
        --end;
    }
    if (begin < end && text[begin] == '+') {
        ++begin;
    }
    int64_t value = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (first == last || ec != std::errc() || ptr != last || value < low || value > high) {
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}
