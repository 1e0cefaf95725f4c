// Loading a BCP profile and its table list: the whole file is read and
// checked before anything changes; each job is then checked against the
// server, and a job that fails is told and dropped.
#include <cstring>
#include <filesystem>

#include "bcp/bcp_profile.h"
#include "bcp/bcp_settings.h"
#include "bcp/bpf_format.h"
#include "foundation/catalogue/kind_object_list.h"
#include "foundation/connection/server_connection.h"
#include "foundation/connection/sql_text.h"
#include "foundation/core/app_message.h"
#include "foundation/core/checked_file.h"
#include "foundation/core/file_utils.h"
#include "foundation/core/message_loop.h"
#include "foundation/core/wait_box.h"
#include "winapi/prompt.h"

namespace {

constexpr const char* kProfileError = "BCP PROFILE ERROR!\n";

// Holds everything read from the file until it is accepted. A failed or cancelled load just drops
// it, and the profile's jobs stay untouched.
struct StoredProfile {
    uint32_t version = 0;
    std::string dateText;
    std::string description;
    std::vector<std::unique_ptr<CBcpJob>> jobs;
};

// The error_code overload does not throw; a path that cannot be examined counts as missing.
bool IsRegularFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// Reads one job record; "" when whole, else what is wrong with it.
std::string ReadJobRecord(CCheckedFile& file, int version, std::unique_ptr<CBcpJob>& job) {
    int16_t type = 0, flags = 0;
    int32_t rows = 0, size = 0, fileTime = 0;
    std::string database, table, directory, name;
    file.ReadInt16(type);
    file.ReadInt16(flags);
    bool whole = bpf::ReadText(file, database, bpf::kDatabaseLimit);
    // The read comes before "&& whole" so that it runs even after a cut text; skipping it would
    // put the following fields out of step.
    whole = bpf::ReadText(file, table, bpf::kTableLimit) && whole;
    file.ReadInt32(rows);
    whole = bpf::ReadPath(file, directory, bpf::kDirectoryLimit) && whole;
    whole = bpf::ReadPath(file, name, bpf::kFileLimit) && whole;
    file.ReadInt32(size);
    std::time_t when = CBcpJob::kNoFileTime;
    if (bpf::HasFileTime(version)) {
        file.ReadInt32(fileTime);
        when = fileTime;
    }
    // The order of these tests matters: after a read error neither the texts nor the type mean
    // anything, so the file's end is reported first.
    if (file.HasError()) return "the file ends inside it";
    if (!whole) return "a text is longer than its limit";
    if (!CBcpJob::IsValidType(type)) return "its job type " + std::to_string(type) + " is not 1 to 4";
    // The flags are read as a signed number; the cast keeps a set top bit from becoming a minus
    // sign, so -32768 is passed as 32768.
    job = std::make_unique<CBcpJob>(type, database, table, rows, directory, name, size,
                                    static_cast<uint16_t>(flags), when);
    // Older files keep no file time: the data file's own stands in for it.
    if (!bpf::HasFileTime(version)) job->SetFileTime(GetFileModifiedTime(job->GetFilePath()));
    // The job reads the rest of its record itself, so it has to be built from the fields above
    // first.
    if (!job->Read(file, version)) {
        return file.HasError() ? "the file ends inside it" : "a text is longer than its limit";
    }
    return "";
}

// "" when the file was read whole into `stored`, else the message to show.
std::string ReadProfile(CCheckedFile& file, const std::string& path, StoredProfile& stored) {
    const std::string damaged = "The BCP Profile " + path + "\nis damaged ";
    const std::string nothing = ".\nNo job was loaded.";
    uint32_t count = 0;
    bpf::ReadU16(file, stored.version);
    bool whole = bpf::ReadText(file, stored.dateText, bpf::kDateTextLimit);
    whole = bpf::ReadText(file, stored.description, bpf::kDescriptionLimit) && whole;
    bpf::ReadU16(file, count);
    // Tested before the count is used, since a file that ended early gives no count to go by.
    if (file.HasError()) return damaged + "in its header:\nthe file ends inside it" + nothing;
    if (!whole) return damaged + "in its header:\na text is longer than its limit" + nothing;
    const int version = static_cast<int>(stored.version);
    // Counted from 1 because the number appears in the message. A count larger than the records
    // present ends in a fault at the first record that cannot be read.
    for (uint32_t n = 1; n <= count; ++n) {
        std::unique_ptr<CBcpJob> job;
        const std::string fault = ReadJobRecord(file, version, job);
        if (!fault.empty()) {
            return damaged + "in job record " + std::to_string(n) + " of " + std::to_string(count) + ":\n" +
                   fault + nothing;
        }
        stored.jobs.push_back(std::move(job));
    }
    return "";
}

BcpProfileDetails DetailsOf(const std::string& path, int64_t length, const StoredProfile& stored) {
    BcpProfileDetails details;
    details.path = path;
    details.version = stored.version;
    details.dateText = stored.dateText;
    details.description = stored.description;
    details.fileLength = length;
    for (const auto& job : stored.jobs) {
        const CBcpJobOptions* options = job->GetOptions();
        // Everything is copied, so the details do not depend on the stored jobs, which are later
        // moved out.
        details.jobs.push_back({job->GetFullTableName(), job->GetFilePath(),
                                options != nullptr ? options->errorFile : std::string(), job->IsExport()});
    }
    return details;
}

bool HasValidNames(const CBcpJob& job) {
    return gantry::sql::IsIdentifier(job.GetDatabase()) && gantry::sql::IsIdentifier(job.GetTable()) &&
           (job.GetOwner().empty() || gantry::sql::IsIdentifier(job.GetOwner()));
}

// The checks of one loaded job against the server and the disk; false (told
// to the user) refuses the job.
bool CheckLoadedJob(CServerConnection& connection, CBcpJob& job, int version) {
    const std::string table = job.GetFullTableName();
    // This test must stay first: the names come from the file and go into the server calls below.
    if (!HasValidNames(job)) {
        AppMessageBox(
            std::string(kProfileError) + "The following Database/Table name is not valid:\n'" + table + "'",
            MB_OK | MB_ICONSTOP);
        return false;
    }
    if (!connection.ObjectExists("U", job.GetDatabase(), job.GetTable(), job.GetOwner())) {
        AppMessageBox(std::string(kProfileError) +
                          "The following Database/Table doesn't exist on current SQL Server:\n'" + table +
                          "'",
                      MB_OK | MB_ICONSTOP);
        return false;
    }
    if (job.IsExport()) {
        // A first answer of 0 is asked again with the other flag. A result of -1 keeps the row
        // count from the file; any other replaces it.
        int32_t rows = connection.GetRowCount(table, true);
        if (rows == 0) rows = connection.GetRowCount(table, false);
        if (rows != -1) job.SetRows(rows);
        // An export returns before the data file test, because the file it is to write need not
        // exist yet.
        return true;
    }
    const std::string dataPath = job.GetFilePath();
    if (!IsRegularFile(dataPath)) {
        AppMessageBox(
            std::string(kProfileError) + "The following data file cannot be found:\n'" + dataPath + "'",
            MB_OK | MB_ICONSTOP);
        return false;
    }
    CTextJobOptions* text = job.GetTextOptions();
    // The stored preview is made anew for the older versions, or when the data file changed after
    // the time kept in the job: 1000 in the job and 2000 on the disk calls for a new one.
    if (job.GetType() == CBcpJob::kTextImport && text != nullptr &&
        (version <= 0x3600 || job.GetFileTime() < GetFileModifiedTime(dataPath))) {
        // The result is not tested: a preview that cannot be made does not refuse the job.
        job.PreviewFile(*text);
    }
    return true;
}

std::string MonthDayYear(std::time_t when) {
    std::tm local{};
    char text[32] = "";
    if (localtime_r(&when, &local) != nullptr) {
        // The month counts from 0 and the year from 1900, so the parts 4, 7 and 124 give
        // "05/07/2024". A time that cannot be converted gives "".
        std::snprintf(text, sizeof text, "%02d/%02d/%d", local.tm_mon + 1, local.tm_mday,
                      local.tm_year + 1900);
    }
    return text;
}

std::string ServerDateText(std::time_t when) {
    std::tm local{};
    char text[32] = "";
    // Gives a text such as "May 07, 2024", with the month name of the current locale, or "" when
    // the time cannot be converted.
    if (localtime_r(&when, &local) != nullptr) std::strftime(text, sizeof text, "%b %d, %Y", &local);
    return text;
}

}  // namespace

