/*
 * Works out the install state a run begins with, from the executable's path, the command line, the
 * user and the home folder. StartUp calls the free functions below and stores their answers in the
 * CSetupApp. The program folder has to come first, since the mode, the setup folder and the source
 * folder all follow from it. DetectInstallMode looks at the disk; the rest is string and bit work.
 */
#include "setup/core/setup_app.h"

#include <sys/stat.h>

#include "setup/core/file_ops.h"

namespace setup {

ComponentFlags ComponentFlagsFromMask(uint32_t mask) {
    auto bit = [mask](int n) { return (mask & (uint32_t{1} << n)) != 0; };
    ComponentFlags flags;
    flags.querysmith = bit(0);
    flags.schemasmith = bit(1);
    flags.glimpse = bit(2);
    flags.vaultkeeper = bit(3);
    flags.gantry = bit(5);
    flags.tracelens = bit(6);
    flags.formwright = bit(10);
    return flags;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    // An empty folder adds no "/", so the name stays relative instead of landing in the root.
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

std::string ProgramFolderOf(const std::string& executablePath) {
    return ParentOf(executablePath);
}

uint32_t DetectInstallMode(uint32_t mode, const std::string& folder) {
    struct stat st {};
    const bool found = stat(JoinPath(folder, kMaskFileName).c_str(), &st) == 0;
    // Both mode bits go before one is set, so they can't end up set together: mode 7 becomes 1
    // with the mask file and 2 without.
    mode &= ~uint32_t{kModeDistribution | kModeWorkstation | 4};
    return mode | (found ? kModeDistribution : kModeWorkstation);
}

std::string DefaultTargetFolder(bool runsAsRoot, const std::string& home) {
    if (runsAsRoot || home.empty()) return "/opt/tx_36";
    return JoinPath(home, "tx_36");
}

bool IsSafeModeCommandLine(const std::string& executablePath, const std::vector<std::string>& arguments) {
    std::string line = executablePath;
    for (const std::string& argument : arguments) line += " " + argument;
    return line.find("-SAFE") != std::string::npos || line.find("-safe") != std::string::npos;
}

void CSetupApp::StartUp(const std::string& executablePath, const std::vector<std::string>& arguments,
                        bool runsAsRoot, const std::string& home) {
    const std::string programFolder = ProgramFolderOf(executablePath);
    installMode = DetectInstallMode(installMode, programFolder);
    setupFolder = programFolder;
    sourceFolder = setupFolder;
    targetFolder = DefaultTargetFolder(runsAsRoot, home);
    safeMode = IsSafeModeCommandLine(executablePath, arguments);
}

}  // namespace setup
