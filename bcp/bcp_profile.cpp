/*
 * Keeps the job list of a profile and saves it to a file. Save picks the jobs, has CheckStorable
 * look for anything the format cannot hold, asks about overwriting, and lets WriteAll fill a
 * temporary file that then replaces the target. WriteAll relies on that earlier check and does no
 * checking of its own beyond the file's error state. The profile owns its jobs and table list; the
 * pointers it hands out are borrowed.
 */
#include "bcp/bcp_profile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "bcp/bcp_settings.h"
#include "bcp/bpf_format.h"
#include "foundation/catalogue/kind_object_list.h"
#include "foundation/catalogue/object_kinds.h"
#include "foundation/core/app_message.h"
#include "foundation/core/checked_file.h"
#include "foundation/core/confirm_overwrite.h"
#include "foundation/core/file_utils.h"
#include "winapi/prompt.h"

namespace {

constexpr std::time_t kDay = 24 * 60 * 60;

// Counts decimal digits: 9 gives 1, 10 gives 2. Zero gives 1.
int32_t Digits(int32_t n) {
    int32_t digits = 1;
    while (n >= 10) {
        n /= 10;
        ++digits;
    }
    return digits;
}

// The name's extension with its point ("" when it has none).
std::string ExtensionOf(const std::string& name) {
    // A point in first place starts a name, not an extension: ".dat" gives "", "a.b.dat" gives
    // ".dat".
    const std::size_t point = name.find_last_of('.');
    return point == std::string::npos || point == 0 ? std::string() : name.substr(point);
}

// "<what> is longer than <n> characters or holds a NUL byte".
std::string TooLong(const std::string& what, int32_t limit) {
    // The limit counts the closing NUL, so the longest text allowed is one character shorter.
    return what + " is longer than " + std::to_string(limit - 1) + " characters or holds a NUL byte";
}

}  // namespace

CBcpProfile::CBcpProfile() : CBcpProfile(std::time(nullptr)) {}

CBcpProfile::CBcpProfile(std::time_t now)
    : dataDirectory(GetWorkingDirectory()),
      dateFrom(now - 30 * kDay),
      dateTo(now + kDay),
      tableList_(std::make_unique<CKindObjectList>(ObjectKind::Table, 0)) {
    filePath = dataDirectory + GeneratedName(kDefaultFileName, CurrentBcpSettings().useNames83);
}

CBcpProfile::~CBcpProfile() = default;

std::unique_ptr<CKindObjectList> CBcpProfile::SetTableList(std::unique_ptr<CKindObjectList> list) {
    // After the swap the parameter holds the old list, which passes to the caller. LoadTableList
    // uses the list without a null test, so a null one must not be left here.
    tableList_.swap(list);
    return list;
}

void CBcpProfile::AddOwners(const std::vector<std::string>& owners) {
    // Appends without looking for duplicates; call RemoveAllOwners first to replace the list.
    owners_.insert(owners_.end(), owners.begin(), owners.end());
}

CBcpJob* CBcpProfile::AddJob(std::unique_ptr<CBcpJob> job) {
    jobs_.push_back(std::move(job));
    // The pointer stays good while the list grows, because the vector moves the owners and not the
    // jobs. It ends when the job is removed or a load replaces the list.
    return jobs_.back().get();
}

int32_t CBcpProfile::CountSelectedJobs() const {
    return static_cast<int32_t>(
        std::count_if(jobs_.begin(), jobs_.end(), [](const auto& j) { return j->IsSelected(); }));
}

int32_t CBcpProfile::CountEnabledJobs() const {
    return static_cast<int32_t>(
        std::count_if(jobs_.begin(), jobs_.end(), [](const auto& j) { return j->IsEnabled(); }));
}

// A name that is free stays as it is. For a taken "customers.dat" the first try is "custome1.dat",
// then "custome2.dat"; at 10 one more letter gives way: "custom10.dat".
void CBcpProfile::MakeUniqueFileName(const std::string& directory, std::string& file) const {
    auto taken = [&](const std::string& name) {
        // Compares with the jobs of this profile, case-sensitively; files on the disk are not
        // looked at.
        return std::any_of(jobs_.begin(), jobs_.end(), [&](const auto& job) {
            return job->GetDirectory() == directory && job->GetFile() == name;
        });
    };
    for (int32_t n = 1; taken(file) && n < INT32_MAX; ++n) {
        const std::string extension = ExtensionOf(file);
        const std::string stem = file.substr(0, file.size() - extension.size());
        // From nine digits on, 8 - digits is no longer positive; the floor of 0 keeps a negative
        // number from turning into a huge unsigned length.
        const std::size_t keep = static_cast<std::size_t>(std::max<int32_t>(8 - Digits(n), 0));
        file = stem.substr(0, keep) + std::to_string(n) + extension;
    }
}

// ---------------------------------------------------------------------------
// Saving

