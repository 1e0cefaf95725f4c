// Building the bytes of stored records by hand, and finding where two files
// of them first differ.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/scratch_folder.h"

class Bytes {
public:
    Bytes& I32(int32_t v) { return Put(static_cast<uint32_t>(v), 4); }
    Bytes& I16(int16_t v) { return Put(static_cast<uint16_t>(v), 2); }
    // An "int" of a version: i32 from 0x3600, else i16.
    Bytes& Int(int version, int32_t v) { return version >= 0x3600 ? I32(v) : I16(static_cast<int16_t>(v)); }
    Bytes& Str(const std::string& s) {
        data += s;
        data += '\0';
        return *this;
    }
    Bytes& F64(double v) {
        uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        return Put(bits, 8);
    }
    Bytes& Raw(const std::string& s) {
        data += s;
        return *this;
    }
    Bytes& Add(const Bytes& other) { return Raw(other.data); }

    std::string data;

private:
    Bytes& Put(uint64_t v, int n) {
        for (int i = 0; i < n; ++i) data += static_cast<char>((v >> (8 * i)) & 0xFF);
        return *this;
    }
};

// The scratch folder by its short name, for the tests that write these bytes
// to files.
using testsupport::ScratchFolder;

// "offset N: 0x.. != 0x.." for the first byte where two files differ.
inline std::string FirstDifference(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) {
            char text[64];
            std::snprintf(text, sizeof text, "offset %zu: 0x%02x != 0x%02x", i,
                          static_cast<unsigned char>(a[i]), static_cast<unsigned char>(b[i]));
            return text;
        }
    }
    return a.size() == b.size() ? "same"
                                : "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
}
