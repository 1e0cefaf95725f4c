// Chunks of freed handlers serve the next handlers: what those hand out must
// look exactly like fresh memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "memkeeper/memkeeper.h"

namespace {

bool AllZero(const void* block, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(block);
    return std::all_of(p, p + size, [](unsigned char c) { return c == 0; });
}

struct Block {
    void* at;
    std::size_t size;
};

// Fills a handler with blocks of the given sizes, each written over with
// 0xAB, and frees every other one (quarantined).
std::vector<Block> FillAndScribble(int handler, const std::vector<std::size_t>& sizes) {
    std::vector<Block> blocks;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        void* p = HeapwardDLL_BytesAlloc(handler, sizes[i], 0, nullptr);
        EXPECT_NE(p, nullptr);
        std::memset(p, 0xAB, sizes[i]);
        blocks.push_back({p, sizes[i]});
        if (i % 2 == 1) {
            EXPECT_EQ(HeapwardDLL_BytesFree(handler, p, 0, nullptr), 1);
        }
    }
    return blocks;
}

TEST(ChunkPool, BlocksOfAFreedHandlerComeBackZeroedThroughAnother) {
    const std::vector<std::size_t> sizes = {8, 24, 100, 1, 4000, 300, 64, 17, 2048, 16, 65536, 9};
    std::vector<std::size_t> many;
    for (int round = 0; round < 50; ++round) many.insert(many.end(), sizes.begin(), sizes.end());

    int first = HeapwardDLL_AllocMemoryHandler(64);
    std::vector<Block> old = FillAndScribble(first, many);
    ASSERT_EQ(HeapwardDLL_FreeMemoryHandler(first), 1);

    int second = HeapwardDLL_AllocMemoryHandler(64);
    bool reused = false;
    std::vector<Block> fresh;
    for (std::size_t size : many) {
        void* p = HeapwardDLL_BytesAlloc(second, size, 0, nullptr);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(AllZero(p, size)) << "block of " << size << " bytes";
        for (const Block& b : old) reused = reused || b.at == p;
        fresh.push_back({p, size});
    }
    EXPECT_TRUE(reused) << "no block came from the freed handler's chunks";

    // The old handler's pointers mean nothing to the new one until it hands
    // the same address out itself.
    EXPECT_EQ(HeapwardDLL_BytesFree(first, fresh[0].at, 0, nullptr), 0);

    // Quarantine holds as before: a freed block keeps its contents, a second
    // free is refused, the balance comes back to 0.
    std::memset(fresh[2].at, 0x5A, fresh[2].size);
    for (const Block& b : fresh) ASSERT_EQ(HeapwardDLL_BytesFree(second, b.at, 0, nullptr), 1);
    EXPECT_EQ(static_cast<const unsigned char*>(fresh[2].at)[0], 0x5A);
    EXPECT_EQ(HeapwardDLL_BytesFree(second, fresh[2].at, 0, nullptr), 0);
    EXPECT_EQ(HeapwardDLL_GetBalance(second), 0);
    EXPECT_EQ(HeapwardDLL_Test_QuarantinedBlocks(second), static_cast<long long>(many.size()));
    EXPECT_EQ(HeapwardDLL_FreeMemoryHandler(second), 1);
}

TEST(ChunkPool, ABlockOfAReusedChunkIsOnlyOwnedOnceCarved) {
    int first = HeapwardDLL_AllocMemoryHandler(16);
    std::vector<void*> old;
    for (int i = 0; i < 200; ++i) old.push_back(HeapwardDLL_BytesAlloc(first, 40, 0, nullptr));
    ASSERT_EQ(HeapwardDLL_FreeMemoryHandler(first), 1);

    int second = HeapwardDLL_AllocMemoryHandler(16);
    void* one = HeapwardDLL_BytesAlloc(second, 40, 0, nullptr);
    ASSERT_NE(one, nullptr);
    // Addresses of the old handler that the new one has not handed out are
    // not its blocks, even where they lie in a chunk it now holds.
    int refused = 0;
    for (void* p : old) {
        if (p != one) refused += HeapwardDLL_BytesFree(second, p, 0, nullptr) == 0;
    }
    EXPECT_EQ(refused, static_cast<int>(old.size()) - (std::find(old.begin(), old.end(), one) != old.end()));
    EXPECT_EQ(HeapwardDLL_GetBalance(second), 40);
    EXPECT_EQ(HeapwardDLL_FreeMemoryHandler(second), 1);
}

// The process's memory that the system may take back without writing it
// anywhere (kB), or -1 when the system does not tell.
long LazyFreeKb() {
    std::ifstream in("/proc/self/smaps_rollup");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("LazyFree:", 0) == 0) return std::stol(line.substr(9));
    return -1;
}

// A handler larger than the reserve: its large chunks stay as mappings whose
// pages the system may take back, and the next handler carves zeroed blocks
// from them, writing over what it keeps.
TEST(ChunkPool, ALongTextsChunksAreKeptLazilyAndComeBackZeroed) {
    if (LazyFreeKb() < 0) GTEST_SKIP() << "the system does not report lazily freed memory";
    const std::size_t kBlock = 4000, kBlocks = 40000;  // 160 MB, beyond the 64 MiB reserve
    int first = HeapwardDLL_AllocMemoryHandler(64);
    for (std::size_t i = 0; i < kBlocks; ++i) {
        void* p = HeapwardDLL_BytesAlloc(first, kBlock, 0, nullptr);
        ASSERT_NE(p, nullptr);
        std::memset(p, 0xAB, kBlock);
    }
    const long before = LazyFreeKb();
    ASSERT_EQ(HeapwardDLL_FreeMemoryHandler(first), 1);
    const long kept = LazyFreeKb() - before;
    EXPECT_GT(kept, 32 * 1024) << "no chunk was kept lazily";

    int second = HeapwardDLL_AllocMemoryHandler(64);
    for (std::size_t i = 0; i < kBlocks; ++i) {
        void* p = HeapwardDLL_BytesAlloc(second, kBlock, 0, nullptr);
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(AllZero(p, kBlock)) << "block " << i;
    }
    // Written again, the kept pages are the handler's once more.
    EXPECT_LT(LazyFreeKb() - before, kept);
    EXPECT_EQ(HeapwardDLL_FreeMemoryHandler(second), 1);
}

}  // namespace
