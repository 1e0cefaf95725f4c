// Tests of setup's wizard: its state table and its runs.
#include "setup/core/wizard.h"

#include <gtest/gtest.h>

#include "setup_fixture.h"
#include "tests/support/fixed_disk_space.h"
#include "tests/support/scripted_prompt.h"

namespace setup {
namespace {

using testing::ScriptedPages;
using testing::ScriptedPasses;

// The mode decides the way forward from page 1 and the way back from the menu. In D, 1 leads to 2
// and Back from 3 returns to 2. In W, 1 leads straight to 3 and Back from 3 returns to 1.
constexpr uint32_t D = kModeDistribution;
constexpr uint32_t W = kModeWorkstation;

TEST(WizardStates, FollowTheTable) {
    struct Case {
        // A result has meaning only together with its state. An unlisted result at 9 (the row with
        // 7) leads to 100, while an unlisted one at 3 (the row with 42) leads to 1.
        int state, result;
        uint32_t mode;
        // Decides where kInstallDone leads: to 5 when true, to 6 when false, the same for states 7
        // and 8.
        bool complete;
        // State 100 needs lastPage to undo a refused exit: IDNO with lastPage 3 gives 3, with 7
        // gives 7. Unknown states such as 42 or -1 ignore it and give 1.
        int lastPage, next;
    };
    const Case cases[] = {
        {1, kResultNext, D, true, 1, 2},
        {1, kResultNext, W, true, 1, 3},
        {1, kResultExit, D, true, 1, 100},
        {1, kResultBack, D, true, 1, 100},
        {2, kResultNext, D, true, 2, 9},
        {2, kResultBack, D, true, 2, 1},
        {2, kResultExit, D, true, 2, 100},
        {9, kResultNext, D, true, 9, 3},
        {9, kResultBack, D, true, 9, 2},
        {9, 7, D, true, 9, 100},
        {3, kResultFullInstall, D, true, 3, 7},
        {3, kResultWorkstationInstall, W, true, 3, 8},
        // Back from the Install menu: the License Agreement, not the Information page.
        {3, kResultBack, D, true, 3, 2},
        {3, kResultBack, W, true, 3, 1},
        {3, kResultExit, D, true, 3, 100},
        {3, kResultNext, D, true, 3, 1},
        {3, 42, W, true, 3, 1},
        {7, kInstallChooserCancelled, D, true, 7, 3},
        {7, kInstallNoSpace, D, true, 7, 3},
        {7, kInstallDone, D, true, 7, 5},
        {7, kInstallDone, D, false, 7, 6},
        {8, kInstallDone, W, true, 3, 5},
        {8, kInstallDone, W, false, 3, 6},
        {5, kResultNext, D, true, 5, 6},
        {5, kResultBack, D, true, 5, 3},
        {5, kResultExit, D, true, 5, 100},
        {6, kResultNext, D, true, 5, 0},
        {6, kResultExit, D, false, 5, 0},
        {100, IDYES, D, true, 9, 0},
        // No goes back to the page that asked.
        {100, IDNO, D, true, 9, 9},
        {100, IDNO, W, true, 3, 3},
        {100, IDNO, D, true, 7, 7},
        {4, kResultNext, D, true, 3, 1},
        {42, kResultNext, D, true, 3, 1},
        {-1, 0, W, true, 3, 1},
    };
    for (const Case& c : cases) {
        // The rows share one EXPECT_EQ, so without the trace a failure would not tell which row
        // broke.
        SCOPED_TRACE(::testing::Message()
                     << "state " << c.state << " result " << c.result << " mode " << c.mode);
        EXPECT_EQ(NextState({c.state, c.result, c.mode, c.complete, c.lastPage}), c.next);
    }
}

class WizardRun : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so space_ exists before its address
    // is installed, and prompt_ before scope_ takes it. Keep that order when adding members.
    WizardRun() : previousSpace_(winapi::SetDiskSpaceProvider(&space_)), scope_(prompt_) {
        app_.installMode = D;
        app_.targetFolder = "/home/u/tx_36";
    }
    // The body runs before the members are destroyed, so the provider pointer is put back while
    // space_ is still alive.
    ~WizardRun() override { winapi::SetDiskSpaceProvider(previousSpace_); }

