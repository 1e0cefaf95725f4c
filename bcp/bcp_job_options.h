// The options of a BCP job: the row range and error file of every job, the
// batch settings of a native job, and the separators, formats, identity
// numbering and last preview of a text job. Copies and assignments are
// member-wise (the option dialogs edit a copy and assign it back).
#pragma once

#include <cstdint>
#include <string>

class CBcpJob;
class CCheckedFile;

class CBcpJobOptions {
public:
    // The error file is made from the job's data path (see ErrorFileFor);
    // without a job it is "bcp_data.err".
    explicit CBcpJobOptions(const CBcpJob* job = nullptr);
    CBcpJobOptions(const CBcpJobOptions&) = default;
    CBcpJobOptions& operator=(const CBcpJobOptions&) = default;
    virtual ~CBcpJobOptions();

    // The error file of a data path: the extension of the path's last
    // component becomes ".err"; a name without one, or one already ending in
    // ".err", gets ".err" appended, so the two files never coincide.
    static std::string ErrorFileFor(const std::string& dataPath);

    int32_t firstRow = 1;  // rows count from 1
    int32_t lastRow = 0;   // 0: to the end
    std::string errorFile;

protected:
    // The stored base part: first row, last row, error file.
    void WriteBase(CCheckedFile& file) const;
    // False when the file is in error or the error file was cut.
    bool ReadBase(CCheckedFile& file);
};

class CNativeJobOptions : public CBcpJobOptions {
public:
    explicit CNativeJobOptions(const CBcpJob* job = nullptr) : CBcpJobOptions(job) {}

    // One stored record; 1 when the file has no error afterwards (a read
    // also fails on a cut text).
    int Write(CCheckedFile& file) const;
    int Read(CCheckedFile& file, int version);

    int32_t batchSize = 1000;
    int32_t maxErrors = 10;  // stored as 16 bits
};

class CTextJobOptions : public CBcpJobOptions {
public:
    explicit CTextJobOptions(const CBcpJob* job = nullptr) : CBcpJobOptions(job) {}

    // As for the native options. The writer cuts a preview longer than the
    // stored limit at a line boundary and ends it with " [...]".
    int Write(CCheckedFile& file) const;
    int Read(CCheckedFile& file, int version);

    // The preview as stored: within the limit, without NUL bytes.
    std::string StoredPreview() const;

    std::string lineSeparator = "\r\n";
    std::string fieldSeparator = "\t";
    int32_t dateFormat = 0;      // 0 Auto, 1 mm/dd/yy, 2 dd/mm/yy, 3 yy/mm/dd
    int32_t timeFormat = 0;      // 0 Auto, 1 hh:mm, 2 hh:mm:ss, 3 hh:mm:ss:mmmm
    int32_t nullAsText = 0;      // exports write NULL values as the word NULL
    int32_t identityOffset = 0;  // first value of a generated identity column
    int32_t identityIncrement = 1;
    int32_t stopOnError = 0;
    int16_t fieldCount = -1;  // fields per line; -1 not known yet
    int32_t rowsFound = -1;   // lines found by the last preview; -1 not known
    std::string preview;
};
