/*
 * Maps the wizard's states to dialogs and runs each one modally. A page lives only for its case
 * block, so nothing typed into its controls survives unless the page stored it elsewhere. The
 * object also serves as the folder chooser that pages receive in Prepare.
 */
#include "setup/qt/qt_wizard_pages.h"

#include "setup/core/group_rules.h"
#include "setup/qt/finish_page.h"
#include "setup/qt/folder_chooser.h"
#include "setup/qt/group_page.h"
#include "setup/qt/pages.h"
#include "setup/qt/progress_window.h"

namespace setup {

namespace {

// Runs a page that may end before it shows.
template <typename Page>
int RunPreparedPage(Page& page, FolderChooserRunner& chooser) {
    // A result other than 0 from Prepare is final, and the page is destroyed without having been
    // shown.
    const int early = page.Prepare(chooser);
    return early != 0 ? early : page.exec();
}

}  // namespace

QtWizardPages::QtWizardPages(CSetupApp& app, QWidget* owner, MenuPlaces menuPlaces)
    : app_(app), owner_(owner), menuPlaces_(std::move(menuPlaces)) {}

int QtWizardPages::RunPage(int state) {
    switch (state) {
        case kStateWelcome: {
            CWelcomePage page(app_, owner_);
            return page.exec();
        }
        case kStateLicense: {
            CLicensePage page(app_, owner_);
            return RunPreparedPage(page, *this);
        }
        case kStateInformation: {
            CInfoTextPage page(app_, owner_);
            return RunPreparedPage(page, *this);
        }
        case kStateInstallMenu: {
            CInstallMenuPage page(app_, owner_);
            return RunPreparedPage(page, *this);
        }
        case kStateGroup: {
            CGroupPage page(app_, owner_, menuPlaces_);
            return page.exec();
        }
        case kStateFinish: {
            CFinishPage page(FinishViewOf(app_), owner_);
            return page.exec();
        }
        default:
            // A state with no page here ends like Exit.
            return kResultExit;
    }
}

std::optional<std::string> QtWizardPages::Choose(const FolderChoice& choice) {
    CFolderChooser chooser(choice, owner_);
    // Any result but kChosen counts as cancelled, which callers see as an empty optional.
    if (chooser.exec() != CFolderChooser::kChosen) return std::nullopt;
    return chooser.GetPath();
}

std::unique_ptr<ProgressDisplay> QtWizardPages::CreateProgressWindow() {
    // The window belongs to the returned pointer but is also a child of owner_, which deletes its
    // children. The pointer must therefore be released before owner_ is destroyed.
    auto window = std::make_unique<CProgressWindow>(app_.safeMode, owner_);
    window->show();
    return window;
}

}  // namespace setup
