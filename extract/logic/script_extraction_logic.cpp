/*
 * Moves the dialog's state between `fields`, the session's release profile, which is edited in
 * place, and the connection's current database. Most handlers call TakeIn to check the fields and
 * store them in the profile, act on the profile, then call PutBack to refresh the fields. A
 * refused file name makes TakeIn name the control in `focusId` and the handler stop there. PutBack
 * does not write `selectionMode`, so code that changes the object selection sets it directly or
 * calls RecomputeMode. Visibility and enabling are worked out apart from this, by ShowGroup and
 * ApplyStatementRules, which follow the output mode and the two statement flags.
 */
#include "extract/logic/script_extraction_logic.h"

#include <strings.h>

#include <algorithm>

#include "extract/logic/dialog_settings.h"
#include "foundation/catalogue/object_selection.h"
#include "foundation/connection/server_connection.h"
#include "foundation/core/app_message.h"
#include "foundation/core/file_utils.h"
#include "foundation/core/text_list.h"
#include "foundation/core/validators.h"
#include "foundation/profiles/release_profile.h"
#include "winapi/clock.h"
#include "winapi/prompt.h"

using namespace extraction_ids;

const char* const kCustomSelectionWarning =
    "You have made a custom object selection in the current database.\nChoosing a new database will cancel "
    "this "
    "selection (you may create\na Profile if you need to keep this selection).\nContinue anyway?";
const char* const kFullExtractionWarning =
    "You have made object selections in the current database.\nThe full extraction option implies these ones "
    "to be "
    "lost.\nContinue anyway ?";

namespace {

const char kSqlFilter[] = "SQL Scripts (*.sql)|*.sql|All files (*.*)|*.*||";

// `path` with its file name replaced: the directory up to and including the
// last "/" is kept (nothing when there is none).
std::string InSameDirectory(const std::string& path, const std::string& name) {
    // With "/home/u/old.sql" and "shop.sql" the slash is at 7, so 8 characters are kept and the
    // result is "/home/u/shop.sql". A bare "old.sql" has no slash and gives just "shop.sql".
    const std::size_t slash = path.rfind('/');
    return (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + name;
}

winapi::FileDialogRequest SqlFileRequest(const std::string& title) {
    winapi::FileDialogRequest request;
    request.title = title;
    request.initialPath = "*.SQL";
    request.defaultExtension = "SQL";
    request.filter = kSqlFilter;
    return request;
}

}  // namespace

// `profile_` is a reference to the session's own profile, so edits take effect there at once and
// the session has to outlive this object. A profile already built from a database is not refilled
// here, which keeps a selection made earlier.
CScriptExtractionLogic::CScriptExtractionLogic(ExtractionDialogSession& session,
                                               ExtractionSubDialogs& dialogs, OwnerWindow* window)
    : session_(session), dialogs_(dialogs), window_(window), profile_(session.Profile()) {
    if (profile_.builtFromDatabase == 0 && session_.Connection() != nullptr) {
        profile_.SetFromDatabase(*session_.Connection(), nullptr, true);
    }
}

// kBrowse belongs to all three groups, so code that hides one group while another is shown has to
// leave the shared ids alone. A mode outside 0 to 2 gives an empty group.
std::vector<int32_t> CScriptExtractionLogic::ModeGroup(int32_t mode) {
    switch (mode) {
        case 0:
            return {kOutputLabel, kOutputFile, kBrowse};
        case 1:
            return {kBaseLabel, kBaseDirectory, kCreateBaseDirectory, kBrowse, kFileOptions};
        case 2:
            return {kCreateLabel, kCreateFile, kDropLabel, kDropFile, kBrowse};
        default:
            return {};
    }
}

// The order matters: the database is settled before names are derived from it, and PutBack fills
// `fields` before ApplyStatementRules reads the flags and the mode there. ShowGroup takes the mode
// from the profile because `fields.outputMode` is not filled yet at that point.
void CScriptExtractionLogic::Initialise() {
    if (CServerConnection* connection = session_.Connection()) {
        VectorTextList names(fields.databases);
        connection->FillDatabaseCombo(names);
        // Sorted as the list box sorts: letter case aside.
        std::sort(
            fields.databases.begin(), fields.databases.end(),
            [](const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) < 0; });
    }
    // A profile naming a database that is not in the list gets the first entry: with "alpha" and
    // "shop" listed, "old" becomes "alpha". The match is exact, letter case included, unlike the
    // sort. An empty list leaves the profile's name as it is.
    if (std::find(fields.databases.begin(), fields.databases.end(), profile_.database) ==
            fields.databases.end() &&
        !fields.databases.empty()) {
        profile_.database = fields.databases.front();
    }
    DeriveDefaultNames();
    for (int32_t mode = 0; mode < 3; ++mode) {
        for (int32_t id : ModeGroup(mode)) controls.Show(id, false);
    }
    ShowGroup(profile_.GetFileOptions().outputMode);
    RecomputeMode();
    PutBack();
    ApplyStatementRules();
}

