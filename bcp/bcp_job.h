// One BCP job: the rows of one server table to one data file (export) or
// from one data file into one table (import), in native bulk-copy format or
// as text. The job owns its option objects and its columns. A text data
// file is read through the job's read window (read_window.h), previewed and
// its fields numbered onto the columns here; the stored record of a job is
// read and written with its profile (bcp_profile.h).
#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "bcp/bcp_job_options.h"
#include "bcp/read_window.h"
#include "foundation/catalogue/bcp_column.h"

class CCheckedFile;

class CBcpJob {
public:
    enum Type : int16_t { kNativeImport = 1, kTextImport = 2, kNativeExport = 3, kTextExport = 4 };

    // Creation flags the job details dialog reads.
    static constexpr uint16_t kAllowExport = 0x1;
    static constexpr uint16_t kAllowImport = 0x2;

    static constexpr std::time_t kNoFileTime = -1;

    // `table` is the table's name, or "owner.table". The directory ends with
    // "/" (one is added to a non-empty directory without it). Text options
    // are made for types 2 and 4, native options otherwise.
    CBcpJob(int16_t type, const std::string& database, const std::string& table, int32_t rows,
            const std::string& directory, const std::string& file, int32_t size, uint16_t creationFlags,
            std::time_t fileTime);
    // Copies type, creation flags, enabled, selected, database, owner, table,
    // rows, directory, file, size and file time; the copy has no options and
    // no columns (the job details dialog edits such a copy).
    CBcpJob(const CBcpJob& other);
    CBcpJob& operator=(const CBcpJob&) = delete;
    ~CBcpJob();

    // Sets the type and makes the options of the new format when the job
    // has none; an options object is never deleted by a type change.
    void SetType(int16_t type);
    int16_t GetType() const { return type_; }
    bool IsExport() const { return type_ == kNativeExport || type_ == kTextExport; }
    bool IsText() const { return type_ == kTextImport || type_ == kTextExport; }
    static bool IsValidType(int32_t type) { return type >= kNativeImport && type <= kTextExport; }

    // The options of the job's format (null when the job has none).
    CTextJobOptions* GetTextOptions() const { return textOptions_.get(); }
    CNativeJobOptions* GetNativeOptions() const { return nativeOptions_.get(); }
    CBcpJobOptions* GetOptions() const;

    uint16_t GetCreationFlags() const { return creationFlags_; }
    bool IsEnabled() const { return enabled_ != 0; }
    void SetEnabled(bool on) { enabled_ = on ? 1 : 0; }
    bool IsSelected() const { return selected_ != 0; }
    void SetSelected(bool on) { selected_ = on ? 1 : 0; }

    const std::string& GetDatabase() const { return database_; }
    const std::string& GetOwner() const { return owner_; }
    // The table's name without its owner.
    const std::string& GetTable() const { return table_; }
    // "owner.table", or the name alone without an owner: the stored form.
    std::string GetQualifiedTable() const;
    // "db.owner.table", or "db..table" without an owner: the form statements use.
    std::string GetFullTableName() const;

    int32_t GetRows() const { return rows_; }
    void SetRows(int32_t rows) { rows_ = rows; }
    const std::string& GetDirectory() const { return directory_; }
    void SetDirectory(const std::string& directory);
    const std::string& GetFile() const { return file_; }
    void SetFile(const std::string& file) { file_ = file; }
    std::string GetFilePath() const { return directory_ + file_; }
    int32_t GetSize() const { return size_; }
    std::time_t GetFileTime() const { return fileTime_; }
    void SetFileTime(std::time_t when) { fileTime_ = when; }
    // True when the job has no text options or its preview found rows.
    bool HasDataRows() const;

    // Set on jobs read from a profile, so that the checks before a run
    // confirm the files those jobs would overwrite.
    bool IsFromProfile() const { return fromProfile_; }
    void SetFromProfile(bool on) { fromProfile_ = on; }

    std::vector<CBcpColumn>& Columns() { return columns_; }
    const std::vector<CBcpColumn>& Columns() const { return columns_; }
    void RemoveAllColumns() { columns_.clear(); }

    // Numbers the columns as file fields 1 to n in list order; a column gets
    // 0 (no field) past the field count, and on import when it is a
    // timestamp; the numbering still counts it. An export first takes the
    // column count as its field count.
    void AssignDefaultFields();

    // The read window over the job's data file.
    // 0 (told to the user) when memory is short.
    int OpenReadWindow();
    int32_t ReadLine(CCheckedFile& file, const std::string& separator, std::string* line) {
        return window_.ReadLine(file, separator, line);
    }
    static int32_t NextField(std::string& line, const std::string& separator, std::string& field) {
        return CReadWindow::NextField(line, separator, field);
    }
    void CloseReadWindow() { window_.Close(); }
    CReadWindow& ReadWindow() { return window_; }

    // Reads the data file with `options`' separators: the largest field
    // count of the shown lines and the count of non-empty lines go into the
    // options, the preview into `previewText` (the options' own preview when
    // null): a header, the first "FilePreviewSize" lines with their fields
    // joined by tabs (an empty field as 0xB7, each line ended by 0xB6 CR LF)
    // and " [...]" when more lines follow. 1 on success; 0 on failure (told
    // to the user); a missing file leaves the counts as they were.
    int PreviewFile(CTextJobOptions& options, std::string* previewText = nullptr);
    // Field `field` (from 1) of the first `maxLines` lines, one per line (0xB7
    // when empty), then " [...]" when the maximum was reached. Uses the
    // job's text options; 1 on success, 0 on failure.
    int PreviewField(int32_t field, std::string& output, int32_t maxLines);

    // The stored record (bpf_format.h). Write stores the whole record in
    // the newest layout. A profile reads the record's head (type to file
    // time) to make the job; Read takes the rest in the layout of
    // `version`. 1 when the file has no error afterwards and, on reading,
    // no text was cut and the column list is whole.
    int Write(CCheckedFile& file) const;
    int Read(CCheckedFile& file, int version);

private:
    void MakeOptions();

    int16_t type_;
    std::unique_ptr<CTextJobOptions> textOptions_;
    std::unique_ptr<CNativeJobOptions> nativeOptions_;
    uint16_t creationFlags_;
    int32_t enabled_ = 1;
    int32_t selected_ = 0;
    CReadWindow window_;
    std::string database_;
    std::string owner_;
    std::string table_;
    int32_t rows_;
    std::vector<CBcpColumn> columns_;
    std::string directory_;
    std::string file_;
    int32_t size_;
    std::time_t fileTime_;
    bool fromProfile_ = false;
};
