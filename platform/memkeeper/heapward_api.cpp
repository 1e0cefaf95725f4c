// The exported calls of the memory handlers. `flags` and `tag` name the
// caller for diagnostics only and change nothing.
#include "memkeeper/handler_table.h"
#include "memkeeper/memkeeper.h"

// Numbers from the table start at 1, so 0 is never a valid handler.
int HeapwardDLL_AllocMemoryHandler(int hint) {
    return HandlerTable::Instance().Create(hint);
}

int HeapwardDLL_GoodMemHandlerNo(int handler) {
    return HandlerTable::Instance().Find(handler) != nullptr ? 1 : 0;
}

void* HeapwardDLL_BytesAlloc(int handler, std::size_t size, int /*flags*/, const char* /*tag*/) {
    HandlerTable& table = HandlerTable::Instance();
    MemoryHandler* h = table.Find(handler);
    if (h == nullptr || size == 0 || size > HEAPWARD_MAX_BLOCK) return nullptr;
    // Comes after the argument checks because Fires counts down on each call made while armed.
    // After Set(2) the first valid call leaves 1, the second reaches 0 and fails, and later calls
    // pass.
    if (table.failAlloc.Fires()) return nullptr;
    return h->Allocate(size);
}

int HeapwardDLL_BytesFree(int handler, void* block, int /*flags*/, const char* /*tag*/) {
    HandlerTable& table = HandlerTable::Instance();
    MemoryHandler* h = table.Find(handler);
    // Owns is asked before the countdown, so a foreign or already freed block does not use up a
    // count.
    if (h == nullptr || block == nullptr || !h->Owns(block)) return 0;
    if (table.failFree.Fires()) return 0;
    return h->Free(block) ? 1 : 0;
}

// Blocks in quarantine are not part of the balance, although their memory is still held.
long long HeapwardDLL_GetBalance(int handler) {
    const MemoryHandler* h = HandlerTable::Instance().Find(handler);
    return h == nullptr ? -1 : h->Balance();
}

// Destroys the handler, so pointers to its blocks must not be used afterwards.
int HeapwardDLL_FreeMemoryHandler(int handler) {
    return HandlerTable::Instance().Release(handler) ? 1 : 0;
}

void HeapwardDLL_Test_FailNthAlloc(int k) {
    HandlerTable::Instance().failAlloc.Set(k);
}
void HeapwardDLL_Test_FailNthFree(int k) {
    HandlerTable::Instance().failFree.Set(k);
}
// Unlike the other two, this countdown is checked inside HandlerTable::Create.
void HeapwardDLL_Test_FailNthHandler(int k) {
    HandlerTable::Instance().failHandler.Set(k);
}

int HeapwardDLL_Test_LiveHandlers(void) {
    return HandlerTable::Instance().Count();
}

long long HeapwardDLL_Test_QuarantinedBlocks(int handler) {
    const MemoryHandler* h = HandlerTable::Instance().Find(handler);
    return h == nullptr ? -1 : static_cast<long long>(h->Quarantined());
}
