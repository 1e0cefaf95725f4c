// The logic of the SQL Server Connection dialog: which server the combo
// shows first, when OK may be pressed, and the login time-out's range.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr int32_t kLoginTimeoutMin = 1;
inline constexpr int32_t kLoginTimeoutMax = 120;

// The framework's message for a number out of its range.
std::string IntRangeMessage(int32_t low, int32_t high);  // "Please enter an integer between 1 and 120."

// The entry of `servers` selected when the dialog opens: the one equal to
// `current` (exactly) when `current` is not empty and listed, else the
// first; -1 for an empty list.
int32_t InitialServerIndex(const std::vector<std::string>& servers, const std::string& current);

// OK is enabled only while the user name is not empty.
inline bool ConnectionOkEnabled(const std::string& userName) {
    return !userName.empty();
}

// A decimal integer (blanks around it allowed) within [low, high], or nothing.
std::optional<int32_t> ParseIntInRange(const std::string& text, int32_t low, int32_t high);
