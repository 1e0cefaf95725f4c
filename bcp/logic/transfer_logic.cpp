/*
 * Turns the user's selections and edits into changes of the session's job list and of a map of
 * control states that the view reads back. The profile holds the data and the fields are copies of
 * it, so handlers that rely on them call StoreFields before working and LoadFields once something
 * else has changed the profile. Filling a list drops its selection, after which the two
 * OnSelchange handlers decide again whether the export and import buttons are enabled. Those two
 * keep the sides compatible: several tables go with one file, or several files with one table.
 * Backup/restore use branches off in OnInitDialog and leaves the table and file lists unfilled.
 */
#include "bcp/logic/transfer_logic.h"

#include <algorithm>

#include "bcp/bcp_settings.h"
#include "bcp/logic/file_mask_logic.h"
#include "bcp/logic/profile_save_logic.h"
#include "bcp/logic/table_filter_logic.h"
#include "foundation/catalogue/kind_object_list.h"
#include "foundation/connection/server_connection.h"
#include "foundation/core/app_message.h"
#include "foundation/core/file_utils.h"
#include "foundation/core/message_loop.h"
#include "foundation/core/text_list.h"
#include "foundation/core/wait_box.h"
#include "winapi/prompt.h"

using namespace transfer;

namespace {

struct Caption {
    int32_t id;
    const char* text;
};

// The template's captions; the backup/restore panel starts hidden.
constexpr Caption kCaptions[] = {
    {kDatabaseBox, "D&atabase"},
    {kLoadReleaseProfile, "Load R&PF..."},
    {kTableFilter, "Filte&r..."},
    {kTablesLabel, "&Tables (name, row count)"},
    {kDirectoryBox, "&Directory"},
    {kBrowse, "Bro&wse..."},
    {kFileMask, "Mas&k..."},
    {kFilesLabel, "&Files (name, byte size)"},
    {kNewExport, "New &Export Job..."},
    {kNewImport, "New &Import Job..."},
    {kJobListBox, "&Job List"},
    {kUp, "Up"},
    {kDown, "Down"},
    {kToggle, "Disa&ble"},
    {kRemove, "Re&move..."},
    {kJobOptions, "Job &Options..."},
    {kColumns, "&Column Assignments..."},
    {kDetails, "Detai&ls..."},
    {kLoadProfile, "&Load..."},
    {kSaveProfile, "Sa&ve..."},
    {kStart, "&Start Job List !"},
    {kClose, "Close"},
    {kHelp, "Help"},
    {kPanelTitle, "Table Data Backup and Restoration:"},
    {kPanelText,
     "The Job List below contains one or more enabled BCP job(s) ready to %s the data of table(s) located "
     "into the "
     "database '%s'."},
    {kPanelButtons,
     "Use the following buttons to customize the data transfer,\n  - Jop Options: set up separators, "
     "extraction "
     "range and options,\n  - Columns Assignment: assign columns with file fields (and specific "
     "assignments)."},
    {kPanelStart, "When ready, press the Start Job List button to start the transfer."},
};

// The explanation shown in backup/restore use; the constructor hides these controls and
// PrepareBackupRestore shows them.
constexpr int32_t kPanel[] = {kPanelFrame, kPanelIcon,    kPanelTitle, kPanelRule,
                              kPanelText,  kPanelButtons, kPanelStart};
// The database and directory sides, which PrepareBackupRestore hides in exchange for the panel.
constexpr int32_t kSides[] = {kDatabaseBox,  kDatabaseCombo,  kDatabaseIcon,  kLoadReleaseProfile,
                              kTableFilter,  kDatabaseRule,   kTablesLabel,   kTableList,
                              kDirectoryBox, kDirectoryField, kDirectoryIcon, kBrowse,
                              kFileMask,     kDirectoryRule,  kFilesLabel,    kFileList,
                              kNewExport,    kExportIcon,     kImportIcon,    kNewImport};

// Each "%s" of `format` in turn takes the next value; the values are text,
// never a format.
std::string FillPlaceholders(const std::string& format, const std::vector<std::string>& values) {
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // Once the values run out, a further "%s" is copied as it stands. Inserted values are not
        // scanned again, so a database name containing "%s" does not use up a value.
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's' && next < values.size()) {
            out += values[next++];
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

// The caret is left alone; a line outside the list clears the whole selection.
void SelectOnly(BcpTransferLogic::List& list, int32_t line) {
    for (std::size_t i = 0; i < list.lines.size(); ++i)
        list.lines[i].selected = static_cast<int32_t>(i) == line;
}

// An Open box for one kind of file ("*.RPF", "RPF"); the path chosen or empty.
std::string AskOpenPath(const char* title, const char* extension, const char* filter) {
    winapi::FileDialogRequest request;
    request.title = title;
    request.initialPath = std::string("*.") + extension;
    request.filter = filter;
    request.defaultExtension = extension;
    return winapi::OpenFileDialog(request);
}

// Replaces the selection instead of adding to it. Indices outside the list are ignored and a caret
// outside it becomes -1, so later code can index the lines without checking.
void TakeSelection(BcpTransferLogic::List& list, const std::vector<int32_t>& lines, int32_t caret) {
    for (auto& line : list.lines) line.selected = false;
    for (int32_t i : lines) {
        if (i >= 0 && i < static_cast<int32_t>(list.lines.size()))
            list.lines[static_cast<std::size_t>(i)].selected = true;
    }
    list.caret = caret >= 0 && caret < static_cast<int32_t>(list.lines.size()) ? caret : -1;
}

}  // namespace

// The indices come out in ascending order, so front() is the topmost selected line.
std::vector<int32_t> BcpTransferLogic::List::Selected() const {
    std::vector<int32_t> out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].selected) out.push_back(static_cast<int32_t>(i));
    }
    return out;
}

