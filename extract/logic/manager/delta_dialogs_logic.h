// The values of the delta dialogs and their rules, without widgets:
// "Delta Script Generation", "Advanced Delta Options" and "Comparison
// Database", and the delta options word their values make.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class CServerConnection;

// "Advanced Delta Options"; also the advanced part of "Delta Script Generation".
struct DeltaAdvancedValues {
    int32_t selectedObjectsOnly = 0;
    int32_t ignoreObjectFilters = 0;
    int32_t caseChoice = 1;        // 0 case and accent sensitive, 1 as the server is configured
    int32_t comparisonMethod = 1;  // 0 dates and structure, 1 dates only, 2 structure only
    int32_t showColumnAssignment = 1;
    int32_t compareDatesIncrementally = 1;
    int32_t useOwnerInformation = 1;
};

// The controls of "Advanced Delta Options" the values enable.
struct DeltaOptionsEnabling {
    bool columnAssignment = false;    // 355
    bool datesIncrementally = false;  // 326
    bool dateAndStructure = false;    // 320
    bool structureOnly = false;       // 322
};
DeltaOptionsEnabling EnabledDeltaOptions(const DeltaAdvancedValues& values, bool structureFlag);

// "Delta Script Generation": the structure flag is set for a profile of
// version 0x3601 or above; the names default into the working directory.
struct DeltaScriptForm {
    DeltaScriptForm(bool structure, const std::string& workingDirectory);

    // Enabled controls: the drop profile name and its chooser, the create
    // profile name and its chooser, the alter check box and its note, the
    // alter script name and its chooser, the BCP profile name and its chooser.
    struct Enabling {
        bool dropProfile = false;
        bool createProfile = false;
        bool alterTables = false;
        bool alterScript = false;
        bool bcpProfile = false;
    };
    Enabling Enabled() const;

    // "Start !": an empty text when accepted, else the refusal. The files
    // the run will write must have names, all different, so that no step
    // truncates the script of an earlier one.
    std::string Validate() const;
    // The files the run will write with these values.
    std::vector<std::string> OutputFiles() const;

    int32_t dropDeleted = 1;
    int32_t dropModified = 1;
    int32_t generateDropProfile = 0;
    int32_t createModified = 1;
    int32_t createNew = 1;
    int32_t generateCreateProfile = 0;
    std::string dropScript;
    std::string createScript;
    std::string dropProfile;
    std::string bcpProfile;
    std::string createProfile;
    int32_t alterTables = 1;
    int32_t generateBcpProfile = 0;
    std::string alterScript;
    DeltaAdvancedValues advanced;
    bool structureFlag = false;
};

// The delta options word of the values.
uint32_t DeltaOptionsWord(const DeltaScriptForm& form);

// A "..." chooser of "Delta Script Generation": its title and extension.
struct DeltaFileChooser {
    int button;
    const char* title;
    const char* extension;
};
const std::vector<DeltaFileChooser>& DeltaFileChoosers();
// The file dialog filter of an extension ("rpf", "sql", else BCP profiles).
std::string DeltaFileFilter(const std::string& extension);

// "Comparison Database".
struct ComparisonDatabaseForm {
    explicit ComparisonDatabaseForm(const std::string& storedDatabase) : database(storedDatabase) {}

    // The caption of the first static text.
    std::string Caption() const;
    // The server's database names, sorted as the list box sorts them
    // (letter case aside).
    static std::vector<std::string> DatabaseNames(CServerConnection& connection);
    // The entry selected among the sorted names: the first one that begins
    // with the database name (letters compared without case), else the first.
    int InitialSelection(const std::vector<std::string>& names) const;
    // OK on `chosen`: switches the connection to it; false, after the
    // unusable-database message, keeps the dialog open.
    bool Accept(CServerConnection& connection, const std::string& chosen);

    std::string database;
};

inline constexpr const char* kUnusableDatabase =
    "The selected database is unusable.\n\nPlease check your selection and ensure you have\nproper access "
    "rights on "
    "the database.";
