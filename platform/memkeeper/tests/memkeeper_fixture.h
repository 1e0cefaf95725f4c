// A fresh handler for every test, freed afterwards; no failure injection.
#pragma once

#include <gtest/gtest.h>

#include "memkeeper/memkeeper.h"

class MemKeeperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset must come first: a handler failure left armed by an earlier test would hit the
        // allocation below.
        ResetInjection();
        handler_ = HeapwardDLL_AllocMemoryHandler(64);
        ASSERT_EQ(HeapwardDLL_GoodMemHandlerNo(handler_), 1);
    }
    void TearDown() override {
        ResetInjection();
        // A test may have freed the handler itself, so the number is checked before it is freed.
        if (HeapwardDLL_GoodMemHandlerNo(handler_)) HeapwardDLL_FreeMemoryHandler(handler_);
    }
    static void ResetInjection() {
        HeapwardDLL_Test_FailNthAlloc(0);
        HeapwardDLL_Test_FailNthFree(0);
        HeapwardDLL_Test_FailNthHandler(0);
    }

    void* Alloc(std::size_t size) { return HeapwardDLL_BytesAlloc(handler_, size, 0, nullptr); }
    int Free(void* block) { return HeapwardDLL_BytesFree(handler_, block, 0, nullptr); }
    long long Balance() const { return HeapwardDLL_GetBalance(handler_); }

    // Every call refuses -1, so teardown does nothing with it if setup never got a handler.
    int handler_ = -1;
};
