// Movable global memory blocks.
//
// A block is known by its handle; GlobalLock gives the address of its bytes
// until the matching GlobalUnlock. Handles are never reused, so a freed or
// made-up handle is refused (ERROR_INVALID_HANDLE) instead of touching
// memory. Unlike Windows, a GMEM_FIXED block also has a handle distinct from
// its address: always lock it to reach the bytes. All calls are thread-safe.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gantry_export.h"
#include "winapi/lasterror.h"

struct HGLOBAL__;
using HGLOBAL = HGLOBAL__*;

inline constexpr unsigned int GMEM_FIXED = 0x0000;
inline constexpr unsigned int GMEM_MOVEABLE = 0x0002;
inline constexpr unsigned int GMEM_ZEROINIT = 0x0040;
inline constexpr unsigned int GMEM_MODIFY = 0x0080;
inline constexpr unsigned int GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
inline constexpr unsigned int GPTR = GMEM_FIXED | GMEM_ZEROINIT;
// GlobalFlags: the low byte is the lock count.
inline constexpr unsigned int GMEM_LOCKCOUNT = 0x00FF;
inline constexpr unsigned int GMEM_INVALID_HANDLE = 0x8000;

// A new block of `bytes` bytes (zeroed with GMEM_ZEROINIT), unlocked.
// Null on failure (ERROR_NOT_ENOUGH_MEMORY, ERROR_INVALID_PARAMETER for
// unknown flags).
GANTRY_C_EXPORT HGLOBAL GlobalAlloc(unsigned int flags, std::size_t bytes);

// Locks the block and returns the address of its bytes (a zero-size block
// still gives a valid address); each lock needs one GlobalUnlock. Null for a
// bad handle.
GANTRY_C_EXPORT void* GlobalLock(HGLOBAL block);

// Undoes one lock. Non-zero while the block stays locked; 0 when it is now
// unlocked (last error NO_ERROR), or when it was not locked (ERROR_NOT_LOCKED)
// or the handle is bad (ERROR_INVALID_HANDLE).
GANTRY_C_EXPORT int GlobalUnlock(HGLOBAL block);

// Resizes the block, keeping its first min(old, new) bytes; new bytes are
// zero (GMEM_ZEROINIT or not). A locked block moves only with GMEM_MOVEABLE
// (otherwise only a resize that fits in place succeeds). With GMEM_MODIFY
// only the flags change. Returns the same handle, or null on failure (the
// block is then unchanged).
GANTRY_C_EXPORT HGLOBAL GlobalReAlloc(HGLOBAL block, std::size_t bytes, unsigned int flags);

// The size of the block in bytes; 0 for a bad handle.
GANTRY_C_EXPORT std::size_t GlobalSize(HGLOBAL block);

// The lock count of the block (GMEM_LOCKCOUNT, the low byte; as on Windows
// no other flag is reported for a live block); GMEM_INVALID_HANDLE for a bad
// handle.
GANTRY_C_EXPORT unsigned int GlobalFlags(HGLOBAL block);

// Frees the block (even a locked one, as Windows does). Null on success; the
// handle itself when it is bad (ERROR_INVALID_HANDLE). Freeing null is a
// no-op that succeeds.
GANTRY_C_EXPORT HGLOBAL GlobalFree(HGLOBAL block);

namespace winapi {

// The number of blocks currently allocated (for leak checks in tests).
GANTRY_EXPORT std::size_t GlobalBlockCount();

// Test support: makes the k-th call of one kind from now fail (1: the next
// one); 0 turns it off. Only calls that would otherwise succeed are counted
// (a valid handle, a size that can be had, a block that is locked), so that a
// test counts the calls of the code it drives. The failure happens once and
// changes nothing:
//   Alloc   GlobalAlloc, or a GlobalReAlloc that resizes, returns null
//           (ERROR_NOT_ENOUGH_MEMORY);
//   Lock    GlobalLock returns null (ERROR_NOT_ENOUGH_MEMORY);
//   Unlock  GlobalUnlock keeps the lock and returns non-zero, as for a block
//           that stays locked;
//   Free    GlobalFree keeps the block and returns its handle
//           (ERROR_ACCESS_DENIED).
enum class GlobalCall { Alloc, Lock, Unlock, Free };
GANTRY_EXPORT void FailNthGlobalCall(GlobalCall call, int k);

}  // namespace winapi
