/*
 * Binds the PVCS toolkit at run time and keeps one session on it: settings, project configuration,
 * login state and error messages. The order matters: LoadToolkit() fills the entry table and finds
 * pvcsproj.pub, RegisterConfiguration() reads a project from there and sets the login flags, and
 * Login() depends on both. The dialogs are reached through PvcsSessionUi. Calls through entries_
 * are valid only while the library is bound, as UnloadToolkit() empties the table.
 */
#include "pvcs/pvcs_session.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "foundation/core/app_message.h"
#include "foundation/settings/settings_store.h"
#include "winapi/profile.h"
#include "winapi/prompt.h"

namespace {

constexpr uint32_t kValueSize = 128;  // pvcsproj.pub values
constexpr uint32_t kSettingSize = 1024;

std::string ReadSetting(const char* key, const std::string& current) {
    std::vector<char> buffer(kSettingSize);
    // The current value is passed as the default, so a key absent from the profile leaves the
    // setting unchanged.
    GetPrivateProfileStringA(kSectionPvcs, key, current.c_str(), buffer.data(), kSettingSize, kAppProfile);
    return buffer.data();
}

std::string WithSlash(std::string path) {
    // An empty path stays empty, since adding a slash would turn it into the root directory.
    if (!path.empty() && path.back() != '/') path.push_back('/');
    return path;
}

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

struct ErrorText {
    unsigned int type;
    const char* text;
};

const std::map<int32_t, ErrorText>& ErrorTexts() {
    // Built once, on the first call. Code 90 alone offers Retry, which is what LoadToolkit() tests
    // for; a code not listed makes ReportError() return 0 without showing a box.
    static const std::map<int32_t, ErrorText> texts = [] {
        const ErrorText notArchive{MB_OK | MB_ICONSTOP, "The file \"%1\"\nis not a valid PVCS archive!"};
        const ErrorText denied{
            MB_OK | MB_ICONSTOP,
            "PVCS Access Denied!\nThe user \"%1\" is unknown or an invalid password\nhas been provided."};
        const ErrorText vconfig{MB_OK | MB_ICONSTOP, "PVCS DTK: Can't open or read the VCONFIG DLLs\n"};
        return std::map<int32_t, ErrorText>{
            {2, notArchive},
            {27, notArchive},
            {11,
             {MB_OK | MB_ICONEXCLAMATION,
              "The version label \"%2\" is not defined\ninside the archive \"%1\"!"}},
            {18,
             {MB_OK | MB_ICONEXCLAMATION, "The archive \"%1\"\ndoes not contain the specified revision!"}},
            {83, denied},
            {84, denied},
            {90,
             {MB_RETRYCANCEL | MB_ICONEXCLAMATION,
              "PVCS Toolkit DLLs are already in use by another application.\n\nYou should quit the other "
              "application before choosing <Retry>,\notherwise PVCS initialization will be aborted."}},
            {98, vconfig},
            {99, vconfig},
        };
    }();
    return texts;
}

}  // namespace

std::string PvcsLoadFailedText(const std::string& library) {
    return "Unable to load PVCS Version Manager dynamic libraries\n(\"" + library +
           "\").\nPVCS integrated features of Gantry will remain disabled.\n\nPlease check your Version "
           "Manager "
           "installation and/or PATH settings.";
}

std::string PvcsDatabaseUnreadableText(const std::string& path) {
    return "PVCS Dynamic Libraries have been successfully loaded;\nhowever, Gantry is unable to read Version "
           "Manager "
           "configuration!\n(Unable to open the file: " +
           path + ")\n\nPlease ensure PVCS installation & environment has been properly set.";
}

CPvcsSession::CPvcsSession(bool registerAndLogin, PvcsSessionUi& ui, std::string library)
    : ui_(ui), library_(std::move(library)) {
    // Settings come first because registering uses the project name read from them.
    LoadSettings();
    if (LoadToolkit() != 0 && registerAndLogin) {
        RegisterConfiguration(currentProject_, archiveDirectories_, workfileDirectory_);
        Login();
    }
}

CPvcsSession::~CPvcsSession() {
    UnloadToolkit();
}

