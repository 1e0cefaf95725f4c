// Tests of Edit File and of the help service.
#include "foundation/commands/edit_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "foundation/commands/help_service.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_prompt.h"

namespace {

// Runs RunEditFile against a launcher that records its arguments and starts no program, and
// OpenHelp against a help service that records topics. The fixture writes a real file with an
// awkward name into a scratch folder, and the scripted prompt answers the open dialog and keeps
// the message boxes. A test first queues a path or sets the launcher's answer, then runs the
// command, and last reads what launcher and prompt recorded.
class RecordingLauncher : public ProgramLauncher {
public:
    bool Launch(const std::string& program, const std::string& file) override {
        calls.push_back({program, file});
        return starts;
    }
    std::vector<std::pair<std::string, std::string>> calls;
    // What Launch answers; with false the call is still recorded, so a test can reach
    // LaunchFailed.
    bool starts = true;
};

class EditFileTest : public ::testing::Test {
protected:
    EditFileTest() {
        dir = scratch.root();
        // A name a shell would take apart.
        script = (dir / "drop; rm -rf $HOME `x`.sql").string();
        // The temporary stream closes at the end of this statement, so the file is on disk before
        // a test body runs. The command must find it there, or it would ask with the dialog
        // instead.
        std::ofstream(script) << "select 1\n";
    }
    testsupport::ScratchFolder scratch{"gantry-editfile"};
    std::filesystem::path dir;
    std::string script;
    winapi::ScriptedPrompt prompt;
    // Declared after prompt because it is built from it; members are destroyed in reverse order,
    // so the scope ends while prompt still exists.
    winapi::PromptScope promptScope{prompt};
    RecordingLauncher launcher;
};

TEST_F(EditFileTest, SelectedFileGoesToTheEditorAsOneArgument) {
    // Two leading blanks and a trailing CR LF surround the path. They must be trimmed, while the
    // blanks and the semicolon inside the name stay.
    EXPECT_EQ(RunEditFile({"  " + script + "\r\n", "xdg-open"}, launcher), EditFileResult::Started);
    ASSERT_EQ(launcher.calls.size(), 1u);
    EXPECT_EQ(launcher.calls[0].first, "xdg-open");
    EXPECT_EQ(launcher.calls[0].second, script);
    EXPECT_EQ(prompt.Count(), 0u);
}

TEST_F(EditFileTest, WithoutAnExistingFileTheOpenDialogAsks) {
    // Queued before the call, since the dialog is answered while RunEditFile is running.
    prompt.QueuePath(script);
    EXPECT_EQ(RunEditFile({"not a file at all", "xdg-open"}, launcher), EditFileResult::Started);
    ASSERT_EQ(prompt.Count(), 1u);
    const winapi::PromptRecord asked = prompt.Last();
    EXPECT_EQ(asked.kind, winapi::PromptRecord::Kind::OpenFile);
    EXPECT_EQ(asked.request.defaultExtension, "sql");
    EXPECT_EQ(asked.request.initialPath, "*.sql");
    EXPECT_EQ(asked.request.filter,
              "SQL files (*.sql)|*.sql|Report files (*.txt)|*.txt|All files (*.*)|*.*||");
    ASSERT_EQ(launcher.calls.size(), 1u);
    EXPECT_EQ(launcher.calls[0].second, script);
}

TEST_F(EditFileTest, CancelEndsTheCommand) {
    // No path is queued, and the unanswered dialog counts as a cancel.
    EXPECT_EQ(RunEditFile({"", "xdg-open"}, launcher), EditFileResult::Cancelled);
    EXPECT_TRUE(launcher.calls.empty());
}

TEST_F(EditFileTest, StartFailureShowsTheError) {
    launcher.starts = false;
    EXPECT_EQ(RunEditFile({script, "no-such-editor"}, launcher), EditFileResult::LaunchFailed);
    ASSERT_EQ(prompt.Messages().size(), 1u);
    // The box names the command that failed and the setting that chooses it.
    EXPECT_NE(
        prompt.Messages()[0].find("ERROR:\nUnable to launch editor !\n\n"
                                  "The command \"no-such-editor\" could not be started.\n"
                                  "The editor is chosen by \"External Editor\" under Options > General."),
        std::string::npos);
    // No editor set at all: the same error, nothing started.
    launcher.calls.clear();
    EXPECT_EQ(RunEditFile({script, ""}, launcher), EditFileResult::LaunchFailed);
    EXPECT_TRUE(launcher.calls.empty());
    // Messages accumulate over both runs, so the second error is entry 1.
    ASSERT_EQ(prompt.Messages().size(), 2u);
    EXPECT_NE(prompt.Messages()[1].find("No editor is set.\nThe editor is chosen by"), std::string::npos);
}

TEST_F(EditFileTest, NameBeginningWithADashIsNeverTakenForAnOption) {
    // Selected names are found from the current directory.
    struct CurrentDirectory {
        explicit CurrentDirectory(const std::filesystem::path& to) { std::filesystem::current_path(to); }
        ~CurrentDirectory() { std::filesystem::current_path(before); }
        // This initialiser runs before the constructor body changes directory, so it holds the old
        // directory. The destructor returns there even when an ASSERT leaves the test early.
        std::filesystem::path before = std::filesystem::current_path();
    } inDir(dir);
    // The relative names land in the scratch folder because inDir has already switched to it.
    std::ofstream("-c!touch pwned") << "x";
    std::ofstream("--help.sql") << "x";
    struct Case {
        std::string selection;  // the report's selection
        std::string asked;      // what the open-file dialog answers ("" none)
        std::string passed;     // the editor's one argument
    };
    // A relative name starting with a dash gets "./" in front, whether selected or picked: "
    // --help.sql " is trimmed and becomes "./--help.sql". The absolute path in the last row passes
    // unchanged.
    const Case cases[] = {
        {"-c!touch pwned", "", "./-c!touch pwned"},
        {" --help.sql ", "", "./--help.sql"},
        {"", "--help.sql", "./--help.sql"},
        {"", script, script},
    };
    for (const Case& c : cases) {
        launcher.calls.clear();
        if (!c.asked.empty()) {
            prompt.QueuePath(c.asked);
        }
        EXPECT_EQ(RunEditFile({c.selection, "xdg-open"}, launcher), EditFileResult::Started) << c.selection;
        ASSERT_EQ(launcher.calls.size(), 1u) << c.selection;
        EXPECT_EQ(launcher.calls[0].second, c.passed) << c.selection;
    }
}

class RecordingHelp : public HelpService {
public:
    void ShowHelp(int32_t context) override { contexts.push_back(context); }
    std::vector<int32_t> contexts;
};

TEST(HelpService, ContextsGoToTheInstalledServiceElseNoHelpIsSaid) {
    winapi::ScriptedPrompt prompt;
    winapi::PromptScope scope(prompt);
    OpenHelp(106);
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_NE(prompt.Messages()[0].find("No help is installed for this topic (106)."), std::string::npos);

    RecordingHelp help;
    // The earlier service is kept and put back below, because help is a local object and must not
    // stay installed after the test.
    HelpService* previous = SetHelpService(&help);
    OpenHelp(107);
    OpenHelp(0);  // no topic
    SetHelpService(previous);
    // Topic 0 is dropped before it reaches the service: the calls with 107 and 0 leave only 107.
    EXPECT_EQ(help.contexts, std::vector<int32_t>{107});
    EXPECT_EQ(prompt.Count(), 1u);

    // Help Index and Using Help: the contents, which the default service lacks too.
    OpenHelpContents();
    ASSERT_EQ(prompt.Messages().size(), 2u);
    EXPECT_NE(prompt.Messages()[1].find("No help is installed."), std::string::npos);
}

}  // namespace
