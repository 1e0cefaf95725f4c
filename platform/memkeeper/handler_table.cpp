/*
 * Create stores a handler under a fresh number, Find resolves numbers through the small recent_
 * cache and then the map, and Release drops both. The cache holds plain pointers to handlers the
 * map owns; a rehash does not move them.
 */
#include "memkeeper/handler_table.h"

#include <algorithm>
#include <climits>
#include <new>

HandlerTable& HandlerTable::Instance() {
    static HandlerTable* table = new HandlerTable;
    return *table;
}

// Numbers grow until they wrap, so a freed handler's number is not handed
// out again while a stale copy of it may still be around.
int HandlerTable::NextNumber() {
    for (;;) {
        // Wraps to 1, which avoids signed overflow and skips 0, the mark of an empty cache slot.
        last_ = last_ == INT_MAX ? 1 : last_ + 1;
        if (handlers_.find(last_) == handlers_.end()) return last_;
    }
}

int HandlerTable::Create(int hint) {
    if (failHandler.Fires()) return -1;
    try {
        const std::size_t expected = static_cast<std::size_t>(std::clamp(hint, 0, 4096));
        auto handler = std::make_unique<MemoryHandler>(expected);
        const int number = NextNumber();
        handlers_.emplace(number, std::move(handler));
        return number;
    } catch (const std::bad_alloc&) {
        return -1;
    }
}

MemoryHandler* HandlerTable::Find(int number) const {
    // Numbers 3 and 19 share a slot, so the later lookup replaces the earlier one.
    Recent& recent = RecentSlot(number);
    if (recent.number == number && number != 0) return recent.handler;
    auto it = handlers_.find(number);
    if (it == handlers_.end()) return nullptr;
    recent = Recent{number, it->second.get()};
    return recent.handler;
}

bool HandlerTable::Release(int number) {
    Recent& recent = RecentSlot(number);
    // Without this, Find would return the destroyed handler from the cache.
    if (recent.number == number) recent = Recent{};
    return handlers_.erase(number) == 1;
}
