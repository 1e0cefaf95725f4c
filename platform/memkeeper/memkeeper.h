// memkeeper: numbered memory handlers. Every block belongs to one handler;
// freeing the handler releases what is left of it at once.
//
// Freed blocks are quarantined: their contents stay as they were and their
// memory is not reused until the handler itself is freed, so that code which
// marks an element killed and reads the mark later reads valid memory.
#pragma once

#include <cstddef>

#include "gantry_export.h"

// Creates a handler; `hint` is a sizing hint (blocks per chunk) that may be
// ignored. Returns its number (>= 0) or -1 on failure. Numbers are not given
// again soon after their handler is freed, so a stale number is refused.
GANTRY_C_EXPORT int HeapwardDLL_AllocMemoryHandler(int hint);

// 1 when `handler` is a live handler number, else 0.
GANTRY_C_EXPORT int HeapwardDLL_GoodMemHandlerNo(int handler);

// The largest block a handler hands out (4 GiB); larger requests are refused.
inline constexpr std::size_t HEAPWARD_MAX_BLOCK = std::size_t{1} << 32;

// A zero-filled block of `size` bytes from the handler, or nullptr (bad
// handler, size 0, size above HEAPWARD_MAX_BLOCK, or out of memory). `flags`
// and `tag` are for diagnostics.
GANTRY_C_EXPORT void* HeapwardDLL_BytesAlloc(int handler, std::size_t size, int flags, const char* tag);

// Frees a block of the handler: 1 on success; 0 for a bad handler, a null or
// foreign block (one the handler did not allocate, or did not allocate at that
// address), or a block already freed.
GANTRY_C_EXPORT int HeapwardDLL_BytesFree(int handler, void* block, int flags, const char* tag);

// Bytes allocated and not yet freed from the handler (0 when everything was
// freed); -1 for a bad handler.
GANTRY_C_EXPORT long long HeapwardDLL_GetBalance(int handler);

// Releases the handler and every block still in it: 1, or 0 for a bad number.
GANTRY_C_EXPORT int HeapwardDLL_FreeMemoryHandler(int handler);

// Test support: make the k-th allocation (or free) from now fail, counting
// from 1 across every handler; 0 turns the injection off.
//
// Only calls that would otherwise succeed are counted (a valid handler and a
// size above 0; a block of the handler not yet freed), so that a test counts
// the allocations of the code it drives. The injected failure happens once:
// the failed allocation returns nullptr, the failed free returns 0 and leaves
// the block allocated. Later calls succeed again.
GANTRY_C_EXPORT void HeapwardDLL_Test_FailNthAlloc(int k);
GANTRY_C_EXPORT void HeapwardDLL_Test_FailNthFree(int k);

// The same for handler creation: the k-th HeapwardDLL_AllocMemoryHandler from
// now returns -1; 0 turns it off.
GANTRY_C_EXPORT void HeapwardDLL_Test_FailNthHandler(int k);

// Number of live handlers, so that a test can check that the code it drove
// freed every handler it created.
GANTRY_C_EXPORT int HeapwardDLL_Test_LiveHandlers(void);

// Number of freed blocks that the handler still holds in quarantine; -1 for a
// bad handler.
GANTRY_C_EXPORT long long HeapwardDLL_Test_QuarantinedBlocks(int handler);
