// Tests of memkeeper's blocks: zero fill, sizes, quarantine, bad frees.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "memkeeper_fixture.h"

namespace {

// The check reads exactly size bytes, so it must be given the size that was asked for.
bool AllZero(const void* block, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(block);
    return std::all_of(p, p + size, [](unsigned char c) { return c == 0; });
}

// The balance is the sum of the sizes asked for, with no rounding: 10 + 300 = 310, then 300 once
// the block of 10 is freed.
TEST_F(MemKeeperTest, BlocksAreZeroFilledAndCountedInTheBalance) {
    void* a = Alloc(10);
    void* b = Alloc(300);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(AllZero(a, 10));
    EXPECT_TRUE(AllZero(b, 300));
    EXPECT_EQ(Balance(), 310);
    std::memset(b, 0xAB, 300);
    EXPECT_EQ(Free(a), 1);
    EXPECT_EQ(Balance(), 300);
    EXPECT_EQ(Free(b), 1);
    EXPECT_EQ(Balance(), 0);
}

TEST_F(MemKeeperTest, RefusedSizes) {
    EXPECT_EQ(Alloc(0), nullptr);
    // The first size above the limit is refused, and so is SIZE_MAX, where adding any padding
    // would wrap around to a small number.
    EXPECT_EQ(Alloc(HEAPWARD_MAX_BLOCK + 1), nullptr);
    EXPECT_EQ(Alloc(SIZE_MAX), nullptr);
    EXPECT_EQ(Balance(), 0);
}

// Freed blocks keep their contents and are not handed out again, so a mark
// written before the free is read back after it, and a later block never
// overlaps a freed one.
TEST_F(MemKeeperTest, QuarantineKeepsContentsAndAddresses) {
    auto* element = static_cast<char*>(Alloc(32));
    ASSERT_NE(element, nullptr);
    std::strcpy(element, "*killed element");
    ASSERT_EQ(Free(element), 1);
    EXPECT_EQ(HeapwardDLL_Test_QuarantinedBlocks(handler_), 1);

    // The size is the same as the marked block's, so a keeper that reused freed blocks by size
    // would hand the marked one out here.
    for (int i = 0; i < 100; ++i) {
        auto* p = static_cast<char*>(Alloc(32));
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(AllZero(p, 32));
        // Two 32-byte ranges are apart when one ends at or before the start of the other; touching
        // ends are allowed.
        EXPECT_TRUE(p + 32 <= element || p >= element + 32);
        ASSERT_EQ(Free(p), 1);
    }
    // Reading after the free is valid here because quarantined memory lasts as long as its
    // handler.
    EXPECT_STREQ(element, "*killed element");
    EXPECT_EQ(Balance(), 0);
}

TEST_F(MemKeeperTest, ForeignAndDoubleFreesAreRefusedAndChangeNothing) {
    auto* block = static_cast<char*>(Alloc(24));
    ASSERT_NE(block, nullptr);
    const int other = HeapwardDLL_AllocMemoryHandler(0);
    // This is a real block of a live handler, so only its owner can be the reason for refusing it.
    // Its 16 bytes are checked again at the end.
    void* otherBlock = HeapwardDLL_BytesAlloc(other, 16, 0, nullptr);
    void* plain = std::malloc(24);
    int onStack = 0;

    struct Case {
        const char* what;
        void* pointer;
    };
    const Case cases[] = {
        {"null", nullptr},
        {"inside the block", block + 1},
        {"another handler's block", otherBlock},
        {"plain malloc", plain},
        {"stack", &onStack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Free(c.pointer), 0);
        EXPECT_EQ(Balance(), 24);
    }

    ASSERT_EQ(Free(block), 1);
    // The block is still readable in quarantine, yet it no longer counts as allocated. The
    // quarantine count of 1 below shows that the second free did not enter it twice.
    EXPECT_EQ(Free(block), 0) << "double free";
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(HeapwardDLL_Test_QuarantinedBlocks(handler_), 1);
    EXPECT_EQ(HeapwardDLL_GetBalance(other), 16);

    // The handler refused this pointer, so it still belongs to malloc; the other handler's block
    // goes with its handler.
    std::free(plain);
    EXPECT_EQ(HeapwardDLL_FreeMemoryHandler(other), 1);
}

// Node-per-token use: many blocks freed in an arbitrary order keep the
// balance exact.
TEST_F(MemKeeperTest, ManyBlocksFreedInAnyOrder) {
    constexpr int kBlocks = 20000;
    std::vector<std::pair<void*, std::size_t>> blocks;
    long long expected = 0;
    for (int i = 0; i < kBlocks; ++i) {
        // Sizes run from 8 to 64, since i % 57 is 0 to 56.
        const std::size_t size = 8 + static_cast<std::size_t>(i % 57);
        void* p = Alloc(size);
        ASSERT_NE(p, nullptr);
        static_cast<unsigned char*>(p)[0] = static_cast<unsigned char>(i);
        blocks.emplace_back(p, size);
        expected += static_cast<long long>(size);
    }
    EXPECT_EQ(Balance(), expected);
    // The fixed seed makes the order of the frees repeatable from run to run.
    std::shuffle(blocks.begin(), blocks.end(), std::mt19937(7));
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        ASSERT_EQ(Free(blocks[i].first), 1);
        expected -= static_cast<long long>(blocks[i].second);
        // The balance is compared after the first free and then after every 1000 more, which
        // places a drift near its cause.
        if (i % 1000 == 0) {
            ASSERT_EQ(Balance(), expected);
        }
    }
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(HeapwardDLL_Test_QuarantinedBlocks(handler_), kBlocks);
}

}  // namespace
