// A BCP session: one report window's connection with its BCP job list, and
// what a run of that list needs: the progress dialog, the cancel flag and
// the counters of the current job. The session checks the data files before
// a run (CheckJobs), runs the jobs (RunJobs and the job runners, in
// bcp_engine*.cpp and bcp_text_*.cpp) and writes the run report into the
// window's lines (bcp_report.cpp).
//
// Alone, as the check-in uses it: SetProgressDialog, SetRowRange, then
// RunTextExport(job); the counters start at 0 there and GetDone /
// GetBytes tell what was written.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bcp/bcp_convert.h"
#include "foundation/core/report_session.h"
#include "sqlbridge/sqlbridge.h"

class CBcpColumn;
class CBcpJob;
class CBcpProfile;
class CCheckedFile;
class CProgressDialog;
class CServerConnection;
class CTextJobOptions;
namespace gantry::sql {
class Statement;
}

class CBcpSession : public CReportSession {
public:
    // `report` may be null (then no run header is written).
    CBcpSession(CServerConnection* connection, ReportSink* report);
    ~CBcpSession() override;
    CBcpSession(const CBcpSession&) = delete;
    CBcpSession& operator=(const CBcpSession&) = delete;

    CServerConnection* GetConnection() const { return connection_; }
    CServerConnection* GetProcess() const { return connection_; }
    CBcpProfile& GetJobList() { return *jobList_; }
    DBHANDLE GetDbProcess() const;

    // The dialog of a run the caller drives (not owned); null for none.
    void SetProgressDialog(CProgressDialog* dialog) { progress_ = dialog; }
    CProgressDialog* GetProgressDialog() const { return progress_; }
    // The 0-based inclusive row range of the next text export (a last row
    // below 0: to the end, as a new session starts); the counters of the
    // job start again at 0.
    void SetRowRange(int32_t first, int32_t last);

    // The checks before a run: 1 to go on, 0 to stop (nothing is truncated
    // before every question was answered). The error files the user agreed
    // to overwrite are emptied as their jobs start, so that a run without a
    // rejected line leaves none of an earlier run's lines.
    int CheckJobs();
    // 1 when every job that ran succeeded; 0 otherwise.
    int RunJobs();

    // The report.
    void WriteRunHeader();
    // Returns the cancel result of the pump that ends the header.
    int32_t WriteJobHeader(CBcpJob& job, int32_t number);
    void WriteJobStatus(const CBcpJob& job, int result);
    void WriteRunFooter();

    // One job each: 1 success, 0 failure.
    int CheckExportSpace(CBcpJob& job);
    int RunNativeExport(CBcpJob& job);
    int RunNativeImport(CBcpJob& job);
    int RunTextExport(CBcpJob& job);
    int RunTextImport(CBcpJob& job);

    // Text export of one value of the current row (column from 1).
    int ConvertColumnToText(int32_t column, std::string& out, bool nullAsText);
    // Text import: the statement parts and the field conversion.
    int BuildInsertPrefix(const CBcpJob& job, std::string& out);
    int SetIdentityInsert(const CBcpJob& job, bool on, bool onlyWhenNeeded = true);
    int BuildInsertValues(const CBcpJob& job, int32_t lineIndex, int32_t inserted, const std::string& line,
                          std::string& out);
    int ExecuteInsert(const CBcpJob& job, const std::string& prefix, const std::string& values);
    int ConvertFieldValue(std::string& field, const CBcpColumn& column, const CTextJobOptions& options);