BcpTransferLogic::BcpTransferLogic(TransferSession& session, TransferView& view,
                                   const TransferOptions& options, bool backupRestore,
                                   ReleaseTableLoader* releaseLoader)
    : session_(session),
      view_(view),
      options_(options),
      backupRestore_(backupRestore),
      releaseLoader_(releaseLoader),
      profile_(session.JobList()) {
    // Only departures from the defaults need an entry: a control starts enabled, visible and
    // without text.
    for (const Caption& caption : kCaptions) controls_[caption.id].text = caption.text;
    for (int32_t id : kPanel) Show(id, false);
    Enable(kLoadReleaseProfile, releaseLoader_ != nullptr);
    // The profile belongs to the session and outlives the dialog, so a list loaded earlier is used
    // again. No window exists to pass yet, hence the two nulls.
    if (profile_.tableListLoaded == 0) profile_.LoadTableList(Connection(), nullptr, nullptr, true);
}

const BcpTransferLogic::Control& BcpTransferLogic::GetControl(int32_t id) const {
    // One lasting default lets the function return a reference for an unknown id without adding to
    // the map, which a const method could not do.
    static const Control kNone{};
    const auto found = controls_.find(id);
    return found != controls_.end() ? found->second : kNone;
}

std::vector<int32_t> BcpTransferLogic::TableStops() const {
    return TableTabStops(view_.TextWidth("0"));
}

std::vector<int32_t> BcpTransferLogic::FileStops() const {
    return FileTabStops(view_.TextWidth("0"));
}

bool BcpTransferLogic::NativeAvailable() {
    return Connection().LayerMatchesServer();
}

void BcpTransferLogic::SelectTables(const std::vector<int32_t>& lines, int32_t caret) {
    if (!IsEnabled(kTableList)) return;
    TakeSelection(tables_, lines, caret);
}

void BcpTransferLogic::SelectFiles(const std::vector<int32_t>& lines, int32_t caret) {
    TakeSelection(files_, lines, caret);
}

// --- fields -------------------------------------------------------------

void BcpTransferLogic::LoadFields() {
    Ctl(kDatabaseCombo).text = profile_.database;
    Ctl(kDirectoryField).text = profile_.dataDirectory + profile_.fileMask;
    Ctl(kDescription).text = profile_.description;
}

void BcpTransferLogic::StoreFields() {
    profile_.database = Text(kDatabaseCombo);
    SplitDirectoryAndMask(Text(kDirectoryField), profile_.dataDirectory, profile_.fileMask);
}

