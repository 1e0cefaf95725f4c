#include "pvcs/logic/checkin_dialog_logic.h"

#include <strings.h>

#include <algorithm>

#include "foundation/catalogue/db_object_info.h"
#include "foundation/catalogue/kind_object_list.h"
#include "foundation/catalogue/object_kinds.h"
#include "foundation/catalogue/object_selection.h"
#include "foundation/connection/server_connection.h"
#include "foundation/core/app_message.h"
#include "foundation/core/wait_box.h"
#include "pvcs/revision_attributes.h"
#include "winapi/prompt.h"

namespace {

const char* const kRemoveQuestion = "Please confirm the removal of the selected object(s).";
const char* const kNotAssignedText =
    "Changes made to fields associated with objects have not been applied.\nPlease use the Assign button to "
    "apply "
    "these changes.";
const char* const kDatabaseQuestion =
    "You have made object selections in the current database.\nChoosing a new database implies these ones to "
    "be "
    "lost.\nContinue anyway ?";

// Loads every kind list of `selection` from the connection's current database.
void LoadFromDatabase(CServerConnection& connection, CObjectSelection& selection) {
    CWaitBox wait(&connection, nullptr);
    selection.SetDateFilters(connection.GetDatabaseCreationDate(), connection.GetServerDate(), 0);
    selection.RefreshFromDatabase(connection, -1);
    selection.FreeOwnerList();
    std::vector<std::string> users;
    connection.GetUserNames(users);
    selection.SetOwnerNames(std::move(users));
}

}  // namespace

CCheckInDialogLogic::CCheckInDialogLogic(CServerConnection& connection, CheckInDialogSetup setup,
                                         CheckInDialogHost& host)
    : connection_(connection), setup_(std::move(setup)), host_(host) {
    workfileDirectory_ = setup_.workfileDirectory;
    if (!workfileDirectory_.empty() && workfileDirectory_.back() != '/') workfileDirectory_ += '/';
    database_ = connection_.GetDatabase();
}

CCheckInDialogLogic::~CCheckInDialogLogic() = default;

void CCheckInDialogLogic::LoadSelection() {
    selection_ = std::make_unique<CObjectSelection>(0);
    LoadFromDatabase(connection_, *selection_);
}

void CCheckInDialogLogic::Initialise() {
    values_.clear();
    currentAttribute_ = -1;
    const CRevisionAttributeSet* set = setup_.attributes;
    const int32_t count = set != nullptr ? set->Count() : 0;
    values_.resize(static_cast<std::size_t>(count));
    int32_t firstMissing = -1;
    for (int32_t i = 0; i < count; ++i) {
        values_[static_cast<std::size_t>(i)] = set->DefaultValue(i);
        if (firstMissing < 0 && set->Mandatory(i) && set->DefaultValue(i).empty()) firstMissing = i;
    }
    if (count > 0) currentAttribute_ = firstMissing >= 0 ? firstMissing : 0;
    panelShown_ = count > 0;
    BuildItems();
}

std::vector<std::string> CCheckInDialogLogic::ArchiveDirectoryChoices() const {
    std::vector<std::string> out;
    std::size_t start = 0;
    const std::string& list = setup_.archiveDirectories;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(';', start), list.size());
        if (end > start) out.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

std::string CCheckInDialogLogic::MakeWorkfileName(int32_t kind, const CDbObjectInfo& object) const {
    return ::MakeWorkfileName(kind, object, workfileDirectory_, setup_.useNames83, items_);
}

void CCheckInDialogLogic::BuildItems() {
    items_.clear();
    const std::string archiveDirectory =
        setup_.archiveDirectories.substr(0, setup_.archiveDirectories.find(';'));
    // New items start with the values on show, an empty one taking its
    // definition's default: the values on show are empty whenever no row is
    // selected, as before a database switch from a database without objects.
    std::vector<std::string> values = values_;
    for (std::size_t i = 0; i < values.size() && setup_.attributes != nullptr; ++i) {
        if (values[i].empty()) values[i] = setup_.attributes->DefaultValue(static_cast<int32_t>(i));
    }
    std::string refused;
    if (selection_ != nullptr) {
        for (uint8_t kind = checkin_kind::kFirstObject; kind <= checkin_kind::kLastObject; ++kind) {
            const CheckInKindInfo& info = CheckInKind(kind);
            if (selection_->GetKindState(info.catalogueKind) == CObjectSelection::kNone) continue;
            CKindObjectList* list = selection_->GetKindList(info.catalogueKind);
            if (list == nullptr) continue;
            for (int32_t i = 0; i < list->GetCount(); ++i) {
                CDbObjectInfo* object = list->GetAt(i);
                // One item per object, the live one: the engine reports the
                // archive versions left out.
                if (object->selected == 0 || object->IsArchived()) continue;
                auto item = std::make_unique<CCheckInItem>();
                item->kind = kind;
                item->object = object;
                item->workfile = MakeWorkfileName(kind, *object);
                if (item->workfile.empty()) {
                    refused += "\n" + object->GetQualifiedName();
                    continue;
                }
                item->archiveDescription = std::string(info.descriptionPrefix) + object->name + "'";
                item->revisionDescription = "Extracted from " + connection_.GetServer() + "." + database_;
                item->versionLabel = "R1.0";
                item->archiveDirectory = archiveDirectory;
                item->attributeValues = values;
                items_.push_back(std::move(item));
            }
        }
    }
    if (!refused.empty()) {
        AppMessageBox("These objects are left out: their names cannot be workfile names." + refused,
                      MB_OK | MB_ICONEXCLAMATION);
    }
    SetObjectType(objectType_);
}

