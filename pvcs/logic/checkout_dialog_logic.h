// The logic of the PVCS Check-Out dialog (archives, workfile folder,
// revision filter and attribute clauses) and of the Revision List for
// Check-Out dialog it opens (trimming or extending the list and naming the
// output script). The Qt dialogs copy their controls into `fields` before
// each operation and show what the logic holds afterwards. Boxes and file
// choosers go through the prompt service.
#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pvcs/revision_list.h"

class CRevisionListDialogLogic;

inline constexpr const char* kRevisionModeItems[5] = {"<archive tip>", "<identified by label>",
                                                      "<label or above>", "<tip above label>",
                                                      "<latest before date>"};
inline constexpr const char* kClauseItems[5] = {"not set", "is", "starts with", "contains", "ends with"};
// Archives are the workfile name followed by ",v".
inline constexpr const char* kArchiveMaskItems[8] = {"*.*",     "*.pro,v", "*.trg,v", "*.rul,v",
                                                     "*.def,v", "*.udt,v", "*.tab,v", "*.vw,v"};
inline constexpr const char* kArchiveFilter =
    "All Files (*.*)|*.*|Procedure Files (*.PRO,V)|*.pro,v|Trigger Files (*.TRG,V)|*.trg,v|Rule Files "
    "(*.RUL,V)|*.rul,v|Default Files (*.DEF,V)|*.def,v|UDT Files (*.UDT,V)|*.udt,v|Table Files "
    "(*.TAB,V)|*.tab,v|View Files (*.VW,V)|*.vw,v||";
inline constexpr const char* kSqlScriptFilter = "SQL Scripts (*.sql)|*.sql|All files (*.*)|*.*||";

inline constexpr const char* kMandatoryBlankText = "One of the mandatory fields is blank!";
inline constexpr const char* kOnlyIfNewerText =
    "The \"Only if Newer\" option cannot be activated\nwhen using the current revision mask!";
inline constexpr const char* kBadDateText =
    "The revision date is not a valid date.\nPlease enter it in the order of the date settings.";
inline constexpr const char* kPreviousFilterModifiedText =
    "The previously selected Attribute Filter has been modified.\nWould you like to register the changes?";
inline constexpr const char* kCurrentFilterModifiedText =
    "The currently selected Attribute Filter has been modified.\nWould you like to register the changes?";
inline constexpr const char* kResetFiltersText = "Reset all defined attribute filters ?";
inline constexpr const char* kSingleFileMaskText =
    "Warning!\nYou have provided a single file as for the archive selection\ninstead of using a file "
    "mask.\nTo "
    "enter file criteria, either use wildcard characters (*?),\nor select default masks from the drop-down "
    "list.";
inline constexpr const char* kArchiveTwiceText =
    "The selected archive already exists in the list.\nAre you sure you want to retrieve more than one "
    "revision\nfrom the same archive?";
inline constexpr const char* kConfirmDeletionText = "Please confirm the deletion of the current selection.";

// The date format of a date order: 1 day/month/year, 2 year/month/day,
// any other month/day/year.
const char* DateOrderFormat(int32_t dateOrder);
// The date of `text` read in `dateOrder`, fields missing at the end taken
// from `today`; a year under 100 falls in 1970-2069. Nothing for a day or
// month that does not exist.
std::optional<CivilDate> ReadDate(const std::string& text, int32_t dateOrder, const CivilDate& today);

// "<directory>/buildNNN.sql" with the first NNN from 001 whose file does not
// exist (999 when all do).
std::string DefaultBuildScript(const std::string& directory);
// A chosen folder without its final "/" (a lone "/" stays).
std::string TrimDirectory(std::string directory);
// The output script chosen with "Select an Output File", starting from
// `current`; `current` when the choice is cancelled.
std::string ChooseOutputScript(const std::string& current);

// What the check-out dialog asks of the program around it.
class CheckOutHost {
public:
    virtual ~CheckOutHost() = default;
    // Builds the revision list (reporting an empty one); false when empty.
    virtual bool BuildRevisionList(const CRevisionFilter& filter, CRevisionList& list) = 0;
    // Runs the revision list dialog modally; true for "Start Build Process!".
    virtual bool RunRevisionList(CRevisionListDialogLogic& dialog) = 0;
    // The entry of one archive's tip (workfile, revision, locker); null when
    // the workfile name or the revision cannot be read.
    virtual std::unique_ptr<CRevisionEntry> ReadArchiveTip(const std::string& archive) = 0;
    virtual void BuildFromArchives(CRevisionList& list, const std::string& workfileDirectory,
                                   const std::string& script, bool buildBcpData) = 0;
};

