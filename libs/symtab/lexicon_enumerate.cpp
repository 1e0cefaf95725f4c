// The three enumerator families: texts in chain order, elements in chain
// order, and elements in ascending order across all chains.
//
// Each family has a fixed set of process-wide entries and a busy map ('-'
// free, '*' taken). An entry remembers the table it walks; GET_NEXT and
// GET_STOP are refused for an entry number out of range or an entry that is
// not running on the table given.

#include <cstddef>

#include "memkeeper/memkeeper.h"
#include "symtab/lexicon.h"
#include "symtab/lexicon_index.h"
#include "symtab/lexicon_module.h"
#include "symtab/symbol_order.h"

using lexicon::FileError;

namespace {

// Position of a chain-order walk. `saved` is the successor of `current`,
// taken before the caller sees `current`, so that the caller may remove the
// element it was given.
struct ChainEntry {
    tbl_symb* table = nullptr;
    int32_t chain = -1;
    symbol_elt* current = nullptr;
    symbol_elt* saved = nullptr;
};

// One cursor per chain; the next element of the walk is the lowest of the
// elements under the cursors.
struct SortedEntry {
    tbl_symb* table = nullptr;
    symbol_elt** cursors = nullptr;
};

template <typename Entry>
struct Family {
    char busy[LEXICON_ENTRY_COUNT + 1] = "----------";
    Entry entries[LEXICON_ENTRY_COUNT];
};
static_assert(sizeof(Family<ChainEntry>::busy) == 11, "one busy mark per entry");

Family<ChainEntry> gSymbols;
Family<ChainEntry> gElements;
Family<SortedEntry> gSorted;
// Entries taken in the three families.
int32_t gRunning = 0;

template <typename Entry>
bool Walks(const Family<Entry>& family, const tbl_symb& table) {
    for (int32_t i = 0; i < LEXICON_ENTRY_COUNT; ++i)
        if (family.busy[i] == '*' && family.entries[i].table == &table) return true;
    return false;
}

// Takes the lowest free entry for `table` and writes its number; files the
// refusal and writes LEXICON_ENTRY_COUNT when every entry is taken.
template <typename Entry>
Entry* TakeEntry(Family<Entry>& family, int32_t* number, tbl_symb* table) {
    for (int32_t i = 0; i < LEXICON_ENTRY_COUNT; ++i) {
        if (family.busy[i] != '-') continue;
        family.busy[i] = '*';
        family.entries[i] = Entry{};
        family.entries[i].table = table;
        *number = i;
        ++gRunning;
        // A walk reads the chains in ascending order.
        lexicon::IndexOrderChains(*table);
        return &family.entries[i];
    }
    *number = LEXICON_ENTRY_COUNT;
    FileError(lexicon::kMsgNoFreeEntry, __LINE__);
    return nullptr;
}

// The running entry `number` of `table`, or null after filing why not.
template <typename Entry>
Entry* RunningEntry(Family<Entry>& family, int32_t number, const tbl_symb* table) {
    if (number < 0 || number >= LEXICON_ENTRY_COUNT) {
        FileError(lexicon::kMsgBadEntry, __LINE__);
        return nullptr;
    }
    Entry& entry = family.entries[number];
    if (family.busy[number] != '*' || entry.table != table) {
        FileError(lexicon::kMsgEntryTableMismatch, __LINE__);
        return nullptr;
    }
    return &entry;
}

template <typename Entry>
void ReleaseEntry(Family<Entry>& family, int32_t* number) {
    family.entries[*number] = Entry{};
    family.busy[*number] = '-';
    --gRunning;
    *number = LEXICON_ENTRY_STOPPED;
}

// Moves to the first element of the next non-empty chain after entry.chain.
void EnterNextChain(ChainEntry& entry) {
    entry.current = nullptr;
    const tbl_symb& table = *entry.table;
    if (table.heads == nullptr) return;
    while (entry.current == nullptr && entry.chain + 1 < table.nMax) {
        ++entry.chain;
        entry.current = table.heads[entry.chain];
    }
}

void SaveSuccessor(ChainEntry& entry) {
    entry.saved = entry.current != nullptr ? entry.current->next : nullptr;
}

// The chain-order walk shared by the text and the element enumerators.
// `refusedStop` is what a refused GET_STOP returns.
symbol_elt* WalkChains(Family<ChainEntry>& family, int32_t* number, tbl_symb* table, int32_t action,
                       symbol_elt* refusedStop) {
    if (table == nullptr) {
        FileError(lexicon::kMsgNullTable, __LINE__);
        return nullptr;
    }
    if (number == nullptr) {
        FileError(lexicon::kMsgNullEntry, __LINE__);
        return nullptr;
    }
    // A walk of a table deleted since may still be stopped, which frees its entry.
    if (action != GET_STOP && lexicon::RefuseDeleted(*table, __LINE__)) return nullptr;
    switch (action) {
        case GET_1ST: {
            ChainEntry* entry = TakeEntry(family, number, table);
            if (entry == nullptr) return nullptr;
            EnterNextChain(*entry);
            SaveSuccessor(*entry);
            return entry->current;
        }
        case GET_NEXT: {
            ChainEntry* entry = RunningEntry(family, *number, table);
            if (entry == nullptr) return nullptr;
            if (entry->current != nullptr) {
                // The successor may have been removed since: removed elements are skipped.
                entry->current = entry->saved;
                while (entry->current != nullptr && entry->current->text == nullptr)
                    entry->current = entry->current->next;
                if (entry->current == nullptr) EnterNextChain(*entry);
                SaveSuccessor(*entry);
            }
            return entry->current;
        }
        case GET_STOP: {
            if (RunningEntry(family, *number, table) == nullptr) return refusedStop;
            ReleaseEntry(family, number);
            return nullptr;
        }
        default:
            FileError(lexicon::kMsgBadAction, __LINE__);
            return nullptr;
    }
}

// One step of the ascending walk: the lowest element under the cursors
// (equal texts go to the later chain), whose cursor then moves on.
symbol_elt* SortedStep(SortedEntry& entry) {
    if (entry.cursors == nullptr) return nullptr;
    const tbl_symb& table = *entry.table;
    int32_t winner = -1;
    for (int32_t chain = 0; chain < table.nMax; ++chain) {
        symbol_elt*& cursor = entry.cursors[chain];
        while (cursor != nullptr && cursor->text == nullptr) cursor = cursor->next;
        if (cursor == nullptr) continue;
        if (winner < 0 || lexicon::CompareTexts(table, cursor->text, entry.cursors[winner]->text) <= 0)
            winner = chain;
    }
    if (winner < 0) return nullptr;
    symbol_elt* const element = entry.cursors[winner];
    entry.cursors[winner] = element->next;
    return element;
}

}  // namespace

