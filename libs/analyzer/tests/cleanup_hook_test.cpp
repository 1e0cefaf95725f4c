// The one-shot clean-up hook: installed by module and exported name, run
// once at the start of the next analysis or syntax check.

#include <iterator>

#include "analyst_fixture.h"

namespace {

// The hook is a plain function without arguments, so its calls can only be counted in a variable
// outside the fixture.
int gCalls = 0;
void CountCall() {
    ++gCalls;
}

const winapi::ExportEntry kExports[] = {{"Test_Cleanup", winapi::AsProc(CountCall)}};

HINSTANCE TestModule() {
    // A static local registers the module on the first call only; later tests get the same handle.
    static HINSTANCE module =
        winapi::RegisterModule("analyzertests", nullptr, 0, kExports, std::size(kExports));
    return module;
}

class CleanupHook : public AnalystTest {
protected:
    // The base SetUp goes first because it uninstalls any hook still in place; then the count
    // starts from zero.
    void SetUp() override {
        AnalystTest::SetUp();
        gCalls = 0;
    }
};

TEST_F(CleanupHook, RunsOnceBeforeTheNextAnalysisEvenWithoutARecord) {
    ASSERT_EQ(AnalystDLL_InstallSqlCleanupFct(TestModule(), "Test_Cleanup"), 1);
    // The null record makes this call do no analysis and file no message, so a count of 1 shows
    // that the hook runs ahead of the argument checks.
    AnalystDLL_AnalyzeTSQL(TSQL_M60_FULL, nullptr, nullptr, -1, nullptr, 0, 1, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(gCalls, 1);
    Analyze(TSQL_M60_FULL, "select 1");
    EXPECT_EQ(gCalls, 1) << "the hook is uninstalled after its call";
}

TEST_F(CleanupHook, RunsBeforeASyntaxCheck) {
    ASSERT_EQ(AnalystDLL_InstallSqlCleanupFct(TestModule(), "Test_Cleanup"), 1);
    int32_t status, row, col, len;
    // The empty text is accepted early without any analysis, so the call counted here can only
    // come from the syntax check itself.
    AnalystDLL_CheckTextSyntax(TOKEN_JUMP_EXPRESSION, "", TSQL_M60_FULL, &status, &row, &col, &len);
    EXPECT_EQ(gCalls, 1);
}

TEST_F(CleanupHook, RunsBeforeARewrite) {
    ASSERT_EQ(AnalystDLL_InstallSqlCleanupFct(TestModule(), "Test_Cleanup"), 1);
    // A couple of null pointers ends the list of pairs.
    const hstr_couple pairs[] = {{"a", "b"}, {nullptr, nullptr}};
    char out[64];
    EXPECT_EQ(AnalystDLL_Substitute_Identifiers(TSQL_M60_FULL, 0, "select a", out, sizeof out, nullptr, pairs,
                                                nullptr, nullptr, nullptr),
              1);
    EXPECT_EQ(gCalls, 1);
}

struct InstallCase {
    const char* name;
    bool module;
    const char* proc;
    const char* records;
};

const InstallCase kRefusals[] = {
    {"NoModule", false, "Test_Cleanup", "ANALYST#23"},
    {"NullName", true, nullptr, "ANALYST#24"},
    {"EmptyName", true, "", "ANALYST#24"},
    {"UnknownName", true, "Test_Nothing", "ANALYST#25"},
};

void PrintTo(const InstallCase& c, std::ostream* os) {
    *os << c.name;
}

// Deriving from CleanupHook gives each refusal a count that starts at zero.
class Refusals : public CleanupHook, public ::testing::WithParamInterface<InstallCase> {};

TEST_P(Refusals, FileTheirMessageAndInstallNothing) {
    const InstallCase& c = GetParam();
    // A null module is refused here because a name comes with it; null for both is the request to
    // uninstall.
    EXPECT_EQ(AnalystDLL_InstallSqlCleanupFct(c.module ? TestModule() : nullptr, c.proc), 0);
    EXPECT_EQ(TakeRecords(), c.records);
    // If a refused install had left a hook behind, this analysis would call it and the count would
    // be 1.
    Analyze(TSQL_M60_FULL, "select 1");
    EXPECT_EQ(gCalls, 0);
}

INSTANTIATE_TEST_SUITE_P(Analyzer, Refusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CleanupHook, SecondInstallIsRefusedAndTheFirstKept) {
    ASSERT_EQ(AnalystDLL_InstallSqlCleanupFct(TestModule(), "Test_Cleanup"), 1);
    EXPECT_EQ(AnalystDLL_InstallSqlCleanupFct(TestModule(), "Test_Cleanup"), 0);
    // Taking the record also empties errorhub; a driver record still held would make the next
    // analysis refuse.
    EXPECT_EQ(TakeRecords(), "ANALYST#22");
    Analyze(TSQL_M60_FULL, "select 1");
    EXPECT_EQ(gCalls, 1);
}

TEST_F(CleanupHook, NullNullUninstalls) {
    ASSERT_EQ(AnalystDLL_InstallSqlCleanupFct(TestModule(), "Test_Cleanup"), 1);
    EXPECT_EQ(AnalystDLL_InstallSqlCleanupFct(nullptr, nullptr), 1);
    // The repeat shows that uninstalling with nothing installed also gives 1, which lets the
    // fixture do it before and after every test.
    EXPECT_EQ(AnalystDLL_InstallSqlCleanupFct(nullptr, nullptr), 1);
    Analyze(TSQL_M60_FULL, "select 1");
    EXPECT_EQ(gCalls, 0);
    EXPECT_EQ(HeldRecords(), "");
}

}  // namespace
