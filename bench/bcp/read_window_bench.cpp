// Lines and fields of a generated 64 MB text data file: CBcpJob::ReadLine
// with NextField on every field, and PreviewFile (which counts every line),
// each beside a plain fread-and-count-newlines loop over the same file.
// Prints lines/s and MB/s, then each one's time as a multiple of the floor.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bcp/bcp_job.h"
#include "bench/ratio_reporter.h"
#include "foundation/core/checked_file.h"
#include "tests/support/scratch_folder.h"
#include "winapi/prompt.h"

namespace {

// 64u << 20 is 67,108,864 bytes. It is a lower limit: whole lines are written until the total
// reaches it, so the file ends up slightly larger.
constexpr std::size_t kFileBytes = 64u << 20;

struct DataFile {
    testsupport::ScratchFolder scratch{"gantry-bcp-bench"};
    std::string directory;
    std::string name = "orders.txt";
    int64_t lines = 0;
    int64_t bytes = 0;

    // If the folder or the file cannot be made, the constructor returns early and lines and bytes
    // stay 0.
    DataFile() {
        if (!scratch.Made()) return;
        directory = scratch.root() + "/";
        std::FILE* out = std::fopen((directory + name).c_str(), "wb");
        if (out == nullptr) return;
        std::string line;
        for (int64_t i = 0; bytes < static_cast<int64_t>(kFileBytes); ++i) {
            line = std::to_string(i) + "\tcustomer " + std::to_string(i % 977) + "\t" +
                   std::to_string(i * 7 % 100000) +
                   ".25\t\t01/02/1997 10:30:00\tsome free text of the order line " + std::to_string(i % 13) +
                   "\r\n";
            std::fwrite(line.data(), 1, line.size(), out);
            bytes += static_cast<int64_t>(line.size());
            ++lines;
        }
        std::fclose(out);
    }
    std::string path() const { return directory + name; }
};

DataFile& Data() {
    static DataFile data;
    return data;
}

// `lines` is the count of one pass, because kIsIterationInvariantRate multiplies it by the
// iterations. SetBytesProcessed expects the total, so the bytes are multiplied here by hand.
void Rates(benchmark::State& state, int64_t lines) {
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsIterationInvariantRate);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * Data().bytes);
}

void BM_PlainReadCountLines(benchmark::State& state) {
    std::vector<char> buffer(64 << 10);
    int64_t lines = 0;
    for (auto _ : state) {
        std::FILE* in = std::fopen(Data().path().c_str(), "rb");
        // Reset on each pass, so the check after the loop compares one pass with the file and not
        // the sum of all passes.
        lines = 0;
        std::size_t got = 0;
        while ((got = std::fread(buffer.data(), 1, buffer.size(), in)) > 0) {
            // Searching for the single byte '\n' needs no state between blocks: a "\r\n" split
            // across two reads is still counted once. memchr returns null when the rest of the
            // block has none, which ends the loop.
            for (const char* p = buffer.data();
                 (p = static_cast<const char*>(std::memchr(p, '\n', buffer.data() + got - p))); ++p)
                ++lines;
        }
        std::fclose(in);
    }
    if (lines != Data().lines) state.SkipWithError("wrong line count");
    Rates(state, Data().lines);
}

void BM_ReadLineNextField(benchmark::State& state) {
    CBcpJob job(CBcpJob::kTextImport, "shop", "orders", -1, Data().directory, Data().name, 0, 2, -1);
    const CTextJobOptions& options = *job.GetTextOptions();
    int64_t lines = 0, fields = 0;
    for (auto _ : state) {
        CCheckedFile file;
        file.Open(Data().path(), CCheckedFile::modeRead);
        // The window is opened after the file and closed before the next pass, so each pass reads
        // from the start.
        job.OpenReadWindow();
        std::string line, field;
        lines = fields = 0;
        while (job.ReadLine(file, options.lineSeparator, &line) > 0) {
            ++lines;
            // The line comes back without a separator after its last field. Appending one ends the
            // sixth field like the five before it.
            line += options.fieldSeparator;
            while (CBcpJob::NextField(line, options.fieldSeparator, field) >= 0) ++fields;
        }
        job.CloseReadWindow();
        benchmark::DoNotOptimize(fields);
    }
    // Six per line includes the empty fourth field, so NextField must return 0 or more for an
    // empty field too.
    if (lines != Data().lines || fields != 6 * lines) state.SkipWithError("wrong line or field count");
    Rates(state, Data().lines);
}

void BM_PreviewFile(benchmark::State& state) {
    CBcpJob job(CBcpJob::kTextImport, "shop", "orders", -1, Data().directory, Data().name, 0, 2, -1);
    // A reference to the job's own options, not a copy: rowsFound is read from it after the loop.
    CTextJobOptions& options = *job.GetTextOptions();
    for (auto _ : state) {
        if (job.PreviewFile(options) != 1) state.SkipWithError("preview failed");
    }
    if (options.rowsFound != Data().lines) state.SkipWithError("wrong row count");
    Rates(state, Data().lines);
}

BENCHMARK(BM_PlainReadCountLines)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ReadLineNextField)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PreviewFile)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    winapi::HeadlessPrompt quiet;
    winapi::PromptScope prompts(quiet);
    benchmark::Initialize(&argc, argv);
    // Generates the file now, so that its cost does not fall into the first timed pass.
    Data();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto floor = reporter.times.find("BM_PlainReadCountLines");
    // A benchmark filter on the command line can leave the floor out; then there is nothing to
    // divide by and no ratios are printed. With a floor of 20 ms, a time of 50 ms prints as 2.50.
    if (floor != reporter.times.end() && floor->second > 0) {
        for (const auto& [name, time] : reporter.times) {
            if (name != floor->first)
                std::printf("%-24s %.2f x the read-and-count floor\n", name.c_str(), time / floor->second);
        }
    }
    benchmark::Shutdown();
    return 0;
}