void CPvcsSession::LoadSettings() {
    currentProject_ = ReadSetting("CurProject", currentProject_);
    workfileDirectory_ = ReadSetting("WorkfileDir", workfileDirectory_);
    forcePvcs_ = GetPrivateProfileIntA(kSectionPvcs, "ForcePVCS", forcePvcs_, kAppProfile);
    userId_ = ReadSetting("UserId", userId_);
}

void CPvcsSession::SaveSettings() {
    WritePrivateProfileStringA(kSectionPvcs, "CurProject", currentProject_.c_str(), kAppProfile);
    WritePrivateProfileStringA(kSectionPvcs, "WorkfileDir", workfileDirectory_.c_str(), kAppProfile);
    WritePrivateProfileStringA(kSectionPvcs, "ForcePVCS", std::to_string(forcePvcs_).c_str(), kAppProfile);
    WritePrivateProfileStringA(kSectionPvcs, "UserId", userId_.c_str(), kAppProfile);
}

int32_t CPvcsSession::LoadToolkit() {
    ui_.BeginWait();
    struct EndWait {
        PvcsSessionUi& ui;
        ~EndWait() { ui.EndWait(); }
    } endWait{ui_};

    UnloadToolkit();
    void* module = dlopen(library_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        AppMessageBox(PvcsLoadFailedText(library_), MB_OK | MB_ICONSTOP);
        return 0;
    }
    if (!BindToolkitEntries(module, entries_).empty()) {
        AppMessageBox(kPvcsBindFailedText, MB_OK | MB_ICONSTOP);
        dlclose(module);
        entries_ = {};
        return 0;
    }
    for (;;) {
        const int32_t code = entries_.PvcsInit(kApplicationTitleRelease);
        if (code == 0) break;
        // Only code 90 may be tried again. Retry calls PvcsInit() anew; Retry with Shift held
        // leaves the loop and keeps the library although initialisation returned 90.
        if (code == 90) {
            if (ReportError(code, {}) == IDRETRY) {
                if (ui_.ShiftHeld()) break;
                continue;
            }
        } else {
            ReportError(code, {});
        }
        dlclose(module);
        entries_ = {};
        return 0;
    }
    // Stored only now, so the failure paths above close the library themselves and the destructor
    // doesn't close it a second time. From here the library stays bound even if the project
    // database isn't found and 0 is returned.
    module_ = module;
    return LocateProjectDatabase();
}

void CPvcsSession::UnloadToolkit() {
    if (module_ != nullptr) dlclose(module_);
    module_ = nullptr;
    entries_ = {};
}

int32_t CPvcsSession::LocateProjectDatabase() {
    // ISLVINI names a directory: /opt/vm gives /opt/vm/islv.ini. Unset or empty leaves the bare
    // file name, which the profile functions have to locate.
    const char* islv = std::getenv("ISLVINI");
    std::string ini = islv != nullptr ? islv : "";
    ini = ini.empty() ? std::string("islv.ini") : WithSlash(ini) + "islv.ini";

    char buffer[kSettingSize];
    GetPrivateProfileStringA("PVCSGUI", "PVCSPROJ", "", buffer, sizeof buffer, ini.c_str());
    projectDatabase_ = buffer;
    if (projectDatabase_.empty()) {
        AppMessageBox(kPvcsNoVmDirText, MB_OK | MB_ICONSTOP);
        return 0;
    }
    // A relative directory is taken from islv.ini's own folder.
    if (projectDatabase_[0] != '/') {
        const std::string iniPath = winapi::ProfilePath(ini.c_str());
        // With islv.ini in /opt/vm, a value of ../proj becomes /opt/proj, and the file looked for
        // is /opt/proj/pvcsproj.pub.
        projectDatabase_ =
            std::filesystem::path(iniPath.substr(0, iniPath.find_last_of('/') + 1) + projectDatabase_)
                .lexically_normal()
                .string();
    }
    projectDatabase_ = WithSlash(projectDatabase_) + "pvcsproj.pub";
    // Opened only to learn whether it can be read; later calls open it by name again.
    std::ifstream file(projectDatabase_);
    if (!file) {
        AppMessageBox(PvcsDatabaseUnreadableText(projectDatabase_), MB_OK | MB_ICONSTOP);
        return 0;
    }
    return 1;
}

