// The product file list's count and copy passes over fixture trees.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <set>

#include "setup/core/file_ops.h"
#include "setup/core/install_passes.h"
#include "setup/core/wizard.h"
#include "setup_fixture.h"
#include "winapi/prompt.h"

namespace setup {
namespace {

using testing::RecordingProgress;
using testing::TempFolder;

// Answers each box from a queue of callbacks that may change the disk
// first; records "caption|text".
class ActingPrompt : public winapi::PromptService {
public:
    // Each callback runs at the moment its box is shown, so a case can repair the disk between a
    // failed try and the retry.
    std::deque<std::function<int()>> answers;
    std::vector<std::string> messages;

    int MessageBox(HWND, const std::string& text, const std::string& caption, unsigned int) override {
        messages.push_back(caption + "|" + text);
        // A box that no case planned for is still recorded, then answered with Cancel. The test
        // then fails on the number of messages instead of calling an empty function.
        if (answers.empty()) return IDCANCEL;
        std::function<int()> answer = answers.front();
        answers.pop_front();
        return answer();
    }
    std::string FileDialog(const winapi::FileDialogRequest&) override { return ""; }
    std::string ChooseDirectory(HWND, const std::string&, const std::string&) override { return ""; }
};

// Stands in for the system's loader. Libraries and programs share one set of missing names, so a
// case can take away both kinds at once; whatever is not in the set counts as present.
class FakeLoader : public LibraryLoader {
public:
    std::set<std::string> missing;
    std::vector<std::string> asked;
    bool Loads(const std::string& soname) override {
        asked.push_back(soname);
        return !missing.count(soname);
    }
    bool FindsProgram(const std::string& name) override { return !missing.count(name); }
};

// The order and the sizes carry the expected numbers of the tests below. All five sizes add up to
// 100 and the two Always entries to 70; a copy that fails at bin/gantry has two entries before it.
// The sizes are only declared: the files that Tree writes have other lengths.
std::vector<ProductEntry> FixtureList() {
    return {
        {"lib/liba.so", 10, false, Condition::Gantry, Handler::Copy},
        {kRuntimeCheckC, 0, false, Condition::Gantry, Handler::RuntimeCheck},
        {"bin/gantry", 20, true, Condition::Gantry, Handler::Copy},
        {"bin/removekit", 30, true, Condition::Always, Handler::Copy},
        {"overview/gy/doc.html", 40, false, Condition::Always, Handler::Copy},
    };
}

// A source folder like a mounted disk, an empty target and a place for the system's copy of
// removekit. temp comes first because the other members take their paths from it.
struct Tree {
    TempFolder temp;
    std::string source = temp.Folder("cd");
    std::string target = temp.Folder("tx_36");
    // This folder is not made here, so the copy pass has to make "home", ".local" and "bin" on its
    // own.
    std::string system = temp.path + "/home/.local/bin";
    InstallPlaces places{system, temp.path + "/receipt"};

