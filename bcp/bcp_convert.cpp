/*
 * Turns the text of one field from a data file into SQL text for a column of a given type,
 * rewriting the field in place. ConvertBcpField picks a converter by type code; a converter
 * returns 0 on success or a message id on failure, and a failed field ends up as NULL. Numbers and
 * binary values come back unquoted, so their strict syntax checks keep other text out of the SQL,
 * while character, money and date values are quoted. Dates are first rebuilt in one fixed layout,
 * with any text after the date handed to the time parser.
 */
#include "bcp/bcp_convert.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "foundation/connection/month_names.h"
#include "foundation/connection/sql_text.h"
#include "sqlbridge/sqlbridge.h"

namespace {

// The cast matters: std::isdigit is undefined for negative values, which a plain char above 127
// can have.
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// False when nothing is left from `from` on, so an empty field or a lone sign does not pass as a
// number.
bool AllDigits(const std::string& s, std::size_t from = 0) {
    if (from >= s.size()) return false;
    for (std::size_t i = from; i < s.size(); ++i)
        if (!IsDigit(s[i])) return false;
    return true;
}

// A decimal number: an optional sign, digits, and optionally the decimal
// point followed by digits. At least one digit in all. A comma is no decimal
// separator: "1,500" groups digits as often as it separates decimals, so it
// is refused rather than read as 1.5.
struct DecimalParts {
    bool negative = false;
    std::string whole;     // without leading zeros
    std::string fraction;  // without trailing zeros
};

// Sets `negative` only when a sign is present, so `out` must be freshly constructed. Both "5." and
// ".5" are accepted, a lone "." is not.
bool ReadDecimal(const std::string& text, DecimalParts& out) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) out.negative = text[i++] == '-';
    std::size_t start = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    std::string whole = text.substr(start, i - start);
    std::string fraction;
    if (i < text.size()) {
        if (text[i] != '.') return false;
        fraction = text.substr(i + 1);
        if (!fraction.empty() && !AllDigits(fraction)) return false;
    }
    if (whole.empty() && fraction.empty()) return false;
    // Zeros that do not change the value are cut, so the sizes ConvertNumeric checks count only
    // digits that matter: "007.50" gives "7" and "5", "0.00" gives two empty strings.
    std::size_t nz = whole.find_first_not_of('0');
    out.whole = nz == std::string::npos ? "" : whole.substr(nz);
    std::size_t last = fraction.find_last_not_of('0');
    out.fraction = last == std::string::npos ? "" : fraction.substr(0, last + 1);
    return true;
}

// Puts back the zero that ReadDecimal cut before the point and drops the sign of zero: "-.50"
// becomes "-0.5", "-0.00" becomes "0".
std::string DecimalText(const DecimalParts& d) {
    bool zero = d.whole.empty() && d.fraction.empty();
    std::string out = (d.negative && !zero) ? "-" : "";
    out += d.whole.empty() ? "0" : d.whole;
    if (!d.fraction.empty()) out += "." + d.fraction;
    return out;
}

uint32_t ConvertInteger(std::string& field, int32_t type, int32_t length) {
    std::size_t from = !field.empty() && (field[0] == '+' || field[0] == '-') ? 1 : 0;
    uint32_t rangeId = type == SQLB_INT1   ? kBcpTinyintRange
                       : type == SQLB_INT2 ? kBcpSmallintRange
                                           : kBcpIntRange;
    // The syntax is checked before strtoll, which would otherwise skip leading blanks and stop
    // quietly at the first stray character.
    if (!AllDigits(field, from)) return type == SQLB_BIT ? kBcpConversion : kBcpIntRange;
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(field.c_str(), &end, 10);
    // Must precede the limit checks: on overflow strtoll returns the nearest long long limit,
    // which would pass as a genuine 8-byte value.
    if (errno == ERANGE) return rangeId;
    int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    if (type == SQLB_INT1)
        lo = 0, hi = 255;
    else if (type == SQLB_INT2)
        lo = -32768, hi = 32767;
    else if (type == SQLB_INTN && length == 1)
        lo = 0, hi = 255, rangeId = kBcpTinyintRange;
    else if (type == SQLB_INTN && length == 2)
        lo = -32768, hi = 32767, rangeId = kBcpSmallintRange;
    else if (type == SQLB_INTN && length == 8)
        lo = std::numeric_limits<int64_t>::min(), hi = std::numeric_limits<int64_t>::max();
    // Decided before the range check, so every nonzero number that fits a long long becomes 1,
    // including -5 and 3000000000.
    if (type == SQLB_BIT) {
        field = v != 0 ? "1" : "0";
        return 0;
    }
    if (v < lo || v > hi) return rangeId;
    // Writing the parsed value back normalises the text: "+007" becomes "7".
    field = std::to_string(v);
    return 0;
}

