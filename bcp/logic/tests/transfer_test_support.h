// A session and a view for the BCP Data Transfer model's tests: the session
// owns a job list on a real connection and counts the runs; the view
// measures every character as 4 dialog units and answers the dialogs from
// the test's settings.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bcp/bcp_profile.h"
#include "bcp/logic/job_details_logic.h"
#include "bcp/logic/native_options_logic.h"
#include "bcp/logic/profile_details_logic.h"
#include "bcp/logic/text_options_logic.h"
#include "bcp/logic/transfer_logic.h"
#include "foundation/connection/server_connection.h"

namespace bcptest {

// The counters only go up and the answers are plain fields, so a test sets checkAnswer or
// runAnswer before the model acts and reads checks or runs afterwards. No job is examined or run.
class FakeSession : public TransferSession {
public:
    // Keeps a reference, so the connection must outlive the session.
    explicit FakeSession(CServerConnection& connection) : connection_(connection) {}
    CServerConnection& Connection() override { return connection_; }
    CBcpProfile& JobList() override { return jobList; }
    int CheckJobs() override {
        ++checks;
        return checkAnswer;
    }
    int RunJobs() override {
        ++runs;
        return runAnswer;
    }

    CBcpProfile jobList;
    int checkAnswer = 1;
    int runAnswer = 1;
    int checks = 0;
    int runs = 0;

private:
    CServerConnection& connection_;
};

class FakeView : public TransferView {
public:
    // Counts bytes, not glyphs: "abc" gives 12, and a character stored in two bytes gives 8.
    int32_t TextWidth(const std::string& text) override { return static_cast<int32_t>(text.size()) * 4; }
    OwnerWindow* Owner() override { return nullptr; }
    // Points at a member, so the handle is non-null and valid only as long as this view.
    HWND KeyWindow() override { return &window; }
    void HideForRun() override { hidden = true; }
    // Records whether native was offered before Ok() can change the model. Ok() is skipped when
    // the test declines, and the value returned is detailsAnswer alone.
    bool RunJobDetails(JobDetailsLogic& model) override {
        ++details;
        detailsNativeOffered.push_back(model.NativeEnabled());
        if (detailsAnswer) model.Ok();
        return detailsAnswer;
    }
    // The callback runs before the answer is given, so a test can edit and then cancel. Ok() is
    // not called here: field edits reach the model's options only if the callback stores them.
    bool RunTextOptions(TextJobOptionsLogic& model) override {
        ++textOptions;
        if (editText) editText(model);
        return optionsAnswer;
    }
    bool RunNativeOptions(NativeJobOptionsLogic&) override {
        ++nativeOptions;
        return optionsAnswer;
    }
    void RunColumnAssignments(CBcpJob&) override { ++columns; }
    bool RunTableFilter(TableFilterLogic&) override { return filterAnswer; }
    bool RunFileMask(FileMaskLogic&) override { return maskAnswer; }
    bool RunProfileSave(ProfileSaveLogic&) override { return saveAnswer; }
    // The choice is set even when deletionAnswer is false, so a declined dialog still carries one.
    bool RunJobDeletion(JobDeletionLogic& model) override {
        model.Choose(deletionChoice);
        return deletionAnswer;
    }
    ConfirmProfileLoad ProfileLoadConfirmation() override {
        return [](const BcpProfileDetails&) { return true; };
    }

    HWND__ window;
    bool hidden = false;
    bool detailsAnswer = true;
    bool optionsAnswer = true;
    bool filterAnswer = true;
    bool maskAnswer = true;
    bool saveAnswer = true;
    bool deletionAnswer = true;
    int32_t deletionChoice = JobDeletionLogic::kSelectedJob;
    std::function<void(TextJobOptionsLogic&)> editText;
    int details = 0;
    int textOptions = 0;
    int nativeOptions = 0;
    int columns = 0;
    // One entry per RunJobDetails call, in call order, so its size equals details.
    std::vector<bool> detailsNativeOffered;
};

}  // namespace bcptest
