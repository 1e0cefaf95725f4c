// The job side of the BCP Data Transfer dialog: making export and import
// jobs from the two lists' selections, and the job list with its order,
// enabling, removal and the dialogs that edit one job.
#include <algorithm>
#include <cctype>

#include "bcp/bcp_job.h"
#include "bcp/bcp_settings.h"
#include "bcp/logic/job_details_logic.h"
#include "bcp/logic/native_options_logic.h"
#include "bcp/logic/profile_details_logic.h"
#include "bcp/logic/text_options_logic.h"
#include "bcp/logic/transfer_logic.h"
#include "foundation/catalogue/kind_object_list.h"
#include "foundation/connection/server_connection.h"
#include "foundation/core/app_message.h"
#include "foundation/core/file_utils.h"
#include "foundation/core/wait_box.h"
#include "winapi/prompt.h"

using namespace transfer;

namespace {

// Compares without regard to case; `extension` must be given in lower case without the dot.
// "A.TXT" matches "txt", while "v1.txt/data" does not, because a slash follows the last dot.
bool HasExtension(const std::string& file, const char* extension) {
    const std::size_t dot = file.rfind('.');
    if (dot == std::string::npos || file.find('/', dot) != std::string::npos) return false;
    std::string ending = file.substr(dot + 1);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return ending == extension;
}

}  // namespace

// The direction is kept and only the format can change. A native export to "a.txt" becomes a text
// export, a text import from "a.dat" becomes native, and "a.csv" keeps the type given. Without
// native support even "a.dat" is handled as text.
int16_t JobTypeForFile(int16_t type, const std::string& file, bool nativeAvailable) {
    const bool exporting = type == CBcpJob::kNativeExport || type == CBcpJob::kTextExport;
    if (HasExtension(file, "txt") || !nativeAvailable)
        return exporting ? CBcpJob::kTextExport : CBcpJob::kTextImport;
    if (HasExtension(file, "dat")) return exporting ? CBcpJob::kNativeExport : CBcpJob::kNativeImport;
    return type;
}

// --- making jobs ----------------------------------------------------------

std::unique_ptr<CBcpJob> BcpTransferLogic::CreateJob(int32_t tableLine, int32_t fileLine, int16_t type,
                                                     bool includeEmpty) {
    // tableLine indexes the profile's table list, not the lines on screen; MakePairs translates
    // it. fileLine is a screen line.
    const CKindObjectList* list = profile_.GetTableList();
    const CDbObjectInfo* table = list != nullptr ? list->GetAt(tableLine) : nullptr;
    if (table == nullptr || fileLine < 0 || fileLine >= static_cast<int32_t>(files_.lines.size()))
        return nullptr;
    const bool exporting = type == CBcpJob::kNativeExport || type == CBcpJob::kTextExport;
    if (exporting && table->textSize <= 0 && !includeEmpty) return nullptr;
    const bool useNames83 = CurrentBcpSettings().useNames83;
    std::string directory = profile_.dataDirectory;
    std::string file;
    int64_t size = 0;
    if (fileLine > 0) {
        size = files_.lines[static_cast<std::size_t>(fileLine)].data;
        file = LineName(files_.lines[static_cast<std::size_t>(fileLine)].text);
    } else {
        file = GeneratedStem(table->name, useNames83) + (type == CBcpJob::kTextExport ? ".txt" : ".dat");
        profile_.MakeUniqueFileName(directory, file);
        if (options_.promptNewFile) {
            winapi::FileDialogRequest request;
            request.title = "New file - BCP Export";
            request.initialPath = directory + file;
            request.filter = kDataFilesFilter;
            request.defaultExtension = type == CBcpJob::kTextExport ? "txt" : "dat";
            request.promptOverwrite = true;
            const std::string chosen = winapi::SaveFileDialog(request);
            // Cancelling gives no job for this pair only; MakePairs goes on with the next one.
            if (chosen.empty()) return nullptr;
            // The user's path keeps its letter case.
            const std::size_t slash = chosen.rfind('/');
            // A choice without a slash keeps the profile's data directory.
            if (slash != std::string::npos) {
                directory = chosen.substr(0, slash + 1);
                file = chosen.substr(slash + 1);
            } else {
                file = chosen;
            }
        }
    }
    if (!exporting && size <= 0) return nullptr;
    // Must follow the file dialog, since the name chosen there can change the format: a native
    // export saved as "orders.txt" becomes a text export.
    type = JobTypeForFile(type, file, NativeAvailable());
    uint16_t flags = 0;
    if (IsEnabled(kNewExport)) flags |= CBcpJob::kAllowExport;
    if (IsEnabled(kNewImport)) flags |= CBcpJob::kAllowImport;
    // The job takes a 32-bit size, so larger files are capped: 3,000,000,000 bytes are stored as
    // 2,147,483,647.
    const int32_t stored = size > INT32_MAX ? INT32_MAX : static_cast<int32_t>(size);
    return std::make_unique<CBcpJob>(type, profile_.database, table->GetQualifiedName(), table->textSize,
                                     directory, file, stored, flags, CBcpJob::kNoFileTime);
}

