/*
 * GiveBack sorts returned chunks into idle_, whose pages stay, or lazy_, whose pages the system
 * may reclaim, and Take looks through them in that order before creating a chunk. reserved_ and
 * lazyBytes_ hold the summed capacities of the two maps and change together with them.
 */
#include "memkeeper/chunk_pool.h"

#include <new>

#include "memkeeper/huge_pages.h"

ChunkPool& ChunkPool::Instance() {
    static ChunkPool* pool = new ChunkPool;
    return *pool;
}

std::unique_ptr<BlockChunk> ChunkPool::TakeFrom(Chunks& chunks, std::size_t& bytes, std::size_t capacity) {
    auto it = chunks.lower_bound(capacity);
    // The smallest chunk that fits is refused when it is more than about twice the request: for
    // 4096 bytes, one of 8192 is taken and one of 16384 is left.
    if (it == chunks.end() || it->first / 2 > capacity) return nullptr;
    std::unique_ptr<BlockChunk> chunk = std::move(it->second);
    bytes -= it->first;
    chunks.erase(it);
    return chunk;
}

std::unique_ptr<BlockChunk> ChunkPool::Take(std::size_t capacity) {
    if (auto chunk = TakeFrom(idle_, reserved_, capacity)) return chunk;
    if (auto chunk = TakeFrom(lazy_, lazyBytes_, capacity)) return chunk;
    return std::unique_ptr<BlockChunk>(BlockChunk::Create(capacity));
}

void ChunkPool::GiveBack(std::unique_ptr<BlockChunk> chunk) {
    const std::size_t capacity = chunk->Capacity();
    const bool reserve = reserved_ + capacity <= kReserveBytes;
    if (!reserve && (capacity < memkeeper::kHugePage || lazyBytes_ + capacity > kLazyBytes))
        return;  // released here
    try {
        chunk->Empty();
        if (reserve) {
            // The total is raised after emplace, so a throw leaves it matching the map.
            idle_.emplace(capacity, std::move(chunk));
            reserved_ += capacity;
        } else {
            memkeeper::ReleaseLazily(reinterpret_cast<void*>(chunk->Begin()), capacity);
            lazy_.emplace(capacity, std::move(chunk));
            lazyBytes_ += capacity;
        }
    } catch (const std::bad_alloc&) {
        // The chunk is released instead.
    }
}
