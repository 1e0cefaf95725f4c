#include "winapi/globalmem.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace {

struct Block {
    unsigned char* data = nullptr;
    std::size_t size = 0;
    std::size_t capacity = 0;  // bytes held by `data`; at least 1
    unsigned int flags = 0;
    unsigned int locks = 0;
};

// Flags GlobalAlloc accepts; the obsolete ones are taken and ignored, as
// Windows does.
constexpr unsigned int kAllocFlags = GMEM_MOVEABLE | GMEM_ZEROINIT | 0x0004 /* NOCOMPACT */ |
                                     0x0010 /* NODISCARD */ | 0x0100 /* DISCARDABLE */ |
                                     0x1000 /* NOT_BANKED */ | 0x2000 /* SHARE */ | 0x4000 /* NOTIFY */;

// Keeps sizes well inside what pointer arithmetic can address.
constexpr std::size_t kMaxBlock = static_cast<std::size_t>(PTRDIFF_MAX) / 2;

std::mutex mutex;

// Handles are numbers that are never reused, so that a stale handle is
// refused instead of reaching a block that took its place.
std::uintptr_t nextHandle = 0x10000;

std::unordered_map<std::uintptr_t, Block>& Blocks() {
    static std::unordered_map<std::uintptr_t, Block> blocks;
    return blocks;
}

// The test's failure injection, one countdown per kind of call.
int failCountdown[4] = {};

bool FailureFires(winapi::GlobalCall call) {
    int& left = failCountdown[static_cast<int>(call)];
    return left > 0 && --left == 0;
}

Block* Find(HGLOBAL handle) {
    auto it = Blocks().find(reinterpret_cast<std::uintptr_t>(handle));
    return it == Blocks().end() ? nullptr : &it->second;
}

}  // namespace

HGLOBAL GlobalAlloc(unsigned int flags, std::size_t bytes) {
    if ((flags & ~kAllocFlags) != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (bytes > kMaxBlock) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    bool injected = false;
    {
        std::lock_guard<std::mutex> lock(mutex);
        injected = FailureFires(winapi::GlobalCall::Alloc);
    }
    std::size_t capacity = bytes == 0 ? 1 : bytes;
    auto* data = injected ? nullptr : static_cast<unsigned char*>(std::calloc(capacity, 1));
    if (data == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(mutex);
    std::uintptr_t id = nextHandle;
    nextHandle += 16;
    Blocks()[id] = Block{data, bytes, capacity, flags & GMEM_MOVEABLE, 0};
    return reinterpret_cast<HGLOBAL>(id);
}

void* GlobalLock(HGLOBAL handle) {
    std::lock_guard<std::mutex> lock(mutex);
    Block* block = Find(handle);
    if (block == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (FailureFires(winapi::GlobalCall::Lock)) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    ++block->locks;
    return block->data;
}

int GlobalUnlock(HGLOBAL handle) {
    std::lock_guard<std::mutex> lock(mutex);
    Block* block = Find(handle);
    if (block == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    if (block->locks == 0) {
        SetLastError(ERROR_NOT_LOCKED);
        return 0;
    }
    if (FailureFires(winapi::GlobalCall::Unlock)) return 1;
    --block->locks;
    SetLastError(NO_ERROR);
    return block->locks > 0 ? 1 : 0;
}

HGLOBAL GlobalReAlloc(HGLOBAL handle, std::size_t bytes, unsigned int flags) {
    std::lock_guard<std::mutex> lock(mutex);
    Block* block = Find(handle);
    if (block == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if ((flags & GMEM_MODIFY) != 0) {
        block->flags = flags & GMEM_MOVEABLE;
        return handle;
    }
    if (bytes > kMaxBlock) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    // A locked block may only move when the caller allows it: its address
    // is in use.
    if (bytes > block->capacity && block->locks > 0 && (flags & GMEM_MOVEABLE) == 0) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if (FailureFires(winapi::GlobalCall::Alloc)) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if (bytes > block->capacity) {
        auto* data = static_cast<unsigned char*>(std::realloc(block->data, bytes));
        if (data == nullptr) {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
        block->data = data;
        block->capacity = bytes;
    }
    // New bytes are always zero (GMEM_ZEROINIT asks for it; without it the
    // content would be undefined, and zero is a fine choice of undefined).
    if (bytes > block->size) std::memset(block->data + block->size, 0, bytes - block->size);
    block->size = bytes;
    return handle;
}

std::size_t GlobalSize(HGLOBAL handle) {
    std::lock_guard<std::mutex> lock(mutex);
    Block* block = Find(handle);
    if (block == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return block->size;
}

unsigned int GlobalFlags(HGLOBAL handle) {
    std::lock_guard<std::mutex> lock(mutex);
    Block* block = Find(handle);
    if (block == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return GMEM_INVALID_HANDLE;
    }
    unsigned int locks = block->locks > GMEM_LOCKCOUNT ? GMEM_LOCKCOUNT : block->locks;
    return locks;
}

HGLOBAL GlobalFree(HGLOBAL handle) {
    if (handle == nullptr) return nullptr;
    std::lock_guard<std::mutex> lock(mutex);
    auto it = Blocks().find(reinterpret_cast<std::uintptr_t>(handle));
    if (it == Blocks().end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return handle;
    }
    if (FailureFires(winapi::GlobalCall::Free)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return handle;
    }
    std::free(it->second.data);
    Blocks().erase(it);
    return nullptr;
}

namespace winapi {

std::size_t GlobalBlockCount() {
    std::lock_guard<std::mutex> lock(mutex);
    return Blocks().size();
}

void FailNthGlobalCall(GlobalCall call, int k) {
    std::lock_guard<std::mutex> lock(mutex);
    failCountdown[static_cast<int>(call)] = k > 0 ? k : 0;
}

}  // namespace winapi
