// The install state of the setup program and the start-up rules that fill it.
//
// One CSetupApp lives for the run; nothing of it is saved. The pages, the
// wizard and the copy passes read and write it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace setup {

// Install mode bits; distribution and workstation exclude each other.
inline constexpr uint32_t kModeDistribution = 1;
inline constexpr uint32_t kModeWorkstation = 2;

// The file beside the program that marks the distribution and holds the
// component mask.
inline constexpr const char* kMaskFileName = "disk1.id";

// The products the setup can install, one flag each, by mask bit.
struct ComponentFlags {
    bool querysmith = false;   // bit 0
    bool schemasmith = false;  // bit 1
    bool glimpse = false;      // bit 2
    bool vaultkeeper = false;  // bit 3
    bool gantry = false;       // bit 5
    bool tracelens = false;    // bit 6
    bool formwright = false;   // bit 10

    bool operator==(const ComponentFlags&) const = default;
};

// Each flag takes the value of its bit; the other bits select nothing.
ComponentFlags ComponentFlagsFromMask(uint32_t mask);

// What the install wrote, for the install receipt: files, the folders it
// made, and the menu files. Absolute paths, each once.
struct WrittenPaths {
    std::vector<std::string> files;
    std::vector<std::string> folders;
    std::vector<std::string> menuFiles;

    void AddFile(const std::string& path) { AddOnce(files, path); }
    void AddFolder(const std::string& path) { AddOnce(folders, path); }
    void AddMenuFile(const std::string& path) { AddOnce(menuFiles, path); }

private:
    static void AddOnce(std::vector<std::string>& list, const std::string& path) {
        for (const std::string& p : list)
            if (p == path) return;
        list.push_back(path);
    }
};

class CSetupApp {
public:
    uint32_t installMode = kModeDistribution;
    std::string sourceFolder;  // where the product files are copied from
    std::string targetFolder;  // the destination of the full install
    std::string setupFolder;   // where disk1.id, license.txt and text.txt are looked for
    std::string groupName;     // the program group (at most 63 characters)
    bool installationComplete = true;
    bool restartNeeded = false;
    std::string backupFolder;
    bool safeMode = false;
    ComponentFlags components;
    WrittenPaths written;

    bool IsDistribution() const { return (installMode & kModeDistribution) != 0; }
    bool IsWorkstation() const { return (installMode & kModeWorkstation) != 0; }

    // The start-up: program folder from the executable's path, the mode
    // from the mask file there, the default target, safe mode from the
    // command line (the executable's path and the arguments).
    void StartUp(const std::string& executablePath, const std::vector<std::string>& arguments,
                 bool runsAsRoot, const std::string& home);
};

// The folder of `executablePath` (an absolute path): cut at the last "/",
// which is dropped unless it is the root.
std::string ProgramFolderOf(const std::string& executablePath);

// Distribution when `folder` holds the mask file, else workstation; other
// bits of `mode` stay as they are.
uint32_t DetectInstallMode(uint32_t mode, const std::string& folder);

// "$HOME/tx_36" for a user, "/opt/tx_36" for root (or without a home).
std::string DefaultTargetFolder(bool runsAsRoot, const std::string& home);

// Safe mode: "-SAFE" or "-safe" anywhere in the program path and the
// arguments joined by blanks; the test is case-sensitive.
bool IsSafeModeCommandLine(const std::string& executablePath, const std::vector<std::string>& arguments);

// `folder` and `name` joined with one "/".
std::string JoinPath(const std::string& folder, const std::string& name);

}  // namespace setup
