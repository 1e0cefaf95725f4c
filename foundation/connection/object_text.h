// Object texts of the program: the checksum of a text and the line that
// stands for a missing one (the pieces are read in the connectivity layer).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sqlbridge/object_text.h"

using gantry::sql::LineEndNormaliser;

// The XOR of the text read as big-endian 32-bit words, zero-padded: byte i
// goes into lane i mod 4, lane 0 is the high byte. "abc" gives 0x61626300.
uint32_t TextChecksumOf(std::string_view text);

extern const char* const kNoTextAvailable;  // "/* No text available for this object */\r\n"
