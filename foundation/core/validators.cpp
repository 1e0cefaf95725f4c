/*
 * Checks dates, integer ranges and 8.3 file names, first as plain functions that only return a
 * verdict, then as dialog forms that also show a message. A date is split at its slashes, each
 * part is read as a number, and the calendar limits are applied before a time is written. The
 * dialog forms chain the plain check and the refusal with "or", so the message box appears only
 * when the check fails. No state is kept between calls.
 */
#include "foundation/core/validators.h"

#include <cctype>

#include "foundation/core/app_message.h"
#include "foundation/core/date_text.h"
#include "winapi/clock.h"
#include "winapi/prompt.h"

const char* const kInvalidDateMessage =
    "Invalid date range or format.\nPlease use the format MM/DD/YY or MM/DD/YYYY.";
const char* const kInvalidIntRangeMessage = "Invalid integer values.\nFirst must be lower than second.";
const char* const kInvalidFileName83Message =
    "Error in the file name format.\n\nPlease use the format \"filename.ext\",\nrespecting the character "
    "count "
    "limits.";

namespace {

// A run of digits with optional blanks around it; false for anything else.
bool ReadNumber(const std::string& text, int32_t& value) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t start = i;
    int64_t number = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        number = number * 10 + (text[i] - '0');
        // Tested after each digit, so a long run of digits can neither overflow the 64-bit number
        // nor fail to fit the 32-bit result.
        if (number > 99999) {
            return false;
        }
        ++i;
    }
    // No digit was read: the part is empty or blank, or starts with another character.
    if (i == start) {
        return false;
    }
    while (i < text.size() && text[i] == ' ') ++i;
    if (i != text.size()) {
        return false;
    }
    value = static_cast<int32_t>(number);
    return true;
}

}  // namespace

bool CheckDateText(const char* text, int32_t currentYear, std::time_t* timeOut) {
    if (text == nullptr) {
        return false;
    }
    const std::string date(text);
    const auto first = date.find('/');
    const auto last = date.rfind('/');
    // Two separate slashes are needed; with a single one both searches find the same position.
    // More than two are caught below, as the middle part then contains a slash.
    if (first == std::string::npos || first == last) {
        return false;
    }
    int32_t month = 0;
    int32_t day = 0;
    int32_t year = 0;
    if (!ReadNumber(date.substr(0, first), month) ||
        !ReadNumber(date.substr(first + 1, last - first - 1), day) ||
        !ReadNumber(date.substr(last + 1), year)) {
        return false;
    }
    if (year < 100) {
        // The integer division drops the last two digits: 2024 gives 2000, so year 5 becomes 2005.
        year += currentYear / 100 * 100;
    }
    // The order matters: the day is compared last, so DaysInMonth is called only with a month from
    // 1 to 12 and a year from 1 to 9999.
    if (month < 1 || month > 12 || year < 1 || year > 9999 || day < 1 || day > DaysInMonth(year, month)) {
        return false;
    }
    if (timeOut != nullptr) {
        std::tm local{};
        // The tm structure counts years from 1900 and months from 0.
        local.tm_year = year - 1900;
        local.tm_mon = month - 1;
        local.tm_mday = day;
        // A negative value lets mktime work out whether daylight saving applies on that date. A
        // fixed 0 would move midnight by an hour on summer dates.
        local.tm_isdst = -1;
        *timeOut = std::mktime(&local);
    }
    return true;
}

bool CheckIntRange(int64_t first, int64_t second) {
    return second >= first;
}

bool CheckFileName83(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    const auto slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty()) {
        return false;
    }
    // The last point divides the name, so earlier points count as part of the stem.
    const auto point = name.rfind('.');
    if (point == std::string::npos) {
        return name.size() <= 8;
    }
    // The point's position equals the stem's length. For "12345678.sqlx" it is 8, which is
    // allowed, but 13 - 8 - 1 leaves 4 characters after it, so the name is refused.
    return name.size() - point - 1 <= 3 && point <= 8;
}

namespace {

// Returns false in every case, so it can end a chain of "or" and become the result of the refused
// check.
bool Refuse(const char* message) {
    AppMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    return false;
}

}  // namespace

bool DDV_Date(const char* text, std::time_t* timeOut) {
    const int32_t currentYear = winapi::LocalTime().tm_year + 1900;
    return CheckDateText(text, currentYear, timeOut) || Refuse(kInvalidDateMessage);
}

bool DDV_IntRange(int32_t first, int32_t second) {
    return CheckIntRange(first, second) || Refuse(kInvalidIntRangeMessage);
}

bool DDV_FileName83(const std::string& path, bool useNames83) {
    // Evaluated from left to right: with the rule off the result is true at once, and neither the
    // check nor the message runs.
    return !useNames83 || CheckFileName83(path) || Refuse(kInvalidFileName83Message);
}
