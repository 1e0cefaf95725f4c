// The product file list: its text, its checks and its generation from a
// staged tree; the path checks that setup and removekit share.
#include "setup/core/product_list.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "setup/core/file_ops.h"
#include "setup/core/removal.h"
#include "setup_fixture.h"

namespace setup {
namespace {

using testing::TempFolder;

// Checks the list of what the product ships, as entries, as text and as generated from a staged
// tree. GenerateProductList matches a manifest of shipped paths against the places it knows and
// returns the entries in install order, with the paths it could not place kept apart.
// FormatProductList turns entries into lines, and ParseProductList reads them back or refuses the
// whole list with an error that names the line. The generating tests write real files, because
// sizes and the executable bit are taken from the disk.
TEST(ProductList, TextRoundTrips) {
    // Between them the entries cover both handlers, both modes and a path with blanks.
    const std::vector<ProductEntry> entries = {
        {"lib/libwinapi.so", 1664176, false, Condition::Gantry, Handler::Copy},
        {kRuntimeCheckC, 0, false, Condition::Gantry, Handler::RuntimeCheck},
        {"bin/gantry", 13246456, true, Condition::Gantry, Handler::Copy},
        {"overview/gy/name with blanks.html", 904, false, Condition::Always, Handler::Copy},
    };
    const std::string text = FormatProductList(entries);
    // The path comes last on its line, so its blanks need no quoting. The 35 characters compared
    // end one short of the full path.
    EXPECT_EQ(text.substr(0, 35), "G copy 0644 1664176 lib/libwinapi.s");
    EXPECT_EQ(ParseProductList(text), entries);
}

TEST(ProductList, RejectsMalformedLinesAndPathsThatLeaveTheFolder) {
    // Each line departs from the valid form in one point, so a refusal can be traced to that
    // point.
    const char* const bad[] = {
        "G copy 0644 10",              // no path
        "X copy 0644 10 a",            // condition
        "G move 0644 10 a",            // handler
        "G copy 0600 10 a",            // mode
        "G copy 0644 -1 a",            // size
        "G copy 0644 10 /etc/passwd",  // absolute
        "G copy 0644 10 ../outside",   // up
        "G copy 0644 10 lib/../../x",  // up inside
        "G copy 0644 10 lib//x",       // empty part
        "G copy 0644 10 ./x",          // dot part
        "G copy 0644 10 bin/",         // trailing slash
    };
    for (const char* line : bad) {
        std::string error;
        EXPECT_FALSE(ParseProductList(std::string("A copy 0644 1 fine\n") + line + "\n", &error)) << line;
        EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
    }
}

// Three checks built on one rule: a path split at its slashes may hold no empty part, no "." and
// no "..". A leading slash makes an empty first part, so an absolute path isn't plain; the
// absolute check wants one slash and then a plain rest, which is why "/" and "//a" fail. The
// relative check refuses control bytes as well, while the absolute one accepts them.
TEST(PathParts, OnlyPlainNamesStayWhereTheyAreJoined) {
    struct Case {
        const char* path;
        bool plain, relative, absolute;
    };
    const Case cases[] = {
        {"lib/libwinapi.so", true, true, false},
        {"/opt/gantry/lib", false, false, true},
        {"...", true, true, false},  // a name, not a step up
        {".hidden/..x", true, true, false},
        {"bin/tab\tname", true, false, false},  // a control byte is refused in a list only
        {"/opt/tab\tname", false, false, true},
        {"", false, false, false},
        {"/", false, false, false},
        {"..", false, false, false},
        {"/..", false, false, false},
        {"a/./b", false, false, false},
        {"/a/../b", false, false, false},
        {"a//b", false, false, false},
        {"//a", false, false, false},
        {"a/", false, false, false},
        {"/a/", false, false, false},
    };
    for (const Case& c : cases) {
        const std::string path = c.path;
        EXPECT_EQ(HasPlainParts(path), c.plain) << c.path;
        EXPECT_EQ(IsSafeRelativePath(path), c.relative) << c.path;
        EXPECT_EQ(IsSafeAbsolutePath(path), c.absolute) << c.path;
    }
}

TEST(ProductList, GeneratedInTheFixedOrderWithMeasuredSizesAndItsOwnSize) {
    TempFolder temp;
    const std::string stage = temp.Folder("stage");
    // This order differs from the expected one, so the result can't just be the manifest copied
    // through.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"setupdesk", "setup program"},
        {"bin/gantry", "program"},
        {"lib/libwinapi.so", "winapi"},
        {"bin/removekit", "remover"},
        {"bin/gy36news.txt", "news"},
        {"share/gantry/demo/demo.catalogue", "demo"},
        {"overview/gy/gantry-overview.html", "doc"},
    };
    std::vector<std::string> manifest;
    for (const auto& [path, bytes] : files) {
        // For setupdesk, which has no slash, rfind gives npos and adding 1 wraps to 0; the part is
        // then empty and the stage itself is named.
        std::filesystem::create_directories(stage + "/" + path.substr(0, path.rfind('/') + 1));
        TempFolder::Write(stage + "/" + path, bytes);
        // The "./" must be dropped before the path is matched, as the entry is expected to be
        // plain "setupdesk".
        manifest.push_back(stage + "/" + (path == "setupdesk" ? "./" + path : path));
    }
    // The bit comes from the staged file, not from the bin folder: removekit lies there too and is
    // expected without it.
    chmod((stage + "/bin/gantry").c_str(), 0755);