// The columns must be fetched before the default fields are assigned to them.
void BcpTransferLogic::LoadColumns(CBcpJob& job) {
    CWaitBox waitBox(&Connection(), view_.Owner());
    waitBox.Create();
    Connection().GetTableColumns(job.GetQualifiedTable(), job.Columns());
    job.AssignDefaultFields();
}

// The job is owned here until AddJob takes it, so declining the details dialog destroys it and
// leaves the list untouched. The dialog may change the type, which is why the type is tested only
// afterwards.
void BcpTransferLogic::AddNewJob(std::unique_ptr<CBcpJob> job) {
    JobDetailsLogic details(profile_, *job, NativeAvailable());
    if (options_.newJobDetails && !view_.RunJobDetails(details)) return;
    if (job->GetType() == CBcpJob::kTextImport) job->PreviewFile(*job->GetTextOptions());
    if (job->IsText()) LoadColumns(*job);
    // Making the new job current before the refill is what selects it in the list.
    current_ = profile_.AddJob(std::move(job));
    FillJobList();
}

// All selected tables against the first selected file, then the remaining
// files against the last table: the selection rules leave either one table
// with several files or several tables with one file.
void BcpTransferLogic::MakePairs(const std::vector<int32_t>& tables, const std::vector<int32_t>& files,
                                 int16_t type, bool includeEmpty, bool ownFilePerTable) {
    if (tables.empty() || files.empty()) return;
    // Tables {2, 5} with file {1} give (2,1) and (5,1); table {2} with files {1, 3} gives (2,1)
    // and (2,3). The number of pairs tried is tables plus files minus one.
    std::size_t i = 0;
    std::size_t j = 0;
    for (;;) {
        // The selected line is only a position on screen; its `data` holds the index into the
        // table list that CreateJob expects.
        const int32_t table = static_cast<int32_t>(tables_.lines[static_cast<std::size_t>(tables[i])].data);
        if (auto job = CreateJob(table, ownFilePerTable ? 0 : files[j], type, includeEmpty))
            AddNewJob(std::move(job));
        if (i + 1 < tables.size())
            ++i;
        else if (j + 1 < files.size())
            ++j;
        else
            break;
    }
}

