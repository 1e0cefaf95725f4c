/*
 * Converts between civil dates, text and the server's date value, a day number counted from
 * 1900-01-01 with the time of day in ticks of 1/300 second. ParseDate tries the fixed ISO form
 * first, then splits the text into tokens, and both ways end in MakeDate. The two formatting
 * functions go the other way, taking the value apart with Crack and writing the fields by hand.
 * Day numbers come from integer arithmetic on a calendar of 400-year eras whose years start in
 * March, so no C library calendar call or time zone takes part.
 */
#include "sqlbridge/datetime.h"

#include <cctype>
#include <cstdio>
#include <vector>

namespace sqlbridge {
namespace {

constexpr const char* kMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Days from 1970-01-01 (Howard Hinnant's algorithm).
int64_t DaysFromEpoch(int64_t y, unsigned m, unsigned d) {
    // January and February count as the last months of the year before, which puts the leap day at
    // the end of a year. For 1970-01-01 the year becomes 1969: era 4, year 369 of the era, day 306
    // of the year, and the sum 584388 + 135080 - 719468 is 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

constexpr int64_t kEpoch1900 = -25567;  // DaysFromEpoch(1900, 1, 1)

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// `m` must be 1 to 12, since it indexes the table. ValidDate tests the month before it calls this,
// and the order of its conditions matters for that reason.
int MonthLength(int y, int m) {
    static const int len[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : len[m - 1];
}

// Compares the first three letters without regard to case, so "Oct", "OCT" and "October" all give
// 10. Returns 0 when the word is shorter or names no month, which callers treat as a failed parse.
int MonthFromName(std::string_view word) {
    if (word.size() < 3) return 0;
    for (int i = 0; i < 12; ++i) {
        bool same = true;
        for (int k = 0; k < 3; ++k)
            if (std::tolower(static_cast<unsigned char>(word[k])) !=
                std::tolower(static_cast<unsigned char>(kMonthNames[i][k])))
                same = false;
        if (same) return i + 1;
    }
    return 0;
}

struct Token {
    bool number;
    std::string text;
    char before;  // the separator before the token (' ' when none)
};

// Cuts the text into runs of digits and runs of letters, so "05PM" gives "05" and "PM". Blanks do
// not replace a separator already seen; ParseDate uses `before` to tell "19971031 14:05" from
// digits joined by a sign, and a fraction after '.' from a plain fourth number.
std::vector<Token> Split(std::string_view text) {
    std::vector<Token> out;
    out.reserve(8);
    char sep = ' ';
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isdigit(c) || std::isalpha(c)) {
            bool digit = std::isdigit(c);
            size_t j = i;
            while (j < text.size() && (digit ? std::isdigit(static_cast<unsigned char>(text[j]))
                                             : std::isalpha(static_cast<unsigned char>(text[j]))))
                ++j;
            out.push_back({digit, std::string(text.substr(i, j - i)), sep});
            sep = ' ';
            i = j;
        } else {
            if (c != ' ' && c != '\t') sep = static_cast<char>(c);
            ++i;
        }
    }
    return out;
}

bool ValidDate(int y, int m, int d) {
    return y >= 1753 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= MonthLength(y, m);
}

}  // namespace

int32_t DaysFromCivil(int year, int month, int day) {
    return static_cast<int32_t>(
        DaysFromEpoch(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kEpoch1900);
}

void CivilFromDays(int32_t days, int& year, int& month, int& day) {
    // Undoes DaysFromCivil. Day 0 becomes 693901, which is day 109513 of era 4; that gives year
    // 1899 counted from March, day 306 of it, and so 1 January, moved on to 1900 by the last line.
    int64_t z = static_cast<int64_t>(days) + kEpoch1900 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

SQLB_DATE MakeDate(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    SQLB_DATE d;
    d.days = DaysFromCivil(year, month, day);
    // 1/300 s, rounded to the nearest tick as a server stores it.
    uint64_t ms = static_cast<uint64_t>(((hour * 60 + minute) * 60 + second)) * 1000u +
                  static_cast<uint64_t>(millisecond);
    // A tick is 10/3 ms, so ms * 3 / 10 with 5 added rounds to the nearest: 2 ms gives 11 / 10 = 1
    // tick. 23:59:59.999 would round up to a full day, and the next line holds it at the day's
    // last tick, leaving the day number alone.
    d.ticks = static_cast<uint32_t>((ms * 3 + 5) / 10);
    if (d.ticks >= kTicksPerDay) d.ticks = kTicksPerDay - 1;
    return d;
}

SQLB_DATEREC Crack(const SQLB_DATE& date) {
    SQLB_DATEREC r{};
    int y, m, d;
    CivilFromDays(date.days, y, m, d);
    r.year = y;
    r.month = m;
    r.day = d;
    r.quarter = (m - 1) / 3 + 1;
    // In 64 bits: a damaged day number near either end of int32 must not overflow.
    const int64_t jan1 = DaysFromEpoch(y, 1, 1) - kEpoch1900;
    r.dayOfYear = static_cast<int32_t>(static_cast<int64_t>(date.days) - jan1 + 1);
    // 1900-01-01 was a Monday: weekday 1 = Sunday.
    int64_t wd = (static_cast<int64_t>(date.days) % 7 + 7 + 1) % 7;  // 0 Sunday
    // Day 0 gives (0 + 7 + 1) % 7 = 1, a Monday, stored as 2. The added 7 keeps the remainder from
    // being negative for days before 1900.
    r.weekday = static_cast<int32_t>(wd) + 1;
    int64_t jan1wd = (jan1 % 7 + 7 + 1) % 7;
    // Weeks start on Sunday and week 1 is the one that holds 1 January. When that day is a
    // Wednesday (`jan1wd` 3), day 4 of the year gives 6 / 7 + 1 = 1 and day 5, a Sunday, gives 7 /
    // 7 + 1 = 2.
    r.week = static_cast<int32_t>((r.dayOfYear - 1 + jan1wd) / 7 + 1);
    uint32_t ticks = date.ticks % kTicksPerDay;
    uint32_t secs = ticks / 300;
    r.hour = static_cast<int32_t>(secs / 3600);
    r.minute = static_cast<int32_t>(secs / 60 % 60);
    r.second = static_cast<int32_t>(secs % 60);
    // Ticks 1, 2 and 299 of a second read as 3, 7 and 997 ms. MakeDate turns each of these back
    // into the same tick, so a date written with its milliseconds and parsed again is unchanged.
    r.millisecond = static_cast<int32_t>(((ticks % 300) * 1000 + 150) / 300);
    if (r.millisecond > 999) r.millisecond = 999;
    r.zone = 0;
    return r;
}

bool InDatetimeRange(const SQLB_DATE& date) {
    static const int32_t first = DaysFromCivil(1753, 1, 1);
    static const int32_t last = DaysFromCivil(9999, 12, 31);
    return date.days >= first && date.days <= last && date.ticks < kTicksPerDay;
}

namespace {

// "yyyy-mm-dd hh:mm:ss" with or without ".mmm", as the embedded server
// stores dates: read at fixed places (nullopt when the text is not that form).
std::optional<SQLB_DATE> ParseIsoDate(std::string_view text) {
    // A '0' in the shape stands for any digit; every other character must match exactly. The
    // shorter form is compared with the first 19 characters only, so both lengths share one shape.
    static constexpr std::string_view kShape = "0000-00-00 00:00:00.000";
    if (text.size() != 19 && text.size() != 23) return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kShape[i] == '0' ? !digit : text[i] != kShape[i]) return std::nullopt;
    }
    const auto at = [&](size_t i, size_t n) {
        int v = 0;
        for (size_t k = i; k < i + n; ++k) v = v * 10 + (text[k] - '0');
        return v;
    };
    const int y = at(0, 4), m = at(5, 2), d = at(8, 2), hour = at(11, 2), minute = at(14, 2),
              second = at(17, 2);
    const int ms = text.size() == 23 ? at(20, 3) : 0;
    if (!ValidDate(y, m, d) || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return MakeDate(y, m, d, hour, minute, second, ms);
}

}  // namespace

std::optional<SQLB_DATE> ParseDate(std::string_view text) {
    if (auto iso = ParseIsoDate(text)) return iso;
    std::vector<Token> t = Split(text);
    if (t.empty()) return std::nullopt;
    int y = 0, m = 0, d = 0;
    size_t next = 0;
    // The value of a number token's first nine digits.
    auto num = [&](size_t i) {
        // Nine digits at most keep the value below the limit of int, however long the run of
        // digits is.
        int v = 0;
        for (size_t k = 0; k < t[i].text.size() && k < 9; ++k) v = v * 10 + (t[i].text[k] - '0');
        return v;
    };
    if (t[0].number && t[0].text.size() == 8 && (t.size() == 1 || !t[1].number || t[1].before == ' ')) {
        // yyyymmdd
        const std::string& v = t[0].text;
        y = (v[0] - '0') * 1000 + (v[1] - '0') * 100 + (v[2] - '0') * 10 + (v[3] - '0');
        m = (v[4] - '0') * 10 + (v[5] - '0');
        d = (v[6] - '0') * 10 + (v[7] - '0');
        next = 1;
    } else if (!t[0].number) {
        // Mon dd yyyy
        m = MonthFromName(t[0].text);
        if (m == 0 || t.size() < 3 || !t[1].number || !t[2].number) return std::nullopt;
        d = num(1);
        y = num(2);
        next = 3;
    } else if (t.size() >= 3 && t[0].number && t[0].text.size() == 4 && t[1].number && t[2].number) {
        // yyyy-mm-dd
        y = num(0);
        m = num(1);
        d = num(2);
        next = 3;
    } else if (t.size() >= 3 && t[0].number && t[2].number) {
        // mm/dd/yyyy, with the month as a number or a name
        m = t[1].number ? num(0) : MonthFromName(t[1].text);
        d = t[1].number ? num(1) : num(0);
        y = num(2);
        // Two-digit years split at 50: 49 becomes 2049 and 50 becomes 1950.
        if (t[2].text.size() <= 2) y += y < 50 ? 2000 : 1900;
        next = 3;
    } else {
        return std::nullopt;
    }
    if (!ValidDate(y, m, d)) return std::nullopt;
    int parts[4] = {0, 0, 0, 0};
    int count = 0;
    bool pm = false, am = false;
    // What follows the date fills hour, minute, second and millisecond in that order, and a fifth
    // number fails the parse. The only words taken are AM and PM, so a 'T' between date and time
    // is refused.
    for (size_t i = next; i < t.size(); ++i) {
        if (t[i].number) {
            if (count == 4) return std::nullopt;
            int v = num(i);
            if (count == 3 && t[i].before == '.') {
                // fraction of a second: .1 = 100 ms, .12 = 120 ms
                std::string f = t[i].text.substr(0, 3);
                while (f.size() < 3) f += '0';
                v = std::stoi(f);
            }
            parts[count++] = v;
        } else {
            std::string w;
            for (char c : t[i].text) w += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (w == "PM")
                pm = true;
            else if (w == "AM")
                am = true;
            else
                return std::nullopt;
        }
    }
    int hour = parts[0];
    // 12 is the odd hour of the twelve-hour clock: 12 PM stays 12 and 12 AM becomes 0, while 2 PM
    // becomes 14.
    if (pm && hour < 12) hour += 12;
    if (am && hour == 12) hour = 0;
    if ((pm && am) || hour > 23 || parts[1] > 59 || parts[2] > 59 || parts[3] > 999) return std::nullopt;
    return MakeDate(y, m, d, hour, parts[1], parts[2], parts[3]);
}

namespace {

// `value` (0 or more) in at least `width` characters, `fill` in front, as
// printf's "%0*d" and "%*d" write it (without printf: dates are formatted
// once per value of every row a transfer moves).
void AppendNumber(std::string& out, int value, int width, char fill) {
    // The digits are collected from the last to the first and then copied out backwards. `width`
    // must not exceed the 16 places of the buffer; the calls here use at most 4.
    char digits[16];
    int n = 0;
    unsigned v = value < 0 ? 0u : static_cast<unsigned>(value);
    do {
        digits[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v > 0 && n < 12);
    while (n < width) digits[n++] = fill;
    while (n > 0) out += digits[--n];
}

// hh:mm:ss then the milliseconds after `beforeMs`; the hour as given.
void AppendClock(std::string& out, int hour, char hourFill, const SQLB_DATEREC& r, char beforeMs) {
    AppendNumber(out, hour, 2, hourFill);
    out += ':';
    AppendNumber(out, r.minute, 2, '0');
    out += ':';
    AppendNumber(out, r.second, 2, '0');
    out += beforeMs;
    AppendNumber(out, r.millisecond, 3, '0');
}

}  // namespace

std::string FormatDate(const SQLB_DATE& date) {
    SQLB_DATEREC r = Crack(date);
    // Midnight and noon both show as 12: hours 0 and 12 leave no remainder, and AM or PM tells
    // them apart.
    int h12 = r.hour % 12 == 0 ? 12 : r.hour % 12;
    // "%s %2d %04d %2d:%02d:%02d:%03d%s"
    std::string out = kMonthNames[r.month - 1];
    out += ' ';
    AppendNumber(out, r.day, 2, ' ');
    out += ' ';
    AppendNumber(out, r.year, 4, '0');
    out += ' ';
    AppendClock(out, h12, ' ', r, ':');
    out += r.hour < 12 ? "AM" : "PM";
    return out;
}

std::string FormatIsoDate(const SQLB_DATE& date) {
    SQLB_DATEREC r = Crack(date);
    // "%04d-%02d-%02d %02d:%02d:%02d.%03d"
    std::string out;
    out.reserve(24);
    AppendNumber(out, r.year, 4, '0');
    out += '-';
    AppendNumber(out, r.month, 2, '0');
    out += '-';
    AppendNumber(out, r.day, 2, '0');
    out += ' ';
    AppendClock(out, r.hour, '0', r, '.');
    return out;
}

SQLB_DATE FromSmallDate(uint16_t days, uint16_t minutes) {
    SQLB_DATE d;
    d.days = days;
    d.ticks = static_cast<uint32_t>(minutes) * 60u * 300u;
    return d;
}

// Half a minute rounds up, which may carry into the next day: 23:59:30 gives minute 1440, so
// minute 0 of the day after. The range is tested after the carry, and the outputs are left
// untouched when false is returned.
bool ToSmallDate(const SQLB_DATE& date, uint16_t& days, uint16_t& minutes) {
    // Rounded to the minute, as a server does.
    uint32_t mins = (date.ticks + 30u * 300u) / (60u * 300u);
    int64_t dd = date.days;
    if (mins >= 1440) {
        mins -= 1440;
        ++dd;
    }
    if (dd < 0 || dd > 65535) return false;
    days = static_cast<uint16_t>(dd);
    minutes = static_cast<uint16_t>(mins);
    return true;
}

}  // namespace sqlbridge
