// Blocks of every size class: where they lie, which pointers are accepted as
// blocks, and what the sanitizer build still catches.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "memkeeper/sanitizer_poison.h"
#include "memkeeper_fixture.h"

namespace {

using Address = std::uintptr_t;

Address At(const void* p) {
    return reinterpret_cast<Address>(p);
}
void* Ptr(Address a) {
    return reinterpret_cast<void*>(a);
}

bool AllZero(const void* block, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(block);
    return std::all_of(p, p + size, [](unsigned char c) { return c == 0; });
}

// Sizes around the alignment, the first chunk, the larger chunks and the
// blocks that get an allocation of their own.
const std::size_t kSizes[] = {
    1, 15, 16, 17, 100, 4095, 4096, 4097, 40000, 64 * 1024, 64 * 1024 + 1, 1 << 20, (1 << 20) + 1, 3 << 20};

struct Block {
    char* p;
    std::size_t size;
};

class LayoutTest : public MemKeeperTest {
protected:
    std::vector<Block> AllocateAll(int rounds) {
        std::vector<Block> blocks;
        for (int round = 0; round < rounds; ++round)
            for (std::size_t size : kSizes) {
                auto* p = static_cast<char*>(Alloc(size));
                EXPECT_NE(p, nullptr) << size;
                if (p != nullptr) blocks.push_back({p, size});
            }
        return blocks;
    }
};

TEST_F(LayoutTest, BlocksOfEverySizeAreZeroAlignedAndApart) {
    std::vector<Block> blocks = AllocateAll(3);
    long long total = 0;
    for (const Block& b : blocks) {
        SCOPED_TRACE(b.size);
        EXPECT_EQ(At(b.p) % alignof(std::max_align_t), 0u);
        EXPECT_TRUE(AllZero(b.p, b.size));
        std::memset(b.p, 0x5A, b.size);  // the whole block is writable
        total += static_cast<long long>(b.size);
    }
    EXPECT_EQ(Balance(), total);

    std::sort(blocks.begin(), blocks.end(), [](const Block& a, const Block& b) { return a.p < b.p; });
    for (std::size_t i = 1; i < blocks.size(); ++i)
        EXPECT_LE(At(blocks[i - 1].p) + blocks[i - 1].size, At(blocks[i].p)) << "blocks overlap";
}

// No pointer into or just past a block is taken for a block unless a block
// starts there; refusing it changes nothing.
TEST_F(LayoutTest, OnlyBlockStartsAreAccepted) {
    const std::vector<Block> blocks = AllocateAll(2);
    std::set<Address> starts;
    for (const Block& b : blocks) starts.insert(At(b.p));
    const long long balance = Balance();

    for (const Block& b : blocks) {
        SCOPED_TRACE(b.size);
        std::vector<Address> probes;
        for (std::size_t off = 1; off < 64 && off < b.size + 48; ++off) probes.push_back(At(b.p) + off);
        for (std::size_t off : {b.size / 2, b.size - 1, b.size, b.size + 1, b.size + 16})
            if (off > 0) probes.push_back(At(b.p) + off);
        for (Address q : probes) {
            if (starts.count(q) != 0) continue;
            ASSERT_EQ(Free(Ptr(q)), 0) << "offset " << q - At(b.p);
        }
    }
    EXPECT_EQ(Balance(), balance);
    EXPECT_EQ(HeapwardDLL_Test_QuarantinedBlocks(handler_), 0);

    for (const Block& b : blocks) {
        EXPECT_EQ(Free(b.p), 1) << b.size;
        EXPECT_EQ(Free(b.p), 0) << b.size << ": double free";
    }
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(HeapwardDLL_Test_QuarantinedBlocks(handler_), static_cast<long long>(blocks.size()));
}

// Space not handed out yet is no block, until a block is carved there.
TEST_F(LayoutTest, SpaceNotYetHandedOutIsRefused) {
    auto* first = static_cast<char*>(Alloc(16));
    ASSERT_NE(first, nullptr);
    for (int k = 1; k <= 64; ++k) EXPECT_EQ(Free(first + 16 * k), 0) << k;
    EXPECT_EQ(Balance(), 16);

    std::vector<void*> later;
    for (int k = 0; k < 64; ++k) later.push_back(Alloc(16));
    for (void* p : later) EXPECT_EQ(Free(p), 1);
    EXPECT_EQ(Free(first), 1);
    EXPECT_EQ(Balance(), 0);
}

// Freed blocks of every size keep their contents and their address while the
// handler goes on allocating.
TEST_F(LayoutTest, QuarantineHoldsForEverySize) {
    const std::vector<Block> blocks = AllocateAll(1);
    for (const Block& b : blocks) {
        std::memset(b.p, '*', b.size);
        ASSERT_EQ(Free(b.p), 1);
    }
    const std::vector<Block> fresh = AllocateAll(2);
    for (const Block& b : blocks) {
        SCOPED_TRACE(b.size);
        EXPECT_EQ(std::count(b.p, b.p + b.size, '*'), static_cast<std::ptrdiff_t>(b.size));
        for (const Block& f : fresh) ASSERT_TRUE(f.p + f.size <= b.p || f.p >= b.p + b.size);
    }
    for (const Block& f : fresh) EXPECT_TRUE(AllZero(f.p, f.size));
}

// Many handlers at once: each one refuses the blocks of the others.
TEST_F(MemKeeperTest, ManyHandlersKeepTheirBlocksApart) {
    const int before = HeapwardDLL_Test_LiveHandlers();
    constexpr int kHandlers = 300;
    std::vector<int> handlers;
    std::vector<std::vector<void*>> blocks(kHandlers);
    std::set<int> numbers;
    for (int h = 0; h < kHandlers; ++h) {
        handlers.push_back(HeapwardDLL_AllocMemoryHandler(h % 7 == 0 ? 4096 : h % 50));
        ASSERT_EQ(HeapwardDLL_GoodMemHandlerNo(handlers.back()), 1);
        numbers.insert(handlers.back());
        for (int i = 0; i < 40; ++i)
            blocks[h].push_back(HeapwardDLL_BytesAlloc(
                handlers[h], 8 + static_cast<std::size_t>((h * 31 + i * 17) % 300), 0, nullptr));
    }
    EXPECT_EQ(numbers.size(), static_cast<std::size_t>(kHandlers));
    EXPECT_EQ(HeapwardDLL_Test_LiveHandlers(), before + kHandlers);

    for (int h = 0; h < kHandlers; ++h) {
        const int other = handlers[(h + 1) % kHandlers];
        const long long otherBalance = HeapwardDLL_GetBalance(other);
        for (void* p : blocks[h]) ASSERT_EQ(HeapwardDLL_BytesFree(other, p, 0, nullptr), 0);
        ASSERT_EQ(HeapwardDLL_GetBalance(other), otherBalance);
    }
    for (int h = 0; h < kHandlers; h += 2)
        for (void* p : blocks[h]) ASSERT_EQ(HeapwardDLL_BytesFree(handlers[h], p, 0, nullptr), 1);
    for (int h = 0; h < kHandlers; ++h) {
        EXPECT_EQ(HeapwardDLL_GetBalance(handlers[h]) == 0, h % 2 == 0) << h;
        EXPECT_EQ(HeapwardDLL_FreeMemoryHandler(handlers[h]), 1);
    }
    EXPECT_EQ(HeapwardDLL_Test_LiveHandlers(), before);
}

// Blocks share chunks, so without help the sanitizer would not see a write
// past a block's end; the chunk's unused space is poisoned so that it does.
// A freed block stays readable: callers read their marks after the free.
TEST_F(LayoutTest, SanitizerCatchesAWritePastABlock) {
#ifndef MEMKEEPER_ASAN
    GTEST_SKIP() << "only the sanitizer build checks accesses";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (std::size_t size : {std::size_t{1}, std::size_t{10}, std::size_t{16}, std::size_t{40000}}) {
        SCOPED_TRACE(size);
        auto* p = static_cast<volatile char*>(Alloc(size));
        ASSERT_NE(p, nullptr);
        ASSERT_NE(Alloc(size), nullptr);  // a neighbour right after it
        EXPECT_DEATH(p[size] = 1, "AddressSanitizer");
        EXPECT_DEATH(p[-1] = 1, "AddressSanitizer");
        ASSERT_EQ(Free(const_cast<char*>(p)), 1);
        EXPECT_EQ(p[0], 0);
    }
#endif
}

}  // namespace
