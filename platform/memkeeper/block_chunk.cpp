/*
 * Carve moves used_ forward through the chunk and records each block twice: its size is appended
 * to blocks_, and a bit in starts_ marks where it begins. FindLive turns an address back into its
 * blocks_ entry from these records, and Free sets kFreed there. This works because blocks are
 * carved in address order, so the n-th set bit belongs to the n-th entry until Empty resets both.
 */
#include "memkeeper/block_chunk.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

#include "memkeeper/huge_pages.h"
#include "memkeeper/sanitizer_poison.h"

namespace {

constexpr std::size_t kGranulesPerWord = 64;

std::size_t RoundUp(std::size_t n, std::size_t to) {
    return (n + to - 1) / to * to;
}

}  // namespace

BlockChunk::BlockChunk(char* base, std::size_t capacity)
    : base_(base),
      capacity_(capacity),
      starts_(RoundUp(capacity / kAlign, kGranulesPerWord) / kGranulesPerWord),
      startsBefore_(starts_.size()) {
    blocks_.reserve(capacity / 64);  // room for blocks of a typical size
}

BlockChunk* BlockChunk::Create(std::size_t capacity) {
    capacity = RoundUp(std::min(capacity, kMaxCapacity), kAlign);
    if (capacity >= memkeeper::kHugePage) capacity = memkeeper::HugeLength(capacity);
    void* memory = memkeeper::AllocateOwn(capacity, false);
    if (memory == nullptr) return nullptr;
    BlockChunk* chunk = nullptr;
    // The destructor does not run when the constructor throws, so the memory has to be given back
    // by hand here.
    try {
        chunk = new BlockChunk(static_cast<char*>(memory), capacity);
    } catch (const std::bad_alloc&) {
        memkeeper::FreeOwn(memory, capacity);
        return nullptr;
    }
    // Nothing in the chunk is a block yet.
    memkeeper::Poison(memory, capacity);
    return chunk;
}

BlockChunk::~BlockChunk() {
    memkeeper::FreeOwn(base_, capacity_);
}

void BlockChunk::Empty() {
    // Carve counts a word before it sets a bit in it, so words from wordsCounted_ on are still
    // zero.
    std::fill(starts_.begin(),
              starts_.begin() + static_cast<std::ptrdiff_t>(std::min(starts_.size(), wordsCounted_)), 0);
    wordsCounted_ = 0;
    blocks_.clear();
    used_ = 0;
    memkeeper::Poison(base_, capacity_);
}

void* BlockChunk::Carve(std::size_t size) {
    const std::size_t offset = used_;
    // used_ never exceeds capacity_, so the subtraction cannot wrap.
    if (size > capacity_ - offset) return nullptr;
    const std::size_t granule = offset / kAlign;
    const std::size_t word = granule / kGranulesPerWord;
    blocks_.push_back(static_cast<std::uint32_t>(size));  // the one step that may throw
    // Words that a long block skipped get the same count. With kAlign 16 a word covers 1024 bytes:
    // if the second block starts at offset 4096, words 1 to 4 all get 1.
    while (wordsCounted_ <= word)
        startsBefore_[wordsCounted_++] = static_cast<std::uint32_t>(blocks_.size() - 1);
    starts_[word] |= std::uint64_t{1} << (granule % kGranulesPerWord);
    used_ = std::min(capacity_, RoundUp(offset + size + memkeeper::kRedzone, kAlign));

    char* block = base_ + offset;
    memkeeper::Unpoison(block, size);
    // Cleared here rather than once for the whole chunk, so that a block is
    // zero whatever a caller wrote past the end of the one before it.
    std::memset(block, 0, size);
    return block;
}

const std::uint32_t* BlockChunk::FindLive(std::uintptr_t p) const {
    if (!Contains(p)) return nullptr;
    const std::uintptr_t offset = p - Begin();
    if (offset % kAlign != 0 || offset >= used_) return nullptr;
    const std::size_t granule = offset / kAlign;
    const std::size_t word = granule / kGranulesPerWord;
    const std::uint64_t bit = std::uint64_t{1} << (granule % kGranulesPerWord);
    // Tested before startsBefore_ is read, whose entry may not be filled in yet for a word inside
    // the last block.
    if ((starts_[word] & bit) == 0) return nullptr;
    // With 10 blocks before this word and bits 0, 3 and 5 set, the block at bit 5 has two set bits
    // below it and so entry 12.
    const std::size_t index =
        startsBefore_[word] + static_cast<std::size_t>(std::popcount(starts_[word] & (bit - 1)));
    const std::uint32_t* entry = &blocks_[index];
    return (*entry & kFreed) != 0 ? nullptr : entry;
}

bool BlockChunk::Free(std::uintptr_t p, std::size_t& size) {
    auto* entry = const_cast<std::uint32_t*>(FindLive(p));
    if (entry == nullptr) return false;
    // Read before kFreed is set, which would otherwise become part of the size.
    size = *entry;
    *entry |= kFreed;
    return true;
}
