/*
 * Converts column values between stored bytes, text and plain C++ types. A value is a type code
 * with a byte string: integers, floats, money and dates hold their memory image, while character
 * and numeric types hold text. The reading functions turn those bytes into an integer, double,
 * date or text, and FromText goes back through range checks and the Cell builders. Convert chooses
 * a path among them, sometimes by way of text. A step that cannot give a value returns an empty
 * optional, which the callers pass on.
 */
#include "sqlbridge/value.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "sqlbridge/datetime.h"

namespace sqlbridge {
namespace {

// The memory image of v in the machine's byte order, so T must be trivially copyable. Read is the
// inverse.
template <typename T>
std::string Bytes(T v) {
    std::string s(sizeof(T), '\0');
    std::memcpy(s.data(), &v, sizeof(T));
    return s;
}

// The size must match exactly. On false v is left untouched, which is why callers may declare it
// without a value but must not use it then.
template <typename T>
bool Read(const std::string& data, T& v) {
    if (data.size() != sizeof(T)) return false;
    std::memcpy(&v, data.data(), sizeof(T));
    return true;
}

// Money is a count of ten-thousandths. The short form is one int32; the long one is stored as a
// signed high half followed by an unsigned low half, the order MoneyCell writes.
std::optional<int64_t> ReadMoney(int32_t type, const std::string& data) {
    if (type == SQLB_MONEY4) {
        int32_t v;
        if (!Read(data, v)) return std::nullopt;
        return v;
    }
    if (data.size() != 8) return std::nullopt;
    int32_t hi;
    uint32_t lo;
    std::memcpy(&hi, data.data(), 4);
    std::memcpy(&lo, data.data() + 4, 4);
    // The halves are joined as unsigned numbers so that no negative value is shifted. With hi = -1
    // and lo = 0xFFFFFFFF all 64 bits are set, which reads as -1.
    return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(hi)) << 32) | lo);
}

// Rounds on the magnitude, so halves go away from zero: 12350 (1.2350) gives (12350 + 50) / 100 =
// 124 cents, "1.24", and -12350 gives "-1.24". 12345 gives 123 cents, "1.23".
std::string MoneyText(int64_t v) {
    bool neg = v < 0;
    // Negating the smallest int64 would overflow, so 1 is added before the negation and again
    // after it as unsigned. For -5 that is 4, then 5.
    uint64_t a = neg ? static_cast<uint64_t>(-(v + 1)) + 1 : static_cast<uint64_t>(v);
    // Money shows two decimals, rounded as a server prints it.
    uint64_t cents = (a + 50) / 100;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%s%llu.%02llu", neg ? "-" : "",
                  static_cast<unsigned long long>(cents / 100), static_cast<unsigned long long>(cents % 100));
    return buf;
}

// Fifteen digits keep 0.1 as "0.1". They do not tell every double from its neighbour; ToExactText
// is there for that.
std::string FloatText(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// A decimal text checked against precision and scale; the canonical text.
std::optional<std::string> NumericText(const std::string& in, int32_t precision, int32_t scale) {
    // With precision 5 and scale 2, "-007.129" is read as whole "007" and fraction "129", cut to
    // "7" and "12", and returned as "-7.12".
    std::string s = Trim(in);
    size_t i = 0;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    std::string whole, frac;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) whole += s[i++];
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) frac += s[i++];
    }
    // The text must be used up and hold at least one digit: "5." and ".5" pass, while ".", "1e3"
    // and "1 2" do not.
    if (i != s.size() || (whole.empty() && frac.empty())) return std::nullopt;
    // Leading zeros go first so that they do not count against the precision below.
    size_t nz = whole.find_first_not_of('0');
    whole = nz == std::string::npos ? "" : whole.substr(nz);
    if (static_cast<int32_t>(frac.size()) > scale) {
        // Extra fraction digits are dropped (as a server truncates on insert).
        frac.resize(static_cast<size_t>(scale));
    }
    while (static_cast<int32_t>(frac.size()) < scale) frac += '0';
    // Only precision - scale digits may stand before the point, even when the fraction is short:
    // with 5 and 2, "1234" is refused although it has just four digits.
    if (static_cast<int32_t>(whole.size()) > precision - scale) return std::nullopt;
    // The sign is written only if a digit other than zero is left, so "-0.001" at scale 2 becomes
    // "0.00".
    std::string out = neg && (whole.find_first_not_of('0') != std::string::npos ||
                              frac.find_first_not_of('0') != std::string::npos)
                          ? "-"
                          : "";
    out += whole.empty() ? "0" : whole;
    if (!frac.empty()) out += "." + frac;
    return out;
}

