#include "extract/logic/manager/profile_manager.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "extract/logic/manager/delta_scripts.h"
#include "extract/logic/manager/manager_dialogs_logic.h"
#include "extract/logic/manager/profile_files.h"
#include "foundation/core/app_message.h"
#include "foundation/core/checked_file.h"
#include "foundation/core/file_utils.h"
#include "foundation/profiles/release_profile.h"
#include "winapi/clock.h"
#include "winapi/prompt.h"

namespace {

const char* const kUpdated = "Profile sucessfully updated !";
const char* const kCreated = "Profile sucessfully created !";
const char* const kUpdateFailed =
    "Unable to update the specified file.\n\nPlease check the file system or the file's attributes\nbefore "
    "retrying.";
const char* const kCreateFailed =
    "Unable to create/update the specified file.\n\nPlease check the file system or the file's "
    "attributes\nbefore retrying.";

void Warn(const std::string& text) {
    AppMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}
void Inform(const std::string& text) {
    AppMessageBox(text, MB_OK | MB_ICONINFORMATION);
}

int64_t FileLength(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? static_cast<int64_t>(status.st_size) : 0;
}

// The lines of a text file of object names, each read in pieces of at most
// 511 characters, without their line ends; false when it cannot be opened.
bool ReadObjectNames(const std::string& path, std::vector<std::string>& lines) {
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (file == nullptr) return false;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, file) != nullptr) {
        std::string line = buffer;
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        lines.push_back(line);
    }
    std::fclose(file);
    return true;
}

// Appends the imported names to the kind's list, selected, and leaves that
// kind the only one selected. Blank lines make no objects.
void ImportNames(CReleaseProfile& profile, const std::vector<std::string>& lines, int32_t kind) {
    CObjectSelection& selection = profile.GetSelection();
    CKindObjectList* list = selection.GetKindList(kind);
    if (list == nullptr) return;
    const std::time_t now = winapi::CurrentClock().WallTime();
    for (const std::string& line : lines) {
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        const std::size_t point = line.find('.');
        if (point == std::string::npos)
            list->AddObject(line, "dbo", now, 1);
        else
            list->AddObject(line.substr(point + 1), line.substr(0, point), now, 1);
    }
    selection.SetAllKindStates(CObjectSelection::kNone, false);
    selection.UpdateKindState(kind, CObjectSelection::kDerive);
}

}  // namespace

std::string ProfileLineText(const std::string& fileName, uint16_t version, const std::string& database,
                            const std::string& date, const std::string& description) {
    if (version == 0) return fileName + ProfileManager::kInvalidLine;
    return fileName + "\t" + database + "\t" + date + "\t" +
           description.substr(0, description.find_first_of("\r\n"));
}

ProfileManager::ProfileManager(ProfileManagerHost& host, const std::string& workingDirectory)
    : host_(host), workingDirectory_(workingDirectory), mask_(workingDirectory + "*.rpf") {}

std::string ProfileManager::Folder() const {
    return MaskFolder(mask_);
}

void ProfileManager::FillProfileList() {
    lines_.clear();
    caret_ = -1;
    for (const std::string& name : ListMatchingFiles(mask_)) {
        CReleaseProfile scratch;
        CCheckedFile file;
        const uint16_t version = scratch.ReadHeader(Folder() + name, file, false);
        file.Close();
        lines_.push_back({name,
                          ProfileLineText(name, version, scratch.database, scratch.date, scratch.description),
                          version, false});
    }
}

void ProfileManager::SetSelected(int index, bool selected) {
    if (index < 0 || index >= static_cast<int>(lines_.size())) return;
    lines_[index].selected = selected;
    caret_ = index;
}

void ProfileManager::SelectOnly(int index) {
    for (ProfileLine& line : lines_) line.selected = false;
    SetSelected(index, true);
}

std::vector<int> ProfileManager::SelectedIndexes() const {
    std::vector<int> indexes;
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
        if (lines_[i].selected) indexes.push_back(i);
    }
    return indexes;
}

