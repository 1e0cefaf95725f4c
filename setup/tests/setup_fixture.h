// What the setup tests share: a temporary folder of their own, and pages,
// passes and a progress display that follow a script and record what they
// were asked.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "setup/core/wizard.h"
#include "tests/support/scratch_folder.h"

namespace setup::testing {

class TempFolder {
public:
    // A subfolder made on the way.
    std::string Folder(const std::string& name) const { return scratch_.Folder(name); }
    // The unnamed stream is destroyed at the end of the statement, so the file is closed when
    // Write returns. An existing file is replaced; the folder must already be there.
    static void Write(const std::string& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }

private:
    // Must stay declared before path: members are initialised in declaration order, and path takes
    // its value from scratch_.
    testsupport::ScratchFolder scratch_{"setup-test"};

public:
    const std::string path = scratch_.root();
};

class RecordingProgress : public ProgressDisplay {
public:
    explicit RecordingProgress(std::vector<std::string>& log) : log_(log) {}
    void SetText(const std::string& text) override { log_.push_back("text " + text); }
    void SetRange(int32_t total, const std::string& text) override {
        log_.push_back("range " + std::to_string(total) + " " + text);
    }
    void Step() override { log_.push_back("step"); }
    void AnimateCube() override { log_.push_back("cube"); }

private:
    // Held by reference, so the log has to outlive the display.
    std::vector<std::string>& log_;
};

// Pages that end with the queued results (state, result) in order; a page
// shown out of the script ends with Exit.
class ScriptedPages : public WizardPages {
public:
    void Queue(int state, int result) { results_.push_back({state, result}); }
    void QueueChoice(std::optional<std::string> folder) { choices_.push_back(std::move(folder)); }

    // A result is used up only when its state is at the front. With (2, r) queued, RunPage(1) adds
    // 1 to unexpected, returns kResultExit and leaves (2, r) in place.
    int RunPage(int state) override {
        if (results_.empty() || results_.front().first != state) {
            unexpected.push_back(state);
            return kResultExit;
        }
        const int result = results_.front().second;
        results_.pop_front();
        return result;
    }
    std::optional<std::string> Choose(const FolderChoice& choice) override {
        // The question is recorded before the queue is looked at, so asked also counts the
        // cancelled ones. An empty queue acts as a cancel.
        asked.push_back(choice);
        if (choices_.empty()) return std::nullopt;
        std::optional<std::string> folder = choices_.front();
        choices_.pop_front();
        return folder;
    }
    std::unique_ptr<ProgressDisplay> CreateProgressWindow() override {
        progress.push_back("created");
        // The window writes into the same list, so its calls follow "created" in order. This
        // object must outlive the window.
        return std::make_unique<RecordingProgress>(progress);
    }

    std::vector<FolderChoice> asked;
    std::vector<std::string> progress;
    std::vector<int> unexpected;

private:
    std::deque<std::pair<int, int>> results_;
    std::deque<std::optional<std::string>> choices_;
};

class ScriptedPasses : public InstallPasses {
public:
    ProductCount CountProductFiles(CSetupApp&, CCustomInstallPage& page) override {
        ++counts;
        EXPECT_EQ(page.goOn, 1);
        return count;
    }
    bool CopyProductFiles(CSetupApp& app, CCustomInstallPage& page) override {
        ++copies;
        copiedTo.push_back(app.targetFolder);
        if (page.progress != nullptr) page.progress->Step();
        // A failed copy only clears the app's flag; the return value still comes from canInstall,
        // so a test can set the two independently.
        if (failCopy) app.installationComplete = false;
        return canInstall;
    }
    void RegisterUninstall(CSetupApp& app) override {
        // The flag is stored as it stands at this call, which shows whether a registration came
        // before or after a failed copy.
        registeredComplete.push_back(app.installationComplete);
    }

    ProductCount count{3, 4096};
    bool failCopy = false;
    bool canInstall = true;
    int counts = 0;
    int copies = 0;
    std::vector<std::string> copiedTo;
    std::vector<bool> registeredComplete;  // installation complete at each registration
};

}  // namespace setup::testing