void BcpTransferLogic::SelectDatabase() {
    const bool listed =
        std::find(databases_.begin(), databases_.end(), profile_.database) != databases_.end();
    // A database the server does not list is replaced in the combo by the first listed one. The
    // profile keeps its own name until the next StoreFields copies the combo into it.
    Ctl(kDatabaseCombo).text = listed || databases_.empty() ? profile_.database : databases_.front();
}

// --- start-up -----------------------------------------------------------

void BcpTransferLogic::OnInitDialog() {
    LoadFields();
    // The adapter writes into databases_, so the names must be filled in before they are sorted
    // and searched.
    VectorTextList combo(databases_);
    Connection().FillDatabaseCombo(combo);
    std::sort(databases_.begin(), databases_.end());
    SelectDatabase();
    if (backupRestore_) {
        PrepareBackupRestore();
    } else {
        FillTableList();
        FillFileList();
        // Nothing is selected yet, and a new job needs both a table and a file line.
        Enable(kNewExport, false);
        Enable(kNewImport, false);
    }
    FillJobList();
}

void BcpTransferLogic::PrepareBackupRestore() {
    for (int32_t id : kSides) Show(id, false);
    for (int32_t id : kPanel) Show(id, true);
    Enable(kLoadProfile, false);
    Ctl(kClose).text = "Cancel";
    auto& jobs = profile_.Jobs();
    if (jobs.empty()) {
        // Nothing to back up or restore: the dialog ends as if cancelled.
        result_ = 2;
        return;
    }
    // The first enabled import job makes this a restore. Without one it counts as a backup, and
    // the last job supplies the database name.
    CBcpJob* restore = nullptr;
    for (const auto& job : jobs) {
        if (job->IsEnabled() && !job->IsExport()) {
            restore = job.get();
            break;
        }
    }
    // jobs.back() relies on the check for an empty list above.
    const CBcpJob& taken = restore != nullptr ? *restore : *jobs.back();
    Ctl(kPanelText).text =
        FillPlaceholders(Text(kPanelText), {restore != nullptr ? "restore" : "backup", taken.GetDatabase()});
    if (restore != nullptr) {
        current_ = restore;
        // The column assignments open by themselves only when the restore consists of a single
        // job; with two or more the user picks one.
        postedColumns_ = jobs.size() == 1;
    }
}

bool BcpTransferLogic::TakePostedColumnAssignments() {
    // Reading clears the flag, so a second call returns false and the dialog does not open again.
    const bool posted = postedColumns_;
    postedColumns_ = false;
    return posted;
}

// --- the table side -----------------------------------------------------

void BcpTransferLogic::FillTableList() {
    // Replacing the whole list also drops the selection and the caret, so callers have to bring
    // the buttons up to date afterwards.
    tables_ = List{};
    const CKindObjectList* list = profile_.GetTableList();
    if (list == nullptr || list->GetCount() == 0) {
        tables_.lines.push_back({kNoTablesLine, -1, false});
        Enable(kTableList, false);
        return;
    }
    Enable(kTableList, true);
    const TextWidth width = [this](const std::string& text) { return view_.TextWidth(text); };
    // Each line stores its record's index in the profile's table list. Whatever adds, removes or
    // reorders records must refill the lines, or they point to the wrong table.
    for (int32_t i = 0; i < list->GetCount(); ++i) {
        const CDbObjectInfo* table = list->GetAt(i);
        tables_.lines.push_back({TableLine(table->name, table->textSize, width), i, false});
    }
}

