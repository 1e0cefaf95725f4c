// The previews of a text data file that the job dialogs show.
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "bcp/bcp_job.h"
#include "bcp/bcp_settings.h"
#include "bcp/line_ends.h"
#include "foundation/core/app_message.h"
#include "foundation/core/checked_file.h"
#include "foundation/core/wait_cursor.h"
#include "winapi/prompt.h"

namespace {

// Shown for an empty field, and at the end of each shown line (Windows
// ANSI middle dot and pilcrow; the preview keeps these bytes).
constexpr const char* kEmptyField = "\xB7";
constexpr const char* kLineEnd = "\xB6\r\n";
constexpr const char* kMoreLines = "\r\n [...]";

// The error_code overload does not throw; a path that cannot be examined counts as no data file.
bool IsDataFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The read window and the data file of a preview; the window is closed on
// every path.
class PreviewReader {
public:
    explicit PreviewReader(CBcpJob& job) : job_(job) {}
    ~PreviewReader() {
        if (windowOpen_) job_.CloseReadWindow();
    }
    PreviewReader(const PreviewReader&) = delete;
    PreviewReader& operator=(const PreviewReader&) = delete;

    // False (told to the user) when memory is short or the data file is
    // missing or cannot be opened.
    bool Open() {
        if (!job_.OpenReadWindow()) return false;
        // Set before the file is looked for, so the destructor also closes the window when a later
        // step of Open fails.
        windowOpen_ = true;
        const std::string path = job_.GetFilePath();
        if (!IsDataFile(path)) {
            AppMessageBox("Unable to find the file:\n" + path, MB_OK | MB_ICONSTOP);
            return false;
        }
        return file.Open(path, CCheckedFile::modeRead | CCheckedFile::typeBinary) != 0;
    }

    CCheckedFile file;

private:
    // Held by reference, so the job must outlive the reader.
    CBcpJob& job_;
    bool windowOpen_ = false;
};

}  // namespace

// Reads the file to its end to count the rows but formats only the first ones. The preview is
// cleared at once and filled in the last step, so each failure leaves it empty.
int CBcpJob::PreviewFile(CTextJobOptions& options, std::string* previewText) {
    CWaitCursor cursor;
    std::string& preview = previewText != nullptr ? *previewText : options.preview;
    preview.clear();
    PreviewReader reader(*this);
    if (!reader.Open()) {
        return 0;
    }
    CCheckedFile& file = reader.file;
    options.fieldCount = 0;
    options.rowsFound = 0;

    // A negative setting counts as 0: the rows are still counted, but none is shown.
    const int32_t shown = std::max<int32_t>(CurrentBcpSettings().filePreviewSize, 0);
    int32_t maxFields = 0;
    int32_t rows = 0;
    std::string body;
    std::string line;
    std::string field;
    for (;;) {
        const bool show = rows < shown;
        // Past the shown rows no text is asked for; the length alone tells a row from the end (0)
        // or a failure (negative).
        const int32_t length = ReadLine(file, options.lineSeparator, show ? &line : nullptr);
        if (length < 0) {
            return 0;
        }
        if (length == 0) {
            break;
        }
        ++rows;
        options.rowsFound = rows;
        if (show) {
            // Gives the last field a closing separator like the others, so the loop below can take
            // every field in the same way.
            line += options.fieldSeparator;
            int32_t fields = 0;
            while (NextField(line, options.fieldSeparator, field) >= 0) {
                if (fields++ > 0) body += '\t';
                body += field.empty() ? kEmptyField : field;
            }
            body += kLineEnd;
            maxFields = std::max(maxFields, fields);
            // The count comes from the shown rows alone and is capped at 32767, the most its 16
            // bits hold.
            options.fieldCount = static_cast<int16_t>(std::min<int32_t>(maxFields, INT16_MAX));
        } else if (rows == shown + 1) {
            // Added once: with 20 rows shown, row 21 brings the mark and later rows are merely
            // counted.
            body += kMoreLines;
        }
    }
    char header[96];
    // The texts with a 5-digit field count and a 10-digit row count come to 55 characters, well
    // within the buffer.
    std::snprintf(header, sizeof header, "Maximum Fields\t: %d\r\nTotal Rows Found\t: %ld\r\n",
                  static_cast<int>(options.fieldCount), static_cast<long>(rows));
    preview =
        header + LineEndNote(GetFilePath(), options.lineSeparator) + std::string(66, '-') + "\r\n" + body;
    return 1;
}

// Lists one field of each line, counted from 1. When a read fails midway, the lines gathered so
// far stay in the output.
int CBcpJob::PreviewField(int32_t fieldNumber, std::string& output, int32_t maxLines) {
    output.clear();
    CTextJobOptions* options = textOptions_.get();
    if (options == nullptr) {
        return 0;
    }
    PreviewReader reader(*this);
    if (!reader.Open()) {
        return 0;
    }
    CCheckedFile& file = reader.file;
    // Fields past the known field count are not cut.
    const int32_t limit = options->fieldCount >= 0 ? options->fieldCount : INT32_MAX;
    std::string line;
    std::string field;
    for (int32_t lines = 0; lines < maxLines; ++lines) {
        const int32_t length = ReadLine(file, options->lineSeparator, &line);
        if (length < 0) {
            return 0;
        }
        if (length == 0) {
            return 1;
        }
        line += options->fieldSeparator;
        std::string value;
        // Fields are taken in order, so reaching field 3 means reading and dropping fields 1 and
        // 2.
        for (int32_t number = 1; number <= limit && number <= fieldNumber; ++number) {
            if (NextField(line, options->fieldSeparator, field) < 0) break;
            if (number == fieldNumber) value = field;
        }
        // An empty field and a line too short to have the field show the same mark.
        output += value.empty() ? kEmptyField : value;
        output += "\r\n";
    }
    // Reached when maxLines lines were listed before a read reported the end of the file; a
    // shorter file returns above without the mark.
    output += kMoreLines;
    return 1;
}
