// Reading and writing the program's settings: the profile file
// "gantry.ini" (created with mode 0600, as it may hold the sealed password),
// the suite file "tx.ini" and win.ini.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "foundation/settings/app_settings.h"
#include "foundation/settings/window_geometry.h"

inline constexpr const char* kAppProfile = "gantry.ini";
inline constexpr const char* kSuiteProfile = "tx.ini";

inline constexpr const char* kSectionWindow = "Window Size";
inline constexpr const char* kSectionPreferences = "Preference Settings";
inline constexpr const char* kSectionConnection = "Connection Parameters";
inline constexpr const char* kSectionReverse = "Reverse Process";
inline constexpr const char* kSectionPvcsOptions = "PVCS Options";
inline constexpr const char* kSectionBcp = "BCP Transfer";
inline constexpr const char* kSectionGlobal = "Global";

// What the frame does with the "Window Size" section.
struct WindowSettings {
    WindowPlacement placement;
    bool geometrySaved = false;  // the profile held a valid "WindowGeometry"
    bool toolBar = true;
    bool statusBar = true;
};

// Gives the profile file its mode (0600), for a file written by any part of
// the program before the first settings save.
void ProtectAppProfile();

// Reads every setting into `settings` (its values are the defaults of the
// keys that are missing), clamps them to their ranges, and returns the
// window placement. `startShow` is how the program was asked to show.
WindowSettings LoadAppSettings(AppSettings& settings, WindowShow startShow = WindowShow::Normal);

struct SaveContext {
    std::optional<FrameSnapshot> frame;      // none: the window keys stay as they are
    std::optional<int32_t> loginTimeout;     // the connectivity layer's, when it exists
    std::function<void()> savePvcsSettings;  // the PVCS session's own save, when it exists
};

// Writes "SaveOnExit"; then, when it is set or `force`, everything else.
// False when a key could not be written (the file keeps its former text).
bool SaveAppSettings(const AppSettings& settings, bool force, const SaveContext& context);

// The integer key `key` of the program's profile, `fallback` when missing.
int32_t ReadAppProfileInt(const char* section, const char* key, int32_t fallback);
