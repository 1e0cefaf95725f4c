/*
 * Keeps a sliding window over the file: the bytes between consumed_ and filled_ are read but not
 * yet handed out, and a refill first moves them to the front of the buffer. ReadLine searches that
 * span and refills only when it holds no complete line, so what one call leaves over serves the
 * next. After kLongLine the positions still point at the long line, and SkipLine carries on from
 * there with the same separator. Open must come first; NextField uses no window state.
 */
#include "bcp/read_window.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "foundation/core/app_message.h"
#include "foundation/core/checked_file.h"
#include "winapi/prompt.h"

const char* const kLineTooLongMessage = "ERROR:\nData Line too long or Wrong Line Separator settings.";

namespace {

constexpr const char* kCopyFailedMessage = "Insufficient memory to read file !";

// Room for the longest line and its separator, plus a NUL; long custom
// separators grow it.
std::size_t BufferSize(std::size_t separatorLength) {
    // A two-byte separator gives 30720 + 2 + 1 = 30723 bytes, of which data fills at most 30722,
    // so writing the NUL at buffer_[filled_] stays inside.
    return CReadWindow::kMaxLine + separatorLength + 1;
}

// The first place in [from, end) where the separator starts, else end.
const char* Find(const char* from, const char* end, const std::string& separator) {
    // The separator must not be empty, since its first byte is read below; both callers check this
    // beforehand.
    const std::size_t size = separator.size();
    while (static_cast<std::size_t>(end - from) >= size) {
        // Searches only positions with room for the whole separator: 10 bytes left and a two-byte
        // separator give 9 of them.
        const void* first = std::memchr(from, separator[0], static_cast<std::size_t>(end - from) - size + 1);
        if (first == nullptr) break;
        const char* at = static_cast<const char*>(first);
        if (std::memcmp(at, separator.data(), size) == 0) return at;
        from = at + 1;
    }
    return end;
}

}  // namespace

bool CReadWindow::Open() {
    consumed_ = 0;
    filled_ = 0;
    endOfFile_ = false;
    try {
        buffer_.assign(BufferSize(2), '\0');
    } catch (const std::bad_alloc&) {
        buffer_.clear();
        return false;
    }
    return true;
}

void CReadWindow::Close() {
    // The swap releases the memory, which clear() need not do, and the empty buffer is what IsOpen
    // tests.
    std::vector<char>().swap(buffer_);
    consumed_ = 0;
    filled_ = 0;
    endOfFile_ = false;
    returnLongLines_ = false;
}

