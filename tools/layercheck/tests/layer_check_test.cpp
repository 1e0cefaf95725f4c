// The layering check over small trees written into a scratch folder, and
// the project's own floors file.
#include "tools/layercheck/layer_check.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/scratch_folder.h"
#include "tools/layercheck/floor_map.h"

namespace fs = std::filesystem;

namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

const char kFloors[] =
    "# floors of the fixture trees\n"
    "1   top\n"
    "2   mid      # beside side\n"
    "2   side\n"
    "3   base\n"
    "3   base/*\n"
    "4.1 low/a\n"
    "4.2 low/b\n"
    "independent mid side\n"
    "skip build\n";

class LayerCheckTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test writes below an unset
    // root_.
    void SetUp() override {
        ASSERT_TRUE(scratch_.Made());
        root_ = scratch_.root();
    }

    // Creates the parent folders first because ofstream does not. The stream is a temporary,
    // closed at the end of its statement, so the text is on disk before Run reads it. An existing
    // file is overwritten.
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path) << text;
    }

    // Writes the tree and the floors file, runs the check, returns its code.
    int Check(const Files& files, const std::string& floors, std::vector<fs::path> includeDirs = {"."}) {
        // Adds to what the scratch folder already holds; a test that checks several trees must
        // empty it in between.
        for (const auto& [path, text] : files) Write(path, text);
        Write("floors.txt", floors);
        std::ostringstream out;
        const int code = layercheck::Run({root_, root_ / "floors.txt", std::move(includeDirs)}, out);
        output_ = out.str();
        return code;
    }

    testsupport::ScratchFolder scratch_{"layercheck"};
    fs::path root_;
    std::string output_;
};

// `output` is compared whole, so a case fixes the order of the lines and the closing count as
// well. An empty `output` means that a clean tree prints nothing, not even the count.
struct TreeCase {
    const char* name;
    Files files;
    int code;
    std::string output;
};

const TreeCase kTreeCases[] = {
    {"clean: down, beside in the same folder, system and missing headers",
     {{"top/app.cpp", "#include \"mid/view.h\"\n#include <vector>\n#include \"generated/parser.tab.h\"\n"},
      {"mid/view.h", "#pragma once\n#include \"base/util.h\"\n"},
      {"mid/view.cpp", "#include \"view.h\"\n  #  include \"base/x/part.h\"\n"},
      {"base/util.h", "#include <string>\n"},
      {"base/x/part.h", "// #include \"top/app.h\" is only a comment here\n"},
      {"low/a/a.h", "#include \"low/b/b.h\"\n"},
      {"low/b/b.h", ""}},
     0,
     ""},
    {"upward include, named by file and line",
     {{"mid/view.h", "#pragma once\n"}, {"base/util.h", "#pragma once\n#include \"mid/view.h\"\n"}},
     1,
     "base/util.h:2: includes mid/view.h (mid, floor 2) from floor 3\n"
     "1 upward, 0 across, 0 folder cycles, 0 files on no floor (2 files read)\n"},
    {"a dotted floor stands above the next one",
     {{"low/b/b.h", "#include \"low/a/a.h\"\n"}, {"low/a/a.h", ""}},
     1,
     "low/b/b.h:1: includes low/a/a.h (low/a, floor 4.1) from floor 4.2\n"
     "1 upward, 0 across, 0 folder cycles, 0 files on no floor (2 files read)\n"},
    {"include across independent folders of one floor",
     {{"mid/view.cpp", "#include \"side/panel.h\"\n"}, {"side/panel.h", ""}},
     1,
     "mid/view.cpp:1: includes side/panel.h across independent folders mid and side\n"
     "0 upward, 1 across, 0 folder cycles, 0 files on no floor (2 files read)\n"},
    {"folder cycle on one floor, each step named",
     {{"base/x/a.h", "#include \"base/y/b.h\"\n"},
      {"base/y/b.h", "\n#include \"base/z/c.h\"\n"},
      {"base/z/c.h", "#include \"base/x/a.h\"\n"}},
     1,
     "folder cycle: base/x -> base/y -> base/z -> base/x\n"
     "  base/x/a.h:1: base/x -> base/y\n"
     "  base/y/b.h:2: base/y -> base/z\n"
     "  base/z/c.h:1: base/z -> base/x\n"
     "0 upward, 0 across, 1 folder cycles, 0 files on no floor (3 files read)\n"},
    {"file on no floor",
     {{"top/app.cpp", "#include \"stray/odd.h\"\n"}, {"stray/odd.h", ""}},
     1,
     "stray/odd.h: not on any floor\n"
     "0 upward, 0 across, 0 folder cycles, 1 files on no floor (2 files read)\n"},
    {"tests, benchmarks, hidden and skipped folders are not read",
     {{"base/util.h", ""},
      {"base/tests/util_test.cpp", "#include \"top/app.h\"\n"},
      {"bench/base/util_bench.cpp", "#include \"top/app.h\"\n"},
      {"build/gen/parser.cpp", "#include \"top/app.h\"\n"},
      {".cache/x.cpp", "#include \"top/app.h\"\n"},
      {"top/app.h", ""}},
     0,
     ""},
};

