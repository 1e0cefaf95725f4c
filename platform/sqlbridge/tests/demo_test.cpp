// The DEMO server: created on first use from the demo catalogue, it answers
// the object list of every kind.
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>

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

INSTANTIATE_TEST_SUITE_P(Files, DamagedDemo,
                         ::testing::Values(Damage{"Header", 0}, Damage{"FirstPage", 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DemoFile, ItsTextLoadsIntoAnInMemoryServer) {
    emb::Fixture fx("DEMOCOPY");
    std::string error;
    EXPECT_TRUE(emb::LoadCatalogueFile(fx, GANTRY_DEMO_CATALOGUE_SOURCE, error)) << error;
}

}  // namespace
