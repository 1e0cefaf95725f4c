// Tables: creation, emptying, deletion, and the symbols inside them.

#include <cstring>

#include "memkeeper/memkeeper.h"
#include "symtab/lexicon.h"
#include "symtab/lexicon_index.h"
#include "symtab/lexicon_module.h"
#include "symtab/symbol_order.h"

using lexicon::FileError;

namespace {

// The head of the chain that `text` belongs to, or null when the table has
// no usable chains.
symbol_elt** ChainHead(tbl_symb& table, const char* text) {
    if (table.heads == nullptr) return nullptr;
    const int32_t chain = lexicon::ChainOf(table, text);
    if (chain < 0 || chain >= table.nMax) return nullptr;
    return &table.heads[chain];
}

// The link that holds the first element not lower than `text` in its chain
// (the link at the end of the chain when every element is lower).
symbol_elt** FindLink(const tbl_symb& table, symbol_elt** head, const char* text) {
    symbol_elt** link = head;
    while (*link != nullptr && lexicon::CompareTexts(table, (*link)->text, text) < 0) link = &(*link)->next;
    return link;
}

bool Matches(const tbl_symb& table, const symbol_elt* element, const char* text) {
    return element != nullptr && lexicon::CompareTexts(table, element->text, text) == 0;
}

bool Free(const tbl_symb& table, void* block) {
    return HeapwardDLL_BytesFree(table.memHandler, block, 0, nullptr) != 0;
}

// Frees an unlinked element and its text. The element's text is cleared
// first: the block stays readable in quarantine, and an enumerator that still
// holds it skips it. A failed free files `textMessage` or `elementMessage`
// (-1: nothing is filed).
bool Release(const tbl_symb& table, symbol_elt* element, int textMessage, int elementMessage, int line) {
    char* const text = element->text;
    element->text = nullptr;
    bool ok = true;
    if (text != nullptr && !Free(table, text)) {
        if (textMessage >= 0) FileError(static_cast<lexicon::Message>(textMessage), line);
        ok = false;
    }
    if (!Free(table, element)) {
        if (elementMessage >= 0) FileError(static_cast<lexicon::Message>(elementMessage), line);
        ok = false;
    }
    return ok;
}

}  // namespace

GANTRY_C_EXPORT tbl_symb* LexiconDLL_Create(int32_t wHeight, int32_t caseMode, int32_t memHandler) {
    if (HeapwardDLL_GoodMemHandlerNo(memHandler) == 0) {
        FileError(lexicon::kMsgBadMemHandler, __LINE__);
        return nullptr;
    }
    // A negative count is no more a number of chains than 0 is.
    if (wHeight <= 0) {
        FileError(lexicon::kMsgZeroHeight, __LINE__);
        return nullptr;
    }
    if (caseMode != CONFOND_UPPER_AND_LOWER_CASES && caseMode != DISTINCT_UPPER_AND_LOWER_CASES) {
        FileError(lexicon::kMsgBadCaseMode, __LINE__);
        return nullptr;
    }
    auto* table = static_cast<tbl_symb*>(HeapwardDLL_BytesAlloc(memHandler, sizeof(tbl_symb), 0, nullptr));
    if (table == nullptr) {
        FileError(lexicon::kMsgAllocTable, __LINE__);
        return nullptr;
    }
    const std::size_t headsSize = static_cast<std::size_t>(wHeight) * sizeof(symbol_elt*);
    auto* heads = static_cast<symbol_elt**>(HeapwardDLL_BytesAlloc(memHandler, headsSize, 0, nullptr));
    if (heads == nullptr) {
        FileError(lexicon::kMsgAllocHeads, __LINE__);
        HeapwardDLL_BytesFree(memHandler, table, 0, nullptr);
        return nullptr;
    }
    for (int32_t i = 0; i < wHeight; ++i) heads[i] = nullptr;
    table->memHandler = memHandler;
    table->nMax = wHeight;
    table->bCase_Sensitive = caseMode;
    table->heads = heads;
    // Without its index the table still works, through its chains.
    table->index = lexicon::NewIndex(memHandler, wHeight);
    return table;
}

GANTRY_C_EXPORT int32_t LexiconDLL_Empty(tbl_symb* table) {
    if (table == nullptr) return 1;
    if (lexicon::RefuseDeleted(*table, __LINE__)) return 0;
    if (table->heads == nullptr) return 1;
    int32_t result = 1;
    for (int32_t chain = 0; chain < table->nMax; ++chain) {
        symbol_elt* element = table->heads[chain];
        while (element != nullptr) {
            symbol_elt* const next = element->next;
            if (!Release(*table, element, lexicon::kMsgFreeText, lexicon::kMsgFreeElement, __LINE__))
                result = 0;
            element = next;
        }
        table->heads[chain] = nullptr;
    }
    if (table->index != nullptr) lexicon::IndexClear(*table);
    return result;
}

