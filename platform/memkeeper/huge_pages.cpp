#include "memkeeper/huge_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#include "memkeeper/sanitizer_poison.h"

namespace memkeeper {

std::size_t MappedLength(std::size_t n) {
    static const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return (n + page - 1) / page * page;
}

namespace {

// `length` zero-filled bytes on a kHugePage boundary, or nullptr when memory
// runs out. Huge pages are asked for the whole huge pages of it only, so that
// a few bytes past the last one take a small page.
void* MapHuge(std::size_t length) {
    length = MappedLength(length);
    const std::size_t padded = length + kHugePage;
    void* mapped = mmap(nullptr, padded, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
    const auto begin = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = HugeLength(begin);
    if (aligned > begin) munmap(mapped, aligned - begin);
    const std::uintptr_t end = aligned + length;
    if (begin + padded > end) munmap(reinterpret_cast<void*>(end), begin + padded - end);
    // Only advice: without huge pages the mapping works the same.
    if (length >= kHugePage)
        madvise(reinterpret_cast<void*>(aligned), length / kHugePage * kHugePage, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned);
}

}  // namespace

void* AllocateOwn(std::size_t length, bool zeroed) {
    if (length >= kHugePage) return MapHuge(length);
    return zeroed ? std::calloc(1, length) : std::malloc(length);
}

void FreeOwn(void* memory, std::size_t length) {
    if (length < kHugePage) {
        Unpoison(memory, length);
        std::free(memory);
        return;
    }
    Unpoison(memory, MappedLength(length));
    munmap(memory, length);  // the system rounds the length up to its pages, as MapHuge did
}

void ReleaseLazily(void* mapping, std::size_t length) {
    // Only advice: where the system does not take it, the pages simply stay.
    madvise(mapping, MappedLength(length), MADV_FREE);
}

}  // namespace memkeeper
