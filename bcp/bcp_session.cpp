// The session: its job list, its counters and the checks before a run.
#include "bcp/bcp_session.h"

#include <filesystem>
#include <set>

#include "bcp/bcp_job.h"
#include "bcp/bcp_profile.h"
#include "bcp/bcp_settings.h"
#include "bcp/line_ends.h"
#include "foundation/connection/connectivity_layer.h"
#include "foundation/connection/server_connection.h"
#include "foundation/core/app_message.h"
#include "foundation/core/checked_file.h"
#include "foundation/core/confirm_overwrite.h"
#include "winapi/prompt.h"

// The connection and the report are borrowed: the session never deletes them, and both must
// outlive it. Only the job list is owned, and it is never null.
CBcpSession::CBcpSession(CServerConnection* connection, ReportSink* report)
    : connection_(connection), jobList_(std::make_unique<CBcpProfile>()), report_(report) {
    line_.reserve(2048);
}

// Defined here because the header only forward-declares CBcpProfile, and the unique_ptr needs the
// complete type to delete it.
CBcpSession::~CBcpSession() = default;

// Null without a connection; RunTextExport tests for that before it uses the handle.
DBHANDLE CBcpSession::GetDbProcess() const {
    return connection_ != nullptr ? connection_->GetHandle() : nullptr;
}

// Clears what belongs to one job. The row range, the cancel flag and the agreed error files stay,
// since they are set apart from the counters or hold for the whole run.
void CBcpSession::ResetCounters() {
    bytes_ = 0;
    done_ = 0;
    rejected_ = 0;
    malformed_ = 0;
    rolledBack_ = 0;
    emptyAsNull_.clear();
    emptyStrings_.clear();
    formatsMade_ = false;
    messageId_ = 0;
}

// Takes 0-based rows as they are, unlike SetJobRowRange. Rows 5..9 give 5 rows to do; a last row
// of -1 sets toEnd_ and leaves rowsToDo_ at 0, because the end is not known here.
void CBcpSession::SetRowRange(int32_t first, int32_t last) {
    firstRow_ = first < 0 ? 0 : first;
    lastRow_ = last;
    toEnd_ = last < 0;
    rowsToDo_ = lastRow_ >= firstRow_ ? lastRow_ - firstRow_ + 1 : 0;
    ResetCounters();
}

void CBcpSession::Report(const std::string& line) {
    if (report_ != nullptr) report_->AppendLine(line);
}

// weakly_canonical resolves the part of the path that exists and tidies the rest, so files not
// made yet can be compared too. On an error the path is its own key. The keys serve comparison
// only; files are opened under the name the job gives.
std::string SamePathKey(const std::string& path) {
    std::error_code error;
    std::filesystem::path p =
        std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
    return error ? path : p.string();
}

// Changes the job's options when the name is taken, so it has to run before the job opens its
// error file. The second job with "out/rej.txt" gets "out/rej_2.txt" and the third
// "out/rej_3.txt".
std::string CBcpSession::GiveOwnErrorFile(CBcpJob& job, std::set<std::string>& used) {
    CBcpJobOptions* options = job.GetOptions();
    if (job.IsExport() || options == nullptr || options->errorFile.empty()) return "";
    const std::string given = options->errorFile;
    // The insert tests and claims the name in one step: the first job to come keeps the name it
    // was given.
    if (used.insert(SamePathKey(given)).second) return "";
    const std::size_t slash = given.find_last_of('/');
    const std::size_t dot = given.find_last_of('.');
    // A dot counts only after the last slash. In "/data.v2/errors" it belongs to the directory,
    // and the new name is "/data.v2/errors_2".
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::string stem = hasExtension ? given.substr(0, dot) : given;
    const std::string extension = hasExtension ? given.substr(dot) : "";
    for (int n = 2;; ++n) {
        const std::string name = stem + "_" + std::to_string(n) + extension;
        // A name that is already claimed moves on to the next number; the loop ends because the
        // set is finite and each number makes a new name.
        if (!used.insert(SamePathKey(name)).second) continue;
        options->errorFile = name;
        return "[!] BCP Warning  : The error file " + given +
               " belongs to an earlier job of this run; the lines " + "this job rejects go to " + name + ".";
    }
}

namespace {

// A job without options and a job without an error file both give "", so the callers test one
// case.
std::string ErrorFileOf(const CBcpJob& job) {
    const CBcpJobOptions* options = job.GetOptions();
    return options != nullptr ? options->errorFile : std::string();
}

}  // namespace

// A text import whose file ends its lines otherwise than the job is set to
// would be read as other lines than the file holds: the user chooses the
// file's line end for the job, the run as set, or no run (0).
int CBcpSession::AskLineEnds(const std::vector<CBcpJob*>& jobs) {
    for (CBcpJob* job : jobs) {
        CTextJobOptions* options = job->GetType() == CBcpJob::kTextImport ? job->GetTextOptions() : nullptr;
        if (options == nullptr) continue;
        const std::string found =
            MismatchedLineEnd(FirstReadWindow(job->GetFilePath()), options->lineSeparator);
        // An empty answer means there is no mismatch to ask about.
        if (found.empty()) continue;
        const int answer =
            AppMessageBox("The lines of the file\n" + job->GetFilePath() + "\nend in " + LineEndName(found) +
                              ", but the job reads lines ending in " + LineEndName(options->lineSeparator) +
                              ".\n\nYes: use " + LineEndName(found) +
                              " for this job.\nNo: run the job as set.\nCancel: do not run.",
                          MB_YESNOCANCEL | MB_ICONQUESTION);
        // Cancel ends the questions at once; line ends already accepted for earlier jobs stay in
        // their options.
        if (answer == IDCANCEL) return 0;
        if (answer == IDYES) options->lineSeparator = found;
    }
    return 1;
}

