#include "memkeeper/chunk_pool.h"

#include <new>

ChunkPool& ChunkPool::Instance() {
    static ChunkPool* pool = new ChunkPool;
    return *pool;
}

std::unique_ptr<BlockChunk> ChunkPool::Take(std::size_t capacity) {
    auto it = idle_.lower_bound(capacity);
    if (it != idle_.end() && it->first / 2 <= capacity) {
        std::unique_ptr<BlockChunk> chunk = std::move(it->second);
        reserved_ -= it->first;
        idle_.erase(it);
        return chunk;
    }
    return std::unique_ptr<BlockChunk>(BlockChunk::Create(capacity));
}

void ChunkPool::GiveBack(std::unique_ptr<BlockChunk> chunk) {
    const std::size_t capacity = chunk->Capacity();
    if (reserved_ + capacity > kReserveBytes) return;  // released here
    try {
        chunk->Empty();
        idle_.emplace(capacity, std::move(chunk));
        reserved_ += capacity;
    } catch (const std::bad_alloc&) {
        // The chunk is released instead.
    }
}