const ProfileLine* ProfileManager::CaretLine() const {
    return caret_ >= 0 && caret_ < static_cast<int>(lines_.size()) ? &lines_[caret_] : nullptr;
}

ManagerButtons ProfileManager::Buttons() const {
    const std::vector<int> selected = SelectedIndexes();
    bool valid = true;
    for (int i : selected) valid = valid && lines_[i].version != 0;
    const std::size_t s = selected.size();
    ManagerButtons b;
    b.edit = s == 1 && valid;
    b.rename = s == 1;
    b.remove = s > 0;
    b.delta = s == 1 && deltaHost_ != nullptr;
    b.start = s > 0 && valid;
    return b;
}

int ProfileManager::DefaultButton(ManagerFocus focus) {
    switch (focus) {
        case ManagerFocus::PathEdit:
            return kBrowseButton;
        case ManagerFocus::List:
            return kEditButton;
        case ManagerFocus::Other:
            break;
    }
    return kCloseButton;
}

bool ProfileManager::Browse() {
    winapi::FileDialogRequest request;
    request.title = "Select the path to your profiles";
    request.initialPath = Folder() + "*.rpf";
    request.defaultExtension = "rpf";
    request.filter = "Release Profiles (*.rpf)|*.rpf|All files (*.*)|*.*||";
    request.promptOverwrite = false;
    const std::string chosen = winapi::SaveFileDialog(request);
    if (chosen.empty()) return false;
    mask_ = ChosenPath(chosen, workingDirectory_);
    FillProfileList();
    return true;
}

void ProfileManager::OnEdit() {
    const ProfileLine* line = CaretLine();
    if (line == nullptr || line->version == 0) return;
    const int index = caret_;
    const std::string path = PathOf(*line);

    CReleaseProfile profile;
    CCheckedFile file;
    if (profile.ReadHeader(path, file, true) == 0) return;
    const std::string oldDatabase = profile.database;
    const std::string oldDescription = profile.description;
    const int shown = profile.ShowDetails(FileLength(path), false);
    file.Close();
    if (shown != 1) return;
    if (profile.database == oldDatabase && profile.description == oldDescription) return;
    if (AppMessageBox("Do you confirm the changes made\non the profile's information ?",
                      MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return;
    }
    const std::string database = profile.database;
    const std::string description = profile.description;
    if (profile.Load(nullptr, path, nullptr) != 1) {
        Warn(kUpdateFailed);
        return;
    }
    profile.database = database;
    profile.description = description;
    if (ReplaceProfileFile(profile, path) != 1) {
        Warn(kUpdateFailed);
        return;
    }
    Inform(kUpdated);
    FillProfileList();
    SelectOnly(index);
}

void ProfileManager::OnRename() {
    const ProfileLine* line = CaretLine();
    if (line == nullptr) return;
    const int index = caret_;
    RenameProfileForm form(line->fileName);
    if (!host_.RunRename(form) || form.newName == form.currentName) return;
    const std::string refusal = form.Validate();
    if (!refusal.empty()) {
        Warn(refusal);
        return;
    }
    if (!RenameWithoutReplacing(Folder() + form.currentName, Folder() + form.newName)) {
        Warn("Error while renaming the file:\n" + form.currentName);
        return;
    }
    ProfileLine& renamed = lines_[index];
    const std::size_t tab = renamed.text.find('\t', renamed.fileName.size());
    renamed.text = form.newName + (tab == std::string::npos ? std::string() : renamed.text.substr(tab));
    renamed.fileName = form.newName;
    SelectOnly(index);
}

void ProfileManager::OnDelete() {
    const std::vector<int> selected = SelectedIndexes();
    if (selected.empty()) return;
    std::string question = "Please confirm the deletion of the file(s):\n";
    for (int i : selected) question += lines_[i].fileName + "\n";
    if (AppMessageBox(question, MB_OKCANCEL | MB_ICONQUESTION) != IDOK) return;
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
        const std::string name = lines_[*it].fileName;
        if (::unlink((Folder() + name).c_str()) != 0) {
            Warn("Error while deleting the file:\n" + name);
            break;
        }
        lines_.erase(lines_.begin() + *it);
    }
    if (caret_ >= static_cast<int>(lines_.size())) caret_ = static_cast<int>(lines_.size()) - 1;
}

