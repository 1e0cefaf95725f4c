// What the dialog "BCP Data Transfer" does, without widgets. The model
// works on the job list of one BCP session (the tables of a database with
// their row counts, the data files of a directory, the jobs) and keeps the
// state of every control by its id; the Qt dialog shows that state, hands
// in the user's selections and edits and calls the handlers.
//
// Normal use is modeless over a report window; backup/restore use is modal
// on a job list a request prepared, with only the job list and a short
// explanation shown.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bcp/bcp_profile.h"
#include "bcp/logic/transfer_lines.h"
#include "winapi/window.h"

class CBcpJob;
class CKindObjectList;
class CServerConnection;
class ColumnAssignmentLogic;
class FileMaskLogic;
class JobDeletionLogic;
class JobDetailsLogic;
class NativeJobOptionsLogic;
class OwnerWindow;
class ProfileSaveLogic;
class TableFilterLogic;
class TextJobOptionsLogic;

// Control ids of "BCP Data Transfer".
namespace transfer {
inline constexpr int32_t kStart = 1, kClose = 2, kHelp = 9;
inline constexpr int32_t kDatabaseBox = 298, kDatabaseCombo = 1008, kDatabaseIcon = 300,
                         kLoadReleaseProfile = 200, kTableFilter = 202, kDatabaseRule = 302,
                         kTablesLabel = 195, kTableList = 1005;
inline constexpr int32_t kDirectoryBox = 1019, kDirectoryField = 1022, kDirectoryIcon = 301, kBrowse = 197,
                         kFileMask = 201, kDirectoryRule = 303, kFilesLabel = 299, kFileList = 1006;
inline constexpr int32_t kNewExport = 1003, kNewImport = 1004, kExportIcon = 304, kImportIcon = 305;
inline constexpr int32_t kJobListBox = 245, kJobList = 1007, kUp = 365, kDown = 366, kToggle = 1048,
                         kRemove = 1009;
inline constexpr int32_t kJobOptions = 1012, kColumns = 1011, kDetails = 218;
inline constexpr int32_t kLoadProfile = 198, kSaveProfile = 199, kDescription = 1014;
inline constexpr int32_t kPanelFrame = 312, kPanelIcon = 313, kPanelTitle = 314, kPanelRule = 308,
                         kPanelText = 309, kPanelButtons = 310, kPanelStart = 311;
inline constexpr int32_t kHelpContext = 121;
}  // namespace transfer

inline constexpr const char* kOneEmptyTableQuestion =
    "The selected table is empty.\nWould you like to create an Export Job anyway?";
inline constexpr const char* kEmptyTablesQuestion =
    "Some of the selected tables are empty.\nWould you like to create Export Jobs anyway?";
inline constexpr const char* kReleaseProfileMemoryText = "Insufficient memory to load the selected Profile !";
inline constexpr const char* kDataFilesFilter =
    "Data Files (*.dat;*.txt)|*.dat;*.txt|Native Files (*.dat)|*.dat|Text Files (*.txt)|*.txt|Error Files "
    "(*.err)|*.err|All files (*.*)|*.*||";

// The session the dialog works for: its connection and job list, the checks
// before a run and the run, whose report goes to the session's window.
class TransferSession {
public:
    virtual ~TransferSession() = default;
    virtual CServerConnection& Connection() = 0;
    virtual CBcpProfile& JobList() = 0;
    // 1 to go on; 0 when the user or a file refused.
    virtual int CheckJobs() = 0;
    // 1 when every job that ran succeeded.
    virtual int RunJobs() = 0;
};

// The tables a release profile selects, for "Load R&PF...".
class ReleaseTableLoader {
public:
    struct Tables {
        std::string database;
        // Null when the list could not be made.
        std::unique_ptr<CKindObjectList> tables;
        std::vector<std::string> owners;
    };
    virtual ~ReleaseTableLoader() = default;
    // Loads the release profile at `path` on the connection, which switches
    // to the profile's database; false (told to the user) when it does not load.
    virtual bool Load(CServerConnection& connection, const std::string& path, OwnerWindow* parent,
                      Tables& out) = 0;
};

// What the model needs of its window: the width of texts in the lists' font,
// the window itself for wait boxes and Esc, hiding it while the jobs run, and
// the dialogs it opens (each true after OK; the dialog's own OK has written
// its model).
class TransferView {
public:
    virtual ~TransferView() = default;
    virtual int32_t TextWidth(const std::string& text) = 0;
    virtual OwnerWindow* Owner() = 0;
    virtual HWND KeyWindow() = 0;
    virtual void HideForRun() = 0;
    virtual bool RunJobDetails(JobDetailsLogic& model) = 0;
    virtual bool RunTextOptions(TextJobOptionsLogic& model) = 0;
    virtual bool RunNativeOptions(NativeJobOptionsLogic& model) = 0;
    virtual void RunColumnAssignments(CBcpJob& job) = 0;
    virtual bool RunTableFilter(TableFilterLogic& model) = 0;
    virtual bool RunFileMask(FileMaskLogic& model) = 0;
    virtual bool RunProfileSave(ProfileSaveLogic& model) = 0;
    virtual bool RunJobDeletion(JobDeletionLogic& model) = 0;
    virtual ConfirmProfileLoad ProfileLoadConfirmation() = 0;
};

// The "BCP Transfer" options the dialog reads ("UseNames8.3",
// "CalculateRowCount" and "FilePreviewSize" come from BcpSettings).
struct TransferOptions {
    int32_t defaultFormat = 0;  // 0 native where the connection can, 1 text
    bool promptEmptyTables = true;
    bool promptNewFile = true;
    bool newJobDetails = true;
};

