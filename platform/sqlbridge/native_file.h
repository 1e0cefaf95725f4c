// The native data file of bulk copy, shared by both backends:
//   "GANTRYBCP" CR LF 0x1A, u16 format version (1), u16 column count,
//   per column: i32 type code, i32 maximum length, u8 name length, name;
//   per row: u8 1, then per column u32 length (0xFFFFFFFF for NULL) and the
//   value's bytes (layout of dbgetcoldata); u8 0 ends the rows.
// Every length and count is checked on reading.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "sqlbridge/value.h"

namespace sqlbridge {

class NativeWriter {
public:
    explicit NativeWriter(std::FILE* file) : file_(file) {}
    bool Header(const std::vector<ColumnInfo>& columns);
    bool Write(const Row& row);
    bool End();

private:
    std::FILE* file_;
};

class NativeReader {
public:
    explicit NativeReader(std::FILE* file) : file_(file) {}
    // false with `error` set when the file is not a native data file.
    bool Header(std::vector<ColumnInfo>& columns, std::string& error);
    // 1 a row was read, 0 the end marker, -1 a damaged file (`error` set).
    int Next(Row& row, std::string& error);

private:
    std::FILE* file_;
    size_t columns_ = 0;
};

}  // namespace sqlbridge
