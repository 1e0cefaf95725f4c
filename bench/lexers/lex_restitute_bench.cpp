// Throughput of lexing a T-SQL text into leaves through the token kernel
// (list mode), alone and followed by the layout-preserving writer, on two
// corpora at 1, 10 and 100 MB. Beside them, in the same run, the peers: a flex
// scanner of the same token classes with rows and columns that only counts
// (the lower bound), the same scanner doing the work the kernel does
// (FlexStore: every token kept with its kind, row, column and text, names
// interned, constants copied, then the text written back from the tokens),
// and a table-driven byte-class loop. Each reports MB/s and its peak memory as
// a multiple of the text ("peak_x_text": resident bytes added at the peak over
// the text size); the ratios of the kernel to both flex peers are printed at
// the end, with the kernel's MB/s at 100 MB to its MB/s at 1 MB.
//
// Every size runs five times and the figures are the medians. The first run
// of a size in a fresh process is the first to touch its memory, and on a
// virtual machine that can take half as long again at 100 MB (the host backs
// the pages on their first use); at 1 MB the later iterations of the same run
// carve their blocks from the chunks the first gave back, so a single run at
// 100 MB would set a cold start beside a warm one. Beyond the chunks kept
// between analyses every run still gets fresh pages from the system, which
// clears them: the counter sys_share is the system's part of the CPU time, and
// the summary gives the growth from 1 to 100 MB with it and without it.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kernel/nucleus.h"
#include "lexers/lexer_api.h"
#include "memkeeper/memkeeper.h"
#include "peer_scanner.h"
#include "ratio_reporter.h"

namespace {

// About `bytes` of procedures, views and batches with comments, strings,
// variables and temp tables, lines ended by CR LF; names repeat often.
std::string GenerateText(std::size_t bytes) {
    std::string text;
    text.reserve(bytes + 1024);
    for (int i = 0; text.size() < bytes; ++i) {
        std::string n = std::to_string(i % 97);
        text += "/* procedure " + std::to_string(i) +
                " */\r\n"
                "create procedure p_orders_" +
                n +
                "\r\n"
                "    @cust int, @since datetime = null\r\n"
                "as\r\n"
                "begin\r\n"
                "    -- recent orders of the customer\r\n"
                "    select o.id, o.amount * 1.5, 'it''s', 0x1F, $12.50\r\n"
                "      into #recent_" +
                n +
                "\r\n"
                "      from orders o, customers c\r\n"
                "     where o.cust_id *= c.id and c.id = @cust\r\n"
                "    if @@rowcount = 0 return 1\r\n"
                "end\r\n"
                "go\r\n";
    }
    return text;
}

// A name of its own for every number: the corpus of many distinct names.
std::string Name(const char* stem, unsigned n) {
    static const char kDigits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string s = stem;
    unsigned x = n * 2654435761u;
    for (int k = 0; k < 5; ++k, x /= 36) s += kDigits[x % 36];
    return s + "_" + std::to_string(n);
}

// About `bytes` of varied procedures, views and triggers: many distinct
// names, [bracketed names], N'' strings, ';' terminators and labels.
std::string GenerateVaried(std::size_t bytes) {
    std::string text;
    text.reserve(bytes + 2048);
    unsigned n = 0;
    for (int i = 0; text.size() < bytes; ++i) {
        auto next = [&n](const char* stem) { return Name(stem, n++); };
        const std::string table = next("t_"), col = next("c_"), other = next("c_"), label = next("again_");
        switch (i % 3) {
            case 0:
                text += "create procedure " + next("usp_") + " @" + next("p") + " int, @" + next("q") +
                        " nvarchar(40) = N'd''efault'\r\nas\r\nbegin\r\n    set nocount on;\r\n" + label +
                        ":\r\n    update [" + table + "] set [" + col + " value] = [" + col +
                        " value] + 1 where " + other + " = N'" + next("v") +
                        "';\r\n    if @@rowcount > 0 goto " + label + ";\r\n    /* " + next("note") +
                        " */ return 0;\r\nend\r\ngo\r\n";
                break;
            case 1:
                text += "create view dbo." + next("v_") + "\r\nas\r\n    select a." + col + ", b." + other +
                        ", " + next("x") + " = a." + next("c_") + " * 2.5e3\r\n      from [" + table +
                        "] a join dbo." + next("t_") + " b on a." + col + " = b." + next("c_") +
                        "\r\n     where b." + other + " like N'%" + next("w") + "%';\r\ngo\r\n";
                break;
            default:
                text += "create trigger " + next("tr_") + " on [" + table +
                        "] for insert, update\r\nas\r\n    -- keeps " + next("log_") +
                        "\r\n    insert into " + next("log_") + " (" + col + ", " + other + ") select " +
                        col +
                        ", getdate() from inserted;\r\n"
                        "go\r\n";
        }
    }
    return text;
}

const std::string& Corpus(int64_t corpus, int64_t megabytes) {
    static std::map<std::pair<int64_t, int64_t>, std::string> texts;
    auto key = std::make_pair(corpus, megabytes);
    auto it = texts.find(key);
    if (it == texts.end()) {
        texts.clear();  // one corpus at a time
        std::size_t bytes = static_cast<std::size_t>(megabytes) << 20;
        it = texts.emplace(key, corpus == 0 ? GenerateText(bytes) : GenerateVaried(bytes)).first;
    }
    return it->second;
}

long ProcField(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
    return 0;
}

// What one run of `what` ("lex", "restitute", "flex", "loop") adds at its
// peak to the resident memory of a fresh process holding the text, as a
// multiple of the text: the benchmark runs itself again to measure it, so
// that nothing kept from the runs before counts.
double PeakTimesText(const char* what, int64_t corpus, int64_t megabytes) {
    // Measured once for all the repetitions of a benchmark.
    static std::map<std::string, double> measured;
    const std::string key =
        std::string(what) + ":" + std::to_string(corpus) + ":" + std::to_string(megabytes);
    if (const auto it = measured.find(key); it != measured.end()) return it->second;
    char command[256];
    std::snprintf(command, sizeof command, "/proc/%d/exe --peak=%s:%lld:%lld", static_cast<int>(getpid()),
                  what, static_cast<long long>(corpus), static_cast<long long>(megabytes));
    FILE* pipe = popen(command, "r");
    if (pipe == nullptr) return -1;
    double times = -1;
    if (std::fscanf(pipe, "%lf", &times) != 1) times = -1;
    pclose(pipe);
    measured[key] = times;
    return times;
}

// CPU seconds of the calling thread, in user space and in the system.
struct CpuSeconds {
    double user = 0, system = 0;
};

CpuSeconds ThreadCpu() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
    };
    return {seconds(usage.ru_utime), seconds(usage.ru_stime)};
}

