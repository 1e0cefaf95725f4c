// Reading result columns whole, for rows whose texts have no fixed size.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sqlbridge/sqlbridge.h"

// The value of column n (from 1) of the current row as text: the bytes of a
// character column, the text form of any other; "" for NULL.
std::string ColumnText(DBHANDLE handle, int32_t column);
// The value of column n of the current row as a number; `null` when NULL or
// not a number.
int32_t ColumnNumber(DBHANDLE handle, int32_t column, int32_t null = -1);

// Every row of every result set of the request sent last, each column as text.
std::vector<std::vector<std::string>> ReadTextRows(DBHANDLE handle);
