// A settings folder and a scripted prompt for each test, a copy of the
// sample version manager folder, the stub toolkit's script and a session
// user interface answering from a queue.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "foundation/settings/tests/settings_fixture.h"
#include "pvcs/logic/pvcs_dialog_logic.h"
#include "pvcs/pvcs_session.h"
#include "stub_toolkit.h"

// Gives session tests a private copy of the sample folder, a scriptable stub toolkit and a user
// interface that needs no user. A test queues LoginAnswer values or sets configAnswer, runs a
// CPvcsSession against ui, and reads back the counters and recorded lines. SetUp points ISLVINI at
// the copy and TearDown restores it, since the environment is shared by the whole process.
struct LoginAnswer {
    bool ok = false;
    std::string user;
    std::string password;
};

class FakeSessionUi : public PvcsSessionUi {
public:
    bool RunLoginDialog(PvcsLoginValues& dialog) override {
        ++loginDialogs;
        // Recorded before an answer is taken, so it holds the id the session proposed, even for a
        // cancelled dialog.
        shownUserIds.push_back(dialog.userId);
        // An empty queue acts as Cancel, and like a refused answer it leaves the dialog values
        // untouched.
        if (logins.empty()) return false;
        const LoginAnswer a = logins.front();
        logins.pop_front();
        if (!a.ok) return false;
        dialog.userId = a.user;
        dialog.password = a.password;
        return true;
    }
    bool RunConfigDialog(CPvcsSession& session, PvcsConfigChoice& chosen) override {
        ++configDialogs;
        CPvcsConfigLogic dialog(&session);
        // An unset callback means Cancel; chosen is written only after the callback accepts.
        if (!configAnswer || !configAnswer(dialog)) return false;
        chosen = dialog;
        return true;
    }
    bool ShiftHeld() override { return shift; }
    bool UseNames83() override { return names83; }
    void ShowMessage(const std::string& line) override { lines.push_back(line); }

    std::deque<LoginAnswer> logins;
    std::function<bool(CPvcsConfigLogic&)> configAnswer;
    bool shift = false;
    bool names83 = false;
    int loginDialogs = 0;
    int configDialogs = 0;
    std::vector<std::string> shownUserIds;
    std::vector<std::string> lines;
};

class PvcsTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        vm = root + "/vm";
        std::filesystem::copy(GANTRY_PVCS_SAMPLE, vm, std::filesystem::copy_options::recursive);
        const char* old = std::getenv("ISLVINI");
        // Copied before setenv, which may invalidate the pointer from getenv. The optional keeps
        // an unset variable apart from an empty one.
        if (old != nullptr) oldIslv_ = old;
        setenv("ISLVINI", vm.c_str(), 1);
        stub_ = dlopen(GANTRY_STUB_TOOLKIT, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(stub_, nullptr) << dlerror();
        // Points into the loaded library, so it is valid until dlclose in TearDown. Another dlopen
        // of the same file shares this copy and its script.
        script = reinterpret_cast<StubScriptFunction>(dlsym(stub_, "PvcsStub_Script"))();
        *script = StubScript{};
        // The session's own settings, so that Login finds a configuration.
        Set("PVCS", "WorkfileDir", root + "/work");
    }

    void TearDown() override {
        if (stub_ != nullptr) dlclose(stub_);
        if (oldIslv_)
            setenv("ISLVINI", oldIslv_->c_str(), 1);
        else
            unsetenv("ISLVINI");
        SettingsTest::TearDown();
    }

    std::string vm;
    StubScript* script = nullptr;
    FakeSessionUi ui;

private:
    void* stub_ = nullptr;
    std::optional<std::string> oldIslv_;
};