// The type of a job on the data file `file`: the text format for a ".txt"
// file, native for a ".dat" file (the names the export gives them), and the
// direction of `type`; another ending keeps `type`. Without the native
// format every job is a text job.
int16_t JobTypeForFile(int16_t type, const std::string& file, bool nativeAvailable);

class BcpTransferLogic {
public:
    struct Control {
        bool enabled = true;
        bool visible = true;
        std::string text;
    };
    struct Line {
        std::string text;
        int64_t data =
            0;  // tables: the record's index; files: the size, -1 unknown, -2 "<new>"; jobs: the index
        bool selected = false;
    };
    struct List {
        std::vector<Line> lines;
        int32_t caret = -1;
        std::vector<int32_t> Selected() const;
    };

    // Loads the job list's table list when it never was.
    BcpTransferLogic(TransferSession& session, TransferView& view, const TransferOptions& options,
                     bool backupRestore = false, ReleaseTableLoader* releaseLoader = nullptr);

    // --- control state --------------------------------------------------
    const Control& GetControl(int32_t id) const;
    bool IsEnabled(int32_t id) const { return GetControl(id).enabled; }
    bool IsVisible(int32_t id) const { return GetControl(id).visible; }
    const std::string& Text(int32_t id) const { return GetControl(id).text; }
    // The user typed into the directory field.
    void SetText(int32_t id, const std::string& text) { controls_[id].text = text; }

    const std::vector<std::string>& Databases() const { return databases_; }
    const List& Tables() const { return tables_; }
    const List& Files() const { return files_; }
    const List& Jobs() const { return jobs_; }
    std::vector<int32_t> TableStops() const;
    std::vector<int32_t> FileStops() const;
    CBcpJob* CurrentJob() const { return current_; }
    CBcpProfile& JobList() { return profile_; }
    bool IsBackupRestore() const { return backupRestore_; }

    // The user's selection in a list (lines selected, the caret line).
    void SelectTables(const std::vector<int32_t>& lines, int32_t caret);
    void SelectFiles(const std::vector<int32_t>& lines, int32_t caret);

    // --- handlers -------------------------------------------------------
    void OnInitDialog();
    // Backup/restore: the column assignment dialog should open as soon as the
    // dialog shows (one import job); the view asks once.
    bool TakePostedColumnAssignments();
    void OnSelchangeDatabase(const std::string& name);
    void OnLoadReleaseProfile();
    void OnTableFilter();
    void OnSelchangeTables(bool fromList = true);
    void OnDblclkTables();
    void OnBrowseDirectory();
    void OnFileMask();
    void OnSelchangeFiles(bool fromList = true);
    void OnNewExportJob();
    void OnNewImportJob();
    void OnSelchangeJobList(int32_t line);
    void OnJobDetails();
    void OnJobUp();
    void OnJobDown();
    void OnToggleJob();
    void OnRemoveJob();
    void OnJobOptions();
    void OnColumnAssignments();
    void OnLoadProfile();
    void OnSaveProfile();
    // "&Start Job List !": false when the checks refused (the dialog stays).
    bool OnOK();
    void OnCancel() { result_ = 2; }

    // 0 while the dialog runs; 1 after a start, 2 after Close or Cancel.
    int32_t Result() const { return result_; }
    // The run's result (1 when every job that ran succeeded), -1 before a run.
    int32_t RunResult() const { return runResult_; }

    // --- the pieces the handlers share -----------------------------------
    void FillTableList();
    void FillFileList();
    void FillJobList();
    void UpdateRowCounts();
    // One job from a table line and a file line (0 "<new>"), or none.
    std::unique_ptr<CBcpJob> CreateJob(int32_t tableLine, int32_t fileLine, int16_t type, bool includeEmpty);
    // Model to fields: the job list into the combo, directory and description.
    void LoadFields();
    // Fields to model.
    void StoreFields();

private:
    Control& Ctl(int32_t id) { return controls_[id]; }
    void Enable(int32_t id, bool on) { controls_[id].enabled = on; }
    void Show(int32_t id, bool on) { controls_[id].visible = on; }
    CServerConnection& Connection() { return session_.Connection(); }
    bool NativeAvailable();
    void SelectDatabase();
    // Switches the connection to the job list's database when `force` or
    // when it differs, then reloads the tables.
    void ChangeDatabase(bool force);
    void RefreshTables();
    void PrepareBackupRestore();
    // "BCP Job Details" (when asked), then the preview and columns; the job is
    // added and becomes current, or discarded.
    void AddNewJob(std::unique_ptr<CBcpJob> job);
    void LoadColumns(CBcpJob& job);
    void MakePairs(const std::vector<int32_t>& tables, const std::vector<int32_t>& files, int16_t type,
                   bool includeEmpty, bool ownFilePerTable);
    int32_t JobIndex(const CBcpJob* job) const;

    TransferSession& session_;
    TransferView& view_;
    TransferOptions options_;
    bool backupRestore_;
    ReleaseTableLoader* releaseLoader_;
    CBcpProfile& profile_;
    CBcpJob* current_ = nullptr;
    std::map<int32_t, Control> controls_;
    std::vector<std::string> databases_;
    List tables_;
    List files_;
    List jobs_;
    bool postedColumns_ = false;
    int32_t result_ = 0;
    int32_t runResult_ = -1;
};
