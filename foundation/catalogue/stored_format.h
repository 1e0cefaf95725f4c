// Shared rules of the catalogue records stored in release and BCP profiles.
//
// The containers carry a 16-bit file version in their header and hand it to
// the record readers, which take every older layout:
//
//   version   what changed
//   0x3101    object records store their archive version
//   0x3501    object records store name and owner apart, and the creation
//             date; columns store their numeric and string constants
//   0x3502    twelve kind states instead of eleven; kind lists store the
//             consider-tables flag
//   0x3600    32-bit ints (states, counts, choices, flags) instead of 16-bit
//   0x3601    object records store text size and checksum
//   0x3602    tables store their sub-items
//   0x3603    rules and defaults store their sub-items
//
// Integers are little-endian; strings are their bytes and one NUL.
// The writers always write the newest layout.
#pragma once

#include <cstdint>
#include <string>

class CCheckedFile;

namespace StoredVersion {
constexpr int kArchiveVersions = 0x3101;
constexpr int kSplitNames = 0x3501;
constexpr int kTwelveKinds = 0x3502;
constexpr int kWideInts = 0x3600;
constexpr int kTextSize = 0x3601;
constexpr int kTableSubItems = 0x3602;
constexpr int kBindingSubItems = 0x3603;
constexpr int kCurrent = 0x3603;
}  // namespace StoredVersion

// An "int" field: i32 from 0x3600, else i16 sign-extended. False (value 0)
// when the file ends inside it or is in error.
bool ReadStoredInt(CCheckedFile& file, int version, int32_t& value);
// A count: as ReadStoredInt, and false as well for a negative count.
bool ReadStoredCount(CCheckedFile& file, int version, int32_t& count);
// A string of at most limit - 1 characters; a longer one is cut and the rest
// skipped. False when the file ends before the NUL or is in error.
bool ReadStoredString(CCheckedFile& file, std::string& text, int32_t limit);
