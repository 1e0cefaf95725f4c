// One numbered memory handler: the blocks it handed out and the blocks freed
// from it, which stay in quarantine until the handler goes.
//
// Small blocks are carved from chunks that grow with the handler, so that
// freeing the handler releases a few chunks instead of every block; larger
// blocks get an allocation of their own (a mapping with huge pages from
// 2 MB up, such as the symbol tables' indexes of a long text). Chunks come from the process's
// chunk pool and go back to it with the handler.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "memkeeper/block_chunk.h"

class MemoryHandler {
public:
    // `expectedBlocks` sizes the first chunk.
    explicit MemoryHandler(std::size_t expectedBlocks);
    ~MemoryHandler();  // releases every block, live or quarantined

    MemoryHandler(const MemoryHandler&) = delete;
    MemoryHandler& operator=(const MemoryHandler&) = delete;

    // A zero-filled block, or nullptr when memory runs out.
    void* Allocate(std::size_t size);
    // True when `block` is a live block of this handler. Only the handler's
    // own records are read, never the memory `block` points at.
    bool Owns(const void* block) const;
    // Moves a live block to quarantine; false (nothing changed) when it is not
    // a live block of this handler. Never allocates.
    bool Free(void* block);

    long long Balance() const { return balance_; }
    std::size_t Quarantined() const { return quarantined_; }

    // Blocks above this size are allocated on their own.
    static constexpr std::size_t kLargeBlock = 64 * 1024;
    static constexpr std::size_t kMinChunk = 4 * 1024;
    // Large enough that the chunks of a large handler are mapped with huge pages.
    static constexpr std::size_t kMaxChunk = 32 * 1024 * 1024;

private:
    void* AllocateLarge(std::size_t size);
    void* AllocateSmall(std::size_t size);
    bool AddChunk(std::size_t atLeast);
    // The chunk whose memory holds `p`, or nullptr.
    BlockChunk* ChunkOf(std::uintptr_t p) const;

    struct LargeBlock {
        std::size_t size;
        bool freed;
    };

    // Where each chunk lies, by address, so that a pointer's chunk is found by
    // a search that reads no chunk.
    struct ChunkRange {
        std::uintptr_t begin;
        std::uintptr_t end;
        BlockChunk* chunk;
    };
    std::vector<std::unique_ptr<BlockChunk>> chunks_;  // in creation order
    std::vector<ChunkRange> ranges_;                   // by address
    BlockChunk* current_ = nullptr;                    // the chunk blocks come from
    std::size_t nextChunk_;                            // capacity of the next chunk
    std::unordered_map<std::uintptr_t, LargeBlock> large_;
    long long balance_ = 0;
    std::size_t quarantined_ = 0;
};
