// The menu group: file names, escaped texts, the files a desktop accepts,
// the items of a group and the existing groups.
#include "setup/core/menu_writer.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <map>

#include "setup/core/file_ops.h"
#include "setup/core/group_rules.h"
#include "setup_fixture.h"

namespace setup {
namespace {

using testing::TempFolder;

// Checks how a group name turns into file names, escaped desktop-entry text and menu files, and
// how the install mode, the components and the files on disk decide the items of a group. The text
// tests are tables of input and expected output. The tests that write build a TempFolder of their
// own and hand its folders to the code, so the real menus of the user stay untouched. A MenuWriter
// is used in order: CreateGroup, then AddProgram and AddDocument, while the paths it wrote collect
// in the WrittenPaths given to its constructor.
MenuPlaces PlacesIn(const TempFolder& temp) {
    return {temp.path + "/data", {temp.path + "/system-data"}, temp.path + "/config"};
}

// One name takes two routes. The slug becomes part of a file name, so ASCII letters are lowered,
// each run of other characters becomes one hyphen and none is left at the ends: "../../etc/passwd"
// gives "etc-passwd", which can't leave the folder. The text value keeps what the user typed and
// escapes it for the desktop entry.
TEST(MenuWriter, GroupNamesGiveSafeFileNamesAndEscapedTexts) {
    struct Case {
        std::string name;
        std::string slug;
        std::string nameValue;
    };
    // A name with no letter or digit, such as "..", falls back to "group". In the text value the
    // first leading blank becomes \s, because readers skip blanks after the equals sign; the
    // second blank and the trailing ones can stay. The byte FF isn't UTF-8 and becomes U+FFFD,
    // written EF BF BD.
    const Case cases[] = {
        {"Kelm Tessera 3.6", "kelm-tessera-3-6", "Kelm Tessera 3.6"},
        {"../../etc/passwd", "etc-passwd", "../../etc/passwd"},
        {"a/b", "a-b", "a/b"},
        {"..", "group", ".."},
        {"\"Quoted\", [bracketed] (x)", "quoted-bracketed-x", "\"Quoted\", [bracketed] (x)"},
        {"100% done", "100-done", "100% done"},
        {"  leading and trailing  ", "leading-and-trailing", "\\s leading and trailing  "},
        {"Caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC", "caf", "Caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC"},
        {"back\\slash\nnew line", "back-slash-new-line", "back\\\\slash\\nnew line"},
        {"bad \xFF byte", "bad-byte", "bad \xEF\xBF\xBD byte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MenuSlug(c.name), c.slug);
        EXPECT_EQ(DesktopStringValue(c.name), c.nameValue);
    }
}

// Two layers of escaping apply, one after the other. Inside the quotes a backslash goes before a
// quote, a dollar, a backtick and a backslash; then the string rule doubles each backslash. So one
// quote ends up with two backslashes before it, and one backslash ends up as four.
TEST(MenuWriter, ExecArgumentsAreQuotedAndEscaped) {
    struct Case {
        std::string argument;
        std::string exec;
    };
    // A percent sign is doubled, as %u alone would be a field code that the desktop replaces.
    // Blanks, the semicolon and the tilde need nothing beyond the quotes around the argument.
    const Case cases[] = {
        {"/opt/tx_36/bin/gantry", "\"/opt/tx_36/bin/gantry\""},
        {"/home/a b/bin/gantry", "\"/home/a b/bin/gantry\""},
        {"/x/\"q\"", "\"/x/\\\\\"q\\\\\"\""},
        {"/x/$HOME`id`", "\"/x/\\\\$HOME\\\\`id\\\\`\""},
        {"/x/back\\slash", "\"/x/back\\\\\\\\slash\""},
        {"/x/100%u", "\"/x/100%%u\""},
        {"/x/a;rm -rf ~", "\"/x/a;rm -rf ~\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        EXPECT_EQ(DesktopExecArgument(c.argument), c.exec);
    }
}

// True only if the tool ran, ended by itself and returned 0; a shell that can't start (-1) or an
// end by signal counts as not valid. The path stands in single quotes, so it must not hold one
// itself.
bool Validates(const std::string& file) {
    const std::string command = "desktop-file-validate --no-hints '" + file + "' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(MenuWriter, EveryFileWrittenIsAcceptedByTheDesktop) {
    // Without the tool Validates would be false for each file, so the test is skipped rather than
    // failed.
    if (std::system("command -v desktop-file-validate >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "desktop-file-validate is missing (package desktop-file-utils)";
    for (const std::string name :
         {"Kelm Tessera 3.6", "\"Odd\", [name] 100% $x `y` \\z", " Caf\xC3\xA9 \xFF"}) {
        SCOPED_TRACE(name);
        TempFolder temp;
        WrittenPaths written;
        MenuWriter writer(PlacesIn(temp), written);
        // The group has to exist before items are added, so a failure here ends the test.
        ASSERT_TRUE(writer.CreateGroup(name));
        EXPECT_TRUE(
            writer.AddProgram(temp.path + "/my \"tx\" $dir/bin/gantry", "Gantry",
                              temp.path + "/my \"tx\" $dir/share/icons/hicolor/scalable/apps/gantry.svg"));
        // Icon is a plain string value, not an Exec argument: the quotes and the dollar of the
        // path must appear unchanged. The newline in front ties the match to the start of a line,
        // and an unreadable file counts as no match.
        EXPECT_NE(ReadWholeFile(writer.ItemFile("Gantry"))
                      .value_or("")
                      .find("\nIcon=" + temp.path + "/my \"tx\" $dir/"),
                  std::string::npos);
        EXPECT_TRUE(writer.AddDocument(temp.path + "/100% docs/overview.html", "Overview " + name));
        // Four files are the directory file, the menu file, one program and one document. The
        // count is asserted because the next lines index the list.
        ASSERT_EQ(written.menuFiles.size(), 4u);
        EXPECT_EQ(written.menuFiles[0], writer.DirectoryFile());
        EXPECT_EQ(written.menuFiles[1], writer.MenuFile());
        for (const std::string& file : written.menuFiles) {
            EXPECT_EQ(file.find(temp.path + "/"), 0u);
            // The size test comes first because size() - 5 would wrap round on a shorter path and
            // compare would then throw.
            if (file.size() > 5 && file.compare(file.size() - 5, 5, ".menu") == 0)
                continue;  // not a desktop entry
            EXPECT_TRUE(Validates(file)) << file << "\n" << ReadWholeFile(file).value_or("");
        }
    }
}

TEST(MenuWriter, NothingWrittenMeansNoGroup) {
    TempFolder temp;
    // A plain file stands where a parent folder is needed, so creating the folders below it fails
    // whatever rights the user running the test has.
    TempFolder::Write(temp.path + "/file", "in the way");
    WrittenPaths written;
    MenuWriter writer({temp.path + "/file/data", {}, temp.path + "/file/config"}, written);
    EXPECT_FALSE(writer.CreateGroup("Kelm Tessera 3.6"));
    // The list must not name a file that was never written, since the receipt takes its menu
    // entries from it.
    EXPECT_TRUE(written.menuFiles.empty());
}

TEST(MenuWriter, ExistingGroupsAreTheNamesOfTheDirectoryFiles) {
    TempFolder temp;
    const MenuPlaces places = PlacesIn(temp);
    const std::string user = temp.Folder("data/desktop-directories");
    const std::string system = temp.Folder("system-data/desktop-directories");
    // The file holds the two characters \s, which must be read back as a blank: "Tools and more".
    TempFolder::Write(user + "/a.directory", "[Desktop Entry]\nType=Directory\nName=Tools\\sand more\n");
    // Two lines must be passed over here: the Name in a group other than [Desktop Entry], and the
    // translated Name[de].
    TempFolder::Write(user + "/b.directory",
                      "[Other]\nName=Hidden\n[Desktop Entry]\nName[de]=Werkzeug\nName=Office\n");
    TempFolder::Write(system + "/c.directory", "[Desktop Entry]\nName=Office\n");
    TempFolder::Write(system + "/d.txt", "[Desktop Entry]\nName=Not a directory file\n");
    // Office stands in the user's and in the system's folder but is listed once. The result is
    // sorted by name, and d.txt is ignored for its ending.
    EXPECT_EQ(ListExistingGroups(places), (std::vector<std::string>{"Office", "Tools and more"}));
}

TEST(MenuWriter, PlacesFollowTheEnvironmentAndRoot) {
    // Builds a stand-alone lookup in place of the real environment. The inner lambda holds its own
    // copy of the map, so it stays valid after env returns; an unset name gives an empty string.
    auto env = [](std::map<std::string, std::string> values) {
        return [values](const char* name) {
            const auto it = values.find(name);
            return it == values.end() ? std::string() : it->second;
        };
    };
    const MenuPlaces plain = MenuPlacesFor(false, env({{"HOME", "/home/u"}}));
    EXPECT_EQ(plain.dataHome, "/home/u/.local/share");
    EXPECT_EQ(plain.configHome, "/home/u/.config");
    EXPECT_EQ(plain.dataDirs, (std::vector<std::string>{"/usr/local/share", "/usr/share"}));
    // Relative values don't count, so the config folder falls back to the one under HOME. In the
    // list the empty and the relative part are dropped: "/s1::relative:/s2" leaves /s1 and /s2.
    const MenuPlaces set = MenuPlacesFor(false, env({{"HOME", "/home/u"},
                                                     {"XDG_DATA_HOME", "/d"},
                                                     {"XDG_CONFIG_HOME", "relative"},
                                                     {"XDG_DATA_DIRS", "/s1::relative:/s2"}}));
    EXPECT_EQ(set.dataHome, "/d");
    EXPECT_EQ(set.configHome, "/home/u/.config");
    EXPECT_EQ(set.dataDirs, (std::vector<std::string>{"/s1", "/s2"}));
    // For root the system folders win, even over an XDG_DATA_HOME that is set.
    const MenuPlaces root = MenuPlacesFor(true, env({{"HOME", "/root"}, {"XDG_DATA_HOME", "/d"}}));
    EXPECT_EQ(root.dataHome, "/usr/local/share");
    EXPECT_EQ(root.configHome, "/etc/xdg");
}

// An item needs both its component selected and its file present; the rows take away one or the
// other.
TEST(GroupItems, ByComponentsModeAndTheFilesThatExist) {
    struct Case {
        const char* name;
        bool workstation;
        ComponentFlags flags;
        std::vector<std::string> programs;   // files made in the program folder
        std::vector<std::string> documents;  // files made in the target folder
        std::vector<std::string> titles;
    };
    ComponentFlags gantry;
    gantry.gantry = true;
    ComponentFlags vault;
    vault.vaultkeeper = true;
    ComponentFlags all = ComponentFlagsFromMask(0xFFFFFFFF);
    // Titles follow the order of the table in the code, not that of the files: podsetup is made
    // before vaultkeeper in the fourth row, yet its title comes second. Either gantry or
    // vaultkeeper is enough to bring in podsetup.
    const Case cases[] = {
        {"gantry installed",
         false,
         gantry,
         {"gantry", "podsetup"},
         {"overview/gy/gantry-overview.html"},
         {"Gantry", "Server Side Install", "Overview Gantry"}},
        {"a file that is missing is left out", false, gantry, {}, {}, {}},
        {"a component not selected is left out", false, vault, {"gantry"}, {}, {}},
        {"server side install for vaultkeeper",
         false,
         vault,
         {"podsetup", "vaultkeeper"},
         {},
         {"Vaultkeeper", "Server Side Install"}},
        {"all, in the table's order",
         true,
         all,
         {"formwright", "gantry", "glimpse", "querysmith", "schemasmith", "tracelens", "vaultkeeper",
          "podsetup"},
         {"doc/gantry/gantrydoc.pdf", "overview/gy/gantry-overview.html"},
         {"Schemasmith", "Querysmith", "Vaultkeeper", "Tracelens", "Glimpse", "Gantry", "Server Side Install",
          "Formwright", "Overview Gantry", "Gantry documentation"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder temp;
        CSetupApp app;
        app.installMode = c.workstation ? kModeWorkstation : kModeDistribution;
        app.components = c.flags;
        app.targetFolder = temp.Folder("target");
        app.setupFolder = temp.Folder("network");
        // A workstation runs its programs from the setup folder, a distribution from the target.
        // Documents come from the target in both modes.
        const std::string programs = (c.workstation ? app.setupFolder : app.targetFolder) + "/bin";
        // The other folder holds every program, and must not be used.
        const std::string other = (c.workstation ? app.targetFolder : app.setupFolder) + "/bin";
        std::filesystem::create_directories(programs);
        std::filesystem::create_directories(other);
        for (const std::string& file : c.programs) TempFolder::Write(programs + "/" + file, "");
        // In the row with no program files, this gantry would give an item if the wrong folder
        // were searched.
        for (const char* file : {"gantry", "vaultkeeper", "podsetup"})
            TempFolder::Write(other + "/" + file, "");
        for (const std::string& file : c.documents) {
            std::filesystem::create_directories(ParentOf(app.targetFolder + "/" + file));
            TempFolder::Write(app.targetFolder + "/" + file, "");
        }
        std::vector<std::string> titles;
        for (const MenuItem& item : GroupItems(app)) {
            titles.push_back(item.title);
            // Looking backwards from position 0 can match only at the start, so this checks that
            // the path begins with the right folder.
            EXPECT_EQ(item.path.rfind(item.document ? app.targetFolder : programs, 0), 0u) << item.path;
        }
        EXPECT_EQ(titles, c.titles);
    }
}

// The limit counts characters, not bytes. Each wide character takes two bytes, so 63 of them are
// 126 bytes of the 140, and no character is split. A short name passes unchanged.
TEST(GroupItems, TheGroupNameIsCutTo63CharactersBeforeItIsUsed) {
    const std::string ascii(70, 'g');
    std::string wide;
    for (int i = 0; i < 70; ++i) wide += "\xC3\xA9";
    for (const std::string& field : {ascii, wide, std::string("short")}) {
        TempFolder temp;
        CSetupApp app;
        app.targetFolder = temp.Folder("target");
        // The writer records into the app's own list, as an install does.
        WrittenPaths& written = app.written;
        MenuWriter writer(PlacesIn(temp), written);
        ASSERT_TRUE(CreateGroupAndItems(app, field, writer));
        const std::string want = field == ascii  ? std::string(63, 'g')
                                 : field == wide ? wide.substr(0, 126)
                                                 : field;
        EXPECT_EQ(app.groupName, want);
        // The newline after the name proves that the written text ends at the cut too, not just
        // the copy in the app.
        EXPECT_NE(ReadWholeFile(writer.DirectoryFile()).value_or("").find("Name=" + want + "\n"),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace setup
