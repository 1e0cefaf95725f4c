// The conversion of one text field of a data file into the SQL literal of
// its column's type, as a text import puts it into an insert statement.
// Each accepted field becomes one literal of its type in canonical form:
// numbers in plain decimal form (a float's decimal comma made "."; a
// decimal takes the point alone), money as the field's text for the server
// to read, strings
// and dates between single quotes with quotes doubled, binary values as 0x
// and hexadecimal digits. What is not exactly a value of the type, or would
// not fit the column, is refused with the message id of its failure; nothing
// is cut or guessed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Message ids of conversion failures.
inline constexpr uint32_t kBcpTinyintRange = 39937;
inline constexpr uint32_t kBcpSmallintRange = 39938;
inline constexpr uint32_t kBcpIntRange = 39939;
inline constexpr uint32_t kBcpNumeric = 39940;
inline constexpr uint32_t kBcpConversion = 39941;
inline constexpr uint32_t kBcpDatetime = 39942;
inline constexpr uint32_t kBcpFloatRange = 39943;
inline constexpr uint32_t kBcpRealRange = 39944;
inline constexpr uint32_t kBcpDoubleRange = 39945;

struct BcpFieldType {
    int32_t typeCode = -1;  // the column's type code (SQLB_*); -1 unknown
    int32_t length = 0;     // the column's length in bytes, 0 when unknown
    int32_t precision = 0;  // decimal and numeric
    int32_t scale = 0;
};

struct BcpDateFormats {
    int32_t dateFormat = 0;  // 0 Auto, 1 mm/dd/yy, 2 dd/mm/yy, 3 yy/mm/dd
    int32_t timeFormat = 0;  // 0 and 3 hh:mm:ss:mmm, 1 hh:mm, 2 hh:mm:ss
    // The 1-based month of an upper-case month name, 0 when none; null: the
    // English names.
    std::function<int(const std::string&)> monthIndex;
};

// True for the types a text export writes and a text import converts.
bool IsBcpConvertibleType(int32_t typeCode);

// Converts `field` (not empty) in place; 0 on success, else the message id
// (the field is then "NULL").
uint32_t ConvertBcpField(std::string& field, const BcpFieldType& type, const BcpDateFormats& formats);

// The date and time part alone: the literal's text without quotes
// ("10-31-1997 14:05:00"); 0 or kBcpDatetime.
uint32_t ConvertBcpDate(const std::string& field, const BcpDateFormats& formats, std::string& out);