// Excess digits are refused, never rounded. With precision 5 and scale 2 there is room for three
// digits before the point: "123.450" passes as 123.45, while "1234.5" and "1.234" fail.
uint32_t ConvertNumeric(std::string& field, int32_t precision, int32_t scale) {
    DecimalParts d;
    if (!ReadDecimal(field, d)) return kBcpNumeric;
    // An unusable precision falls back to 18 and an unusable scale to 0; the scale is tested
    // second because its upper limit is the final precision.
    if (precision <= 0) precision = 18;
    if (scale < 0 || scale > precision) scale = 0;
    if (static_cast<int32_t>(d.whole.size()) > precision - scale) return kBcpNumeric;
    if (static_cast<int32_t>(d.fraction.size()) > scale) return kBcpNumeric;
    field = DecimalText(d);
    return 0;
}

// Money goes to the server as the text of the file, as a string literal: the
// server reads it with its own rules (digit grouping "1,500" is 1500.00) and
// refuses what is no money.
uint32_t ConvertMoney(std::string& field) {
    field = gantry::sql::QuoteLiteral(field);
    return 0;
}

// Builds a normalised copy while checking the syntax: a comma becomes a point and a "d" exponent
// an "e", so "1,5D3" yields "1.5e3". The field receives that copy, not the parsed double, so no
// digits are lost to rounding.
uint32_t ConvertFloat(std::string& field, int32_t type) {
    // [sign] digits [separator digits] [exponent [sign] digits], one of each.
    std::string text;
    std::size_t i = 0;
    const std::string& f = field;
    if (i < f.size() && (f[i] == '+' || f[i] == '-')) text += f[i++];
    std::size_t digits = 0;
    while (i < f.size() && IsDigit(f[i])) text += f[i++], ++digits;
    if (i < f.size() && (f[i] == '.' || f[i] == ',')) {
        text += '.';
        ++i;
        while (i < f.size() && IsDigit(f[i])) text += f[i++], ++digits;
    }
    // The count covers both sides of the separator, so ".5" and "5." pass but "." does not.
    if (digits == 0) return kBcpConversion;
    if (i < f.size() && (f[i] == 'e' || f[i] == 'E' || f[i] == 'd' || f[i] == 'D')) {
        text += 'e';
        ++i;
        if (i < f.size() && (f[i] == '+' || f[i] == '-')) text += f[i++];
        std::size_t expDigits = 0;
        while (i < f.size() && IsDigit(f[i])) text += f[i++], ++expDigits;
        if (expDigits == 0) return kBcpConversion;
    }
    if (i != f.size()) return kBcpConversion;
    errno = 0;
    double v = std::strtod(text.c_str(), nullptr);
    // ERANGE can also report underflow, as for "1e-400"; requiring infinity as well lets such tiny
    // values through.
    bool overflow = errno == ERANGE && std::isinf(v);
    if (type == SQLB_REAL) {
        if (overflow || std::fabs(v) > 3.4e38) return kBcpRealRange;
    } else if (overflow || std::fabs(v) > 1.7e308) {
        return type == SQLB_FLTN ? kBcpFloatRange : kBcpDoubleRange;
    }
    field = text;
    return 0;
}

// Expects "0x" followed by hex digits, possibly none. A length of 0 or less means no limit.
uint32_t ConvertBinary(std::string& field, int32_t length) {
    if (field.size() < 2 || field[0] != '0' || (field[1] != 'x' && field[1] != 'X')) return kBcpConversion;
    for (std::size_t i = 2; i < field.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(field[i]))) return kBcpConversion;
    // Rounds an odd digit count up: "0xABC" has size 5 and counts as (5 - 1) / 2 = 2 bytes, "0xAB"
    // as 1.
    std::size_t bytes = (field.size() - 1) / 2;
    if (length > 0 && bytes > static_cast<std::size_t>(length)) return kBcpConversion;
    field[1] = 'x';
    return 0;
}

// `value` (not negative) with at least `width` digits, zeros in front.
void AppendDigits(std::string& out, long value, int width) {
    char digits[24];
    int n = 0;
    // Digits come out last one first and are reversed at the end; the do loop gives zero its one
    // digit. 7 with width 2 becomes "07".
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 && n < 20);
    while (n < width) digits[n++] = '0';
    while (n > 0) out += digits[--n];
}

bool LeapYear(int y) {
    return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
}

