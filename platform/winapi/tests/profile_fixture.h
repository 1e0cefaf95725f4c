// A settings folder of its own for each test: XDG_CONFIG_HOME points to a
// fresh temporary folder, so that bare profile names land in
// <temp>/gantry/.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "temp_settings_folder.h"
#include "winapi/profile.h"

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings = std::make_unique<TempSettingsFolder>("winapi-profile");
        ASSERT_TRUE(settings->Ok());
        root = settings->root;
        folder = settings->folder;
    }

    void TearDown() override {
        winapi::SetProfileCommitHook(nullptr);
        settings.reset();
    }

    // Writes `text` as the profile file `name` of the settings folder.
    std::string Put(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(folder);
        std::string path = folder + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    static std::string Contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }

    static unsigned int Mode(const std::string& path) {
        struct stat st {};
        return stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : ~0u;
    }

    static std::string Get(const char* section, const char* key, const char* fallback = "",
                           const char* file = "gantry.ini") {
        char buffer[256];
        GetPrivateProfileStringA(section, key, fallback, buffer, sizeof buffer, file);
        return buffer;
    }

    std::unique_ptr<TempSettingsFolder> settings;
    std::string root;
    std::string folder;
};
