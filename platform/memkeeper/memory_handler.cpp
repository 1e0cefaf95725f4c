/*
 * Allocate sends sizes above kLargeBlock to allocations of their own, recorded in large_, and
 * carves the rest from current_, adding a chunk when it is full. Owns and Free go the other way:
 * ChunkOf finds the chunk around an address, and large_ is searched when there is none. Free only
 * marks records, so memory goes back in the destructor.
 */
#include "memkeeper/memory_handler.h"

#include <algorithm>
#include <new>

#include "memkeeper/chunk_pool.h"
#include "memkeeper/huge_pages.h"
#include "memkeeper/sanitizer_poison.h"

// Counts 64 bytes per expected block: 100 blocks give 6400 bytes, while 0 gives kMinChunk.
MemoryHandler::MemoryHandler(std::size_t expectedBlocks)
    : nextChunk_(std::clamp<std::size_t>(expectedBlocks * 64, kMinChunk, kMaxChunk)) {}

MemoryHandler::~MemoryHandler() {
    // The size must be the one allocated with, since FreeOwn chooses between free and munmap by
    // it.
    for (auto& [address, block] : large_) memkeeper::FreeOwn(reinterpret_cast<void*>(address), block.size);
    for (auto& chunk : chunks_) ChunkPool::Instance().GiveBack(std::move(chunk));
}

void* MemoryHandler::Allocate(std::size_t size) {
    void* block = size > kLargeBlock ? AllocateLarge(size) : AllocateSmall(size);
    if (block != nullptr) balance_ += static_cast<long long>(size);
    return block;
}

void* MemoryHandler::AllocateLarge(std::size_t size) {
    void* block = memkeeper::AllocateOwn(size, true);
    if (block == nullptr) return nullptr;
    try {
        // Freed large blocks keep their memory and entry until the destructor, so a new address
        // cannot meet an old key.
        large_.emplace(reinterpret_cast<std::uintptr_t>(block), LargeBlock{size, false});
    } catch (const std::bad_alloc&) {
        memkeeper::FreeOwn(block, size);
        return nullptr;
    }
    // The rest of a mapping's last page is no block's.
    if (size >= memkeeper::kHugePage)
        memkeeper::Poison(static_cast<char*>(block) + size, memkeeper::MappedLength(size) - size);
    return block;
}

void* MemoryHandler::AllocateSmall(std::size_t size) {
    try {
        if (current_ != nullptr) {
            if (void* block = current_->Carve(size)) return block;
        }
        if (!AddChunk(size)) return nullptr;
        // AddChunk made room for at least size bytes, so a fresh chunk can hold the block.
        return current_->Carve(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// Chunks double up to kMaxChunk, so a small handler stays small and a large
// one holds few chunks. What is left of the current chunk is given up.
bool MemoryHandler::AddChunk(std::size_t atLeast) {
    // May throw; nothing has changed yet.
    chunks_.reserve(chunks_.size() + 1);
    // With both vectors reserved before a chunk is taken, the insertions below cannot throw and
    // leave chunks_ and ranges_ out of step.
    ranges_.reserve(ranges_.size() + 1);
    // A block may exceed the planned chunk: with kAlign 16, 65536 bytes against a nextChunk_ of
    // 4096 asks for 65552.
    const std::size_t capacity = std::max(nextChunk_, atLeast + BlockChunk::kAlign);
    std::unique_ptr<BlockChunk> taken = ChunkPool::Instance().Take(capacity);
    if (taken == nullptr) return false;
    BlockChunk* chunk = taken.get();
    chunks_.push_back(std::move(taken));
    const ChunkRange range{chunk->Begin(), chunk->End(), chunk};
    auto at = std::upper_bound(ranges_.begin(), ranges_.end(), range.begin,
                               [](std::uintptr_t p, const ChunkRange& r) { return p < r.begin; });
    ranges_.insert(at, range);
    current_ = chunk;
    nextChunk_ = std::min(nextChunk_ * 2, kMaxChunk);
    return true;
}

BlockChunk* MemoryHandler::ChunkOf(std::uintptr_t p) const {
    // Checked first to spare the search for recently carved blocks.
    if (current_ != nullptr && current_->Contains(p)) return current_;
    if (ranges_.empty() || p < ranges_.front().begin || p >= ranges_.back().end) return nullptr;
    auto after = std::upper_bound(ranges_.begin(), ranges_.end(), p,
                                  [](std::uintptr_t q, const ChunkRange& r) { return q < r.begin; });
    const ChunkRange& range = *std::prev(after);  // p >= front().begin, so after > begin()
    // An address can fall in a gap: with chunks at 0x1000-0x2000 and 0x5000-0x6000, 0x3000 finds
    // the first range but lies past its end.
    return p < range.end ? range.chunk : nullptr;
}

bool MemoryHandler::Owns(const void* block) const {
    const auto p = reinterpret_cast<std::uintptr_t>(block);
    if (const BlockChunk* chunk = ChunkOf(p)) return chunk->IsLive(p);
    if (large_.empty()) return false;
    auto it = large_.find(p);
    return it != large_.end() && !it->second.freed;
}

bool MemoryHandler::Free(void* block) {
    const auto p = reinterpret_cast<std::uintptr_t>(block);
    std::size_t size = 0;
    if (BlockChunk* chunk = ChunkOf(p)) {
        if (!chunk->Free(p, size)) return false;
    } else {
        auto it = large_.find(p);
        // The entry outlives the free, which is how a second free of the same block is refused.
        if (it == large_.end() || it->second.freed) return false;
        it->second.freed = true;
        size = it->second.size;
    }
    // Reached after a successful free only, with the size taken from the record, so the balance
    // drops by exactly what Allocate added.
    balance_ -= static_cast<long long>(size);
    ++quarantined_;
    return true;
}