    Tree() {
        for (const ProductEntry& e : FixtureList()) {
            // The run-time check has a path in the list but no file behind it.
            if (e.handler != Handler::Copy) continue;
            std::filesystem::create_directories(ParentOf(source + "/" + e.path));
            // The content names its own file, so a test can tell a new copy from an old one and
            // from a copy of the wrong source.
            TempFolder::Write(source + "/" + e.path, "new " + e.path);
            // Installed files are expected with 0755 or 0644, so a pass that carried over the mode
            // of the source would be noticed.
            chmod((source + "/" + e.path).c_str(), 0444);  // read-only media
        }
    }
    std::string Read(const std::string& path) const { return ReadWholeFile(path).value_or("<none>"); }
};

// Gives 0 when the file cannot be looked up, which matches neither mode the tests expect. The mask
// keeps the set-id and sticky bits, so one of those set by mistake shows as well.
unsigned ModeOf(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

TEST(CountPass, AddsEachEntryThatAppliesToTheStartingValues) {
    struct Case {
        bool gantry;
        int32_t steps;
        uint64_t bytes;
        int32_t wantSteps;
        uint64_t wantBytes;
    };
    // The last two rows start above zero, to show that the pass adds and does not reset: 3 steps
    // and 5 entries make 8, and 1000 and 100 bytes make 1100. Without gantry only removekit and
    // the document count, so 1 and 2 make 3, and 5 and 70 make 75.
    const Case cases[] = {
        {true, 0, 0, 5, 100},
        {false, 0, 0, 2, 70},
        {true, 3, 1000, 8, 1100},
        {false, 1, 5, 3, 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gantry);
        CSetupApp app;
        app.components.gantry = c.gantry;
        int32_t steps = c.steps;
        uint64_t bytes = c.bytes;
        CountEntries(FixtureList(), app, steps, bytes);
        EXPECT_EQ(steps, c.wantSteps);
        EXPECT_EQ(bytes, c.wantBytes);
    }
}

// One run of the whole pass: prepare changes the tree, the answers and the loader first, and the
// other fields say what must hold afterwards. steps counts finished entries, copied or not, so the
// run-time check is one of them.
struct CopyCase {
    const char* name;
    bool workstation;
    std::function<void(Tree&, ActingPrompt&, FakeLoader&)> prepare;
    bool complete;
    int steps;
    std::vector<std::string> installed;  // relative to the target, with the source's content
    std::vector<std::string> absent;     // relative to the target
    std::vector<std::string> messages;   // the start of each box's text
};

TEST(CopyPass, Table) {
    const std::string caption = std::string(kSetupCaption) + "|";
    const std::vector<std::string> all = {"lib/liba.so", "bin/gantry", "bin/removekit",
                                          "overview/gy/doc.html"};
    const CopyCase cases[] = {
        {"happy path over an older read-only copy",
         false,
         [](Tree& t, ActingPrompt&, FakeLoader&) {
             // The old copy is read-only, so an ordinary user could not open it for writing; the
             // pass has to replace it.
             std::filesystem::create_directories(t.target + "/bin");
             TempFolder::Write(t.target + "/bin/gantry", "old");
             chmod((t.target + "/bin/gantry").c_str(), 0444);
         },
         true,
         5,
         all,
         {},
         {}},
        {"missing source, then Yes once the file is there",
         false,
         [](Tree& t, ActingPrompt& p, FakeLoader&) {
             // The bytes are saved before the file goes, and the answer puts them back just before
             // it returns Yes. The retry then finds the source, and the entry still counts as one
             // step.
             const std::string file = t.source + "/bin/gantry";
             const std::string bytes = t.Read(file);
             std::filesystem::remove(file);
             p.answers.push_back([file, bytes] {
                 TempFolder::Write(file, bytes);
                 return IDYES;
             });
         },
         true,
         5,
         all,
         {},
         {"File bin/gantry could not be found. Please insert CD-Rom and retry"}},
        {"missing source, then No",
         false,
         [](Tree& t, ActingPrompt& p, FakeLoader&) {
             // The pass ends at the third entry, so only the library and the run-time check before
             // it are counted, and nothing after it is copied.
             std::filesystem::remove(t.source + "/bin/gantry");
             p.answers.push_back([] { return IDNO; });
         },
         false,
         2,
         {"lib/liba.so"},
         {"bin/gantry", "bin/removekit", "overview/gy/doc.html"},
         {"File bin/gantry could not be found. Please insert CD-Rom and retry"}},
        {"destination refused, then Cancel",
         false,
         [](Tree& t, ActingPrompt& p, FakeLoader&) {
             // A file cannot be renamed over a folder, and the folder inside keeps this one from
             // being removed as an empty one. bin/gantry is in neither list below, because the
             // folder still stands there at the end.
             std::filesystem::create_directories(t.target + "/bin/gantry/held");  // a folder in the way
             p.answers.push_back([] { return IDCANCEL; });
         },
         false,
         2,
         {"lib/liba.so"},
         {"bin/removekit", "overview/gy/doc.html"},
         {"/"}},
        {"destination refused, then OK once it is free",
         false,
         [](Tree& t, ActingPrompt& p, FakeLoader&) {
             // The same obstacle as above, but the answer clears it before it returns OK, so the
             // same entry is tried again and all five finish.
             const std::string folder = t.target + "/bin/gantry";
             std::filesystem::create_directories(folder + "/held");
             p.answers.push_back([folder] {
                 std::filesystem::remove_all(folder);
                 return IDOK;
             });
         },
         true,
         5,
         all,
         {},
         {"/"}},
        {"unusable target",
         false,
         [](Tree& t, ActingPrompt&, FakeLoader&) {
             // With a plain file in place of the target no entry can start, so the step count is 0
             // and the folder checks further down are left out.
             std::filesystem::remove_all(t.target);
             TempFolder::Write(t.target, "a file");
         },
         false,
         0,
         {},
         {},
         {"Not a directory"}},
        {"a missing run-time library is named and the copy goes on",
         false,
         [](Tree&, ActingPrompt&, FakeLoader& l) { l.missing = {"libsodium.so.23"}; },
         false,
         5,
         all,
         {},
         {"The library libsodium.so.23 is missing. Please install the Debian package libsodium23"}},
        {"workstation: only removekit",
         true,
         [](Tree&, ActingPrompt&, FakeLoader&) {},
         true,
         5,
         {"bin/removekit"},
         {"lib/liba.so", "bin/gantry", "overview/gy/doc.html", "install"},
         {}},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own tree, since the cases delete and block files that the next one
        // needs.
        Tree tree;
        ActingPrompt prompt;
        // Declared after the prompt, so the scope ends before the prompt it refers to is
        // destroyed.
        winapi::PromptScope scope(prompt);
        FakeLoader loader;
        c.prepare(tree, prompt, loader);

        CSetupApp app;
        app.installMode = c.workstation ? kModeWorkstation : kModeDistribution;
        app.components.gantry = true;
        app.sourceFolder = tree.source;
        app.setupFolder = tree.source;
        app.targetFolder = tree.target;
        std::vector<std::string> log;
        RecordingProgress progress(log);
        CCustomInstallPage page;
        page.progress = &progress;
        RunCopyPass(app, page, FixtureList(), tree.places, loader);

        // Not the same as having gone through the list: a missing run-time library gives all 5
        // steps and still leaves this false.
        EXPECT_EQ(app.installationComplete, c.complete);
        // A workstation also gets 5 steps although only removekit is copied, so entries that are
        // passed over move the progress too.
        EXPECT_EQ(std::count(log.begin(), log.end(), "step"), c.steps);
        EXPECT_EQ(std::count(log.begin(), log.end(), "cube"), c.steps);
        EXPECT_FALSE(app.restartNeeded);
        for (const std::string& path : c.installed) {
            SCOPED_TRACE(path);
            const std::string file = tree.target + "/" + path;
            EXPECT_EQ(tree.Read(file), "new " + path);
            const bool executable = path.rfind("bin/g", 0) == 0 || path == "bin/removekit";
            EXPECT_EQ(ModeOf(file), executable ? 0755u : 0644u);
            // The full path must be in the record of written files, not the path relative to the
            // target.
            EXPECT_NE(std::find(app.written.files.begin(), app.written.files.end(), file),
                      app.written.files.end());
        }
        for (const std::string& path : c.absent)
            EXPECT_FALSE(std::filesystem::exists(tree.target + "/" + path)) << path;
        const bool uninstallerCopied =
            std::find(c.installed.begin(), c.installed.end(), "bin/removekit") != c.installed.end();
        EXPECT_EQ(tree.Read(tree.system + "/removekit") == "new bin/removekit", uninstallerCopied);
        // These folders are also there in the cases that stop before overview/gy/doc.html, so they
        // do not depend on the copy of a file inside them.
        if (!c.workstation && c.steps > 0) {
            for (const char* folder : {"install", "overview", "overview/gy"})
                EXPECT_TRUE(std::filesystem::is_directory(tree.target + "/" + folder)) << folder;
        }
        // The loop below uses one index for both lists, so unequal lengths have to end the test
        // here.
        ASSERT_EQ(prompt.messages.size(), c.messages.size());
        for (std::size_t i = 0; i < c.messages.size(); ++i)
            EXPECT_EQ(prompt.messages[i].rfind(caption + c.messages[i], 0), 0u) << prompt.messages[i];
        // No temporary file is left beside a copy.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(tree.temp.path))
            EXPECT_EQ(entry.path().filename().string().find(".new-"), std::string::npos) << entry.path();
    }
}

// A program that has the old library open must keep reading the old bytes, so the copy has to put
// a new file under the name and not write into the existing one. CopyOneFile is called directly
// here, without the rest of the pass.
TEST(CopyPass, AFileHeldOpenKeepsItsOldContentAndInode) {
    Tree tree;
    ActingPrompt prompt;
    winapi::PromptScope scope(prompt);
    std::filesystem::create_directories(tree.target + "/lib");
    const std::string file = tree.target + "/lib/liba.so";
    TempFolder::Write(file, "old library");
    // The descriptor stays open until the checks are done. It keeps the old inode in use, so its
    // number cannot be given to the new file and make the two look the same.
    const int held = open(file.c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    struct stat before {};
    fstat(held, &before);

    CSetupApp app;
    app.components.gantry = true;
    app.sourceFolder = tree.source;
    app.targetFolder = tree.target;
    CCustomInstallPage page;
    CopyOneFile(app, page, FixtureList()[0], tree.places);

    struct stat after {};
    ASSERT_EQ(stat(file.c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino);
    char bytes[32] = {};
    // "old library" is 11 bytes long. At most 31 of the 32 bytes are read, so the last one stays
    // zero and ends the string for the comparison below.
    EXPECT_EQ(pread(held, bytes, sizeof bytes - 1, 0), 11);
    EXPECT_STREQ(bytes, "old library");
    close(held);
    EXPECT_EQ(tree.Read(file), "new lib/liba.so");
    EXPECT_EQ(page.goOn, 1);
}

// Wildcards, another case and a slash at the end find nothing, and with an empty folder the name
// is taken as a whole path. The last check shows that a folder, here ".", does not count as a
// file.
TEST(CopyPass, FindFileInFolderTakesTheNameAsItStands) {
    TempFolder temp;
    TempFolder::Write(temp.path + "/gantry", "x");
    EXPECT_TRUE(FindFileInFolder("gantry", temp.path));
    EXPECT_TRUE(FindFileInFolder(temp.path + "/gantry", ""));
    for (const char* name : {"gant*", "Gantry", "gantr?", "gantry/", ""})
        EXPECT_FALSE(FindFileInFolder(name, temp.path)) << name;
    EXPECT_FALSE(FindFileInFolder(".", temp.path));
}

TEST(RuntimeCheck, EachMissingLibraryIsNamedWithItsPackage) {
    struct Case {
        const char* check;
        std::set<std::string> missing;
        std::vector<std::string> messages;
    };
    // The messages follow the check's own order and not that of the set, which would put
    // libsqlite3 before libsybdb. ci, co and rlog come from one package and share one message,
    // with its wording fitted to one or several names. A check reports only its own needs: the Qt
    // one says nothing of a missing ci, and an unknown one reports nothing at all.
    const Case cases[] = {
        {kRuntimeCheckC, {}, {}},
        {kRuntimeCheckC,
         {"libsybdb.so.5", "libsqlite3.so.0"},
         {"The library libsybdb.so.5 is missing. Please install the Debian package libsybdb5 and run Setup "
          "again.",
          "The library libsqlite3.so.0 is missing. Please install the Debian package libsqlite3-0 and run "
          "Setup "
          "again."}},
        {kRuntimeCheckQt,
         {"libQt6PrintSupport.so.6"},
         {"The library libQt6PrintSupport.so.6 is missing. Please install the Debian package "
          "libqt6printsupport6 "
          "and run Setup again."}},
        {kRuntimeCheckC,
         {"co"},
         {"The program co is missing. Please install the Debian package rcs and run Setup again."}},
        {kRuntimeCheckC,
         {"ci", "co", "rlog", "libsodium.so.23"},
         {"The library libsodium.so.23 is missing. Please install the Debian package libsodium23 and run "
          "Setup "
          "again.",
          "The programs ci, co and rlog are missing. Please install the Debian package rcs and run Setup "
          "again."}},
        {kRuntimeCheckQt, {"ci"}, {}},
        {"runtime/unknown", {"libsybdb.so.5"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.check);
        ActingPrompt prompt;
        winapi::PromptScope scope(prompt);
        FakeLoader loader;
        loader.missing = c.missing;
        CSetupApp app;
        ReplaceSystemDll(app, c.check, loader);
        std::vector<std::string> want;
        // Here the whole text is compared, unlike in the copy table, which looks only at the start
        // of each message.
        for (const std::string& m : c.messages) want.push_back(std::string(kSetupCaption) + "|" + m);
        EXPECT_EQ(prompt.messages, want);
        EXPECT_EQ(app.installationComplete, c.messages.empty());
        EXPECT_FALSE(app.restartNeeded);
    }
}

// Uses the real system, so the names looked for are ones that a Linux system with glibc has
// anyway.
TEST(RuntimeCheck, TheRealLoaderFindsALibraryOfThisSystemAndNotAMadeUpOne) {
    DynamicLibraryLoader loader;
    EXPECT_TRUE(loader.Loads("libc.so.6"));
    EXPECT_FALSE(loader.Loads("libno-such-library-here.so.9"));
    EXPECT_TRUE(loader.FindsProgram("sh"));
    EXPECT_FALSE(loader.FindsProgram("no-such-program-here"));
}

// Setup records the folders it makes, and only those: a folder of the list,
// the folders made on the way to a copy, never a target or a folder that
// was there before.
TEST(CopyPass, RecordsExactlyTheFoldersItMakes) {
    Tree tree;
    ActingPrompt prompt;
    winapi::PromptScope scope(prompt);
    FakeLoader loader;
    // As this folder is there already, only "overview/gy" may be recorded; a removal must not take
    // the user's own folder.
    std::filesystem::create_directories(tree.target + "/overview");  // the user's before the install
    std::vector<ProductEntry> entries = FixtureList();
    // "share" itself is in no entry and is made on the way, so these two entries lead to three
    // recorded folders.
    entries.push_back({"share/sample", 0, true, Condition::Gantry, Handler::Folder});
    entries.push_back({"share/sample/empty", 0, true, Condition::Gantry, Handler::Folder});

    CSetupApp app;
    app.components.gantry = true;
    app.sourceFolder = tree.source;
    app.targetFolder = tree.target;
    CCustomInstallPage page;
    RunCopyPass(app, page, entries, tree.places, loader);

    EXPECT_TRUE(app.installationComplete);
    EXPECT_TRUE(std::filesystem::is_directory(tree.target + "/share/sample/empty"));
    std::vector<std::string> folders = app.written.folders;
    // Both lists are sorted, so the order of making is left open, while a folder recorded twice
    // still fails: "bin" receives two files and may appear once.
    std::sort(folders.begin(), folders.end());
    std::vector<std::string> want = {tree.target + "/install",
                                     tree.target + "/overview/gy",
                                     tree.target + "/lib",
                                     tree.target + "/bin",
                                     tree.temp.path + "/home",
                                     tree.temp.path + "/home/.local",
                                     tree.system,
                                     tree.target + "/share",
                                     tree.target + "/share/sample",
                                     tree.target + "/share/sample/empty"};
    std::sort(want.begin(), want.end());
    EXPECT_EQ(folders, want);
}

}  // namespace
}  // namespace setup
