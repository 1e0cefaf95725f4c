// Tests of the prompt service: box types, the scripted and the headless prompt.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "tests/support/scripted_prompt.h"

namespace {

// The icon bits must not affect the buttons, and MB_DEFBUTTON2 or 3 picks by position: the second
// button of MB_YESNO is IDNO, the third of MB_YESNOCANCEL is IDCANCEL.
TEST(MessageBoxTypes, ButtonsAndDefaults) {
    struct Case {
        unsigned int type;
        std::vector<int> buttons;
        int defaultButton;
    } cases[] = {
        {MB_OK | MB_ICONSTOP, {IDOK}, IDOK},
        {MB_OK | MB_DEFBUTTON2, {IDOK}, IDOK},  // past the last button: the first
        {MB_OKCANCEL | MB_ICONEXCLAMATION, {IDOK, IDCANCEL}, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, {IDOK, IDCANCEL}, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, {IDYES, IDNO}, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, {IDYES, IDNO}, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, {IDYES, IDNO, IDCANCEL}, IDCANCEL},
        {MB_RETRYCANCEL | MB_ICONINFORMATION, {IDRETRY, IDCANCEL}, IDRETRY},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, {IDABORT, IDRETRY, IDIGNORE}, IDRETRY},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(winapi::MessageBoxButtons(c.type), c.buttons) << std::hex << c.type;
        EXPECT_EQ(winapi::DefaultButton(c.type), c.defaultButton) << std::hex << c.type;
    }
    // The Windows values, which callers may compare as numbers.
    EXPECT_EQ(MB_ICONHAND, 0x10u);
    EXPECT_EQ(MB_ICONSTOP, MB_ICONHAND);
    // The single values are 0x20, 0x30 and 0x40, which combine to 0x70.
    EXPECT_EQ(MB_ICONQUESTION | MB_ICONEXCLAMATION | MB_ICONINFORMATION, 0x70u);
    EXPECT_EQ(IDOK + IDCANCEL + IDRETRY + IDYES + IDNO, 1 + 2 + 4 + 6 + 7);
}

