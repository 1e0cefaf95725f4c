/*
 * Turns file options into edit texts and control states and takes them back again. Initialise must
 * run first, since the handlers rely on the texts and enabled states it sets. After that, a name
 * whose edit is switched off is parked in the options copy and comes back from there when the edit
 * is switched on. TakeIn, shared by OK and the name reset, checks the names in use and stores
 * them. Until it runs, the chosen drop option lives only in dropOption, apart from the copy.
 */
#include "extract/logic/file_options_logic.h"

#include <array>

#include "extract/logic/dialog_settings.h"
#include "foundation/catalogue/object_selection.h"
#include "foundation/core/validators.h"
#include "winapi/clock.h"
#include "winapi/prompt.h"

using namespace file_option_ids;

namespace {

// The three id tables share the kind as their index. The ids have gaps, so they can't be computed
// from the kind: counting on from 192, kind 5 would get 197, which is the Browse button, and
// therefore it has 198.
constexpr std::array<int32_t, kKindCount> kKindLabels = {192, 193, 194, 195, 196, 198,
                                                         199, 200, 201, 202, 203, 204};
constexpr std::array<int32_t, kKindCount> kCreateEdits = {115, 116, 117, 118, 119, 120,
                                                          121, 122, 123, 124, 125, 131};
// Kind 10 has 147 and kind 11 has 149, because 148 is the single drop script's edit.
constexpr std::array<int32_t, kKindCount> kDropEdits = {126, 127, 128, 129, 130, 142,
                                                        143, 144, 145, 146, 147, 149};
constexpr std::array<const char*, kKindCount> kCreateRoles = {
    "Rules' create script",        "Default Values' create script", "User Data Types' create script",
    "Tables' create script",       "Keys' create script",           "Indexes' create script",
    "Views' create script",        "Procedures' create script",     "Triggers' create script",
    "Users/Groups' create script", "Permissions' create script",    "User Messages' create script"};
constexpr std::array<const char*, kKindCount> kDropRoles = {
    "Rules' drop script",        "Defaults' drop script",    "User Data Types' drop script",
    "Tables' drop script",       "Keys' drop script",        "Indexes' drop script",
    "Views' drop script",        "Procedures' drop script",  "Triggers' drop script",
    "Users/Groups' drop script", "Permissions' drop script", "User Messages' drop script"};

const char kSqlFilter[] = "SQL Scripts (*.sql)|*.sql|All files (*.*)|*.*||";

}  // namespace

// at() throws std::out_of_range for a kind outside 0 to 11; a negative kind becomes a huge index
// and throws as well.
int32_t file_option_ids::KindLabelId(int32_t kind) {
    return kKindLabels.at(kind);
}
int32_t file_option_ids::CreateEdit(int32_t kind) {
    return kCreateEdits.at(kind);
}
int32_t file_option_ids::DropEdit(int32_t kind) {
    return kDropEdits.at(kind);
}

// The options are copied, but the selection is held by reference and must outlive this object.
CFileOptionsLogic::CFileOptionsLogic(const CFileOptions& options, const CObjectSelection& selection)
    : dropOption(options.dropOption), options_(options), selection_(selection) {}

bool CFileOptionsLogic::TakesPart(int32_t kind) const {
    return selection_.GetKindState(kind) != CObjectSelection::kNone;
}

// No id stands in both edit tables, so the order of the two tests doesn't matter. The empty result
// also tells OnEditFocus that an id is not a name edit.
std::string CFileOptionsLogic::RoleText(int32_t id) {
    for (int32_t kind = 0; kind < kKindCount; ++kind) {
        if (kCreateEdits[kind] == id) return kCreateRoles[kind];
        if (kDropEdits[kind] == id) return kDropRoles[kind];
    }
    return id == kSingleDropEdit ? "Single drop script" : "";
}

void CFileOptionsLogic::Initialise() {
    const bool create = options_.createFlag != 0;
    const bool drop = options_.dropFlag != 0;
    controls.Enable(kBrowse, false);
    controls.Enable(kCreateHeading, create);
    controls.Enable(kDropHeading, drop && dropOption == CFileOptions::kSeparateDrops);
    controls.Enable({kDropOptions, kSeparateDrops}, drop);
    controls.Enable({kDropsInCreate, kSingleDropFile}, create && drop);
    texts[kBaseDirectory] = options_.baseDirectory;
    for (int32_t kind = 0; kind < kKindCount; ++kind) {
        const bool part = TakesPart(kind);
        controls.Enable(kKindLabels[kind], part);
        const bool createShown = create && part;
        controls.Enable(kCreateEdits[kind], createShown);
        // A disabled edit shows no text, but its name stays in options_. With create on and a kind
        // outside the run, the edit is blank while createNames keeps its entry.
        texts[kCreateEdits[kind]] = createShown ? options_.createNames[kind] : "";
        const bool dropShown = drop && dropOption == CFileOptions::kSeparateDrops && part;
        controls.Enable(kDropEdits[kind], dropShown);
        texts[kDropEdits[kind]] = dropShown ? options_.dropNames[kind] : "";
    }
    const bool single = drop && dropOption == CFileOptions::kSingleDropFile;
    controls.Enable(kSingleDropEdit, single);
    texts[kSingleDropEdit] = single ? options_.singleDropFile : "";
}

// Switching off parks the texts in options_ before clearing them; switching on reads them back.
// The two directions must stay mirror images, or names typed by the user are lost when the drop
// option changes to and fro.
void CFileOptionsLogic::ShowDropEdits(bool on) {
    for (int32_t kind = 0; kind < kKindCount; ++kind) {
        const int32_t id = kDropEdits[kind];
        if (!on) {
            // The edit of a kind outside the run is blank, and storing that blank would wipe the
            // name kept for the kind.
            if (TakesPart(kind)) options_.dropNames[kind] = texts[id];
            texts[id].clear();
            controls.Enable(id, false);
        } else if (TakesPart(kind)) {
            texts[id] = options_.dropNames[kind];
            controls.Enable(id, true);
        }
    }
    controls.Enable(kDropHeading, on);
}