// The names are checked before anything is stored, so a false return leaves the profile untouched.
// Callers have to stop on false, with `focusId` already set to the offending control.
bool CScriptExtractionLogic::TakeIn() {
    CFileOptions& options = profile_.GetFileOptions();
    const bool names = fields.createFlag != 0 || fields.dropFlag != 0;
    if (names) {
        const bool useNames83 = CurrentExtractDialogSettings().useNames83;
        // The three names are checked whatever the output mode is, so a bad name in a hidden
        // control also refuses. The order decides the focus: when several are bad, the output file
        // comes first. The entries refer to the strings in `fields` and copy nothing.
        const struct {
            const std::string& text;
            int32_t id;
        } checked[] = {
            {fields.outputFile, kOutputFile}, {fields.createFile, kCreateFile}, {fields.dropFile, kDropFile}};
        for (const auto& c : checked) {
            if (!DDV_FileName83(c.text, useNames83)) {
                focusId = c.id;
                return false;
            }
        }
    }
    profile_.database = fields.database;
    options.createFlag = fields.createFlag;
    options.dropFlag = fields.dropFlag;
    options.outputMode = fields.outputMode;
    // With both flags off, ApplyStatementRules has emptied the name fields, and storing them would
    // wipe the names held in the options.
    if (names) {
        options.singleOutputFile = fields.outputFile;
        options.createFile = fields.createFile;
        options.dropFile = fields.dropFile;
        options.baseDirectory = fields.baseDirectory;
    }
    return true;
}

void CScriptExtractionLogic::PutBack() {
    const CFileOptions& options = profile_.GetFileOptions();
    fields.database = profile_.database;
    const std::string& description = profile_.description;
    // "First\r\nSecond" gives "First". Without a line break the search returns npos and substr
    // keeps the whole text.
    fields.description = description.substr(0, description.find_first_of("\r\n"));
    fields.createFlag = options.createFlag;
    fields.dropFlag = options.dropFlag;
    fields.outputMode = options.outputMode;
    if (options.createFlag != 0 || options.dropFlag != 0) {
        fields.outputFile = options.singleOutputFile;
        fields.createFile = options.createFile;
        fields.dropFile = options.dropFile;
        fields.baseDirectory = options.baseDirectory;
    }
}

// A nonzero `pathEdited` or `singleFileEdited` stops the matching name from following the
// database. Otherwise the file name is replaced and the directory stays: for database "archive"
// with long names, "/home/u/shop.rpf" becomes "/home/u/archive.rpf".
void CScriptExtractionLogic::DeriveDefaultNames() {
    const bool useNames83 = CurrentExtractDialogSettings().useNames83;
    // Only the names made from the database follow the 8.3 convention; the
    // directory the user chose keeps its case.
    if (profile_.pathEdited == 0) {
        profile_.path = InSameDirectory(
            profile_.path, GeneratedName(GeneratedStem(profile_.database, useNames83) + ".rpf", useNames83));
    }
    CFileOptions& options = profile_.GetFileOptions();
    if (options.singleFileEdited == 0) {
        options.singleOutputFile =
            InSameDirectory(options.singleOutputFile,
                            GeneratedName(GeneratedStem(profile_.database, useNames83) + ".sql", useNames83));
        // The field is written here as well because OnDatabaseChange calls this after PutBack.
        // With both flags off it has to stay empty.
        if (fields.createFlag != 0 || fields.dropFlag != 0) fields.outputFile = options.singleOutputFile;
    }
}

