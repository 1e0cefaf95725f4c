// The Script Extraction dialog without widgets: the database, a full or
// custom selection, release profiles to load and save, the output layout and
// the start of a run. It edits the session's own release profile in place.
//
// The Qt form copies its controls into `fields` before each handler and
// copies `fields` and the control states back after it; `focusId` names the
// control to take the focus (0: none).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "extract/logic/control_states.h"

class CFileOptions;
class CObjectSelection;
class CReleaseProfile;
class CServerConnection;
class OwnerWindow;

namespace extraction_ids {
inline constexpr int32_t kDatabase = 1008;
inline constexpr int32_t kFullExtraction = 1009;
inline constexpr int32_t kCustomSelection = 1003;
inline constexpr int32_t kObjectSelection = 1010;
inline constexpr int32_t kLoad = 198;
inline constexpr int32_t kSave = 199;
inline constexpr int32_t kDescription = 1014;
inline constexpr int32_t kCreateStatements = 186;
inline constexpr int32_t kDropStatements = 1011;
inline constexpr int32_t kSingleFile = 1012;
inline constexpr int32_t kMultipleFiles = 188;
inline constexpr int32_t kDropAndCreate = 1013;
inline constexpr int32_t kOutputLabel = 1017;
inline constexpr int32_t kOutputFile = 1020;
inline constexpr int32_t kCreateLabel = 1018;
inline constexpr int32_t kCreateFile = 1021;
inline constexpr int32_t kDropLabel = 1023;
inline constexpr int32_t kDropFile = 1024;
inline constexpr int32_t kBaseLabel = 1019;
inline constexpr int32_t kBaseDirectory = 1022;
inline constexpr int32_t kCreateBaseDirectory = 1016;
inline constexpr int32_t kBrowse = 197;
inline constexpr int32_t kFileOptions = 1015;
inline constexpr int32_t kStart = 1;
}  // namespace extraction_ids

// What the dialog needs of its extraction session.
class ExtractionDialogSession {
public:
    virtual ~ExtractionDialogSession() = default;
    virtual CReleaseProfile& Profile() = 0;
    virtual CServerConnection* Connection() = 0;
    // Writes the banner of every output file; false when refused or failed.
    virtual bool WriteBanners(bool createDirectory) = 0;
    virtual void StartRun() = 0;
};

// The modal dialogs the Script Extraction dialog opens.
class ExtractionSubDialogs {
public:
    virtual ~ExtractionSubDialogs() = default;
    // SQL Object Selection in list mode 0 on `selection`; the chosen
    // selection after OK, null after Cancel.
    virtual std::unique_ptr<CObjectSelection> SelectObjects(CServerConnection* connection,
                                                            const CObjectSelection& selection) = 0;
    // Advanced File Options; the edited options after OK, null after Cancel.
    virtual std::unique_ptr<CFileOptions> EditFileOptions(const CFileOptions& options,
                                                          const CObjectSelection& selection) = 0;
    // Current Release Profile on a copy of `profile`; the copy after OK
    // ("Close" or "&Save"), null after Cancel.
    virtual std::unique_ptr<CReleaseProfile> SaveProfile(const CReleaseProfile& profile,
                                                         CServerConnection* connection) = 0;
};

class CScriptExtractionLogic {
public:
    struct Fields {
        std::vector<std::string> databases;  // the combo's entries, sorted
        std::string database;
        int32_t selectionMode = 0;  // 0 full extraction, 1 custom selection
        std::string description;    // first line of the profile's description
        int32_t createFlag = 1;
        int32_t dropFlag = 0;
        int32_t outputMode = 0;
        std::string outputFile;
        std::string createFile;
        std::string dropFile;
        std::string baseDirectory;
        int32_t createBaseDirectory = 1;
    };

    // Fills the profile from the live database first when it was never
    // built from one. `window` is the dialog (may be null).
    CScriptExtractionLogic(ExtractionDialogSession& session, ExtractionSubDialogs& dialogs,
                           OwnerWindow* window = nullptr);

    CReleaseProfile& Profile() { return profile_; }

    void Initialise();
    void OnDatabaseChange(const std::string& name);
    void OnFullExtraction();
    void OnCustomSelection();
    void OnObjectSelection();
    void OnLoad();
    void OnSave();
    void OnOutputMode(int32_t mode);
    void OnCreateStatements() { OnStatements(true); }
    void OnDropStatements() { OnStatements(false); }
    void OnOutputFileEdited();
    void OnFileEditFocus(int32_t id);
    void OnBaseDirectoryLeft();
    // "&Browse..." by output mode; true when a path was chosen.
    bool OnBrowse();
    void OnFileOptions();
    // "Start &Extraction !": the banners; true when the dialog is to close
    // and the run to start (StartRun).
    bool OnStart();
    void StartRun() { session_.StartRun(); }

    // The profile path and, unless typed, the single output file from the
    // database name.
    void DeriveDefaultNames();
    // The controls of an output mode's group.
    static std::vector<int32_t> ModeGroup(int32_t mode);

    Fields fields;
    ControlStates controls;
    int32_t focusId = 0;
    int32_t lastFileEdit = 0;

private:
    bool TakeIn();
    void PutBack();
    void ShowGroup(int32_t mode);
    void ApplyStatementRules();
    void OnStatements(bool create);
    void SelectAllAndRefill();
    void RecomputeMode();
    bool AskWarning(const char* text);

    ExtractionDialogSession& session_;
    ExtractionSubDialogs& dialogs_;
    OwnerWindow* window_;
    CReleaseProfile& profile_;
    bool handlingRadio_ = false;
    bool startEmpty_ = false;
};

extern const char* const kCustomSelectionWarning;
extern const char* const kFullExtractionWarning;
