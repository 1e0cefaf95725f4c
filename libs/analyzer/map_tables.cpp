// AnalystDLL_Build_Map_Tables: the referenced symbols table (names in the
// spelling to produce) and the referencing one (their mapped texts, each
// element's value the address of its RST spelling), created from one
// memory handler shared by every live table.

#include <initializer_list>

#include "analyzer/analyst.h"
#include "analyzer/analyst_module.h"
#include "memkeeper/memkeeper.h"

using namespace analyst;

namespace {

constexpr int kMapChains = 32;
constexpr int kMapHandlerHint = 32;
// A mapped symbol has at most kMappedSymbolSize - 1 characters.
constexpr std::size_t kMappedSymbolSize = 2048;

int32_t gHandler = -1;
int gLiveTables = 0;
char gMapped[kMappedSymbolSize];

int32_t RecordAssociation(tbl_symb* rst, tbl_symb* mst, HMAP map, const char* symbol) {
    // Mapped first: a symbol too long for the buffer is refused before any
    // table changes.
    if (_hmapstrncpy_s(map, gMapped, sizeof gMapped, symbol) != 0) {
        File(kMsgRecordMst, __LINE__);
        return 0;
    }
    symbol_elt* referenced = LexiconDLL_Symbol_Exists(symbol, rst);
    if (referenced == nullptr) referenced = LexiconDLL_Symbol_Inserts(symbol, rst);
    if (referenced == nullptr) {
        File(kMsgRecordRst, __LINE__);
        return 0;
    }
    if (LexiconDLL_Symbol_Exists(gMapped, mst) != nullptr) return 1;
    symbol_elt* mapped = LexiconDLL_Symbol_Inserts(gMapped, mst);
    if (mapped == nullptr) {
        File(kMsgRecordMst, __LINE__);
        return 0;
    }
    mapped->value = reinterpret_cast<uintptr_t>(referenced->text);
    return 1;
}

int32_t FreeTables(tbl_symb** rst, tbl_symb** mst) {
    int32_t result = 1;
    for (tbl_symb** table : {rst, mst}) {
        if (*table == nullptr) continue;
        --gLiveTables;
        if (LexiconDLL_Delete(*table) != 1) result = 0;
        *table = nullptr;
    }
    if (gLiveTables == 0 && HeapwardDLL_GoodMemHandlerNo(gHandler) == 1) {
        if (HeapwardDLL_FreeMemoryHandler(gHandler) != 1) {
            File(kMsgTablesHandlerFree, __LINE__);
            result = 0;
        }
        gHandler = -1;
    }
    return result;
}

int32_t AllocTables(tbl_symb** rst, tbl_symb** mst) {
    // Tables still held by the caller's pointers would be lost.
    if (*rst != nullptr || *mst != nullptr) {
        File(kMsgTablesAlloc, __LINE__);
        return 0;
    }
    if (HeapwardDLL_GoodMemHandlerNo(gHandler) != 1) {
        gHandler = HeapwardDLL_AllocMemoryHandler(kMapHandlerHint);
        if (HeapwardDLL_GoodMemHandlerNo(gHandler) != 1) {
            gHandler = -1;
            File(kMsgTablesHandler, __LINE__);
            return 0;
        }
    }
    for (tbl_symb** table : {rst, mst}) {
        *table = LexiconDLL_Create(kMapChains, DISTINCT_UPPER_AND_LOWER_CASES, gHandler);
        if (*table != nullptr) ++gLiveTables;
    }
    if (*rst != nullptr && *mst != nullptr) return 1;
    FreeTables(rst, mst);
    File(kMsgTablesAlloc, __LINE__);
    return 0;
}

}  // namespace

int32_t AnalystDLL_Build_Map_Tables(int32_t nCommand, tbl_symb** lplpRST, tbl_symb** lplpMST, HMAP lpMap,
                                    const char* hpszSymbol) {
    if (lplpRST == nullptr || lplpMST == nullptr) {
        File(kMsgTablesNullPointers, __LINE__);
        return 0;
    }
    if (nCommand == BLDMAPST_RECORD_ASSOC) {
        if (lpMap == nullptr || hpszSymbol == nullptr) {
            File(kMsgRecordNeedsArgs, __LINE__);
            return 0;
        }
        return RecordAssociation(*lplpRST, *lplpMST, lpMap, hpszSymbol);
    }
    if (nCommand != BLDMAPST_ALLOC_TABLES && nCommand != BLDMAPST_FREE_TABLES) {
        File(kMsgBadCommand, __LINE__);
        return 0;
    }
    if (lpMap != nullptr || hpszSymbol != nullptr) {
        File(kMsgCommandNoArgs, __LINE__);
        return 0;
    }
    return nCommand == BLDMAPST_ALLOC_TABLES ? AllocTables(lplpRST, lplpMST) : FreeTables(lplpRST, lplpMST);
}
