// The count and copy passes over the product file list, the per-file copy
// with its two prompts, and the install receipt written at the finish.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "setup/core/copying_page.h"
#include "setup/core/install_places.h"
#include "setup/core/product_list.h"
#include "setup/core/runtime_check.h"

namespace setup {

inline constexpr const char* kUninstallerPath = "bin/removekit";

inline constexpr const char* kFileNotFoundFormat =
    "File %s could not be found. Please insert CD-Rom and retry";
inline constexpr const char* kCannotCreateFormat =
    "%s could not be create. Please verify the path is correct and retry";

// True when `folder`/`name` (or `name` alone when `folder` is empty) is an
// existing file; the name is taken as it stands, no pattern.
bool FindFileInFolder(const std::string& name, const std::string& folder);

// The entries whose condition holds for `app`.
bool EntryApplies(const ProductEntry& entry, const CSetupApp& app);

// Adds one step and the size of each entry that applies; the starting
// values are kept.
void CountEntries(const std::vector<ProductEntry>& entries, const CSetupApp& app, int32_t& steps,
                  uint64_t& bytes);

// The subfolders "install", "overview" and "overview/gy" of the target;
// false (after the system's error text) when the target is no usable folder.
bool CreateTargetFolders(CSetupApp& app);

// Installs one entry: in workstation mode only removekit; a missing source
// asks for the medium again (Yes) or gives up (No); a failed copy asks to
// retry (OK) or gives up (Cancel). Giving up clears page.goOn.
void CopyOneFile(CSetupApp& app, CCustomInstallPage& page, const ProductEntry& entry,
                 const InstallPlaces& places);

// The copy pass: target folders first in distribution mode, then each
// entry that applies with one progress step; giving up, or an unusable
// target, clears installation complete.
void RunCopyPass(CSetupApp& app, CCustomInstallPage& page, const std::vector<ProductEntry>& entries,
                 const InstallPlaces& places, LibraryLoader& loader);

// The list in `folder`; nothing (with the reason) when it cannot be read.
std::optional<std::vector<ProductEntry>> LoadProductList(const std::string& folder, std::string* error);

// Writes the receipt of what `app` installed; a failure is silent.
bool WriteInstallReceipt(const CSetupApp& app, const InstallPlaces& places);

class ProductInstallPasses : public InstallPasses {
public:
    ProductInstallPasses(InstallPlaces places, LibraryLoader& loader);

    ProductCount CountProductFiles(CSetupApp& app, CCustomInstallPage& page) override;
    bool CopyProductFiles(CSetupApp& app, CCustomInstallPage& page) override;
    void RegisterUninstall(CSetupApp& app) override;

private:
    InstallPlaces places_;
    LibraryLoader& loader_;
};

}  // namespace setup
