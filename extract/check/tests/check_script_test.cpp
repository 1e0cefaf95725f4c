// The database check script on the embedded server: its texts byte for byte
// for the defaults, the fix mode, a database without user tables and a
// table of another owner with several indexes; the overwrite question and a
// failed write.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "extract/check/check_script_process.h"
#include "foundation/connection/tests/connection_test.h"
#include "foundation/core/confirm_overwrite.h"
#include "tests/support/golden_files.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace sqlbridge::embedded;

// Binary mode keeps carriage returns and lone line feeds as they are, which a comparison byte for
// byte needs. A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives one fixed answer to each overwrite question and counts the questions, so a test can tell a
// file that was not asked about from one that was refused.
class CountingDialog : public OverwriteDialog {
public:
    explicit CountingDialog(int32_t answer) : answer_(answer) {}
    int32_t Ask(const std::string&, bool offerAll) override {
        ++asked;
        // The script is a single file, and WriteCheckScript passes false to ConfirmOverwrite, so
        // an answer for all files must not be offered.
        EXPECT_FALSE(offerAll);
        return answer_;
    }
    int asked = 0;

private:
    int32_t answer_;
};

class CheckScript : public conntest::ServerTest {
protected:
    // Two databases cover both outcomes of UserTables: "empty" has no tables, while "shop" has
    // customers without an index and sales.orders with three. The clock is fixed because the
    // banner carries the server's date, which would otherwise change the golden bytes on each run.
    void SetUp() override {
        server->FixedClock("2026-12-29 10:05:07");
        server->Login("sales_l", "secret");
        server->Database("empty");
        server->Database("shop")
            .User("sales", "sales_l")
            .Table("customers", {"id int"})
            .Table("sales.orders", {"id int", "cust int", "qty int"})
            .Index("sales.orders", "ix_id", {"id"}, 0x10)
            .Index("sales.orders", "ix_cust", {"cust"})
            .Index("sales.orders", "ix_qty", {"qty"});
        // A mistake in building the server stops the test here, instead of showing up later as a
        // difference from a golden file.
        ASSERT_EQ(server->Error(), "");
        connection = &Login();
        ASSERT_EQ(connection->UseDatabase("shop"), 1);
    }

    void ExpectGolden(const std::string& name, const std::string& bytes) const {
        testsupport::ExpectGolden(std::string(GANTRY_CHECK_GOLDEN_DIR) + "/" + name, bytes);
    }

    testsupport::ScratchFolder folder;
    CServerConnection* connection = nullptr;
};

TEST_F(CheckScript, ScriptsMatchTheGoldenFiles) {
    struct Case {
        const char* golden;
        const char* database;
        int32_t fix, statistics, checkDb, checkAlloc, tableAlloc, indexAlloc, mode;
    };
    // The rows are positional, in the order of the fields above. The first repeats the default
    // options. In "no_tables.sql" every option is on, yet the three sections that need tables drop
    // out, which leaves checkdb, checkalloc and the return to multi-user mode. In "indexes.sql"
    // mode 2 writes "fast", and customers gets a tablealloc line but no indexalloc line.
    for (const Case& c : {Case{"defaults.sql", "shop", 0, 1, 1, 1, 0, 0, 1},
                          Case{"fix_pages.sql", "shop", 1, 0, 0, 1, 0, 0, 1},
                          Case{"no_tables.sql", "empty", 1, 1, 1, 1, 1, 1, 0},
                          Case{"indexes.sql", "shop", 0, 0, 0, 0, 1, 1, 2}}) {
        SCOPED_TRACE(c.golden);
        CCheckScriptProcess process(*connection, false);
        // Every case chooses its own database, so none depends on the one before it.
        ASSERT_EQ(process.UseDatabase(c.database), 1);
        // Each case writes a file name of its own in the scratch folder, so no overwrite question
        // comes up.
        process.outputPath = folder.Path(c.golden);
        process.fix = c.fix;
        process.updateStatistics = c.statistics;
        process.checkDb = c.checkDb;
        process.checkAlloc = c.checkAlloc;
        process.tableAlloc = c.tableAlloc;
        process.indexAlloc = c.indexAlloc;
        process.mode = c.mode;
        ASSERT_EQ(process.WriteCheckScript(), 1);
        ExpectGolden(c.golden, ReadFile(process.outputPath));
    }
}

