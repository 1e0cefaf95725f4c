#include "pvcs/logic/attributes_dialog_logic.h"

#include "foundation/core/app_message.h"
#include "winapi/prompt.h"

CRevisionAttributesLogic::CRevisionAttributesLogic(const CRevisionAttributeSet& set, bool superUser)
    : superUser_(superUser) {
    working_.Assign(set);
}

void CRevisionAttributesLogic::Init() {
    if (!superUser_) AppMessageBox(kNotSuperUserText, MB_OK);
    if (working_.Count() > 0) Select(0);
}

std::string CRevisionAttributesLogic::Row(int32_t i) const {
    return working_.Name(i) + (working_.Mandatory(i) ? "\tYes" : "\tNo") + "\t\"" + working_.DefaultValue(i) +
           "\"" + (working_.FromRevision(i) ? "\tYes" : "\tNo");
}

std::vector<std::string> CRevisionAttributesLogic::Rows() const {
    std::vector<std::string> rows;
    for (int32_t i = 0; i < working_.Count(); ++i) rows.push_back(Row(i));
    return rows;
}

void CRevisionAttributesLogic::Select(int32_t row) {
    if (row < 0 || row >= working_.Count()) return;
    if (modified_ && selected_ >= 0 && row != selected_) {
        const std::string question =
            "Changes have been made on the previously selected item.\nDo you want to register the label \"" +
            name + "\"?";
        if (AppMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES) Modify();
    }
    Load(row);
}

void CRevisionAttributesLogic::Load(int32_t row) {
    selected_ = row;
    name = working_.Name(row);
    mandatory = working_.Mandatory(row) ? 1 : 0;
    defaultValue = working_.DefaultValue(row);
    defaultMode = defaultValue.empty() ? 0 : 1;
    fromRevision = working_.FromRevision(row);
    Recompute();
}

void CRevisionAttributesLogic::Recompute() {
    modified_ = false;
    if (selected_ < 0 || selected_ >= working_.Count() || name.empty()) return;
    const int32_t i = selected_;
    const bool hasDefault = !working_.DefaultValue(i).empty();
    modified_ = name != working_.Name(i) || mandatory != (working_.Mandatory(i) ? 1 : 0) ||
                (defaultMode == 1) != hasDefault ||
                (defaultMode == 1 && defaultValue != working_.DefaultValue(i)) ||
                fromRevision != working_.FromRevision(i);
}

void CRevisionAttributesLogic::SetName(const std::string& text) {
    name = text.substr(0, kAttributeTextLimit);
    Recompute();
}

void CRevisionAttributesLogic::SetMandatory(bool yes) {
    mandatory = yes ? 1 : 0;
    Recompute();
}

void CRevisionAttributesLogic::SetFromRevision(bool on) {
    fromRevision = on;
    Recompute();
}

void CRevisionAttributesLogic::SetDefaultValue(const std::string& value) {
    defaultMode = 1;
    defaultValue = value.substr(0, kAttributeTextLimit);
    Recompute();
}

void CRevisionAttributesLogic::UseDefault() {
    defaultMode = 1;
    Recompute();
}

void CRevisionAttributesLogic::NoDefault() {
    defaultMode = 0;
    Recompute();
}

void CRevisionAttributesLogic::Add() {
    if (!superUser_ || name.empty()) return;
    const int32_t index = working_.Add(name, mandatory == 1, fromRevision, DefaultToStore());
    if (index >= 0) Load(index);
}

void CRevisionAttributesLogic::Modify() {
    if (!superUser_ || name.empty() || selected_ < 0) return;
    working_.Set(selected_, name, mandatory == 1, fromRevision, DefaultToStore());
    Load(selected_);
}

void CRevisionAttributesLogic::Remove() {
    if (!superUser_ || name.empty() || selected_ < 0) return;
    working_.RemoveAt(selected_);
    const int32_t count = working_.Count();
    if (count == 0) {
        selected_ = -1;
        modified_ = false;
        return;
    }
    Load(selected_ < count ? selected_ : count - 1);
}

void CRevisionAttributesLogic::Clear() {
    if (!superUser_) return;
    name.clear();
    defaultValue.clear();
    mandatory = 0;
    defaultMode = 0;
    fromRevision = false;
    selected_ = -1;
    modified_ = false;
}

CRevisionAttributeSet::DialogRunner AttributesDialogRunner(AttributesDialog show) {
    return [show = std::move(show)](const CRevisionAttributeSet& current, bool superUser,
                                    CRevisionAttributeSet& edited) {
        CRevisionAttributesLogic dialog(current, superUser);
        if (!show(dialog)) return false;
        edited.Assign(dialog.WorkingCopy());
        return true;
    };
}
