#include "foundation/catalogue/stored_format.h"

#include "foundation/core/checked_file.h"

bool ReadStoredInt(CCheckedFile& file, int version, int32_t& value) {
    return version >= StoredVersion::kWideInts ? file.ReadInt32(value) : file.ReadShort(value);
}

bool ReadStoredCount(CCheckedFile& file, int version, int32_t& count) {
    return ReadStoredInt(file, version, count) && count >= 0;
}

bool ReadStoredString(CCheckedFile& file, std::string& text, int32_t limit) {
    return file.ReadString(text, limit) >= 0;
}