// Money text as a server reads it: commas that group the digits of the
// whole part ("1,500.25") are dropped; any other comma stays and refuses it.
std::string WithoutDigitGrouping(const std::string& in) {
    std::string s = Trim(in);
    const size_t point = s.find('.');
    const size_t end = point == std::string::npos ? s.size() : point;
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // A comma goes only if it has a digit on both sides within the whole part. Group sizes are
        // not checked, so "1,5,00" becomes "1500". In "1,,5" and "1,.5" the commas stay, and
        // NumericText then refuses the text.
        const bool grouping = s[i] == ',' && i < end && i > 0 && i + 1 < end &&
                              std::isdigit(static_cast<unsigned char>(s[i - 1])) &&
                              std::isdigit(static_cast<unsigned char>(s[i + 1]));
        if (!grouping) out += s[i];
    }
    return out;
}

std::optional<int64_t> ParseInteger(const std::string& text) {
    std::string s = Trim(text);
    if (s.empty()) return std::nullopt;
    // strtoll sets errno on overflow but does not reset it on success, so an old value would look
    // like a failure here.
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(s.c_str(), &end, 10);
    // Anything after the number refuses the text, as "12x". Text with no digits is caught too,
    // because end then points at its start.
    if (errno != 0 || *end != '\0') return std::nullopt;
    return v;
}

