/*
 * Moves the program's options between an AppSettings and the profile files. Loading passes each
 * field's current value as the fallback, so a missing key leaves the default standing, and clamps
 * everything at the end. Saving sends the keys through one Writer, which gathers failures and
 * commits the batch once. Key tables shared by both directions keep the names read and written the
 * same. The password passes through the sealing functions, and a stored text whose key file is
 * missing is carried in the settings from load to save.
 */
#include "foundation/settings/settings_store.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/settings/saved_password.h"
#include "winapi/profile.h"

namespace {

// Room for a text of 4095 characters and its terminating zero.
constexpr uint32_t kTextSize = 4096;

int32_t ReadInt(const char* section, const char* key, int32_t current) {
    return GetPrivateProfileIntA(section, key, current, kAppProfile);
}

// value is both input and output: its old content is the fallback for a missing key. The separate
// buffer keeps that fallback intact during the read.
void ReadText(const char* section, const char* key, std::string& value) {
    std::vector<char> buffer(kTextSize);
    GetPrivateProfileStringA(section, key, value.c_str(), buffer.data(), kTextSize, kAppProfile);
    value = buffer.data();
}

// Writes the keys of one save; every file is rewritten once, when the save
// is complete.
class Writer {
public:
    void Text(const char* section, const char* key, const std::string& value,
              const char* file = kAppProfile) {
        // A failed key is only noted, and the remaining keys are still written; Ok reports the
        // failure at the end.
        if (WritePrivateProfileStringA(section, key, value.c_str(), file) == 0) ok_ = false;
    }
    void Int(const char* section, const char* key, int32_t value, const char* file = kAppProfile) {
        Text(section, key, std::to_string(value), file);
    }
    // Commit stands first so that it runs even when a key has failed; with the operands swapped,
    // one failure would skip the commit of all the others.
    bool Ok() { return batch_.Commit() && ok_; }

private:
    winapi::ProfileBatch batch_;
    bool ok_ = true;
};

// The keys of the three option sections, in the order they are read and written.
// Over a const object the fields are only read.
template <typename Field>
struct IntKey {
    const char* key;
    Field* field;
};

// F is the field type seen through R: int32_t for plain settings, const int32_t for const ones.
// The double parentheses matter, since decltype of the bare member would lose the const. tabStops
// merely stands for the fields, which all share one type.
template <typename R, typename F = std::remove_reference_t<decltype((std::declval<R&>().tabStops))>>
std::vector<IntKey<F>> ReverseKeys(R& r) {
    return {{"ProcedureOrder", &r.procedureOrder},
            {"InsertPrePost", &r.insertPrePost},
            {"PromptOverwrites", &r.promptOverwrites},
            {"ShowWarnings", &r.showWarnings},
            {"ProfileDropList", &r.profileDropList},
            {"ShowReorderFailure", &r.showReorderFailure},
            {"GlobalScale", &r.globalScale},
            {"ExecuteScripts", &r.executeScripts},
            {"ShowObjectDate", &r.showObjectDate},
            {"ShowObjectOwner", &r.showObjectOwner},
            {"ScriptFormat", &r.scriptFormat},
            {"TabStops", &r.tabStops},
            {"RecreateFK", &r.recreateFK},
            {"GenPrint", &r.genPrint},
            {"RefCurrentDb", &r.refCurrentDb}};
}

template <typename P, typename F = std::remove_reference_t<decltype((std::declval<P&>().promptArchives))>>
std::vector<IntKey<F>> PvcsOptionKeys(P& p) {
    return {{"CreateNewArchives", &p.createNewArchives},
            {"PromptArchives", &p.promptArchives},
            {"DeleteWorkfiles", &p.deleteWorkfiles}};
}

template <typename B, typename F = std::remove_reference_t<decltype((std::declval<B&>().filePreviewSize))>>
std::vector<IntKey<F>> BcpKeys(B& b) {
    // The key texts are the file format, whatever their spelling; changing one would make values
    // already saved under it unreadable.
    return {{"CalculateRowCount", &b.calculateRowCount},
            {"FilePreviewSize", &b.filePreviewSize},
            {"PromptEmtyTables", &b.promptEmtyTables},
            {"PromptNewFile", &b.promptNewFile},
            {"NewJobDetails", &b.newJobDetails},
            {"PromptTableDumps", &b.promptTableDumps},
            {"PromptOverwrites", &b.promptOverwrites},
            {"UseInternalConvert", &b.useInternalConvert},
            {"GlobalScale", &b.globalScale},
            {"DefaultFormat", &b.defaultFormat}};
}

// The "Preference Settings" integers that are both read and written.
template <typename S, typename F = std::remove_reference_t<decltype((std::declval<S&>().messageWindow))>>
std::vector<IntKey<F>> PreferenceKeys(S& s) {
    // SaveOnExit is in this table and is also written separately at the start of a save.
    // DisplayLicense and HideNews36 are left out because saving must not write them.
    return {{"MessageWindow", &s.messageWindow}, {"ErrorThreshold", &s.errorThreshold},
            {"ToolTips", &s.toolTips},           {"Dialog3D", &s.dialog3D},
            {"SaveOnExit", &s.saveOnExit},       {"UseNames8.3", &s.useNames83}};
}

}  // namespace

