// The chunks that freed handlers gave back, kept for the next handlers of
// the process, so that one analysis after another carves its blocks from
// pages already touched instead of asking the system for fresh ones.
//
// The reserve is bounded: a chunk given back while the pool holds
// kReserveBytes is released at once. A pooled chunk holds no block and its
// whole space is poisoned for the address sanitizer, so a pointer kept from
// the freed handler is still reported when it is used.
#pragma once

#include <cstddef>
#include <map>
#include <memory>

#include "memkeeper/block_chunk.h"

class ChunkPool {
public:
    // The one pool of the process; never destroyed, like the handler table.
    static ChunkPool& Instance();

    static constexpr std::size_t kReserveBytes = 64 * 1024 * 1024;

    // An empty chunk of at least `capacity` bytes and at most twice that,
    // from the reserve when one fits, else a new one; nullptr when memory runs
    // out.
    std::unique_ptr<BlockChunk> Take(std::size_t capacity);
    // Keeps the chunk (emptied) for a later Take, or releases it when the
    // reserve is full.
    void GiveBack(std::unique_ptr<BlockChunk> chunk);

    // Bytes held in reserve (for tests).
    std::size_t ReserveBytes() const { return reserved_; }

private:
    ChunkPool() = default;
    std::multimap<std::size_t, std::unique_ptr<BlockChunk>> idle_;  // by capacity
    std::size_t reserved_ = 0;
};
