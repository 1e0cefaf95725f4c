// Reading and editing profile files: lookups, enumeration, integers, writes
// and what a rewrite keeps.
#include <cstring>
#include <vector>

#include "profile_fixture.h"
#include "winapi/lasterror.h"

namespace {

// Nearly every line exercises one parsing rule. ToolBar appears three times with different values,
// and the second [WINDOW SIZE] comes after another section, so that merging and first-wins can be
// told apart. Both the lookup test and the listing test depend on this text; a new key or section
// changes the expected lists there.
const char kSample[] =
    "; gantry settings\n"
    "orphan=before any section\n"
    "[Window Size]\n"
    "ToolBar=1\n"
    "  StatusBar  =   0   \n"
    "Geometry=\"0010 0010 0630 0470\"\n"
    "Quoted=' padded '\n"
    "Half=\"open\n"
    "Empty=\n"
    "just some text\n"
    "ToolBar=2\n"
    "[ preference settings ]\n"
    "DefaultFontName=Courier New\n"
    "[WINDOW SIZE]\n"
    "Late=yes\n"
    "ToolBar=3\n";

// The default "dflt" separates an absent key from one that is present but empty: Empty must read
// as "", while Missing must read as "dflt".
TEST_F(ProfileTest, LookupFollowsWindowsRules) {
    Put("gantry.ini", kSample);
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"Window Size", "ToolBar", "1"},                     // the first of duplicate keys
        {"window size", "TOOLBAR", "1"},                     // names ignore case
        {"Window Size", "StatusBar", "0"},                   // blanks around names and values go
        {"Window Size", "Geometry", "0010 0010 0630 0470"},  // matching quotes go
        {"Window Size", "Quoted", " padded "},
        {"Window Size", "Half", "\"open"},                          // a lone quote stays
        {"Window Size", "Empty", ""},                               // present but empty: not the default
        {"Window Size", "Late", "yes"},                             // a repeated section adds to the first
        {"Preference Settings", "DefaultFontName", "Courier New"},  // blanks inside the brackets go
        {"Window Size", "just some text", "dflt"},                  // a line without '=' is no key
        {"Window Size", "orphan", "dflt"},                          // keys before any section belong to none
        {"", "orphan", "dflt"},
        {"Missing", "ToolBar", "dflt"},
        {"Window Size", "Missing", "dflt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Get(c.section, c.key, "dflt"), c.expected) << c.section << "/" << c.key;
}

TEST_F(ProfileTest, BlanksAroundNamesInCallsAreIgnored) {
    std::string path = Put("gantry.ini", "[Window Size]\nToolBar=1\n");
    // Each spelling names the one existing entry: it is rewritten in place,
    // never doubled, and every spelling reads it back.
    const char* spellings[][2] = {{"Window Size", " ToolBar"},
                                  {" Window Size ", "ToolBar"},
                                  {"\tWindow Size", "ToolBar\t "},
                                  {"Window Size ", "  ToolBar  "}};
    // Starts at 2 because the file already holds 1. The four spellings then write 2, 3, 4 and 5,
    // so a write that missed the entry would show in the contents.
    int value = 2;
    for (const auto& s : spellings) {
        SCOPED_TRACE(std::string("[") + s[0] + "] '" + s[1] + "'");
        // Takes the number before it is increased, which is why the integer check below compares
        // with value - 1.
        const std::string text = std::to_string(value++);
        ASSERT_NE(WritePrivateProfileStringA(s[0], s[1], text.c_str(), "gantry.ini"), 0);
        EXPECT_EQ(Contents(path), "[Window Size]\nToolBar=" + text + "\n");
        for (const auto& r : spellings) EXPECT_EQ(Get(r[0], r[1], "dflt"), text) << r[0] << "/" << r[1];
        EXPECT_EQ(GetPrivateProfileIntA(s[0], s[1], -1, "gantry.ini"), value - 1);
    }
    // A new entry and a new section are written without the blanks.
    ASSERT_NE(WritePrivateProfileStringA(" Window Size", " StatusBar ", "0", "gantry.ini"), 0);
    ASSERT_NE(WritePrivateProfileStringA(" Global ", " time_out ", "30", "gantry.ini"), 0);
    // ToolBar holds 5, the last number of the loop. A new key goes to the end of its section, and
    // a new section is set off by an empty line.
    EXPECT_EQ(Contents(path), "[Window Size]\nToolBar=5\nStatusBar=0\n\n[Global]\ntime_out=30\n");
    char list[64];
    // A null key lists the section's keys. The count is 7 + 1 for ToolBar and 9 + 1 for StatusBar,
    // 18 in all; the extra NUL that ends the list is not counted.
    ASSERT_EQ(GetPrivateProfileStringA(" Window Size ", nullptr, nullptr, list, sizeof list, "gantry.ini"),
              18u);
    // The length is given on both sides because a string built from a plain char pointer would
    // stop at the first NUL.
    EXPECT_EQ(std::string(list, 18), std::string("ToolBar\0StatusBar\0", 18));
    // Deleting by a blank-padded name deletes the entry and the section.
    ASSERT_NE(WritePrivateProfileStringA("Window Size ", " ToolBar", nullptr, "gantry.ini"), 0);
    ASSERT_NE(WritePrivateProfileStringA("  Global", nullptr, nullptr, "gantry.ini"), 0);
    // The empty line stays: it was written before the [Global] header, so it belongs to the
    // section above and does not go with the deleted one.
    EXPECT_EQ(Contents(path), "[Window Size]\nStatusBar=0\n\n");
}

TEST_F(ProfileTest, MissingFileGivesTheDefault) {
    EXPECT_EQ(Get("Window Size", "ToolBar", "dflt  "), "dflt");  // trailing blanks of the default go
    // A null default counts as an empty one.
    EXPECT_EQ(Get("Window Size", "ToolBar", nullptr), "");
    EXPECT_EQ(GetPrivateProfileIntA("Window Size", "ToolBar", 7, "gantry.ini"), 7);
    // Reading must not create the file as a side effect.
    EXPECT_FALSE(Exists(folder + "gantry.ini"));
}

TEST_F(ProfileTest, ValueIsCutToTheBuffer) {
    Put("gantry.ini", "[s]\nk=abcdef\n");
    char buffer[8];
    // The filler makes a write past the stated size visible.
    std::memset(buffer, 'x', sizeof buffer);
    // A size of 4 leaves room for three characters and the NUL. The result counts the characters
    // copied, without the NUL.
    EXPECT_EQ(GetPrivateProfileStringA("s", "k", "", buffer, 4, "gantry.ini"), 3u);
    EXPECT_STREQ(buffer, "abc");
    // The first byte past the stated size must still be the filler.
    EXPECT_EQ(buffer[4], 'x');
    // With a size of 1 only the NUL fits, so the text is empty and the count is 0.
    EXPECT_EQ(GetPrivateProfileStringA("s", "k", "", buffer, 1, "gantry.ini"), 0u);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(GetPrivateProfileStringA("s", "k", "", nullptr, 8, "gantry.ini"), 0u);
    // The default is cut by the same rule as a value: four characters and the NUL in five bytes.
    EXPECT_EQ(GetPrivateProfileStringA("s", "none", "defaultvalue", buffer, 5, "gantry.ini"), 4u);
    EXPECT_STREQ(buffer, "defa");
}

// Splits a list in which each name ends in a NUL and an empty name ends the whole. Each step skips
// a name and its NUL. The buffer must hold that final extra NUL, or the loop would run on past the
// list; a buffer that starts with NUL gives no names.
std::vector<std::string> SplitList(const char* buffer) {
    std::vector<std::string> names;
    for (const char* p = buffer; *p != '\0'; p += std::strlen(p) + 1) names.emplace_back(p);
    return names;
}

TEST_F(ProfileTest, NullSectionOrKeyListsNames) {
    Put("gantry.ini", kSample);
    char buffer[256];
    uint32_t n = GetPrivateProfileStringA(nullptr, nullptr, "", buffer, sizeof buffer, "gantry.ini");
    // That is 11 + 1 + 19 + 1 = 32: the NUL after each name counts, the one that ends the list
    // does not.
    EXPECT_EQ(n, std::strlen("Window Size") + 1 + std::strlen("preference settings") + 1);
    // The later [WINDOW SIZE] is not listed again. A name appears as its first header spells it,
    // without the blanks inside the brackets.
    EXPECT_EQ(SplitList(buffer), (std::vector<std::string>{"Window Size", "preference settings"}));

    GetPrivateProfileStringA("window size", nullptr, "", buffer, sizeof buffer, "gantry.ini");
    // ToolBar is listed once despite its three lines, Late comes from the repeated section, and
    // the line without '=' is left out.
    EXPECT_EQ(SplitList(buffer), (std::vector<std::string>{"ToolBar", "StatusBar", "Geometry", "Quoted",
                                                           "Half", "Empty", "Late"}));

    // Cut: size-2 characters and two NULs.
    std::memset(buffer, 'x', sizeof buffer);
    // A size of 8 keeps six characters, which here happen to be the whole word "Window" out of
    // "Window Size".
    EXPECT_EQ(GetPrivateProfileStringA(nullptr, nullptr, "", buffer, 8, "gantry.ini"), 6u);
    EXPECT_EQ(std::string(buffer, 8), std::string("Window\0\0", 8));

    // The buffer still holds "Window" from the call before, so the two NULs checked below must
    // come from this one. Even an empty list ends in both.
    EXPECT_EQ(GetPrivateProfileStringA("Missing", nullptr, "", buffer, sizeof buffer, "gantry.ini"), 0u);
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(buffer[1], '\0');
}

TEST_F(ProfileTest, IntegersParseLikeWindows) {
    // The values cover sign, hexadecimal, trailing text, no digits and overflow: 12abc stops at
    // the first letter and gives 12, 0x1F is 31, and 4294967297 is 2^32 + 1, which wraps to 1 in
    // 32 bits.
    Put("gantry.ini",
        "[n]\nplain=12\nneg=-5\nhex= 0x1F\ntrail=12abc\nword=abc\nempty=\nplus=+8\nwide=4294967297\n");
    struct Case {
        const char* key;
        int32_t expected;
    } cases[] = {{"plain", 12}, {"neg", -5}, {"hex", 31}, {"trail", 12},  {"word", 0},
                 {"empty", 99}, {"plus", 8}, {"wide", 1}, {"missing", 99}};
    // The default 99 tells two cases apart: an empty or missing value gives the default, while a
    // value without digits, such as abc, gives 0.
    for (const Case& c : cases)
        EXPECT_EQ(GetPrivateProfileIntA("N", c.key, 99, "gantry.ini"), c.expected) << c.key;
}

TEST_F(ProfileTest, WritesCreateTheFolderAndReadBack) {
    // Nothing has called Put, so the settings folder does not exist yet and this write has to
    // create it.
    ASSERT_NE(WritePrivateProfileStringA("Connection Parameters", "ServerName", "DEMO", "gantry.ini"), 0);
    ASSERT_NE(WritePrivateProfileStringA("Connection Parameters", "UseSpecific", "1", "gantry.ini"), 0);
    ASSERT_NE(WritePrivateProfileStringA("Window Size", "ToolBar", "0", "gantry.ini"), 0);
    // Matches the existing entry despite the different case. Only the value changes; the file
    // keeps the spelling ServerName.
    ASSERT_NE(WritePrivateProfileStringA("connection parameters", "SERVERNAME", "PROD", "gantry.ini"), 0);
    // The created folder is open to its owner alone.
    EXPECT_EQ(Mode(root + "/gantry"), 0700u);
    EXPECT_EQ(Contents(folder + "gantry.ini"),
              "[Connection Parameters]\nServerName=PROD\nUseSpecific=1\n\n[Window Size]\nToolBar=0\n");
    EXPECT_EQ(Get("Connection Parameters", "ServerName"), "PROD");
    EXPECT_EQ(GetPrivateProfileIntA("Connection Parameters", "UseSpecific", 0, "gantry.ini"), 1);
}

TEST_F(ProfileTest, RewriteKeepsEverythingElseByteForByte) {
    const std::string before =
        "; kept comment\r\n"
        "[Window Size]\r\n"
        "ToolBar = 1\r\n"
        "unknown line\r\n"
        "; trailing comment of the section\r\n"
        "\r\n"
        "[Other]\r\n"
        "x=1";  // no line ending at the end
    std::string path = Put("gantry.ini", before);
    // Only the value is replaced, so the blanks around '=' survive and the line becomes "ToolBar =
    // 0".
    ASSERT_NE(WritePrivateProfileStringA("window size", "toolbar", "0", "gantry.ini"), 0);
    // A new key goes right after the section's last key line, ahead of the unknown line, the
    // comment and the empty line that follow.
    ASSERT_NE(WritePrivateProfileStringA("Window Size", "StatusBar", "1", "gantry.ini"), 0);
    // The last line has no ending, so it must be given one first; otherwise the result would be
    // "x=1y=2".
    ASSERT_NE(WritePrivateProfileStringA("Other", "y", "2", "gantry.ini"), 0);
    // The added lines, the separating empty one included, end in CR LF like the rest of the file.
    ASSERT_NE(WritePrivateProfileStringA("New", "z", "3", "gantry.ini"), 0);
    EXPECT_EQ(Contents(path),
              "; kept comment\r\n"
              "[Window Size]\r\n"
              "ToolBar = 0\r\n"
              "StatusBar=1\r\n"
              "unknown line\r\n"
              "; trailing comment of the section\r\n"
              "\r\n"
              "[Other]\r\n"
              "x=1\r\n"
              "y=2\r\n"
              "\r\n"
              "[New]\r\n"
              "z=3\r\n");
}

// A last line ending in a bare CR keeps its CR (part of its value) when a
// key or a section is added after it, in LF and in CR LF files.
TEST_F(ProfileTest, BareCrAtTheEndStaysInItsValue) {
    struct Case {
        const char* name;
        std::string before;
        const char* section;
        std::string after;
    };
    // In the first row the line "k=w\r" needs an ending before n=1 can follow. A bare LF would
    // join the CR into a CR LF ending, and the value would read back as "w". Adding CR LF gives
    // "w\r\r\n", from which the reader takes one CR LF and keeps "w\r". The new line itself still
    // ends as the file's other lines do.
    const Case cases[] = {
        {"key after it, LF file", "[S]\nk=w\r", "S", "[S]\nk=w\r\r\nn=1\n"},
        {"key after it, CR LF file", "[S]\r\nk=w\r", "S", "[S]\r\nk=w\r\r\nn=1\r\n"},
        {"new section after it", "[S]\nk=w\r", "T", "[S]\nk=w\r\r\n\n[T]\nn=1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = Put("gantry.ini", c.before);
        ASSERT_NE(WritePrivateProfileStringA(c.section, "n", "1", "gantry.ini"), 0);
        EXPECT_EQ(Contents(path), c.after);
        char value[16];
        // Two characters: the w and the CR that belongs to the value.
        ASSERT_EQ(GetPrivateProfileStringA("S", "k", "", value, sizeof value, "gantry.ini"), 2u);
        EXPECT_STREQ(value, "w\r");
    }
}

TEST_F(ProfileTest, NullValueDeletesTheKeyAndNullKeyTheSection) {
    std::string path =
        Put("gantry.ini", "[A]\nk=1\nkeep=2\nK=dup\n[B]\n; comment of B\nk=3\n[a]\nk=4\nother=5\n");
    // Removes k=1 and K=dup from [A] and k=4 from the repeated [a]. The k=3 of [B] is another
    // section's key and stays.
    ASSERT_NE(WritePrivateProfileStringA("a", "K", nullptr, "gantry.ini"), 0);
    // Every copy went: no older value shows through.
    EXPECT_EQ(Get("A", "k", "gone"), "gone");
    EXPECT_EQ(Contents(path), "[A]\nkeep=2\n[B]\n; comment of B\nk=3\n[a]\nother=5\n");

    // The whole section goes, from its header up to the next one, with the comment inside it.
    ASSERT_NE(WritePrivateProfileStringA("b", nullptr, nullptr, "gantry.ini"), 0);
    EXPECT_EQ(Contents(path), "[A]\nkeep=2\n[a]\nother=5\n");
    // Both [A] and [a] are removed, since they count as one section.
    ASSERT_NE(WritePrivateProfileStringA("A", nullptr, nullptr, "gantry.ini"), 0);
    EXPECT_EQ(Contents(path), "");

    // Deleting what is not there succeeds and creates nothing.
    EXPECT_NE(WritePrivateProfileStringA("X", "k", nullptr, "absent.ini"), 0);
    EXPECT_NE(WritePrivateProfileStringA("X", nullptr, nullptr, "absent.ini"), 0);
    EXPECT_FALSE(Exists(folder + "absent.ini"));
}

TEST_F(ProfileTest, TextsThatWouldChangeTheFileStructureAreRefused) {
    const std::string before = "[S]\nk=1\n";
    std::string path = Put("gantry.ini", before);
    // A line break would add lines of its own, '=' would move the point where key and value part,
    // ']' would end the header early, and a leading '[' or ';' would turn the key's line into a
    // header or a comment. The last row has a key but no section to put it in. "S\n" shows that a
    // line break is not trimmed away as a blank, and " [k" that the blank in front does not hide
    // the bracket.
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"S", "k", "1\n[Injected]\nx=1"},
        {"S", "k", "a\rb"},
        {"S", "k=v", "1"},
        {"S", "a\nb", "1"},
        {"S]x", "k", "1"},
        {"S\n", "k", "1"},
        {"S", " [k", "1"},
        {"S", ";k", "1"},
        {nullptr, "k", "1"},
    };
    for (const Case& c : cases) {
        // Reset in every round, so that an error left by the previous row cannot pass for this
        // one's.
        SetLastError(0);
        EXPECT_EQ(WritePrivateProfileStringA(c.section, c.key, c.value, "gantry.ini"), 0)
            << (c.key ? c.key : "");
        EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    }
    // Checked once after all the rows: no refused call may have touched the file.
    EXPECT_EQ(Contents(path), before);
}

