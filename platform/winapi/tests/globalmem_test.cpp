#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "winapi/globalmem.h"

namespace {

class GlobalMemory : public ::testing::Test {
protected:
    void SetUp() override { blocksBefore = winapi::GlobalBlockCount(); }
    void TearDown() override { EXPECT_EQ(winapi::GlobalBlockCount(), blocksBefore) << "a block leaked"; }
    std::size_t blocksBefore = 0;
};

TEST_F(GlobalMemory, LockCountsAndUnlockReportsLikeWindows) {
    HGLOBAL block = GlobalAlloc(GHND, 16);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GlobalSize(block), 16u);
    EXPECT_EQ(GlobalFlags(block), GMEM_MOVEABLE);

    auto* first = static_cast<unsigned char*>(GlobalLock(block));
    ASSERT_NE(first, nullptr);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(first[i], 0) << i;
    EXPECT_EQ(GlobalLock(block), first);
    EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 2u);

    SetLastError(12345);
    EXPECT_NE(GlobalUnlock(block), 0);  // still locked once
    SetLastError(12345);
    EXPECT_EQ(GlobalUnlock(block), 0);
    EXPECT_EQ(GetLastError(), NO_ERROR);  // now unlocked: no error
    EXPECT_EQ(GlobalUnlock(block), 0);
    EXPECT_EQ(GetLastError(), ERROR_NOT_LOCKED);
    EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST_F(GlobalMemory, ReAllocKeepsTheContentsAndZeroesNewBytes) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 4);
    ASSERT_NE(block, nullptr);
    std::memcpy(GlobalLock(block), "abcd", 4);
    GlobalUnlock(block);

    // Grow the way a parser grows its stacks: unlocked, movable, zeroed.
    ASSERT_EQ(GlobalReAlloc(block, 1 << 16, GMEM_MOVEABLE | GMEM_ZEROINIT), block);
    EXPECT_EQ(GlobalSize(block), 1u << 16);
    auto* bytes = static_cast<unsigned char*>(GlobalLock(block));
    EXPECT_EQ(std::memcmp(bytes, "abcd", 4), 0);
    bool zero = true;
    for (std::size_t i = 4; i < (1u << 16); ++i) zero = zero && bytes[i] == 0;
    EXPECT_TRUE(zero);
    bytes[5] = 'x';
    GlobalUnlock(block);

    // Shrink, then grow again: the bytes cut off do not come back.
    ASSERT_EQ(GlobalReAlloc(block, 2, GMEM_MOVEABLE), block);
    EXPECT_EQ(GlobalSize(block), 2u);
    ASSERT_EQ(GlobalReAlloc(block, 8, GMEM_MOVEABLE), block);
    bytes = static_cast<unsigned char*>(GlobalLock(block));
    EXPECT_EQ(std::memcmp(bytes, "ab\0\0\0\0\0\0", 8), 0);
    GlobalUnlock(block);
    EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST_F(GlobalMemory, LockedBlockMovesOnlyWhenAllowed) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 8);
    void* address = GlobalLock(block);
    EXPECT_EQ(GlobalReAlloc(block, 1 << 20, GMEM_ZEROINIT), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_MEMORY);
    EXPECT_EQ(GlobalSize(block), 8u);
    EXPECT_EQ(GlobalReAlloc(block, 4, 0), block);  // fits in place
    EXPECT_EQ(GlobalLock(block), address);
    EXPECT_EQ(GlobalReAlloc(block, 1 << 20, GMEM_MOVEABLE), block);
    EXPECT_EQ(GlobalSize(block), 1u << 20);
    EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 2u);
    // Windows frees a locked block too.
    EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST_F(GlobalMemory, BadHandlesAreRefused) {
    HGLOBAL freed = GlobalAlloc(GMEM_MOVEABLE, 8);
    ASSERT_EQ(GlobalFree(freed), nullptr);
    HGLOBAL live = GlobalAlloc(GMEM_MOVEABLE, 8);
    const HGLOBAL bad[] = {freed, reinterpret_cast<HGLOBAL>(reinterpret_cast<std::uintptr_t>(live) + 1),
                           reinterpret_cast<HGLOBAL>(0x1234), reinterpret_cast<HGLOBAL>(this)};
    for (HGLOBAL h : bad) {
        SetLastError(0);
        EXPECT_EQ(GlobalLock(h), nullptr);
        EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
        EXPECT_EQ(GlobalUnlock(h), 0);
        EXPECT_EQ(GlobalSize(h), 0u);
        EXPECT_EQ(GlobalFlags(h), GMEM_INVALID_HANDLE);
        EXPECT_EQ(GlobalReAlloc(h, 16, GMEM_MOVEABLE), nullptr);
        EXPECT_EQ(GlobalFree(h), h);  // failure gives the handle back
    }
    EXPECT_EQ(GlobalLock(nullptr), nullptr);
    EXPECT_EQ(GlobalFree(nullptr), nullptr);
    // A new block never takes a freed block's handle.
    HGLOBAL next = GlobalAlloc(GMEM_MOVEABLE, 8);
    EXPECT_NE(next, freed);
    EXPECT_EQ(GlobalFree(next), nullptr);
    EXPECT_EQ(GlobalFree(live), nullptr);
}

TEST_F(GlobalMemory, ImpossibleRequestsFailCleanly) {
    SetLastError(0);
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, SIZE_MAX), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_MEMORY);
    EXPECT_EQ(GlobalAlloc(GMEM_MODIFY, 8), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);

    HGLOBAL block = GlobalAlloc(GPTR, 0);
    ASSERT_NE(block, nullptr);
    EXPECT_NE(GlobalLock(block), nullptr);  // even an empty block has an address
    EXPECT_EQ(GlobalReAlloc(block, SIZE_MAX, GMEM_MOVEABLE), nullptr);
    EXPECT_EQ(GlobalSize(block), 0u);
    EXPECT_EQ(GlobalReAlloc(block, 0, GMEM_MODIFY | GMEM_MOVEABLE), block);
    EXPECT_EQ(GlobalFlags(block), GMEM_MOVEABLE | 1u);
    EXPECT_EQ(GlobalFree(block), nullptr);
}

}  // namespace
