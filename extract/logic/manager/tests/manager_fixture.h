// A profile manager over a scratch folder: scripted boxes and dialogs, a
// details host that may edit, and a recording extraction run.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "extract/logic/manager/manager_dialogs_logic.h"
#include "extract/logic/manager/profile_manager.h"
#include "foundation/profiles/tests/profile_test_support.h"

namespace managertest {

// Records the calls of a run, as words.
class RecordingRun : public ProfileExtractionRun {
public:
    // The whole path is recorded here, while LoadProfile keeps just the file name. Setting
    // xrefOpens to false plays a cross-reference file that can't be opened.
    bool BeginXrefFile(const std::string& path) override {
        calls.push_back("xref " + path);
        return xrefOpens;
    }
    bool LoadProfile(const std::string& path) override {
        // "/tmp/x/a.rpf" is recorded as "load a.rpf". Without a slash rfind gives npos, and npos +
        // 1 wraps to 0, so the whole name is kept.
        calls.push_back("load " + path.substr(path.rfind('/') + 1));
        return true;
    }
    void SetInlineXrefConstraints(bool on) override { calls.push_back(on ? "inline on" : "inline off"); }
    // The answer is left as the caller set it, and the call never fails.
    bool WriteFileBanners(int32_t&) override {
        calls.push_back("banners");
        return true;
    }
    void Run() override { calls.push_back("run"); }
    void AppendXrefConstraints() override { calls.push_back("append"); }
    void ReportXrefFile() override { calls.push_back("report"); }

    bool xrefOpens = true;
    std::vector<std::string> calls;
};

// The details dialog: recorded, and when asked, a new description.
class EditingHost : public profiletest::RecordingHost {
public:
    // The base class runs first, so it records the details as they were passed in, before the new
    // description replaces the old one. The edit is made only when the dialog is accepted and not
    // read-only; an empty newDescription means no edit.
    bool ShowDetails(ProfileDetails& details, bool readOnly) override {
        const bool ok = RecordingHost::ShowDetails(details, readOnly);
        if (ok && !readOnly && !newDescription.empty()) details.description = newDescription;
        return ok;
    }
    std::string newDescription;
};

class ManagerTest : public profiletest::ProfileTest, public ProfileManagerHost {
protected:
    // The profile host is a global setting, so the former one is kept. `details` is a member and
    // already built when its address is passed on here.
    ManagerTest() { previous_ = SetProfileHost(&details); }
    // Put back before the members are destroyed, so the global setting never points to a dead
    // host.
    ~ManagerTest() override { SetProfileHost(previous_); }

    // An empty renameTo plays a cancelled dialog; importInto does the same for the import.
    bool RunRename(RenameProfileForm& form) override {
        if (renameTo.empty()) return false;
        form.newName = renameTo;
        return true;
    }
    bool RunImport(ProfileImportForm& form) override {
        // Copied before the cancel check, so a test can see the offered lines even when the import
        // is called off.
        importedLines = form.lines;
        if (importInto.empty()) return false;
        form.fileName = importInto;
        form.kind = importKind;
        return true;
    }
    // The same run is returned each time and stays with the fixture, so the calls of several runs
    // add up in one list.
    ProfileExtractionRun* OpenExtractionRun() override {
        ++opened;
        return &run;
    }
    void CloseManager() override { ++closed; }

    // A valid profile in the folder: a selected table, its description and
    // default file options unless `withFileOptions` is false.
    std::string SaveProfile(const std::string& name, const std::string& database,
                            const std::string& description = "first line\r\nsecond",
                            bool withFileOptions = true, const std::string& folderRoot = "") {
        CReleaseProfile p;
        p.database = database;
        p.date = "Dec 29, 2026";
        p.description = description;
        p.includeFileOptions = withFileOptions ? 1 : 0;
        p.GetSelection().GetKindList(ObjectKind::Table)->AddObject("titles", "dbo", 820000000, 1);
        // The state is derived from the list, so the table has to be added first.
        p.GetSelection().UpdateKindState(ObjectKind::Table, CObjectSelection::kDerive);
        const std::string path = (folderRoot.empty() ? folder.root() : folderRoot) + "/" + name;
        EXPECT_EQ(p.Save(path), 1);
        // Boxes from the save are dropped, leaving only those of the code under test.
        prompt.Clear();
        return path;
    }

    std::string Mask() const { return folder.root() + "/*.rpf"; }

    // The list is filled here, so a test saves its profiles before it calls this.
    ProfileManager Manager() {
        ProfileManager m(*this, folder.root() + "/");
        m.FillProfileList();
        return m;
    }

    // Gives -1 when the name isn't listed, so a result must be checked before it is used as an
    // index.
    int Index(const ProfileManager& m, const std::string& name) const {
        for (std::size_t i = 0; i < m.Lines().size(); ++i) {
            if (m.Lines()[i].fileName == name) return static_cast<int>(i);
        }
        return -1;
    }

    EditingHost details;
    RecordingRun run;
    std::string renameTo;
    std::string importInto;
    int32_t importKind = ObjectKind::Procedure;
    std::vector<std::string> importedLines;
    int opened = 0;
    int closed = 0;

private:
    ProfileHost* previous_ = nullptr;
};

}  // namespace managertest
