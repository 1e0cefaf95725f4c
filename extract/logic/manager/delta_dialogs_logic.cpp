/*
 * Packs the values of the delta dialogs into a word of option bits and works out from it which
 * scripts a run writes. Validate builds on OutputFiles, which builds on DeltaOptionsWord, so a new
 * option that writes a file has to be known to all of them. The comparison database functions are
 * used in turn: list and sort the names, find the entry to select, then switch the connection to
 * the choice.
 */
#include "extract/logic/manager/delta_dialogs_logic.h"

#include <strings.h>

#include <algorithm>

#include "foundation/connection/server_connection.h"
#include "foundation/core/app_message.h"
#include "foundation/core/text_list.h"
#include "winapi/prompt.h"

// Each detail option follows the part of the comparison it belongs to. Method 0 compares both and
// enables both; 1 leaves only the dates option, 2 only the column assignment. The two methods that
// need structure can be picked only when the profile has it.
DeltaOptionsEnabling EnabledDeltaOptions(const DeltaAdvancedValues& values, bool structureFlag) {
    DeltaOptionsEnabling e;
    e.columnAssignment = values.comparisonMethod == 0 || values.comparisonMethod == 2;
    e.datesIncrementally = values.comparisonMethod == 0 || values.comparisonMethod == 1;
    e.dateAndStructure = structureFlag;
    e.structureOnly = structureFlag;
    return e;
}

// The file names are appended as they stand, so the working directory must end with its separator.
DeltaScriptForm::DeltaScriptForm(bool structure, const std::string& workingDirectory)
    : dropScript(workingDirectory + "df_drop.sql"),
      createScript(workingDirectory + "df_creat.sql"),
      dropProfile(workingDirectory + "df_drop.rpf"),
      bcpProfile(workingDirectory + "df_bcpin.bpf"),
      createProfile(workingDirectory + "df_creat.rpf"),
      alterScript(workingDirectory + "df_alter.sql"),
      structureFlag(structure) {
    // Without structure the start value must be 1, since EnabledDeltaOptions then disables methods
    // 0 and 2.
    advanced.comparisonMethod = structure ? 2 : 1;
}

DeltaScriptForm::Enabling DeltaScriptForm::Enabled() const {
    Enabling e;
    e.dropProfile = generateDropProfile != 0;
    e.createProfile = generateCreateProfile != 0;
    e.alterTables = structureFlag;
    // alterTables starts at 1 even for a profile without structure, so the check box value alone
    // would wrongly enable the name.
    e.alterScript = structureFlag && alterTables != 0;
    e.bcpProfile = generateBcpProfile != 0;
    return e;
}

// With the start values and structure, the word has 0x3, 0x4, 0x30 and 0x4000, which gives the
// drop, alter and create scripts. Without structure the method is 1 and 0x4000 is absent, so no
// alter script is listed although alterTables is still 1.
std::vector<std::string> DeltaScriptForm::OutputFiles() const {
    const uint32_t word = DeltaOptionsWord(*this);
    std::vector<std::string> files;
    if ((word & 0x3) != 0) files.push_back(dropScript);
    if ((word & 0x4) != 0 && (word & 0x4000) != 0) files.push_back(alterScript);
    if ((word & 0x30) != 0) files.push_back(createScript);
    if (generateDropProfile != 0) files.push_back(dropProfile);
    if (generateCreateProfile != 0) files.push_back(createProfile);
    if (generateBcpProfile != 0) files.push_back(bcpProfile);
    return files;
}

// Looks only at files that will be written, so an empty or repeated name behind an unticked option
// is no obstacle.
std::string DeltaScriptForm::Validate() const {
    const std::vector<std::string> files = OutputFiles();
    std::set<std::string> seen;
    for (const std::string& file : files) {
        if (file.empty()) return "Please enter a name for every file to be written.";
        if (!seen.insert(file).second)
            return "The file " + file + "\nis named twice: every file written needs its own name.";
    }
    return {};
}

