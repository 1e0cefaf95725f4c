// The identifier rewriters: the text is lexed again into leaves and written
// back leaf by leaf through the kernel's layout-preserving writer, under a
// mapping environment of renaming pairs or of the two map tables. The
// result is measured first under the same environment, so a result that
// does not fit the caller's output is refused before anything is written.

#include <cstring>
#include <initializer_list>

#include "analyzer/analyst.h"
#include "analyzer/analyst_module.h"
#include "memkeeper/memkeeper.h"

using namespace analyst;

namespace {

// One rewriter: its own record, its mapping environment and its message.
struct Rewrite {
    TSQLinfo& info;
    const hstr_couple* pairs;
    tbl_symb* rst;
    tbl_symb* mst;
    HMAP map;
    Message failed;  // 29 for the substitution, 40 for the mapping
};

struct Outputs {
    int32_t* cleanupOk;
    int32_t* row;
    int32_t* col;
};

void Put(int32_t* target, int32_t value) {
    if (target != nullptr) *target = value;
}

// The three verdicts of the re-lexing; false when one failed.
bool LexedCleanly(const Rewrite& w, const Outputs& out) {
    bool ok = true;
    if (HeldRecords() > 0) {
        ok = false;
        File(w.failed, __LINE__);
    }
    if (w.info.nLexStatus == LEXERR_PREMATURE_END) {
        ok = false;
        Put(out.row, w.info.nTokRow);
        Put(out.col, w.info.nTokCol);
    } else if (w.info.nLexStatus != 0) {
        ok = false;
        File(w.failed, __LINE__);
        Put(out.row, -1);
        Put(out.col, -1);
    }
    if (w.info.nTablesStatus != 0) {
        ok = false;
        File(w.failed, __LINE__);
    }
    return ok;
}

// Walks the leaves and the trailing comments through `append` under the
// rewriter's mapping environment.
void WalkLeaves(const Rewrite& w, void (*append)(char*, void*), char* output) {
    append(nullptr, nullptr);
    NucleusDLL_SetMappingEnv(w.pairs, w.rst, w.mst, w.map);
    for (void* leaf = w.info.lpLeaves; leaf != nullptr; leaf = static_cast<TreeElt*>(leaf)->next)
        append(output, leaf);
    NucleusDLL_SetMappingEnv(nullptr, nullptr, nullptr, nullptr);
    if (w.info.lpComments != nullptr) {
        Keyword pseudo{};
        pseudo.kind = COMMENT_PSEUDO_LEAF;
        pseudo.pos.comments = w.info.lpComments;
        append(output, &pseudo);
    }
}

// Writes the text when it fits `capacity` with its terminator.
bool WriteText(const Rewrite& w, char* output, std::size_t capacity) {
    char placeholder[1] = {'\0'};
    WalkLeaves(w, NucleusDLL_Append_Length, placeholder);
    const long length = NucleusDLL_GetAppendedLength();
    if (length < 0 || static_cast<unsigned long>(length) >= capacity) {
        File(w.failed, __LINE__);
        return false;
    }
    WalkLeaves(w, NucleusDLL_Append_Token, output);
    return true;
}

// Releases what the re-lexing built; false when a step failed, with one
// message for the failed step and every step after it.
bool CleanUp(const Rewrite& w) {
    bool ok = true;
    auto step = [&](bool done) {
        ok = ok && done;
        if (!ok) File(w.failed, __LINE__);
    };
    TSQLinfo& info = w.info;
    if (info.lpComments != nullptr) {
        step(NucleusDLL_DelCommentList(info.lpComments) == 1);
        info.lpComments = nullptr;
    }
    if (info.lpLeaves != nullptr) {
        step(NucleusDLL_DelListOfLeaves(info.lpLeaves) == 1);
        info.lpLeaves = nullptr;
    }
    if (info.lpSymbolTable != nullptr) {
        step(LexiconDLL_Delete(info.lpSymbolTable) == 1);
        info.lpSymbolTable = nullptr;
    }
    for (int32_t* handler : {&info.hMemTables, &info.hMemTokens}) {
        if (HeapwardDLL_GoodMemHandlerNo(*handler) != 1) continue;
        const long long balance = HeapwardDLL_GetBalance(*handler);
        step(HeapwardDLL_FreeMemoryHandler(*handler) == 1 && balance == 0);
        *handler = -1;
    }
    return ok;
}

// Steps shared by the two rewriters once their arguments were checked.
int32_t RunRewrite(const Rewrite& w, int32_t dialect, int32_t lexParam, const char* text, char* output,
                   std::size_t capacity, const Outputs& out) {
    output[0] = '\0';
    Put(out.cleanupOk, 1);
    Put(out.row, -1);
    Put(out.col, -1);
    if (text == nullptr || text[0] == '\0') return 1;

    w.info.hMemTables = w.info.hMemNodes = w.info.hMemTokens = -1;
    AnalystDLL_AnalyzeTSQL(dialect, &w.info, nullptr, lexParam, text,
                           static_cast<unsigned long>(_hstrlen(text)), 1, 1, 0, 1, 0, 0, 0);
    bool ok = LexedCleanly(w, out) && WriteText(w, output, capacity);
    if (!CleanUp(w)) {
        ok = false;
        Put(out.cleanupOk, 0);
    }
    return ok ? 1 : 0;
}

TSQLinfo gSubstitute;
TSQLinfo gMap;

}  // namespace