// Leaves the old option first, then enters the new one. Going from the single file to separate
// drops stores the single name, blanks and disables its edit, then refills the per-kind edits. A
// repeated or out-of-range option changes nothing except that it clears focusId.
void CFileOptionsLogic::OnDropOption(int32_t option) {
    focusId = 0;
    if (option == dropOption || option < 0 || option > 2) {
        return;
    }
    if (dropOption == CFileOptions::kSingleDropFile) {
        options_.singleDropFile = texts[kSingleDropEdit];
        texts[kSingleDropEdit].clear();
        controls.Enable(kSingleDropEdit, false);
    }
    if (dropOption == CFileOptions::kSeparateDrops) {
        ShowDropEdits(false);
    }
    if (option == CFileOptions::kSeparateDrops) {
        ShowDropEdits(true);
    }
    if (option == CFileOptions::kSingleDropFile) {
        controls.Enable(kSingleDropEdit, true);
        texts[kSingleDropEdit] = options_.singleDropFile;
        focusId = kSingleDropEdit;
    }
    // Set last, because the tests above need the option being left.
    dropOption = option;
}

// Focus on any other control leaves the target alone, so it survives the move of the focus to the
// Browse button itself.
void CFileOptionsLogic::OnEditFocus(int32_t id) {
    const std::string role = RoleText(id);
    if (role.empty()) return;
    lastEdit = id;
    roleText = role;
    controls.Enable(kBrowse, true);
}

bool CFileOptionsLogic::OnBrowse() {
    // Zero means that no name edit has had the focus yet.
    if (lastEdit == 0) return false;
    focusId = lastEdit;
    // The focus reaches the edit before the dialog covers it.
    winapi::CurrentClock().Sleep(200);
    winapi::FileDialogRequest request;
    request.title = roleText;
    request.initialPath = "*.SQL";
    request.defaultExtension = "SQL";
    request.filter = kSqlFilter;
    const std::string path = winapi::SaveFileDialog(request);
    // An empty path means that no file was chosen; the edit keeps its text.
    if (path.empty()) return false;
    // A chosen path keeps its case; the 8.3 rule checks it at OK.
    texts[lastEdit] = path;
    return true;
}

// The typed names and the drop option are taken in before the question, so a refused name ends the
// reset unasked, with focusId on its edit. After a Cancel the typed names are already in the
// options copy.
bool CFileOptionsLogic::OnResetNames() {
    if (!TakeIn(nullptr)) return false;
    if (MessageBoxA(nullptr, "Reset file names to defaults ?", "Advanced File Options",
                    MB_OKCANCEL | MB_ICONQUESTION) != IDOK) {
        return false;
    }
    options_.SetDefaultKindNames();
    texts[kBaseDirectory] = options_.baseDirectory;
    for (int32_t kind = 0; kind < kKindCount; ++kind) {
        // The enabled state stands for "in use" here: disabled edits must stay blank. A control
        // that was never set counts as enabled, which is one reason why Initialise has to come
        // first.
        if (controls.IsEnabled(kCreateEdits[kind])) texts[kCreateEdits[kind]] = options_.createNames[kind];
        if (controls.IsEnabled(kDropEdits[kind])) texts[kDropEdits[kind]] = options_.dropNames[kind];
    }
    if (controls.IsEnabled(kSingleDropEdit)) texts[kSingleDropEdit] = options_.singleDropFile;
    return true;
}

// Works in two passes, so a refusal leaves options_ as it was. The first refused name wins,
// looking at create then drop for each kind, and the single drop script last. An edit with no
// entry in texts is read as an empty name.
bool CFileOptionsLogic::TakeIn(int32_t* refusedId) {
    const bool useNames83 = CurrentExtractDialogSettings().useNames83;
    const bool create = options_.createFlag != 0;
    const bool drop = options_.dropFlag != 0;
    // Every name is checked before any is taken.
    auto check = [&](int32_t id) {
        if (DDV_FileName83(texts[id], useNames83)) return true;
        if (refusedId != nullptr) *refusedId = id;
        focusId = id;
        return false;
    };
    for (int32_t kind = 0; kind < kKindCount; ++kind) {
        if (!TakesPart(kind)) continue;
        if (create && !check(kCreateEdits[kind])) return false;
        // Edits not in use are blank, so they are neither checked here nor stored below. With the
        // single drop file chosen, dropNames keeps the names parked by ShowDropEdits.
        if (drop && dropOption == CFileOptions::kSeparateDrops && !check(kDropEdits[kind])) return false;
    }
    if (drop && dropOption == CFileOptions::kSingleDropFile && !check(kSingleDropEdit)) return false;
    for (int32_t kind = 0; kind < kKindCount; ++kind) {
        if (!TakesPart(kind)) continue;
        if (create) options_.createNames[kind] = texts[kCreateEdits[kind]];
        if (drop && dropOption == CFileOptions::kSeparateDrops)
            options_.dropNames[kind] = texts[kDropEdits[kind]];
    }
    // Without drop statements the stored drop option and single file name stay unchanged.
    if (drop) {
        options_.dropOption = dropOption;
        if (dropOption == CFileOptions::kSingleDropFile) options_.singleDropFile = texts[kSingleDropEdit];
    }
    return true;
}

bool CFileOptionsLogic::Ok(int32_t* refusedId) {
    return TakeIn(refusedId);
}
