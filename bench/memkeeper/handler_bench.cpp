// Throughput of the memory handlers in the patterns their callers use:
// one block per token freed all at once with the handler, and short-lived
// blocks allocated and freed one by one (tree editing, cursor arrays).

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "memkeeper/memkeeper.h"

namespace {

// Sizes like those of leaves, text copies and nodes: mostly small, a few
// larger ones.
std::vector<std::size_t> MixedSizes(std::size_t count) {
    std::mt19937 random(42);
    std::vector<std::size_t> sizes(count);
    for (auto& size : sizes) {
        const unsigned r = random() % 100;
        size = r < 60 ? 8 + random() % 40 : r < 95 ? 48 + random() % 200 : 256 + random() % 4000;
    }
    return sizes;
}

// Allocates N blocks, frees every eighth, then frees the handler.
void BM_AllocateThenFreeHandler(benchmark::State& state) {
    const auto sizes = MixedSizes(static_cast<std::size_t>(state.range(0)));
    std::vector<void*> blocks(sizes.size());
    for (auto _ : state) {
        const int handler = HeapwardDLL_AllocMemoryHandler(64);
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            blocks[i] = HeapwardDLL_BytesAlloc(handler, sizes[i], 0, nullptr);
            static_cast<unsigned char*>(blocks[i])[0] = 1;
        }
        for (std::size_t i = 0; i < blocks.size(); i += 8)
            if (HeapwardDLL_BytesFree(handler, blocks[i], 0, nullptr) == 0)
                state.SkipWithError("free refused");
        HeapwardDLL_FreeMemoryHandler(handler);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

// Keeps a window of W live blocks: each step frees one at random and
// allocates a new one, so the handler sees as many frees as allocations and
// its quarantine grows.
void BM_AllocFreeChurn(benchmark::State& state) {
    const std::size_t steps = static_cast<std::size_t>(state.range(0));
    const std::size_t window = 1024;
    const auto sizes = MixedSizes(steps);
    std::mt19937 random(7);
    std::vector<std::size_t> victims(steps);
    for (auto& v : victims) v = random() % window;
    std::vector<void*> live(window);
    for (auto _ : state) {
        const int handler = HeapwardDLL_AllocMemoryHandler(64);
        for (std::size_t i = 0; i < window; ++i) live[i] = HeapwardDLL_BytesAlloc(handler, 32, 0, nullptr);
        for (std::size_t i = 0; i < steps; ++i) {
            void*& slot = live[victims[i]];
            if (HeapwardDLL_BytesFree(handler, slot, 0, nullptr) == 0) state.SkipWithError("free refused");
            slot = HeapwardDLL_BytesAlloc(handler, sizes[i], 0, nullptr);
        }
        HeapwardDLL_FreeMemoryHandler(handler);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

// The checks of a refused free: foreign, interior and double-freed pointers.
void BM_RefusedFrees(benchmark::State& state) {
    const int handler = HeapwardDLL_AllocMemoryHandler(64);
    std::vector<char*> blocks(4096);
    for (auto& b : blocks) b = static_cast<char*>(HeapwardDLL_BytesAlloc(handler, 40, 0, nullptr));
    for (std::size_t i = 0; i < blocks.size(); i += 2) HeapwardDLL_BytesFree(handler, blocks[i], 0, nullptr);
    int onStack = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        char* b = blocks[i++ % blocks.size()];
        benchmark::DoNotOptimize(HeapwardDLL_BytesFree(handler, b + 8, 0, nullptr));
        benchmark::DoNotOptimize(HeapwardDLL_BytesFree(handler, &onStack, 0, nullptr));
        benchmark::DoNotOptimize(
            HeapwardDLL_BytesFree(handler, blocks[(i & ~std::size_t{1}) % blocks.size()], 0, nullptr));
    }
    HeapwardDLL_FreeMemoryHandler(handler);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 3);
}

// Many short-lived handlers, as the map tables and the analyses create them.
void BM_ManySmallHandlers(benchmark::State& state) {
    for (auto _ : state) {
        const int handler = HeapwardDLL_AllocMemoryHandler(20);
        for (int i = 0; i < 16; ++i)
            benchmark::DoNotOptimize(HeapwardDLL_BytesAlloc(handler, 24, 0, nullptr));
        HeapwardDLL_FreeMemoryHandler(handler);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

BENCHMARK(BM_AllocateThenFreeHandler)->Arg(1 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllocFreeChurn)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefusedFrees);
BENCHMARK(BM_ManySmallHandlers);

}  // namespace

BENCHMARK_MAIN();