int32_t CReadWindow::ReadLine(CCheckedFile& file, const std::string& separator, std::string* line) {
    if (!IsOpen()) {
        return -1;
    }
    if (separator.empty()) {
        AppMessageBox(kLineTooLongMessage, MB_OK);
        return -1;
    }
    const std::size_t capacity = kMaxLine + separator.size();
    if (buffer_.size() < BufferSize(separator.size())) {
        try {
            // Growing keeps the bytes already read, so the separator may become longer between two
            // calls.
            buffer_.resize(BufferSize(separator.size()), '\0');
        } catch (const std::bad_alloc&) {
            AppMessageBox(kCopyFailedMessage, MB_OK);
            return -1;
        }
    }
    bool wantData = consumed_ == filled_;
    std::size_t scanned = 0;  // bytes after consumed_ known to hold no separator start
    for (;;) {
        if (wantData && !endOfFile_) {
            // The unconsumed rest moves to the start, more data follows it.
            std::memmove(buffer_.data(), buffer_.data() + consumed_, filled_ - consumed_);
            filled_ -= consumed_;
            consumed_ = 0;
            const std::size_t want = std::min(kChunk, capacity - filled_);
            const int64_t got = file.ReadSome(buffer_.data() + filled_, want);
            if (got < 0) {
                return -1;
            }
            filled_ += static_cast<std::size_t>(got);
            // A short read marks the end. A file of exactly 1024 bytes needs a second read, which
            // returns 0.
            if (static_cast<std::size_t>(got) < want) {
                endOfFile_ = true;
            }
            buffer_[filled_] = '\0';
        }
        const char* begin = buffer_.data() + consumed_;
        const char* end = buffer_.data() + filled_;
        const char* found = Find(begin + scanned, end, separator);
        if (found == end && endOfFile_) {
            // The last line needs no separator.
            if (begin == end) {
                return 0;
            }
            found = end;
        }
        if (found != end || endOfFile_) {
            const std::size_t length = static_cast<std::size_t>(found - begin);
            // Reached by a last line without separator, which can run into the separator's room:
            // 30721 bytes fit a window of 30722 but exceed kMaxLine. consumed_ has not moved yet,
            // so SkipLine still finds the line.
            if (length > kMaxLine) {
                if (returnLongLines_) return kLongLine;
                AppMessageBox(kLineTooLongMessage, MB_OK);
                return -1;
            }
            // At the end of the file no separator may follow, so the sum is capped at filled_.
            consumed_ = std::min(filled_, consumed_ + length + separator.size());
            scanned = 0;
            // An empty line cannot be returned, because 0 means the end of the file.
            if (length == 0) {
                wantData = consumed_ == filled_;
                continue;
            }
            if (line != nullptr) {
                try {
                    line->assign(begin, length);
                } catch (const std::bad_alloc&) {
                    AppMessageBox(kCopyFailedMessage, MB_OK);
                    return -1;
                }
            }
            return static_cast<int32_t>(length);
        }
        if (filled_ - consumed_ >= capacity) {
            if (returnLongLines_) return kLongLine;
            AppMessageBox(kLineTooLongMessage, MB_OK);
            return -1;
        }
        const std::size_t rest = filled_ - consumed_;
        // The last bytes may begin a separator cut by the chunk border. With "\r\n" and 1024 bytes
        // scanned, the next search starts at 1023, so a final "\r" is looked at again. The offset
        // counts from consumed_ and survives the move to the front.
        scanned = rest >= separator.size() ? rest - separator.size() + 1 : 0;
        wantData = true;
    }
}

int32_t CReadWindow::SkipLine(CCheckedFile& file, const std::string& separator,
                              const std::function<void(const char*, std::size_t)>& sink) {
    if (!IsOpen() || separator.empty()) return -1;
    const std::size_t capacity = kMaxLine + separator.size();
    for (;;) {
        const char* begin = buffer_.data() + consumed_;
        const char* end = buffer_.data() + filled_;
        const char* found = Find(begin, end, separator);
        if (found != end || endOfFile_) {
            // The piece may have length zero, for example when the bytes kept from the last round
            // turn out to begin the separator.
            sink(begin, static_cast<std::size_t>(found - begin));
            consumed_ =
                std::min(filled_, static_cast<std::size_t>(found - buffer_.data()) + separator.size());
            return 1;
        }
        // All but what may be the start of a separator goes; more data follows.
        const std::size_t keep = std::min(separator.size() - 1, filled_ - consumed_);
        sink(begin, filled_ - consumed_ - keep);
        std::memmove(buffer_.data(), end - keep, keep);
        consumed_ = 0;
        filled_ = keep;
        const std::size_t want = std::min(kChunk * 16, capacity - filled_);
        const int64_t got = file.ReadSome(buffer_.data() + filled_, want);
        if (got < 0) return -1;
        filled_ += static_cast<std::size_t>(got);
        if (static_cast<std::size_t>(got) < want) endOfFile_ = true;
        buffer_[filled_] = '\0';
    }
}

int32_t CReadWindow::NextField(std::string& line, const std::string& separator, std::string& field) {
    field.clear();
    if (line.empty()) {
        return -1;
    }
    // A double quote never starts a separator, so one that begins with it
    // is never found and quotes stay in the field text.
    std::size_t at = std::string::npos;
    if (!separator.empty() && separator[0] != '"') {
        at = line.find(separator);
    }
    // An empty field returns 0, unlike the -1 for an empty line: "a,,b" gives 1, 0, 1, then -1. A
    // separator at the very end adds no field, so "a," gives 1, then -1.
    if (at == std::string::npos) {
        field.swap(line);
        line.clear();
    } else {
        field.assign(line, 0, at);
        line.erase(0, at + separator.size());
    }
    return static_cast<int32_t>(field.size());
}
