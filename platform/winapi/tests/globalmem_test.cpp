// Tests of the movable global memory.
#include "winapi/globalmem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

// Checks allocation, lock counting, resizing and error codes of the global memory calls. The
// fixture notes the number of live blocks before a test and compares it afterwards, so a test must
// free what it allocates. A derived fixture runs one body for each of four calls that can be made
// to fail on demand, and disarms them before the leak check. Many steps first set the last error
// to a known value, so that the value found afterwards must come from the call under test.
class GlobalMemory : public ::testing::Test {
protected:
    void SetUp() override { blocksBefore = winapi::GlobalBlockCount(); }
    // Compares with the earlier count and not with zero, so blocks held elsewhere in the process
    // do not matter.
    void TearDown() override { EXPECT_EQ(winapi::GlobalBlockCount(), blocksBefore) << "a block leaked"; }
    std::size_t blocksBefore = 0;
};

TEST_F(GlobalMemory, LockCountsAndUnlockReportsLikeWindows) {
    HGLOBAL block = GlobalAlloc(GHND, 16);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GlobalSize(block), 16u);
    // The flags of a new block are just its lock count of 0; the GHND it was allocated with does
    // not show.
    EXPECT_EQ(GlobalFlags(block), 0u);

    auto* first = static_cast<unsigned char*>(GlobalLock(block));
    ASSERT_NE(first, nullptr);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(first[i], 0) << i;
    // A second lock gives the same address and raises the count to 2, so two unlocks are needed.
    EXPECT_EQ(GlobalLock(block), first);
    EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 2u);

    SetLastError(12345);
    EXPECT_NE(GlobalUnlock(block), 0);  // still locked once
    SetLastError(12345);
    // A result of 0 means either that the last lock is gone or that the call failed. Only the last
    // error tells these apart, as this unlock and the next one show.
    EXPECT_EQ(GlobalUnlock(block), 0);
    EXPECT_EQ(GetLastError(), NO_ERROR);  // now unlocked: no error
    EXPECT_EQ(GlobalUnlock(block), 0);
    EXPECT_EQ(GetLastError(), ERROR_NOT_LOCKED);
    EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST_F(GlobalMemory, FlagsGiveTheLockCountOfEveryKindOfBlock) {
    for (unsigned int kind : {GMEM_FIXED, GMEM_MOVEABLE, GHND, GPTR}) {
        HGLOBAL block = GlobalAlloc(kind, 4);
        ASSERT_NE(block, nullptr);
        for (unsigned int locks = 1; locks <= 3; ++locks) {
            ASSERT_NE(GlobalLock(block), nullptr);
            // Compared without GMEM_LOCKCOUNT, so this also shows that no other flag is set. Fixed
            // blocks count their locks like movable ones.
            EXPECT_EQ(GlobalFlags(block), locks) << "kind " << kind;
        }
        // The test comes before the decrement, so the body sees 2, 1 and 0, the counts left after
        // each unlock.
        for (unsigned int locks = 3; locks-- > 0;) {
            GlobalUnlock(block);
            EXPECT_EQ(GlobalFlags(block), locks) << "kind " << kind;
        }
        EXPECT_EQ(GlobalFree(block), nullptr);
    }
}