void CCheckInDialogLogic::SetObjectType(int32_t index) {
    objectType_ = index >= 0 && index <= checkin_kind::kLastObject ? index : 0;
    Refill();
}

void CCheckInDialogLogic::Refill() {
    rows_.clear();
    rowItems_.clear();
    for (const auto& item : items_) {
        if (objectType_ != 0 && item->kind != objectType_) continue;
        rows_.push_back(item->object != nullptr ? item->object->GetQualifiedName() : item->workfile);
        rowItems_.push_back(item.get());
    }
    if (rowItems_.empty()) {
        rows_.push_back(kNoneRow);
        SelectRows({});
    } else {
        SelectRows({0});
    }
}

std::string CCheckInDialogLogic::SelectedLabel() const {
    std::string type = objectType_ == 0 ? "Objects" : kCheckInObjectTypes[objectType_];
    const auto count = static_cast<int32_t>(rowItems_.size());
    if (count < 2) type.pop_back();
    return std::to_string(count) + " &Selected " + type;
}

CCheckInItem* CCheckInDialogLogic::RowItem(int32_t row) const {
    if (row < 0 || row >= static_cast<int32_t>(rowItems_.size())) return nullptr;
    return rowItems_[static_cast<std::size_t>(row)];
}

void CCheckInDialogLogic::SelectRows(const std::vector<int32_t>& rows) {
    selectedRows_.clear();
    for (int32_t row : rows) {
        if (RowItem(row) != nullptr) selectedRows_.push_back(row);
    }
    if (selectedRows_.empty()) {
        fields = {};
        std::fill(values_.begin(), values_.end(), std::string());
    } else {
        const CCheckInItem& first = *RowItem(selectedRows_.front());
        fields = {first.workfile, first.archiveDescription, first.revisionDescription, first.versionLabel,
                  first.archiveDirectory};
        values_ = first.attributeValues;
        values_.resize(DefinitionCount());
        if (selectedRows_.size() > 1) {
            std::string directory = PathDirectory(first.workfile);
            bool sameDirectory = !directory.empty();
            for (std::size_t i = 1; i < selectedRows_.size(); ++i) {
                const CCheckInItem& item = *RowItem(selectedRows_[i]);
                auto merge = [](std::string& field, const std::string& value) {
                    if (field != value) field.clear();
                };
                merge(fields.archiveDescription, item.archiveDescription);
                merge(fields.revisionDescription, item.revisionDescription);
                merge(fields.versionLabel, item.versionLabel);
                merge(fields.archiveDirectory, item.archiveDirectory);
                for (std::size_t v = 0; v < values_.size(); ++v) {
                    merge(values_[v],
                          v < item.attributeValues.size() ? item.attributeValues[v] : std::string());
                }
                if (strcasecmp(PathDirectory(item.workfile).c_str(), directory.c_str()) != 0)
                    sameDirectory = false;
            }
            fields.workfile = sameDirectory ? directory + "*.*" : std::string();
        }
    }
    assignEnabled_ = false;
    modified_ = false;
    if (!values_.empty()) currentAttribute_ = 0;
}

void CCheckInDialogLogic::FieldEdited() {
    modified_ = true;
    assignEnabled_ = true;
}

void CCheckInDialogLogic::Assign() {
    if (selectedRows_.size() == 1) {
        CCheckInItem& item = *RowItem(selectedRows_.front());
        item.workfile = fields.workfile;
        item.archiveDescription = fields.archiveDescription;
        item.revisionDescription = fields.revisionDescription;
        item.versionLabel = fields.versionLabel;
        item.archiveDirectory = fields.archiveDirectory;
        item.attributeValues = values_;
        const int32_t next = (selectedRows_.front() + 1) % static_cast<int32_t>(rowItems_.size());
        SelectRows({next});
    } else if (selectedRows_.size() > 1) {
        const std::string directory = PathDirectory(fields.workfile);
        for (int32_t row : selectedRows_) {
            CCheckInItem& item = *RowItem(row);
            if (!directory.empty() && item.workfile.find('/') != std::string::npos) {
                item.workfile = directory + PathFileName(item.workfile);
            }
            auto take = [](std::string& target, const std::string& value) {
                if (!value.empty()) target = value;
            };
            take(item.archiveDescription, fields.archiveDescription);
            take(item.revisionDescription, fields.revisionDescription);
            take(item.versionLabel, fields.versionLabel);
            take(item.archiveDirectory, fields.archiveDirectory);
            item.attributeValues.resize(values_.size());
            for (std::size_t v = 0; v < values_.size(); ++v) take(item.attributeValues[v], values_[v]);
        }
        SelectRows(std::vector<int32_t>(selectedRows_));
    }
    modified_ = false;
    assignEnabled_ = false;
}