// The profile holds the saved password, so the file is limited to its owner. Load and save both
// call this before touching any key.
void ProtectAppProfile() {
    winapi::SetProfileFileMode(kAppProfile, 0600);
}

int32_t ReadAppProfileInt(const char* section, const char* key, int32_t fallback) {
    return ReadInt(section, key, fallback);
}

// The settings passed in must already hold their defaults, as they serve as fallbacks. Window
// state is returned separately because AppSettings has no place for it. A message box may appear
// when the saved password cannot be read.
WindowSettings LoadAppSettings(AppSettings& s, WindowShow startShow) {
    ProtectAppProfile();
    WindowSettings window;

    s.dateOrder = GetProfileIntA("intl", "iDate", s.dateOrder);

    std::string geometry;
    ReadText(kSectionWindow, "WindowGeometry", geometry);
    const std::optional<WindowRect> saved = ParseWindowGeometry(geometry);
    window.geometrySaved = saved.has_value();
    // A missing or unreadable geometry gives the default rectangle; geometrySaved tells the caller
    // which case it was.
    window.placement.normal = saved.value_or(kDefaultWindowRect);
    const bool iconified = ReadInt(kSectionWindow, "Iconified", 0) != 0;
    const bool maximized = ReadInt(kSectionWindow, "Maximized", 0) != 0;
    // A window closed while minimised from the maximised state ("Iconified"
    // and "Maximized" both set) reopens minimised and restores to maximised.
    window.placement.show = iconified ? WindowShow::Minimized : maximized ? WindowShow::Maximized : startShow;
    // Set whenever "Maximized" is, also for a window that is not minimised. With both keys 0, show
    // is startShow and this is false.
    window.placement.restoreToMaximized = maximized;
    window.toolBar = ReadInt(kSectionWindow, "ToolBar", 1) != 0;
    window.statusBar = ReadInt(kSectionWindow, "StatusBar", 1) != 0;

    ReadText(kSectionPreferences, "DefaultFontName", s.defaultFontName);
    s.defaultFontSize = ReadInt(kSectionPreferences, "DefaultFontSize", s.defaultFontSize);
    ReadText(kSectionPreferences, "ExternalEditor", s.externalEditor);
    for (auto k : PreferenceKeys(s)) *k.field = ReadInt(kSectionPreferences, k.key, *k.field);
    // A key that is present but empty reads as an empty text and not as the fallback, so the
    // defaults are applied once more.
    if (s.defaultFontName.empty()) s.defaultFontName = DefaultFontName();
    if (s.externalEditor.empty()) s.externalEditor = DefaultExternalEditor();

    s.useSpecific = ReadInt(kSectionConnection, "UseSpecific", s.useSpecific);
    ReadText(kSectionConnection, "ServerName", s.serverName);
    ReadText(kSectionConnection, "UserLogin", s.userLogin);
    std::string stored;
    ReadText(kSectionConnection, "UserPassword", stored);
    s.savePassword = ReadInt(kSectionConnection, "SavePassword", s.savePassword);
    bool keep = false;
    s.password = stored.empty() ? std::string() : LoadSavedPassword(stored, keep);
    // Filled only when the key file was missing; SaveAppSettings writes it back in place of an
    // empty password.
    s.keptStoredPassword = keep ? stored : std::string();

    for (auto k : ReverseKeys(s.reverse)) *k.field = ReadInt(kSectionReverse, k.key, *k.field);
    for (auto k : PvcsOptionKeys(s.pvcsOptions)) *k.field = ReadInt(kSectionPvcsOptions, k.key, *k.field);
    for (auto k : BcpKeys(s.bcp)) *k.field = ReadInt(kSectionBcp, k.key, *k.field);

    s.displayLicense = ReadInt(kSectionPreferences, "DisplayLicense", s.displayLicense);
    s.hideNews36 = ReadInt(kSectionPreferences, "HideNews36", s.hideNews36);

    // Must follow the last read, since the values above are taken as they stand in the file.
    ClampToRanges(s);
    return window;
}