// Goes from conflicts between paths, which need no answer, to the questions, and only then to
// making files. Keep that order: a return of 0 from the checks or questions comes before any
// export file is emptied.
int CBcpSession::CheckJobs() {
    const bool prompt = CurrentBcpSettings().promptOverwrites;
    // Borrowed from the job list, which must not change while they are in use. Disabled jobs are
    // left out, so their files cause no conflict.
    std::vector<CBcpJob*> jobs;
    for (const auto& job : jobList_->Jobs())
        if (job->IsEnabled()) jobs.push_back(job.get());

    // Files that would destroy each other: an error file that is a data
    // file, and two exports into one file.
    std::set<std::string> dataFiles, exportFiles;
    for (CBcpJob* job : jobs) {
        std::string key = SamePathKey(job->GetFilePath());
        dataFiles.insert(key);
        // Only exports are compared with each other, as two imports may well read the same file.
        if (job->IsExport() && !exportFiles.insert(key).second) {
            CConnectivityLayer::ErrorBox("Two export jobs write the same data file:\n" + job->GetFilePath(),
                                         false);
            return 0;
        }
    }
    // A second loop, because the data file an error file collides with may belong to a later job.
    for (CBcpJob* job : jobs) {
        const std::string errorFile = ErrorFileOf(*job);
        if (!errorFile.empty() && dataFiles.count(SamePathKey(errorFile)) != 0) {
            CConnectivityLayer::ErrorBox("The error file of the job on table " + job->GetQualifiedTable() +
                                             "\nis a data file of the job list:\n" + errorFile,
                                         false);
            return 0;
        }
    }

    // Two imports of one run never write one error file: the later would
    // overwrite the lines the earlier one rejected.
    std::set<std::string> errorFiles;
    for (CBcpJob* job : jobs) {
        const std::string errorFile = ErrorFileOf(*job);
        // The order of the tests matters: exports and empty names are passed over before the
        // insert, so they never claim a name.
        if (job->IsExport() || errorFile.empty() || errorFiles.insert(SamePathKey(errorFile)).second)
            continue;
        CConnectivityLayer::ErrorBox("Two import jobs write the same error file:\n" + errorFile +
                                         "\nGive the job on table " + job->GetQualifiedTable() +
                                         " an error file of its own.",
                                     false);
        return 0;
    }
    if (AskLineEnds(jobs) == 0) return 0;

    // Every question first; nothing is truncated before the last answer.
    agreedErrorFiles_.clear();
    std::set<std::string> agreedErrorFiles;
    // Carried from job to job: after kOverwriteAll no further overwrite question is asked, for
    // data files and error files alike.
    int32_t answer = kOverwriteYes;
    for (CBcpJob* job : jobs) {
        // Jobs from a profile are checked even when the prompt setting is off.
        const bool ask = prompt || job->IsFromProfile();
        if (job->IsExport()) {
            if (ask && answer != kOverwriteAll) {
                answer = ConfirmOverwrite(job->GetFilePath(), true);
                if (answer == kOverwriteCancel) return 0;
            }
        } else if (ask) {
            // Opening the source for reading shows now, before an export file is emptied, whether
            // the import can get at it.
            CCheckedFile file;
            if (file.Open(job->GetFilePath(), CCheckedFile::modeRead | CCheckedFile::typeBinary) == 0)
                return 0;
            file.Close();
        }
        const std::string errorFile = ErrorFileOf(*job);
        if (ask && !errorFile.empty()) {
            if (answer != kOverwriteAll) {
                answer = ConfirmOverwrite(errorFile, true);
                if (answer == kOverwriteCancel) return 0;
            }
            std::error_code error;
            // Only a file that exists has old lines to empty. This is also reached after
            // kOverwriteAll, which agrees for the files that follow.
            if (std::filesystem::exists(errorFile, error)) agreedErrorFiles.insert(SamePathKey(errorFile));
        }
    }
    // Then the export files are made (empty), which also tests that they
    // can be written.
    for (CBcpJob* job : jobs) {
        if (!job->IsExport() || !(prompt || job->IsFromProfile())) continue;
        CCheckedFile file;
        if (file.Open(job->GetFilePath(),
                      CCheckedFile::modeCreate | CCheckedFile::modeWrite | CCheckedFile::typeBinary) == 0)
            return 0;
        file.Close();
    }
    // Handed over only once every step has passed; a check that stops earlier leaves the member
    // empty.
    agreedErrorFiles_ = std::move(agreedErrorFiles);
    return 1;
}

// The erase uses up the agreement, so the file is emptied once and a later call for the same path
// leaves its lines alone. Files nobody agreed to overwrite are not touched.
void CBcpSession::EmptyAgreedErrorFile(const CBcpJob& job) {
    const std::string errorFile = ErrorFileOf(job);
    if (errorFile.empty() || agreedErrorFiles_.erase(SamePathKey(errorFile)) == 0) return;
    CCheckedFile file;
    if (file.Open(errorFile, CCheckedFile::modeCreate | CCheckedFile::modeWrite | CCheckedFile::typeBinary) !=
        0)
        file.Close();
}
