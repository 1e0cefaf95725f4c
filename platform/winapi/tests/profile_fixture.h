// A settings folder of its own for each test: XDG_CONFIG_HOME points to a
// fresh temporary folder, so that bare profile names land in
// <temp>/gantry/.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "winapi/profile.h"

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "winapi-profile-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        const char* old = std::getenv("XDG_CONFIG_HOME");
        hadXdg = old != nullptr;
        if (hadXdg) oldXdg = old;
        setenv("XDG_CONFIG_HOME", root.c_str(), 1);
        folder = root + "/gantry/";
    }

    void TearDown() override {
        winapi::SetProfileCommitHook(nullptr);
        if (hadXdg) setenv("XDG_CONFIG_HOME", oldXdg.c_str(), 1);
        else unsetenv("XDG_CONFIG_HOME");
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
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

    std::string root;
    std::string folder;
    bool hadXdg = false;
    std::string oldXdg;
};