std::string CBcpProfile::CheckStorable(const std::vector<const CBcpJob*>& jobs) const {
    if (!bpf::Fits(dateText, bpf::kDateTextLimit))
        return TooLong("The date text of the profile", bpf::kDateTextLimit) + ".";
    if (!bpf::Fits(description, bpf::kDescriptionLimit))
        return TooLong("The description of the profile", bpf::kDescriptionLimit) + ".";
    // The count is stored in 16 bits, and a larger one would no longer match the records that
    // follow it.
    if (jobs.size() > bpf::kMaxCount) return "The profile holds more than 65535 jobs.";
    for (const CBcpJob* job : jobs) {
        std::string fault;
        // Stays null for a job that is not text, which makes the separator checks below pass over
        // it.
        const CTextJobOptions* text = job->IsText() ? job->GetTextOptions() : nullptr;
        const CBcpJobOptions* options = job->GetOptions();
        if (!CBcpJob::IsValidType(job->GetType()))
            fault = "its type is not 1 to 4";
        else if (!bpf::Fits(job->GetDatabase(), bpf::kDatabaseLimit))
            fault = TooLong("its database name", bpf::kDatabaseLimit);
        else if (!bpf::Fits(job->GetQualifiedTable(), bpf::kTableLimit))
            fault = TooLong("its owner and table name", bpf::kTableLimit);
        else if (!bpf::Fits(job->GetDirectory(), bpf::kDirectoryLimit))
            fault = TooLong("its directory", bpf::kDirectoryLimit);
        else if (!bpf::Fits(job->GetFile(), bpf::kFileLimit))
            fault = TooLong("its data file name", bpf::kFileLimit);
        else if (options != nullptr && !bpf::Fits(options->errorFile, bpf::kErrorFileLimit))
            fault = TooLong("its error file", bpf::kErrorFileLimit);
        else if (text != nullptr && !bpf::Fits(text->lineSeparator, bpf::kSeparatorLimit))
            fault = TooLong("its line separator", bpf::kSeparatorLimit);
        else if (text != nullptr && !bpf::Fits(text->fieldSeparator, bpf::kSeparatorLimit))
            fault = TooLong("its field separator", bpf::kSeparatorLimit);
        else if (job->Columns().size() > bpf::kMaxCount)
            fault = "it has more than 65535 columns";
        for (const CBcpColumn& column : job->Columns()) {
            // Keeps the first fault: one found in the job itself skips the columns, and one found
            // in a column ends the search.
            if (!fault.empty()) break;
            if (!bpf::Fits(column.name, CBcpColumn::kNameLimit))
                fault = TooLong("the column name " + column.name, CBcpColumn::kNameLimit);
            else if (!bpf::Fits(column.typeName, CBcpColumn::kTypeNameLimit))
                fault = TooLong("the type of column " + column.name, CBcpColumn::kTypeNameLimit);
            else if (!bpf::Fits(column.stringConstant, CBcpColumn::kStringConstantLimit))
                fault =
                    TooLong("the string constant of column " + column.name, CBcpColumn::kStringConstantLimit);
        }
        if (!fault.empty()) {
            return "The BCP job of table '" + job->GetFullTableName() + "' cannot be saved:\n" + fault + ".";
        }
    }
    return "";
}

bool CBcpProfile::WriteAll(CCheckedFile& file, const std::vector<const CBcpJob*>& jobs) const {
    // The header text, version, two texts and job count must keep this order, which the loading
    // code repeats. The count has to precede the records because it alone tells the reader how
    // many follow.
    file.WriteBytes(bpf::kHeaderText, bpf::kHeaderSize);
    bpf::WriteU16(file, bpf::kVersion);
    file.WriteStringZ(dateText);
    file.WriteStringZ(description);
    bpf::WriteU16(file, static_cast<uint32_t>(jobs.size()));
    for (const CBcpJob* job : jobs) {
        job->Write(file);
    }
    // Flushed before the error state is asked, so that a failure in writing out buffered bytes is
    // part of the answer.
    file.Flush();
    return !file.HasError();
}

int CBcpProfile::Save(const std::string& pathGiven) {
    const std::string path = pathGiven.empty() ? filePath : pathGiven;
    std::vector<const CBcpJob*> jobs;
    for (const auto& job : jobs_) {
        if (saveSelectedOnly == 0 || job->IsSelected()) jobs.push_back(job.get());
    }
    // Checked before the overwrite question, so the user is not asked about a save that cannot
    // happen.
    const std::string fault = CheckStorable(jobs);
    if (!fault.empty()) {
        AppMessageBox(fault + "\nThe profile was not saved.", MB_OK | MB_ICONSTOP);
        return 0;
    }
    if (ConfirmOverwrite(path, false) != 1) {
        return 0;
    }
    // Written beside the target, then renamed over it.
    const std::string temporary = path + ".part";
    CCheckedFile file;
    if (!file.Open(temporary,
                   CCheckedFile::modeCreate | CCheckedFile::modeWrite | CCheckedFile::typeBinary)) {
        return 0;
    }
    const bool written = WriteAll(file, jobs);
    // Closed before the rename, so the finished file is what takes the target's name.
    file.Close();
    // The rename is tried only after a whole write. On either failure the temporary file is
    // removed and the target keeps its old content.
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        if (written) AppMessageBox("ERROR:\nUnable to replace the file: " + path, MB_OK | MB_ICONSTOP);
        std::remove(temporary.c_str());
        return 0;
    }
    return 1;
}