void ProfileManager::OnImportFromFile() {
    winapi::FileDialogRequest request;
    request.title = "Select the File of Object Names";
    request.initialPath = workingDirectory_ + "*.txt";
    request.defaultExtension = "txt";
    request.filter = "Text Files (*.txt)|*.txt|All files (*.*)|*.*||";
    const std::string source = winapi::OpenFileDialog(request);
    if (source.empty()) return;
    std::vector<std::string> names;
    if (!ReadObjectNames(source, names)) {
        Warn("Unable to open the specified data file !");
        return;
    }
    ProfileImportForm form(std::move(names), workingDirectory_);
    form.kind = ProfileImportForm::kDefaultKind;
    if (!host_.RunImport(form) || form.kind < 0) return;

    const std::string target = ChosenPath(form.fileName, workingDirectory_);
    const bool existed = FileExists(target);
    CReleaseProfile profile;
    profile.path = target;
    if (existed) {
        // A damaged profile is not replaced: the load has told why.
        if (profile.Load(nullptr, target, nullptr) != 1) return;
    } else {
        profile.includeSelections = 1;
        profile.includeFileOptions = 0;
        profile.date = FormatProfileDate(winapi::CurrentClock().WallTime());
        profile.database = "master";
        profile.description = "<imported profile>";
    }
    ImportNames(profile, form.lines, form.kind);
    if (profile.ShowDetails(0, false) != 1) return;
    if (ReplaceProfileFile(profile, target) != 1) {
        Warn(kCreateFailed);
        return;
    }
    Inform(existed ? kUpdated : kCreated);
    FillProfileList();
}

void ProfileManager::OnBuildDeltaScripts() {
    const std::vector<int> selected = SelectedIndexes();
    if (selected.size() != 1 || deltaHost_ == nullptr) return;
    // Copies: the command closes the manager's window, which may take the
    // manager with it before the command ends.
    const ProfileLine& line = lines_[static_cast<std::size_t>(selected[0])];
    const std::string path = PathOf(line);
    const std::string directory = workingDirectory_;
    BuildDeltaScripts(*deltaHost_, path, line.version, directory);
}

void ProfileManager::OnStartExtractions() {
    std::vector<std::string> paths;
    for (int i : SelectedIndexes()) paths.push_back(PathOf(lines_[i]));
    if (paths.empty()) return;
    for (const std::string& path : paths) {
        CReleaseProfile scratch;
        CCheckedFile file;
        const uint16_t version = scratch.ReadHeader(path, file, false);
        file.Close();
        if (version == 0) return;
        if (scratch.includeFileOptions == 0) {
            const std::string name = path.substr(Folder().size());
            Warn("The profile '" + name +
                 "' has been created without\noutput file names.\n\nThe extraction process requires this "
                 "information\n(use the Script Extraction dialog to update the profile).");
            return;
        }
    }
    ProfileExtractionRun* run = host_.OpenExtractionRun();
    if (run == nullptr) return;
    host_.CloseManager();

    bool xref = false;
    if (paths.size() > 1) {
        winapi::FileDialogRequest request;
        request.title = "Select a File for X-Ref Constraints";
        request.initialPath = workingDirectory_ + "x-refs.sql";
        request.defaultExtension = "sql";
        request.filter = "SQL Scripts (*.sql)|*.sql|All files (*.*)|*.*||";
        const std::string chosen = winapi::SaveFileDialog(request);
        if (!chosen.empty()) xref = run->BeginXrefFile(ChosenPath(chosen, workingDirectory_));
    }
    int32_t overwriteAnswer = 0;
    for (const std::string& path : paths) {
        if (!run->LoadProfile(path)) continue;
        run->SetInlineXrefConstraints(!xref);
        if (run->WriteFileBanners(overwriteAnswer)) run->Run();
        if (xref) run->AppendXrefConstraints();
    }
    if (xref) {
        run->ReportXrefFile();
        run->SetInlineXrefConstraints(true);
    }
}