// Emptying comes before Check, or the faults of one tree would show up in the next one's output.
// EXPECT lets the remaining cases run after a mismatch, and the trace names the case that failed.
TEST_F(LayerCheckTest, ReportsEachFaultOfATree) {
    for (const TreeCase& c : kTreeCases) {
        SCOPED_TRACE(c.name);
        scratch_.Empty();  // each tree on its own
        EXPECT_EQ(Check(c.files, kFloors), c.code);
        EXPECT_EQ(output_, c.output);
    }
}

TEST_F(LayerCheckTest, ResolvesBesideTheFileFirstThenUnderEachIncludeFolder) {
    // "view.h" from base/x/ is its neighbour, not mid/view.h under the
    // include folder mid; "x/part.h" is found under the include folder base.
    const Files files = {{"base/x/part.cpp", "#include \"view.h\"\n"},
                         {"base/x/view.h", ""},
                         {"mid/view.h", ""},
                         {"top/app.cpp", "#include \"x/part.h\"\n"},
                         {"base/x/part.h", "#include \"top/app.h\"\n"},
                         {"top/app.h", ""}};
    // `mid` stands first in the list on purpose: if the list were searched before the file's own
    // folder, "view.h" would lead to mid/view.h and the count would be 2 upward.
    EXPECT_EQ(Check(files, kFloors, {"mid", "base", "."}), 1);
    // One include can count twice: base/x to top goes up from floor 3 to floor 1, and with the
    // include from top to base/x it also closes a circle.
    EXPECT_EQ(output_,
              "base/x/part.h:1: includes top/app.h (top, floor 1) from floor 3\n"
              "folder cycle: base/x -> top -> base/x\n"
              "  base/x/part.h:1: base/x -> top\n"
              "  top/app.cpp:1: top -> base/x\n"
              "1 upward, 0 across, 1 folder cycles, 0 files on no floor (6 files read)\n");
}

TEST_F(LayerCheckTest, FindsIncludesWrittenFromTheRootWithoutAnIncludeFolder) {
    // No include folder given: an upward include written from the root is
    // still found, so that a short folder list cannot pass a faulty tree.
    const Files files = {{"base/util.h", "#include \"mid/view.h\"\n"}, {"mid/view.h", ""}};
    // The explicit {} replaces Check's default of ".", so the root is searched only because
    // ReadSources adds it. Without that, "mid/view.h" would be looked up beside base/util.h alone,
    // stay unresolved and give code 0.
    EXPECT_EQ(Check(files, kFloors, {}), 1);
    EXPECT_EQ(output_,
              "base/util.h:1: includes mid/view.h (mid, floor 2) from floor 3\n"
              "1 upward, 0 across, 0 folder cycles, 0 files on no floor (2 files read)\n");
}

