// The run of a job list and the native jobs: the progress dialog and the
// busy status around the run, the truncation question of imports, the space
// check before a native export and the native bulk copies.
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <set>

#include "bcp/bcp_job.h"
#include "bcp/bcp_profile.h"
#include "bcp/bcp_session.h"
#include "bcp/bcp_settings.h"
#include "foundation/connection/connection_hooks.h"
#include "foundation/connection/connectivity_layer.h"
#include "foundation/connection/server_connection.h"
#include "foundation/connection/sql_text.h"
#include "foundation/core/app_message.h"
#include "foundation/core/checked_file.h"
#include "foundation/core/progress_dialog.h"
#include "winapi/diskspace.h"
#include "winapi/prompt.h"

namespace {

constexpr int32_t kStatusIdle = 1;
constexpr int32_t kStatusBusy = 14;

// The application's progress pointer of one bulk copy, cleared on every way out.
class BulkCopyProgressScope {
public:
    // A null progress is accepted: the shared pointer is then set to null and no Cancel button is
    // touched. With a dialog, Cancel stays disabled for as long as the scope lives, so a bulk copy
    // is not interrupted from there.
    explicit BulkCopyProgressScope(CProgressDialog* progress) : progress_(progress) {
        if (progress_ != nullptr) progress_->EnableCancel(false);
        SetCurrentBulkCopyProgress(progress_);
    }
    // The shared pointer is cleared before Cancel is enabled again, so code that looks it up after
    // the copy finds null and not a dialog that may be gone.
    ~BulkCopyProgressScope() {
        SetCurrentBulkCopyProgress(nullptr);
        if (progress_ != nullptr) progress_->EnableCancel(true);
    }
    // A copied scope would run the destructor twice and clear the pointer while the bulk copy is
    // still running.
    BulkCopyProgressScope(const BulkCopyProgressScope&) = delete;
    BulkCopyProgressScope& operator=(const BulkCopyProgressScope&) = delete;

private:
    CProgressDialog* progress_;
};

// Gives -1 when the file cannot be examined, which keeps a missing file apart from an empty one;
// callers decide what -1 means to them.
long long FileLength(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

std::string Lower(std::string s) {
    // std::tolower is undefined for negative values, so a char above 0x7F has to pass through
    // unsigned char first.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

// Returns 0, the failure result of the job methods, so that a caller can report and leave in one
// return statement.
int CBcpSession::Fail(const std::string& line) {
    Report(line);
    return 0;
}

// Only sends: after a true result the caller still has to end the request with dbendrequest before
// the process can take another statement.
bool CBcpSession::SendStatement(const gantry::sql::Statement& statement) {
    DBHANDLE h = GetDbProcess();
    if (h == nullptr) return false;
    if (!statement.ok()) {
        Report("[!] BCP Error    : \"" + statement.refused() + "\" is not a valid name; nothing was sent.");
        return false;
    }
    return dbcallrequest(h, statement.text().c_str()) == 1;
}

// For statements whose rows nobody reads. The request is ended only if it was sent, and both steps
// must succeed.
bool CBcpSession::RunStatement(const gantry::sql::Statement& statement) {
    return SendStatement(statement) && dbendrequest(GetDbProcess()) == 1;
}

// Gives 1 only when no job that was started failed and Cancel was not pressed; a list without
// enabled jobs also gives 1. The dialog gets the address of cancel_, which the loop tests before
// each job.
int CBcpSession::RunJobs() {
    auto dialog = std::make_unique<CProgressDialog>(CProgressDialog::kBcp, &cancel_);
    if (!dialog->Create(nullptr)) return 0;
    // The caller's progress pointer is put aside because the dialog made here lives only as long
    // as the run.
    CProgressDialog* caller = progress_;
    progress_ = dialog.get();
    const BcpSettings& settings = CurrentBcpSettings();
    if (connection_ != nullptr) {
        if (!jobList_->database.empty()) connection_->UseDatabase(jobList_->database.c_str());
        connection_->SetStatus(kStatusBusy, true);
    }
    WriteRunHeader();
    progress_->GetGauge().SetSteps(jobList_->CountEnabledJobs(), settings.globalScale);
    int result = 1;
    int32_t number = 0;
    std::set<std::string> errorFiles;
    for (const auto& item : jobList_->Jobs()) {
        if (cancel_ != 0) break;
        CBcpJob& job = *item;
        if (!job.IsEnabled()) continue;
        // A row count of -1 stands for not yet known. It is fetched before the job runs, because
        // the truncation question and the space check both depend on it.
        if (job.GetRows() == -1 && connection_ != nullptr)
            job.SetRows(connection_->GetRowCount(job.GetFullTableName(), settings.calculateRowCount == 2));
        // The returned text is held back until the job header is written, so that it appears under
        // the job it belongs to.
        const std::string ownErrorFile = GiveOwnErrorFile(job, errorFiles);
        // A Cancel while the header's messages are pumped skips the job.
        const int32_t cancelled = WriteJobHeader(job, ++number);
        if (!ownErrorFile.empty()) Report(ownErrorFile);
        int jobResult = cancelled == 0 ? RunJob(job) : 0;
        // Every job counts, also one stopped by the space check or by the change of database.
        result = result && jobResult == 1;
        WriteJobStatus(job, jobResult);
    }
    // A Cancel pressed during the last job is not seen by the loop's test, so the result is
    // corrected here.
    if (cancel_ != 0) result = 0;
    WriteRunFooter();
    if (cancel_ == 0) {
        progress_->SetStateText("BCP Jobs completed");
        progress_->SetFileText("");
        progress_->SetTypeText("");
        progress_->SetObjectText("");
        progress_->Step(0, nullptr, 1000);
    }
    // Restored before the dialog is destroyed, so that progress_ does not point to a deleted
    // object.
    progress_ = caller;
    dialog.reset();
    if (connection_ != nullptr) connection_->SetStatus(kStatusIdle, true);
    // Cleared last, since the loop, the footer and the result depend on it; a flag left set would
    // end the next run before its first job.
    cancel_ = 0;
    return result;
}

int CBcpSession::RunJob(CBcpJob& job) {
    EmptyAgreedErrorFile(job);
    // Asked for imports only, and not when the table is known to be empty. A count still at -1 is
    // not 0, so the question is asked then too.
    if (!job.IsExport() && CurrentBcpSettings().promptTableDumps && job.GetRows() != 0) {
        int answer = AppMessageBox("Please confirm the truncation of the table:\n" + job.GetFullTableName(),
                                   MB_YESNO | MB_ICONQUESTION);
        // Answering No keeps the existing rows and the import goes on. Answering Yes makes the
        // truncation a condition: if it fails, nothing is imported.
        if (answer == IDYES &&
            !RunStatement(gantry::sql::Statement("truncate table ").Object(job.GetFullTableName())))
            return Fail("[!] BCP Error    : The table " + job.GetFullTableName() +
                        " could not be truncated.");
    }
    switch (job.GetType()) {
        case CBcpJob::kNativeImport:
            return RunNativeImport(job);
        case CBcpJob::kTextImport:
            return RunTextImport(job);
        case CBcpJob::kNativeExport:
            return CheckExportSpace(job) == 1 ? RunNativeExport(job) : 0;
        case CBcpJob::kTextExport:
            // The database is changed only when the connection is on another one, and a refused
            // change ends the job before any output.
            if (connection_ != nullptr && job.GetDatabase() != connection_->GetDatabase() &&
                connection_->UseDatabase(job.GetDatabase().c_str()) == 0)
                return 0;
            return RunTextExport(job);
        default:
            return 0;
    }
}

// Estimates the size of the export by copying one row to the target file and multiplying that
// file's length by the row count. The result is 1 when the export may start. Each failure is
// reported here, so RunJob only has to pass on the 0.
int CBcpSession::CheckExportSpace(CBcpJob& job) {
    const std::string path = job.GetFilePath();
    const std::string cannot =
        "[!] BCP Error    : The space check before the export of " + job.GetFullTableName();
    {
        // Creating the file first reports a bad path by itself, before the server is involved. It
        // is closed again because the bulk copy opens the same path.
        CCheckedFile file;
        if (file.Open(path, CCheckedFile::modeCreate | CCheckedFile::modeWrite | CCheckedFile::typeBinary) ==
            0)
            return Fail(cannot + " cannot create the file " + path + ".");
        file.Close();
    }
    DBHANDLE h = GetDbProcess();
    const std::string table = job.GetFullTableName();
    // The name goes to dbbcp_init as plain text and not through a Statement, so it has to be
    // checked here.
    if (h == nullptr || !gantry::sql::IsObjectName(table)) return Fail(cannot + " has no table to read.");
    if (dbbcp_init(h, table.c_str(), path.c_str(), nullptr, SQLB_BCP_OUT) != 1)
        return Fail(cannot + " failed: " + dbbcp_failure(h));
    // First and last row both 1 limit the copy to a single row.
    dbbcp_control(h, SQLB_BCP_FIRST, 1);
    dbbcp_control(h, SQLB_BCP_LAST, 1);
    int32_t copied = 0;
    int ok;
    {
        BulkCopyProgressScope scope(progress_);
        ok = dbbcp_exec(h, &copied);
    }
    // An empty table copies no row: its file is the header alone, which the
    // measure below allows for.
    if (ok != 1) return Fail(cannot + " failed: " + dbbcp_failure(h));
    // Measured after the sample was written, so the sample's own bytes already count as used.
    const uint64_t free = winapi::GetFreeDiskSpace(path.c_str());
    const long long length = FileLength(path);
    // A sample of 120 bytes and 10000 rows need 120 * 10000 + 16384 = 1216384 bytes. Both factors
    // are widened to 64 bits before multiplying, so large tables do not overflow. A negative row
    // count becomes 0 first, as the unsigned cast would turn it into a huge number.
    const uint64_t need =
        static_cast<uint64_t>(length < 0 ? 0 : length) * static_cast<uint64_t>(std::max(job.GetRows(), 0)) +
        16384;
    // When the free space cannot be found out the export is allowed to go on.
    if (free == winapi::kDiskSpaceUnknown || free >= need) return 1;
    char text[256];
    // Here need is greater than free, so the unsigned difference cannot wrap. The division rounds
    // down: 1500 missing bytes are shown as 1 Kb.
    std::snprintf(
        text, sizeof text,
        "Unable to complete BCP Export:\n\nNot enough free space on target drive\n(%lu Kb more needed).",
        static_cast<unsigned long>((need - free) / 1024));
    CConnectivityLayer::ErrorBox(text, false);
    // Removes the one-row sample, which could otherwise be taken for a finished export.
    std::remove(path.c_str());
    return Fail("[!] BCP Error    : Not enough free space on the drive of " + path + " (" +
                std::to_string((need - free) / 1024) + " Kb more needed).");
}

// Shared by both native directions. A missing process, missing options or an invalid table name
// give 0 without a report; failures of the bulk copy itself are reported with the library's text.
int CBcpSession::RunNativeCopy(CBcpJob& job, int32_t direction) {
    ResetCounters();
    DBHANDLE h = GetDbProcess();
    const std::string table = job.GetFullTableName();
    const CNativeJobOptions* options = job.GetNativeOptions();
    if (h == nullptr || options == nullptr || !gantry::sql::IsObjectName(table)) return 0;
    const std::string path = job.GetFilePath();
    if (dbbcp_init(h, table.c_str(), path.c_str(),
                   options->errorFile.empty() ? nullptr : options->errorFile.c_str(), direction) != 1)
        return Fail("[!] BCP Error    : The bulk copy of " + table + " cannot start: " + dbbcp_failure(h));
    // The limits apply to the copy prepared by dbbcp_init, so they are set between it and
    // dbbcp_exec. A negative option is sent as 0.
    dbbcp_control(h, SQLB_BCP_FIRST, std::max(options->firstRow, 0));
    dbbcp_control(h, SQLB_BCP_LAST, std::max(options->lastRow, 0));
    dbbcp_control(h, SQLB_BCP_MAXERRORS, std::max(options->maxErrors, 0));
    dbbcp_control(h, SQLB_BCP_BATCH, std::max(options->batchSize, 0));
    int ok;
    {
        BulkCopyProgressScope scope(progress_);
        ok = dbbcp_exec(h, &done_);
    }
    // Taken before the result is tested, so that a failed copy also leaves its row and byte counts
    // behind.
    const long long length = FileLength(path);
    if (direction == SQLB_BCP_OUT) {
        if (progress_ != nullptr) {
            char text[64];
            std::snprintf(text, sizeof text, "%d rows retrieved", done_);
            progress_->SetObjectText(text);
        }
        // bytes_ has 32 bits, so the length is capped: a file of 3000000000 bytes counts as
        // 2147483647. A missing file counts as 0 on export but as -1 on import.
        bytes_ = length < 0 ? 0 : static_cast<int32_t>(std::min<long long>(length, INT32_MAX));
    } else {
        bytes_ = length < 0 ? -1 : static_cast<int32_t>(std::min<long long>(length, INT32_MAX));
    }
    if (ok != 1) return Fail("[!] BCP Error    : The bulk copy of " + table + " failed: " + dbbcp_failure(h));
    return 1;
}

int CBcpSession::RunNativeExport(CBcpJob& job) {
    return RunNativeCopy(job, SQLB_BCP_OUT);
}
int CBcpSession::RunNativeImport(CBcpJob& job) {
    return RunNativeCopy(job, SQLB_BCP_IN);
}

// Passes when each column has an assignment and at least one is fed by a field or a value. Types
// are checked only for positive assignments, the file fields. FieldTypeOf prefers the server's
// types, so CheckServerColumns has to run first if those are to count.
int CBcpSession::CheckFedColumns(const CBcpJob& job, bool checkTypes) {
    bool fed = false;
    for (const CBcpColumn& column : job.Columns()) {
        if (column.assignment == CBcpColumn::kAssignNone)
            return Fail("[!] BCP Error    : Column '" + column.name + "' is assigned to no field nor value.");
        if (column.assignment == CBcpColumn::kAssignNullOrServer) continue;
        fed = true;
        if (checkTypes && column.assignment > 0 && !IsBcpConvertibleType(FieldTypeOf(column).typeCode))
            return Fail("[!] BCP Error    : Unknown datatype of column '" + column.name + "' (type code " +
                        std::to_string(column.typeCode) + ").");
    }
    if (!fed) return Fail("[!] BCP Error    : No column of the job is fed by a field or a value.");
    return 1;
}

// Expects an open result on the process. Columns are compared by position and by name without
// regard to case, so the same columns in another order are refused. The old types are dropped
// first; after a mismatch only the columns before it are held.
int CBcpSession::MatchResultColumns(const CBcpJob& job, bool keepTypes) {
    DBHANDLE h = GetDbProcess();
    serverTypes_.clear();
    const int32_t count = dbgetnumcols(h);
    if (count != static_cast<int32_t>(job.Columns().size()))
        return Fail("[!] BCP Error    : The table " + job.GetFullTableName() + " has " +
                    std::to_string(count) + " columns, the job " + std::to_string(job.Columns().size()) +
                    ".");
    // Result columns count from 1 and the vector from 0: column 1 is compared with Columns()[0].
    for (int32_t c = 1; c <= count; ++c) {
        const char* name = dbgetcolname(h, c);
        const CBcpColumn& column = job.Columns()[static_cast<std::size_t>(c - 1)];
        // The null test has to come first, since a std::string cannot be made from a null pointer.
        if (name == nullptr || Lower(name) != Lower(column.name))
            return Fail("[!] BCP Error    : Column " + std::to_string(c) + " of " + job.GetFullTableName() +
                        " is '" + (name != nullptr ? name : "") + "', the job's is '" + column.name + "'.");
        int32_t type = 0;
        const int32_t length = dbgetcolinfo(h, c, nullptr, &type);
        // Type and length are the server's, while precision and scale are taken from the job's
        // column.
        if (keepTypes)
            serverTypes_.emplace_back(Lower(column.name),
                                      BcpFieldType{type, length, column.precision, column.scale});
    }
    return 1;
}

int CBcpSession::CheckServerColumns(const CBcpJob& job) {
    DBHANDLE h = GetDbProcess();
    const std::string unreadable =
        "[!] BCP Error    : The columns of " + job.GetFullTableName() + " cannot be read.";
    // The condition is never true, so the server describes the columns without sending rows.
    if (!SendStatement(
            gantry::sql::Statement("select * from ").Object(job.GetFullTableName()).Raw(" where 1 = 0")))
        return Fail(unreadable);
    int ok = dbgetresult(h, 0) == 1 ? MatchResultColumns(job, true) : Fail(unreadable);
    // dbendrequest stands first in the condition so that the request is ended after a mismatch
    // too. Its failure is reported only if nothing was reported before.
    if (dbendrequest(h) != 1 && ok == 1) ok = Fail(unreadable);
    return ok;
}

// Without a server type for the name, the job's own type code is used and the length stays 0,
// meaning unknown.
BcpFieldType CBcpSession::FieldTypeOf(const CBcpColumn& column) const {
    for (const auto& [known, type] : serverTypes_)
        if (known.size() == column.name.size() &&
            strncasecmp(known.c_str(), column.name.c_str(), known.size()) == 0)
            return type;
    BcpFieldType type;
    type.typeCode = column.typeCode;
    type.precision = column.precision;
    type.scale = column.scale;
    return type;
}
