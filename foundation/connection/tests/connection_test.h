// Shared helpers of the connection tests: a recording messages window, a
// scripted prompt, the application hooks and an embedded server per test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/connection/connection_hooks.h"
#include "foundation/connection/connectivity_layer.h"
#include "foundation/connection/server_connection.h"
#include "foundation/core/text_list.h"
#include "foundation/messages/messages_window.h"
#include "sqlbridge/embedded/embedded.h"
#include "tests/support/fake_clock.h"
#include "tests/support/scripted_prompt.h"

namespace conntest {

struct Line {
    std::string text;
    bool popUp;
};

class RecordingWindow : public gantry::MessagesWindow {
public:
    void AppendLine(std::string_view line, bool popUp) override {
        lines.push_back({std::string(line), popUp});
    }
    std::vector<std::string> Texts() const;
    // How many lines equal `text`.
    int Count(const std::string& text) const;
    std::vector<Line> lines;
};

class RecordingList : public TextListControl {
public:
    void ResetContent() override {
        items.clear();
        ++resets;
    }
    void AddString(const std::string& text) override { items.push_back(text); }
    std::vector<std::string> items;
    int resets = 0;
};

// Installs the window, a scripted prompt, a fake clock and hooks that keep
// a root list; restores everything afterwards.
class Environment : public ::testing::Test {
protected:
    Environment();
    ~Environment() override;

    RecordingWindow window;
    winapi::ScriptedPrompt prompt;
    winapi::FakeClock clock;
    std::vector<CServerConnection*> roots;
    int32_t errorThreshold = 6;
    CProgressDialog* bulkProgress = nullptr;

private:
    winapi::PromptScope promptScope_{prompt};
    winapi::ClockScope clockScope_{clock};
    ConnectionAppHooks previousHooks_;
};

// An environment with the connectivity layer and one embedded server TESTSRV
// of the test's version; Login() makes a logged-in root connection.
class ServerTest : public Environment {
protected:
    explicit ServerTest(int32_t version = sqlbridge::embedded::kVersion1000);
    ~ServerTest() override;

    // Creates the layer (after the server has been built, if the test likes).
    void StartLayer();
    // A root on TESTSRV as sa, logged in (the test fails when the login does).
    CServerConnection& Login();
    // The journal's requests after the last Clear.
    std::vector<std::string> Requests() const;
    std::vector<sqlbridge::embedded::JournalEntry> Entries() const;

    std::unique_ptr<sqlbridge::embedded::Fixture> server;
    std::unique_ptr<CConnectivityLayer> layer;
    std::vector<std::unique_ptr<CServerConnection>> connections;
};

std::string VersionName(int32_t version);

}  // namespace conntest
