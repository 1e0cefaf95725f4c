// A round trip on each personality: the scripts of "shop" run batch by batch
// into a fresh server of the same name and logins, and extracting that
// server again gives the same bytes.
#include <gtest/gtest.h>

#include <fstream>

#include "session_fixture.h"

namespace sessiontest {
namespace {

using namespace sqlbridge::embedded;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the script batch by batch ("go" lines end batches); the first line of
// every batch that failed.
std::vector<std::string> RunScript(DBHANDLE h, const std::string& script) {
    std::vector<std::string> failed;
    std::string batch;
    std::size_t at = 0;
    while (at < script.size()) {
        std::size_t end = script.find("\r\n", at);
        if (end == std::string::npos) end = script.size();
        const std::string line = script.substr(at, end - at);
        at = end + 2;
        if (line != "go") {
            batch += line + "\r\n";
            continue;
        }
        const bool ok = dbcallrequest(h, batch.c_str()) == 1 && dbendrequest(h) == 1;
        if (!ok) {
            const std::size_t from = batch.find_first_not_of("\r\n");
            failed.push_back(batch.substr(from, batch.find("\r\n", from) - from));
        }
        batch.clear();
    }
    return failed;
}

class RoundTrip : public SessionTest {};

TEST_P(RoundTrip, ScriptsRunIntoAFreshServerAndExtractAgainToTheSameBytes) {
    auto first = MakeSession(CFileOptions::kSingleFile, true);
    ASSERT_EQ(BannersAndRun(*first), 1);
    const std::string script = ReadFile(first->GetFileOptions().singleOutputFile);
    first.reset();

    // A fresh server under the same name, with the same logins and repository.
    connections.clear();
    server.reset();
    server = std::make_unique<Fixture>("TESTSRV", GetParam());
    server->FixedClock("2026-12-29 10:05:07");
    server->Repository();
    server->Login("clerk_l", "secret").Login("owner_l", "secret");
    server->Database("stock");
    server->Database("shop", "1995-01-02");
    server->ArchiveVersion('P', "shop", "p_plain", 9001, 2, "05/20/1997,ann,totals",
                           "create procedure p_plain as select 2");
    ASSERT_EQ(server->Error(), "");
    connection = &Login();
    ASSERT_EQ(connection->UseDatabase("shop"), 1);

    // Only what a real server refuses too: bindings before their type or
    // table exists, and the archive version of a procedure already made.
    const std::vector<std::string> failed = RunScript(connection->GetHandle(), script);
    const std::vector<std::string> expected = {"sp_bindrule r_qty, 'qty_t'", "sp_bindrule r_qty, 'orders.cust_id'",
                                               "sp_bindefault d_zero, 'qty_t'", "sp_bindefault d_zero, 'orders.cust_id'",
                                               "create procedure p_plain as select 2"};
    EXPECT_EQ(failed, expected);

    auto again = MakeSession(CFileOptions::kSingleFile, true);
    const int run = BannersAndRun(*again);
    const std::vector<std::string> lines = window.Texts();
    ASSERT_EQ(run, 1) << ::testing::PrintToString(std::vector<std::string>(lines.end() - 4, lines.end()));
    const std::string second = ReadFile(again->GetFileOptions().singleOutputFile);
    if (second != script) {
        std::size_t i = 0;
        while (i < script.size() && i < second.size() && script[i] == second[i]) ++i;
        const std::size_t from = script.rfind("\r\n", i) == std::string::npos ? 0 : script.rfind("\r\n", i);
        FAIL() << "differs at byte " << i << ":\nfirst:  " << script.substr(from, 200)
               << "\nsecond: " << second.substr(from, 200);
    }
}

INSTANTIATE_TEST_SUITE_P(Personalities, RoundTrip, ::testing::Values(kVersion490, kVersion600, kVersion1000),
                         [](const auto& info) { return VersionTag(info.param); });

}  // namespace
}  // namespace sessiontest
