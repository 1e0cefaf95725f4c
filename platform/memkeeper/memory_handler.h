// One numbered memory handler: the blocks it handed out and the blocks freed
// from it, which stay in quarantine until the handler goes.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

class MemoryHandler {
public:
    explicit MemoryHandler(std::size_t expectedBlocks);
    ~MemoryHandler();  // releases every block, live or quarantined

    MemoryHandler(const MemoryHandler&) = delete;
    MemoryHandler& operator=(const MemoryHandler&) = delete;

    // A zero-filled block, or nullptr when memory runs out.
    void* Allocate(std::size_t size);
    // True when `block` is a live block of this handler.
    bool Owns(void* block) const { return live_.find(block) != live_.end(); }
    // Moves a live block to quarantine; false when it is not live or memory
    // for the quarantine list runs out (the block then stays live).
    bool Free(void* block);

    long long Balance() const { return balance_; }
    std::size_t Quarantined() const { return quarantine_.size(); }

private:
    std::unordered_map<void*, std::size_t> live_;  // block -> size
    std::vector<void*> quarantine_;
    long long balance_ = 0;
};
