// The run-time check: the libraries the installed programs need beyond
// setupdesk's own are looked for by soname, the programs they run on the
// search path. Nothing is installed or replaced; a missing library or
// program is named with the Debian package that brings it.
#pragma once

#include <string>
#include <vector>

#include "setup/core/copying_page.h"

namespace setup {

struct RuntimeLibrary {
    const char* soname;
    const char* package;
};

// The programs of a package that the installed programs run.
struct RuntimePrograms {
    std::vector<const char*> names;
    const char* package;
};

// The libraries and the programs of a check of the product file list; none
// for an unknown check.
std::vector<RuntimeLibrary> RuntimeLibrariesOf(const std::string& check);
std::vector<RuntimePrograms> RuntimeProgramsOf(const std::string& check);

// Whether a library can be loaded and a program found.
class LibraryLoader {
public:
    virtual ~LibraryLoader() = default;
    virtual bool Loads(const std::string& soname) = 0;
    virtual bool FindsProgram(const std::string& name) = 0;
};

// dlopen by soname, closed again at once; programs as executable files in
// the folders of PATH.
class DynamicLibraryLoader : public LibraryLoader {
public:
    bool Loads(const std::string& soname) override;
    bool FindsProgram(const std::string& name) override;
};

// "The library %s is missing. Please install the Debian package %s and run Setup again."
std::string MissingLibraryText(const RuntimeLibrary& library);
// "The program ci is missing." or "The programs ci, co and rlog are
// missing.", then the package as for a library.
std::string MissingProgramsText(const std::vector<std::string>& missing, const char* package);

// The handler of the list's run-time entries: one message per missing
// library and one per package with missing programs, each clearing
// installation complete. Never touches the go-on
// flag nor restart needed.
void ReplaceSystemDll(CSetupApp& app, const std::string& check, LibraryLoader& loader);

}  // namespace setup
