// The DEMO server: created on first use from the demo catalogue, it answers
// the object list of every kind.
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "bridge_test.h"

using namespace bridgetest;
namespace emb = sqlbridge::embedded;

namespace {

class Demo : public ::testing::Test {
protected:
    void SetUp() override {
        dbexitopenclient(-1);  // forget servers opened by earlier tests
        home = PrivateTempPath("sqlbridge_demo_home");
        std::string cmd = "rm -rf '" + home + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        emb::SetDemoCatalogueFile(GANTRY_DEMO_CATALOGUE_SOURCE);
        dbinitopenclient(0, 0);
    }
    void TearDown() override {
        dbexitopenclient(-1);
        unsetenv("XDG_DATA_HOME");
    }
    std::string home;
};

TEST_F(Demo, IsCreatedOnFirstUseAndListsEveryKind) {
    struct stat st;
    ASSERT_NE(stat((home + "/gantry/servers/DEMO/1.sqlite").c_str(), &st), 0);
    DBHANDLE h = dbconnect("DEMO", "sa", "", "", "TX/gantry", 10, 1, 0);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(stat((home + "/gantry/servers/DEMO/1.sqlite").c_str(), &st), 0);
    ASSERT_NE(dbusedb(h, "bookshop", 0), 0);
    for (int kind = 0; kind <= 8; ++kind) {
        std::string call = "sp_a_getobjectlist " + std::to_string(kind);
        Table rows = Scan(h, call, 2);
        EXPECT_FALSE(rows.empty()) << call;
    }
    dbdisconnect(h);
}

// A damaged or emptied database file is reported as such, naming the file,
// and never made again over what was there; a damaged master is no "Login
// failed".
TEST_F(Demo, DamagedOrEmptiedFilesAreReportedAndKept) {
    DBHANDLE h = dbconnect("DEMO", "sa", "", "", "TX/gantry", 10, 1, 0);
    ASSERT_NE(h, nullptr);
    dbdisconnect(h);
    dbexitopenclient(-1);
    const std::string folder = home + "/gantry/servers/DEMO/";
    std::vector<std::string> others;  // the files of the databases but master
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".sqlite") && name != "1.sqlite") others.push_back(entry.path().string());
    }
    ASSERT_FALSE(others.empty());
    auto fileSize = [](const std::string& path) {
        struct stat st {};
        return stat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : -1LL;
    };
    auto replace = [](const std::string& path, const std::string& bytes) {
        std::filesystem::remove(path + "-wal");
        std::filesystem::remove(path + "-shm");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    };
    auto noteWith = [](int32_t number, const std::string& part) {
        for (const Note& n : Notes())
            if (n.number == number && n.text.find(part) != std::string::npos) return true;
        return false;
    };

    // Every user database emptied: entering one names its file.
    for (const std::string& f : others) replace(f, "");
    dbinitopenclient(0, 0);
    RecordNotes();
    h = dbconnect("DEMO", "sa", "", "", "TX/gantry", 10, 1, 0);
    ASSERT_NE(h, nullptr);
    Notes().clear();
    EXPECT_EQ(dbusedb(h, "bookshop", 0), 0);
    EXPECT_TRUE(noteWith(926, "is empty")) << (Notes().empty() ? "" : Notes().back().text);
    EXPECT_TRUE(noteWith(926, folder));
    dbdisconnect(h);
    for (const std::string& f : others) EXPECT_EQ(fileSize(f), 0) << f << " was made again";
    dbexitopenclient(-1);

    // The master emptied, then overwritten with other bytes.
    for (const std::string& bytes : {std::string(), std::string(4096, 'x')}) {
        SCOPED_TRACE(bytes.size());
        replace(folder + "1.sqlite", bytes);
        dbinitopenclient(0, 0);
        RecordNotes();
        Notes().clear();
        EXPECT_EQ(dbconnect("DEMO", "sa", "", "", "TX/gantry", 10, 1, 0), nullptr);
        EXPECT_TRUE(noteWith(20012, folder + "1.sqlite")) << (Notes().empty() ? "" : Notes().back().text);
        EXPECT_FALSE(HasNote(4002)) << "reported as Login failed";
        EXPECT_EQ(fileSize(folder + "1.sqlite"), static_cast<long long>(bytes.size()));
        dbexitopenclient(-1);
    }
}

