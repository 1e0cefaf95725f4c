// A settings folder of its own for each test (XDG_CONFIG_HOME points to a
// fresh temporary folder) and a scripted prompt that records message boxes.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "tests/support/scripted_prompt.h"
#include "winapi/profile.h"
#include "winapi/tests/temp_settings_folder.h"

// Gives each test a settings folder and a recording prompt of its own, so files and message boxes
// do not carry over between tests. SetUp puts both in place; TearDown puts the earlier prompt back
// and drops the folder. In between, the helpers reach the folder either as raw files or through
// the profile calls, which take a bare file name.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings = std::make_unique<TempSettingsFolder>("gantry-settings");
        ASSERT_TRUE(settings->Ok());
        root = settings->root;
        folder = settings->folder;
        previousPrompt = winapi::SetPromptService(&prompt);
    }

    void TearDown() override {
        // The prompt service must not be left pointing at `prompt`, a member that dies with the
        // test object.
        winapi::SetPromptService(previousPrompt);
        settings.reset();
    }

    void Put(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(folder);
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
        // A missing file gives ~0u, which no masked mode can equal, so a check for 0600 fails.
        return stat((folder + name).c_str(), &st) == 0 ? (st.st_mode & 07777) : ~0u;
    }

    static std::string Get(const char* section, const char* key, const char* file = "gantry.ini") {
        char buffer[1024];
        // The marker tells an absent key from one stored with an empty value.
        GetPrivateProfileStringA(section, key, "<missing>", buffer, sizeof buffer, file);
        return buffer;
    }

    static void Set(const char* section, const char* key, const std::string& value,
                    const char* file = "gantry.ini") {
        // A failure here ends only this helper; the calling test runs on.
        ASSERT_NE(WritePrivateProfileStringA(section, key, value.c_str(), file), 0);
    }

    winapi::ScriptedPrompt prompt;
    winapi::PromptService* previousPrompt = nullptr;
    std::unique_ptr<TempSettingsFolder> settings;
    std::string root;
    std::string folder;
};
