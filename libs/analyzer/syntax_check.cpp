// AnalystDLL_CheckTextSyntax: a fragment parsed behind a parser-jump token,
// nothing built; only the verdict and the failing token's place come back.

#include "analyzer/analyst.h"
#include "analyzer/analyst_module.h"

using namespace analyst;

namespace {

enum Status : int32_t { kRejected = 0, kAccepted = 1, kRefused = 2, kFailed = 3 };

TSQLinfo gCheck;

Status Verdict(const TSQLinfo& info) {
    // Held records come first: an analysis refused because of them leaves its statuses at -1,
    // which the later tests would report as kFailed.
    if (HeldRecords() > 0) return kRefused;
    if (info.nLexStatus == LEXERR_PREMATURE_END) return kRejected;
    // A lexer stop during a parse also leaves parse status -5, so the lexer status is read first;
    // otherwise a lexer error would pass for a syntax rejection.
    if (info.nLexStatus != 0) return kFailed;
    if (info.nParseStatus == -5) return kRejected;
    if (info.nParseStatus != 0) return kFailed;
    return kAccepted;
}

}  // namespace

int32_t AnalystDLL_CheckTextSyntax(int32_t nParserJump, const char* lpszText, int32_t nTSQL_Version,
                                   int32_t* lpnStatus, int32_t* lpnRow, int32_t* lpnCol, int32_t* lpnLength) {
    RunCleanupHook();
    if (lpszText == nullptr || lpnStatus == nullptr || lpnRow == nullptr || lpnCol == nullptr ||
        lpnLength == nullptr)
        return 0;
    *lpnLength = *lpnRow = *lpnCol = -1;
    // An empty text is accepted before the jump token is queued, so nParserJump is not checked
    // here and the position stays -1.
    if (lpszText[0] == '\0') {
        *lpnStatus = kAccepted;
        return 1;
    }
    gCheck.hMemTables = gCheck.hMemNodes = gCheck.hMemTokens = -1;
    if (NucleusDLL_AddParserJump(nParserJump) == 0) {
        *lpnStatus = kFailed;
        return 0;
    }
    AnalystDLL_AnalyzeTSQL(nTSQL_Version, &gCheck, nullptr, 0, lpszText,
                           static_cast<unsigned long>(_hstrlen(lpszText)), 2, 0, 0, 0, 0, 0, 0);
    // The jump is dropped right after the run, whatever its outcome, so that it cannot steer a
    // later parse.
    NucleusDLL_CleanParserJumps();
    const Status status = Verdict(gCheck);
    *lpnStatus = status;
    if (status != kAccepted) {
        *lpnLength = gCheck.nTokLen;
        *lpnRow = gCheck.nTokRow;
        *lpnCol = gCheck.nTokCol;
    }
    return status == kAccepted ? 1 : 0;
}
