// A user-interface layer that records what the application asks of it,
// with string-backed views for the documents.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/application/app_shell.h"
#include "foundation/application/edit_gen_doc.h"
#include "winapi/clock.h"

// The selection is the half-open range from selStart to selEnd, and equal values mean a bare
// caret. AppendText notes where its text began, which SelectLastAppended relies on; SetText leaves
// that note alone, so append before selecting.
class StringView : public EditView {
public:
    std::string GetText() const override { return text; }
    void SetText(const std::string& t) override {
        text = t;
        selStart = selEnd = text.size();
    }
    void AppendText(const std::string& t) override {
        lastStart = text.size();
        text += t;
        selStart = selEnd = text.size();
    }
    void SelectLastAppended() override {
        selStart = lastStart;
        selEnd = text.size();
    }
    void CaretToEnd() override { selStart = selEnd = text.size(); }
    std::string GetSelectedText() const override { return text.substr(selStart, selEnd - selStart); }

    std::string text;
    std::size_t selStart = 0, selEnd = 0, lastStart = 0;
};

// The journal keeps the order of the logged calls, and the three Ok flags let a test make a
// start-up step fail. Times come from the winapi clock, so they follow whichever clock is current
// there.
class FakeShell : public AppShell {
public:
    void BeginWaitCursor() override { ++waitDepth; }
    void EndWaitCursor() override { --waitDepth; }
    void InitCubeLibrary() override { Log("cube"); }
    void SetDialogLook(bool threeD) override { Log(threeD ? "3d" : "flat"); }
    bool CreateMainFrame() override {
        Log("frame");
        return frameOk;
    }
    WindowShow StartShow() override { return WindowShow::Normal; }
    void ApplyWindowSettings(const WindowSettings& w) override {
        Log("window");
        applied = w;
        settingsAtMs = winapi::CurrentClock().NowMs();
    }
    void RepaintMainWindow() override {}
    std::optional<FrameSnapshot> Snapshot() override { return snapshot; }
    bool ShowSplash() override {
        Log("splash");
        splashAtMs = winapi::CurrentClock().NowMs();
        return splashOk;
    }
    void DestroySplash() override {
        Log("splash-gone");
        splashGoneAtMs = winapi::CurrentClock().NowMs();
    }
    // Ownership of the document passes to the fake only on success. With messagesOk false it
    // returns first and the document stays with the caller.
    bool CreateMessagesFrame(CErrorDoc& document) override {
        Log("messages");
        if (!messagesOk) return false;
        messages.reset(&document);
        document.SetView(&messagesView);
        return true;
    }
    void ActivateMessagesFrame() override { Log("messages-forward"); }
    void CloseMessagesFrame() override {
        // Logged before the reset, so the entry precedes whatever destroying the document causes.
        Log("messages-closed");
        messages.reset();
    }
    void RunWhatsNew(bool startup) override { Log(startup ? "whats-new" : "whats-new-menu"); }
    void ShowDatabaseName(const std::string& name) override { databaseBox = name; }

    void Log(const std::string& event) { journal.push_back(event); }

    std::vector<std::string> journal;
    bool frameOk = true;
    bool splashOk = true;
    bool messagesOk = true;
    int waitDepth = 0;
    WindowSettings applied;
    std::optional<FrameSnapshot> snapshot;
    uint64_t splashAtMs = 0, settingsAtMs = 0, splashGoneAtMs = 0;
    std::unique_ptr<CErrorDoc> messages;
    StringView messagesView;
    // Differs from an empty name, so a test can tell a box that was emptied from one that was not
    // set.
    std::string databaseBox = "<unset>";
};
