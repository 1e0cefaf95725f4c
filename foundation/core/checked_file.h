// The file class of every script writer and profile and data-file reader and
// writer. It checks the free space of the target before the first open,
// reports write, flush and close failures in message boxes, and keeps a
// sticky error flag after which it writes and reads nothing more, so that a
// long writer can run on and test the flag once at the end.
//
// Text is written through the typed writers (formatted values); profile
// records use the binary readers and writers (little-endian integers, IEEE
// doubles, NUL-terminated strings).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

class CCheckedFile {
public:
    // Open flags.
    static constexpr uint32_t modeRead = 0x0000;
    static constexpr uint32_t modeWrite = 0x0001;
    static constexpr uint32_t modeReadWrite = 0x0002;
    static constexpr uint32_t modeCreate = 0x1000;  // create, truncating unless modeNoTruncate
    static constexpr uint32_t modeNoTruncate = 0x2000;
    static constexpr uint32_t typeText = 0x4000;  // accepted; files are always opened in binary mode
    static constexpr uint32_t typeBinary = 0x8000;

    // Below this many free bytes the user is asked whether to go on.
    static constexpr uint64_t kLowSpaceLimit = 102400;
    static constexpr uint64_t kSpaceUnknown = UINT64_MAX;

    CCheckedFile() = default;
    CCheckedFile(const CCheckedFile&) = delete;
    CCheckedFile& operator=(const CCheckedFile&) = delete;
    virtual ~CCheckedFile();

    // Opens `path`; 1 on success. Before the first open (while the file name
    // is empty) an open that writes checks the free space of the target:
    // none refuses the open with a message, little asks whether to go on. A
    // failed open shows "ERROR:\nUnable to open file: " and the path when
    // `showError` is set, sets the error flag and returns 0. A file still
    // open is closed first.
    int Open(const std::string& path, uint32_t flags, bool showError = true);
    bool IsOpen() const { return file_ != nullptr; }

    // Nothing while the error flag is set; a failure shows "Cannot write into
    // the file ..." and sets the flag.
    virtual void WriteString(const char* text);
    virtual void Flush();
    // Closes; a failure shows "The file ... cannot closed properly...". In
    // every case the free space and byte count become 0, the name empty and
    // the error flag 0.
    virtual void Close();

    // Typed text writers: nothing while the error flag is set, else the value
    // formatted, its length added to the byte count.
    CCheckedFile& WriteText(const char* text);
    CCheckedFile& WriteText(const std::string& text) { return WriteText(text.c_str()); }
    CCheckedFile& WriteChar(char c);            // "%c"
    CCheckedFile& WriteByte(uint32_t value);    // "%d" of the low 8 bits, unsigned
    CCheckedFile& WriteShort(int16_t value);    // "%d"
    CCheckedFile& WriteUShort(uint32_t value);  // "%u" of the low 16 bits
    CCheckedFile& WriteLong(int32_t value);     // "%ld"
    CCheckedFile& WriteULong(uint32_t value);   // "%u"
    CCheckedFile& WriteFloat(float value);      // "%f"
    CCheckedFile& WriteDouble(double value);    // "%lf"

    // Binary writers: little-endian integers, 8-byte IEEE doubles, and
    // strings as their bytes and one NUL; nothing while the error flag is set.
    CCheckedFile& WriteInt16(int16_t value);
    CCheckedFile& WriteInt32(int32_t value);
    CCheckedFile& WriteFloat64(double value);
    CCheckedFile& WriteStringZ(const std::string& text);
    CCheckedFile& WriteBytes(const void* data, std::size_t size);

    // Binary readers. Each returns false at once while the error flag is set.
    // A short read (the file ends inside the value) or a read failure sets
    // the error flag, leaves the value 0 and returns false.
    bool ReadShort(int32_t& value);  // a 16-bit value, sign-extended
    bool ReadInt16(int16_t& value);
    bool ReadInt32(int32_t& value);
    bool ReadFloat64(double& value);
    bool ReadBytes(void* data, std::size_t size);
    // Up to `size` bytes for readers that take a file in pieces: the count
    // read, fewer (0 included) at the end of the file; -1 with the error flag
    // set on a read failure, -1 at once while the flag is set.
    int64_t ReadSome(void* data, std::size_t size);
    // A NUL-terminated string: at most `limit` bytes are kept (the NUL counts,
    // so at most limit - 1 characters); the bytes of a longer string up to its
    // NUL are skipped, so that the next field is read from its place. Returns
    // the length of the string; -1 while the error flag is set, and -1 with
    // the flag set when the file ends before the NUL. When `cut` is given it
    // tells whether bytes were skipped (the stored string was too long).
    int32_t ReadString(std::string& text, int32_t limit, bool* cut = nullptr);

    // Positions at the end of the file.
    void SeekToEnd();

    bool HasError() const { return error_ != 0; }
    int32_t GetError() const { return error_; }
    uint64_t GetFreeSpace() const { return freeSpace_; }
    int32_t GetByteCount() const { return byteCount_; }
    const std::string& GetFileName() const { return fileName_; }

private:
    bool CheckFreeSpace(const std::string& path);
    bool WriteRaw(const void* data, std::size_t size);
    bool ReadRaw(void* data, std::size_t size);
    void CountAndWrite(const std::string& text);
    void ShowWriteError();

    int32_t error_ = 0;
    uint64_t freeSpace_ = 0;
    int32_t byteCount_ = 0;
    std::string fileName_;
    std::FILE* file_ = nullptr;
};

extern const char* const kWriteErrorMessage;  // string 774, with %s
extern const char* const kCloseErrorMessage;  // string 775, with %s
