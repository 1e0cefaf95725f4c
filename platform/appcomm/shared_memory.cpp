// The blocks that this process builds for its siblings. Each is tracked with
// its size, so that a call knows how much to send and a stray or second free
// is refused instead of corrupting the heap.
#include <map>
#include <memory>
#include <mutex>
#include <new>

#include "appcomm/appcomm.h"

namespace {

struct Block {
    std::unique_ptr<unsigned char[]> bytes;
    std::size_t size = 0;
};

struct Blocks {
    std::mutex mutex;
    std::map<const unsigned char*, Block> live;
};

Blocks& B() {
    static Blocks blocks;
    return blocks;
}

}  // namespace

unsigned char* txcom_allocsharedmemory(std::size_t size) {
    if (size == 0) return nullptr;
    std::unique_ptr<unsigned char[]> block(new (std::nothrow) unsigned char[size]());
    if (!block) return nullptr;
    unsigned char* raw = block.get();
    std::lock_guard lock(B().mutex);
    B().live[raw] = Block{std::move(block), size};
    return raw;
}

int txcom_freesharedmemory(unsigned char* block) {
    std::lock_guard lock(B().mutex);
    return B().live.erase(block) == 0 ? 0 : 1;
}

namespace appcomm {

std::size_t SharedMemorySize(const unsigned char* block) {
    std::lock_guard lock(B().mutex);
    const auto it = B().live.find(block);
    return it == B().live.end() ? 0 : it->second.size;
}

}  // namespace appcomm