int32_t AnalystDLL_Substitute_Identifiers(int32_t nTSQL_Version, int32_t nLexParam, const char* lpszText,
                                          char* lpszOutput, std::size_t outputCapacity, HMAP lpMap,
                                          const hstr_couple* lpCouples, int32_t* lpnCleanupOk,
                                          int32_t* lpnRow, int32_t* lpnCol) {
    if (lpszOutput == nullptr) {
        File(kMsgSubstituteNullOutput, __LINE__);
        return 0;
    }
    if (lpMap == HMAP_NONE) {
        File(kMsgInvalidMap, __LINE__);
        return 0;
    }
    if (outputCapacity == 0) {  // not even room for the empty text
        File(kMsgSubstituteFailed, __LINE__);
        return 0;
    }
    const Outputs out{lpnCleanupOk, lpnRow, lpnCol};
    const bool noPairs =
        lpCouples == nullptr || (lpCouples[0].lpszOld == nullptr && lpCouples[0].lpszNew == nullptr);
    if (noPairs && lpszText != nullptr && lpszText[0] != '\0') {
        lpszOutput[0] = '\0';
        Put(lpnCleanupOk, 1);
        Put(lpnRow, -1);
        Put(lpnCol, -1);
        if (_hstrlen(lpszText) >= outputCapacity) {
            File(kMsgSubstituteFailed, __LINE__);
            return 0;
        }
        _hstrcpy(lpszOutput, lpszText);
        return 1;
    }
    const Rewrite w{gSubstitute, lpCouples, nullptr, nullptr, lpMap, kMsgSubstituteFailed};
    return RunRewrite(w, nTSQL_Version, nLexParam, lpszText, lpszOutput, outputCapacity, out);
}

int32_t AnalystDLL_Map_Identifiers(int32_t nTSQL_Version, int32_t nLexParam, const char* lpszText,
                                   char* lpszOutput, std::size_t outputCapacity, tbl_symb* lpRST,
                                   tbl_symb* lpMST, HMAP lpMap, int32_t* lpnCleanupOk, int32_t* lpnRow,
                                   int32_t* lpnCol) {
    if (lpszOutput == nullptr) {
        File(kMsgMapNullOutput, __LINE__);
        return 0;
    }
    if (lpRST == nullptr || lpMST == nullptr) {
        File(kMsgMapNullTables, __LINE__);
        return 0;
    }
    if (lpMap == HMAP_NONE) {
        File(kMsgInvalidMap, __LINE__);
        return 0;
    }
    if (outputCapacity == 0) {
        File(kMsgMapFailed, __LINE__);
        return 0;
    }
    const Rewrite w{gMap, nullptr, lpRST, lpMST, lpMap, kMsgMapFailed};
    return RunRewrite(w, nTSQL_Version, nLexParam, lpszText, lpszOutput, outputCapacity,
                      {lpnCleanupOk, lpnRow, lpnCol});
}
