// The native bulk-copy file reader: any bytes give rows or a clean refusal;
// every value it lets through converts without fault, and rows written back
// read back the same.
#include <cstdio>
#include <vector>

#include "fuzz_check.h"
#include "sqlbridge/native_file.h"
#include "sqlbridge/value.h"

using namespace sqlbridge;

namespace {

// Closes the handle on every return path of the target; a null handle from a failed tmpfile is
// skipped.
struct File {
    std::FILE* f;
    ~File() {
        if (f) std::fclose(f);
    }
};

// True only when Next reports the end with 0 inside 10000 calls, so at most 9999 rows pass. A
// refused header, a negative result or a longer file gives false, possibly with rows already
// collected.
bool ReadAll(std::FILE* f, std::vector<ColumnInfo>& columns, std::vector<Row>& rows) {
    NativeReader reader(f);
    std::string error;
    if (!reader.Header(columns, error)) return false;
    Row row;
    for (int i = 0; i < 10000; ++i) {
        const int r = reader.Next(row, error);
        if (r <= 0) return r == 0;
        // The callers index columns by a row's position, so both must have the same width.
        FUZZ_CHECK(row.size() == columns.size());
        rows.push_back(row);
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    File in{std::tmpfile()};
    if (!in.f) return 0;
    std::fwrite(data, 1, size, in.f);
    std::rewind(in.f);
    std::vector<ColumnInfo> columns;
    std::vector<Row> rows;
    // From here on the input was read to its end, so every later check must hold.
    if (!ReadAll(in.f, columns, rows)) return 0;
    for (const Row& row : rows)
        for (size_t i = 0; i < row.size(); ++i) {
            if (row[i].isNull || !IsValidValue(columns[i].type, row[i].data)) continue;
            // The text and the value converted back from it are dropped: a conversion may decline,
            // but it must not fault.
            auto text = Convert(columns[i].type, row[i].data, SQLB_VARCHAR);
            if (text) Convert(SQLB_VARCHAR, *text, columns[i].type);
            for (int32_t to : {SQLB_INT4, SQLB_FLT8, SQLB_REAL, SQLB_MONEY, SQLB_MONEY4, SQLB_DATETIME,
                               SQLB_DATETIME4, SQLB_NUMERIC, SQLB_BIT, SQLB_INT1}) {
                auto converted = Convert(columns[i].type, row[i].data, to);
                // A type whose FixedLength is not positive has no size to check.
                if (converted && FixedLength(to) > 0)
                    FUZZ_CHECK(converted->size() == static_cast<size_t>(FixedLength(to)));
            }
        }
    // Written back, the same rows come again.
    File out{std::tmpfile()};
    if (!out.f) return 0;
    NativeWriter writer(out.f);
    FUZZ_CHECK(writer.Header(columns));
    for (const Row& row : rows) FUZZ_CHECK(writer.Write(row));
    FUZZ_CHECK(writer.End());
    // Writing leaves the position at the end, so the stream is rewound before it is read.
    std::rewind(out.f);
    std::vector<ColumnInfo> again;
    std::vector<Row> rowsAgain;
    FUZZ_CHECK(ReadAll(out.f, again, rowsAgain));
    // Equal counts are checked first because the loops below index both results.
    FUZZ_CHECK(again.size() == columns.size() && rowsAgain.size() == rows.size());
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t i = 0; i < columns.size(); ++i)
            FUZZ_CHECK(rows[r][i].isNull == rowsAgain[r][i].isNull &&
                       rows[r][i].data == rowsAgain[r][i].data);
    return 0;
}
