// Archives with chosen dates, labels and attributes, made by ci in a folder
// of the test's own and read through the real toolkit.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>

#include "foundation/settings/tests/settings_fixture.h"
#include "pvcs/revision_list.h"
#include "pvcstoolkit/config_file.h"
#include "pvcstoolkit/labels.h"
#include "pvcstoolkit/tool_runner.h"

// Creates RCS archives with the ci and rcs tools and opens them through the toolkit library,
// loaded at run time. Each Rev steers one round of MakeArchive: its date goes to ci, its label to
// rcs and its attribute through a toolkit handle. The attribute step needs the bound and logged-in
// toolkit, so a derived SetUp calls this one before it makes archives. Lister and Filter then give
// tests a ready revision lister and a filter over the archive folder.
struct Rev {
    std::string when;  // local "YYYY-MM-DD hh:mm:ss"
    std::string label;
    std::string attribute;  // value of "Release"; "-" for none
};

class ArchiveFixture : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        module_ = dlopen(GANTRY_REAL_TOOLKIT, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(module_, nullptr) << dlerror();
        ASSERT_EQ(BindToolkitEntries(module_, toolkit), "");
        archives = root + "/archives";
        std::filesystem::create_directories(archives);
        Put("project.cfg", "VCSDIR = " + archives + "\nLOGIN = VLOGIN\nUSERFILE = users\n");
        std::string reason;
        ASSERT_TRUE(pvcstk::SetPassword(folder + "users", "alice", "pw", reason));
        PvcsConfiguration config{};
        ASSERT_EQ(toolkit.PvcsQueryConfiguration((folder + "project.cfg").c_str(), &config, sizeof config, 8),
                  0);
        ASSERT_EQ(toolkit.PvcsLogin("alice", "pw", 0), 0);
        // The only definition, which is why MakeArchive passes PutValues a list of exactly one
        // value.
        attributes.Add("Release", false, false, "");
    }
    // gtest calls TearDown even after a fatal failure in SetUp, so the module may be null. The
    // archives are closed first, because the code that closes them is unloaded by dlclose.
    void TearDown() override {
        if (module_ != nullptr) {
            toolkit.PvcsCloseAll();
            dlclose(module_);
        }
        SettingsTest::TearDown();
    }

    // ci reads a date without a zone as UTC, so the local time is converted first. In a zone two
    // hours ahead, "2026-03-01 10:00:00" becomes "2026-03-01 08:00:00".
    static std::string Utc(const std::string& local) {
        std::tm tm{};
        strptime(local.c_str(), "%Y-%m-%d %H:%M:%S", &tm);
        // Lets mktime work out whether summer time applies on that date.
        tm.tm_isdst = -1;
        const std::time_t t = std::mktime(&tm);
        std::tm utc{};
        gmtime_r(&t, &utc);
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
        return text;
    }

    // Revisions 1.1, 1.2, ... of `workfile` in `dir`, oldest first; the
    // texts default to "revision <n>".
    void MakeArchive(const std::string& dir, const std::string& workfile, const std::vector<Rev>& revs,
                     const std::vector<std::string>& texts = {}) {
        std::filesystem::create_directories(dir);
        const std::string work = root + "/w/" + workfile;
        std::filesystem::create_directories(root + "/w");
        const std::string archive = dir + "/" + workfile + ",v";
        for (size_t i = 0; i < revs.size(); ++i) {
            // The temporary stream closes at the end of the statement, so the text is on disk
            // before ci reads it. Default texts count from 0: revision 1.1 holds "revision 0".
            std::ofstream(work, std::ios::binary)
                << (i < texts.size() ? texts[i] : "revision " + std::to_string(i) + "\n");
            // -f makes a revision even when the text has not changed, which keeps the numbers in
            // step with the index. -l keeps the workfile and a lock for the next round. ci refuses
            // a date earlier than the previous revision's, hence oldest first.
            const auto r = pvcstk::RunTool({"ci", "-q", "-f", "-l", "-d" + Utc(revs[i].when), "-mchange",
                                            "-t-description", work, archive},
                                           "alice");
            // A failed ASSERT leaves this method only; the calling test goes on.
            ASSERT_TRUE(r.Ok()) << r.err;
            const std::string number = "1." + std::to_string(i + 1);
            if (!revs[i].label.empty()) {
                // rcs -n fails if the symbol already names another revision, so a label can be
                // used once per archive.
                const auto n = pvcstk::RunTool(
                    {"rcs", "-q", "-n" + pvcstk::LabelToSymbol(revs[i].label) + ":" + number, archive},
                    "alice");
                ASSERT_TRUE(n.Ok()) << n.err;
            }
            // An empty string is written as a value; only "-" skips the attribute.
            if (revs[i].attribute != "-") {
                intptr_t handle = -1;
                ASSERT_EQ(toolkit.PvcsOpenArchive(archive.c_str(), nullptr, 0, nullptr, 0, 2, &handle), 0);
                EXPECT_TRUE(attributes.PutValues(toolkit, handle, number.c_str(), {revs[i].attribute}));
                toolkit.PvcsCloseArchive(handle);
            }
        }
    }

    // Both kinds of message land in `boxes`, without a mark of which it was. The callbacks hold
    // `this`, so the lister must not outlive the fixture.
    CRevisionLister Lister() {
        CRevisionLister::Ui ui;
        ui.information = [this](const std::string& t) { boxes.push_back(t); };
        ui.stop = [this](const std::string& t) { boxes.push_back(t); };
        return CRevisionLister(toolkit, attributes, false, ui);
    }

    CRevisionFilter Filter(int32_t mode) {
        CRevisionFilter f;
        f.archiveDirectories = archives;
        f.archiveMask = "*,v";
        f.revisionMode = mode;
        return f;
    }

    PvcsToolkitEntries toolkit;
    CRevisionAttributeSet attributes;
    std::string archives;
    std::vector<std::string> boxes;

private:
    void* module_ = nullptr;
};
