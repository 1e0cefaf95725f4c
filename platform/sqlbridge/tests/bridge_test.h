// Shared helpers of the sqlbridge tests: captured callbacks, logins and
// reading whole results as text.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "sqlbridge/embedded/embedded.h"
#include "sqlbridge/sqlbridge.h"
#include "tests/support/scratch_folder.h"

namespace bridgetest {

// A path in a scratch folder that no other test process uses (ctest runs
// the tests of this program in parallel processes), removed at exit.
inline std::string PrivateTempPath(const std::string& name) {
    static const testsupport::ScratchFolder folder("sqlbridge-test");
    return folder.Path(name);
}

struct Note {
    bool error;  // error callback (else message callback)
    int32_t number, severity;
    std::string text;
    DBHANDLE handle;
};

std::vector<Note>& Notes();
bool HasNote(int32_t number);
// Sends the layer's messages and errors to Notes() (again after dbexitopenclient).
void RecordNotes();

using Table = std::vector<std::vector<std::string>>;

// Reads every result set of `sql` by column, as text ("NULL" for NULL).
Table Query(DBHANDLE h, const std::string& sql);
// The rows of `sql` through dbscanf with one "%s" per column.
Table Scan(DBHANDLE h, const std::string& sql, int columns);

// Starts the layer with capturing callbacks and an in-memory server TESTSRV.
class BridgeTest : public ::testing::Test {
protected:
    explicit BridgeTest(int32_t version = sqlbridge::embedded::kVersion1000);
    ~BridgeTest() override;
    DBHANDLE Login(const std::string& user = "sa", const std::string& password = "", int32_t useDefault = 1);

    std::unique_ptr<sqlbridge::embedded::Fixture> fx;
    std::vector<DBHANDLE> open;
};

}  // namespace bridgetest
