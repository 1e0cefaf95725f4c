// Manual poisoning for the address sanitizer. Blocks are carved out of large
// chunks, so the sanitizer cannot see their ends by itself: the space of a
// chunk that no block covers is poisoned, and an access past a block's end is
// reported. Without the sanitizer these do nothing.
#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define MEMKEEPER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MEMKEEPER_ASAN 1
#endif
#endif

#ifdef MEMKEEPER_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace memkeeper {

#ifdef MEMKEEPER_ASAN
// Unused bytes kept after every block, so that an overflow lands in poisoned
// memory and not at the start of the next block.
inline constexpr std::size_t kRedzone = 16;
inline void Poison(const void* p, std::size_t n) {
    ASAN_POISON_MEMORY_REGION(p, n);
}
inline void Unpoison(const void* p, std::size_t n) {
    ASAN_UNPOISON_MEMORY_REGION(p, n);
}
#else
inline constexpr std::size_t kRedzone = 0;
inline void Poison(const void*, std::size_t) {}
inline void Unpoison(const void*, std::size_t) {}
#endif

}  // namespace memkeeper
