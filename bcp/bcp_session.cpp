// The session: its job list, its counters and the checks before a run.
#include "bcp/bcp_session.h"

#include <filesystem>
#include <set>

#include "app/connection/connectivity_layer.h"
#include "app/connection/server_connection.h"
#include "app/core/checked_file.h"
#include "app/core/confirm_overwrite.h"
#include "bcp/bcp_job.h"
#include "bcp/bcp_profile.h"
#include "bcp/bcp_settings.h"

CBcpSession::CBcpSession(CServerConnection* connection, ReportSink* report)
    : connection_(connection), jobList_(std::make_unique<CBcpProfile>()), report_(report) {
    line_.reserve(2048);
}

CBcpSession::~CBcpSession() = default;

DBHANDLE CBcpSession::GetDbProcess() const { return connection_ != nullptr ? connection_->GetHandle() : nullptr; }

void CBcpSession::ResetCounters() {
    bytes_ = 0;
    done_ = 0;
    rejected_ = 0;
    messageId_ = 0;
}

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

namespace {

// One spelling per file, so that "a/../b.dat" and "b.dat" are one file.
std::string SamePathKey(const std::string& path) {
    std::error_code error;
    std::filesystem::path p = std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
    return error ? path : p.string();
}

std::string ErrorFileOf(const CBcpJob& job) {
    const CBcpJobOptions* options = job.GetOptions();
    return options != nullptr ? options->errorFile : std::string();
}

}  // namespace

int CBcpSession::CheckJobs() {
    const bool prompt = CurrentBcpSettings().promptOverwrites;
    std::vector<CBcpJob*> jobs;
    for (const auto& job : jobList_->Jobs())
        if (job->IsEnabled()) jobs.push_back(job.get());

    // Files that would destroy each other: an error file that is a data
    // file, and two exports into one file.
    std::set<std::string> dataFiles, exportFiles;
    for (CBcpJob* job : jobs) {
        std::string key = SamePathKey(job->GetFilePath());
        dataFiles.insert(key);
        if (job->IsExport() && !exportFiles.insert(key).second) {
            CConnectivityLayer::ErrorBox("Two export jobs write the same data file:\n" + job->GetFilePath(), false);
            return 0;
        }
    }
    for (CBcpJob* job : jobs) {
        const std::string errorFile = ErrorFileOf(*job);
        if (!errorFile.empty() && dataFiles.count(SamePathKey(errorFile)) != 0) {
            CConnectivityLayer::ErrorBox("The error file of the job on table " + job->GetQualifiedTable() +
                                             "\nis a data file of the job list:\n" + errorFile,
                                         false);
            return 0;
        }
    }

    // Every question first; nothing is truncated before the last answer.
    agreedErrorFiles_.clear();
    std::set<std::string> agreedErrorFiles;
    int32_t answer = kOverwriteYes;
    for (CBcpJob* job : jobs) {
        const bool ask = prompt || job->IsFromProfile();
        if (job->IsExport()) {
            if (ask && answer != kOverwriteAll) {
                answer = ConfirmOverwrite(job->GetFilePath(), true);
                if (answer == kOverwriteCancel) return 0;
            }
        } else if (ask) {
            CCheckedFile file;
            if (file.Open(job->GetFilePath(), CCheckedFile::modeRead | CCheckedFile::typeBinary) == 0) return 0;
            file.Close();
        }
        const std::string errorFile = ErrorFileOf(*job);
        if (ask && !errorFile.empty()) {
            if (answer != kOverwriteAll) {
                answer = ConfirmOverwrite(errorFile, true);
                if (answer == kOverwriteCancel) return 0;
            }
            std::error_code error;
            if (std::filesystem::exists(errorFile, error)) agreedErrorFiles.insert(SamePathKey(errorFile));
        }
    }
    // Then the export files are made (empty), which also tests that they
    // can be written.
    for (CBcpJob* job : jobs) {
        if (!job->IsExport() || !(prompt || job->IsFromProfile())) continue;
        CCheckedFile file;
        if (file.Open(job->GetFilePath(), CCheckedFile::modeCreate | CCheckedFile::modeWrite |
                                              CCheckedFile::typeBinary) == 0)
            return 0;
        file.Close();
    }
    agreedErrorFiles_ = std::move(agreedErrorFiles);
    return 1;
}

void CBcpSession::EmptyAgreedErrorFile(const CBcpJob& job) {
    const std::string errorFile = ErrorFileOf(job);
    if (errorFile.empty() || agreedErrorFiles_.erase(SamePathKey(errorFile)) == 0) return;
    CCheckedFile file;
    if (file.Open(errorFile, CCheckedFile::modeCreate | CCheckedFile::modeWrite | CCheckedFile::typeBinary) != 0)
        file.Close();
}