void BcpTransferLogic::OnNewExportJob() {
    if (!IsEnabled(kTableList)) return;
    const int16_t type =
        options_.defaultFormat == 1 || !NativeAvailable() ? CBcpJob::kTextExport : CBcpJob::kNativeExport;
    const std::vector<int32_t> tables = tables_.Selected();
    const std::vector<int32_t> files = files_.Selected();
    bool includeEmpty = true;
    // Asks at most once, at the first empty table, and the answer covers the whole selection.
    // Answering no drops the empty tables in CreateJob; the others still get their jobs. Without
    // the prompt, empty tables are included.
    if (options_.promptEmptyTables) {
        for (int32_t line : tables) {
            const int64_t record = tables_.lines[static_cast<std::size_t>(line)].data;
            if (profile_.GetTableList()->GetAt(static_cast<int32_t>(record))->textSize == 0) {
                const char* question = tables.size() == 1 ? kOneEmptyTableQuestion : kEmptyTablesQuestion;
                includeEmpty = AppMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES;
                break;
            }
        }
    }
    // Several tables into one existing file would overwrite each other's
    // rows: each table then gets a file of its own, named as for "<new>".
    const bool ownFilePerTable = tables.size() > 1 && files.size() == 1 && files.front() > 0;
    MakePairs(tables, files, type, includeEmpty, ownFilePerTable);
}

void BcpTransferLogic::OnNewImportJob() {
    if (!IsEnabled(kTableList)) return;
    const int16_t type =
        options_.defaultFormat == 1 || !NativeAvailable() ? CBcpJob::kTextImport : CBcpJob::kNativeImport;
    // The table's row data does not matter for an import: CreateJob consults includeEmpty only
    // when exporting.
    MakePairs(tables_.Selected(), files_.Selected(), type, true, false);
}

// --- the job list -----------------------------------------------------------

int32_t BcpTransferLogic::JobIndex(const CBcpJob* job) const {
    const auto& jobs = profile_.Jobs();
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (jobs[i].get() == job) return static_cast<int32_t>(i);
    }
    return -1;
}

// Rebuilds the lines from the profile after a change to the jobs or their order. current_ must be
// null or point to a live job on entry, since its address decides which line is selected.
void BcpTransferLogic::FillJobList() {
    const std::size_t before = jobs_.lines.size();
    jobs_ = List{};
    auto& jobs = profile_.Jobs();
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const bool current = jobs[i].get() == current_;
        jobs[i]->SetSelected(current);
        jobs_.lines.push_back({JobLine(*jobs[i]), static_cast<int64_t>(i), current});
    }
    // Reached when current_ is null or not in the list: the first job takes over, or null when no
    // jobs remain.
    if (jobs_.Selected().empty()) {
        current_ = jobs.empty() ? nullptr : jobs.front().get();
        if (current_ != nullptr) {
            jobs_.lines.front().selected = true;
            current_->SetSelected(true);
        }
    }
    // Switches the whole group only when the list became empty or changed its length. It must come
    // before OnSelchangeJobList, which then narrows buttons such as kUp and kColumns for the
    // selected job.
    if (current_ == nullptr || jobs_.lines.size() != before) {
        for (int32_t id :
             {kJobListBox, kJobList, kUp, kDown, kToggle, kRemove, kJobOptions, kColumns, kDetails}) {
            Enable(id, current_ != nullptr);
        }
    }
    // Having jobs is not enough to start: at least one must be enabled. Saving a profile needs
    // only a job.
    Enable(kStart, current_ != nullptr && profile_.CountEnabledJobs() > 0);
    Enable(kSaveProfile, current_ != nullptr);
    if (current_ != nullptr) OnSelchangeJobList(JobIndex(current_));
}

// A line outside the list clears the jobs' selected marks but leaves current_ and the buttons as
// they were.
void BcpTransferLogic::OnSelchangeJobList(int32_t line) {
    StoreFields();
    auto& jobs = profile_.Jobs();
    const int32_t count = static_cast<int32_t>(jobs.size());
    if (line >= 0 && line < count) {
        for (auto& l : jobs_.lines) l.selected = false;
        jobs_.lines[static_cast<std::size_t>(line)].selected = true;
        current_ = jobs[static_cast<std::size_t>(line)].get();
        Enable(kColumns, current_->IsText());
        Enable(kUp, count >= 2 && line > 0);
        Enable(kDown, count > 1 && line < count - 1);
        // The caption names what a click will do, not the present state.
        Ctl(kToggle).text = current_->IsEnabled() ? "Disa&ble" : "Ena&ble";
        Enable(kToggle, !backupRestore_);
        Enable(kRemove, !backupRestore_);
    }
    for (int32_t i = 0; i < count; ++i) jobs[static_cast<std::size_t>(i)]->SetSelected(i == line);
}

