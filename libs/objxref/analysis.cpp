// The analysis of one text through the analysis driver: lexing, parsing
// into a tree, leaves and symbol table, then the release of all of it.
#include <cstring>

#include "analyzer/analyst.h"
#include "errorhub/errorhub.h"
#include "kernel/nucleus.h"
#include "memkeeper/memkeeper.h"
#include "objxref/objxref_module.h"
#include "objxref/objxref_state.h"
#include "symtab/lexicon.h"

namespace objxref {
namespace {

// One analysis is held at a time, in gInfo, and gOpen marks it as live. StartAnalysis has the
// driver fill the record, turns its statuses into verdicts and returns the root; EndAnalysis
// releases what is left and clears both. Once the two argument checks are passed gOpen stays set
// even when null is returned, so the caller must call EndAnalysis before the next start.
constexpr int kLexTextEndsEarly = 32002;
constexpr int kParseSyntaxError = -5;
constexpr int kEverySeverity = 15;

bool gOpen = false;
TSQLinfo gInfo{};

void FreeHandler(int& handler) {
    if (HeapwardDLL_GoodMemHandlerNo(handler)) HeapwardDLL_FreeMemoryHandler(handler);
    handler = -1;
}

}  // namespace

bool AnalysisOpen() {
    return gOpen;
}

Node* StartAnalysis(const char* text, int version, Verdicts& v) {
    v = Verdicts{};
    if (gOpen) {
        Box("Missing_Cleanup_Call");
        return nullptr;
    }
    if (text == nullptr || *text == '\0') {
        Box("Empty_Text_Forbidden");
        return nullptr;
    }
    gOpen = true;
    gInfo = TSQLinfo{};
    // These start at -1, not at the zero of a fresh record, the same value FreeHandler leaves
    // behind once a handler is given back.
    gInfo.hMemTables = gInfo.hMemNodes = gInfo.hMemTokens = -1;
    AnalystDLL_AnalyzeTSQL(version, &gInfo, nullptr, -1, text, std::strlen(text), 2, 1, 1, 1, 0, 0, 0);

    // Any record held under ANALYST counts, even one from an earlier analysis, so this text is
    // refused until the old records are drained.
    v.overall = FaultlogDLL_GetErrorsCount("ANALYST", kEverySeverity) > 0 ? 0 : 1;
    // Status 0 gives 1, 32002 gives 0 and anything else -1; ParseObjText shows a lexing box for -1
    // alone.
    v.lexing = gInfo.nLexStatus == 0 ? 1 : gInfo.nLexStatus == kLexTextEndsEarly ? 0 : -1;
    v.parsing = gInfo.nParseStatus == 0 ? 1 : gInfo.nParseStatus == kParseSyntaxError ? 0 : -1;
    v.tables = gInfo.nTablesStatus == 0 ? 1 : 0;

    auto check = [&v](int32_t result) {
        if (result != 1) v.cleanup = 0;
    };
    if (gInfo.lpComments != nullptr) {
        check(NucleusDLL_DelCommentList(gInfo.lpComments));
        gInfo.lpComments = nullptr;
    }
    // Without a root there is nothing to search, so the pieces go now; nulling the symbol table
    // keeps EndAnalysis from deleting it again.
    if (gInfo.lpRoot == nullptr) {
        if (gInfo.lpLeaves != nullptr) check(NucleusDLL_DelListOfLeaves(gInfo.lpLeaves));
        if (gInfo.lpTrees != nullptr) check(ArborDLL_DelListOfTrees(ArborDLL_GetTsqlTreeId(), gInfo.lpTrees));
        if (gInfo.lpSymbolTable != nullptr) check(LexiconDLL_Delete(gInfo.lpSymbolTable));
        gInfo.lpLeaves = nullptr;
        gInfo.lpTrees = nullptr;
        gInfo.lpSymbolTable = nullptr;
    }
    return static_cast<Node*>(gInfo.lpRoot);
}

void EndAnalysis() {
    if (!gOpen) return;
    const int32_t handler = ArborDLL_GetTsqlTreeId();
    if (gInfo.lpRoot != nullptr) ArborDLL_DeleteTree(handler, gInfo.lpRoot);
    if (gInfo.lpSymbolTable != nullptr) LexiconDLL_Delete(gInfo.lpSymbolTable);
    // The tree handler is freed after the tree, whose deletion still needs it.
    if (ArborDLL_GoodTreeHandlerNo(handler)) ArborDLL_FreeTreeHandler(handler);
    // What no deletion reached goes with its memory handler.
    FreeHandler(gInfo.hMemTables);
    FreeHandler(gInfo.hMemNodes);
    FreeHandler(gInfo.hMemTokens);
    gInfo = TSQLinfo{};
    gOpen = false;
}

}  // namespace objxref