TEST_F(LayerCheckTest, RefusesABadFloorsFileNamingTheLine) {
    // Each text breaks one rule, and the expected line number is that of the offending line.
    // "top/" counts as the folder "top" already declared, though the message keeps the spelling
    // with the slash.
    const std::pair<const char*, const char*> cases[] = {
        {"1 top\nfirst top\n", "floors.txt:2: bad floor 'first' (1, 2, 3.1, ...)"},
        {"0 top\n", "floors.txt:1: bad floor '0' (1, 2, 3.1, ...)"},
        {"3. top\n", "floors.txt:1: bad floor '3.' (1, 2, 3.1, ...)"},
        {"1 top\n2 top/\n", "floors.txt:2: top/ is declared twice"},
        {"1 ../top\n", "floors.txt:1: bad folder '../top'"},
        {"1 /top\n", "floors.txt:1: bad folder '/top'"},
        {"1 top mid\n", "floors.txt:1: expected '<floor> <folder>', found '1 top mid'"},
        {"independent top\n", "floors.txt:1: independent needs two folders"},
        {"independent top base/*\n", "floors.txt:1: bad folder in 'independent top base/*' (no *)"},
        {"skip\n", "floors.txt:1: skip needs one folder"},
    };
    // No emptying is needed here: the tree has no sources, and each round overwrites floors.txt.
    for (const auto& [floors, error] : cases) {
        SCOPED_TRACE(floors);
        EXPECT_EQ(Check({}, floors), 2);
        // The message starts with the floors path as it was passed to Run, hence the scratch root
        // in front.
        EXPECT_EQ(output_, root_.string() + "/" + error + "\n");
    }
}

TEST(FloorMapTest, PlacesAFolderOnItsMostSpecificLine) {
    std::string error;
    auto map = layercheck::FloorMap::Parse("1 app\n2 app/*\n3 app/core\n4 libs/*/inner\n", "f", error);
    // ASSERT rather than EXPECT, since the loop below dereferences map.
    ASSERT_TRUE(map) << error;
    const std::pair<const char*, const char*> cases[] = {
        {"app", "app 1"},
        {"app/frame", "app/frame 2"},
        {"app/frame/qt", "app/frame 2"},
        {"app/core/deep", "app/core 3"},
        {"libs/tree/inner/x", "libs/tree/inner 4"},
        {"libs/tree", ""},
        {"", ""},
    };
    for (const auto& [folder, placed] : cases) {
        // No placement is turned into "", so the table can expect it like any other result.
        auto placement = map->Place(folder);
        EXPECT_EQ(placement ? placement->folder + " " + placement->floor.text : "", placed) << folder;
    }
}

// The project's floors file reads cleanly and docs/ARCHITECTURE.md shows it
// as it stands.
TEST(ProjectFloorsTest, ParsesAndIsShownInTheArchitecturePage) {
    // GANTRY_SOURCE_DIR has to be defined at compile time as the path of the source tree; both
    // files are read from there and not from the scratch folder.
    const fs::path source = GANTRY_SOURCE_DIR;
    std::string error;
    ASSERT_TRUE(layercheck::FloorMap::Load(source / "tools/layercheck/floors.txt", error)) << error;

    auto read = [](const fs::path& path) {
        std::ostringstream text;
        text << std::ifstream(path).rdbuf();
        return text.str();
    };
    const std::string floors = read(source / "tools/layercheck/floors.txt");
    const std::string page = read(source / "docs/ARCHITECTURE.md");
    // The comparison is exact, comments and spacing included, so a change to floors.txt needs the
    // same change in the page. The closing fence follows the text directly, so floors.txt must end
    // with a newline for the fence to stand on its own line.
    EXPECT_NE(page.find("```\n" + floors + "```\n"), std::string::npos)
        << "docs/ARCHITECTURE.md should show tools/layercheck/floors.txt in a fenced block, unchanged";
}

}  // namespace