bool CCheckInDialogLogic::Remove() {
    if (selectedRows_.empty()) return false;
    if (AppMessageBox(kRemoveQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
    std::vector<CCheckInItem*> gone;
    for (int32_t row : selectedRows_) gone.push_back(RowItem(row));
    items_.remove_if([&](const std::unique_ptr<CCheckInItem>& item) {
        if (std::find(gone.begin(), gone.end(), item.get()) == gone.end()) return false;
        if (item->object != nullptr) item->object->selected = 0;
        return true;
    });
    if (selection_ != nullptr) selection_->RecomputeKindStates(-1);
    Refill();
    return true;
}

void CCheckInDialogLogic::ChooseObjects() {
    if (selection_ == nullptr) return;
    std::unique_ptr<CObjectSelection> chosen = host_.ChooseObjects(connection_, *selection_);
    if (chosen == nullptr) return;
    items_.clear();  // the items point into the selection that goes
    selection_ = std::move(chosen);
    BuildItems();
}

bool CCheckInDialogLogic::ChangeDatabase(const std::string& name) {
    if (name == database_) return true;
    if (selection_ != nullptr && !selection_->IsFullExtraction() && setup_.showWarnings &&
        AppMessageBox(kDatabaseQuestion, MB_OKCANCEL | MB_ICONQUESTION) != IDOK) {
        return false;
    }
    if (connection_.UseDatabase(name.c_str()) != 1) return false;
    database_ = connection_.GetDatabase();
    items_.clear();
    if (selection_ == nullptr) selection_ = std::make_unique<CObjectSelection>(0);
    selection_->SelectAll(false);
    LoadFromDatabase(connection_, *selection_);
    BuildItems();
    return true;
}

void CCheckInDialogLogic::ChooseWorkfile(const std::string& path) {
    if (path.empty()) return;
    // A path the user chose keeps its case, whatever "UseNames8.3" says.
    fields.workfile = path;
    FieldEdited();
}

void CCheckInDialogLogic::ChooseArchiveDirectory(const std::string& directory) {
    if (directory.empty()) return;
    std::string chosen = directory;
    while (chosen.size() > 1 && chosen.back() == '/') chosen.pop_back();
    fields.archiveDirectory = chosen;
    FieldEdited();
}

std::size_t CCheckInDialogLogic::DefinitionCount() const {
    return setup_.attributes != nullptr ? static_cast<std::size_t>(setup_.attributes->Count()) : 0;
}

std::vector<std::string> CCheckInDialogLogic::AttributeRows() const {
    std::vector<std::string> rows;
    const CRevisionAttributeSet* set = setup_.attributes;
    for (int32_t i = 0; set != nullptr && i < set->Count() && i < static_cast<int32_t>(values_.size()); ++i) {
        rows.push_back(set->Name(i) + "\t" + (set->Mandatory(i) ? "Yes" : "No") + "\t\"" +
                       values_[static_cast<std::size_t>(i)] + "\"");
    }
    return rows;
}

void CCheckInDialogLogic::SelectAttribute(int32_t row) {
    if (row >= 0 && row < AttributeCount()) currentAttribute_ = row;
}

std::string CCheckInDialogLogic::AttributeName() const {
    return currentAttribute_ >= 0 && setup_.attributes != nullptr ? setup_.attributes->Name(currentAttribute_)
                                                                  : std::string();
}

std::string CCheckInDialogLogic::AttributeValue() const {
    return currentAttribute_ >= 0 ? values_[static_cast<std::size_t>(currentAttribute_)] : std::string();
}

void CCheckInDialogLogic::SetAttribute(const std::string& value) {
    if (currentAttribute_ < 0) return;
    values_[static_cast<std::size_t>(currentAttribute_)] = value;
    currentAttribute_ = (currentAttribute_ + 1) % AttributeCount();
    FieldEdited();
}

std::string CCheckInDialogLogic::DefaultAttribute() const {
    return currentAttribute_ >= 0 && setup_.attributes != nullptr
               ? setup_.attributes->DefaultValue(currentAttribute_)
               : std::string();
}

bool CCheckInDialogLogic::CheckMandatoryAttributes() const {
    const CRevisionAttributeSet* set = setup_.attributes;
    for (int32_t i = 0; set != nullptr && i < set->Count(); ++i) {
        if (!set->Mandatory(i)) continue;
        for (const auto& item : items_) {
            const auto k = static_cast<std::size_t>(i);
            if (k < item->attributeValues.size() && !item->attributeValues[k].empty()) continue;
            AppMessageBox("The mandatory attribute \"" + set->Name(i) +
                              "\" has not been supplied\nfor some (or all) objects.",
                          MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
    }
    return true;
}

bool CCheckInDialogLogic::OnOK() {
    if (modified_) {
        AppMessageBox(kNotAssignedText, MB_OK | MB_ICONSTOP);
        return false;
    }
    if (!CheckMandatoryAttributes()) return false;
    host_.CheckIn(connection_, std::move(selection_), items_, checkInTableData);
    return true;
}
