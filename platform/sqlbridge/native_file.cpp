/*
 * Moves rows between memory and a C stream that the caller supplies; neither class opens or closes
 * it. Integers go through the small Put and Get helpers byte by byte, so the layout does not
 * depend on the host's byte order. NativeWriter expects Header once, then Write for each row, then
 * End, and NativeReader takes the same path back with Header and repeated calls of Next. The
 * reader's Header keeps the column count, and Next relies on it to know how many values a row
 * holds, so it must succeed first.
 */
#include "sqlbridge/native_file.h"

#include <cstdint>
#include <cstring>

namespace sqlbridge {
namespace {

// The literal also carries a terminating NUL, which is not part of the signature: kMagicLength
// counts nine letters, CR, LF and 0x1A.
const char kMagic[] = "GANTRYBCP\r\n\x1a";
constexpr size_t kMagicLength = 12;
constexpr uint32_t kNull = 0xFFFFFFFFu;
constexpr uint32_t kMaxValue = 64u << 20;  // no single value of a table is larger

bool Put(std::FILE* f, const void* p, size_t n) {
    return n == 0 || std::fwrite(p, 1, n, f) == n;
}
bool PutU8(std::FILE* f, uint8_t v) {
    return Put(f, &v, 1);
}
bool PutU16(std::FILE* f, uint16_t v) {
    // Low byte first: 0x0102 is stored as 02 01.
    uint8_t b[2] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
    return Put(f, b, 2);
}
bool PutU32(std::FILE* f, uint32_t v) {
    uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                    static_cast<uint8_t>(v >> 24)};
    return Put(f, b, 4);
}

bool Get(std::FILE* f, void* p, size_t n) {
    return n == 0 || std::fread(p, 1, n, f) == n;
}
bool GetU8(std::FILE* f, uint8_t& v) {
    return Get(f, &v, 1);
}
bool GetU16(std::FILE* f, uint16_t& v) {
    uint8_t b[2];
    if (!Get(f, b, 2)) return false;
    v = static_cast<uint16_t>(b[0] | (b[1] << 8));
    return true;
}
bool GetU32(std::FILE* f, uint32_t& v) {
    uint8_t b[4];
    if (!Get(f, b, 4)) return false;
    // Each byte is widened to 32 unsigned bits before the shift; otherwise b[3] << 24 would work
    // on a signed int and could reach its sign bit.
    v = static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
        (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
    return true;
}

}  // namespace

bool NativeWriter::Header(const std::vector<ColumnInfo>& columns) {
    if (!Put(file_, kMagic, kMagicLength) || !PutU16(file_, 1) ||
        !PutU16(file_, static_cast<uint16_t>(columns.size())))
        return false;
    for (const ColumnInfo& c : columns) {
        // The length is stored in one byte, so a name is cut to 255 bytes.
        std::string name = c.name.substr(0, 255);
        if (!PutU32(file_, static_cast<uint32_t>(c.type)) ||
            !PutU32(file_, static_cast<uint32_t>(c.maxLength)) ||
            !PutU8(file_, static_cast<uint8_t>(name.size())) || !Put(file_, name.data(), name.size()))
            return false;
    }
    return true;
}

bool NativeWriter::Write(const Row& row) {
    if (!PutU8(file_, 1)) return false;
    for (const Cell& c : row) {
        // A NULL is its marker alone, while an empty value is length 0 with no bytes after it, so
        // the two stay distinct in the file.
        if (c.isNull) {
            if (!PutU32(file_, kNull)) return false;
        } else if (!PutU32(file_, static_cast<uint32_t>(c.data.size())) ||
                   !Put(file_, c.data.data(), c.data.size())) {
            return false;
        }
    }
    return true;
}

bool NativeWriter::End() {
    // Flushing here lets a write error held back by buffering show in the result.
    return PutU8(file_, 0) && std::fflush(file_) == 0;
}

bool NativeReader::Header(std::vector<ColumnInfo>& columns, std::string& error) {
    char magic[kMagicLength];
    uint16_t version = 0, count = 0;
    if (!Get(file_, magic, kMagicLength) || std::memcmp(magic, kMagic, kMagicLength) != 0) {
        error = "not a native data file";
        return false;
    }
    if (!GetU16(file_, version) || version != 1 || !GetU16(file_, count) || count == 0) {
        error = "unknown native data file version or no columns";
        return false;
    }
    columns.clear();
    for (uint16_t i = 0; i < count; ++i) {
        uint32_t type = 0, length = 0;
        uint8_t nameLength = 0;
        ColumnInfo c;
        if (!GetU32(file_, type) || !GetU32(file_, length) || !GetU8(file_, nameLength)) {
            error = "the column list is cut short";
            return false;
        }
        c.name.resize(nameLength);
        if (!Get(file_, c.name.data(), nameLength) || !IsKnownType(static_cast<int32_t>(type))) {
            error = "a column is damaged";
            return false;
        }
        c.type = static_cast<int32_t>(type);
        c.maxLength = static_cast<int32_t>(length);
        columns.push_back(c);
    }
    columns_ = columns.size();
    return true;
}

int NativeReader::Next(Row& row, std::string& error) {
    uint8_t marker = 0;
    // Running out of bytes is an error, not the end of the rows; otherwise a file cut between two
    // rows would pass as complete.
    if (!GetU8(file_, marker)) {
        error = "the file ends without its end marker";
        return -1;
    }
    if (marker == 0) return 0;
    if (marker != 1) {
        error = "a row marker is damaged";
        return -1;
    }
    // Resets what the previous row left behind; a NULL column then keeps its default cell.
    row.assign(columns_, Cell{});
    for (size_t i = 0; i < columns_; ++i) {
        uint32_t length = 0;
        if (!GetU32(file_, length)) {
            error = "a row is cut short";
            return -1;
        }
        if (length == kNull) continue;
        // Tested before the resize, so a damaged length cannot ask for up to 4 GB. The NULL marker
        // is above this limit too and must be sorted out first.
        if (length > kMaxValue) {
            error = "a value length is damaged";
            return -1;
        }
        row[i].isNull = false;
        row[i].data.resize(length);
        if (!Get(file_, row[i].data.data(), length)) {
            error = "a value is cut short";
            return -1;
        }
    }
    return 1;
}

}  // namespace sqlbridge