std::optional<double> ParseFloat(const std::string& text) {
    std::string s = Trim(text);
    if (s.empty()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    // strtod also accepts words such as "inf" and "nan"; the last check turns those away.
    if (errno != 0 || *end != '\0' || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The "0x" is optional, and an odd count of digits gets a zero in front: "0xabc" is read as 0a bc.
// Empty text gives empty data, not a failure.
std::optional<std::string> HexToBytes(const std::string& text) {
    std::string s = Trim(text);
    if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) s = s.substr(2);
    if (s.size() % 2) s = "0" + s;
    std::string out;
    for (size_t i = 0; i < s.size(); i += 2) {
        char* end = nullptr;
        std::string pair = s.substr(i, 2);
        long v = std::strtol(pair.c_str(), &end, 16);
        if (*end != '\0') return std::nullopt;
        out += static_cast<char>(v);
    }
    return out;
}

// NaN, the infinities and values past int64 have no integer: refused.
std::optional<int64_t> FloatToInteger(std::optional<double> f) {
    // The comparison is written negated because any comparison with NaN is false. The bound lies
    // just under 2^63, about 9.22e18, so the cast below is defined; it drops the fraction, and
    // both 2.9 and -2.9 move towards zero.
    if (!f || !(std::fabs(*f) < 9.2e18)) return std::nullopt;
    return static_cast<int64_t>(*f);
}

bool IsBinaryType(int32_t type) {
    return type == SQLB_BINARY || type == SQLB_VARBINARY || type == SQLB_IMAGE;
}
bool IsFloatType(int32_t type) {
    return type == SQLB_FLT8 || type == SQLB_REAL || type == SQLB_FLTN;
}
bool IsMoneyType(int32_t type) {
    return type == SQLB_MONEY || type == SQLB_MONEY4 || type == SQLB_MONEYN;
}
bool IsDateType(int32_t type) {
    return type == SQLB_DATETIME || type == SQLB_DATETIME4 || type == SQLB_DATETIMN;
}
bool IsNumericType(int32_t type) {
    return type == SQLB_NUMERIC || type == SQLB_DECIMAL;
}

}  // namespace

Cell NullCell() {
    return Cell{};
}

// Cuts the value to the width of the type without a check, so the range must be tested before: 300
// as SQLB_INT1 would be stored as 44. For SQLB_BIT any value but zero becomes 1, and every type
// not listed takes four bytes.
Cell IntCell(int32_t type, int64_t value) {
    Cell c;
    c.isNull = false;
    switch (type) {
        case SQLB_INT1:
            c.data = Bytes(static_cast<uint8_t>(value));
            break;
        case SQLB_BIT:
            c.data = Bytes(static_cast<uint8_t>(value != 0));
            break;
        case SQLB_INT2:
            c.data = Bytes(static_cast<int16_t>(value));
            break;
        default:
            c.data = Bytes(static_cast<int32_t>(value));
            break;
    }
    return c;
}

Cell TextCell(const std::string& text) {
    return Cell{false, text};
}

// Days first, then ticks: the eight bytes that ToDate reads.
Cell DateCell(const SQLB_DATE& date) {
    Cell c;
    c.isNull = false;
    c.data = Bytes(date.days) + Bytes(date.ticks);
    return c;
}

Cell FloatCell(int32_t type, double value) {
    Cell c;
    c.isNull = false;
    if (type == SQLB_REAL) {
        // Past the range of a real only an infinity is left (a plain cast is undefined).
        const double top = std::numeric_limits<float>::max();
        // NaN fails both comparisons and reaches the cast, which keeps it a NaN.
        float f = value > top    ? std::numeric_limits<float>::infinity()
                  : value < -top ? -std::numeric_limits<float>::infinity()
                                 : static_cast<float>(value);
        c.data = Bytes(f);
    } else {
        c.data = Bytes(value);
    }
    return c;
}

// v counts ten-thousandths. The short form keeps only the low 32 bits, so FromText checks the
// range before it calls here.
Cell MoneyCell(int32_t type, int64_t v) {
    Cell c;
    c.isNull = false;
    if (type == SQLB_MONEY4) {
        c.data = Bytes(static_cast<int32_t>(v));
    } else {
        uint64_t u = static_cast<uint64_t>(v);
        c.data =
            Bytes(static_cast<int32_t>(static_cast<uint32_t>(u >> 32))) + Bytes(static_cast<uint32_t>(u));
    }
    return c;
}

bool IsCharType(int32_t type) {
    return type == SQLB_CHAR || type == SQLB_VARCHAR || type == SQLB_TEXT;
}
bool IsIntType(int32_t type) {
    return type == SQLB_INT1 || type == SQLB_INT2 || type == SQLB_INT4 || type == SQLB_INTN ||
           type == SQLB_BIT;
}

// The union of all the groups. A type code added to none of them is unknown here, and the
// conversions below find no branch for it.
bool IsKnownType(int32_t type) {
    return IsCharType(type) || IsIntType(type) || IsBinaryType(type) || IsFloatType(type) ||
           IsMoneyType(type) || IsDateType(type) || IsNumericType(type);
}

// Zero means that the type alone does not settle the length: text, numeric and binary types, the
// nullable ones whose data size tells their width, and unknown codes.
int32_t FixedLength(int32_t type) {
    switch (type) {
        case SQLB_INT1:
        case SQLB_BIT:
            return 1;
        case SQLB_INT2:
            return 2;
        case SQLB_INT4:
        case SQLB_REAL:
        case SQLB_MONEY4:
        case SQLB_DATETIME4:
            return 4;
        case SQLB_FLT8:
        case SQLB_MONEY:
        case SQLB_DATETIME:
            return 8;
        default:
            return 0;
    }
}

// Fractions are dropped, not rounded: money of 19999 (1.9999) gives 1. Float types go through
// ToFloat, which in turn calls back here for integer types only, so the two cannot loop.
std::optional<int64_t> ToInteger(int32_t type, const std::string& data) {
    switch (type) {
        case SQLB_INT1:
        case SQLB_BIT: {
            uint8_t v;
            if (!Read(data, v)) return std::nullopt;
            return v;
        }
        case SQLB_INT2: {
            int16_t v;
            if (!Read(data, v)) return std::nullopt;
            return v;
        }
        case SQLB_INT4:
        case SQLB_INTN: {
            // The data size tells the width of a nullable integer. A single byte is unsigned and
            // so runs from 0 to 255, while two bytes are signed.
            if (data.size() == 1) return ToInteger(SQLB_INT1, data);
            if (data.size() == 2) return ToInteger(SQLB_INT2, data);
            int32_t v;
            if (!Read(data, v)) return std::nullopt;
            return v;
        }
        default:
            break;
    }
    if (IsFloatType(type)) return FloatToInteger(ToFloat(type, data));
    if (IsMoneyType(type)) {
        auto m = ReadMoney(type, data);
        if (!m) return std::nullopt;
        return *m / 10000;
    }
    if (IsNumericType(type)) return FloatToInteger(ParseFloat(data));
    if (IsCharType(type)) {
        // The text's leading integer.
        std::string s = Trim(data);
        char* end = nullptr;
        // Unlike ParseInteger this takes what it finds: "12abc" gives 12, text without leading
        // digits gives 0, and a number out of range gives the nearest int64 limit. Convert does
        // not come this way, as it sends character sources to FromText.
        long long v = std::strtoll(s.c_str(), &end, 10);
        return v;
    }
    return std::nullopt;
}

std::optional<double> ToFloat(int32_t type, const std::string& data) {
    // A nullable float of four bytes is read as a real; any other size must be eight.
    if (type == SQLB_REAL || (type == SQLB_FLTN && data.size() == 4)) {
        float v;
        if (!Read(data, v)) return std::nullopt;
        return v;
    }
    if (type == SQLB_FLT8 || type == SQLB_FLTN) {
        double v;
        if (!Read(data, v)) return std::nullopt;
        return v;
    }
    if (IsMoneyType(type)) {
        auto m = ReadMoney(type, data);
        if (!m) return std::nullopt;
        return static_cast<double>(*m) / 10000.0;
    }
    if (IsIntType(type)) {
        auto i = ToInteger(type, data);
        if (!i) return std::nullopt;
        return static_cast<double>(*i);
    }
    if (IsNumericType(type) || IsCharType(type)) return ParseFloat(data);
    return std::nullopt;
}

std::optional<SQLB_DATE> ToDate(int32_t type, const std::string& data) {
    if (type == SQLB_DATETIME4 || (type == SQLB_DATETIMN && data.size() == 4)) {
        // The small form holds two unsigned 16-bit numbers, days and then minutes of the day.
        // Minutes run to 1439, so 1440 is refused and not carried into the next day.
        uint16_t d, m;
        if (data.size() != 4) return std::nullopt;
        std::memcpy(&d, data.data(), 2);
        std::memcpy(&m, data.data() + 2, 2);
        if (m >= 24 * 60) return std::nullopt;
        return FromSmallDate(d, m);
    }
    if (type == SQLB_DATETIME || type == SQLB_DATETIMN) {
        if (data.size() != 8) return std::nullopt;
        SQLB_DATE d;
        std::memcpy(&d.days, data.data(), 4);
        std::memcpy(&d.ticks, data.data() + 4, 4);
        // Any eight bytes can be copied into the struct, so the range is checked before the date
        // is handed on.
        if (!InDatetimeRange(d)) return std::nullopt;
        return d;
    }
    if (IsCharType(type)) return ParseDate(data);
    return std::nullopt;
}

// Character and numeric data already are text and come back as they are, unchecked. The rest is
// read by its own type first, so data of a wrong size gives no text.
std::optional<std::string> ToText(int32_t type, const std::string& data) {
    if (IsCharType(type) || IsNumericType(type)) return data;
    if (IsIntType(type)) {
        auto v = ToInteger(type, data);
        if (!v) return std::nullopt;
        return std::to_string(*v);
    }
    if (IsFloatType(type)) {
        auto v = ToFloat(type, data);
        if (!v) return std::nullopt;
        return FloatText(*v);
    }
    if (IsMoneyType(type)) {
        auto v = ReadMoney(type, data);
        if (!v) return std::nullopt;
        return MoneyText(*v);
    }
    if (IsDateType(type)) {
        auto d = ToDate(type, data);
        if (!d) return std::nullopt;
        return FormatDate(*d);
    }
    if (IsBinaryType(type)) {
        // Two lower-case digits per byte with no "0x" in front: the byte 0xAF gives "af".
        // HexToBytes reads this form back.
        static const char* hex = "0123456789abcdef";
        std::string out;
        for (unsigned char c : data) {
            out += hex[c >> 4];
            out += hex[c & 15];
        }
        return out;
    }
    return std::nullopt;
}

// Text that loses nothing, where ToText rounds for display: money shows all four decimals and
// floats as many digits as are needed to read the same value again. Other types have no shorter
// form and use ToText.
std::optional<std::string> ToExactText(int32_t type, const std::string& data) {
    if (IsFloatType(type)) {
        auto v = ToFloat(type, data);
        if (!v) return std::nullopt;
        // As "%.9g" and "%.17g" write it.
        char buf[64];
        // Nine digits tell any two floats apart, seventeen any two doubles. The price is that 0.1
        // as a double shows as 0.10000000000000001.
        const int digits = type == SQLB_REAL || (type == SQLB_FLTN && data.size() == 4) ? 9 : 17;
        const auto end = std::to_chars(buf, buf + sizeof buf, *v, std::chars_format::general, digits);
        return std::string(buf, end.ec == std::errc() ? end.ptr : buf);
    }
    if (IsMoneyType(type)) {
        auto v = ReadMoney(type, data);
        if (!v) return std::nullopt;
        bool neg = *v < 0;
        // The magnitude is taken as in MoneyText, so the smallest int64 does not overflow.
        uint64_t a = neg ? static_cast<uint64_t>(-(*v + 1)) + 1 : static_cast<uint64_t>(*v);
        // "%s%llu.%04llu"
        char buf[48];
        auto end = std::to_chars(buf, buf + 24, a / 10000).ptr;
        *end++ = '.';
        // The fraction is written digit by digit to keep its leading zeros: 10005 has the fraction
        // 5, which gives 0, 0, 0, 5 and the text "1.0005".
        const uint64_t fraction = a % 10000;
        for (uint64_t unit = 1000; unit > 0; unit /= 10)
            *end++ = static_cast<char>('0' + fraction / unit % 10);
        return (neg ? "-" : "") + std::string(buf, end);
    }
    return ToText(type, data);
}

// Reads text into the bytes of a type. Ranges are tested here because the builders only cut.
// Precision and scale matter to the numeric types alone; money has its own fixed pair.
std::optional<std::string> FromText(int32_t type, const std::string& text, int32_t precision, int32_t scale) {
    if (IsCharType(type)) return text;
    if (IsIntType(type)) {
        auto v = ParseInteger(text);
        if (!v) return std::nullopt;
        if (type == SQLB_INT1 && (*v < 0 || *v > 255)) return std::nullopt;
        if (type == SQLB_BIT && (*v < 0 || *v > 1)) return std::nullopt;
        if (type == SQLB_INT2 && (*v < -32768 || *v > 32767)) return std::nullopt;
        if ((type == SQLB_INT4 || type == SQLB_INTN) &&
            (*v < std::numeric_limits<int32_t>::min() || *v > std::numeric_limits<int32_t>::max()))
            return std::nullopt;
        // Nullable codes take the widest form of their kind, here four bytes. Floats and money
        // below do the same with eight.
        return IntCell(type == SQLB_INTN ? SQLB_INT4 : type, *v).data;
    }
    if (IsFloatType(type)) {
        auto v = ParseFloat(text);
        if (!v) return std::nullopt;
        // Without this limit FloatCell would turn a text too large for a real into an infinity.
        if (type == SQLB_REAL && std::fabs(*v) > 3.4e38) return std::nullopt;
        return FloatCell(type == SQLB_FLTN ? SQLB_FLT8 : type, *v).data;
    }
    if (IsMoneyType(type)) {
        // Scale 4 always leaves four decimals, so dropping the point gives ten-thousandths:
        // "1,500.25" becomes "1500.2500" and then 15002500.
        auto n = NumericText(WithoutDigitGrouping(text), 19, 4);
        if (!n) return std::nullopt;
        // The sign goes in before the digits are read, so that the smallest
        // value, whose magnitude has no positive counterpart, is read too.
        std::string digits = (*n)[0] == '-' ? "-" : "";
        for (char c : *n)
            if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
        // Nineteen digits can still exceed an int64; strtoll reports that through errno.
        errno = 0;
        long long v = std::strtoll(digits.c_str(), nullptr, 10);
        if (errno != 0) return std::nullopt;
        if (type == SQLB_MONEY4 &&
            (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()))
            return std::nullopt;
        return MoneyCell(type == SQLB_MONEYN ? SQLB_MONEY : type, v).data;
    }
    // A precision that is not positive stands for 18 and a negative scale for 0, so a call without
    // them keeps whole numbers only.
    if (IsNumericType(type)) return NumericText(text, precision <= 0 ? 18 : precision, scale < 0 ? 0 : scale);
    if (IsDateType(type)) {
        auto d = ParseDate(text);
        if (!d) return std::nullopt;
        // The short date is stored as days and minutes, the order ToDate reads; a date that
        // ToSmallDate cannot hold is refused. SQLB_DATETIMN takes the eight-byte form.
        if (type == SQLB_DATETIME4) {
            uint16_t dd, mm;
            if (!ToSmallDate(*d, dd, mm)) return std::nullopt;
            return Bytes(dd) + Bytes(mm);
        }
        return DateCell(*d).data;
    }
    if (IsBinaryType(type)) return HexToBytes(text);
    return std::nullopt;
}

bool IsNumberType(int32_t type) {
    return IsIntType(type) || IsFloatType(type) || IsMoneyType(type) || IsNumericType(type);
}

// Tests the size first, then the content of dates, where bytes of the right length can still name
// no valid day or time. Text, numeric and binary data pass with any content.
bool IsValidValue(int32_t type, const std::string& data) {
    const size_t n = data.size();
    if (FixedLength(type) > 0 && n != static_cast<size_t>(FixedLength(type))) return false;
    switch (type) {
        case SQLB_INTN:
            return n == 1 || n == 2 || n == 4;
        case SQLB_FLTN:
            return n == 4 || n == 8;
        case SQLB_MONEYN:
            return n == 4 || n == 8;
        case SQLB_DATETIMN:
            return (n == 4 || n == 8) && ToDate(type, data).has_value();
        case SQLB_DATETIME:
        case SQLB_DATETIME4:
            return ToDate(type, data).has_value();
        default:
            return true;
    }
}

// The order of the branches decides the result. Equal types return their bytes after a check, a
// character target takes any readable source, and a character source goes through FromText, which
// is stricter than the readers: "12abc" to an integer is refused there. Below these lines neither
// side is a character type.
std::optional<std::string> Convert(int32_t srcType, const std::string& data, int32_t destType) {
    if (srcType == destType)
        return IsValidValue(srcType, data) ? std::optional<std::string>(data) : std::nullopt;
    if (IsCharType(destType)) return ToText(srcType, data);
    if (IsCharType(srcType)) return FromText(destType, data, 38, 10);
    if (IsIntType(destType)) {
        auto v = ToInteger(srcType, data);
        if (!v) return std::nullopt;
        // The number goes through text to reuse the range checks of FromText: 300 for SQLB_INT1 is
        // refused instead of cut.
        return FromText(destType, std::to_string(*v));
    }
    if (IsFloatType(destType)) {
        auto v = ToFloat(srcType, data);
        if (!v) return std::nullopt;
        // A finite value too large for a real is refused, but an infinity that was already in the
        // source is carried over.
        if (destType == SQLB_REAL && std::isfinite(*v) && std::fabs(*v) > std::numeric_limits<float>::max())
            return std::nullopt;
        return FloatCell(destType == SQLB_FLTN ? SQLB_FLT8 : destType, *v).data;
    }
    if (IsDateType(destType)) {
        // Of the types left at this point only dates give a value here, so a number does not turn
        // into a date.
        auto d = ToDate(srcType, data);
        if (!d) return std::nullopt;
        if (destType == SQLB_DATETIME4) {
            uint16_t dd, mm;
            if (!ToSmallDate(*d, dd, mm)) return std::nullopt;
            return Bytes(dd) + Bytes(mm);
        }
        return DateCell(*d).data;
    }
    if (IsBinaryType(destType) && IsBinaryType(srcType)) return data;
    if (IsNumericType(destType) || IsMoneyType(destType)) {
        auto t = ToText(srcType, data);
        if (!t) return std::nullopt;
        // Numeric targets get 38 digits with ten after the point, so the integer 5 becomes
        // "5.0000000000". Binary sources arrive here as hex digits and are read as decimal text.
        return FromText(destType, *t, 38, IsMoneyType(destType) ? 4 : 10);
    }
    return std::nullopt;
}

}  // namespace sqlbridge