    const GeneratedList list = GenerateProductList(manifest, stage);
    EXPECT_TRUE(list.unplaced.empty());
    std::vector<std::string> paths;
    for (const ProductEntry& e : list.entries) paths.push_back(e.path);
    // Three entries have no manifest line: the two runtime checks and files.lst, the list itself.
    EXPECT_EQ(paths,
              (std::vector<std::string>{"lib/libwinapi.so", kRuntimeCheckC, "bin/gy36news.txt", "bin/gantry",
                                        "share/gantry/demo/demo.catalogue", kRuntimeCheckQt, "files.lst",
                                        "setupdesk", "bin/removekit", "overview/gy/gantry-overview.html"}));
    for (const ProductEntry& e : list.entries) {
        SCOPED_TRACE(e.path);
        if (e.path == kProductListFileName) {
            // The list states its own length, and the digits of that number are part of the
            // length. The size has to be one that still fits after it is written in.
            EXPECT_EQ(e.bytes, FormatProductList(list.entries).size());
        } else if (e.handler == Handler::Copy) {
            EXPECT_EQ(e.bytes, std::filesystem::file_size(stage + "/" + e.path));
        }
        EXPECT_EQ(e.executable, e.path == "bin/gantry");
        // Setup itself, the remover, the list and the documents go in whatever was selected; the
        // rest depends on the gantry component.
        const bool always = e.path == "files.lst" || e.path == "setupdesk" || e.path == "bin/removekit" ||
                            e.path.rfind("overview/", 0) == 0;
        EXPECT_EQ(e.condition, always ? Condition::Always : Condition::Gantry);
    }
}

// A tree slot ships every folder of the tree, the empty ones too, each
// before what it holds, and every shipped file in it.
TEST(ProductList, ATreeShipsItsFoldersAndItsFiles) {
    TempFolder temp;
    const std::string stage = temp.Folder("stage");
    const std::string pvcs = stage + "/share/gantry/pvcs";
    // The folders master and bookshop stay empty and no manifest line names them, so they can be
    // found only by walking the stage.
    std::filesystem::create_directories(pvcs + "/archives/master");
    std::filesystem::create_directories(pvcs + "/work/bookshop");
    TempFolder::Write(pvcs + "/master.cfg", "cfg");
    TempFolder::Write(pvcs + "/archives/readme", "r");
    const GeneratedList list = GenerateProductList({pvcs + "/master.cfg", pvcs + "/archives/readme"}, stage);
    EXPECT_TRUE(list.unplaced.empty());
    std::vector<std::string> lines;
    // The prefix has no slash at its end, so the top folder of the tree is matched too.
    for (const ProductEntry& e : list.entries)
        if (e.path.rfind("share/gantry/pvcs", 0) == 0)
            lines.push_back((e.handler == Handler::Folder ? "folder " : "file ") + e.path);
    // The order is by path within each folder, going down before going on: archives with its
    // content, then master.cfg, then work. A folder therefore exists before something is put into
    // it.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "folder share/gantry/pvcs", "folder share/gantry/pvcs/archives",
                         "folder share/gantry/pvcs/archives/master", "file share/gantry/pvcs/archives/readme",
                         "file share/gantry/pvcs/master.cfg", "folder share/gantry/pvcs/work",
                         "folder share/gantry/pvcs/work/bookshop"}));
    EXPECT_EQ(ParseProductList(FormatProductList(list.entries)), list.entries);
}

TEST(ProductList, AShippedFileWithoutAPlaceIsReported) {
    TempFolder temp;
    const std::string stage = temp.Folder("stage");
    TempFolder::Write(stage + "/stray.txt", "x");
    // A stray file inside the stage is reported relative to it, one from elsewhere by its full
    // path.
    const GeneratedList list = GenerateProductList({stage + "/stray.txt", "/elsewhere/file"}, stage);
    EXPECT_EQ(list.unplaced, (std::vector<std::string>{"stray.txt", "/elsewhere/file"}));
}

}  // namespace
}  // namespace setup
