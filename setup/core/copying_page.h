// The pieces the copy passes work with: the progress display they step, the
// copying page that carries the go-on flag and the progress display, and
// the passes themselves as the wizard calls them.
#pragma once

#include <cstdint>
#include <string>

#include "setup/core/setup_app.h"

namespace setup {

// The progress window as the passes see it.
class ProgressDisplay {
public:
    virtual ~ProgressDisplay() = default;
    // The caption line.
    virtual void SetText(const std::string& text) = 0;
    // A new range of `total` steps, none done yet; a non-empty text becomes
    // the caption line.
    virtual void SetRange(int32_t total, const std::string& text) = 0;
    // One step: the bar and its percentage are drawn at once, then the cube
    // may move.
    virtual void Step() = 0;
    // The cube's step, at most one per 80 ms, none in safe mode.
    virtual void AnimateCube() = 0;
};

// A page that copies: the copy pass stops when goOn becomes 0, and steps
// the progress display when there is one.
class CCopyingPage {
public:
    virtual ~CCopyingPage() = default;

    int32_t goOn = 1;
    ProgressDisplay* progress = nullptr;
};

// The page that owns the product file list and the copy operations. The
// wizard makes one for each copy state and never shows it.
class CCustomInstallPage : public CCopyingPage {};

// What the count pass finds: one progress step per file, and their size.
struct ProductCount {
    int32_t steps = 0;
    uint64_t totalBytes = 0;
};

// The count and copy passes over the product file list.
class InstallPasses {
public:
    virtual ~InstallPasses() = default;
    // The full install's files for the components selected in `app`.
    virtual ProductCount CountProductFiles(CSetupApp& app, CCustomInstallPage& page) = 0;
    // Copies what the install mode of `app` needs, stepping page.progress;
    // clears app.installationComplete when a copy fails. False when this
    // program cannot install at all: the wizard then ends.
    virtual bool CopyProductFiles(CSetupApp& app, CCustomInstallPage& page) = 0;
    // Records the install for its uninstaller, as the finish begins.
    virtual void RegisterUninstall(CSetupApp& app) { (void)app; }
};

}  // namespace setup
