#include "setup/core/runtime_check.h"

#include <dlfcn.h>

#include "setup/core/product_list.h"
#include "setup/core/wizard.h"
#include "winapi/prompt.h"

namespace setup {

std::vector<RuntimeLibrary> RuntimeLibrariesOf(const std::string& check) {
    if (check == kRuntimeCheckC)
        return {{"libsybdb.so.5", "libsybdb5"}, {"libsqlite3.so.0", "libsqlite3-0"}, {"libsodium.so.23", "libsodium23"}};
    if (check == kRuntimeCheckQt) return {{"libQt6PrintSupport.so.6", "libqt6printsupport6"}};
    return {};
}

bool DynamicLibraryLoader::Loads(const std::string& soname) {
    void* handle = dlopen(soname.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (handle == nullptr) return false;
    dlclose(handle);
    return true;
}

std::string MissingLibraryText(const RuntimeLibrary& library) {
    return std::string("The library ") + library.soname + " is missing. Please install the Debian package " +
           library.package + " and run Setup again.";
}

void ReplaceSystemDll(CSetupApp& app, const std::string& check, LibraryLoader& loader) {
    for (const RuntimeLibrary& library : RuntimeLibrariesOf(check)) {
        if (loader.Loads(library.soname)) continue;
        const std::string text = MissingLibraryText(library);
        MessageBoxA(nullptr, text.c_str(), kSetupCaption, MB_OK | MB_ICONEXCLAMATION);
        app.installationComplete = false;
    }
}

}  // namespace setup
