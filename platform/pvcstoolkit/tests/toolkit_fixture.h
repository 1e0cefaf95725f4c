// A temporary project for the toolkit: an archive folder, a configuration
// with a user file where "alice" is enrolled, and alice logged in.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "pvcstoolkit/config_file.h"
#include "pvcstoolkit/pvcstoolkit.h"
#include "tests/support/scratch_folder.h"

inline constexpr const char* kAlicePassword = "correct horse";

class ToolkitTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch.Made());
        root = scratch.root();
        archives = root + "/archives";
        work = root + "/work";
        std::filesystem::create_directories(archives);
        std::filesystem::create_directories(work);
        Write(root + "/project.cfg", "# test project\nVCSDIR = " + archives +
                                         "\nLOGIN = VLOGIN,HOST\nUSERFILE = users\nSUPERUSER = alice\n");
        std::string reason;
        ASSERT_TRUE(pvcstk::SetPassword(root + "/users", "alice", kAlicePassword, reason)) << reason;
        ASSERT_EQ(PvcsQueryConfiguration((root + "/project.cfg").c_str(), &config, sizeof config, 8), 0);
        ASSERT_EQ(PvcsLogin("alice", kAlicePassword, 0), 0);
    }

    void TearDown() override { PvcsCloseAll(); }

    static void Write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // A workfile with `text`, its new archive, and a first revision.
    std::string NewArchive(const std::string& name, const std::string& text, const char* label = nullptr) {
        const std::string workfile = work + "/" + name;
        Write(workfile, text);
        EXPECT_EQ(PvcsCreateArchive(archives.c_str(), workfile.c_str(), "an archive", 0, 0, kPvcsCreateKeep),
                  0);
        const std::string path = archives + "/" + name + ",v";
        intptr_t handle = kPvcsNoHandle;
        EXPECT_EQ(PvcsOpenArchive(path.c_str(), nullptr, 0, nullptr, 0, 2, &handle), 0);
        EXPECT_EQ(PvcsPutRevision(handle, 0, 0, workfile.c_str(), nullptr, "first", "", label, 0, 0, 0, 0x91),
                  0);
        PvcsCloseArchive(handle);
        return path;
    }

    // A further revision after the tip, locked first.
    int32_t AddRevision(const std::string& path, const std::string& text, const char* label = nullptr) {
        const std::string workfile = work + "/next";
        Write(workfile, text);
        intptr_t handle = kPvcsNoHandle;
        if (int32_t code = PvcsOpenArchive(path.c_str(), nullptr, 0, nullptr, 0, 2, &handle)) return code;
        PvcsArchiveInfo info;
        PvcsGetArchiveInfo(handle, nullptr, &info, sizeof info);
        int32_t code = PvcsLockRevisionGroup(handle, nullptr, info.headRevision, 0, 0, 2);
        if (code == 0) {
            code = PvcsPutRevision(handle, 0, 0, workfile.c_str(), info.headRevision, "next", "", label, 0, 0,
                                   0, 0x91);
        }
        PvcsCloseArchive(handle);
        return code;
    }

    static std::string Tip(const std::string& path) {
        PvcsArchiveInfo info;
        if (PvcsGetArchiveInfo(kPvcsNoHandle, path.c_str(), &info, sizeof info) != 0) return "<error>";
        return info.headRevision;
    }

    PvcsConfiguration config{};
    testsupport::ScratchFolder scratch{"pvcstk-test"};
    std::string root, archives, work;
};
