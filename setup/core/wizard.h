// The wizard: its states, the pure next-state rule, and the driver that
// runs the pages, the full and workstation installs and the quit question.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gantry_version.h"
#include "setup/core/copying_page.h"
#include "setup/core/setup_app.h"
#include "setup/core/setup_files.h"

namespace setup {

// States.
inline constexpr int kStateEnd = 0;
inline constexpr int kStateWelcome = 1;
inline constexpr int kStateLicense = 2;
inline constexpr int kStateInstallMenu = 3;
inline constexpr int kStateGroup = 5;
inline constexpr int kStateFinish = 6;
inline constexpr int kStateFullInstall = 7;
inline constexpr int kStateWorkstationInstall = 8;
inline constexpr int kStateInformation = 9;
inline constexpr int kStateQuit = 100;

// Page results.
inline constexpr int kResultNext = 1;
inline constexpr int kResultBack = 2;
inline constexpr int kResultExit = 100;
inline constexpr int kResultFullInstall = 7;
inline constexpr int kResultWorkstationInstall = 8;

// Outcomes of the install states 7 and 8.
inline constexpr int kInstallDone = 1;
inline constexpr int kInstallChooserCancelled = 2;
inline constexpr int kInstallNoSpace = 3;

// The texts of the wizard.
inline constexpr const char* kChooseTargetText = "Please choose the directory for installation ";
inline constexpr const char* kInstallingText = "Installing Kelm Tessera modules";
inline constexpr const char* kNoSpaceText =
    "Not enough space on your disk. Setup could not install Kelm Tessera.";
inline constexpr const char* kQuitText = "Do you really want to quit Kelm Tessera Install ?";
inline constexpr const char* kQuitCaption = "Gantry " GANTRY_VERSION;
inline constexpr const char* kSetupCaption = "Kelm Tessera " GANTRY_VERSION;

struct StateInput {
    int state = kStateWelcome;
    int result = 0;  // the page's result, the install's outcome, or the quit answer (IDYES, IDNO)
    uint32_t mode = kModeDistribution;
    bool complete = true;  // installation complete
    int lastPage = kStateWelcome;
};

// The state that follows `in.state` given its result.
int NextState(const StateInput& in);

// True for the states that a No in the quit question returns to.
bool IsPageState(int state);

// The pages and windows the wizard shows.
class WizardPages : public FolderChooserRunner {
public:
    // Builds the page of `state` anew, runs it modally and gives its result.
    virtual int RunPage(int state) = 0;
    // A new progress window, owned by the main window.
    virtual std::unique_ptr<ProgressDisplay> CreateProgressWindow() = 0;
};

class CSetupWizard {
public:
    CSetupWizard(CSetupApp& app, WizardPages& pages, InstallPasses& passes);

    // Runs from state 1 to state 0: 0 when the wizard ended, 1 when the
    // passes could not install and the wizard stopped.
    int Run();

    // The states run so far, in order.
    const std::vector<int>& Trace() const { return trace_; }

private:
    int RunFullInstall();
    int RunWorkstationInstall();
    // Progress window, copy pass, progress window gone; false when the
    // passes cannot install.
    bool Copy(CCustomInstallPage& page, int32_t steps);

    CSetupApp& app_;
    WizardPages& pages_;
    InstallPasses& passes_;
    std::vector<int> trace_;
};

}  // namespace setup
