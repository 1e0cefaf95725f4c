// A round trip on each personality: the scripts of "shop" run batch by batch
// into a fresh server of the same name and logins, and extracting that
// server again gives the same bytes.
#include <gtest/gtest.h>

#include <fstream>

#include "foundation/catalogue/kind_object_list.h"
#include "foundation/catalogue/object_kinds.h"
#include "foundation/catalogue/object_selection.h"
#include "session_fixture.h"

namespace sessiontest {
namespace {

using namespace sqlbridge::embedded;

class RoundTrip : public SessionTest {};

// The batches of the create script that a real server refuses too: the
// bindings written before their type or table exists (the column orders.qty
// took its type's rule and default when it was made), and the archive
// version of a procedure already made.
const std::vector<std::string> kRefusedAsOnAServer = {"sp_bindrule r_qty, 'qty_t'",
                                                      "sp_bindrule r_qty, 'orders.cust_id'",
                                                      "sp_bindrule r_qty, 'orders.qty'",
                                                      "sp_bindefault d_zero, 'qty_t'",
                                                      "sp_bindefault d_zero, 'orders.cust_id'",
                                                      "sp_bindefault d_zero, 'orders.qty'",
                                                      "create procedure p_plain as select 2"};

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
    BuildStock(server->Database("stock"));
    server->Database("shop", "1995-01-02");
    server->ArchiveVersion('P', "shop", "p_plain", 9001, 2, "05/20/1997,ann,totals",
                           "create procedure p_plain as select 2");
    ASSERT_EQ(server->Error(), "");
    connection = &Login();
    ASSERT_EQ(connection->UseDatabase("shop"), 1);

    const std::vector<std::string> failed = RunScript(connection->GetHandle(), script);
    EXPECT_EQ(failed, kRefusedAsOnAServer);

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

TEST_P(RoundTrip, TheDropScriptRemovesTheSelectedObjectsOnceAndTheCreateScriptBringsThemBack) {
    auto full = MakeSession(CFileOptions::kSingleFile, true);
    ASSERT_EQ(BannersAndRun(*full), 1);
    const std::string before = ReadFile(full->GetFileOptions().singleOutputFile);
    full.reset();

    // Drops and creates of everything but one view and one procedure.
    auto session = MakeSession(CFileOptions::kDropAndCreate, true);
    CObjectSelection& selection = session->GetSelection();
    selection.GetKindList(ObjectKind::View)->FindByName("v_orders")->selected = 0;
    selection.GetKindList(ObjectKind::Procedure)->FindByName("p_header")->selected = 0;
    session->GetFileOptions().dropFlag = 1;
    ASSERT_EQ(BannersAndRun(*session), 1);
    const std::string drops = ReadFile(session->GetFileOptions().dropFile);
    const std::string creates = ReadFile(session->GetFileOptions().createFile);
    session.reset();

    EXPECT_EQ(RunScript(connection->GetHandle(), drops), std::vector<std::string>{});
    auto left = MakeSession(CFileOptions::kSingleFile, false);
    for (int32_t kind = 0; kind < kListedKindCount; ++kind) {
        const int32_t count = left->GetSelection().GetKindList(kind)->GetCount();
        const int32_t kept = kind == ObjectKind::View ? 1 : kind == ObjectKind::Procedure ? 1 : 0;
        EXPECT_EQ(count, kept) << left->GetKindDisplayName(kind);
    }
    // A second run finds nothing to drop; only the rights, which no test
    // guards, name grantees that are gone, and the server says so.
    EXPECT_EQ(RunScript(connection->GetHandle(), drops),
              (std::vector<std::string>{"revoke select on orders from clerks",
                                        "revoke select on customers from clerks",
                                        "revoke create table from clerk"}));

    // The view and procedure that stayed exist already; the archive version is refused as before.
    const std::vector<std::string> failed = RunScript(connection->GetHandle(), creates);
    EXPECT_EQ(failed, kRefusedAsOnAServer);
    auto again = MakeSession(CFileOptions::kSingleFile, true);
    ASSERT_EQ(BannersAndRun(*again), 1);
    const std::string after = ReadFile(again->GetFileOptions().singleOutputFile);
    if (after != before) {
        std::size_t i = 0;
        while (i < before.size() && i < after.size() && before[i] == after[i]) ++i;
        const std::size_t from = before.rfind("\r\n", i) == std::string::npos ? 0 : before.rfind("\r\n", i);
        FAIL() << "differs at byte " << i << ":\nbefore: " << before.substr(from, 200)
               << "\nafter:  " << after.substr(from, 200);
    }
}

INSTANTIATE_TEST_SUITE_P(Personalities, RoundTrip, ::testing::Values(kVersion490, kVersion600, kVersion1000),
                         [](const auto& info) { return VersionTag(info.param); });

}  // namespace
}  // namespace sessiontest