struct CheckOutSetup {
    std::string archiveDirectories;
    std::string workfileDirectory;
    std::vector<std::string> attributeNames;  // the revision attribute definitions
    int32_t dateOrder = 0;
    std::time_t now = 0;
};

struct CheckOutFields {
    std::string archiveDirectories;
    std::string archiveMask = "*.*";
    std::string workfileDirectory;
    std::string revisionText;
    int32_t revisionMode = kRevisionTip;
    std::string versionLabel;
    std::string revisionDate;
    bool onlyIfNewer = false;
    int32_t clause = kClauseNotSet;
    std::string filterValue;
    bool buildBcpData = true;
};

class CCheckOutDialogLogic {
public:
    enum class Field { None, ArchiveDirectories, ArchiveMask, WorkfileDirectory, Revision, Label, Date };

    CCheckOutDialogLogic(CheckOutSetup setup, CheckOutHost& host);

    CheckOutFields fields;

    // The revision date at the start of its day; nothing when it is not a date.
    std::optional<CivilDate> GetDate() const;
    bool HasAttributeFilter() const;
    CRevisionFilter Filter() const;

    // Revision combo box: an item chosen, or a number typed.
    void ChooseRevisionMode(int32_t index);
    void TypeRevision(const std::string& text);
    // The version label was edited.
    void LabelEdited();
    // The combo box text of the current mode (the typed number in mode -1).
    std::string RevisionComboText() const;

    // Attribute filters.
    int32_t AttributeCount() const { return static_cast<int32_t>(setup_.attributeNames.size()); }
    bool IsPanelToggleEnabled() const { return AttributeCount() > 0; }
    bool IsPanelShown() const { return panelShown_; }
    void TogglePanel() { panelShown_ = !panelShown_; }
    std::vector<std::string> FilterRows() const;
    int32_t SelectedRow() const { return selected_; }
    std::string SelectedName() const;
    // A row chosen in the list (asks about a modified filter first).
    void SelectRow(int32_t row);
    void ClauseChanged() { modified_ = true; }
    void ValueEdited();
    // "Set" (button or Enter in the value): registers and moves to the next row.
    void Set();
    bool IsResetEnabled() const { return HasAttributeFilter(); }
    void Reset();
    bool IsModified() const { return modified_; }

    // Browse buttons.
    void BrowseArchiveDirectory();
    void BrowseArchiveMask();
    void BrowseWorkfileDirectory();
    // A chosen folder joined to the archive list; false when already there.
    bool AddArchiveDirectory(const std::string& directory);

    // The first failing check, told to the user; None when valid.
    Field Validate() const;
    // "Build Revision List...": true when the dialog closes with OK after a build.
    bool OnStart();
    // The field the last OnStart found invalid (None when it was valid).
    Field InvalidField() const { return invalid_; }

private:
    void Register();
    void Load(int32_t row);

    CheckOutSetup setup_;
    CheckOutHost& host_;
    std::vector<uint8_t> clauses_;
    std::vector<std::string> values_;
    int32_t selected_ = -1;
    bool panelShown_ = true;
    bool modified_ = false;
    Field invalid_ = Field::None;
};

class CRevisionListDialogLogic {
public:
    CRevisionListDialogLogic(CRevisionList& list, const std::string& workfileDirectory,
                             std::string archiveDirectories, CheckOutHost& host);

    std::string outputScript;

    std::string CountText() const;
    std::vector<std::string> Rows() const;
    int32_t SelectedRow() const { return selected_; }
    void SelectRow(int32_t row) { selected_ = row; }
    bool IsStartEnabled() const { return !list_.empty(); }

    void Add();
    void Remove();
    void Browse();
    CRevisionList& List() { return list_; }

private:
    CRevisionList& list_;
    std::string archiveDirectories_;
    CheckOutHost& host_;
    int32_t selected_ = -1;
};
