// Every option of the program, with its default. The application object
// holds one AppSettings (its public fields are the options); the options
// sheet edits the fields and every other part of the program reads them.
//
// Values read from the profile are clamped to the ranges the options sheet
// enforces (ClampToRanges), so a hand-edited or damaged profile cannot give
// the program a font size of 0 or a preview of a million lines.
#pragma once

#include <cstdint>
#include <string>

struct ReverseProcessSettings {
    int32_t procedureOrder = 0;  // 0 parse and reorder by references, 1 alphabetical
    int32_t insertPrePost = 1;
    int32_t promptOverwrites = 1;
    int32_t showWarnings = 1;
    int32_t profileDropList = 1;
    int32_t showReorderFailure = 1;
    int32_t globalScale = 0;
    int32_t executeScripts = 0;
    int32_t showObjectDate = 1;
    int32_t showObjectOwner = 1;
    int32_t scriptFormat = 0;  // 0 DOS/Windows, 1 UNIX
    int32_t tabStops = 4;      // 1..32
    int32_t recreateFK = 1;
    int32_t genPrint = 0;
    int32_t refCurrentDb = 0;

    bool operator==(const ReverseProcessSettings&) const = default;
};

struct PvcsOptionSettings {
    int32_t createNewArchives = 0;
    int32_t promptArchives = 1;
    int32_t deleteWorkfiles = 1;

    bool operator==(const PvcsOptionSettings&) const = default;
};

struct BcpTransferSettings {
    int32_t calculateRowCount = 0;  // 0 on demand, 1 actual count, 2 fast estimate
    int32_t filePreviewSize = 30;   // 1..100 lines
    int32_t promptEmtyTables = 1;
    int32_t promptNewFile = 1;
    int32_t newJobDetails = 1;
    int32_t promptTableDumps = 0;
    int32_t promptOverwrites = 1;
    int32_t useInternalConvert = 1;
    int32_t globalScale = 0;
    int32_t defaultFormat = 0;  // 0 native, 1 text

    bool operator==(const BcpTransferSettings&) const = default;
};

struct AppSettings {
    // "Preference Settings"
    std::string defaultFontName;   // a monospace family (see DefaultFontName)
    int32_t defaultFontSize = 12;  // 8..28, even
    std::string externalEditor;    // command of Edit File (see DefaultExternalEditor)
    int32_t messageWindow = 0;     // 1 messages window normal, 0 minimised
    int32_t errorThreshold = 6;    // 0..20
    int32_t toolTips = 1;
    int32_t dialog3D = 1;
    int32_t saveOnExit = 1;
    int32_t useNames83 = 0;
    int32_t displayLicense = 1;  // read only, never written
    int32_t hideNews36 = 0;      // written only by the What's New window

    // "Connection Parameters"; the password is held in plain text in memory.
    int32_t useSpecific = 0;
    std::string serverName;
    std::string userLogin;
    std::string password;
    int32_t savePassword = 0;
    // A sealed password whose key file was missing at load: written back as
    // it stands while no new password is given, so that it is not lost.
    std::string keptStoredPassword;

    ReverseProcessSettings reverse;
    PvcsOptionSettings pvcsOptions;
    BcpTransferSettings bcp;

    // "iDate" of section "intl" of win.ini: 0 month-day-year, 1 day-month-year,
    // 2 year-month-day.
    int32_t dateOrder = 0;

    AppSettings();
    bool operator==(const AppSettings&) const = default;
};

// The defaults of the options whose Windows values do not exist here.
// The report font: the desktop's monospace family.
const char* DefaultFontName();
// The editor command: the desktop's opener for the file's type.
const char* DefaultExternalEditor();

// Brings every ranged value into its range: flags to 0 or 1, numbers to
// their bounds, the font size to an even size of 8..28.
void ClampToRanges(AppSettings& settings);

// The value within [low, high].
int32_t ClampValue(int32_t value, int32_t low, int32_t high);
