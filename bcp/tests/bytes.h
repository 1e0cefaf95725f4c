// Builds the bytes of a stored file field by field, little-endian, for
// comparing with what the writers produce and for feeding the readers.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace bcptest {

class Bytes {
public:
    Bytes& I16(int32_t v) {
        bytes_ += static_cast<char>(v & 0xFF);
        bytes_ += static_cast<char>((v >> 8) & 0xFF);
        return *this;
    }
    Bytes& I32(int64_t v) {
        for (int i = 0; i < 4; ++i) bytes_ += static_cast<char>((v >> (8 * i)) & 0xFF);
        return *this;
    }
    Bytes& F64(double v) {
        uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        for (int i = 0; i < 8; ++i) bytes_ += static_cast<char>((bits >> (8 * i)) & 0xFF);
        return *this;
    }
    Bytes& Str(const std::string& text) {
        bytes_ += text;
        bytes_ += '\0';
        return *this;
    }
    Bytes& Raw(const std::string& raw) {
        bytes_ += raw;
        return *this;
    }
    // A flag of a file of `version`: 32 bits from 0x3600, else 16.
    Bytes& Flag(int version, int32_t v) { return version >= 0x3600 ? I32(v) : I16(v); }
    const std::string& str() const { return bytes_; }

private:
    std::string bytes_;
};

inline const std::string kBpfHeader = std::string("TX-Stager: BCP Profile, (c) KELM S.A.\r\n\x1A", 40);

}  // namespace bcptest
