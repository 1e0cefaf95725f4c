// What the Release Profile Manager window does, without widgets: the list of
// the profile files of one folder, the button states, and Browse, Edit,
// Rename, Delete, Import from File and Start Extraction(s).
//
// Every line keeps the bare name of its file, and every operation opens that
// name in the mask's folder, never in the working directory and never cut
// again from the line's text (a name may hold a tab).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class DeltaScriptsHost;
struct ProfileImportForm;
struct RenameProfileForm;

// One extraction session lent to Start Extraction(s): a report window with
// its connection, the session attached to it, driving a scratch profile.
class ProfileExtractionRun {
public:
    virtual ~ProfileExtractionRun() = default;
    // Starts the X-ref constraints file; true when it is open.
    virtual bool BeginXrefFile(const std::string& path) = 0;
    // Loads the profile file into the scratch profile on the session's
    // connection and switches to the profile's database; false skips it.
    virtual bool LoadProfile(const std::string& path) = 0;
    virtual void SetInlineXrefConstraints(bool on) = 0;
    // `answer` is the overwrite answer shared by every profile of the run.
    virtual bool WriteFileBanners(int32_t& answer) = 0;
    virtual void Run() = 0;
    virtual void AppendXrefConstraints() = 0;
    virtual void ReportXrefFile() = 0;
};

// The program around the manager: its modal dialogs and the report windows.
class ProfileManagerHost {
public:
    virtual ~ProfileManagerHost() = default;
    // "Rename Profile" and "Profile Building from Imports"; true for OK.
    virtual bool RunRename(RenameProfileForm& form) = 0;
    virtual bool RunImport(ProfileImportForm& form) = 0;
    // File New, then the Script Extraction command without its dialog; the
    // run, owned by the host, or null when a step ended it.
    virtual ProfileExtractionRun* OpenExtractionRun() = 0;
    // Closes the manager window (the manager outlives the call).
    virtual void CloseManager() = 0;
};

struct ProfileLine {
    std::string fileName;
    std::string text;      // name, database, date and description, tab-separated
    uint16_t version = 0;  // 0: not a valid profile
    bool selected = false;
};

struct ManagerButtons {
    bool edit = false;
    bool rename = false;
    bool remove = false;
    bool delta = false;
    bool start = false;
};

enum class ManagerFocus { PathEdit, List, Other };

class ProfileManager {
public:
    static constexpr int kBrowseButton = 197;
    static constexpr int kEditButton = 277;
    static constexpr int kCloseButton = 1;
    static constexpr const char* kInvalidLine = "\t-\t-\t<invalid profile>";

    // The mask starts as `workingDirectory` (with its trailing "/") + "*.rpf".
    ProfileManager(ProfileManagerHost& host, const std::string& workingDirectory);

    const std::string& PathMask() const { return mask_; }
    void SetPathMask(const std::string& mask) { mask_ = mask; }
    // The mask's folder, with its trailing "/".
    std::string Folder() const;
    std::string PathOf(const ProfileLine& line) const { return Folder() + line.fileName; }

    // Rebuilds the lines from the files matching the mask (names compared
    // without case), each header read with messages off. Selection cleared.
    void FillProfileList();
    const std::vector<ProfileLine>& Lines() const { return lines_; }
    void SetSelected(int index, bool selected);
    void SelectOnly(int index);
    int Caret() const { return caret_; }
    void SetCaret(int index) { caret_ = index; }

    ManagerButtons Buttons() const;
    static int DefaultButton(ManagerFocus focus);

    // The save-as dialog for the mask; true when the mask changed.
    bool Browse();
    void OnEdit();
    void OnRename();
    void OnDelete();
    void OnImportFromFile();
    void OnStartExtractions();
    // Build Delta Scripts on the one selected profile (delta_scripts.h).
    void OnBuildDeltaScripts();
    // The program around Build Delta Scripts; without one its button stays
    // disabled. Not owned.
    void SetDeltaHost(DeltaScriptsHost* host) { deltaHost_ = host; }

private:
    std::vector<int> SelectedIndexes() const;
    const ProfileLine* CaretLine() const;

    ProfileManagerHost& host_;
    DeltaScriptsHost* deltaHost_ = nullptr;
    std::string workingDirectory_;
    std::string mask_;
    std::vector<ProfileLine> lines_;
    int caret_ = -1;
};

// The text of a line: the name followed by database, date and the
// description up to its first CR or LF, or by "\t-\t-\t<invalid profile>".
std::string ProfileLineText(const std::string& fileName, uint16_t version, const std::string& database,
                            const std::string& date, const std::string& description);