// The start values with structure give 0xDC37: 0x37 for the drop, alter and create boxes, 0xC00
// for owner and incremental dates, 0x1000 for the case choice, 0x4000 for method 2 and 0x8000 for
// column assignment. The highest bit is 0x8000, so the word fits the 16 bits BuildDeltaScripts
// narrows it to.
uint32_t DeltaOptionsWord(const DeltaScriptForm& form) {
    const DeltaAdvancedValues& a = form.advanced;
    uint32_t word = 0;
    if (form.dropDeleted != 0) word |= 0x1;
    if (form.dropModified != 0) word |= 0x2;
    if (form.alterTables != 0) word |= 0x4;
    if (form.createModified != 0) word |= 0x10;
    if (form.createNew != 0) word |= 0x20;
    if (a.selectedObjectsOnly != 0) word |= 0x100;
    if (a.ignoreObjectFilters != 0) word |= 0x200;
    if (a.useOwnerInformation != 0) word |= 0x400;
    if (a.compareDatesIncrementally != 0) word |= 0x800;
    if (a.caseChoice == 1) word |= 0x1000;
    // Method 0 sets this bit and the next one; methods 1 and 2 set one each.
    if (a.comparisonMethod == 0 || a.comparisonMethod == 1) word |= 0x2000;
    if (a.comparisonMethod == 0 || a.comparisonMethod == 2) word |= 0x4000;
    if (a.showColumnAssignment != 0) word |= 0x8000;
    return word;
}

const std::vector<DeltaFileChooser>& DeltaFileChoosers() {
    static const std::vector<DeltaFileChooser> choosers = {
        {289, "Delta Profile (dropped objects)", "rpf"},
        {290, "Delta Script File (drop statements)", "sql"},
        {294, "Delta Script File (alter statements)", "sql"},
        {304, "BCP Profile (data imports)", "bpf"},
        {293, "Delta Profile (created objects)", "rpf"},
        {295, "Delta Script File (create statements)", "sql"},
    };
    return choosers;
}

// Descriptions and patterns alternate between bars, and a double bar ends the list.
std::string DeltaFileFilter(const std::string& extension) {
    const char* own = extension == "rpf"   ? "Release Profiles (*.rpf)|*.rpf"
                      : extension == "sql" ? "Script Files (*.sql)|*.sql"
                                           : "BCP Profiles (*.bpf)|*.bpf";
    return std::string(own) + "|All files (*.*)|*.*||";
}

std::string ComparisonDatabaseForm::Caption() const {
    return "The profile you selected refers to a database named '" + database + "'.";
}

std::vector<std::string> ComparisonDatabaseForm::DatabaseNames(CServerConnection& connection) {
    std::vector<std::string> names;
    VectorTextList list(names);
    connection.FillDatabaseList(list);
    // The stable sort keeps names that differ only in case in the order the server gave them.
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return ::strcasecmp(a.c_str(), b.c_str()) < 0;
    });
    return names;
}

// Needs the sorted list: a full match sorts before longer names with the same beginning, so
// "Sales" is found before "SalesOld". An empty database name matches the first entry, and an empty
// list gives -1.
int ComparisonDatabaseForm::InitialSelection(const std::vector<std::string>& names) const {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].size() >= database.size() &&
            ::strncasecmp(names[i].c_str(), database.c_str(), database.size()) == 0) {
            return static_cast<int>(i);
        }
    }
    return names.empty() ? -1 : 0;
}

bool ComparisonDatabaseForm::Accept(CServerConnection& connection, const std::string& chosen) {
    if (connection.UseDatabase(chosen.c_str()) != 1) {
        AppMessageBox(kUnusableDatabase, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // Taken only after the switch succeeded, so a refused choice leaves the form's name and its
    // caption as they were.
    database = chosen;
    return true;
}