// Counts the rows of the selected tables that have no count yet and writes each count into both
// the record and its line. Because the record keeps it, selecting the table again does not query
// the server again.
void BcpTransferLogic::UpdateRowCounts() {
    const std::vector<int32_t> selected = tables_.Selected();
    if (selected.empty() || !IsEnabled(kTableList)) return;
    CServerConnection& connection = Connection();
    CWaitBox waitBox(&connection, view_.Owner());
    bool shown = false;
    const TextWidth width = [this](const std::string& text) { return view_.TextWidth(text); };
    for (int32_t index : selected) {
        Line& line = tables_.lines[static_cast<std::size_t>(index)];
        CDbObjectInfo* table = profile_.GetTableList()->GetAt(static_cast<int32_t>(line.data));
        // -1 marks an unknown count; a table counted as 0 is known and is skipped here.
        if (table == nullptr || table->textSize != -1) continue;
        // The wait box appears at the first table that really needs counting, so a selection with
        // known counts does not flash it.
        if (!shown) {
            waitBox.Create();
            shown = true;
        }
        // Esc ends the loop before the next query; counts already fetched stay and the remaining
        // tables keep "?".
        if (PumpUntilKey(view_.KeyWindow(), kEscapeKey) != 0) break;
        table->textSize = connection.GetRowCount(table->GetQualifiedName(), false);
        // The line keeps its (possibly shortened) name.
        const std::string name = LineName(line.text);
        const std::string rebuilt = TableLine(table->name, table->textSize, width);
        line.text = name + rebuilt.substr(LineName(rebuilt).size());
    }
}

// Brings the export button in line with the selection and fetches missing counts. A change made in
// the list itself also updates the other side, which is called with false so that the two handlers
// do not call each other without end.
void BcpTransferLogic::OnSelchangeTables(bool fromList) {
    const std::size_t tables = tables_.Selected().size();
    if (tables == 0) {
        Enable(kNewExport, false);
    } else if (tables == 1) {
        UpdateRowCounts();
        // One table may go with any number of files, so a single selected file line is enough,
        // "<new>" included.
        Enable(kNewExport, !files_.Selected().empty());
    } else {
        if (files_.Selected().size() > 1) SelectOnly(files_, files_.caret >= 0 ? files_.caret : 0);
        UpdateRowCounts();
        Enable(kNewExport, files_.Selected().size() == 1);
    }
    if (fromList) OnSelchangeFiles(false);
}

void BcpTransferLogic::OnDblclkTables() {
    const std::vector<int32_t> selected = tables_.Selected();
    if (selected.size() != 1 || !IsEnabled(kTableList)) return;
    const Line& line = tables_.lines[static_cast<std::size_t>(selected.front())];
    // Making the count unknown again is what gets UpdateRowCounts to query this table afresh.
    profile_.GetTableList()->GetAt(static_cast<int32_t>(line.data))->textSize = -1;
    UpdateRowCounts();
}

// The new lines carry no selection, so both buttons end up disabled. Both handlers are called here
// directly, hence false for each.
void BcpTransferLogic::RefreshTables() {
    FillTableList();
    OnSelchangeTables(false);
    OnSelchangeFiles(false);
}

void BcpTransferLogic::ChangeDatabase(bool force) {
    CServerConnection& connection = Connection();
    // The early return saves a reload when the connection is already there. OnLoadProfile has to
    // force its way past it, because its loop has already moved the connection although the table
    // list is still the old one.
    if (!force && profile_.database == connection.GetDatabase()) return;
    if (connection.UseDatabase(profile_.database.c_str()) != 1) {
        // The connection told why; the combo shows where it still is.
        profile_.database = connection.GetDatabase();
        LoadFields();
        return;
    }
    // Loading follows the switch, since the connection must already be in the new database.
    profile_.LoadTableList(connection, view_.Owner(), view_.KeyWindow(), true);
    RefreshTables();
}

void BcpTransferLogic::OnSelchangeDatabase(const std::string& name) {
    Ctl(kDatabaseCombo).text = name;
    // ChangeDatabase reads the profile and not the combo, so the new name has to be stored first.
    StoreFields();
    ChangeDatabase(false);
}

void BcpTransferLogic::OnTableFilter() {
    StoreFields();
    TableFilterLogic filter(*profile_.GetTableList(), profile_.GetOwnerList());
    // Cancelling leaves the table list and its selection as they were.
    if (!view_.RunTableFilter(filter)) return;
    profile_.LoadTableList(Connection(), view_.Owner(), view_.KeyWindow(), false);
    RefreshTables();
}

