/*
 * Runs each analyzer test between two known states and turns whatever an analysis leaves behind
 * into a test failure. SetUp empties errorhub and the parser-jump queue and notes how many memory
 * handlers are alive; TearDown releases the results and compares that count. Analyze releases the
 * previous results before it fills info_ again, so a test may call it repeatedly. Release deletes
 * the lists before it checks and frees the handlers, because a handler's balance must be back at
 * zero by then.
 */
#include "analyst_fixture.h"

#include <climits>

#include "errorhub/errorhub.h"
#include "memkeeper/memkeeper.h"
#include "tree/arbor_elements.h"
#include "tree/arbor_handlers.h"

// Stands for "no SQL tree handler" while a test runs: a number that is no
// handler, so that reading it files nothing.
namespace {
constexpr int32_t kNoTreeHandler = INT32_MAX;

}  // namespace

std::string HeldRecords() {
    const CErrorDescription* records[64];
    const int n = FaultlogDLL_Test_ListErrors(records, 64);
    std::string out;
    // The count returned may exceed the array, so both limits are needed; records past the 64th
    // are left out of the string.
    for (int i = 0; i < n && i < 64; ++i) {
        if (records[i] == nullptr) continue;
        std::string file = records[i]->GetHostFile();
        // With no slash, find_last_of gives npos and adding 1 wraps to 0, so the whole name is
        // kept: "elsewhere.cpp" with number 1 becomes "elsewhere#1".
        file = file.substr(file.find_last_of('/') + 1);
        file = file.substr(0, file.find('.'));
        if (!out.empty()) out += ' ';
        out += file + "#" + std::to_string(records[i]->GetMsgNo());
    }
    return out;
}

void AnalystTest::SetUp() {
    FaultlogDLL_Test_Clear();
    NucleusDLL_CleanParserJumps();
    NucleusDLL_HandleParserErrors(0, 0);
    AnalystDLL_InstallSqlCleanupFct(nullptr, nullptr);
    info_.hMemTables = info_.hMemNodes = info_.hMemTokens = -1;
    ArborDLL_SetTsqlTreeId(kNoTreeHandler);
    liveHandlers_ = HeapwardDLL_Test_LiveHandlers();
}

void AnalystTest::TearDown() {
    // Has to come before the count, or handlers still held in info_ would be taken for leaks.
    Release();
    EXPECT_EQ(HeapwardDLL_Test_LiveHandlers(), liveHandlers_) << "a memory handler was left alive";
    EXPECT_EQ(HeldRecords(), "");
    FaultlogDLL_Test_Clear();
    HeapwardDLL_Test_FailNthHandler(0);
    AnalystDLL_InstallSqlCleanupFct(nullptr, nullptr);
}

void AnalystTest::Analyze(int dialect, const std::string& text, Flags f, HWND trace) {
    Release();
    // The member copy keeps the text alive as long as the results in info_, even when the caller
    // passed a temporary.
    text_ = text;
    AnalystDLL_AnalyzeTSQL(dialect, &info_, trace, -1, text_.c_str(),
                           static_cast<unsigned long>(text_.size()), f.action, f.list, f.tree, f.tables,
                           f.recordKeywords, f.matchGo, f.sarg);
}

void AnalystTest::Release() {
    const int32_t treeHandler = ArborDLL_GetTsqlTreeId();
    // The caller's release: each deletion gives 1 (null lists give 1 too).
    if (info_.lpTrees != nullptr) {
        EXPECT_EQ(ArborDLL_DelListOfTrees(treeHandler, info_.lpTrees), 1);
    }
    EXPECT_EQ(NucleusDLL_DelListOfLeaves(info_.lpLeaves), 1);
    EXPECT_EQ(NucleusDLL_DelCommentList(info_.lpComments), 1);
    if (info_.lpSymbolTable != nullptr) {
        EXPECT_EQ(LexiconDLL_Delete(info_.lpSymbolTable), 1);
    }
    if (ArborDLL_GoodTreeHandlerNo(treeHandler)) {
        EXPECT_EQ(ArborDLL_FreeTreeHandler(treeHandler), 1);
    }
    ArborDLL_SetTsqlTreeId(kNoTreeHandler);
    // Pointers to the fields let the loop reset them in info_ itself. A handler of -1 is skipped,
    // and resetting to -1 makes a second Release harmless.
    for (int32_t* h : {&info_.hMemTables, &info_.hMemNodes, &info_.hMemTokens}) {
        if (HeapwardDLL_GoodMemHandlerNo(*h) == 1) {
            EXPECT_EQ(HeapwardDLL_GetBalance(*h), 0) << "handler " << *h << " is not balanced";
            EXPECT_EQ(HeapwardDLL_FreeMemoryHandler(*h), 1);
        }
        *h = -1;
    }
    info_.lpTrees = info_.lpLeaves = nullptr;
    info_.lpComments = nullptr;
    info_.lpSymbolTable = nullptr;
    info_.lpRoot = nullptr;
}

std::string AnalystTest::TakeRecords() {
    std::string records = HeldRecords();
    FaultlogDLL_Test_Clear();
    return records;
}
