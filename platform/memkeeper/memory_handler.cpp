#include "memkeeper/memory_handler.h"

#include <cstdlib>
#include <new>

MemoryHandler::MemoryHandler(std::size_t expectedBlocks) {
    live_.reserve(expectedBlocks);
}

MemoryHandler::~MemoryHandler() {
    for (auto& [block, size] : live_) std::free(block);
    for (void* block : quarantine_) std::free(block);
}

void* MemoryHandler::Allocate(std::size_t size) {
    void* block = std::calloc(1, size);
    if (block == nullptr) return nullptr;
    try {
        live_.emplace(block, size);
    } catch (const std::bad_alloc&) {
        std::free(block);
        return nullptr;
    }
    balance_ += static_cast<long long>(size);
    return block;
}

bool MemoryHandler::Free(void* block) {
    auto it = live_.find(block);
    if (it == live_.end()) return false;
    try {
        quarantine_.push_back(block);
    } catch (const std::bad_alloc&) {
        return false;
    }
    balance_ -= static_cast<long long>(it->second);
    live_.erase(it);
    return true;
}
