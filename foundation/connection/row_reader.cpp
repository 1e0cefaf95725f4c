/*
 * Reads columns of the current row through the library's own type information, so callers need not
 * know the column types. ReadTextRows builds on ColumnText and walks the result sets in order,
 * reading each one's rows before asking for the next.
 */
#include "foundation/connection/row_reader.h"

int32_t ColumnNumber(DBHANDLE h, int32_t column, int32_t null) {
    const void* data = dbgetcoldata(h, column);
    if (data == nullptr) return null;
    int32_t type = 0;
    dbgetcolinfo(h, column, nullptr, &type);
    int32_t value = 0;
    // A negative result means the conversion failed, so the caller's null value stands in for the
    // number.
    if (dbconvertdata(h, type, data, dbgetcollen(h, column), SQLB_INT4, &value, -1) < 0) return null;
    return value;
}

std::string ColumnText(DBHANDLE h, int32_t column) {
    const void* data = dbgetcoldata(h, column);
    if (data == nullptr) return {};
    const int32_t length = dbgetcollen(h, column);
    const std::size_t bytes = length > 0 ? static_cast<std::size_t>(length) : 0;
    int32_t type = 0;
    dbgetcolinfo(h, column, nullptr, &type);
    if (type == SQLB_CHAR || type == SQLB_VARCHAR || type == SQLB_TEXT)
        return std::string(static_cast<const char*>(data), bytes);
    // Room for the text form of a non-character value: 8 bytes of data get 8 * 4 + 64 = 96
    // characters.
    std::string text(bytes * 4 + 64, '\0');
    const int32_t n =
        dbconvertdata(h, type, data, length, SQLB_CHAR, text.data(), static_cast<int32_t>(text.size()));
    // Cuts the buffer to the converted length; a failed conversion gives an empty text.
    text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return text;
}

std::vector<std::vector<std::string>> ReadTextRows(DBHANDLE h) {
    std::vector<std::vector<std::string>> rows;
    while (dbgetresult(h, 0) == 1) {
        const int columns = dbgetnumcols(h);
        // -1 is the library's code for a regular row; any other value ends this result set.
        while (dbgetnextrow(h, 0) == -1) {
            std::vector<std::string> row;
            for (int32_t c = 1; c <= columns; ++c) row.push_back(ColumnText(h, c));
            rows.push_back(std::move(row));
        }
    }
    return rows;
}
