// The Script Extraction command over a scripted host: which window gets the
// session, and when the dialog is asked for.
#include "extract/commands/extraction_commands.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "extract/session/extraction_session.h"
#include "foundation/commands/command_ids.h"
#include "foundation/commands/command_table.h"
#include "tests/support/scripted_prompt.h"

namespace {

// A report window held in memory. Attaching a session also switches the kind to 1, as the
// interface requires, and ClearScriptDatabase only counts its calls. Connection and report are
// null, so sessions made for it are built from two null pointers.
class FakeWindow : public ExtractionWindow {
public:
    explicit FakeWindow(int32_t kind, bool busy = false) : kind_(kind), busy_(busy) {}
    int32_t ReportKind() const override { return kind_; }
    bool IsBusy() const override { return busy_; }
    CServerConnection* Connection() const override { return nullptr; }
    ReportSink* Report() override { return nullptr; }
    void AttachSession(std::unique_ptr<CExtractionSession> session) override {
        session_ = std::move(session);
        kind_ = 1;
    }
    CExtractionSession* Session() const override { return session_.get(); }
    void ClearScriptDatabase() override { ++cleared; }
    void SetBusy(bool busy) override { busy_ = busy; }
    int cleared = 0;

private:
    int32_t kind_;
    bool busy_;
    std::unique_ptr<CExtractionSession> session_;
};

// Logs the host calls in order, so a test can check the sequence as well as the effect. The
// command sees no other window than `current`.
class FakeHost : public ExtractionCommandHost {
public:
    ExtractionWindow* CurrentReportWindow() override { return current; }
    void RunFileNew() override {
        calls.push_back("file new");
        // With `opens` null the current window stays, which the command takes as File New having
        // opened nothing.
        if (opens) current = opens;
    }
    void RepaintCurrentFrame() override { calls.push_back("repaint"); }
    void IdlePass() override { calls.push_back("idle"); }
    bool AskConnection() const override { return ask; }
    bool OpenExtractionDialog(CExtractionSession& session) override {
        calls.push_back("dialog");
        dialogSession = &session;
        return dialogOk;
    }
    void RunCheckScriptDialog(CCheckScriptProcess&) override { calls.push_back("check dialog"); }
    bool UseNames83() const override { return false; }
    FakeWindow* current = nullptr;
    FakeWindow* opens = nullptr;
    bool ask = true, dialogOk = true;
    CExtractionSession* dialogSession = nullptr;
    std::vector<std::string> calls;
};

class Command : public ::testing::Test {
protected:
    // The prompt must be declared before the scope that refers to it: members are built in this
    // order and destroyed in reverse.
    winapi::ScriptedPrompt prompt;
    winapi::PromptScope scope{prompt};
    FakeHost host;
};

TEST_F(Command, AReportWindowWithoutSessionGetsOneAndTheDialog) {
    FakeWindow window(0);
    host.current = &window;
    RunScriptExtraction(host);
    ASSERT_NE(window.Session(), nullptr);
    EXPECT_EQ(window.ReportKind(), 1);
    EXPECT_EQ(host.dialogSession, window.Session());
    EXPECT_EQ(window.cleared, 1);
    // Kind 0 is used in place, so neither File New nor a repaint appears.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"idle", "dialog"}));
}

TEST_F(Command, ABcpWindowLeadsToANewWindowWhichGetsTheSession) {
    FakeWindow bcp(2), fresh(0);
    host.current = &bcp;
    host.opens = &fresh;
    host.ask = false;  // attached only, as the sibling tools' requests do
    RunScriptExtraction(host);
    EXPECT_EQ(bcp.Session(), nullptr);
    EXPECT_NE(fresh.Session(), nullptr);
    // The idle pass comes before the ask-connection test, so it is logged although no dialog
    // follows.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"file new", "repaint", "idle"}));
}

TEST_F(Command, NothingHappensWhenThereIsNoWindowToWorkOn) {
    struct Case {
        const char* name;
        int32_t kind;
        bool busy, fileNewOpens;
    } cases[] = {{"busy", 0, true, false}, {"File New opened nothing", 2, false, false}};
    // The busy window returns before any call is logged. The kind 2 window gets as far as "file
    // new", then finds itself still current and stops before a session is made.
    for (const Case& c : cases) {
        FakeWindow window(c.kind, c.busy), fresh(0);
        host.current = &window;
        host.opens = c.fileNewOpens ? &fresh : nullptr;
        host.calls.clear();
        RunScriptExtraction(host);
        EXPECT_EQ(window.Session(), nullptr) << c.name;
        EXPECT_EQ(host.dialogSession, nullptr) << c.name;
    }
    // The loop's windows no longer exist here, so the pointer into them must be replaced before
    // the next run.
    host.current = nullptr;
    RunScriptExtraction(host);
    // A null window adds no call, so the log still holds what the last loop case left in it.
    EXPECT_TRUE(host.calls.empty() || host.calls == std::vector<std::string>{"file new"});
}

TEST_F(Command, ADialogThatCannotOpenIsTold) {
    FakeWindow window(1);
    // Attached beforehand, so the command finds kind 1 and must not create a second session.
    window.AttachSession(std::make_unique<CExtractionSession>(nullptr, nullptr));
    CExtractionSession* kept = window.Session();
    host.current = &window;
    host.dialogOk = false;
    RunScriptExtraction(host);
    EXPECT_EQ(window.Session(), kept) << "an extraction window keeps its session";
    ASSERT_EQ(prompt.Count(), 1u);
    EXPECT_EQ(prompt.Last().text, kNoMemoryForSession);
}

TEST_F(Command, TheInstallerGivesTheTableItsHandler) {
    CCommandTable table;
    EXPECT_FALSE(table.HasHandler(cmd::kScriptExtraction));
    InstallExtractionCommands(table, host);
    EXPECT_TRUE(table.HasHandler(cmd::kScriptExtraction));
}

}  // namespace
