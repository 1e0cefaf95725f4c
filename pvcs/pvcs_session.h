// The program's one connection to the version manager: binds the toolkit
// library at run time, finds the project database through islv.ini and
// pvcsproj.pub, registers a project's configuration and logs the user in.
//
// Paths are native: every separator the session appends or cuts at is '/'.
// A relative "PVCSPROJ" of islv.ini is taken from islv.ini's folder, and
// relative "CFG" and "WKDIR" values of pvcsproj.pub from the version manager
// directory.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/application/pvcs_services.h"
#include "gantry_version.h"
#include "pvcs/checkin_engine.h"
#include "pvcs/revision_list.h"
#include "pvcs/toolkit_entries.h"

class CBcpProfile;
class CPvcsSession;
class ReportSink;
namespace winapi {
class Clock;
}

// What a script build needs of the program around it.
struct ScriptBuildContext {
    ReportSink* report = nullptr;    // the PVCS report window (may be null)
    bool deleteWorkfiles = true;     // [PVCS Options] "DeleteWorkfiles"
    winapi::Clock* clock = nullptr;  // null: the installed clock
    // The Target Database dialog on a connection: the database chosen.
    std::function<std::string(CServerConnection&)> chooseTargetDatabase;
};

// The toolkit library's file name, found through the program's run path.
inline constexpr const char* kPvcsToolkitLibrary = "libpvcstoolkit.so";
inline constexpr const char* kApplicationTitleRelease = "Gantry R" GANTRY_VERSION;
inline constexpr const char* kMasterProject = "Master Project";

inline constexpr const char* kPvcsBindFailedText =
    "Unable to properly initialize PVCS Version Manager API.\nPVCS integrated features of Gantry will remain "
    "disabled.\n\nTry to check your Version Manager installation and/or path settings.";
inline constexpr const char* kPvcsNoVmDirText =
    "PVCS Dynamic Libraries have been successfully loaded;\nhowever, Gantry is unable to locate Version "
    "Manager "
    "directory!\n\nPlease ensure PVCS installation & environment has been properly set.";
inline constexpr const char* kPvcsIncompleteText =
    "Improper or incomplete PVCS configuration:\nPlease correct the current settings.";

// The load failure's text, naming the file that was tried.
std::string PvcsLoadFailedText(const std::string& library);
// The text when pvcsproj.pub cannot be opened.
std::string PvcsDatabaseUnreadableText(const std::string& path);

// What the login dialog asks: the user id (shown first as the last one
// used) and the password, which is never stored, logged or shown.
struct PvcsLoginValues {
    std::string userId;
    std::string password;
};

// What the configuration dialog chooses.
struct PvcsConfigChoice {
    std::string currentProject;
    std::string archiveDirectories;
    std::string workfileDirectory;
    int32_t initialLogin = 0;
};

// What the session needs of the user interface.
class PvcsSessionUi {
public:
    virtual ~PvcsSessionUi() = default;
    // The login dialog, modal, showing `login`; true for OK, with what was
    // entered in `login`.
    virtual bool RunLoginDialog(PvcsLoginValues& login) = 0;
    // The configuration dialog, modal, on `session`; true for OK, with what
    // was chosen in `chosen`.
    virtual bool RunConfigDialog(CPvcsSession& session, PvcsConfigChoice& chosen) = 0;
    // True while the Shift key is held.
    virtual bool ShiftHeld() = 0;
    // A line of the messages window.
    virtual void ShowMessage(const std::string& line) = 0;
    // The "UseNames8.3" setting.
    virtual bool UseNames83() { return false; }
    virtual void BeginWait() {}
    virtual void EndWait() {}
};

class CPvcsSession : public PvcsSessionApi {
public:
    // Reads the settings and binds the toolkit; with `registerAndLogin` and
    // a bound toolkit also registers the current project and logs in.
    CPvcsSession(bool registerAndLogin, PvcsSessionUi& ui, std::string library = kPvcsToolkitLibrary);
    ~CPvcsSession() override;
    CPvcsSession(const CPvcsSession&) = delete;
    CPvcsSession& operator=(const CPvcsSession&) = delete;

