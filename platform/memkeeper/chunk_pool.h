// The chunks that freed handlers gave back, kept for the next handlers of
// the process, so that one analysis after another carves its blocks from
// pages already touched instead of asking the system for fresh ones.
//
// The reserve is bounded: beyond kReserveBytes a chunk given back is released
// at once, unless it is a mapping of its own (2 MiB or more) and the chunks
// kept lazily stay within kLazyBytes. Those keep their address space only:
// the system may take their pages back whenever it needs memory, and until
// then a long text analysed again finds its pages touched already instead of
// having the system clear fresh ones. A pooled chunk holds no block and its
// whole space is poisoned for the address sanitizer, so a pointer kept from
// the freed handler is still reported when it is used; blocks are cleared as
// they are carved, so a page taken back or kept reads the same.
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
    static constexpr std::size_t kLazyBytes = std::size_t{2} * 1024 * 1024 * 1024;

    // An empty chunk of at least `capacity` bytes and at most twice that,
    // from the reserve when one fits, else a new one; nullptr when memory runs
    // out.
    std::unique_ptr<BlockChunk> Take(std::size_t capacity);
    // Keeps the chunk (emptied) for a later Take, or releases it when the
    // reserve is full.
    void GiveBack(std::unique_ptr<BlockChunk> chunk);

private:
    using Chunks = std::multimap<std::size_t, std::unique_ptr<BlockChunk>>;  // by capacity

    ChunkPool() = default;
    // A chunk of `chunks` fitting `capacity`, taken out of them, or null.
    static std::unique_ptr<BlockChunk> TakeFrom(Chunks& chunks, std::size_t& bytes, std::size_t capacity);

    Chunks idle_, lazy_;
    std::size_t reserved_ = 0, lazyBytes_ = 0;
};