    // The counters of the current job.
    int32_t GetFirstRow() const { return firstRow_; }
    int32_t GetLastRow() const { return lastRow_; }
    int32_t GetRowsToDo() const { return rowsToDo_; }
    int32_t GetBytes() const { return bytes_; }
    int32_t GetDone() const { return done_; }
    int32_t GetRejected() const { return rejected_; }
    // Text import: lines with another field count than the job's, and rows
    // taken out of the count again because their batch was rolled back.
    int32_t GetMalformed() const { return malformed_; }
    int32_t GetRolledBack() const { return rolledBack_; }
    // Per column of the job: empty fields a text import read as NULL, empty
    // strings a text export wrote as empty fields.
    const std::vector<int32_t>& GetEmptyAsNull() const { return emptyAsNull_; }
    const std::vector<int32_t>& GetEmptyStrings() const { return emptyStrings_; }
    uint32_t GetMessageId() const { return messageId_; }
    int32_t* CancelFlag() { return &cancel_; }
    bool IsCancelled() const { return cancel_ != 0; }

private:
    void Report(const std::string& line);
    // Writes the report line and returns 0.
    int Fail(const std::string& line);
    void ResetCounters();
    // False when the server says that the connection has no transaction
    // open; true otherwise (also when it cannot say).
    bool TransactionOpen();
    std::string ImportChecks() const;
    int AskLineEnds(const std::vector<CBcpJob*>& jobs);
    // An import whose error file an earlier job of the run (in `used`) writes
    // gets one of its own; the report line that says so, "" when unchanged.
    std::string GiveOwnErrorFile(CBcpJob& job, std::set<std::string>& used);
    void SetJobRowRange(const CBcpJob& job);
    int RunJob(CBcpJob& job);
    void EmptyAgreedErrorFile(const CBcpJob& job);
    int RunNativeCopy(CBcpJob& job, int32_t direction);
    // Sends the statement and ends it: true when the server ran it.
    bool RunStatement(const gantry::sql::Statement& statement);
    bool SendStatement(const gantry::sql::Statement& statement);
    // The job's columns: none at -1, at least one fed, every fed type known.
    int CheckFedColumns(const CBcpJob& job, bool checkTypes);
    // The columns of the current result set match the job's (count, names);
    // `keepTypes` keeps their types and lengths for the conversion of fields.
    int MatchResultColumns(const CBcpJob& job, bool keepTypes);
    // The same for the table of an import, read without its rows.
    int CheckServerColumns(const CBcpJob& job);
    BcpFieldType FieldTypeOf(const CBcpColumn& column) const;

    std::string line_;
    CServerConnection* connection_;
    std::unique_ptr<CBcpProfile> jobList_;
    CProgressDialog* progress_ = nullptr;
    ReportSink* report_;
    std::set<std::string> agreedErrorFiles_;  // as SamePathKey spells them
    int32_t cancel_ = 0;
    uint32_t messageId_ = 0;
    int32_t firstRow_ = 0;
    int32_t lastRow_ = -1;
    int32_t rowsToDo_ = 0;
    int32_t bytes_ = 0;
    int32_t done_ = 0;
    int32_t rejected_ = 0;
    int32_t malformed_ = 0;
    int32_t rolledBack_ = 0;
    std::vector<int32_t> emptyAsNull_;
    std::vector<int32_t> emptyStrings_;
    // The fields of the line BuildInsertValues cut last: how many it held,
    // how many the job expects, and per column whether its field was empty.
    std::vector<std::string> fields_;
    int32_t lineFields_ = 0;
    int32_t expectedFields_ = 0;
    std::vector<int32_t> lineEmpty_;
    // The type codes of the result columns of the running text export.
    std::vector<int32_t> resultTypes_;
    // The date and time formats of the last field conversion.
    BcpDateFormats formats_;
    bool formatsMade_ = false;
    bool toEnd_ = true;  // the range runs to the end of the table or file
    // The server's view of the columns of the current import, by lower-case
    // name: type code, length, precision and scale.
    std::vector<std::pair<std::string, BcpFieldType>> serverTypes_;
};

// The texts of the conversion failures, by message id (39937 .. 39945), and
// the line of a field into a column of unknown type; filled with the line
// number from 1, the field number and the column name.
const char* BcpConversionMessage(uint32_t id);
// One spelling per file, so that "a/../b.dat" and "b.dat" are one file.
std::string SamePathKey(const std::string& path);
inline constexpr uint32_t kBcpUnknownTypeMessage = 39946;