TEST_F(CheckScript, TheDefaultsAreThoseOfAMaintenanceRun) {
    CCheckScriptProcess process(*connection, true);
    // No UseDatabase is called on the child: it starts in the database of the connection it was
    // made from.
    EXPECT_EQ(process.GetDatabase(), "shop");
    EXPECT_EQ(std::filesystem::path(process.outputPath).filename(), "db_check.sql");
    EXPECT_EQ(process.mode, CCheckScriptProcess::kModeOptimized);
    EXPECT_EQ(process.fix, 0);
    // With options of 0 or 1, a sum of 3 means that all three are on, and the 0 below that both
    // are off.
    EXPECT_EQ(process.updateStatistics + process.checkDb + process.checkAlloc, 3);
    EXPECT_EQ(process.tableAlloc + process.indexAlloc, 0);
}

// Short names or not, the working directory keeps its case.
TEST_F(CheckScript, TheDefaultPathKeepsTheCaseOfTheWorkingDirectory) {
    testsupport::ScratchFolder folder;
    const std::filesystem::path mixed = std::filesystem::path(folder.root()) / "Release" / "DB";
    std::filesystem::create_directories(mixed);
    const std::filesystem::path previous = std::filesystem::current_path();
    // The constructor reads the working directory, so the change must come before the process is
    // built.
    std::filesystem::current_path(mixed);
    for (bool useNames83 : {true, false}) {
        CCheckScriptProcess process(*connection, useNames83);
        EXPECT_EQ(process.outputPath, mixed.string() + "/db_check.sql") << useNames83;
    }
    // The working directory belongs to the whole test program and must be put back for later
    // tests. The loop uses EXPECT, not ASSERT, so a mismatch still reaches this line.
    std::filesystem::current_path(previous);
}

TEST_F(CheckScript, ASecondScriptAsksBeforeOverwritingAndARefusalWritesNothing) {
    CountingDialog refuse(kOverwriteCancel);
    // Installed before the first write, so that a count of 0 shows that a new file raises no
    // question.
    OverwriteDialog* previous = SetOverwriteDialog(&refuse);
    CCheckScriptProcess process(*connection, false);
    process.outputPath = folder.Path("db_check.sql");
    EXPECT_EQ(process.WriteCheckScript(), 1);
    EXPECT_EQ(refuse.asked, 0) << "a new file needs no question";
    // The temporary stream closes at the end of the statement, so "kept" is on disk before the
    // second call.
    std::ofstream(process.outputPath, std::ios::trunc) << "kept";
    EXPECT_EQ(process.WriteCheckScript(), 0);
    EXPECT_EQ(refuse.asked, 1);
    EXPECT_EQ(ReadFile(process.outputPath), "kept");
    // The dialog lives on this function's stack, so the previous one must be back before it goes
    // out of scope.
    SetOverwriteDialog(previous);
}

TEST_F(CheckScript, AFailedWriteGivesNoSuccess) {
    CountingDialog yes(kOverwriteYes);
    OverwriteDialog* previous = SetOverwriteDialog(&yes);
    CCheckScriptProcess process(*connection, false);
    // On Linux this device opens normally but fails writes as if the disk were full, so the run
    // gets past Open and fails on the file error. The yes dialog keeps a question about the
    // existing path from ending it earlier.
    process.outputPath = "/dev/full";
    EXPECT_EQ(process.WriteCheckScript(), 0);
    EXPECT_GE(prompt.Count(), 1u) << "the write error is shown";
    SetOverwriteDialog(previous);
}

}  // namespace