// Works in two phases. Up to the confirmation only the file path may change; after it the texts
// and the job list are replaced, and each job is checked against the server on the way.
int CBcpProfile::Load(CServerConnection& connection, const std::string& pathGiven, OwnerWindow* parent) {
    const std::string path = pathGiven.empty() ? filePath : pathGiven;
    if (!IsRegularFile(path)) {
        AppMessageBox("Unable to find the file:\n" + path, MB_OK | MB_ICONSTOP);
        return 0;
    }
    CCheckedFile file;
    if (!file.Open(path, CCheckedFile::modeRead | CCheckedFile::typeBinary)) {
        return 0;
    }
    std::error_code error;
    // The size is needed only for the details dialog, where an error shows as 0; it does not stop
    // the load.
    const auto length = std::filesystem::file_size(path, error);
    char header[bpf::kHeaderSize];
    // A file shorter than the header fails at the read, so the comparison sees a filled buffer.
    if (!file.ReadBytes(header, sizeof header) || std::memcmp(header, bpf::kHeaderText, sizeof header) != 0) {
        AppMessageBox("The file " + path + "\nis not a valid BCP Profile.", MB_OK | MB_ICONSTOP);
        return 0;
    }
    StoredProfile stored;
    const std::string fault = ReadProfile(file, path, stored);
    file.Close();
    if (!fault.empty()) {
        AppMessageBox(fault, MB_OK | MB_ICONSTOP);
        return 0;
    }
    filePath = path;
    if (confirmLoad && !confirmLoad(DetailsOf(path, error ? 0 : static_cast<int64_t>(length), stored))) {
        return 0;
    }

    // Created after the confirmation, so the wait box is not up while the user is deciding; it
    // lasts until the function returns.
    CWaitBox waitBox(&connection, parent);
    waitBox.Create();
    dateText = stored.dateText;
    description = stored.description;
    std::vector<std::unique_ptr<CBcpJob>> accepted;
    for (auto& job : stored.jobs) {
        // A refused job stays in the stored list and is destroyed with it.
        if (!CheckLoadedJob(connection, *job, static_cast<int>(stored.version))) continue;
        job->SetFromProfile(true);
        accepted.push_back(std::move(job));
    }
    // The old jobs move into the local list and are destroyed on return, so job pointers taken
    // before the load must not be used afterwards.
    jobs_.swap(accepted);
    return 1;
}

