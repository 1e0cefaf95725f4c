// The previews of a text data file that the job dialogs show.
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "app/core/app_message.h"
#include "app/core/checked_file.h"
#include "app/core/wait_cursor.h"
#include "bcp/bcp_job.h"
#include "bcp/bcp_settings.h"
#include "winapi/prompt.h"

namespace {

// Shown for an empty field, and at the end of each shown line (Windows
// ANSI middle dot and pilcrow; the preview keeps these bytes).
constexpr const char* kEmptyField = "\xB7";
constexpr const char* kLineEnd = "\xB6\r\n";
constexpr const char* kMoreLines = "\r\n [...]";

// Closes the read window on every path.
class WindowScope {
public:
    explicit WindowScope(CBcpJob& job) : job_(job) {}
    ~WindowScope() { job_.CloseReadWindow(); }
    WindowScope(const WindowScope&) = delete;
    WindowScope& operator=(const WindowScope&) = delete;

private:
    CBcpJob& job_;
};

bool IsDataFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// Opens the data file of the job: false (told to the user) when it is missing
// or cannot be opened.
bool OpenDataFile(const CBcpJob& job, CCheckedFile& file) {
    const std::string path = job.GetFilePath();
    if (!IsDataFile(path)) {
        AppMessageBox("Unable to find the file:\n" + path, MB_OK | MB_ICONSTOP);
        return false;
    }
    return file.Open(path, CCheckedFile::modeRead | CCheckedFile::typeBinary) != 0;
}

}  // namespace

int CBcpJob::PreviewFile(CTextJobOptions& options, std::string* previewText) {
    CWaitCursor cursor;
    std::string& preview = previewText != nullptr ? *previewText : options.preview;
    preview.clear();
    if (!OpenReadWindow()) {
        return 0;
    }
    WindowScope scope(*this);
    CCheckedFile file;
    if (!OpenDataFile(*this, file)) {
        return 0;
    }
    options.fieldCount = 0;
    options.rowsFound = 0;

    const int32_t shown = std::max<int32_t>(CurrentBcpSettings().filePreviewSize, 0);
    int32_t maxFields = 0;
    int32_t rows = 0;
    std::string body;
    std::string line;
    std::string field;
    for (;;) {
        const bool show = rows < shown;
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
            line += options.fieldSeparator;
            int32_t fields = 0;
            while (NextField(line, options.fieldSeparator, field) >= 0) {
                if (fields++ > 0) body += '\t';
                body += field.empty() ? kEmptyField : field;
            }
            body += kLineEnd;
            maxFields = std::max(maxFields, fields);
            options.fieldCount = static_cast<int16_t>(std::min<int32_t>(maxFields, INT16_MAX));
        } else if (rows == shown + 1) {
            body += kMoreLines;
        }
    }
    char header[96];
    std::snprintf(header, sizeof header, "Maximum Fields\t: %d\r\nTotal Rows Found\t: %ld\r\n",
                  static_cast<int>(options.fieldCount), static_cast<long>(rows));
    preview = header + std::string(66, '-') + "\r\n" + body;
    return 1;
}

int CBcpJob::PreviewField(int32_t fieldNumber, std::string& output, int32_t maxLines) {
    output.clear();
    CTextJobOptions* options = textOptions_.get();
    if (options == nullptr) {
        return 0;
    }
    if (!OpenReadWindow()) {
        return 0;
    }
    WindowScope scope(*this);
    CCheckedFile file;
    if (!OpenDataFile(*this, file)) {
        return 0;
    }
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
        for (int32_t number = 1; number <= limit && number <= fieldNumber; ++number) {
            if (NextField(line, options->fieldSeparator, field) < 0) break;
            if (number == fieldNumber) value = field;
        }
        output += value.empty() ? kEmptyField : value;
        output += "\r\n";
    }
    output += kMoreLines;
    return 1;
}
