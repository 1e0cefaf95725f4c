/*
 * Reads and writes the single values of a profile file; readers answer false on failure, and
 * callers must keep the order of the layout.
 */
#include "bcp/bpf_format.h"

#include <algorithm>

#include "foundation/catalogue/stored_format.h"
#include "foundation/core/checked_file.h"

namespace bpf {

bool ReadFlag(CCheckedFile& file, int version, int32_t& value) {
    return ReadStoredInt(file, version, value);
}

void WriteFlag(CCheckedFile& file, int32_t value) {
    file.WriteInt32(value);
}

bool ReadU16(CCheckedFile& file, uint32_t& value) {
    int16_t raw = 0;
    const bool ok = file.ReadInt16(raw);
    // The cast drops the sign: a stored 0xFFFF is read as -1 and becomes 65535, where a direct
    // conversion to uint32_t would give 4294967295.
    value = static_cast<uint16_t>(raw);
    return ok;
}

void WriteU16(CCheckedFile& file, uint32_t value) {
    file.WriteInt16(static_cast<int16_t>(static_cast<uint16_t>(value)));
}

bool ReadText(CCheckedFile& file, std::string& text, int32_t limit) {
    bool cut = false;
    return file.ReadString(text, limit, &cut) >= 0 && !cut;
}

bool ReadPath(CCheckedFile& file, std::string& path, int32_t limit) {
    if (!ReadText(file, path, limit)) {
        return false;
    }
    std::replace(path.begin(), path.end(), '\\', '/');
    return true;
}

}  // namespace bpf
