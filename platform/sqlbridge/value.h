// Values as they travel above the wire: a column description and the bytes of
// one value in the layout of dbgetcoldata, with the conversions every call
// shares (dbscanf, dbconvertdata, bulk copy).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sqlbridge/sqlbridge.h"

namespace sqlbridge {

struct ColumnInfo {
    std::string name;
    int32_t type = SQLB_VARCHAR;
    int32_t maxLength = 255;
    int32_t precision = 0;
    int32_t scale = 0;
    bool nullable = true;
};

struct Cell {
    bool isNull = true;
    std::string data;  // layout of dbgetcoldata
};

using Row = std::vector<Cell>;

// Cells of the common types.
Cell NullCell();
Cell IntCell(int32_t type, int64_t value);  // SQLB_INT1/2/4, SQLB_BIT
Cell TextCell(const std::string& text);
Cell DateCell(const SQLB_DATE& date);
Cell FloatCell(int32_t type, double value);  // SQLB_FLT8, SQLB_REAL
Cell MoneyCell(int32_t type, int64_t tenThousandths);

bool IsCharType(int32_t type);
bool IsIntType(int32_t type);
bool IsKnownType(int32_t type);
// The fixed length of a type's value, 0 for variable-length types.
int32_t FixedLength(int32_t type);

bool IsNumberType(int32_t type);  // integer, float, money, numeric
// Whether the bytes are a value of the type: the type's own length (one of
// them for the nullable types), a date in range.
bool IsValidValue(int32_t type, const std::string& data);

// Conversions of one value (type, bytes). Each fails (nullopt) when the value
// cannot be represented.
// ToText gives money with two decimals and float with 15 significant
// digits, as the rows a reader shows; ToExactText keeps every digit (money
// with four decimals, float with 17 significant digits, real with 9), so that
// the text reads back as the same value.
std::optional<std::string> ToText(int32_t type, const std::string& data);
std::optional<std::string> ToExactText(int32_t type, const std::string& data);
std::optional<int64_t> ToInteger(int32_t type, const std::string& data);
std::optional<double> ToFloat(int32_t type, const std::string& data);
std::optional<SQLB_DATE> ToDate(int32_t type, const std::string& data);

// Builds the bytes of `type` from a text (as a server reads a literal).
std::optional<std::string> FromText(int32_t type, const std::string& text, int32_t precision = 18,
                                    int32_t scale = 0);

// Converts between types; nullopt when it cannot.
std::optional<std::string> Convert(int32_t srcType, const std::string& data, int32_t destType);

}  // namespace sqlbridge