    void LoadSettings();
    void SaveSettings() override;
    // 1 when the toolkit is bound, initialised and the project database found.
    int32_t LoadToolkit();
    void UnloadToolkit();
    int32_t LocateProjectDatabase();
    int32_t RegisterConfiguration(const std::string& project, std::string& archiveDirectories,
                                  std::string& workfileDirectory);
    bool Login() override;
    bool EditConfiguration() override;
    // The project names of pvcsproj.pub into `list`; -1 (list untouched)
    // when the session is not loaded or the file does not open.
    int32_t ListProjects(std::vector<std::string>& list);
    // The message box of a toolkit code with `text1` and `text2` put in for
    // %1 and %2 as plain text; 0 when the code has no message.
    int ReportError(int32_t code, const std::string& text1, const std::string& text2 = {});

    bool IsToolkitLoaded() const override { return module_ != nullptr && !projectDatabase_.empty(); }
    bool IsLoggedIn() const override { return loggedIn_ != 0; }
    bool IsSuperUser() const override { return superUser_ != 0; }
    std::string GetUserId() const override { return userId_; }
    void ClearLogin() override { loggedIn_ = 0; }
    const std::string& GetCurrentProject() const { return currentProject_; }
    const std::string& GetArchiveDirectories() const { return archiveDirectories_; }
    const std::string& GetWorkfileDirectory() const { return workfileDirectory_; }
    const std::string& GetProjectDatabasePath() const { return projectDatabase_; }
    int32_t GetForcePvcs() const { return forcePvcs_; }
    bool UseNames83() const { return ui_.UseNames83(); }
    // The bound entries; valid while the toolkit is loaded.
    const PvcsToolkitEntries& Toolkit() const { return entries_; }

    // Writes the items' workfiles and checks them in (see checkin_engine.h);
    // an empty workfile directory of `context` is the session's. 1.
    int CheckIn(CServerConnection& connection, std::unique_ptr<CObjectSelection> selection,
                CheckInItemList& items, bool tableData, CheckInContext context);
    // The archive file name of a workfile; empty when the toolkit fails.
    std::string GetArchiveFileName(const std::string& workfile) const;

    // Revision and workfile lists (see revision_list.h); `attributes` may
    // be null (no definitions).
    bool BuildRevisionList(const CRevisionFilter& filter, const CRevisionAttributeSet* attributes,
                           CRevisionList& list);
    bool SelectRevision(const CRevisionFilter& filter, const CRevisionAttributeSet* attributes,
                        const std::string& archive, std::string& revision, std::string& workfile,
                        std::string& locker);
    bool BuildWorkfileList(const std::string& directory, const std::string& mask, CRevisionList& list);
    static void FreeRevisionList(CRevisionList& list) { list.clear(); }
    static CRevisionEntry* FindTableEntry(CRevisionList& list, const std::string& baseName);
    // The tip of one archive as a list entry (its archive information code
    // 2 reported); null when its workfile name or tip cannot be read.
    std::unique_ptr<CRevisionEntry> ReadArchiveTip(const std::string& archive);

    // Script builds (see script_build.h). The archive build runs the Target
    // Database dialog on `connection` when it is given. Both return 1.
    int BuildFromArchives(CRevisionList& list, const std::string& directory, const std::string& script,
                          CServerConnection* connection, bool buildBcpData,
                          const ScriptBuildContext& context);
    int BuildFromWorkfiles(CRevisionList& list, const std::string& directory, const std::string& script,
                           bool workfileBuild, CServerConnection* connection, CBcpProfile* profile,
                           const ScriptBuildContext& context);

    // What the configuration dialog confirmed.
    void TakeConfiguration(const PvcsConfigChoice& chosen);

private:
    CRevisionLister Lister(const CRevisionAttributeSet* attributes);

    std::string ProjectValue(const std::string& project, const char* key) const;
    // The configuration file `project` names read into `record` with the
    // toolkit's `flags`; false, the fault shown, when the project names no
    // file or the toolkit does not read it.
    bool QueryConfiguration(const std::string& project, PvcsConfiguration& record, int32_t flags);

    PvcsSessionUi& ui_;
    std::string library_;
    void* module_ = nullptr;
    PvcsToolkitEntries entries_;
    std::string projectDatabase_;
    std::string currentProject_ = kMasterProject;
    int32_t loginPrompt_ = 1;
    int32_t loginDialogOnly_ = 1;
    std::string archiveDirectories_;
    std::string workfileDirectory_;
    int32_t forcePvcs_ = 0;
    int32_t loggedIn_ = 0;
    std::string userId_;
    int32_t superUser_ = 0;
};
