// Anonymous mappings on a huge-page boundary, with huge pages asked for: the
// large chunks and blocks of a long text then take one page fault per 2 MB
// instead of one per 4 KB, and fewer TLB misses.
#pragma once

#include <cstddef>

namespace memkeeper {

inline constexpr std::size_t kHugePage = std::size_t{2} << 20;

// `n` rounded up to whole huge pages.
constexpr std::size_t HugeLength(std::size_t n) {
    return (n + kHugePage - 1) / kHugePage * kHugePage;
}

// `n` rounded up to the system's pages: what a mapping of `n` bytes holds.
std::size_t MappedLength(std::size_t n);

// Memory of its own for a chunk or a large block: from kHugePage up a
// zero-filled mapping on a kHugePage boundary with huge pages asked for (for
// its whole huge pages only, so that a few bytes past the last one take a
// small page), below that from malloc, or calloc when `zeroed`. Nullptr when
// memory runs out.
void* AllocateOwn(std::size_t length, bool zeroed);
// Gives back what AllocateOwn gave for the same length, with its sanitizer
// poison.
void FreeOwn(void* memory, std::size_t length);
// Lets the system take back the pages of a mapping AllocateOwn made (from
// kHugePage up) whenever it needs memory, while the mapping stays: a page
// written again is kept, a page taken back reads as zeros until then.
void ReleaseLazily(void* mapping, std::size_t length);

}  // namespace memkeeper