bool SaveAppSettings(const AppSettings& s, bool force, const SaveContext& context) {
    ProtectAppProfile();
    Writer w;
    // Written before the early return, so that switching the option off is itself remembered;
    // otherwise the old 1 would return at the next start.
    w.Int(kSectionPreferences, "SaveOnExit", s.saveOnExit);
    // With force false and the option off, this one key is all that is saved.
    if (s.saveOnExit == 0 && !force) return w.Ok();

    if (context.frame) {
        const FrameSnapshot& f = *context.frame;
        int32_t maximized = 0;
        int32_t iconified = 0;
        // Gives the pair of keys that LoadAppSettings reads: maximised is 0/1 for
        // Iconified/Maximized, minimised from normal 1/0, minimised from maximised 1/1.
        if (f.maximized && !f.minimized) {
            maximized = 1;
        } else if (f.minimized) {
            iconified = 1;
            maximized = f.restoreToMaximized ? 1 : 0;
        }
        w.Text(kSectionWindow, "WindowGeometry", FormatWindowGeometry(f.normal));
        w.Int(kSectionWindow, "Iconified", iconified);
        w.Int(kSectionWindow, "Maximized", maximized);
        // Without the bar its key is left alone, so the earlier choice survives.
        if (f.hasToolBar) w.Int(kSectionWindow, "ToolBar", f.toolBarVisible ? 1 : 0);
        if (f.hasStatusBar) w.Int(kSectionWindow, "StatusBar", f.statusBarVisible ? 1 : 0);
    }

    w.Text(kSectionPreferences, "DefaultFontName", s.defaultFontName);
    w.Int(kSectionPreferences, "DefaultFontSize", s.defaultFontSize);
    w.Text(kSectionPreferences, "ExternalEditor", s.externalEditor);
    for (auto k : PreferenceKeys(s)) w.Int(kSectionPreferences, k.key, *k.field);

    w.Int(kSectionConnection, "UseSpecific", s.useSpecific);
    w.Text(kSectionConnection, "ServerName", s.serverName);
    w.Text(kSectionConnection, "UserLogin", s.userLogin);
    // Stays empty when the password is not to be saved, and writing the empty text below erases
    // one stored earlier.
    std::string storedPassword;
    if (s.savePassword == 1) {
        // An empty password is not sealed, and a failed sealing has already shown its message and
        // returns an empty text; both cases fall back to the kept one.
        storedPassword = s.password.empty() ? std::string() : EncodeSavedPassword(s.password, 1);
        // A password that cannot be (re)sealed does not erase the one kept.
        if (storedPassword.empty()) storedPassword = s.keptStoredPassword;
    }
    w.Text(kSectionConnection, "UserPassword", storedPassword);
    w.Int(kSectionConnection, "SavePassword", s.savePassword);

    for (auto k : ReverseKeys(s.reverse)) w.Int(kSectionReverse, k.key, *k.field);
    for (auto k : PvcsOptionKeys(s.pvcsOptions)) w.Int(kSectionPvcsOptions, k.key, *k.field);
    for (auto k : BcpKeys(s.bcp)) w.Int(kSectionBcp, k.key, *k.field);

    // This key goes to another file than the options above, but through the same Writer, so its
    // failure also counts in the result.
    if (context.loginTimeout) w.Int(kSectionGlobal, "time_out", *context.loginTimeout, kSuiteProfile);
    // Runs before the commit, and its outcome does not enter the returned value.
    if (context.savePvcsSettings) context.savePvcsSettings();
    return w.Ok();
}
