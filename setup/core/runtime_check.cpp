/*
 * Checks that the libraries and programs a named run-time check stands for are there, and tells
 * the user which Debian package to install when one is not. ReplaceSystemDll drives it: it takes
 * the tables for the check, asks the loader about each entry and shows one message per missing
 * library or program group. It installs and replaces nothing.
 */
#include "setup/core/runtime_check.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "setup/core/product_list.h"
#include "setup/core/wizard.h"
#include "winapi/prompt.h"

namespace setup {

std::vector<RuntimeLibrary> RuntimeLibrariesOf(const std::string& check) {
    if (check == kRuntimeCheckC)
        return {{"libsybdb.so.5", "libsybdb5"},
                {"libsqlite3.so.0", "libsqlite3-0"},
                {"libsodium.so.23", "libsodium23"}};
    if (check == kRuntimeCheckQt) return {{"libQt6PrintSupport.so.6", "libqt6printsupport6"}};
    // An unknown check name has nothing to look for, so ReplaceSystemDll passes it without a
    // message.
    return {};
}

std::vector<RuntimePrograms> RuntimeProgramsOf(const std::string& check) {
    // Every version-control command runs these.
    if (check == kRuntimeCheckC) return {{{"ci", "co", "rlog"}, "rcs"}};
    return {};
}

bool DynamicLibraryLoader::FindsProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path != nullptr ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        // An empty part of PATH means the current folder to a shell; here it is skipped.
        if (folder.empty()) continue;
        const std::string file = JoinPath(folder, name);
        struct stat st {};
        // stat follows links, so a link to a program counts; the regular-file test is needed
        // because access can grant X_OK on folders too.
        if (stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(file.c_str(), X_OK) == 0)
            return true;
    }
    return false;
}

bool DynamicLibraryLoader::Loads(const std::string& soname) {
    // A name without a slash goes through the system's library search. The library is really
    // loaded, so one that lacks a dependency fails as well.
    void* handle = dlopen(soname.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (handle == nullptr) return false;
    dlclose(handle);
    return true;
}

std::string MissingLibraryText(const RuntimeLibrary& library) {
    return std::string("The library ") + library.soname + " is missing. Please install the Debian package " +
           library.package + " and run Setup again.";
}

std::string MissingProgramsText(const std::vector<std::string>& missing, const char* package) {
    std::string names;
    for (std::size_t i = 0; i < missing.size(); ++i) {
        // Gives "ci", "ci and co" or "ci, co and rlog".
        if (i > 0) names += i + 1 == missing.size() ? " and " : ", ";
        names += missing[i];
    }
    const std::string what = missing.size() == 1 ? "The program " + names + " is missing"
                                                 : "The programs " + names + " are missing";
    return what + ". Please install the Debian package " + package + " and run Setup again.";
}

void ReplaceSystemDll(CSetupApp& app, const std::string& check, LibraryLoader& loader) {
    for (const RuntimeLibrary& library : RuntimeLibrariesOf(check)) {
        if (loader.Loads(library.soname)) continue;
        const std::string text = MissingLibraryText(library);
        MessageBoxA(nullptr, text.c_str(), kSetupCaption, MB_OK | MB_ICONEXCLAMATION);
        // The flag is only cleared here, and the loop goes on, so one run names each missing
        // library of the check.
        app.installationComplete = false;
    }
    for (const RuntimePrograms& programs : RuntimeProgramsOf(check)) {
        std::vector<std::string> missing;
        for (const char* name : programs.names)
            if (!loader.FindsProgram(name)) missing.push_back(name);
        if (missing.empty()) continue;
        const std::string text = MissingProgramsText(missing, programs.package);
        MessageBoxA(nullptr, text.c_str(), kSetupCaption, MB_OK | MB_ICONEXCLAMATION);
        app.installationComplete = false;
    }
}

}  // namespace setup