TEST_F(GlobalMemory, ReAllocKeepsTheContentsAndZeroesNewBytes) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 4);
    ASSERT_NE(block, nullptr);
    std::memcpy(GlobalLock(block), "abcd", 4);
    GlobalUnlock(block);

    // Grow the way a parser grows its stacks: unlocked, movable, zeroed.
    ASSERT_EQ(GlobalReAlloc(block, 1 << 16, GMEM_MOVEABLE | GMEM_ZEROINIT), block);
    EXPECT_EQ(GlobalSize(block), 1u << 16);
    // Locked anew because the resize may have moved the block; a pointer from before it must not
    // be used.
    auto* bytes = static_cast<unsigned char*>(GlobalLock(block));
    EXPECT_EQ(std::memcmp(bytes, "abcd", 4), 0);
    bool zero = true;
    for (std::size_t i = 4; i < (1u << 16); ++i) zero = zero && bytes[i] == 0;
    EXPECT_TRUE(zero);
    // Marks a byte beyond the coming cut to 2 bytes, so that old contents returning would be seen.
    bytes[5] = 'x';
    GlobalUnlock(block);

    // Shrink, then grow again: the bytes cut off do not come back.
    ASSERT_EQ(GlobalReAlloc(block, 2, GMEM_MOVEABLE), block);
    EXPECT_EQ(GlobalSize(block), 2u);
    ASSERT_EQ(GlobalReAlloc(block, 8, GMEM_MOVEABLE), block);
    bytes = static_cast<unsigned char*>(GlobalLock(block));
    // Bytes 2 to 7 are zero although the last resize did not ask for GMEM_ZEROINIT.
    EXPECT_EQ(std::memcmp(bytes, "ab\0\0\0\0\0\0", 8), 0);
    GlobalUnlock(block);
    EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST_F(GlobalMemory, LockedBlockMovesOnlyWhenAllowed) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 8);
    void* address = GlobalLock(block);
    // Without GMEM_MOVEABLE a locked block has to stay where it is, so growing from 8 bytes to 1
    // MiB fails and leaves the size alone.
    EXPECT_EQ(GlobalReAlloc(block, 1 << 20, GMEM_ZEROINIT), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_MEMORY);
    EXPECT_EQ(GlobalSize(block), 8u);
    EXPECT_EQ(GlobalReAlloc(block, 4, 0), block);  // fits in place
    // Shows that the block did not move, and also takes the second lock that the count after the
    // next resize relies on.
    EXPECT_EQ(GlobalLock(block), address);
    // This flag permits a move despite the locks, so `address` may be stale from here on. Both
    // locks carry over.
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
    // A freed handle, one a byte off a live handle, a made-up number and the address of an object
    // that is no block.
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
    // Null is also the success value of GlobalFree, so freeing null counts as done. The injected
    // cases below rely on this.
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
    // GMEM_MODIFY only has a meaning for GlobalReAlloc, hence a different error from that of the
    // impossible size.
    EXPECT_EQ(GlobalAlloc(GMEM_MODIFY, 8), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);

    HGLOBAL block = GlobalAlloc(GPTR, 0);
    ASSERT_NE(block, nullptr);
    EXPECT_NE(GlobalLock(block), nullptr);  // even an empty block has an address
    EXPECT_EQ(GlobalReAlloc(block, SIZE_MAX, GMEM_MOVEABLE), nullptr);
    EXPECT_EQ(GlobalSize(block), 0u);
    EXPECT_EQ(GlobalReAlloc(block, 0, GMEM_MODIFY | GMEM_MOVEABLE), block);
    // The one lock taken above outlasts both the failed resize and the change of flags.
    EXPECT_EQ(GlobalFlags(block), 1u);
    EXPECT_EQ(GlobalFree(block), nullptr);
}

// Each injected failure: what the failing call gives, and that the block is
// as it was and the next call succeeds.
struct InjectedCase {
    winapi::GlobalCall call;
    // Becomes the last part of the test's name, so it must be unique and a valid identifier.
    const char* name;
};

class InjectedGlobalFailure : public GlobalMemory, public ::testing::WithParamInterface<InjectedCase> {
protected:
    // A count of 0 disarms the failure. An ASSERT that ends the body early can leave one armed,
    // which would then strike a later test.
    void TearDown() override {
        for (auto call : {winapi::GlobalCall::Alloc, winapi::GlobalCall::Lock, winapi::GlobalCall::Unlock,
                          winapi::GlobalCall::Free})
            winapi::FailNthGlobalCall(call, 0);
        GlobalMemory::TearDown();
    }
};

