// The logic of the SQL Object Check-In dialog: the object selection of a
// live database turned into check-in items, their fields edited per item or
// for several at once, the revision attribute values, and the checks before
// the check-in starts. The Qt dialog copies its controls into `fields` (and
// the attribute edit into the calls) before each operation and shows what
// the logic holds afterwards.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "pvcs/checkin_item.h"

class CObjectSelection;
class CRevisionAttributeSet;
class CServerConnection;

// What the dialog asks of the program around it.
class CheckInDialogHost {
public:
    virtual ~CheckInDialogHost() = default;
    // The SQL Object Selection dialog (list mode 1) on a copy of `current`:
    // the user's choice after OK, null after Cancel.
    virtual std::unique_ptr<CObjectSelection> ChooseObjects(CServerConnection& connection,
                                                            const CObjectSelection& current) = 0;
    // Runs the check-in, which takes over the selection.
    virtual int CheckIn(CServerConnection& connection, std::unique_ptr<CObjectSelection> selection,
                        CheckInItemList& items, bool tableData) = 0;
};

struct CheckInDialogSetup {
    std::string workfileDirectory;   // the session's; a final "/" is added
    std::string archiveDirectories;  // the session's ";"-list
    bool useNames83 = false;
    bool showWarnings = true;
    const CRevisionAttributeSet* attributes = nullptr;  // null: no definitions
};

struct CheckInFields {
    std::string workfile;
    std::string archiveDescription;
    std::string revisionDescription;
    std::string versionLabel;
    std::string archiveDirectory;
    bool operator==(const CheckInFields&) const = default;
};

inline constexpr const char* kCheckInObjectTypes[8] = {"<All Objects>",     "Rules",   "Default Values",
                                                       "User Data Types",   "Tables",  "Views",
                                                       "Stored Procedures", "Triggers"};
inline constexpr const char* kNoneRow = "<none>";

class CCheckInDialogLogic {
public:
    CCheckInDialogLogic(CServerConnection& connection, CheckInDialogSetup setup, CheckInDialogHost& host);
    ~CCheckInDialogLogic();
    CCheckInDialogLogic(const CCheckInDialogLogic&) = delete;
    CCheckInDialogLogic& operator=(const CCheckInDialogLogic&) = delete;

    // A new selection loaded from the connection's database (under a wait box).
    void LoadSelection();
    // The attribute values from the definitions, then the items.
    void Initialise();
    // The items again from the selection; the list shows the current type.
    void BuildItems();
    std::string MakeWorkfileName(int32_t kind, const CDbObjectInfo& object) const;

    // The object type list (0: every kind).
    void SetObjectType(int32_t index);
    // The rows shown ("<none>" alone when no item is of the type).
    const std::vector<std::string>& Rows() const { return rows_; }
    bool IsListEnabled() const { return !rowItems_.empty(); }
    bool IsStartEnabled() const { return !items_.empty(); }
    // "%d &Selected %s".
    std::string SelectedLabel() const;

    // The selection of the list changed to these rows; the fields show them.
    void SelectRows(const std::vector<int32_t>& rows);
    const std::vector<int32_t>& SelectedRows() const { return selectedRows_; }
    // One of the five object fields was edited.
    void FieldEdited();
    void Assign();
    // Asks, then removes the selected items; false when nothing was removed.
    bool Remove();
    void ChooseObjects();
    // The database list changed; false when the previous one stays.
    bool ChangeDatabase(const std::string& name);
    // What the chooser buttons return, made into field values.
    void ChooseWorkfile(const std::string& path);
    void ChooseArchiveDirectory(const std::string& directory);

    // Attribute panel.
    int32_t AttributeCount() const { return static_cast<int32_t>(values_.size()); }
    std::vector<std::string> AttributeRows() const;
    void SelectAttribute(int32_t row);
    int32_t CurrentAttribute() const { return currentAttribute_; }
    std::string AttributeName() const;
    std::string AttributeValue() const;
    // "Set": the value of the current attribute; the next row is selected.
    void SetAttribute(const std::string& value);
    // "Default": the current definition's default value.
    std::string DefaultAttribute() const;
    bool IsPanelShown() const { return panelShown_; }
    bool IsPanelToggleEnabled() const { return !values_.empty(); }
    void TogglePanel() { panelShown_ = !panelShown_ && !values_.empty(); }

    bool CheckMandatoryAttributes() const;
    // Validation (told to the user), then the check-in; true when the dialog ends.
    bool OnOK();

    CheckInFields fields;
    bool checkInTableData = false;
    bool IsModified() const { return modified_; }
    bool IsAssignEnabled() const { return assignEnabled_; }
    bool IsRemoveEnabled() const { return !selectedRows_.empty(); }
    const CheckInItemList& Items() const { return items_; }
    CServerConnection& Connection() const { return connection_; }
    CObjectSelection* Selection() const { return selection_.get(); }
    const std::string& GetDatabase() const { return database_; }
    const std::string& GetWorkfileDirectory() const { return workfileDirectory_; }
    std::vector<std::string> ArchiveDirectoryChoices() const;

private:
    CCheckInItem* RowItem(int32_t row) const;
    std::size_t DefinitionCount() const;
    void Refill();

    CServerConnection& connection_;
    CheckInDialogSetup setup_;
    CheckInDialogHost& host_;
    std::unique_ptr<CObjectSelection> selection_;
    CheckInItemList items_;
    std::string workfileDirectory_;
    std::string database_;
    int32_t objectType_ = 0;
    std::vector<std::string> rows_;
    std::vector<CCheckInItem*> rowItems_;
    std::vector<int32_t> selectedRows_;
    std::vector<std::string> values_;
    int32_t currentAttribute_ = -1;
    bool modified_ = false;
    bool assignEnabled_ = false;
    bool panelShown_ = true;
};
