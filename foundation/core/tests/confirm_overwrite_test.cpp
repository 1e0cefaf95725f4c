// Tests of the overwrite question.
#include "foundation/core/confirm_overwrite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_prompt.h"

namespace {

// Answers with a preset value and records the question, so a test can check both the wording and
// whether overwrite-all was offered.
class ScriptedOverwrite : public OverwriteDialog {
public:
    int32_t Ask(const std::string& text_, bool offerAll_) override {
        ++asked;
        text = text_;
        offerAll = offerAll_;
        return answer;
    }
    int32_t answer = kOverwriteYes;
    int asked = 0;
    std::string text;
    bool offerAll = false;
};

class ConfirmOverwriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch.Made());
        dir = scratch.root();
        existing = (dir / "Orders.sql").string();
        std::ofstream(existing) << "x";
        previous = SetOverwriteDialog(&dialog);
    }
    // Restores the earlier dialog before the `dialog` member is destroyed, so no pointer to it
    // stays installed.
    void TearDown() override { SetOverwriteDialog(previous); }
    testsupport::ScratchFolder scratch{"gantry-overwrite"};
    std::filesystem::path dir;
    std::string existing;
    ScriptedOverwrite dialog;
    OverwriteDialog* previous = nullptr;
    winapi::ScriptedPrompt prompt;
    winapi::PromptScope promptScope{prompt};
};

// A path that does not exist yields yes at once; neither the dialog nor the message box is used.
TEST_F(ConfirmOverwriteTest, MissingFileNeedsNoQuestion) {
    EXPECT_EQ(ConfirmOverwrite((dir / "new.sql").string(), true), kOverwriteYes);
    EXPECT_EQ(dialog.asked, 0);
    EXPECT_EQ(prompt.Count(), 0u);
}

TEST_F(ConfirmOverwriteTest, ExistingFileAsksTheDialog) {
    dialog.answer = kOverwriteAll;
    EXPECT_EQ(ConfirmOverwrite(existing, true), kOverwriteAll);
    EXPECT_EQ(dialog.text, "The file " + existing + "\nwill be overwritten.\n\nContinue anyway ?");
    EXPECT_TRUE(dialog.offerAll);

    // The dialog still answers kOverwriteAll from above. Since that choice was not offered this
    // time, it is turned into a cancel and not taken as a yes.
    EXPECT_EQ(ConfirmOverwrite(existing, false), kOverwriteCancel);  // overwrite-all was not offered
    EXPECT_FALSE(dialog.offerAll);
    dialog.answer = kOverwriteCancel;
    EXPECT_EQ(ConfirmOverwrite(existing, true), kOverwriteCancel);
}

TEST_F(ConfirmOverwriteTest, WithoutTheDialogAYesNoBoxAsks) {
    SetOverwriteDialog(nullptr);
    // The answers are used in order. The box has no button for overwrite-all, so even with
    // offerAll set the result is yes or, for IDNO, cancel.
    prompt.QueueAnswer(IDYES);
    prompt.QueueAnswer(IDNO);
    EXPECT_EQ(ConfirmOverwrite(existing, true), kOverwriteYes);
    EXPECT_EQ(ConfirmOverwrite(existing, true), kOverwriteCancel);
    EXPECT_EQ(prompt.Count(), 2u);
    EXPECT_EQ(prompt.Last().type & MB_TYPEMASK, MB_YESNO);
}

}  // namespace