// `start`: the thread's CPU time before the benchmark's loop. The counter
// sys_share is the system's part of the loop's CPU time: mostly the clearing
// of fresh pages, which the summary sets apart from the work of the code.
void Report(benchmark::State& state, const std::string& text, const char* what, const CpuSeconds& start) {
    const CpuSeconds end = ThreadCpu();
    const double system = end.system - start.system, cpu = end.user - start.user + system;
    state.counters["sys_share"] = cpu > 0 ? system / cpu : 0;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["peak_x_text"] = PeakTimesText(what, state.range(0), state.range(1));
}

// Lexes the whole text into leaves, and writes them back into `output`
// when it is not null; false when the text did not lex.
bool LexOnce(const std::string& text, char* output) {
    int hTokens = HeapwardDLL_AllocMemoryHandler(64);
    int hTables = HeapwardDLL_AllocMemoryHandler(20);
    tbl_symb* symbols = LexiconDLL_Create(16, DISTINCT_UPPER_AND_LOWER_CASES, hTables);
    Lex_m60_DLL_PrepareToScan(nullptr, text.data(), static_cast<unsigned long>(text.size()));
    Lex_m60_DLL_EnableGoMatching(1);
    NucleusDLL_Init(TSQL_M60_FULL, 1, 0, 1, 0, 0, -1, hTokens);
    NucleusDLL_FetchTokenInit(nullptr, symbols);
    int code;
    do {
        code = NucleusDLL_FetchToken();
    } while (code != -1 && code < 32000);
    Lex_m60_DLL_EnableGoMatching(0);
    if (output != nullptr) {
        NucleusDLL_Append_Token(nullptr, nullptr);
        for (void* leaf = NucleusDLL_GetListOfLeaves(); leaf != nullptr;
             leaf = static_cast<TreeElt*>(leaf)->next)
            NucleusDLL_Append_Token(output, leaf);
        benchmark::DoNotOptimize(output);
    }
    HeapwardDLL_FreeMemoryHandler(hTokens);
    HeapwardDLL_FreeMemoryHandler(hTables);
    return code == -1;
}

