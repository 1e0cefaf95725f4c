// The Advanced File Options dialog without widgets: the per-kind script
// names of the multiple-files layout and where the drop statements go. It
// edits its own copy of the file options; the caller takes the copy after OK.
//
// The Qt form copies its edits into `texts` (by control id) before each
// handler and copies `texts` and the control states back after it.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "extract/logic/control_states.h"
#include "foundation/profiles/file_options.h"

class CObjectSelection;

namespace file_option_ids {
inline constexpr int32_t kBaseDirectory = 1022;
inline constexpr int32_t kResetNames = 1005;
inline constexpr int32_t kCreateHeading = 183;
inline constexpr int32_t kDropHeading = 181;
inline constexpr int32_t kDropOptions = 182;
inline constexpr int32_t kSeparateDrops = 1002;
inline constexpr int32_t kDropsInCreate = 1006;
inline constexpr int32_t kSingleDropFile = 1007;
inline constexpr int32_t kSingleDropEdit = 148;
inline constexpr int32_t kBrowse = 197;
// The kind label, create-script edit and drop-script edit of a kind (0..11).
int32_t KindLabelId(int32_t kind);
int32_t CreateEdit(int32_t kind);
int32_t DropEdit(int32_t kind);
}  // namespace file_option_ids

class CFileOptionsLogic {
public:
    CFileOptionsLogic(const CFileOptions& options, const CObjectSelection& selection);

    const CFileOptions& Options() const { return options_; }

    void Initialise();
    // A click on a drop option radio (0, 1 or 2).
    void OnDropOption(int32_t option);
    // Focus entering a name edit: it becomes the Browse target.
    void OnEditFocus(int32_t id);
    // "&Browse...": the save dialog titled with the role text; true when a
    // path replaced the target's text.
    bool OnBrowse();
    // "Reset &Names...": asks, then the default per-kind names.
    bool OnResetNames();
    // Takes the values in (8.3 rule under "UseNames8.3"); true when the
    // dialog may end with OK. `refusedId` receives the edit refused.
    bool Ok(int32_t* refusedId = nullptr);

    // The kind takes part in the run: its state is not none.
    bool TakesPart(int32_t kind) const;
    // "Rules' create script" ... "Single drop script"; empty for another id.
    static std::string RoleText(int32_t id);

    std::map<int32_t, std::string> texts;
    ControlStates controls;
    int32_t dropOption = 0;
    int32_t lastEdit = 0;
    std::string roleText;
    int32_t focusId = 0;  // the control to take the focus after a handler, 0 none

private:
    bool TakeIn(int32_t* refusedId);
    void ShowDropEdits(bool on);

    CFileOptions options_;
    const CObjectSelection& selection_;
};