    // Each call builds a new wizard over the fixture's own app_, pages_ and passes_, so a test can
    // read afterwards what the run changed in them.
    int Run() {
        CSetupWizard wizard(app_, pages_, passes_);
        const int code = wizard.Run();
        trace_ = wizard.Trace();
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(pages_.unexpected.empty())
            << "page " << pages_.unexpected.front() << " out of the script";
        return code;
    }

    // 2^40 bytes free, enough for the tests that do not set their own figure. The shift needs the
    // 64-bit type, as a 32-bit int cannot hold the result.
    winapi::FixedDiskSpace space_{uint64_t{1} << 40};
    winapi::DiskSpaceProvider* previousSpace_;
    winapi::ScriptedPrompt prompt_;
    winapi::PromptScope scope_;
    CSetupApp app_;
    ScriptedPages pages_;
    ScriptedPasses passes_;
    std::vector<int> trace_;
};

TEST_F(WizardRun, DistributionGoesThroughTheAgreementToTheFullInstall) {
    pages_.Queue(1, kResultNext);
    pages_.Queue(2, kResultNext);
    pages_.Queue(9, kResultNext);
    pages_.Queue(3, kResultFullInstall);
    // State 7 shows no page of its own: it asks for a folder, so its answer is queued as a choice
    // and not with Queue.
    pages_.QueueChoice("/data/apps");
    pages_.Queue(5, kResultNext);
    pages_.Queue(6, kResultNext);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(trace_, (std::vector<int>{1, 2, 9, 3, 7, 5, 6}));
    // An ASSERT, because the next line indexes the list.
    ASSERT_EQ(pages_.asked.size(), 1u);
    const FolderChoice& choice = pages_.asked[0];
    EXPECT_EQ(choice.title, "Destination directory");
    EXPECT_EQ(choice.message, kChooseTargetText);
    EXPECT_EQ(choice.startFolder, "/home/u/tx_36");
    EXPECT_TRUE(choice.editable);
    EXPECT_TRUE(choice.prefill);
    EXPECT_EQ(app_.targetFolder, "/data/apps");
    // The space is queried for the newly chosen folder, not for the one the chooser started from.
    EXPECT_EQ(space_.LastPath(), "/data/apps");
    EXPECT_EQ(passes_.copiedTo, (std::vector<std::string>{"/data/apps"}));
    EXPECT_EQ(pages_.progress, (std::vector<std::string>{"created", std::string("text ") + kInstallingText,
                                                         std::string("range 3 ") + kInstallingText, "step"}));
    EXPECT_TRUE(prompt_.Messages().empty());
    // One entry means that the install was registered once, and its value that it was registered
    // as complete.
    EXPECT_EQ(passes_.registeredComplete, (std::vector<bool>{true}));
}

TEST_F(WizardRun, WorkstationGoesFromWelcomeToItsInstall) {
    app_.installMode = W;
    pages_.Queue(1, kResultNext);
    pages_.Queue(3, kResultWorkstationInstall);
    pages_.Queue(5, kResultNext);
    pages_.Queue(6, kResultNext);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(trace_, (std::vector<int>{1, 3, 8, 5, 6}));
    // No chooser, no count and no space check; two steps.
    EXPECT_TRUE(pages_.asked.empty());
    EXPECT_EQ(passes_.counts, 0);
    EXPECT_EQ(space_.Calls(), 0u);
    // Entry 2 is the range, after "created" and the text. at() throws if fewer entries were
    // recorded, where [] would read past the end.
    EXPECT_EQ(pages_.progress.at(2), std::string("range 2 ") + kInstallingText);
}

TEST_F(WizardRun, AFailedCopySkipsTheGroupPage) {
    app_.installMode = W;
    // The failed copy leaves the install incomplete, so kInstallDone leads from 8 to 6 instead of
    // 5. The run still returns 0.
    passes_.failCopy = true;
    pages_.Queue(1, kResultNext);
    pages_.Queue(3, kResultWorkstationInstall);
    pages_.Queue(6, kResultNext);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(trace_, (std::vector<int>{1, 3, 8, 6}));
    // What was copied is still registered for its uninstaller.
    EXPECT_EQ(passes_.registeredComplete, (std::vector<bool>{false}));
}

TEST_F(WizardRun, LeavingAtTheGroupPageRegistersNothing) {
    app_.installMode = W;
    pages_.Queue(1, kResultNext);
    pages_.Queue(3, kResultWorkstationInstall);
    // State 8 has finished by now, but nothing is registered until the group page is left with
    // Next.
    pages_.Queue(5, kResultExit);
    prompt_.QueueAnswer(IDYES);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(trace_, (std::vector<int>{1, 3, 8, 5, 100}));
    EXPECT_TRUE(passes_.registeredComplete.empty());
}

TEST_F(WizardRun, ACancelledChooserGoesBackKeepingTheOldTarget) {
    pages_.Queue(1, kResultNext);
    pages_.Queue(2, kResultNext);
    pages_.Queue(9, kResultNext);
    pages_.Queue(3, kResultFullInstall);
    pages_.QueueChoice(std::nullopt);
    // The second round shows that the cancelled chooser left the target alone: it must start from
    // the old folder again.
    pages_.Queue(3, kResultFullInstall);
    pages_.QueueChoice(std::nullopt);
    pages_.Queue(3, kResultExit);
    prompt_.QueueAnswer(IDYES);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(trace_, (std::vector<int>{1, 2, 9, 3, 7, 3, 7, 3, 100}));
    EXPECT_EQ(app_.targetFolder, "/home/u/tx_36");
    ASSERT_EQ(pages_.asked.size(), 2u);
    EXPECT_EQ(pages_.asked[1].startFolder, "/home/u/tx_36");
    // A cancelled chooser ends state 7 before the files are even counted.
    EXPECT_EQ(passes_.counts, 0);
    EXPECT_EQ(passes_.copies, 0);
}

TEST_F(WizardRun, TooLittleSpaceGoesBackKeepingTheNewTarget) {
    passes_.count = {10, 8 * 1024 * 1024};
    // Short by one whole kilobyte: 8192 KB needed, 8191 KB free. A smaller shortage of space would
    // also do, since a free amount is rounded down.
    space_.Set(8 * 1024 * 1024 - 1024);
    pages_.Queue(1, kResultNext);
    pages_.Queue(2, kResultNext);
    pages_.Queue(9, kResultNext);
    pages_.Queue(3, kResultFullInstall);
    pages_.QueueChoice("/small/disk");
    pages_.Queue(3, kResultFullInstall);
    pages_.QueueChoice(std::nullopt);
    pages_.Queue(3, kResultExit);
    prompt_.QueueAnswer(IDYES);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(trace_, (std::vector<int>{1, 2, 9, 3, 7, 3, 7, 3, 100}));
    // The chosen folder is stored before the space check, so it outlives the refusal and the next
    // chooser starts there.
    EXPECT_EQ(app_.targetFolder, "/small/disk");
    ASSERT_EQ(pages_.asked.size(), 2u);
    EXPECT_EQ(pages_.asked[1].startFolder, "/small/disk");
    EXPECT_EQ(passes_.copies, 0);
    ASSERT_FALSE(prompt_.Messages().empty());
    // A message is recorded as caption, bar, text. The first one is checked because the exit
    // question comes later in the run.
    EXPECT_EQ(prompt_.Messages().front(), std::string(kSetupCaption) + "|" + kNoSpaceText);
}

TEST_F(WizardRun, FreeSpaceIsMeasuredInWholeKilobytes) {
    struct Case {
        uint64_t total, free;
        bool copies;
    };
    // Both amounts drop their remainder before they are compared: 5119 needed becomes 4 KB and
    // fits in 4096 free, but 4095 free becomes 3 KB and does not hold 4096. The last row is
    // 5368709120 KB, more than 32 bits hold.
    const Case cases[] = {
        {1023, 0, true},            // under 1 KB needs nothing
        {4096, 4096, true},         // just enough
        {4096 + 1023, 4096, true},  // the rest of a kilobyte is not counted
        {4096, 4095, false},
        {uint64_t{5} << 40, uint64_t{5} << 40, true},  // large disks do not overflow
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.total << " needed, " << c.free << " free");
        // The fakes count and record across runs, so they start afresh for each row. The count
        // must be set after this, or the reset would wipe it.
        passes_ = ScriptedPasses();
        pages_ = ScriptedPages();
        passes_.count = {1, c.total};
        space_.Set(c.free);
        app_.installMode = D;
        pages_.Queue(1, kResultNext);
        pages_.Queue(2, kResultNext);
        pages_.Queue(9, kResultNext);
        pages_.Queue(3, kResultFullInstall);
        pages_.QueueChoice("/t");
        // The script follows the expected outcome: a copy leads on to 5, a refusal back to 3.
        if (c.copies) {
            pages_.Queue(5, kResultExit);
        } else {
            pages_.Queue(3, kResultExit);
        }
        prompt_.QueueAnswer(IDYES);
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(passes_.copies, c.copies ? 1 : 0);
        prompt_.Clear();
    }
}

