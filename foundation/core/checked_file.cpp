/*
 * Wraps a stdio stream whose failures are remembered in error_, so callers can chain many writes
 * or reads and test once. Text values are formatted, counted by CountAndWrite and sent through the
 * virtual WriteString; binary values are split into bytes and go through WriteBytes. Both paths
 * end in WriteRaw, which shows one message and sets the flag at the first failure. Reads set the
 * flag without a message. Only Close clears it, and it also empties the file name, which makes the
 * next writing Open check the free space again.
 */
#include "foundation/core/checked_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>

#include "foundation/core/app_message.h"
#include "winapi/diskspace.h"
#include "winapi/prompt.h"

const char* const kWriteErrorMessage =
    "Cannot write into the file %s.\nThe target drive may be full\nor you may not have the right to access "
    "it.";
const char* const kCloseErrorMessage =
    "The file %s cannot closed properly.\nThe target drive may be damaged.";

namespace {

// Adds in 64 bits and stops at INT32_MAX instead of wrapping: 2147483640 plus 10 gives 2147483647.
int32_t AddCount(int32_t count, std::size_t size) {
    const int64_t sum = static_cast<int64_t>(count) + static_cast<int64_t>(size);
    return sum > INT32_MAX ? INT32_MAX : static_cast<int32_t>(sum);
}

std::string Formatted(const char* format, auto value) {
    // 64 bytes are enough for the values passed here. The longest is the largest float as "%f":
    // sign, 39 digits, point and 6 decimals, 47 characters.
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

CCheckedFile::~CCheckedFile() {
    if (file_ != nullptr) {
        // A virtual call in a destructor runs this class's own Close, not an override in a derived
        // class.
        Close();
    }
}

bool CCheckedFile::CheckFreeSpace(const std::string& path) {
    freeSpace_ = winapi::GetFreeDiskSpace(path.c_str());
    if (freeSpace_ == kSpaceUnknown) {
        return true;  // a failed query never blocks an open
    }
    if (freeSpace_ == 0) {
        AppMessageBox("The drive selected for the file:\n" + path +
                          "\nis out of free space !\nPlease choose a different target drive.",
                      MB_OK);
        return false;
    }
    if (freeSpace_ < kLowSpaceLimit) {
        return AppMessageBox(
                   "The drive selected for the file:\n" + path +
                       "\nis almost out of free space.\nDo you want to continue with this target drive ?",
                   MB_OKCANCEL) != IDCANCEL;
    }
    return true;
}

int CCheckedFile::Open(const std::string& path, uint32_t flags, bool showError) {
    flags |= typeBinary;
    // The low two bits hold the access mode. A value of 3 matches neither writing mode and opens
    // read-only.
    const uint32_t access = flags & 0x3;
    const bool writes = access == modeWrite || access == modeReadWrite;
    if (file_ != nullptr) {
        // Closes the stream directly instead of through Close(), so the name, the byte count and
        // the error flag survive a reopen. The name kept here also skips the free space check
        // below.
        if (std::fclose(file_) != 0) {
            AppMessageBox(FormatText(kCloseErrorMessage, fileName_.c_str()), MB_OK);
        }
        file_ = nullptr;
    }
    if (fileName_.empty() && writes && !CheckFreeSpace(path)) {
        // A refusal for lack of space returns 0 without setting the error flag.
        return 0;
    }

    int openFlags = access == modeWrite ? O_WRONLY : access == modeReadWrite ? O_RDWR : O_RDONLY;
    if ((flags & modeCreate) != 0) {
        openFlags |= O_CREAT;
        // Truncation needs create and write access together. Creating with read access makes a
        // missing file but keeps the content of an existing one.
        if ((flags & modeNoTruncate) == 0 && writes) {
            openFlags |= O_TRUNC;
        }
    }
    const int fd = ::open(path.c_str(), openFlags | O_CLOEXEC, 0666);
    // fdopen does not truncate, even with "wb"; the O_TRUNC flag above alone decides that. The
    // mode must agree with the access the descriptor was opened with.
    const char* mode = access == modeWrite ? "wb" : access == modeReadWrite ? "r+b" : "rb";
    std::FILE* file = fd >= 0 ? ::fdopen(fd, mode) : nullptr;
    if (file == nullptr) {
        // The descriptor exists but fdopen failed, so no stream owns it and it must be closed
        // here.
        if (fd >= 0) {
            ::close(fd);
        }
        if (showError) {
            AppMessageBox("ERROR:\nUnable to open file: " + path, MB_OK);
        }
        error_ = 1;
        return 0;
    }
    file_ = file;
    fileName_ = path;
    return 1;
}

bool CCheckedFile::WriteRaw(const void* data, std::size_t size) {
    if (error_ != 0) {
        return false;
    }
    // A missing file counts as a write failure. With size 0 fwrite is skipped, but an error
    // already on the stream is still noticed.
    if (file_ == nullptr || (size > 0 && std::fwrite(data, 1, size, file_) != size) ||
        std::ferror(file_) != 0) {
        ShowWriteError();
        return false;
    }
    return true;
}

void CCheckedFile::ShowWriteError() {
    AppMessageBox(FormatText(kWriteErrorMessage, fileName_.c_str()), MB_OK);
    // Set after the message, so later writes return early and the user sees one box, not one per
    // write.
    error_ = 1;
}

void CCheckedFile::WriteString(const char* text) {
    if (error_ != 0 || text == nullptr) {
        return;
    }
    WriteRaw(text, std::strlen(text));
}

void CCheckedFile::Flush() {
    if (error_ != 0) {
        return;
    }
    if (file_ == nullptr || std::fflush(file_) != 0) {
        ShowWriteError();
    }
}

void CCheckedFile::Close() {
    if (file_ != nullptr) {
        // A stream already in error failed to write: its data is lost either way.
        const bool failed = std::fclose(file_) != 0;
        // The stream is gone even when fclose fails, so the pointer must be dropped in either
        // case.
        file_ = nullptr;
        // After an earlier error the user has already been told, or the caller can see the flag,
        // so no second box appears.
        if (failed && error_ == 0) {
            AppMessageBox(FormatText(kCloseErrorMessage, fileName_.c_str()), MB_OK);
        }
    }
    freeSpace_ = 0;
    byteCount_ = 0;
    fileName_.clear();
    error_ = 0;
}

void CCheckedFile::CountAndWrite(const std::string& text) {
    if (error_ != 0) {
        return;
    }
    // The length is added before the write is tried, so text that then fails is included in the
    // count. WriteBytes counts only what was written.
    byteCount_ = AddCount(byteCount_, text.size());
    WriteString(text.c_str());
}

CCheckedFile& CCheckedFile::WriteText(const char* text) {
    if (text != nullptr) {
        CountAndWrite(text);
    }
    return *this;
}

CCheckedFile& CCheckedFile::WriteChar(char c) {
    if (error_ == 0) {
        // A NUL character is written as the byte it is.
        byteCount_ = AddCount(byteCount_, 1);
        WriteRaw(&c, 1);
    }
    return *this;
}

CCheckedFile& CCheckedFile::WriteByte(uint32_t value) {
    // The mask keeps the low 8 bits: 300 is written as "44".
    CountAndWrite(Formatted("%u", value & 0xFFu));
    return *this;
}

CCheckedFile& CCheckedFile::WriteShort(int16_t value) {
    CountAndWrite(Formatted("%d", static_cast<int>(value)));
    return *this;
}

CCheckedFile& CCheckedFile::WriteUShort(uint32_t value) {
    // The mask keeps the low 16 bits: 70000 is written as "4464".
    CountAndWrite(Formatted("%u", value & 0xFFFFu));
    return *this;
}

CCheckedFile& CCheckedFile::WriteLong(int32_t value) {
    CountAndWrite(Formatted("%ld", static_cast<long>(value)));
    return *this;
}

CCheckedFile& CCheckedFile::WriteULong(uint32_t value) {
    CountAndWrite(Formatted("%u", value));
    return *this;
}

CCheckedFile& CCheckedFile::WriteFloat(float value) {
    CountAndWrite(Formatted("%f", static_cast<double>(value)));
    return *this;
}

CCheckedFile& CCheckedFile::WriteDouble(double value) {
    // "%lf" of a large value can be long; format in a buffer of its size.
    const int length = std::snprintf(nullptr, 0, "%lf", value);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    // The size passed includes the terminating NUL, which lands on the string's own terminator.
    std::snprintf(text.data(), text.size() + 1, "%lf", value);
    CountAndWrite(text);
    return *this;
}

CCheckedFile& CCheckedFile::WriteBytes(const void* data, std::size_t size) {
    if (error_ == 0 && WriteRaw(data, size)) {
        byteCount_ = AddCount(byteCount_, size);
    }
    return *this;
}

CCheckedFile& CCheckedFile::WriteInt16(int16_t value) {
    // Unsigned arithmetic makes the shifts well defined for negative values: -2 becomes 0xFFFE and
    // is written as FE FF.
    const auto u = static_cast<uint16_t>(value);
    const unsigned char bytes[2] = {static_cast<unsigned char>(u & 0xFF), static_cast<unsigned char>(u >> 8)};
    return WriteBytes(bytes, sizeof bytes);
}

CCheckedFile& CCheckedFile::WriteInt32(int32_t value) {
    const auto u = static_cast<uint32_t>(value);
    const unsigned char bytes[4] = {
        static_cast<unsigned char>(u & 0xFF), static_cast<unsigned char>((u >> 8) & 0xFF),
        static_cast<unsigned char>((u >> 16) & 0xFF), static_cast<unsigned char>(u >> 24)};
    return WriteBytes(bytes, sizeof bytes);
}

CCheckedFile& CCheckedFile::WriteFloat64(double value) {
    uint64_t bits = 0;
    // Copies the bit pattern of the double, so that shifting fixes the byte order on any host.
    std::memcpy(&bits, &value, sizeof bits);
    unsigned char bytes[8];
    for (int i = 0; i < 8; ++i) {
        bytes[i] = static_cast<unsigned char>((bits >> (8 * i)) & 0xFF);
    }
    return WriteBytes(bytes, sizeof bytes);
}

CCheckedFile& CCheckedFile::WriteStringZ(const std::string& text) {
    // The string ends at its first NUL, as it is read back.
    const std::size_t length = std::strlen(text.c_str());
    WriteBytes(text.c_str(), length);
    // The literal "" holds exactly one byte, its NUL. If writing the text failed, the flag makes
    // this call do nothing.
    return WriteBytes("", 1);
}

bool CCheckedFile::ReadRaw(void* data, std::size_t size) {
    if (error_ != 0) {
        return false;
    }
    // A short read is an error here, since a fixed-size value cannot be used in part. ReadSome
    // treats the same case as the end of the file.
    if (file_ == nullptr || std::fread(data, 1, size, file_) != size) {
        error_ = 1;
        return false;
    }
    return true;
}

bool CCheckedFile::ReadBytes(void* data, std::size_t size) {
    return ReadRaw(data, size);
}

int64_t CCheckedFile::ReadSome(void* data, std::size_t size) {
    if (error_ != 0) {
        return -1;
    }
    if (file_ == nullptr) {
        error_ = 1;
        return -1;
    }
    const std::size_t got = std::fread(data, 1, size, file_);
    // A short count alone means the end of the file; only ferror tells a real failure apart.
    if (got < size && std::ferror(file_) != 0) {
        error_ = 1;
        return -1;
    }
    return static_cast<int64_t>(got);
}

bool CCheckedFile::ReadInt16(int16_t& value) {
    value = 0;
    unsigned char bytes[2];
    if (!ReadRaw(bytes, sizeof bytes)) {
        return false;
    }
    // Going through uint16_t and then int16_t restores the sign: bytes FE FF give 65534, then -2.
    value = static_cast<int16_t>(static_cast<uint16_t>(bytes[0] | (bytes[1] << 8)));
    return true;
}

bool CCheckedFile::ReadShort(int32_t& value) {
    int16_t shortValue = 0;
    const bool ok = ReadInt16(shortValue);
    value = shortValue;
    return ok;
}

bool CCheckedFile::ReadInt32(int32_t& value) {
    value = 0;
    unsigned char bytes[4];
    if (!ReadRaw(bytes, sizeof bytes)) {
        return false;
    }
    // Each byte is widened to unsigned before shifting. As a signed int, a top byte of 0x80 or
    // more shifted by 24 would not fit.
    value = static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
                                 (static_cast<uint32_t>(bytes[2]) << 16) |
                                 (static_cast<uint32_t>(bytes[3]) << 24));
    return true;
}

bool CCheckedFile::ReadFloat64(double& value) {
    value = 0.0;
    unsigned char bytes[8];
    if (!ReadRaw(bytes, sizeof bytes)) {
        return false;
    }
    uint64_t bits = 0;
    // Starts at the last byte, the most significant one, and undoes the order of WriteFloat64.
    for (int i = 7; i >= 0; --i) {
        bits = (bits << 8) | bytes[i];
    }
    std::memcpy(&value, &bits, sizeof value);
    return true;
}

int32_t CCheckedFile::ReadString(std::string& text, int32_t limit, bool* cut) {
    text.clear();
    if (cut != nullptr) {
        *cut = false;
    }
    if (error_ != 0) {
        return -1;
    }
    if (file_ == nullptr) {
        error_ = 1;
        return -1;
    }
    // One place is reserved for the NUL. With limit 4 a stored "abcdef" gives "abc", returns 3 and
    // sets `cut`; a limit of 1 or less keeps nothing.
    const std::size_t keep = limit > 1 ? static_cast<std::size_t>(limit - 1) : 0;
    for (;;) {
        const int c = std::fgetc(file_);
        if (c == EOF) {
            // The file ended before the NUL, so the part already read is dropped and not passed
            // off as a whole string.
            error_ = 1;
            text.clear();
            return -1;
        }
        if (c == '\0') {
            break;
        }
        if (text.size() < keep) {
            text.push_back(static_cast<char>(c));
        } else if (cut != nullptr) {
            *cut = true;
        }
    }
    return static_cast<int32_t>(text.size());
}

// Does nothing when no file is open.
void CCheckedFile::SeekToEnd() {
    if (file_ != nullptr) {
        std::fseek(file_, 0, SEEK_END);
    }
}
