// One chunk of a memory handler: a single allocation from which blocks are
// carved one after another (bump allocation). Space is never handed out
// twice, so a freed block keeps its contents and its address until the chunk
// goes with its handler.
//
// What the chunk knows about its blocks (where each starts, its size, whether
// it was freed) lives outside the chunk's memory, so a caller writing past a
// block cannot change it, and deciding whether a pointer is a block reads
// nothing but that record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class BlockChunk {
public:
    // Block starts are aligned as malloc aligns.
    static constexpr std::size_t kAlign = alignof(std::max_align_t);
    // The largest chunk: block sizes and offsets are kept in 31 bits.
    static constexpr std::size_t kMaxCapacity = std::size_t{1} << 30;

    // An empty chunk of at least `capacity` bytes (at most kMaxCapacity), or
    // nullptr when memory runs out. A chunk of 2 MB or more is mapped on its
    // own, on a 2 MB boundary, with huge pages asked for.
    static BlockChunk* Create(std::size_t capacity);
    ~BlockChunk();

    BlockChunk(const BlockChunk&) = delete;
    BlockChunk& operator=(const BlockChunk&) = delete;

    std::uintptr_t Begin() const { return reinterpret_cast<std::uintptr_t>(base_); }
    std::uintptr_t End() const { return Begin() + capacity_; }
    bool Contains(std::uintptr_t p) const { return p >= Begin() && p < End(); }
    std::size_t Capacity() const { return capacity_; }

    // Forgets every block, so that the chunk can serve another handler; its
    // space is poisoned again. Never allocates.
    void Empty();

    // A zero-filled block of `size` bytes (every caller of the handlers'
    // interface is promised zero-filled blocks, and the symbol tables, tree
    // nodes and token leaves rely on it); nullptr when the chunk has no room
    // left for it. Throws std::bad_alloc, changing nothing, when the record of
    // blocks cannot grow.
    void* Carve(std::size_t size);

    // True when a live block starts exactly at `p`.
    bool IsLive(std::uintptr_t p) const { return FindLive(p) != nullptr; }

    // Marks the live block that starts exactly at `p` as freed and gives its
    // size; false (nothing changed) when no block starts there or it was
    // already freed.
    bool Free(std::uintptr_t p, std::size_t& size);

private:
    BlockChunk(char* base, std::size_t capacity);

    // Sizes of the blocks in the order they were carved, with the top bit set
    // once freed.
    static constexpr std::uint32_t kFreed = std::uint32_t{1} << 31;

    // The entry of the live block that starts exactly at `p`, or nullptr.
    const std::uint32_t* FindLive(std::uintptr_t p) const;

    char* base_;
    std::size_t capacity_;
    std::size_t used_ = 0;  // bytes from the start already handed out
    std::vector<std::uint32_t> blocks_;
    // One bit per kAlign bytes, set where a block starts; and for every word
    // of it, the number of blocks that start before that word, so that the
    // entry of a block start is found without a search.
    std::vector<std::uint64_t> starts_;
    std::vector<std::uint32_t> startsBefore_;
    std::size_t wordsCounted_ = 0;  // words of startsBefore_ filled in
};