TEST_F(Demo, HoldsALongProcedureTextAndDataInEveryTable) {
    DBHANDLE h = dbconnect("DEMO", "sa", "", "", "TX/gantry", 10, 1, 0);
    ASSERT_NE(h, nullptr);
    ASSERT_NE(dbusedb(h, "bookshop", 0), 0);
    Table procs = Scan(h, "sp_a_getobjectlist 7", 2);
    size_t longest = 0;
    for (const auto& p : procs) {
        Table pieces = Scan(h, "sp_a_spinfo '" + p[1] + "." + p[0] + "'", 2);
        size_t total = 0;
        for (const auto& piece : pieces) total += static_cast<size_t>(std::atoi(piece[1].c_str()));
        longest = std::max(longest, total);
    }
    EXPECT_GT(longest, 0x8000u);
    for (const auto& t : Scan(h, "select user_name(uid)+'.'+name from sysobjects where type='U'", 1)) {
        Table count = Scan(h, "select count(1) from " + t[0], 1);
        ASSERT_EQ(count.size(), 1u) << t[0];
        EXPECT_GT(std::atoi(count[0][0].c_str()), 0) << t[0];
    }
    dbdisconnect(h);
    // A second start opens the same server.
    dbexitopenclient(-1);
    dbinitopenclient(0, 0);
    h = dbconnect("DEMO", "sa", "", "", "", 10, 1, 0);
    ASSERT_NE(h, nullptr);
    dbdisconnect(h);
}

// A damaged database file of a stored server gives errors through the
// callbacks and failing calls, never an exception out of the layer.
struct Damage {
    const char* name;
    long offset;  // where garbage overwrites the file of the database bookshop
};

class DamagedDemo : public Demo, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedDemo, CallsOnTheDamagedDatabaseFailCleanly) {
    DBHANDLE h = dbconnect("DEMO", "sa", "", "", "TX/gantry", 10, 1, 0);
    ASSERT_NE(h, nullptr);
    std::string file;
    dbdisconnect(h);
    dbexitopenclient(-1);
    // The databases are numbered in the order the catalogue creates them;
    // bookshop is the last one.
    for (int id = 2; id < 20; ++id) {
        struct stat st;
        std::string path = home + "/gantry/servers/DEMO/" + std::to_string(id) + ".sqlite";
        if (stat(path.c_str(), &st) == 0) file = path;
    }
    ASSERT_FALSE(file.empty());
    std::FILE* f = std::fopen(file.c_str(), "r+b");
    ASSERT_NE(f, nullptr);
    std::fseek(f, GetParam().offset, SEEK_SET);
    std::string garbage(8192, 'x');
    std::fwrite(garbage.data(), 1, garbage.size(), f);
    std::fclose(f);
    std::remove((file + "-wal").c_str());
    std::remove((file + "-shm").c_str());
    dbinitopenclient(0, 0);
    static int errors;
    errors = 0;
    auto onMessage = [](DBHANDLE, int32_t severity, int32_t, const char*) {
        if (severity >= 11) ++errors;
        return 2;
    };
    dbsetcallbackhandlers(onMessage, nullptr, 0, 0);

    // A login whose default database is the damaged one stays in master.
    DBHANDLE clerk = dbconnect("DEMO", "clerk", "", "", "TX/gantry", 10, 1, 0);
    ASSERT_NE(clerk, nullptr);
    EXPECT_EQ(Scan(clerk, "select db_name()", 1), (Table{{"master"}}));
    dbdisconnect(clerk);

    h = dbconnect("DEMO", "sa", "", "", "TX/gantry", 10, 1, 0);
    ASSERT_NE(h, nullptr);
    errors = 0;
    EXPECT_EQ(dbusedb(h, "bookshop", 0), 0);
    EXPECT_GT(errors, 0);
    EXPECT_EQ(dbcallrequest(h, "select count(1) from bookshop..books"), 0);
    const std::string data = home + "/books.dat";
    ASSERT_EQ(dbbcp_init(h, "bookshop..books", data.c_str(), nullptr, SQLB_BCP_OUT), 1);
    int32_t rows = -1;
    EXPECT_EQ(dbbcp_exec(h, &rows), 0);
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(Scan(h, "select db_name()", 1), (Table{{"master"}}));  // the login still works
    dbdisconnect(h);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedDemo, ::testing::Values(Damage{"Header", 0}, Damage{"FirstPage", 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DemoFile, ItsTextLoadsIntoAnInMemoryServer) {
    emb::Fixture fx("DEMOCOPY");
    std::string error;
    EXPECT_TRUE(emb::LoadCatalogueFile(fx, GANTRY_DEMO_CATALOGUE_SOURCE, error)) << error;
}

}  // namespace
