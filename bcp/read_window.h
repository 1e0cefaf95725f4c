// The read window of a text data file: lines are cut from the file through
// one buffer, without reading the whole file. A line with its separator must
// fit in kMaxLine plus the separator's length. The file's last line needs
// no separator; empty lines are skipped. Bytes are data: a NUL byte never
// ends a line or hides a separator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CCheckedFile;

extern const char* const
    kLineTooLongMessage;  // "ERROR:\nData Line too long or Wrong Line Separator settings."

class CReadWindow {
public:
    static constexpr std::size_t kMaxLine = 30720;
    static constexpr std::size_t kChunk = 1024;

    // Clears the state and allocates the buffer; false when memory is short
    // (the caller tells the user).
    bool Open();
    // Frees the buffer.
    void Close();
    bool IsOpen() const { return !buffer_.empty(); }

    // The length of the next non-empty line, copied without its separator
    // into `line` when that is not null; 0 at the end of the file; -1 on
    // failure: a line too long or no separator within the window (told to
    // the user), a read failure, or a window that is not open.
    int32_t ReadLine(CCheckedFile& file, const std::string& separator, std::string* line);

    // With `on`, a line too long for the window is not told: ReadLine
    // returns kLongLine and leaves the line for SkipLine.
    static constexpr int32_t kLongLine = -2;
    void ReturnLongLines(bool on) { returnLongLines_ = on; }
    // Consumes the line that ReadLine found too long, up to and with its
    // separator (or the end of the file), handing its bytes without the
    // separator to `sink` piece by piece. 1 when done, -1 on a read failure.
    int32_t SkipLine(CCheckedFile& file, const std::string& separator,
                     const std::function<void(const char*, std::size_t)>& sink);

    // Cuts the first field off `line`: -1 when the line is empty; otherwise
    // the field is the text before the first place where `separator` starts
    // (a separator beginning with a double quote is never found) and the
    // line keeps what follows the separator, nothing when none was found.
    // Returns the field's length.
    static int32_t NextField(std::string& line, const std::string& separator, std::string& field);

private:
    std::vector<char> buffer_;
    std::size_t consumed_ = 0;
    std::size_t filled_ = 0;
    bool endOfFile_ = false;
    bool returnLongLines_ = false;
};
