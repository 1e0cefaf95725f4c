// The run report of a BCP session: the run header and footer, and per job
// its header (with the row range and the progress lines) and its status.
#include <cstdarg>
#include <cstdio>
#include <ctime>

#include "bcp/bcp_job.h"
#include "bcp/bcp_profile.h"
#include "bcp/bcp_session.h"
#include "foundation/connection/server_connection.h"
#include "foundation/core/progress_dialog.h"

namespace {

// The text of `format` as the report's line buffer holds it (at most 2047
// characters).
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
    char buffer[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

// Takes the server's clock when there is a connection and this machine's clock otherwise; both are
// broken down in the local time zone of this machine. tm counts months from 0 and years from 1900,
// hence the + 1 and + 1900 where the header and footer print it.
std::tm ServerTime(CServerConnection* connection) {
    std::time_t when = connection != nullptr ? connection->GetServerDate() : std::time(nullptr);
    std::tm parts{};
    localtime_r(&when, &parts);
    return parts;
}

const char* Direction(const CBcpJob& job) {
    return job.IsExport() ? "Export" : "Import";
}
const char* FormatName(const CBcpJob& job) {
    return job.IsText() ? "Text" : "Native";
}

// Finds the size by seeking to the end. A file that cannot be opened or sought gives -1, which the
// job header prints as it is, so a missing source file does not stop the report.
long FileSize(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return -1;
    long size = std::fseek(f, 0, SEEK_END) == 0 ? std::ftell(f) : -1;
    std::fclose(f);
    return size;
}

// Adds the per-column counts up in a long; a job that never filled its vector gives 0.
long Sum(const std::vector<int32_t>& counts) {
    long sum = 0;
    for (const int32_t n : counts) sum += n;
    return sum;
}

}  // namespace

void CBcpSession::WriteRunHeader() {
    if (report_ == nullptr) return;
    // A blank line parts this run from the text already in the report.
    if (!report_->IsEmpty()) report_->AppendLine("");
    std::tm t = ServerTime(connection_);
    line_ = Format(
        "Starting BCP Transfer Jobs at %02d:%02d:%02d (%02d/%02d/%d)...\r\n"
        "=====================================================\r\n"
        "Working on server '%s'.\r\n",
        t.tm_hour, t.tm_min, t.tm_sec, t.tm_mon + 1, t.tm_mday, t.tm_year + 1900,
        connection_ != nullptr ? connection_->GetServer().c_str() : "");
    Report(line_);
}

// Needs no test for a null report, since Report drops the line then. Only the cancel flag chooses
// the word: a run with failed jobs still ends as "completed".
void CBcpSession::WriteRunFooter() {
    std::tm t = ServerTime(connection_);
    line_ = Format(
        "=====================================================\r\nBCP Transfer Jobs %s at %02d:%02d:%02d "
        "(%02d/%02d/%d)",
        cancel_ != 0 ? "CANCELLED" : "completed", t.tm_hour, t.tm_min, t.tm_sec, t.tm_mon + 1, t.tm_mday,
        t.tm_year + 1900);
    Report(line_);
}

// Turns the job's rows, counted from 1 with a last row of 0 for the end, into the 0-based
// inclusive range the runners use. Rows 11..20 become firstRow_ 10, lastRow_ 19 and rowsToDo_ 10.
// Without options the whole table or file is taken.
void CBcpSession::SetJobRowRange(const CBcpJob& job) {
    const CBcpJobOptions* options = job.GetOptions();
    const int32_t first = options != nullptr ? options->firstRow : 1;
    const int32_t last = options != nullptr ? options->lastRow : 0;
    if (job.GetType() == CBcpJob::kNativeImport) {
        // A native import keeps its bounds unclamped and gets no row count. An open end leaves
        // lastRow_ at -1, so the header, which adds 1 back, prints it as 0.
        firstRow_ = first - 1;
        lastRow_ = last - 1;
        rowsToDo_ = 0;
        toEnd_ = last == 0;
        return;
    }
    // Row 0 is row 1; a last row of 0 runs to the end, the count only scales
    // the gauge and the report.
    firstRow_ = first > 0 ? first - 1 : 0;
    toEnd_ = last <= 0;
    if (!toEnd_) {
        lastRow_ = last - 1;
    } else if (job.IsExport()) {
        // The job's stored row count may be out of date. That does no harm to the copy, as
        // RunTextExport looks at toEnd_ before it compares with lastRow_.
        lastRow_ = job.GetRows() - 1;
    } else {
        const CTextJobOptions* text = job.GetTextOptions();
        lastRow_ = (text != nullptr ? text->rowsFound : 0) - 1;
    }
    // With 1000 rows known, row 11 to the end gives 999 - 10 + 1 = 990. An empty table has
    // lastRow_ -1 and so 0 rows, never a negative count.
    rowsToDo_ = lastRow_ >= firstRow_ ? lastRow_ - firstRow_ + 1 : 0;
}

// Starts a job in the report and the dialog. The counters and the range must be set before the
// text is built, because the text prints the range and the gauge is scaled by rowsToDo_. A result
// other than 0 means cancelled.
int32_t CBcpSession::WriteJobHeader(CBcpJob& job, int32_t number) {
    ResetCounters();
    line_ = Format("Processing Job   : BCP %s, %s format\r\n--------------------------------------------",
                   Direction(job), FormatName(job));
    Report(line_);
    SetJobRowRange(job);
    const std::string path = job.GetFilePath();
    // Held as a string of its own so that the c_str() handed to Format below stays valid during
    // the call.
    const std::string errorFile = job.GetOptions() != nullptr ? job.GetOptions()->errorFile : std::string();
    switch (job.GetType()) {
        case CBcpJob::kNativeImport:
            line_ = Format(
                "Source File      : %s%s\r\nSource File Size : %ld bytes\r\nExtraction Range : %ld..%ld\r\n"
                "Error File       : %s\r\nDestination Table: %s",
                job.GetDirectory().c_str(), job.GetFile().c_str(), FileSize(path), long{firstRow_} + 1,
                long{lastRow_} + 1, errorFile.c_str(), job.GetFullTableName().c_str());
            break;
        case CBcpJob::kTextImport:
            line_ = Format(
                "Source File      : %s%s\r\nSource File Size : %ld rows (%ld bytes)\r\n"
                "Extraction Range : %ld..%ld\r\nError File       : %s\r\nDestination Table: %s",
                job.GetDirectory().c_str(), job.GetFile().c_str(),
                long{job.GetTextOptions() != nullptr ? job.GetTextOptions()->rowsFound : 0}, FileSize(path),
                long{firstRow_} + 1, long{lastRow_} + 1, errorFile.c_str(), job.GetFullTableName().c_str());
            break;
        // Both exports come here; they name the table as the source and the file as the
        // destination, and have no error file line.
        default:
            line_ = Format(
                "Source Table     : %s\r\nSource Table Size: %ld rows\r\nExtraction Range : %ld..%ld\r\n"
                "Destination File : %s%s",
                job.GetFullTableName().c_str(), long{job.GetRows()}, long{firstRow_} + 1, long{lastRow_} + 1,
                job.GetDirectory().c_str(), job.GetFile().c_str());
            break;
    }
    Report(line_);
    // Without a dialog there is no gauge to set, and the flag as it stands is the answer.
    if (progress_ == nullptr) return cancel_;
    progress_->SetStateText(Format("#%d/%d - BCP %s, %s format", number, jobList_->CountEnabledJobs(),
                                   Direction(job), FormatName(job)));
    // A native import has no row count, so it keeps these 10 steps. A text job takes one step per
    // row, a native export one per 1000 rows but at least 1: 45300 rows give 45 and 500 rows give
    // 1.
    int32_t total = 10;
    if (job.IsText())
        total = rowsToDo_;
    else if (job.GetType() == CBcpJob::kNativeExport)
        total = rowsToDo_ / 1000 > 0 ? rowsToDo_ / 1000 : 1;
    progress_->Reset(total);
    const std::string table = job.GetFullTableName();
    // The first text is the source and the second the destination, so table and file change places
    // between export and import.
    progress_->SetFileText(job.IsExport() ? table : path);
    progress_->SetTypeText(job.IsExport() ? path : table);
    return progress_->Step(0, nullptr, 100);
}

// What a text import counted besides its rows: lines of another field
// count, empty fields read as NULL, rows rolled back with their batch; ""
// when there was none of them.
std::string CBcpSession::ImportChecks() const {
    std::string checks;
    // Skips zero counts and puts a comma only between entries: 2 malformed lines and 100 rolled
    // back rows give "2 lines with another field count, 100 rows rolled back with their batch".
    const auto add = [&](long count, const char* what) {
        if (count == 0) return;
        checks += (checks.empty() ? "" : ", ") + std::to_string(count) + what;
    };
    add(malformed_, " lines with another field count");
    add(Sum(emptyAsNull_), " empty fields read as NULL");
    add(rolledBack_, " rows rolled back with their batch");
    return checks.empty() ? checks : "Line Checks      : " + checks + "\r\n";
}

// Must run before the next WriteJobHeader, which sets the counters read here back to 0.
void CBcpSession::WriteJobStatus(const CBcpJob& job, int result) {
    // The result comes first: a job that succeeded is reported so even when the cancel flag is
    // set, and the flag only tells a cancelled job from a failed one.
    const char* status = result == 1 ? "SUCCEED" : cancel_ != 0 ? "CANCELLED" : "FAILED";
    if (progress_ != nullptr) progress_->GetGauge().Complete();
    // The real figure: more rows than the range foresaw (a stale row count) show above 100.
    const long percent = rowsToDo_ == 0 ? 100 : static_cast<long>(int64_t{done_} * 100 / rowsToDo_);
    switch (job.GetType()) {
        case CBcpJob::kNativeImport:
            // No percentage here, since SetJobRowRange leaves rowsToDo_ at 0 for this type.
            line_ = Format("Execution Status : %s\r\nExecution Count  : %ld rows inserted\r\n", status,
                           long{done_});
            break;
        case CBcpJob::kTextImport:
            // 250 rows done of 1000 show as 25 %; with no rows to do the figure is 100 %, which
            // also avoids a division by zero.
            line_ = Format(
                "Execution Status : %s\r\nExecution Count  : %ld rows inserted (%ld %%), %ld rows "
                "rejected\r\n",
                status, long{done_}, percent, long{rejected_});
            line_ += ImportChecks();
            break;
        default:
            line_ = Format(
                "Execution Status : %s\r\nExecution Count  : %ld lines generated (%ld %%), %ld bytes\r\n",
                status, long{done_}, percent, long{bytes_});
            // This branch serves both exports, so the type is tested before the note on text
            // imports is added.
            if (const long empty = Sum(emptyStrings_); job.GetType() == CBcpJob::kTextExport && empty > 0)
                line_ += Format(
                    "Empty Strings    : %ld written as empty fields, which a text import reads as NULL\r\n",
                    empty);
            break;
    }
    Report(line_);
}
