// The BCP profile file (.bpf): little-endian binary, strings stored as their
// bytes and one NUL. A string limit counts the NUL. "Flag" is an i32 from
// version 0x3600 on and an i16 (sign-extended) before. Files are written as
// version 0x3601 and read in every older layout.
//
//   header   offset size
//            0      40   kHeaderText (CR, LF, 0x1A at its end; no NUL)
//            40     2    version, u16
//            42     str  date text (32), then description (512)
//                   2    job count, u16
//   job      i16 type (1 native import, 2 text import, 3 native export,
//            4 text export), i16 creation flags, database (32),
//            "owner.table" (32), i32 rows, directory (260), file (256),
//            i32 size, i32 file time (from 0x3601), flag enabled,
//            flag selected, the options, u16 column count, the columns
//   options  i32 first row, i32 last row, error file (260), then
//            native: i32 batch size, i16 maximum errors
//            text:   line separator (32), field separator (32), flag date
//                    format, flag time format, flag NULL as text, i32
//                    identity offset, i32 identity increment (from 0x3501,
//                    else 1), flag stop on error, i16 field count, i32 rows
//                    found, preview (32700)
//   column   the column record of the catalogue (bcp_column.h)
//
// Paths are stored with "/"; a "\" read from a file becomes "/".
#pragma once

#include <cstdint>
#include <string>

class CCheckedFile;

namespace bpf {

inline constexpr char kHeaderText[] = "TX-Stager: BCP Profile, (c) KELM S.A.\r\n\x1A";
inline constexpr std::size_t kHeaderSize = 40;
static_assert(sizeof kHeaderText - 1 == kHeaderSize);

inline constexpr uint16_t kVersion = 0x3601;
inline constexpr uint32_t kMaxCount = 0xFFFF;  // jobs, columns

// Reader limits, the NUL counted.
inline constexpr int32_t kDateTextLimit = 32;
inline constexpr int32_t kDescriptionLimit = 512;
inline constexpr int32_t kDatabaseLimit = 32;
inline constexpr int32_t kTableLimit = 32;
inline constexpr int32_t kDirectoryLimit = 260;
inline constexpr int32_t kFileLimit = 256;
inline constexpr int32_t kErrorFileLimit = 260;
inline constexpr int32_t kSeparatorLimit = 32;
inline constexpr int32_t kPreviewLimit = 32700;

// Version rules. Flags follow the stored-int rule of the catalogue records
// (foundation/catalogue/stored_format.h).
inline bool HasIdentityIncrement(int version) {
    return version > 0x3500;
}
inline bool HasFileTime(int version) {
    return version >= 0x3601;
}

// A flag of the version's width (ReadStoredInt); false when the file is in error.
bool ReadFlag(CCheckedFile& file, int version, int32_t& value);
void WriteFlag(CCheckedFile& file, int32_t value);  // always the newest width

bool ReadU16(CCheckedFile& file, uint32_t& value);
void WriteU16(CCheckedFile& file, uint32_t value);

// A string that must end within its limit: false when the file is in error
// or the stored string was longer (the file then counts as damaged).
bool ReadText(CCheckedFile& file, std::string& text, int32_t limit);
// The same for a path, with "\" read as "/".
bool ReadPath(CCheckedFile& file, std::string& path, int32_t limit);

// Whether a text can be stored under a limit: no NUL inside, and room for
// the NUL that ends it.
inline bool Fits(const std::string& text, int32_t limit) {
    return text.size() < static_cast<std::size_t>(limit) && text.find('\0') == std::string::npos;
}

}  // namespace bpf
