/*
 * Drives the setup as a state machine. Run carries out the current state, by a page, an install or
 * the quit question, and hands the result to NextState, which picks the following state without
 * touching anything else. The installs share one CSetupApp with the pages and passes, and its mode
 * and completeness flag steer the path. A negative result leaves the loop at once.
 */
#include "setup/core/wizard.h"

#include <algorithm>

#include "setup/core/folder_rules.h"
#include "winapi/diskspace.h"
#include "winapi/prompt.h"

namespace setup {

bool IsPageState(int state) {
    switch (state) {
        case kStateWelcome:
        case kStateLicense:
        case kStateInformation:
        case kStateInstallMenu:
        case kStateGroup:
        case kStateFullInstall:
            return true;
        default:
            return false;
    }
}

// The same number means different things in different states: 2 is Back from a page but a
// cancelled chooser from the full install. A result must therefore be read together with the state
// that gave it.
int NextState(const StateInput& in) {
    const bool distribution = (in.mode & kModeDistribution) != 0;
    switch (in.state) {
        case kStateWelcome:
            if (in.result == kResultNext) return distribution ? kStateLicense : kStateInstallMenu;
            // Whatever isn't listed for a page, such as a dialog closed with 0, leads to the quit
            // question and not straight to the end.
            return kStateQuit;
        case kStateLicense:
            if (in.result == kResultNext) return kStateInformation;
            if (in.result == kResultBack) return kStateWelcome;
            return kStateQuit;
        case kStateInformation:
            if (in.result == kResultNext) return kStateInstallMenu;
            if (in.result == kResultBack) return kStateLicense;
            return kStateQuit;
        case kStateInstallMenu:
            switch (in.result) {
                case kResultFullInstall:
                    return kStateFullInstall;
                case kResultWorkstationInstall:
                    return kStateWorkstationInstall;
                case kResultBack:
                    return distribution ? kStateLicense : kStateWelcome;
                case kResultExit:
                    return kStateQuit;
                default:
                    return kStateWelcome;
            }
        case kStateFullInstall:
            if (in.result == kInstallChooserCancelled || in.result == kInstallNoSpace)
                return kStateInstallMenu;
            // The group page is offered only after a complete install; otherwise the finish page
            // comes next.
            return in.complete ? kStateGroup : kStateFinish;
        case kStateWorkstationInstall:
            return in.complete ? kStateGroup : kStateFinish;
        case kStateGroup:
            if (in.result == kResultNext) return kStateFinish;
            if (in.result == kResultBack) return kStateInstallMenu;
            return kStateQuit;
        case kStateFinish:
            return kStateEnd;
        case kStateQuit:
            // Any answer but Yes goes back to the page that was left.
            return in.result == IDYES ? kStateEnd : in.lastPage;
        default:
            return kStateWelcome;
    }
}

CSetupWizard::CSetupWizard(CSetupApp& app, WizardPages& pages, InstallPasses& passes)
    : app_(app), pages_(pages), passes_(passes) {}

int CSetupWizard::Run() {
    int state = kStateWelcome;
    int lastPage = kStateWelcome;
    while (state != kStateEnd) {
        trace_.push_back(state);
        // Installs and the quit question aren't recorded, so lastPage still names the page when
        // the question is answered. Leaving the license page runs 2, then 100, and No returns to
        // 2.
        if (IsPageState(state)) lastPage = state;
        int result = 0;
        switch (state) {
            case kStateFullInstall:
                result = RunFullInstall();
                break;
            case kStateWorkstationInstall:
                result = RunWorkstationInstall();
                break;
            case kStateQuit:
                result = MessageBoxA(nullptr, kQuitText, kQuitCaption, MB_YESNO | MB_ICONQUESTION);
                break;
            case kStateWelcome:
            case kStateLicense:
            case kStateInformation:
            case kStateInstallMenu:
            case kStateGroup:
                result = pages_.RunPage(state);
                break;
            case kStateFinish:
                // Done before the finish page is shown, and also reached when the install was
                // incomplete.
                passes_.RegisterUninstall(app_);
                result = pages_.RunPage(state);
                break;
            default:
                break;
        }
        // The installs give -1 when Copy fails. This must be tested before NextState, which would
        // take -1 from an install state as a finished install.
        if (result < 0) return 1;
        // The mode and the completeness flag are read after the state has run, so changes made by
        // an install or a page count at once.
        state = NextState({state, result, app_.installMode, app_.installationComplete, lastPage});
    }
    return 0;
}

int CSetupWizard::RunFullInstall() {
    FolderChoice choice;
    choice.title = "Destination directory";
    choice.message = kChooseTargetText;
    choice.startFolder = app_.targetFolder;
    choice.editable = true;
    choice.prefill = true;
    std::vector<std::string> made;
    // The chooser fills this list through a borrowed pointer, so the list has to outlive the call
    // to Choose.
    choice.made = &made;
    const std::optional<std::string> chosen = pages_.Choose(choice);
    if (!chosen) return kInstallChooserCancelled;
    // Kept even when space runs out below, so the next visit to the chooser starts from this
    // folder.
    app_.targetFolder = *chosen;
    // A target the chooser made goes with the install once it is empty; one
    // that was there before stays.
    if (std::find(made.begin(), made.end(), *chosen) != made.end()) app_.written.AddFolder(*chosen);

    CCustomInstallPage page;
    // Counting comes before the copy because it supplies both the bytes for the space check and
    // the steps for the progress range.
    const ProductCount count = passes_.CountProductFiles(app_, page);

    const uint64_t freeBytes = winapi::GetFreeDiskSpace(app_.targetFolder.c_str());
    if (freeBytes == winapi::kDiskSpaceUnknown) {
        // The copy goes on unchecked.
        const std::string error = winapi::DiskSpaceErrorText();
        MessageBoxA(nullptr, error.c_str(), kSetupCaption, MB_OK | MB_ICONINFORMATION);
    } else if (freeBytes / 1024 < count.totalBytes / 1024) {
        // Compared in whole KiB: 1023 bytes free for 1024 needed is 0 < 1 and stops, while equal
        // amounts go on. The menu state follows, so another folder can be chosen.
        MessageBoxA(nullptr, kNoSpaceText, kSetupCaption, MB_OK);
        return kInstallNoSpace;
    }
    return Copy(page, count.steps) ? kInstallDone : -1;
}

int CSetupWizard::RunWorkstationInstall() {
    CCustomInstallPage page;
    // No folder is asked for, no files are counted and no space is checked; the progress range is
    // fixed at 2.
    return Copy(page, 2) ? kInstallDone : -1;
}

bool CSetupWizard::Copy(CCustomInstallPage& page, int32_t steps) {
    // May be null, in which case the copy runs without a display.
    std::unique_ptr<ProgressDisplay> progress = pages_.CreateProgressWindow();
    if (progress) {
        progress->SetText(kInstallingText);
        progress->SetRange(steps, kInstallingText);
    }
    page.progress = progress.get();
    const bool installed = passes_.CopyProductFiles(app_, page);
    // The page belongs to the caller and outlives the window, which is destroyed on return, so the
    // borrowed pointer is dropped first.
    page.progress = nullptr;
    return installed;
}

}  // namespace setup