TEST(ScriptedPrompt, AnswersFromTheQueueAndRecordsEverything) {
    winapi::ScriptedPrompt prompt;
    // While the scope lives, MessageBoxA goes to this prompt. It is declared after the prompt, so
    // it ends first and the service in use is never a destroyed one.
    winapi::PromptScope scope(prompt);
    // Answers are used in the order they are queued, one for each box.
    prompt.QueueAnswer(IDCANCEL);
    prompt.QueueAnswer(IDNO);

    // An arbitrary non-null value; the test only compares it with the recorded owner.
    auto* owner = reinterpret_cast<HWND>(0x1000);
    EXPECT_EQ(MessageBoxA(owner, "almost out of free space", "Gantry", MB_OKCANCEL | MB_ICONEXCLAMATION),
              IDCANCEL);
    EXPECT_EQ(MessageBoxA(nullptr, "Overwrite?", "Extract", MB_YESNO | MB_ICONQUESTION), IDNO);
    // Queue empty: the box's own default button.
    EXPECT_EQ(MessageBoxA(nullptr, "Sure?", "Extract", MB_YESNO | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(MessageBoxA(nullptr, nullptr, nullptr, MB_OK), IDOK);

    ASSERT_EQ(prompt.Count(), 4u);
    std::vector<winapi::PromptRecord> records = prompt.Records();
    EXPECT_EQ(records[0].owner, owner);
    EXPECT_EQ(records[0].caption, "Gantry");
    EXPECT_EQ(records[0].text, "almost out of free space");
    EXPECT_EQ(records[0].type, MB_OKCANCEL | MB_ICONEXCLAMATION);
    EXPECT_EQ(records[0].answer, IDCANCEL);
    EXPECT_EQ(records[3].caption, "Error");  // a null caption, as Windows shows it
    // Each message is the caption and the text joined by '|'. The null text of the last box
    // becomes an empty one, hence "Error|".
    EXPECT_EQ(prompt.Messages(), (std::vector<std::string>{"Gantry|almost out of free space",
                                                           "Extract|Overwrite?", "Extract|Sure?", "Error|"}));
    EXPECT_EQ(prompt.PendingAnswers(), 0u);
}

TEST(ScriptedPrompt, DefaultAnswerAndDialogs) {
    // This answer applies whenever the queue is empty and overrides the box's own default, which
    // would be No in the call below.
    winapi::ScriptedPrompt prompt(IDYES);
    winapi::PromptScope scope(prompt);
    EXPECT_EQ(MessageBoxA(nullptr, "q", "c", MB_YESNO | MB_DEFBUTTON2), IDYES);
    // Zero takes the fixed answer away, so the box's default button counts again.
    prompt.SetDefaultAnswer(0);
    EXPECT_EQ(MessageBoxA(nullptr, "q", "c", MB_YESNO | MB_DEFBUTTON2), IDNO);

    prompt.QueuePath("/tmp/out.sql");
    winapi::FileDialogRequest request;
    request.title = "Save Script";
    request.initialPath = "/tmp";
    request.filter = "SQL files (*.sql)|*.sql||";
    request.kind = winapi::FileDialogKind::Open;  // the helper says what kind it is
    // The request says Open, but the record below must say SaveFile: the function called decides
    // the kind.
    EXPECT_EQ(winapi::SaveFileDialog(request), "/tmp/out.sql");
    EXPECT_EQ(winapi::OpenFileDialog(request), "");  // nothing queued: cancelled
    prompt.QueuePath("/data");
    // The folder chooser takes its answer from the same queue as the file dialogs.
    EXPECT_EQ(winapi::ChooseDirectory(nullptr, "Target Folder", "/"), "/data");

    std::vector<winapi::PromptRecord> records = prompt.Records();
    // Two message boxes and three dialogs, kept in one list in the order of the calls; the indexes
    // below rely on that.
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[2].kind, winapi::PromptRecord::Kind::SaveFile);
    EXPECT_EQ(records[2].caption, "Save Script");
    EXPECT_EQ(records[2].request.filter, "SQL files (*.sql)|*.sql||");
    EXPECT_EQ(records[2].path, "/tmp/out.sql");
    EXPECT_EQ(records[3].kind, winapi::PromptRecord::Kind::OpenFile);
    EXPECT_EQ(records[4].kind, winapi::PromptRecord::Kind::ChooseDirectory);
    // For a folder dialog the starting folder is recorded as the text.
    EXPECT_EQ(records[4].text, "/");
    // Only message boxes appear in Messages; the three dialogs do not.
    EXPECT_EQ(prompt.Messages().size(), 2u);

    prompt.Clear();
    EXPECT_EQ(prompt.Count(), 0u);
    // With no records left, Last gives a blank record.
    EXPECT_EQ(prompt.Last().caption, "");
}

TEST(PromptService, ScopesRestoreAndHeadlessAnswersTheDefault) {
    // The address identifies the service in use before any scope, to be compared once both scopes
    // have ended.
    winapi::PromptService* before = &winapi::CurrentPromptService();
    {
        winapi::ScriptedPrompt outer;
        winapi::PromptScope a(outer);
        {
            winapi::ScriptedPrompt inner;
            winapi::PromptScope b(inner);
            MessageBoxA(nullptr, "inner", "c", MB_OK);
            EXPECT_EQ(inner.Count(), 1u);
        }
        // The inner scope has ended, so this box must reach the outer prompt, whose count then is
        // 1 and not 2.
        MessageBoxA(nullptr, "outer", "c", MB_OK);
        EXPECT_EQ(outer.Count(), 1u);
        EXPECT_EQ(outer.Last().text, "outer");
    }
    EXPECT_EQ(&winapi::CurrentPromptService(), before);

    winapi::HeadlessPrompt headless;
    winapi::PromptScope scope(headless);
    ::testing::internal::CaptureStderr();
    // Nobody can answer, so the second button, No, is returned; the caption and text go to the
    // error stream, which is captured here.
    EXPECT_EQ(MessageBoxA(nullptr, "Delete the job?", "BCP", MB_YESNO | MB_DEFBUTTON2), IDNO);
    // An empty path means cancelled, the same result as a dialog of the scripted prompt with
    // nothing queued.
    EXPECT_EQ(winapi::OpenFileDialog({}), "");
    std::string shown = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(shown.find("BCP"), std::string::npos);
    EXPECT_NE(shown.find("Delete the job?"), std::string::npos);
}

// Fails on every kind of request, so that each public function can be tested against a service
// that throws.
class ThrowingPrompt : public winapi::PromptService {
public:
    int MessageBox(HWND, const std::string&, const std::string&, unsigned int) override {
        throw std::runtime_error("no display");
    }
    std::string FileDialog(const winapi::FileDialogRequest&) override {
        throw std::runtime_error("no display");
    }
    std::string ChooseDirectory(HWND, const std::string&, const std::string&) override {
        throw std::runtime_error("no display");
    }
};

TEST(PromptService, AFailingServiceGivesNoAnswer) {
    ThrowingPrompt failing;
    winapi::PromptScope scope(failing);
    // The exception must not leave the call. It becomes 0, which is no button's id, so a caller
    // can tell it from a real answer; the dialogs return an empty path instead.
    EXPECT_EQ(MessageBoxA(nullptr, "t", "c", MB_OK), 0);
    EXPECT_EQ(winapi::SaveFileDialog({}), "");
    EXPECT_EQ(winapi::ChooseDirectory(nullptr, "t", "/"), "");
}

}  // namespace
