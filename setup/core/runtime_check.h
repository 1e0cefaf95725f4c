// The run-time check: the libraries the installed programs need beyond
// setupdesk's own are looked for by soname. Nothing is installed or
// replaced; a missing library is named with the Debian package that
// brings it.
#pragma once

#include <string>
#include <vector>

#include "setup/core/copying_page.h"

namespace setup {

struct RuntimeLibrary {
    const char* soname;
    const char* package;
};

// The libraries of a check of the product file list; none for an unknown
// check.
std::vector<RuntimeLibrary> RuntimeLibrariesOf(const std::string& check);

// Whether a library can be loaded.
class LibraryLoader {
public:
    virtual ~LibraryLoader() = default;
    virtual bool Loads(const std::string& soname) = 0;
};

// dlopen by soname, closed again at once.
class DynamicLibraryLoader : public LibraryLoader {
public:
    bool Loads(const std::string& soname) override;
};

// "The library %s is missing. Please install the Debian package %s and run Setup again."
std::string MissingLibraryText(const RuntimeLibrary& library);

// The handler of the list's run-time entries: one message per missing
// library, each clearing installation complete. Never touches the go-on
// flag nor restart needed.
void ReplaceSystemDll(CSetupApp& app, const std::string& check, LibraryLoader& loader);

}  // namespace setup
