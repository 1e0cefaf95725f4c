// Tests of memkeeper's handlers and their numbers.
#include <vector>

#include "memkeeper_fixture.h"

namespace {

TEST_F(MemKeeperTest, NewHandlerIsEmpty) {
    // A number is never negative, which leaves -1 free to mean failure.
    EXPECT_GE(handler_, 0);
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(HeapwardDLL_Test_QuarantinedBlocks(handler_), 0);
}

TEST_F(MemKeeperTest, HandlersAreDistinct) {
    const int other = HeapwardDLL_AllocMemoryHandler(20);
    ASSERT_EQ(HeapwardDLL_GoodMemHandlerNo(other), 1);
    EXPECT_NE(other, handler_);
    ASSERT_NE(HeapwardDLL_BytesAlloc(other, 100, 0, nullptr), nullptr);
    EXPECT_EQ(HeapwardDLL_GetBalance(other), 100);
    // The 100 bytes show up only in the handler that was asked for them.
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(HeapwardDLL_FreeMemoryHandler(other), 1);
}

TEST_F(MemKeeperTest, EveryCallRefusesABadHandlerNumber) {
    const int freed = HeapwardDLL_AllocMemoryHandler(0);
    ASSERT_EQ(HeapwardDLL_FreeMemoryHandler(freed), 1);
    // The block is a real one of handler_, so the free below can be refused only for the bad
    // number.
    void* block = Alloc(8);
    ASSERT_NE(block, nullptr);
    // The list covers negative numbers, 0, a number that was valid until just now, and one far
    // above those in use.
    for (int bad : {-1, 0, freed, 1 << 30, -12345}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(HeapwardDLL_GoodMemHandlerNo(bad), 0);
        EXPECT_EQ(HeapwardDLL_BytesAlloc(bad, 16, 0, nullptr), nullptr);
        EXPECT_EQ(HeapwardDLL_BytesFree(bad, block, 0, nullptr), 0);
        // A bad number gives -1 and not 0, so it can be told from a handler with nothing
        // allocated.
        EXPECT_EQ(HeapwardDLL_GetBalance(bad), -1);
        EXPECT_EQ(HeapwardDLL_FreeMemoryHandler(bad), 0);
        EXPECT_EQ(HeapwardDLL_Test_QuarantinedBlocks(bad), -1);
    }
    EXPECT_EQ(Balance(), 8);
}

// A stale copy of a freed handler's number must not reach a new handler.
TEST_F(MemKeeperTest, FreedNumberIsNotGivenAgainAtOnce) {
    const int first = HeapwardDLL_AllocMemoryHandler(0);
    ASSERT_EQ(HeapwardDLL_FreeMemoryHandler(first), 1);
    std::vector<int> later;
    // All eight are made before any is freed, so a number that was reused early would turn up
    // among them.
    for (int i = 0; i < 8; ++i) later.push_back(HeapwardDLL_AllocMemoryHandler(0));
    for (int n : later) {
        EXPECT_NE(n, first);
        EXPECT_EQ(HeapwardDLL_FreeMemoryHandler(n), 1);
    }
    EXPECT_EQ(HeapwardDLL_GoodMemHandlerNo(first), 0);
}

// Freeing the handler releases live and quarantined blocks at once (the
// sanitizer run reports any block left behind as a leak).
TEST_F(MemKeeperTest, FreeMemoryHandlerReleasesEverything) {
    // The count includes the fixture's own handler, hence before - 1 after it is freed.
    const int before = HeapwardDLL_Test_LiveHandlers();
    std::vector<void*> blocks;
    for (int i = 1; i <= 50; ++i) blocks.push_back(Alloc(static_cast<std::size_t>(i * 3)));
    // Indexes 0, 2, .. 48 are freed, which puts 25 blocks in quarantine and leaves 25 live, so the
    // handler is freed with both kinds present.
    for (int i = 0; i < 50; i += 2) ASSERT_EQ(Free(blocks[i]), 1);
    EXPECT_GT(Balance(), 0);
    EXPECT_EQ(HeapwardDLL_Test_QuarantinedBlocks(handler_), 25);

    // The fixture's teardown checks the number first, so freeing handler_ here does not disturb
    // it.
    EXPECT_EQ(HeapwardDLL_FreeMemoryHandler(handler_), 1);
    EXPECT_EQ(HeapwardDLL_Test_LiveHandlers(), before - 1);
    EXPECT_EQ(HeapwardDLL_GoodMemHandlerNo(handler_), 0);
    EXPECT_EQ(HeapwardDLL_FreeMemoryHandler(handler_), 0);
}

}  // namespace
