// The logic of the options property sheet: five pages, each working on its
// own copy of the settings it edits, taken from the application's settings
// when the sheet is made and written back when the sheet applies (OK or
// Apply). Cancel writes nothing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/settings/app_settings.h"

namespace options {

inline constexpr int32_t kConnection = 0;
inline constexpr int32_t kScriptExtraction = 1;
inline constexpr int32_t kBcpTransfer = 2;
inline constexpr int32_t kPvcs = 3;
inline constexpr int32_t kGeneral = 4;
inline constexpr int32_t kPageCount = 5;

struct PageInfo {
    int32_t resource;
    const char* caption;
    int32_t helpButtonContext;  // the sheet's Help button; 0: none
    int32_t helpKeyContext;     // F1 on the page
};

// The page of index 0..4 (an index out of range gives the first page).
const PageInfo& Page(int32_t index);

// The check box of the General page whose change asks for a restart.
inline constexpr int32_t kDialog3DControl = 214;

enum class NumberField { TabStops, FilePreviewSize, ErrorThreshold };
struct NumberRange {
    int32_t page;
    int32_t control;
    int32_t low;
    int32_t high;
};
NumberRange Range(NumberField field);

extern const char* const
    kRestartMessage;  // "Gantry must be restarted\nto take the new options into account."
extern const char* const kEditorDialogTitle;   // "External Editor"
extern const char* const kEditorDialogFilter;  // "Executable files (*.exe)|*.exe|All files (*.*)|*.*||"
extern const char* const kNoPagesMessage;      // "Insufficient memory to create option dialog box !"

}  // namespace options

class COptionsSheetLogic {
public:
    // The pages copy what they edit from `target`, which must outlive the
    // sheet. While "Last Parameters" is chosen the server, user and
    // password boxes are empty; a password box that is not saved is empty.
    explicit COptionsSheetLogic(AppSettings& target);

    // The values the pages show and edit.
    AppSettings& Values() { return edit_; }
    const AppSettings& Values() const { return edit_; }

    // Every change of a control marks its page modified (this enables
    // Apply); a change of the 3-D check of the General page also asks for
    // a restart.
    void ControlChanged(int32_t page, int32_t control);
    bool IsModified(int32_t page) const;
    bool AnyModified() const;
    bool RestartPending() const { return restart_; }

    // Connection page: the radio buttons and the save-password check.
    void ChooseLastParameters();    // "UseSpecific" 0: server and user emptied
    void ChooseFollowingOnes();     // "UseSpecific" 1
    void SetSavePassword(bool on);  // a disabled password box is emptied
    bool ConnectionFieldsEnabled() const { return edit_.useSpecific == 1; }
    bool PasswordEnabled() const { return edit_.useSpecific == 1 && edit_.savePassword == 1; }

    // Script Extraction page: "Display Object Reordering Information" only
    // while parse-and-reorder is chosen.
    bool ReorderInfoEnabled() const { return edit_.reverse.procedureOrder == 0; }
    // PVCS page: the archive-overwrite prompt only with Create New Archives.
    bool PromptArchivesEnabled() const { return edit_.pvcsOptions.createNewArchives == 1; }

    // Takes the text of a number edit. False, with the value unchanged,
    // when it is not an integer of the field's range; RangeMessage tells why.
    bool SetNumber(options::NumberField field, const std::string& text);
    static std::string RangeMessage(options::NumberField field);

    // The General page's Browse: the open-file dialog for the editor; OK
    // puts the chosen path into the editor field and marks the page modified.
    bool BrowseExternalEditor();

    // Writes every modified page back into the settings, shows the restart
    // message when the General page asked for one, and clears the marks.
    void Apply();

private:
    void ApplyPage(int32_t page);

    AppSettings& target_;
    AppSettings edit_;
    std::array<bool, options::kPageCount> modified_{};
    bool restart_ = false;
};