TEST_F(WizardRun, AFailedSpaceQueryShowsTheErrorAndCopies) {
    space_.Set(winapi::kDiskSpaceUnknown);
    space_.SetErrorText("No such device");
    // 2^50 bytes could not fit in any amount the other tests offer, so the copy can only go ahead
    // because an unknown amount skips the comparison.
    passes_.count = {1, uint64_t{1} << 50};
    pages_.Queue(1, kResultNext);
    pages_.Queue(2, kResultNext);
    pages_.Queue(9, kResultNext);
    pages_.Queue(3, kResultFullInstall);
    pages_.QueueChoice("/net/share");
    pages_.Queue(5, kResultNext);
    pages_.Queue(6, kResultNext);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(passes_.copies, 1);
    // The run ends through page 6 and asks no exit question, so the error is the only message.
    ASSERT_EQ(prompt_.Messages().size(), 1u);
    EXPECT_EQ(prompt_.Messages()[0], std::string(kSetupCaption) + "|No such device");
}

TEST_F(WizardRun, ExitAsksAndNoShowsThePageAgain) {
    pages_.Queue(1, kResultExit);
    // No at state 100 returns to page 1, the last page shown, which is why page 1 is queued twice.
    // Yes, after page 2, ends the run.
    prompt_.QueueAnswer(IDNO);
    pages_.Queue(1, kResultNext);
    pages_.Queue(2, kResultExit);
    prompt_.QueueAnswer(IDYES);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(trace_, (std::vector<int>{1, 100, 1, 2, 100}));
    const winapi::PromptRecord quit = prompt_.Last();
    EXPECT_EQ(quit.text, kQuitText);
    EXPECT_EQ(quit.caption, kQuitCaption);
    EXPECT_EQ(quit.type, MB_YESNO | MB_ICONQUESTION);
}

TEST_F(WizardRun, PassesThatCannotInstallEndTheWizard) {
    app_.installMode = W;
    passes_.canInstall = false;
    pages_.Queue(1, kResultNext);
    pages_.Queue(3, kResultWorkstationInstall);
    // Returns 1, where a run the user leaves returns 0. The wizard stops at state 8 without an
    // exit question, so no answer is queued.
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(trace_, (std::vector<int>{1, 3, 8}));
}

}  // namespace
}  // namespace setup
