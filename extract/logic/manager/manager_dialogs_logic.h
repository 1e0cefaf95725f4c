// The values of the manager's small dialogs and their rules, without
// widgets: "Rename Profile" and "Profile Building from Imports".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// "Rename Profile": the current and the new name, both the file name at first.
struct RenameProfileForm {
    explicit RenameProfileForm(const std::string& fileName) : currentName(fileName), newName(fileName) {}

    // OK: an empty text when the new name may be taken, else the refusal
    // ("Invalid file name entered."). A name with a point keeps at most 8
    // characters before its first point and 3 after it; a name holds no "/".
    std::string Validate() const;

    std::string currentName;
    std::string newName;
};

inline constexpr const char* kInvalidFileName = "Invalid file name entered.";

// "Profile Building from Imports": the imported lines, the profile file to
// build or extend and the kind the lines are imported as (0 to 8).
struct ProfileImportForm {
    ProfileImportForm(std::vector<std::string> importedLines, const std::string& workingDirectory)
        : lines(std::move(importedLines)), fileName(workingDirectory + "import.rpf") {}

    // The preview: every line followed by CR LF.
    std::string Preview() const;
    // "Line Count:\n<n>".
    std::string LineCountText() const;
    // The kind names of the combo box, kinds 0 to 8, and the one shown first.
    static std::vector<std::string> KindNames();
    static constexpr int32_t kDefaultKind = 7;

    std::vector<std::string> lines;
    std::string fileName;
    int32_t kind = -1;
};

// A path chosen in a file dialog: kept as it is when it names a folder,
// otherwise taken in the working directory.
std::string ChosenPath(const std::string& chosen, const std::string& workingDirectory);
