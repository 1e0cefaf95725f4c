// The wizard's pages as Qt dialogs, owned by the main window.
#pragma once

#include <QWidget>

#include "setup/core/menu_writer.h"
#include "setup/core/wizard.h"

namespace setup {

class QtWizardPages : public WizardPages {
public:
    // `menuPlaces`: where the Create a group page reads and writes menus.
    QtWizardPages(CSetupApp& app, QWidget* owner, MenuPlaces menuPlaces = {});

    int RunPage(int state) override;
    std::optional<std::string> Choose(const FolderChoice& choice) override;
    std::unique_ptr<ProgressDisplay> CreateProgressWindow() override;

private:
    CSetupApp& app_;
    QWidget* owner_;
    MenuPlaces menuPlaces_;
};

}  // namespace setup
