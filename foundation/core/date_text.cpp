#include "foundation/core/date_text.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "printkit/page_frame.h"

namespace {

DateTextConverter g_converter = nullptr;

const char* const kMonthNames[12] = {"january", "february", "march",     "april",   "may",      "june",
                                     "july",    "august",   "september", "october", "november", "december"};

// Splits the text into tokens: runs of digits, runs of letters, and single
// separator characters; blanks and commas only separate.
struct Token {
    enum Kind { Number, Word, Sep } kind;
    std::string text;
};

std::vector<Token> Tokenize(const char* text) {
    std::vector<Token> tokens;
    for (const char* p = text; *p != '\0';) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (std::isdigit(c)) {
            const char* start = p;
            while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
            tokens.push_back({Token::Number, std::string(start, p)});
        } else if (std::isalpha(c)) {
            const char* start = p;
            while (std::isalpha(static_cast<unsigned char>(*p))) ++p;
            std::string word(start, p);
            for (char& ch : word) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            tokens.push_back({Token::Word, word});
        } else if (c == ' ' || c == '\t' || c == ',') {
            ++p;
        } else {
            tokens.push_back({Token::Sep, std::string(1, *p)});
            ++p;
        }
    }
    return tokens;
}

int32_t MonthFromWord(const std::string& word) {
    if (word.size() < 3) {
        return 0;
    }
    for (int32_t m = 0; m < 12; ++m) {
        const std::string full = kMonthNames[m];
        if (word == full || word == full.substr(0, 3)) {
            return m + 1;
        }
    }
    return 0;
}

bool ToInt(const Token& token, int32_t& value, std::size_t maxDigits) {
    if (token.kind != Token::Number || token.text.size() > maxDigits) {
        return false;
    }
    value = std::stoi(token.text);
    return true;
}

int32_t FullYear(const Token& token, int32_t year) {
    if (token.text.size() <= 2) {
        return year < 50 ? 2000 + year : 1900 + year;
    }
    return year;
}

// Reads "hh:mm[:ss[.mmm]] [AM|PM]" from tokens[i..].
bool ParseTime(const std::vector<Token>& tokens, std::size_t i, DateParts& out) {
    if (i == tokens.size()) {
        return true;
    }
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    if (!ToInt(tokens[i], hour, 2)) {
        return false;
    }
    ++i;
    bool hasMinutes = false;
    if (i + 1 < tokens.size() && tokens[i].kind == Token::Sep && tokens[i].text == ":") {
        if (!ToInt(tokens[i + 1], minute, 2)) return false;
        hasMinutes = true;
        i += 2;
        if (i + 1 < tokens.size() && tokens[i].kind == Token::Sep && tokens[i].text == ":") {
            if (!ToInt(tokens[i + 1], second, 2)) return false;
            i += 2;
            if (i + 1 < tokens.size() && tokens[i].kind == Token::Sep &&
                (tokens[i].text == "." || tokens[i].text == ":")) {
                int32_t millis = 0;
                if (!ToInt(tokens[i + 1], millis, 3)) return false;
                i += 2;
            }
        }
    }
    if (i < tokens.size() && tokens[i].kind == Token::Word &&
        (tokens[i].text == "am" || tokens[i].text == "pm")) {
        if (hour < 1 || hour > 12) return false;
        if (tokens[i].text == "am" && hour == 12) hour = 0;
        if (tokens[i].text == "pm" && hour != 12) hour += 12;
        ++i;
    } else if (!hasMinutes) {
        return false;  // a bare number after the date is no time
    }
    if (i != tokens.size() || hour > 23 || minute > 59 || second > 59) {
        return false;
    }
    out.hour = hour;
    out.minute = minute;
    out.second = second;
    return true;
}

bool IsDateSep(const Token& token) {
    return token.kind == Token::Sep && (token.text == "/" || token.text == "-" || token.text == ".");
}

}  // namespace