// Used by ConvertBcpDate when the caller supplies no month lookup of its own.
int DefaultMonthIndex(const std::string& name) {
    return MonthIndexIn(BuiltInMonthLists(), name);
}

// The time part: up to four numbers; AM and PM after them.
bool ConvertTime(const std::string& text, int32_t format, std::string& out) {
    int numbers[4] = {0, 0, 0, 0};
    int count = 0;
    bool am = false, pm = false, inNumber = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (IsDigit(c)) {
            if (!inNumber) {
                if (count == 4) return false;
                ++count;
                inNumber = true;
            }
            numbers[count - 1] = numbers[count - 1] * 10 + (c - '0');
            // Checked after each digit, which also keeps the int from overflowing on a long run of
            // digits.
            if (numbers[count - 1] > 9999) return false;
            continue;
        }
        inNumber = false;
        // Matches capitals only, so the text must already be upper-cased, as ConvertBcpDate does.
        // Other letters are refused; any remaining character merely separates numbers.
        if (text.compare(i, 2, "AM") == 0 || text.compare(i, 2, "PM") == 0) {
            (c == 'A' ? am : pm) = true;
            ++i;
        } else if (std::isalpha(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    if (count == 0 || (am && pm)) return false;
    // Numbers that were not given stay 0, so "3 PM" becomes 15:00.
    int h = numbers[0], m = numbers[1], s = numbers[2], ms = numbers[3];
    if (am && h > 12) return false;
    if (pm && h > 12) return false;
    // 12 PM stays 12 and 12 AM becomes 0; the other PM hours move up by 12.
    if (pm && h < 12) h += 12;
    if (am && h == 12) h = 0;
    // All four values are checked even when the format leaves seconds or milliseconds out of the
    // result.
    if (h > 23 || m > 59 || s > 59 || ms > 999) return false;
    out.clear();
    AppendDigits(out, h, 2);
    out += ':';
    AppendDigits(out, m, 2);
    if (format == 1) return true;
    out += ':';
    AppendDigits(out, s, 2);
    if (format == 2) return true;
    out += ':';
    AppendDigits(out, ms, 3);
    return true;
}

}  // namespace

// Lists the same types as the switch in ConvertBcpField. Extend both together: a type added only
// here would be reported as convertible, yet each of its fields would fail with kBcpConversion.
bool IsBcpConvertibleType(int32_t t) {
    switch (t) {
        case SQLB_IMAGE:
        case SQLB_TEXT:
        case SQLB_VARBINARY:
        case SQLB_INTN:
        case SQLB_VARCHAR:
        case SQLB_BINARY:
        case SQLB_CHAR:
        case SQLB_INT1:
        case SQLB_BIT:
        case SQLB_INT2:
        case SQLB_INT4:
        case SQLB_DATETIME4:
        case SQLB_REAL:
        case SQLB_MONEY:
        case SQLB_DATETIME:
        case SQLB_FLT8:
        case SQLB_DECIMAL:
        case SQLB_NUMERIC:
        case SQLB_FLTN:
        case SQLB_MONEYN:
        case SQLB_DATETIMN:
        case SQLB_MONEY4:
            return true;
        default:
            return false;
    }
}

// Produces MM-DD-YYYY, plus the time if there is one. Use `out` only when the result is 0: if the
// time fails, it already holds the date.
uint32_t ConvertBcpDate(const std::string& field, const BcpDateFormats& formats, std::string& out) {
    std::string text;
    text.reserve(field.size());
    for (char c : field)
        if (c != '"') text += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    int32_t format = formats.dateFormat;
    // Format 0 guesses from the text: a leading digit with a letter in fourth place, as in "05 MAR
    // 2024" or "5-MAR-2024", means day first; anything else is read as month first.
    if (format == 0)
        format =
            text.size() >= 4 && IsDigit(text[0]) && std::isalpha(static_cast<unsigned char>(text[3])) ? 2 : 1;
    // Positions (0-based) of day, month and year among the three numbers.
    int dayAt = 1, monthAt = 0, yearAt = 2;
    if (format == 2)
        dayAt = 0, monthAt = 1, yearAt = 2;
    else if (format == 3)
        dayAt = 2, monthAt = 1, yearAt = 0;
    long numbers[3] = {0, 0, 0};
    int digitCount[3] = {0, 0, 0};
    int count = 0;
    std::size_t i = 0;
    // Stopping at three numbers keeps the array index in bounds and leaves `i` just behind the
    // date, where the time begins.
    while (i < text.size() && count < 3) {
        char c = text[i];
        if (IsDigit(c)) {
            // At most four digits each, so an unseparated "20240315" is refused at its fifth
            // digit.
            if (digitCount[count] >= 4) return kBcpDatetime;
            numbers[count] = numbers[count] * 10 + (c - '0');
            ++digitCount[count];
            ++i;
            if (i == text.size() || !IsDigit(text[i])) ++count;  // a number closes after one digit or more
        } else if (std::isalpha(static_cast<unsigned char>(c))) {
            // A month name is accepted only in the position the format gives to the month.
            if (count != monthAt) return kBcpDatetime;
            std::size_t j = i;
            while (j < text.size() && text[j] >= 'A' && text[j] <= 'Z') ++j;
            std::string name = text.substr(i, j - i);
            int month = formats.monthIndex ? formats.monthIndex(name) : DefaultMonthIndex(name);
            if (month < 1 || month > 12) return kBcpDatetime;
            numbers[count] = month;
            digitCount[count] = 2;
            ++count;
            i = j;
        } else if (c == '/' || c == '-' || c == '.' || c == ' ' || c == ',') {
            ++i;
        } else {
            return kBcpDatetime;
        }
    }
    if (count < 3) return kBcpDatetime;
    long day = numbers[dayAt], month = numbers[monthAt], year = numbers[yearAt];
    // The number of digits typed decides, not the value: "07" becomes 2007 and "10" becomes 1910,
    // but "0007" stays 7 and fails the year check below.
    if (digitCount[yearAt] <= 2) year += year < 10 ? 2000 : 1900;
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be checked before it indexes kDays.
    if (day < 1 || month < 1 || month > 12 || year < 1753 || year > 9999) return kBcpDatetime;
    int length = kDays[month - 1] + (month == 2 && LeapYear(static_cast<int>(year)) ? 1 : 0);
    if (day > length) return kBcpDatetime;
    out.clear();
    AppendDigits(out, month, 2);
    out += '-';
    AppendDigits(out, day, 2);
    out += '-';
    AppendDigits(out, year, 4);
    // Trailing blanks alone do not count as a time, so the result is then just the date.
    std::size_t rest = text.find_first_not_of(' ', i);
    if (rest != std::string::npos) {
        std::string time;
        if (!ConvertTime(text.substr(rest), formats.timeFormat, time)) return kBcpDatetime;
        out += " " + time;
    }
    return 0;
}

// An empty field gets no special treatment: character and money types quote it, the others fail
// and yield NULL.
uint32_t ConvertBcpField(std::string& field, const BcpFieldType& type, const BcpDateFormats& formats) {
    uint32_t failure = 0;
    const int32_t t = type.typeCode;
    switch (t) {
        case SQLB_TEXT:
        case SQLB_VARCHAR:
        case SQLB_CHAR:
            // The length is compared before quoting, because the quotes are not part of the
            // column's data. It counts bytes, and SQLB_TEXT has no limit here.
            if (t != SQLB_TEXT && type.length > 0 && field.size() > static_cast<std::size_t>(type.length))
                failure = kBcpConversion;
            else
                field = gantry::sql::QuoteLiteral(field);
            break;
        case SQLB_IMAGE:
        case SQLB_BINARY:
        case SQLB_VARBINARY:
            failure = ConvertBinary(field, t == SQLB_IMAGE ? 0 : type.length);
            break;
        case SQLB_INT1:
        case SQLB_INT2:
        case SQLB_INT4:
        case SQLB_INTN:
        case SQLB_BIT:
            failure = ConvertInteger(field, t, type.length);
            break;
        case SQLB_DECIMAL:
        case SQLB_NUMERIC:
            failure = ConvertNumeric(field, type.precision, type.scale);
            break;
        case SQLB_REAL:
        case SQLB_FLT8:
        case SQLB_FLTN:
            // A 4-byte SQLB_FLTN is held to the limit of SQLB_REAL and reports kBcpRealRange.
            failure = ConvertFloat(field, t == SQLB_FLTN && type.length == 4 ? SQLB_REAL : t);
            break;
        case SQLB_MONEY:
        case SQLB_MONEYN:
        case SQLB_MONEY4:
            failure = ConvertMoney(field);
            break;
        case SQLB_DATETIME4:
        case SQLB_DATETIME:
        case SQLB_DATETIMN: {
            std::string date;
            failure = ConvertBcpDate(field, formats, date);
            if (failure == 0) field = gantry::sql::QuoteLiteral(date);
            break;
        }
        default:
            failure = kBcpConversion;
            break;
    }
    // The field is still usable as an SQL value after a failure; only the returned id tells the
    // caller that the original text was dropped.
    if (failure != 0) field = "NULL";
    return failure;
}