// Ids that also belong to the new group are skipped while hiding, so kBrowse stays visible
// throughout. Going from mode 0 to mode 2 hides the output file and its label, then shows the
// create and drop controls.
void CScriptExtractionLogic::ShowGroup(int32_t mode) {
    const std::vector<int32_t> next = ModeGroup(mode);
    for (int32_t old = 0; old < 3; ++old) {
        for (int32_t id : ModeGroup(old)) {
            if (std::find(next.begin(), next.end(), id) == next.end()) controls.Show(id, false);
        }
    }
    for (int32_t id : next) controls.Show(id, true);
}

// With create on and drop off, the single and multiple file choices and Start are enabled while
// kDropAndCreate is not, since that layout needs both kinds of statement. Call this after a change
// of flags or mode, because it reads both from `fields`.
void CScriptExtractionLogic::ApplyStatementRules() {
    const bool create = fields.createFlag != 0;
    const bool drop = fields.dropFlag != 0;
    const bool any = create || drop;
    controls.Enable({kSingleFile, kMultipleFiles, kStart}, any);
    controls.Enable(kDropAndCreate, create && drop);
    for (int32_t id : ModeGroup(fields.outputMode)) controls.Enable(id, any);
    if (!any) {
        // Just the fields are emptied; the options are not touched here.
        fields.outputFile.clear();
        fields.createFile.clear();
        fields.dropFile.clear();
        fields.baseDirectory.clear();
    }
}

void CScriptExtractionLogic::RecomputeMode() {
    // The mode follows the selection itself, so a custom selection that ends up with everything
    // chosen is shown as a full extraction.
    fields.selectionMode = profile_.GetSelection().IsFullExtraction() ? 0 : 1;
}