GANTRY_C_EXPORT int32_t LexiconDLL_Delete(tbl_symb* table) {
    if (table == nullptr) return 1;
    if (lexicon::RefuseDeleted(*table, __LINE__)) return 0;
    int32_t result = LexiconDLL_Empty(table);
    // The index goes once the header is freed (the header stays readable in
    // its handler's quarantine); it is part of the heads' record, and a
    // failure is filed as theirs. It is released with the table as it was.
    tbl_symb indexOwner = *table;
    symbol_elt** const heads = table->heads;
    table->heads = nullptr;
    table->nMax = lexicon::kDeletedTable;
    if (heads != nullptr && !Free(*table, heads)) {
        FileError(lexicon::kMsgFreeHeads, __LINE__);
        result = 0;
    }
    if (!Free(*table, table)) {
        FileError(lexicon::kMsgFreeTable, __LINE__);
        result = 0;
    }
    if (!lexicon::IndexRelease(indexOwner)) {
        FileError(lexicon::kMsgFreeHeads, __LINE__);
        result = 0;
    }
    return result;
}

GANTRY_C_EXPORT symbol_elt* LexiconDLL_Symbol_Exists(const char* text, tbl_symb* table) {
    if (text == nullptr || table == nullptr || lexicon::RefuseDeleted(*table, __LINE__)) return nullptr;
    if (table->heads == nullptr) return nullptr;
    if (table->index != nullptr) return lexicon::IndexFind(*table, lexicon::IndexHash(*table, text), text);
    symbol_elt** head = ChainHead(*table, text);
    if (head == nullptr) return nullptr;
    symbol_elt* const candidate = *FindLink(*table, head, text);
    return Matches(*table, candidate, text) ? candidate : nullptr;
}

GANTRY_C_EXPORT symbol_elt* LexiconDLL_Symbol_Inserts(const char* text, tbl_symb* table) {
    if (text == nullptr || table == nullptr || lexicon::RefuseDeleted(*table, __LINE__)) return nullptr;
    if (table->heads == nullptr) return nullptr;
    // A text already held is found without its chain.
    const uint64_t hash = table->index != nullptr ? lexicon::IndexHash(*table, text) : 0;
    if (table->index != nullptr) {
        if (symbol_elt* held = lexicon::IndexFind(*table, hash, text)) return held;
    }
    symbol_elt** head = ChainHead(*table, text);
    if (head == nullptr) return nullptr;
    const int32_t chain = static_cast<int32_t>(head - table->heads);
    // A new text: the head of its chain, which is put in order when next
    // read in order; its place in the ordered chain while a walk runs or
    // without the index.
    const bool atHead = table->index != nullptr && !lexicon::WalkRunning(*table);
    symbol_elt** link = atHead                    ? head
                        : table->index != nullptr ? lexicon::IndexFindLink(*table, chain, text)
                                                  : FindLink(*table, head, text);
    // (The index has already said that the text is new.)
    if (table->index == nullptr && Matches(*table, *link, text)) return *link;

    auto* element =
        static_cast<symbol_elt*>(HeapwardDLL_BytesAlloc(table->memHandler, sizeof(symbol_elt), 0, nullptr));
    if (element == nullptr) {
        FileError(lexicon::kMsgAllocElement, __LINE__);
        return nullptr;
    }
    const std::size_t size = std::strlen(text) + 1;
    auto* copy = static_cast<char*>(HeapwardDLL_BytesAlloc(table->memHandler, size, 0, nullptr));
    if (copy == nullptr) {
        FileError(lexicon::kMsgAllocText, __LINE__);
        Free(*table, element);
        return nullptr;
    }
    std::memcpy(copy, text, size);
    element->text = copy;
    element->value = 0;
    element->next = *link;
    *link = element;
    if (table->index != nullptr) {
        if (atHead)
            lexicon::IndexLinkedUnordered(*table, chain);
        else
            lexicon::IndexLinked(*table, chain, element);
        lexicon::IndexAdd(*table, hash, element);
    }
    return element;
}

GANTRY_C_EXPORT int32_t LexiconDLL_Symbol_Deletes(const char* text, tbl_symb* table) {
    if (text == nullptr || table == nullptr || lexicon::RefuseDeleted(*table, __LINE__)) return 0;
    symbol_elt** head = ChainHead(*table, text);
    if (head == nullptr) return 0;
    const int32_t chain = static_cast<int32_t>(head - table->heads);
    symbol_elt** link =
        table->index != nullptr ? lexicon::IndexFindLink(*table, chain, text) : FindLink(*table, head, text);
    symbol_elt* const element = *link;
    if (!Matches(*table, element, text)) return 0;
    if (table->index != nullptr) {
        lexicon::IndexRemove(*table, lexicon::IndexHash(*table, text), element);
        lexicon::IndexForget(*table, chain, element);
    }
    *link = element->next;
    return Release(*table, element, -1, -1, __LINE__) ? 1 : 0;
}
