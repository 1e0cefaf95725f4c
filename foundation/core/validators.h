// Checks of dialog fields run while a dialog takes its values in. Each check
// comes bare (Check...) and as the dialog form (DDV_...), which shows the
// refusal with the exclamation icon through the prompt service; the dialog
// then stays open with the focus on the field.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

extern const char* const kInvalidDateMessage;
extern const char* const kInvalidIntRangeMessage;
extern const char* const kInvalidFileName83Message;

// A date "month/day/year" (blanks around the numbers allowed). A year below
// 100 gets the century of `currentYear`. Valid for months 1..12, a day that
// exists in that month (29 February only in leap years) and years 1..9999;
// `timeOut`, when given, becomes that date at 00:00:00 local time.
bool CheckDateText(const char* text, int32_t currentYear, std::time_t* timeOut);

// The second value is not below the first.
bool CheckIntRange(int64_t first, int64_t second);

// The last component of a path has at most 8 characters before its last point
// and at most 3 after it (at most 8 without a point); an empty path, or one
// ending in "/", is refused.
bool CheckFileName83(const std::string& path);

// The dialog forms. DDV_Date reads two-digit years in the century of the
// clock's current year; DDV_FileName83 checks only when "UseNames8.3" is set.
bool DDV_Date(const char* text, std::time_t* timeOut);
bool DDV_IntRange(int32_t first, int32_t second);
bool DDV_FileName83(const std::string& path, bool useNames83);