// Refreshes the list first and then, if the settings ask for it, counts the rows table by table.
// Stopping the count with Esc does not change the result, which depends on the refresh alone.
int CBcpProfile::LoadTableList(CServerConnection& connection, OwnerWindow* parent, HWND keyWindow,
                               bool refresh) {
    CWaitBox waitBox(&connection, parent);
    waitBox.Create();
    if (refresh) {
        // Comes before the database name and dates are asked for, so that they describe the
        // database switched to here.
        connection.UseDatabase(nullptr);
        database = connection.GetDatabase();
        // Asked once and used twice, so the end of the date filter and the date text show the same
        // server time.
        const std::time_t serverDate = connection.GetServerDate();
        tableList_->dateFrom = MonthDayYear(connection.GetDatabaseCreationDate());
        tableList_->dateTo = MonthDayYear(serverDate);
        owners_.clear();
        connection.GetUserNames(owners_);
        dateText = ServerDateText(serverDate);
    }
    const int32_t loaded = tableList_->RefreshFromServer(connection, true);
    if (loaded != 0) {
        const int32_t counting = CurrentBcpSettings().calculateRowCount;
        ListPosition pos = tableList_->GetHeadPosition();
        while (pos != 0) {
            // Looked at before each table, so the count can be stopped between two queries; the
            // tables not reached keep their selection and size as loaded.
            if (PumpUntilKey(keyWindow, kEscapeKey) != 0) break;
            CDbObjectInfo* table = tableList_->GetNext(pos);
            table->selected = 0;
            // A table record keeps its row count in its text size.
            if (counting != 0)
                table->textSize = connection.GetRowCount(table->GetQualifiedName(), counting == 2);
        }
    }
    // Set even when the refresh failed, so it tells that a load was run; whether it succeeded is
    // in the return value.
    tableListLoaded = 1;
    return loaded != 0 ? 1 : 0;
}