std::string CPvcsSession::ProjectValue(const std::string& project, const char* key) const {
    char buffer[kValueSize];
    const std::string section = "Project=" + project;
    GetPrivateProfileStringA(section.c_str(), key, "", buffer, sizeof buffer, projectDatabase_.c_str());
    std::string value = buffer;
    // A relative value is taken from the folder of pvcsproj.pub: with /opt/proj/pvcsproj.pub,
    // cfg/a.cfg becomes /opt/proj/cfg/a.cfg. An empty value stays empty, so callers can still
    // detect a missing key.
    if (!value.empty() && value[0] != '/') {
        const size_t slash = projectDatabase_.find_last_of('/');
        if (slash != std::string::npos) value = projectDatabase_.substr(0, slash + 1) + value;
    }
    return value;
}

bool CPvcsSession::QueryConfiguration(const std::string& project, PvcsConfiguration& record, int32_t flags) {
    const std::string cfg = ProjectValue(project, "CFG");
    // A project without a CFG entry fails without a message, whereas a toolkit error is reported.
    if (cfg.empty()) return false;
    if (const int32_t code = entries_.PvcsQueryConfiguration(cfg.c_str(), &record, sizeof record, flags)) {
        ReportError(code, cfg);
        return false;
    }
    return true;
}

int32_t CPvcsSession::RegisterConfiguration(const std::string& project, std::string& archiveDirectories,
                                            std::string& workfileDirectory) {
    if (!IsToolkitLoaded()) return 0;
    // A project other than the master has its keys laid over the master's.
    PvcsConfiguration record{};
    const bool overMaster = project != kMasterProject;
    // Both queries fill the same record, so the master has to be read first. Any failure returns
    // before the output strings are touched.
    if (overMaster && !QueryConfiguration(kMasterProject, record, kPvcsConfigMaster)) return 0;
    if (!QueryConfiguration(project, record, overMaster ? kPvcsConfigProjectOverMaster : kPvcsConfigProject))
        return 0;
    const std::string sources = record.loginSources != nullptr ? record.loginSources : "";
    // "VLOGIN" alone sets both flags; a list such as "HOST,VLOGIN" sets just the prompt; without
    // VLOGIN both are 0.
    loginPrompt_ = Contains(sources, "VLOGIN") ? 1 : 0;
    loginDialogOnly_ = sources == "VLOGIN" ? 1 : 0;
    archiveDirectories = record.archiveDirectories != nullptr ? record.archiveDirectories : "";
    workfileDirectory = ProjectValue(project, "WKDIR");
    return 1;
}