// Swaps the owning pointers, not the jobs, so current_ stays valid and the selection follows the
// job to its new line. The first job, or no job at all, only gets a refill.
void BcpTransferLogic::OnJobUp() {
    auto& jobs = profile_.Jobs();
    const int32_t index = JobIndex(current_);
    if (index > 0)
        std::swap(jobs[static_cast<std::size_t>(index)], jobs[static_cast<std::size_t>(index - 1)]);
    FillJobList();
}

void BcpTransferLogic::OnJobDown() {
    auto& jobs = profile_.Jobs();
    const int32_t index = JobIndex(current_);
    // The lower bound matters: with no current job the index is -1, and index + 1 would pass the
    // upper test.
    if (index >= 0 && index + 1 < static_cast<int32_t>(jobs.size())) {
        std::swap(jobs[static_cast<std::size_t>(index)], jobs[static_cast<std::size_t>(index + 1)]);
    }
    FillJobList();
}

void BcpTransferLogic::OnToggleJob() {
    if (current_ != nullptr) current_->SetEnabled(!current_->IsEnabled());
    // The refill renews the job's line and the button caption, and turns Start off when the last
    // enabled job was disabled.
    FillJobList();
}

void BcpTransferLogic::OnRemoveJob() {
    auto& jobs = profile_.Jobs();
    JobDeletionLogic deletion(static_cast<int32_t>(jobs.size()));
    // Looked up while current_ is still alive, because the erase below needs the position.
    const int32_t index = JobIndex(current_);
    if (index >= 0 && view_.RunJobDeletion(deletion)) {
        if (deletion.choice == JobDeletionLogic::kWholeList)
            profile_.RemoveAllJobs();
        else
            jobs.erase(jobs.begin() + index);
        // The job it pointed to is destroyed by now. Clearing it before the refill makes
        // FillJobList fall back to the first remaining job.
        current_ = nullptr;
    }
    FillJobList();
}

// --- editing one job --------------------------------------------------------

void BcpTransferLogic::OnJobDetails() {
    if (current_ == nullptr) return;
    JobDetailsLogic details(profile_, *current_, NativeAvailable());
    if (!view_.RunJobDetails(details)) return;
    // The dialog may have changed the job, so its line and buttons are renewed first. The steps
    // below then supply what a text job may still lack: a preview for an import with no rows
    // found, and columns if none were loaded.
    FillJobList();
    if (current_ == nullptr) return;
    if (current_->GetType() == CBcpJob::kTextImport && current_->GetTextOptions()->rowsFound <= 0) {
        current_->PreviewFile(*current_->GetTextOptions());
    }
    if (current_->IsText() && current_->Columns().empty()) LoadColumns(*current_);
}

void BcpTransferLogic::OnJobOptions() {
    if (current_ == nullptr) return;
    if (current_->IsText()) {
        TextJobOptionsLogic model(*current_);
        if (!view_.RunTextOptions(model)) return;
        // Saved before the assignment overwrites it. The default fields are assigned again only if
        // the count changed, say from 5 to 7; otherwise the existing column assignments survive.
        const int16_t fields = current_->GetTextOptions()->fieldCount;
        *current_->GetTextOptions() = model.options;
        if (current_->GetTextOptions()->fieldCount != fields) current_->AssignDefaultFields();
    } else {
        NativeJobOptionsLogic model(*current_);
        // The model's options replace the job's only on acceptance.
        if (view_.RunNativeOptions(model)) *current_->GetNativeOptions() = model.options;
    }
}

void BcpTransferLogic::OnColumnAssignments() {
    // Native jobs are turned away here as well, matching the kColumns button, which is enabled
    // only for text jobs.
    if (current_ != nullptr && current_->IsText()) view_.RunColumnAssignments(*current_);
}
