// Tests of memkeeper's fault injection.
#include <ostream>

#include "memkeeper_fixture.h"

namespace {

struct AllocCase {
    // The value handed to the injection; 0 and negative values make no call fail.
    int k;
    int calls;
    int failingCall;  // 1-based; 0 for none
};

// The test framework finds this by argument lookup, so it must stay in the namespace of AllocCase.
void PrintTo(const AllocCase& c, std::ostream* os) {
    *os << "k=" << c.k << " of " << c.calls;
}

// The fixture resets the injection around each case, so a count that was never reached, such as 6
// with 5 calls, does not carry over into the next case.
class FailNthAllocTest : public MemKeeperTest, public ::testing::WithParamInterface<AllocCase> {};

// With k = 3 and 5 calls, calls 1 and 2 succeed, call 3 returns null, and calls 4 and 5 succeed
// again, which leaves a balance of 4 * 8 = 32.
TEST_P(FailNthAllocTest, OnlyTheKthAllocationFails) {
    const AllocCase& c = GetParam();
    HeapwardDLL_Test_FailNthAlloc(c.k);
    long long expected = 0;
    for (int call = 1; call <= c.calls; ++call) {
        SCOPED_TRACE(call);
        // Refused calls are not allocations and do not count.
        EXPECT_EQ(HeapwardDLL_BytesAlloc(-1, 8, 0, nullptr), nullptr);
        EXPECT_EQ(Alloc(0), nullptr);
        void* p = Alloc(8);
        if (call == c.failingCall) {
            EXPECT_EQ(p, nullptr);
        } else {
            EXPECT_NE(p, nullptr);
            expected += 8;
        }
    }
    EXPECT_EQ(Balance(), expected);
}

INSTANTIATE_TEST_SUITE_P(Counts, FailNthAllocTest,
                         ::testing::Values(AllocCase{1, 3, 1}, AllocCase{3, 5, 3}, AllocCase{5, 5, 5},
                                           AllocCase{6, 5, 0}, AllocCase{0, 4, 0}, AllocCase{-2, 4, 0}));

// One count serves all handlers: the first allocation is made on handler_, so the first one on the
// other handler is number 2 and fails. The next succeeds because the injection fires once.
TEST_F(MemKeeperTest, InjectionCountsAcrossHandlers) {
    const int other = HeapwardDLL_AllocMemoryHandler(0);
    HeapwardDLL_Test_FailNthAlloc(2);
    EXPECT_NE(Alloc(4), nullptr);
    EXPECT_EQ(HeapwardDLL_BytesAlloc(other, 4, 0, nullptr), nullptr);
    EXPECT_NE(HeapwardDLL_BytesAlloc(other, 4, 0, nullptr), nullptr);
    HeapwardDLL_FreeMemoryHandler(other);
}

TEST_F(MemKeeperTest, InjectionCanBeTurnedOff) {
    HeapwardDLL_Test_FailNthAlloc(1);
    // Setting 0 disarms the failure before any allocation has used it up.
    HeapwardDLL_Test_FailNthAlloc(0);
    EXPECT_NE(Alloc(4), nullptr);
}

// A failed free leaves the block allocated, so that it can be freed later.
TEST_F(MemKeeperTest, FailedFreeKeepsTheBlock) {
    void* a = Alloc(10);
    void* b = Alloc(20);
    // Only frees that would have succeeded count: a is number 1 and b is number 2, with the two
    // refused calls between them left out.
    HeapwardDLL_Test_FailNthFree(2);
    EXPECT_EQ(Free(nullptr), 0);  // refused anyway: not counted
    EXPECT_EQ(Free(a), 1);
    EXPECT_EQ(Free(a), 0);  // double free: not counted
    EXPECT_EQ(Free(b), 0);  // the injected failure
    EXPECT_EQ(Balance(), 20);
    EXPECT_EQ(HeapwardDLL_Test_QuarantinedBlocks(handler_), 1);
    EXPECT_EQ(Free(b), 1);
    EXPECT_EQ(Balance(), 0);
}

TEST_F(MemKeeperTest, FailNthHandler) {
    // The count starts here, so the handler made by the fixture is not part of it and the second
    // one below fails with -1.
    HeapwardDLL_Test_FailNthHandler(2);
    const int first = HeapwardDLL_AllocMemoryHandler(0);
    const int second = HeapwardDLL_AllocMemoryHandler(0);
    const int third = HeapwardDLL_AllocMemoryHandler(0);
    EXPECT_EQ(HeapwardDLL_GoodMemHandlerNo(first), 1);
    EXPECT_EQ(second, -1);
    EXPECT_EQ(HeapwardDLL_GoodMemHandlerNo(third), 1);
    HeapwardDLL_FreeMemoryHandler(first);
    HeapwardDLL_FreeMemoryHandler(third);
}

}  // namespace