TEST_P(InjectedGlobalFailure, TheSecondCountedCallFailsOnceAndChangesNothing) {
    const winapi::GlobalCall call = GetParam().call;
    HGLOBAL block = GlobalAlloc(GHND, 8);
    ASSERT_NE(block, nullptr);
    // Seven letters and the null fill the 8 bytes, so the block can be compared as a string at the
    // end. This lock stays held, and the cases below start from a count of 1.
    std::memcpy(GlobalLock(block), "abcdefg", 8);
    // Calls that fail anyway are not counted.
    EXPECT_EQ(GlobalLock(reinterpret_cast<HGLOBAL>(0x1234)), nullptr);
    EXPECT_EQ(GlobalFree(reinterpret_cast<HGLOBAL>(0x1234)), reinterpret_cast<HGLOBAL>(0x1234));
    // Armed only now, so the allocation and lock above do not use up the count.
    winapi::FailNthGlobalCall(call, 2);

    HGLOBAL other = nullptr;
    switch (call) {
        case winapi::GlobalCall::Alloc:
            EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, SIZE_MAX), nullptr);  // refused, not counted
            other = GlobalAlloc(GHND, 4);
            ASSERT_NE(other, nullptr);
            SetLastError(0);
            // Resizing shares its count with GlobalAlloc: the 4-byte block was the first call,
            // this is the second.
            EXPECT_EQ(GlobalReAlloc(block, 64, GMEM_MOVEABLE | GMEM_ZEROINIT), nullptr);
            EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_MEMORY);
            EXPECT_EQ(GlobalSize(block), 8u);
            EXPECT_EQ(GlobalReAlloc(block, 64, GMEM_MOVEABLE | GMEM_ZEROINIT), block);
            EXPECT_EQ(GlobalSize(block), 64u);
            break;
        case winapi::GlobalCall::Lock:
            ASSERT_NE(GlobalLock(block), nullptr);
            SetLastError(0);
            // The lock before raised the count from 1 to 2 and this one leaves it there. The next
            // makes it 3, and two unlocks bring it back to 1.
            EXPECT_EQ(GlobalLock(block), nullptr);
            EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_MEMORY);
            EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 2u);
            EXPECT_NE(GlobalLock(block), nullptr);
            EXPECT_EQ(GlobalUnlock(block), 1);
            EXPECT_EQ(GlobalUnlock(block), 1);
            break;
        case winapi::GlobalCall::Unlock:
            ASSERT_NE(GlobalLock(block), nullptr);
            EXPECT_EQ(GlobalUnlock(block), 1);  // counted: two locks left one
            // The failure reports "still locked", which a caller cannot tell from a normal unlock;
            // only the count, still 1, shows that nothing was released.
            EXPECT_NE(GlobalUnlock(block), 0);  // injected: still locked
            EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 1u);
            EXPECT_EQ(GlobalUnlock(block), 0);
            EXPECT_EQ(GetLastError(), NO_ERROR);
            ASSERT_NE(GlobalLock(block), nullptr);
            break;
        case winapi::GlobalCall::Free:
            other = GlobalAlloc(GHND, 4);
            ASSERT_NE(other, nullptr);
            EXPECT_EQ(GlobalFree(other), nullptr);
            // Already freed, so it is cleared to keep the shared GlobalFree at the end from
            // getting a dead handle.
            other = nullptr;
            SetLastError(0);
            EXPECT_EQ(GlobalFree(block), block);
            EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
            break;
    }
    // The block is whole and the next calls succeed.
    auto* bytes = static_cast<char*>(GlobalLock(block));
    ASSERT_NE(bytes, nullptr);
    EXPECT_STREQ(bytes, "abcdefg");
    // Only the Alloc case still has a second block here; in the others this frees null.
    EXPECT_EQ(GlobalFree(other), nullptr);
    EXPECT_EQ(GlobalFree(block), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Calls, InjectedGlobalFailure,
                         ::testing::Values(InjectedCase{winapi::GlobalCall::Alloc, "Alloc"},
                                           InjectedCase{winapi::GlobalCall::Lock, "Lock"},
                                           InjectedCase{winapi::GlobalCall::Unlock, "Unlock"},
                                           InjectedCase{winapi::GlobalCall::Free, "Free"}),
                         [](const ::testing::TestParamInfo<InjectedCase>& info) { return info.param.name; });

}  // namespace
