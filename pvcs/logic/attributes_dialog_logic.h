// What the dialog "PVCS Revision Attributes" does, without widgets: it
// edits a working copy of the definitions; only a SUPERUSER may change it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "pvcs/revision_attributes.h"

inline constexpr int32_t kHelpRevisionAttributes = 213;
inline constexpr const char* kNotSuperUserText =
    "Since you do not have PVCS 'SUPERUSER' privileges you will not be able\nto add or edit Revision "
    "Attributes.\nConsult your PVCS administrator if you need additional information.";

class CRevisionAttributesLogic {
public:
    CRevisionAttributesLogic(const CRevisionAttributeSet& set, bool superUser);

    // Tells a user without the SUPERUSER right that they can only look,
    // then selects and loads the first row.
    void Init();

    // The list rows: name, Yes/No, the default in double quotes, Yes/No.
    std::vector<std::string> Rows() const;
    std::string Row(int32_t index) const;

    // Selecting a row (asks to register pending changes of the previous one).
    void Select(int32_t row);
    // Field changes; each recomputes the modified flag.
    void SetName(const std::string& name);  // cut to the 63 characters that survive a reload
    void SetMandatory(bool yes);
    void SetFromRevision(bool on);
    void SetDefaultValue(const std::string& value);  // also selects "Use"
    void UseDefault();
    void NoDefault();

    void Add();
    void Modify();
    void Remove();
    void Clear();

    bool CanEdit() const { return superUser_; }
    bool RemoveEnabled() const { return superUser_ && selected_ >= 0; }
    bool ModifyEnabled() const { return modified_; }
    bool Modified() const { return modified_; }
    int32_t Selected() const { return selected_; }
    // The text the default value edit shows (empty unless "Use").
    std::string DefaultEditText() const { return defaultMode == 1 ? defaultValue : std::string(); }
    const CRevisionAttributeSet& WorkingCopy() const { return working_; }

    std::string name;
    int32_t mandatory = -1;    // -1 neither button, 1 "Yes", 0 "No"
    int32_t defaultMode = -1;  // -1 neither, 0 "None", 1 "Use"
    bool fromRevision = false;
    std::string defaultValue;

private:
    void Load(int32_t row);
    void Recompute();
    std::string DefaultToStore() const { return defaultMode == 1 ? defaultValue : std::string(); }

    CRevisionAttributeSet working_;
    bool superUser_;
    int32_t selected_ = -1;
    bool modified_ = false;
};

// Shows the attribute dialog over its logic; true for Save.
using AttributesDialog = std::function<bool(CRevisionAttributesLogic&)>;

// The attribute set's dialog runner over the dialog's logic: the logic edits
// a working copy of the set; on Save that copy is what the set keeps.
CRevisionAttributeSet::DialogRunner AttributesDialogRunner(AttributesDialog show);