bool lexicon::WalkRunning(const tbl_symb& table) {
    return gRunning > 0 && (Walks(gSymbols, table) || Walks(gElements, table) || Walks(gSorted, table));
}

GANTRY_C_EXPORT char* LexiconDLL_Enumerate_Symbols(int32_t* entry, tbl_symb* table, int32_t action) {
    symbol_elt* const refused = reinterpret_cast<symbol_elt*>(LEXICON_REFUSED_STOP_SYMBOLS);
    symbol_elt* const element = WalkChains(gSymbols, entry, table, action, refused);
    if (element == refused) return reinterpret_cast<char*>(LEXICON_REFUSED_STOP_SYMBOLS);
    return element != nullptr ? element->text : nullptr;
}

GANTRY_C_EXPORT symbol_elt* LexiconDLL_Enumerate_Elements(int32_t* entry, tbl_symb* table, int32_t action) {
    return WalkChains(gElements, entry, table, action,
                      reinterpret_cast<symbol_elt*>(LEXICON_REFUSED_STOP_ELEMENTS));
}

GANTRY_C_EXPORT symbol_elt* LexiconDLL_Enumerate_Elements_Sorted(int32_t* number, tbl_symb* table,
                                                                 int32_t action) {
    if (table == nullptr) {
        FileError(lexicon::kMsgNullTable, __LINE__);
        return nullptr;
    }
    if (number == nullptr) {
        FileError(lexicon::kMsgNullEntry, __LINE__);
        return nullptr;
    }
    if (action != GET_STOP && lexicon::RefuseDeleted(*table, __LINE__)) return nullptr;
    switch (action) {
        case GET_1ST: {
            SortedEntry* entry = TakeEntry(gSorted, number, table);
            if (entry == nullptr) return nullptr;
            if (table->nMax <= 0) return nullptr;
            const std::size_t size = static_cast<std::size_t>(table->nMax) * sizeof(symbol_elt*);
            entry->cursors =
                static_cast<symbol_elt**>(HeapwardDLL_BytesAlloc(table->memHandler, size, 0, nullptr));
            if (entry->cursors == nullptr) {
                // The entry stays taken until the caller stops it.
                FileError(lexicon::kMsgAllocCursors, __LINE__);
                return nullptr;
            }
            for (int32_t chain = 0; chain < table->nMax; ++chain)
                entry->cursors[chain] = table->heads != nullptr ? table->heads[chain] : nullptr;
            return SortedStep(*entry);
        }
        case GET_NEXT: {
            SortedEntry* entry = RunningEntry(gSorted, *number, table);
            return entry != nullptr ? SortedStep(*entry) : nullptr;
        }
        case GET_STOP: {
            SortedEntry* entry = RunningEntry(gSorted, *number, table);
            if (entry == nullptr) return reinterpret_cast<symbol_elt*>(LEXICON_REFUSED_STOP_ELEMENTS);
            if (entry->cursors != nullptr &&
                HeapwardDLL_BytesFree(table->memHandler, entry->cursors, 0, nullptr) == 0)
                FileError(lexicon::kMsgFreeCursors, __LINE__);
            ReleaseEntry(gSorted, number);
            return nullptr;
        }
        default:
            FileError(lexicon::kMsgBadAction, __LINE__);
            return nullptr;
    }
}