bool CPvcsSession::Login() {
    // A toolkit that isn't bound is tried again here and the project registered, since the login
    // flags come from that registration.
    if (!IsToolkitLoaded() && LoadToolkit() != 0) {
        RegisterConfiguration(currentProject_, archiveDirectories_, workfileDirectory_);
    }
    loggedIn_ = 0;
    if (!IsToolkitLoaded()) return false;
    if (currentProject_.empty() || archiveDirectories_.empty() || workfileDirectory_.empty()) {
        AppMessageBox(kPvcsIncompleteText, MB_OK | MB_ICONSTOP);
        // A cancelled dialog ends the login; an accepted one has put its values into the session.
        if (!EditConfiguration()) return false;
    }

    PvcsLoginValues dialog{userId_, {}};
    for (;;) {
        // The loop repeats only after a denied login. A cancelled prompt, or a configuration that
        // asks for none, goes on to the toolkit's own user lookup unless VLOGIN is the sole
        // source.
        const bool ok = loginPrompt_ == 1 && ui_.RunLoginDialog(dialog);
        if (ok) {
            // The remembered id is dropped for the try and comes back once the login is granted;
            // the dialog values keep their own copy for the next prompt.
            userId_.clear();
            const int32_t code = entries_.PvcsLogin(dialog.userId.c_str(), dialog.password.c_str(), 0);
            // Wiped after each try, so that a denied one leaves nothing for the next prompt to overwrite.
            std::fill(dialog.password.begin(), dialog.password.end(), '\0');
            if (code == 0) {
                loggedIn_ = 1;
                userId_ = dialog.userId;
                break;
            }
            ReportError(code, dialog.userId);
            ui_.ShowMessage(
                FormatText("PVCS Error  : User login denied to access Version Manager (UserID: \"%s\")",
                           dialog.userId.c_str()));
            continue;
        }
        if (loginDialogOnly_ == 0) {
            // Zero-filled, so userId_ can be read as a string even if the call fails and writes
            // nothing.
            char user[64] = {};
            char source[16] = {};
            int32_t value = 0;
            const int32_t code = entries_.PvcsGetUserInfo(user, sizeof user, source, sizeof source, &value);
            userId_ = user;
            if (code == 0) {
                loggedIn_ = 1;
            } else {
                ReportError(code, userId_);
                ui_.ShowMessage("PVCS Error  : None of the Version Manager login options have succeeded!");
            }
        }
        break;
    }
    if (loggedIn_ != 0) {
        ui_.ShowMessage(FormatText(
            "PVCS message: User login granted to access Version Manager (UserID: \"%s\")", userId_.c_str()));
        // Cleared first, so a failed query leaves the user without the right.
        superUser_ = 0;
        int32_t granted = 0;
        if (entries_.PvcsQueryUserAccess(userId_.c_str(), "SUPERUSER", &granted, 0) == 0)
            superUser_ = granted;
    }
    return loggedIn_ != 0;
}

bool CPvcsSession::EditConfiguration() {
    if (!IsToolkitLoaded()) LoadToolkit();
    if (!IsToolkitLoaded()) return false;
    PvcsConfigChoice chosen;
    // The choice is taken over only when the dialog is accepted, and the profile isn't written
    // here.
    if (!ui_.RunConfigDialog(*this, chosen)) return false;
    TakeConfiguration(chosen);
    return true;
}

void CPvcsSession::TakeConfiguration(const PvcsConfigChoice& chosen) {
    currentProject_ = chosen.currentProject;
    archiveDirectories_ = chosen.archiveDirectories;
    workfileDirectory_ = chosen.workfileDirectory;
    forcePvcs_ = chosen.initialLogin;
}

int32_t CPvcsSession::ListProjects(std::vector<std::string>& list) {
    // -1 leaves the list untouched and means no toolkit or an unreadable file; 0 is a readable
    // file that names no project.
    if (!IsToolkitLoaded()) return -1;
    std::ifstream file(projectDatabase_);
    if (!file) return -1;
    list.clear();
    std::string line;
    while (std::getline(file, line)) {
        if (line.size() > 1024) line.resize(1024);
        const size_t open = line.find('[');
        if (open == std::string::npos) continue;
        const size_t a = open + 1;
        const size_t b = line.find(']');
        if (line.compare(a, 8, "Project=") == 0 && b != std::string::npos && a < b) {
            // For [Project=ABC], a is 1 and b is 12, so 3 characters from index 9 give ABC;
            // [Project=] adds an empty name.
            list.push_back(b >= a + 8 ? line.substr(a + 8, b - a - 8) : std::string());
        }
    }
    return static_cast<int32_t>(list.size());
}

int CPvcsSession::ReportError(int32_t code, const std::string& text1, const std::string& text2) {
    auto it = ErrorTexts().find(code);
    if (it == ErrorTexts().end()) return 0;
    // One pass: what the texts hold is never read as a placeholder.
    std::string text;
    // For code 11, text1 is the archive and text2 the label, though %2 stands first in that
    // message. A text1 of a%2b is shown as it stands.
    for (const char* p = it->second.text; *p != '\0'; ++p) {
        if (p[0] == '%' && (p[1] == '1' || p[1] == '2')) {
            text += p[1] == '1' ? text1 : text2;
            ++p;
        } else {
            text.push_back(*p);
        }
    }
    return AppMessageBox(text, it->second.type);
}