bool CScriptExtractionLogic::AskWarning(const char* text) {
    // With warnings switched off the answer counts as yes, so callers go on and drop the custom
    // selection without asking.
    if (!CurrentExtractDialogSettings().showWarnings) return true;
    return AppMessageBox(text, MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

// Callers that change database must have switched the connection first, because the refill works
// from that connection. Without a connection the selection is merely marked as full.
void CScriptExtractionLogic::SelectAllAndRefill() {
    profile_.GetSelection().SelectAll(true);
    if (CServerConnection* connection = session_.Connection()) {
        profile_.SetFromDatabase(*connection, window_, true);
    }
}

// The new name goes through TakeIn into the profile before the switch is certain. If the user
// declines or the server does not switch, the name has to be taken back from the connection.
void CScriptExtractionLogic::OnDatabaseChange(const std::string& name) {
    focusId = 0;
    fields.database = name;
    if (!TakeIn()) return;
    CServerConnection* connection = session_.Connection();
    bool changed = false;
    if (connection != nullptr && name != connection->GetDatabase()) {
        // A full selection has nothing to lose, so the short-circuit skips the question. The
        // refill waits until UseDatabase has returned 1, so a failed switch keeps the old
        // selection.
        const bool go = profile_.GetSelection().IsFullExtraction() || AskWarning(kCustomSelectionWarning);
        if (go && connection->UseDatabase(name.c_str()) == 1) {
            SelectAllAndRefill();
            fields.selectionMode = 0;
            changed = true;
        }
    }
    if (!changed && connection != nullptr) {
        // This also runs when the chosen name equals the current database. Without it a declined
        // change would leave the profile naming a database the connection is not in.
        profile_.database = connection->GetDatabase();
    }
    PutBack();
    DeriveDefaultNames();
}

// `handlingRadio_` is shared with OnCustomSelection, so a radio event arriving while either
// handler runs, for instance during the question, returns at once. It has to be cleared on every
// path, hence the nesting instead of early returns.
void CScriptExtractionLogic::OnFullExtraction() {
    if (handlingRadio_) return;
    handlingRadio_ = true;
    focusId = 0;
    if (TakeIn()) {
        // The field still says custom, so the selection is left alone and the focus goes to the
        // custom button.
        if (fields.selectionMode == 1) {
            focusId = kCustomSelection;
        } else if (!profile_.GetSelection().IsFullExtraction()) {
            if (AskWarning(kFullExtractionWarning)) {
                SelectAllAndRefill();
                PutBack();
            } else {
                // After a refusal the mode is set back by hand, because PutBack would leave it at
                // 0 while the selection is still custom.
                fields.selectionMode = 1;
                PutBack();
                focusId = kCustomSelection;
            }
        }
    }
    handlingRadio_ = false;
}

void CScriptExtractionLogic::OnCustomSelection() {
    if (handlingRadio_) return;
    handlingRadio_ = true;
    focusId = 0;
    if (TakeIn()) {
        if (fields.selectionMode == 0) {
            focusId = kFullExtraction;
        } else {
            // Coming from a full extraction, the object dialog opens with nothing selected, so the
            // user picks what to include. A selection that is already custom opens as it stands.
            if (profile_.GetSelection().IsFullExtraction()) startEmpty_ = true;
            OnObjectSelection();
        }
    }
    handlingRadio_ = false;
}

void CScriptExtractionLogic::OnObjectSelection() {
    if (!TakeIn()) return;
    // The dialog works on a copy, so Cancel, which returns null, leaves the profile's selection
    // unchanged.
    CObjectSelection copy(profile_.GetSelection());
    if (startEmpty_) {
        // Every kind deselected; the lists keep their objects.
        for (int32_t kind = 0; kind < kKindCount; ++kind) copy.UpdateKindState(kind, CObjectSelection::kNone);
        startEmpty_ = false;
    }
    if (std::unique_ptr<CObjectSelection> chosen = dialogs_.SelectObjects(session_.Connection(), copy)) {
        profile_.SetSelection(*chosen);
    }
    // After Cancel on a full selection this puts the mode back to 0, and the focus below then
    // returns to the full extraction button.
    RecomputeMode();
    PutBack();
    focusId = fields.selectionMode == 0 ? kFullExtraction : kCustomSelection;
}

void CScriptExtractionLogic::OnLoad() {
    focusId = 0;
    if (!TakeIn()) return;
    winapi::FileDialogRequest request;
    request.title = "Load Profile...";
    request.initialPath = "*.RPF";
    request.defaultExtension = "RPF";
    request.filter = "Release Profile (*.rpf)|*.rpf|All files (*.*)|*.*||";
    const std::string path = winapi::OpenFileDialog(request);
    if (path.empty()) return;
    CServerConnection* connection = session_.Connection();
    if (profile_.Load(connection, path, window_) != 1) {
        // The load gave the connection its earlier database back: show that one.
        if (connection != nullptr) fields.database = connection->GetDatabase();
        return;
    }
    // The loaded profile may bring another selection and output mode. PutBack has to come before
    // ShowGroup and ApplyStatementRules, since both work from the refreshed fields.
    RecomputeMode();
    PutBack();
    ShowGroup(fields.outputMode);
    ApplyStatementRules();
}

void CScriptExtractionLogic::OnSave() {
    focusId = 0;
    if (!TakeIn()) return;
    if (std::unique_ptr<CReleaseProfile> copy = dialogs_.SaveProfile(profile_, session_.Connection())) {
        copy->CopyHeader(profile_);
    }
    PutBack();
}

// The mode goes straight into the profile without TakeIn, so an invalid file name cannot block a
// change of layout. Field and option are set together, or the next TakeIn or PutBack would undo
// one of them. The rules run last to enable or disable the newly shown group.
void CScriptExtractionLogic::OnOutputMode(int32_t mode) {
    if (mode < 0 || mode > 2) return;
    ShowGroup(mode);
    fields.outputMode = mode;
    profile_.GetFileOptions().outputMode = mode;
    ApplyStatementRules();
}

void CScriptExtractionLogic::OnStatements(bool create) {
    focusId = 0;
    // The flags are taken without the names: a cleared pair leaves the
    // names in the options.
    const bool thisSet = (create ? fields.createFlag : fields.dropFlag) != 0;
    const bool otherSet = (create ? fields.dropFlag : fields.createFlag) != 0;
    if (!TakeIn()) return;
    CFileOptions& options = profile_.GetFileOptions();
    if (!thisSet) {
        // The combined layout needs both kinds of statement, so switching one of them off falls
        // back to a single file.
        if (otherSet && fields.outputMode == CFileOptions::kDropAndCreate) {
            OnOutputMode(CFileOptions::kSingleFile);
            PutBack();
        }
        if (create) options.dropOption = CFileOptions::kSeparateDrops;
    } else if (!otherSet) {
        PutBack();
    }
    ApplyStatementRules();
}

void CScriptExtractionLogic::OnOutputFileEdited() {
    // From now on DeriveDefaultNames leaves the single output file alone. The text itself reaches
    // the options with the next TakeIn.
    profile_.GetFileOptions().singleFileEdited = 1;
}

void CScriptExtractionLogic::OnFileEditFocus(int32_t id) {
    // Other ids are ignored, so moving to another control keeps the last file edit, which OnBrowse
    // uses to choose its target in mode 2.
    if (id == kCreateFile || id == kDropFile) lastFileEdit = id;
}

void CScriptExtractionLogic::OnBaseDirectoryLeft() {
    CFileOptions& options = profile_.GetFileOptions();
    // The comparison has to precede TakeIn, which may copy the field into the options and make the
    // two equal. An unchanged directory leaves the kind names as they are.
    if (fields.baseDirectory == options.baseDirectory) return;
    if (!TakeIn()) return;
    options.SetDefaultKindNames();
    PutBack();
}

bool CScriptExtractionLogic::OnBrowse() {
    const int32_t mode = fields.outputMode;
    int32_t target = kOutputFile;
    std::string title = "Destination File";
    if (mode == 1) {
        target = kBaseDirectory;
        title = "Base Directory";
    } else if (mode == 2) {
        // If neither edit has had the focus, `lastFileEdit` is 0 and the creation file is the
        // target.
        target = lastFileEdit == kDropFile ? kDropFile : kCreateFile;
        title = target == kDropFile ? "Dropping File" : "Creation File";
    }
    focusId = target;
    // The focus reaches the target before the dialog covers it.
    winapi::CurrentClock().Sleep(200);
    std::string path;
    if (mode == 1) {
        path = winapi::ChooseDirectory(nullptr, title, fields.baseDirectory);
    } else {
        path = winapi::SaveFileDialog(SqlFileRequest(title));
    }
    // An empty path means that nothing was chosen: the fields stay as they were, but `focusId`
    // still names the target.
    if (path.empty()) return false;
    // A chosen path keeps its case: paths are case-sensitive here.
    switch (target) {
        case kOutputFile:
            fields.outputFile = path;
            break;
        case kCreateFile:
            fields.createFile = path;
            break;
        case kDropFile:
            fields.dropFile = path;
            break;
        default:
            fields.baseDirectory = path;
            break;
    }
    if (mode == 1) {
        // The directory has to be in the options before the kind names are set again. If TakeIn
        // refuses, the path stays in the field, `focusId` moves to the bad name and the result is
        // still true.
        if (TakeIn()) {
            profile_.GetFileOptions().SetDefaultKindNames();
            PutBack();
        }
    } else if (mode == 0) {
        profile_.GetFileOptions().singleFileEdited = 1;
    }
    return true;
}

void CScriptExtractionLogic::OnFileOptions() {
    // TakeIn comes first in the condition, so the fields are stored even when the layout is not
    // multiple files and no dialog opens.
    if (!TakeIn() || fields.outputMode != CFileOptions::kMultipleFiles) return;
    if (std::unique_ptr<CFileOptions> edited =
            dialogs_.EditFileOptions(profile_.GetFileOptions(), profile_.GetSelection())) {
        profile_.SetFileOptions(*edited);
    }
    PutBack();
}

bool CScriptExtractionLogic::OnStart() {
    if (!TakeIn()) return false;
    // `createBaseDirectory` is passed directly because TakeIn does not store it in the profile.
    // The run is not started here: the caller does that through StartRun after a true result.
    return session_.WriteBanners(fields.createBaseDirectory != 0);
}