long FlexOnce(const std::string& text) {
    PeerCounts counts{1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    long tokens = PeerScan(text.data(), static_cast<long>(text.size()), &counts);
    benchmark::DoNotOptimize(counts);
    return tokens;
}

// Blocks of copied token texts, freed together.
class TextArena {
public:
    const char* Copy(const char* text, std::size_t length) {
        if (length + 1 > room_) {
            const std::size_t size = std::max<std::size_t>(length + 1, kBlock);
            blocks_.emplace_back(new char[size]);
            at_ = blocks_.back().get();
            room_ = size;
        }
        char* copy = at_;
        std::memcpy(copy, text, length);
        copy[length] = '\0';
        at_ += length + 1;
        room_ -= length + 1;
        return copy;
    }

private:
    static constexpr std::size_t kBlock = 1 << 20;
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* at_ = nullptr;
    std::size_t room_ = 0;
};

struct StoredToken {
    const char* text;
    uint32_t row, col;
    uint32_t length;
    uint8_t kind;
};

// The flex scanner doing the kernel's work: every token (blanks and line
// ends included, as the kernel keeps the layout) stored with its kind, row,
// column and text; each distinct name stored once, every other text copied;
// then the text written back from the tokens into `output`. The bytes written.
std::size_t FlexStoreOnce(const std::string& text, char* output) {
    PeerCounts counts{1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    TextArena arena;
    std::unordered_map<std::string_view, const char*> names;
    std::vector<StoredToken> tokens;
    // Room for a token per byte, so that the tokens are never moved (room not
    // written to is never resident).
    tokens.reserve(text.size());
    PeerScanner* scanner = PeerOpen(text.data(), static_cast<long>(text.size()), &counts);
    long row = counts.row, col = counts.col;
    const char* token = nullptr;
    int length = 0;
    while (const int kind = PeerNext(scanner, &token, &length)) {
        const char* kept;
        if (kind == kPeerName) {
            const std::string_view name(token, static_cast<std::size_t>(length));
            auto it = names.find(name);
            if (it == names.end()) {
                // Kept under its own copy, not flex's buffer.
                const char* copy = arena.Copy(token, name.size());
                it = names.emplace(std::string_view(copy, name.size()), copy).first;
            }
            kept = it->second;
        } else {
            kept = arena.Copy(token, static_cast<std::size_t>(length));
        }
        tokens.push_back({kept, static_cast<uint32_t>(row), static_cast<uint32_t>(col),
                          static_cast<uint32_t>(length), static_cast<uint8_t>(kind)});
        row = counts.row;
        col = counts.col;
    }
    PeerClose(scanner);
    char* out = output;
    for (const StoredToken& t : tokens) {
        std::memcpy(out, t.text, static_cast<std::size_t>(t.length));
        out += t.length;
    }
    benchmark::DoNotOptimize(output);
    return static_cast<std::size_t>(out - output);
}

// The floor: one table lookup per byte, counting token starts and rows.
long LoopOnce(const std::string& text) {
    enum : unsigned char { kBlank, kNewline, kWord, kDigit, kQuote, kOther };
    static const auto classes = [] {
        std::array<unsigned char, 256> t{};
        for (int c = 0; c < 256; ++c)
            t[c] = c == '\n'                              ? kNewline
                   : (c == ' ' || c == '\t' || c == '\r') ? kBlank
                   : (c >= '0' && c <= '9')               ? kDigit
                   : (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '@' || c == '#' ||
                           c >= 0x80
                       ? kWord
                   : (c == '\'' || c == '"') ? kQuote
                                             : kOther;
        return t;
    }();
    long tokens = 0, rows = 1;
    unsigned char previous = kBlank;
    for (unsigned char c : text) {
        unsigned char k = classes[c];
        tokens += k != previous && k >= kWord;
        rows += k == kNewline;
        previous = k;
    }
    return tokens + rows;
}

void Lex(benchmark::State& state, bool restitute) {
    const std::string& text = Corpus(state.range(0), state.range(1));
    std::vector<char> output(restitute ? text.size() * 2 + 1024 : 1);
    const CpuSeconds start = ThreadCpu();
    for (auto _ : state)
        if (!LexOnce(text, restitute ? output.data() : nullptr)) state.SkipWithError("the text did not lex");
    Report(state, text, restitute ? "restitute" : "lex", start);
}

void BM_LexAndRestitute(benchmark::State& state) {
    Lex(state, true);
}
void BM_LexListMode(benchmark::State& state) {
    Lex(state, false);
}

void BM_FlexPeer(benchmark::State& state) {
    const std::string& text = Corpus(state.range(0), state.range(1));
    const CpuSeconds start = ThreadCpu();
    for (auto _ : state) benchmark::DoNotOptimize(FlexOnce(text));
    Report(state, text, "flex", start);
}

void BM_FlexStorePeer(benchmark::State& state) {
    const std::string& text = Corpus(state.range(0), state.range(1));
    std::vector<char> output(text.size() + 1024);
    const CpuSeconds start = ThreadCpu();
    for (auto _ : state)
        if (FlexStoreOnce(text, output.data()) != text.size())
            state.SkipWithError("the text was not written back");
    Report(state, text, "flexstore", start);
}

void BM_ByteClassLoop(benchmark::State& state) {
    const std::string& text = Corpus(state.range(0), state.range(1));
    const CpuSeconds start = ThreadCpu();
    for (auto _ : state) benchmark::DoNotOptimize(LoopOnce(text));
    Report(state, text, "loop", start);
}

// corpus 0: the generated batches; corpus 1: varied objects with many names.
void Sizes(benchmark::internal::Benchmark* b) {
    for (int64_t corpus : {0, 1})
        for (int64_t megabytes : {1, 10, 100}) b->Args({corpus, megabytes});
    b->ArgNames({"corpus", "MB"})->Unit(benchmark::kMillisecond)->MinTime(0.5);
    b->Repetitions(5)->DisplayAggregatesOnly(true);
}

BENCHMARK(BM_LexAndRestitute)->Apply(Sizes);
BENCHMARK(BM_LexListMode)->Apply(Sizes);
BENCHMARK(BM_FlexPeer)->Apply(Sizes);
BENCHMARK(BM_FlexStorePeer)->Apply(Sizes);
BENCHMARK(BM_ByteClassLoop)->Apply(Sizes);

}  // namespace

// `--peak=what:corpus:MB` runs `what` once on a fresh text and prints what it
// added to the resident memory at its peak, as a multiple of the text; with
// any other arguments the benchmarks run.
int main(int argc, char** argv) {
    char what[16];
    long long peakCorpus = 0, peakMegabytes = 0;
    if (argc == 2 &&
        std::sscanf(argv[1], "--peak=%15[a-z]:%lld:%lld", what, &peakCorpus, &peakMegabytes) == 3) {
        const std::string& text = Corpus(peakCorpus, peakMegabytes);
        const std::string_view kind = what;
        std::vector<char> output(kind == "restitute" || kind == "flexstore" ? text.size() * 2 + 1024 : 1, 1);
        std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts here
        const long startKb = ProcField("VmRSS:");
        if (kind == "flex") {
            FlexOnce(text);
        } else if (kind == "flexstore") {
            FlexStoreOnce(text, output.data());
        } else if (kind == "loop") {
            LoopOnce(text);
        } else {
            LexOnce(text, kind == "restitute" ? output.data() : nullptr);
        }
        std::printf("%.3f\n", static_cast<double>(ProcField("VmHWM:") - startKb) * 1024.0 /
                                  static_cast<double>(text.size()));
        return 0;
    }
    ::benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    ::benchmark::RunSpecifiedBenchmarks(&reporter);
    ::benchmark::Shutdown();
    // A benchmark's row by its name and arguments ("BM_LexListMode/corpus:0/MB:1").
    auto row = [](const std::string& name, int corpus, int megabytes) {
        return name + "/corpus:" + std::to_string(corpus) + "/MB:" + std::to_string(megabytes);
    };
    auto time = [&](const std::string& name, int corpus, int megabytes) {
        const auto it = reporter.byArguments.find(row(name, corpus, megabytes));
        return it != reporter.byArguments.end() ? it->second : 0.0;
    };
    auto systemShare = [&](const std::string& name, int corpus, int megabytes) {
        return reporter.Counter(row(name, corpus, megabytes), "sys_share");
    };
    for (int corpus : {0, 1}) {
        for (int megabytes : {1, 10, 100}) {
            const double restitute = time("BM_LexAndRestitute", corpus, megabytes);
            const double lex = time("BM_LexListMode", corpus, megabytes);
            const double store = time("BM_FlexStorePeer", corpus, megabytes);
            const double count = time("BM_FlexPeer", corpus, megabytes);
            if (restitute > 0 && store > 0 && count > 0)
                std::printf(
                    "corpus %d, %3d MB: lex + restitute %.2fx FlexStore, %.2fx the counting flex peer\n",
                    corpus, megabytes, restitute / store, restitute / count);
            if (lex > 0 && store > 0 && count > 0)
                std::printf("corpus %d, %3d MB: lex alone %.2fx FlexStore, %.2fx the counting flex peer\n",
                            corpus, megabytes, lex / store, lex / count);
        }
        // Time per MB at 100 MB over time per MB at 1 MB: MB/s at 1 MB over MB/s at 100 MB;
        // then the same of the time outside the system alone.
        for (const char* name : {"BM_LexAndRestitute", "BM_LexListMode"}) {
            const double small = time(name, corpus, 1), large = time(name, corpus, 100);
            if (small <= 0 || large <= 0) continue;
            const double smallShare = systemShare(name, corpus, 1),
                         largeShare = systemShare(name, corpus, 100);
            std::printf(
                "corpus %d: %s MB/s at 1 MB is %.2fx its MB/s at 100 MB; %.2fx outside the system, which "
                "took %.0f%% of the time at 1 MB and %.0f%% at 100 MB\n",
                corpus, name, large / 100.0 / small,
                large * (1 - largeShare) / 100.0 / (small * (1 - smallShare)), 100 * smallShare,
                100 * largeShare);
        }
    }
    return 0;
}
