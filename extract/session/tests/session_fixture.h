// The extraction tests' fixture: a small database "shop" on an embedded
// server of the test's version with every kind the writers script, a
// recording report window, and helpers to run a session into a scratch
// folder and compare the scripts with golden files.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "extract/session/extraction_session.h"
#include "foundation/connection/tests/connection_test.h"
#include "foundation/core/progress_dialog.h"
#include "foundation/core/progress_view.h"
#include "foundation/profiles/release_profile.h"
#include "tests/support/scratch_folder.h"

namespace sessiontest {

class RecordingReport : public ReportSink {
public:
    void AppendLine(const std::string& text) override { lines.push_back(text); }
    bool IsEmpty() const override { return lines.empty(); }
    std::vector<std::string> lines;
};

// A progress window that presses Cancel when the object line shows `cancelAt`.
class CancellingView : public ProgressView {
public:
    explicit CancellingView(std::string cancelAt) : cancelAt_(std::move(cancelAt)) {}
    void AttachDialog(CProgressDialog* dialog) override { dialog_ = dialog; }
    void Show(const std::string&, const std::array<std::string, 4>&) override {}
    void SetText(int32_t line, const std::string& text) override {
        if (line == 3 && text == cancelAt_ && dialog_ != nullptr && !cancelled_) {
            cancelled_ = true;
            dialog_->Cancel();
        }
    }
    void SetGauge(uint32_t) override {}
    void EnableCancel(bool) override {}
    void Hide() override {}

private:
    std::string cancelAt_;
    CProgressDialog* dialog_ = nullptr;
    bool cancelled_ = false;
};

class CancellingUi : public ProgressUi {
public:
    explicit CancellingUi(std::string cancelAt) : cancelAt_(std::move(cancelAt)) {}
    std::unique_ptr<ProgressView> CreateProgressView(HWND) override {
        return std::make_unique<CancellingView>(cancelAt_);
    }
    std::unique_ptr<WaitBoxView> CreateWaitBoxView() override { return nullptr; }

private:
    std::string cancelAt_;
};

std::string VersionTag(int32_t version);

// The bytes of a file ("" when it cannot be read).
std::string ReadFile(const std::string& path);

// Runs the script batch by batch ("go" lines end batches); the first line of
// every batch that failed.
std::vector<std::string> RunScript(DBHANDLE h, const std::string& script);

// The database "stock" whose table books the orders of "shop" reference.
void BuildStock(sqlbridge::embedded::DatabaseBuilder stock);
// Builds the database "shop" on the server.
void BuildShop(sqlbridge::embedded::Fixture& server);

class SessionTest : public conntest::ServerTest, public ::testing::WithParamInterface<int32_t> {
protected:
    SessionTest();
    ~SessionTest() override;
    void SetUp() override;

    // A session on "shop" with every kind selected and the database image
    // built; output mode and GenPrint as asked.
    std::unique_ptr<CExtractionSession> MakeSession(int32_t outputMode, bool genPrint);
    // Runs the banners and the run; the run's result.
    int BannersAndRun(CExtractionSession& session);
    // The scripts of the run: the one file of mode 0, the create file of
    // mode 2, each kind's file of mode 1 behind a line naming it.
    std::string Scripts(const CExtractionSession& session) const;
    // Compares with tests/data/<version>/<name> (rewritten when
    // GANTRY_UPDATE_GOLDENS is set); the first differing line on failure.
    void ExpectGolden(const std::string& name, const std::string& bytes) const;

    RecordingReport report;
    ReverseProcessSettings settings;
    testsupport::ScratchFolder folder;
    CServerConnection* connection = nullptr;
};

}  // namespace sessiontest