void BcpTransferLogic::OnLoadReleaseProfile() {
    if (releaseLoader_ == nullptr) return;
    StoreFields();
    const std::string path =
        AskOpenPath("Load Release Profile...", "RPF", "Release Profile (*.rpf)|*.rpf|All files (*.*)|*.*||");
    if (path.empty()) return;
    CServerConnection& connection = Connection();
    ReleaseTableLoader::Tables loaded;
    // The loader has told the user why it failed, so no further message is needed.
    if (!releaseLoader_->Load(connection, path, view_.Owner(), loaded)) return;
    {
        // The block ends the wait box before the fields and lists are refreshed.
        CWaitBox waitBox(&connection, view_.Owner());
        waitBox.Create();
        if (!loaded.tables) {
            AppMessageBox(kReleaseProfileMemoryText, MB_OK);
            // The loader has already switched the connection to the release profile's database.
            // The profile still names the previous one, so this goes back to it.
            connection.UseDatabase(profile_.database.c_str());
            return;
        }
        // Ownership moves to the profile here; the reference to the list is taken only afterwards,
        // so that it refers to the new one.
        profile_.SetTableList(std::move(loaded.tables));
        profile_.database = loaded.database;
        profile_.RemoveAllOwners();
        profile_.AddOwners(loaded.owners);
        CKindObjectList& list = *profile_.GetTableList();
        const int32_t counting = CurrentBcpSettings().calculateRowCount;
        // The records the profile selected stay; Esc leaves the rest as it is.
        for (int32_t i = 0; i < list.GetCount();) {
            if (PumpUntilKey(view_.KeyWindow(), kEscapeKey) != 0) break;
            CDbObjectInfo* table = list.GetAt(i);
            if (table->selected != 0) {
                // The mark has done its work once the record is kept, and it is cleared for later
                // use of the list.
                table->selected = 0;
                if (counting != 0)
                    table->textSize = connection.GetRowCount(table->GetQualifiedName(), counting == 2);
                ++i;
            } else {
                list.DeleteAt(i);
            }
        }
        // Marks the list as loaded so that the constructor of a later dialog on this profile does
        // not load over it.
        profile_.tableListLoaded = 1;
    }
    LoadFields();
    SelectDatabase();
    RefreshTables();
}

// --- the file side ------------------------------------------------------

void BcpTransferLogic::FillFileList() {
    files_ = List{};
    FileListFilter filter;
    filter.mask = profile_.fileMask;
    // The attributes are a set of bits, so the one flag is masked out instead of comparing the
    // whole value.
    filter.showHidden = (profile_.fileAttributes & CBcpProfile::kShowHidden) != 0;
    filter.dateMask = profile_.dateMask != 0;
    filter.dateFrom = profile_.dateFrom;
    filter.dateTo = profile_.dateTo;
    files_.lines.push_back({kNewFileLine, kNewFileData, false});
    for (const DataFile& file : ListDataFiles(profile_.dataDirectory, filter)) {
        // A file whose status could not be read shows its bare name. Its data of -1 keeps it from
        // counting as an import source.
        if (file.size == kUnknownSize)
            files_.lines.push_back({file.name, kUnknownSize, false});
        else
            files_.lines.push_back({FileLine(file.name, file.size), file.size, false});
    }
}

// The counterpart of OnSelchangeTables for the import button. Several files allow one table only,
// so a wider table selection is cut down to the caret line.
void BcpTransferLogic::OnSelchangeFiles(bool fromList) {
    const std::vector<int32_t> files = files_.Selected();
    auto data = [this](int32_t line) { return files_.lines[static_cast<std::size_t>(line)].data; };
    if (files.empty()) {
        Enable(kNewImport, false);
    } else if (files.size() == 1) {
        // An import needs bytes to read: data > 0 rules out "<new>" (-2), an unknown size (-1) and
        // an empty file (0) in one test.
        Enable(kNewImport, data(files.front()) > 0 && !tables_.Selected().empty());
    } else {
        const std::vector<int32_t> tables = tables_.Selected();
        // Without a caret the topmost selected table is kept, so the result is always one that the
        // list has.
        if (tables.size() > 1) SelectOnly(tables_, tables_.caret >= 0 ? tables_.caret : tables.front());
        // One file with content is enough to enable the button, even if "<new>" or empty files are
        // selected with it.
        const bool source =
            std::any_of(files.begin(), files.end(), [&](int32_t line) { return data(line) > 0; });
        Enable(kNewImport, source && tables_.Selected().size() == 1);
    }
    if (fromList) OnSelchangeTables(false);
}