int32_t DaysInMonth(int32_t year, int32_t month) {
    static const int32_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

std::time_t CatalogueTimeFromDate(DateParts date, std::time_t now) {
    if (date.year < 1970) {
        date.year = 1970;
    }
    if (date.year == 1970 && date.month == 1 && date.day == 1 && date.hour == 0 && date.minute == 0 &&
        date.second == 0) {
        return now;
    }
    std::tm local{};
    local.tm_year = date.year - 1900;
    local.tm_mon = date.month - 1;
    local.tm_mday = date.day;
    local.tm_hour = date.hour;
    local.tm_min = date.minute;
    local.tm_sec = date.second;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

bool ParseDateText(const char* text, DateParts& out) {
    if (text == nullptr) {
        return false;
    }
    const std::vector<Token> tokens = Tokenize(text);
    DateParts date;
    std::size_t next = 0;
    const auto n = tokens.size();
    if (n >= 5 && tokens[0].kind == Token::Number && IsDateSep(tokens[1]) &&
        tokens[2].kind == Token::Number && tokens[3].kind == Token::Sep && tokens[3].text == tokens[1].text &&
        tokens[4].kind == Token::Number) {
        int32_t a = 0, b = 0, c = 0;
        if (!ToInt(tokens[0], a, 4) || !ToInt(tokens[2], b, 2) || !ToInt(tokens[4], c, 4)) return false;
        if (tokens[0].text.size() == 4) {  // y/m/d
            date.year = a;
            date.month = b;
            date.day = c;
            if (tokens[4].text.size() > 2) return false;
        } else {
            if (tokens[0].text.size() > 2) return false;
            date.month = a;
            date.day = b;
            date.year = FullYear(tokens[4], c);
        }
        next = 5;
    } else if (n >= 3 && tokens[0].kind == Token::Word && tokens[1].kind == Token::Number &&
               tokens[2].kind == Token::Number) {
        date.month = MonthFromWord(tokens[0].text);
        if (!ToInt(tokens[1], date.day, 2) || !ToInt(tokens[2], date.year, 4)) return false;
        date.year = FullYear(tokens[2], date.year);
        next = 3;
    } else if (n >= 3 && tokens[0].kind == Token::Number && tokens[1].kind == Token::Word &&
               tokens[2].kind == Token::Number) {
        date.month = MonthFromWord(tokens[1].text);
        if (!ToInt(tokens[0], date.day, 2) || !ToInt(tokens[2], date.year, 4)) return false;
        date.year = FullYear(tokens[2], date.year);
        next = 3;
    } else if (n >= 1 && tokens[0].kind == Token::Number && tokens[0].text.size() == 8) {
        const std::string& digits = tokens[0].text;
        date.year = std::stoi(digits.substr(0, 4));
        date.month = std::stoi(digits.substr(4, 2));
        date.day = std::stoi(digits.substr(6, 2));
        next = 1;
    } else {
        return false;
    }
    if (date.year < 1 || date.year > 9999 || date.day < 1 || date.day > DaysInMonth(date.year, date.month)) {
        return false;
    }
    if (!ParseTime(tokens, next, date)) {
        return false;
    }
    out = date;
    return true;
}

void SetDateTextConverter(DateTextConverter converter) {
    g_converter = converter;
}

bool ConvertDateText(const char* text, DateParts& out) {
    return g_converter != nullptr ? g_converter(text, out) : ParseDateText(text, out);
}

std::string FormatLongDateTime(std::time_t when) {
    std::tm t{};
    localtime_r(&when, &t);
    const int hour12 = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
    char text[96];
    std::snprintf(text, sizeof text, "%s %02d, %d at %02d:%02d %s", printkit::EnglishMonthName(t.tm_mon),
                  t.tm_mday, t.tm_year + 1900, hour12, t.tm_min, t.tm_hour < 12 ? "AM" : "PM");
    return text;
}
