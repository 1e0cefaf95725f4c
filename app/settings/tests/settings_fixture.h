// A settings folder of its own for each test (XDG_CONFIG_HOME points to a
// fresh temporary folder) and a scripted prompt that records message boxes.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "winapi/profile.h"
#include "winapi/prompt.h"

// SetUp and TearDown change process-wide state, the environment and the prompt service, so both
// must be put back for the tests that follow.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "gantry-settings-XXXXXX").string();
        // mkdtemp writes the chosen name over the X characters, so it needs the string's own
        // writable buffer.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        const char* old = std::getenv("XDG_CONFIG_HOME");
        hadXdg = old != nullptr;
        // Copied before setenv, which may invalidate the pointer from getenv. hadXdg keeps an
        // unset variable apart from an empty one.
        if (hadXdg) oldXdg = old;
        setenv("XDG_CONFIG_HOME", root.c_str(), 1);
        // Only the path, ending in a slash so that names can be appended; the folder itself isn't
        // created here.
        folder = root + "/gantry/";
        previousPrompt = winapi::SetPromptService(&prompt);
    }

    void TearDown() override {
        winapi::SetPromptService(previousPrompt);
        if (hadXdg) setenv("XDG_CONFIG_HOME", oldXdg.c_str(), 1);
        else unsetenv("XDG_CONFIG_HOME");
        // With an error code remove_all doesn't throw, so a failed clean-up can't break the
        // tear-down.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    void Put(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(folder);
        // The temporary stream closes at the end of the statement, so the file is complete when
        // Put returns.
        std::ofstream(folder + name, std::ios::binary) << text;
    }

    std::string Contents(const std::string& name) const {
        std::ifstream in(folder + name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    bool Exists(const std::string& name) const { return std::filesystem::exists(folder + name); }

    unsigned int Mode(const std::string& name) const {
        struct stat st {};
        // The mask drops the file type bits. A missing file gives all bits set, which equals no
        // real mode.
        return stat((folder + name).c_str(), &st) == 0 ? (st.st_mode & 07777) : ~0u;
    }

    static std::string Get(const char* section, const char* key, const char* file = "gantry.ini") {
        char buffer[1024];
        // The default text tells an absent key from one stored empty.
        GetPrivateProfileStringA(section, key, "<missing>", buffer, sizeof buffer, file);
        return buffer;
    }

    static void Set(const char* section, const char* key, const std::string& value, const char* file = "gantry.ini") {
        ASSERT_NE(WritePrivateProfileStringA(section, key, value.c_str(), file), 0);
    }

    winapi::ScriptedPrompt prompt;
    winapi::PromptService* previousPrompt = nullptr;
    std::string root;
    std::string folder;
    bool hadXdg = false;
    std::string oldXdg;
};