TEST_F(ProfileTest, WinIniAndPathsResolve) {
    Put("win.ini", "[intl]\niDate=1\n[windows]\ndevice=,,,\n");
    // The calls without a file name use win.ini in the same settings folder, which is why Put can
    // prepare it and Get can read the result below.
    EXPECT_EQ(GetProfileIntA("Intl", "iDate", 0), 1);
    char buffer[80];
    EXPECT_EQ(GetProfileStringA("windows", "device", "", buffer, sizeof buffer), 3u);
    EXPECT_STREQ(buffer, ",,,");
    EXPECT_NE(WriteProfileStringA("intl", "sDate", "/"), 0);
    EXPECT_EQ(Get("intl", "sDate", "", "win.ini"), "/");

    EXPECT_EQ(winapi::SettingsFolder(), folder);
    EXPECT_EQ(winapi::ProfilePath("tx.ini"), folder + "tx.ini");
    EXPECT_EQ(winapi::ProfilePath("/etc/abs.ini"), "/etc/abs.ini");
    // Any slash makes the name a path, even a relative one; only bare names are placed in the
    // settings folder.
    EXPECT_EQ(winapi::ProfilePath("sub/rel.ini"), "sub/rel.ini");

    // An absolute path is used as it stands.
    std::string own = root + "/elsewhere.ini";
    ASSERT_NE(WritePrivateProfileStringA("Global", "time_out", "30", own.c_str()), 0);
    EXPECT_EQ(Contents(own), "[Global]\ntime_out=30\n");
    EXPECT_EQ(GetPrivateProfileIntA("global", "TIME_OUT", 0, own.c_str()), 30);
}

TEST(SettingsFolder, FallsBackToHomeWhenXdgIsNotAbsolute) {
    // Both values are copied before the first setenv, because a pointer from getenv may no longer
    // be valid after the environment changes.
    std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
    std::string savedXdg = oldXdg ? oldXdg : "";
    setenv("HOME", "/home/someone", 1);
    // An empty or relative XDG_CONFIG_HOME is ignored as if it were unset.
    for (const char* xdg : {"", "relative/config"}) {
        setenv("XDG_CONFIG_HOME", xdg, 1);
        EXPECT_EQ(winapi::SettingsFolder(), "/home/someone/.config/gantry/") << xdg;
    }
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(winapi::SettingsFolder(), "/home/someone/.config/gantry/");
    // The slash at the end must not be doubled when the folder name is added.
    setenv("XDG_CONFIG_HOME", "/x/conf/", 1);
    EXPECT_EQ(winapi::SettingsFolder(), "/x/conf/gantry/");
    setenv("HOME", oldHome.c_str(), 1);
    // The pointer serves only as a flag here: a variable that was unset is removed again rather
    // than left empty.
    if (oldXdg)
        setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
