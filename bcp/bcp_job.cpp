/*
 * Builds a job from its parts, keeps an options object ready for its current format, and turns the
 * job into a stored record and back. The constructor, SetType and Read all pass through
 * MakeOptions, so options exist before they are used; a copied job has none until SetType or Read
 * is called. Text and native options can exist side by side, so the type decides which of them
 * counts. Write and Read must keep the same order of fields, except that Read starts at the
 * enabled flag, after the values the constructor takes.
 */
#include "bcp/bcp_job.h"

#include <algorithm>

#include "bcp/bpf_format.h"
#include "bcp/line_ends.h"
#include "foundation/core/app_message.h"
#include "foundation/core/checked_file.h"
#include "winapi/prompt.h"

CBcpJob::CBcpJob(int16_t type, const std::string& database, const std::string& table, int32_t rows,
                 const std::string& directory, const std::string& file, int32_t size, uint16_t creationFlags,
                 std::time_t fileTime)
    : type_(type),
      creationFlags_(creationFlags),
      database_(database),
      rows_(rows),
      file_(file),
      size_(size),
      fileTime_(fileTime) {
    // Split at the first point only: "dbo.a.b" gives owner "dbo" and table "a.b".
    const std::size_t point = table.find('.');
    if (point == std::string::npos) {
        table_ = table;
    } else {
        owner_ = table.substr(0, point);
        table_ = table.substr(point + 1);
    }
    // The directory has to be set before the options are made, because a text import opens its
    // file there to find the line end.
    SetDirectory(directory);
    MakeOptions();
}

CBcpJob::CBcpJob(const CBcpJob& other)
    : type_(other.type_),
      creationFlags_(other.creationFlags_),
      enabled_(other.enabled_),
      selected_(other.selected_),
      database_(other.database_),
      owner_(other.owner_),
      table_(other.table_),
      rows_(other.rows_),
      directory_(other.directory_),
      file_(other.file_),
      size_(other.size_),
      fileTime_(other.fileTime_),
      fromProfile_(other.fromProfile_) {}

CBcpJob::~CBcpJob() = default;

// An existing object is left alone, so a job switched from text to native and back finds its
// earlier text settings.
void CBcpJob::MakeOptions() {
    if (IsText()) {
        if (!textOptions_) {
            textOptions_ = std::make_unique<CTextJobOptions>(this);
            // A new import reads its file with the line end the file uses.
            if (type_ == kTextImport) {
                const std::string found = FindLineEnd(FirstReadWindow(GetFilePath()));
                // When no line end is found, the separator the options were made with stays.
                if (!found.empty()) textOptions_->lineSeparator = found;
            }
        }
    } else if (!nativeOptions_) {
        nativeOptions_ = std::make_unique<CNativeJobOptions>(this);
    }
}

void CBcpJob::SetType(int16_t type) {
    type_ = type;
    MakeOptions();
}

CBcpJobOptions* CBcpJob::GetOptions() const {
    if (IsText()) return textOptions_.get();
    return nativeOptions_.get();
}

void CBcpJob::SetDirectory(const std::string& directory) {
    directory_ = directory;
    // An empty directory stays empty, so the file path is then the bare file name and not one
    // under the root.
    if (!directory_.empty() && directory_.back() != '/') directory_ += '/';
}

std::string CBcpJob::GetQualifiedTable() const {
    return owner_.empty() ? table_ : owner_ + "." + table_;
}

std::string CBcpJob::GetFullTableName() const {
    return database_ + "." + owner_ + "." + table_;
}

bool CBcpJob::HasDataRows() const {
    return !textOptions_ || textOptions_->rowsFound > 0;
}

void CBcpJob::AssignDefaultFields() {
    if (IsExport() && textOptions_) {
        // The field count has 16 bits, so a longer column list is capped at 32767.
        textOptions_->fieldCount = static_cast<int16_t>(std::min<std::size_t>(columns_.size(), INT16_MAX));
    }
    // A native job has no fields to count: every column has its field.
    const int32_t fieldCount = textOptions_ && IsText() ? textOptions_->fieldCount : INT32_MAX;
    int32_t number = 0;
    for (CBcpColumn& column : columns_) {
        ++number;
        // In an import with 3 fields, the columns id, stamp (a timestamp) and name get 1, 0 and 3:
        // the timestamp's field in the file is skipped, not given to the next column.
        const bool noField = number > fieldCount || (!IsExport() && column.typeName == "timestamp");
        column.assignment = static_cast<int16_t>(noField ? 0 : std::min<int32_t>(number, INT16_MAX));
    }
}

int CBcpJob::OpenReadWindow() {
    if (!window_.Open()) {
        AppMessageBox("Insufficient memory to complete Field Preview !", MB_OK);
        return 0;
    }
    return 1;
}

int CBcpJob::Write(CCheckedFile& file) const {
    file.WriteInt16(type_);
    file.WriteInt16(static_cast<int16_t>(creationFlags_));
    file.WriteStringZ(database_);
    // Owner and table are stored as one string, which the constructor splits again.
    file.WriteStringZ(GetQualifiedTable());
    file.WriteInt32(rows_);
    file.WriteStringZ(directory_);
    file.WriteStringZ(file_);
    file.WriteInt32(size_);
    file.WriteInt32(static_cast<int32_t>(fileTime_));
    bpf::WriteFlag(file, enabled_);
    bpf::WriteFlag(file, selected_);
    if (IsText()) {
        // A copied job may have no options; default ones are written then, so that the record
        // keeps its layout.
        const CTextJobOptions fallback(this);
        (textOptions_ ? *textOptions_ : fallback).Write(file);
    } else {
        const CNativeJobOptions fallback(this);
        (nativeOptions_ ? *nativeOptions_ : fallback).Write(file);
    }
    bpf::WriteU16(file, static_cast<uint32_t>(columns_.size()));
    for (const CBcpColumn& column : columns_) {
        column.Write(file);
    }
    return file.HasError() ? 0 : 1;
}

int CBcpJob::Read(CCheckedFile& file, int version) {
    bpf::ReadFlag(file, version, enabled_);
    bpf::ReadFlag(file, version, selected_);
    // The options must exist before the next step, which uses the pointer of the current format
    // without a test.
    MakeOptions();
    const int optionsRead =
        IsText() ? textOptions_->Read(file, version) : nativeOptions_->Read(file, version);
    uint32_t count = 0;
    bpf::ReadU16(file, count);
    columns_.clear();
    bool whole = optionsRead != 0;
    for (uint32_t i = 0; i < count && !file.HasError(); ++i) {
        CBcpColumn column;
        bool cut = false;
        // The column is read first in this expression, so the file position moves on even when an
        // earlier column was cut; one bad column makes the result 0 but the rest are still loaded.
        whole = column.Read(file, version, &cut) != 0 && !cut && whole;
        // A column during which the file failed is incomplete and is not kept.
        if (!file.HasError()) columns_.push_back(std::move(column));
    }
    return whole && !file.HasError() ? 1 : 0;
}
