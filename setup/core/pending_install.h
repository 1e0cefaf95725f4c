// The passes this setup program has for now: it counts nothing and says,
// when asked to copy, that installing is not built in yet.
#pragma once

#include "setup/core/copying_page.h"

namespace setup {

inline constexpr const char* kInstallNotBuiltText =
    "Installing is not built into this setup program yet. Nothing was copied.";

class PendingInstallPasses : public InstallPasses {
public:
    ProductCount CountProductFiles(CSetupApp& app, CCustomInstallPage& page) override;
    bool CopyProductFiles(CSetupApp& app, CCustomInstallPage& page) override;
};

}  // namespace setup