void BcpTransferLogic::OnFileMask() {
    StoreFields();
    FileMaskLogic mask(profile_);
    if (!view_.RunFileMask(mask)) return;
    // The dialog wrote its mask into the profile, so the field must be refreshed from there;
    // otherwise the next StoreFields would put the old mask back.
    LoadFields();
    FillFileList();
    OnSelchangeFiles(false);
    OnSelchangeTables(false);
}

void BcpTransferLogic::OnBrowseDirectory() {
    StoreFields();
    winapi::FileDialogRequest request;
    request.title = "Data Files Directory";
    request.initialPath = profile_.dataDirectory + profile_.fileMask;
    request.filter = kDataFilesFilter;
    request.defaultExtension = "dat";
    // The box only supplies a path and nothing is written to it here, so choosing an existing file
    // raises no question about overwriting.
    request.promptOverwrite = false;
    std::string chosen = winapi::SaveFileDialog(request);
    if (chosen.empty()) return;
    // A path the user chose keeps its letter case.
    if (chosen.find('/') == std::string::npos) chosen = GetWorkingDirectory() + chosen;
    // Going through the field lets StoreFields do the cutting. "/data/orders.txt" becomes the
    // directory "/data/" and the mask "orders.txt", and the list then shows just the files
    // matching that name.
    Ctl(kDirectoryField).text = chosen;
    StoreFields();
    FillFileList();
    OnSelchangeFiles(false);
    OnSelchangeTables(false);
}

// --- profiles and the run -----------------------------------------------

void BcpTransferLogic::OnLoadProfile() {
    StoreFields();
    const std::string path =
        AskOpenPath("Load Profile...", "BPF", "BCP Profile (*.bpf)|*.bpf|All files (*.*)|*.*||");
    if (path.empty()) return;
    // The confirmation is set for the length of this one Load and taken away right after it,
    // whatever the result, so the profile does not hold on to something tied to this view.
    profile_.confirmLoad = view_.ProfileLoadConfirmation();
    const int loaded = profile_.Load(Connection(), path, view_.Owner());
    profile_.confirmLoad = nullptr;
    if (loaded != 1) return;
    // The jobs were replaced.
    current_ = nullptr;
    // The old lines describe jobs that may be gone, so they are cleared before anything else runs;
    // FillJobList builds them anew at the end.
    jobs_ = List{};
    auto& jobs = profile_.Jobs();
    if (!jobs.empty()) {
        CServerConnection& connection = Connection();
        for (const auto& job : jobs) {
            // Every job may name another database, so the connection moves to the job's own before
            // its columns are loaded.
            connection.UseDatabase(job->GetDatabase().c_str());
            if (job->IsText() && job->Columns().empty()) {
                // An import job whose file has given no rows so far is previewed first, ahead of
                // loading its columns. Export jobs skip this step.
                if (!job->IsExport() && job->GetTextOptions()->rowsFound <= 0)
                    job->PreviewFile(*job->GetTextOptions());
                LoadColumns(*job);
            }
        }
        // The last job's database is also where the loop left the connection.
        profile_.database = jobs.back()->GetDatabase();
        LoadFields();
        SelectDatabase();
        ChangeDatabase(true);
    }
    FillJobList();
}

void BcpTransferLogic::OnSaveProfile() {
    StoreFields();
    ProfileSaveLogic save(profile_);
    // After OK the dialog's model has written to the profile, so the fields are read from it
    // again.
    if (view_.RunProfileSave(save)) LoadFields();
}

bool BcpTransferLogic::OnOK() {
    StoreFields();
    // On refusal result_ stays 0 and the dialog goes on; the field values stored above remain in
    // the profile.
    if (session_.CheckJobs() == 0) return false;
    result_ = 1;
    // The window is hidden before the run starts, because RunJobs returns only when the jobs are
    // done.
    view_.HideForRun();
    runResult_ = session_.RunJobs();
    // True means that the run took place, not that it succeeded; RunResult() tells that.
    return true;
}
