// The numbered handlers of the process and the test's failure injection.
#pragma once

#include <array>
#include <memory>
#include <unordered_map>

#include "memkeeper/memory_handler.h"

class HandlerTable {
public:
    // The one table of the process; never destroyed, so that libraries
    // unloaded at exit may still free what they hold.
    static HandlerTable& Instance();

    int Create(int hint);  // -1 on failure
    MemoryHandler* Find(int number) const;
    bool Release(int number);
    int Count() const { return static_cast<int>(handlers_.size()); }

    // One-shot failure injection: the k-th counted call from now fails.
    struct Countdown {
        int left = 0;
        void Set(int k) { left = k > 0 ? k : 0; }
        bool Fires() { return left > 0 && --left == 0; }
    };
    Countdown failAlloc;
    Countdown failFree;
    Countdown failHandler;

private:
    HandlerTable() = default;
    int NextNumber();

    std::unordered_map<int, std::unique_ptr<MemoryHandler>> handlers_;
    // Every call looks its handler up: the handlers used last are kept here,
    // by number modulo the size (number 0 is never given, so an empty slot
    // matches nothing).
    struct Recent {
        int number = 0;
        MemoryHandler* handler = nullptr;
    };
    mutable std::array<Recent, 16> recent_{};
    Recent& RecentSlot(int number) const { return recent_[static_cast<unsigned>(number) % recent_.size()]; }
    int last_ = 0;  // numbers start at 1, so a zeroed field is never valid
};
