// The wizard's pages as Qt dialogs, owned by the main window.
#pragma once

#include <QWidget>

#include "setup/core/wizard.h"

namespace setup {

class QtWizardPages : public WizardPages {
public:
    QtWizardPages(CSetupApp& app, QWidget* owner);

    int RunPage(int state) override;
    std::optional<std::string> Choose(const FolderChoice& choice) override;
    std::unique_ptr<ProgressDisplay> CreateProgressWindow() override;

private:
    CSetupApp& app_;
    QWidget* owner_;
};

}  // namespace setup
