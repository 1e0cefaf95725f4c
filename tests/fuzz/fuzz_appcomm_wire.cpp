// The request reader of the inter-application socket, fed in pieces of any
// size: a request is taken whole and within its limits, or refused.
#include <algorithm>

#include "fuzz_check.h"
#include "wire.h"

using appcomm::wire::RequestReader;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t piece = data[0] == 0 ? 1 : data[0];
    ++data;
    --size;
    RequestReader reader;
    RequestReader::State state = RequestReader::State::NeedMore;
    for (size_t at = 0; at < size;) {
        const size_t n = std::min(piece, size - at);
        const RequestReader::State next = reader.Feed(data + at, n);
        // Once done or refused, nothing more is taken.
        if (state != RequestReader::State::NeedMore) FUZZ_CHECK(next == RequestReader::State::Bad);
        state = next;
        at += n;
    }
    if (state == RequestReader::State::Done) {
        const auto& r = reader.request();
        FUZZ_CHECK(r.module.size() <= appcomm::wire::kMaxModule);
        FUZZ_CHECK(r.block.size() <= appcomm::wire::kMaxBlock);
        FUZZ_CHECK(r.module.find('\0') == std::string::npos);
        FUZZ_CHECK(size == appcomm::wire::kHeaderSize + r.module.size() + r.block.size());
        FUZZ_CHECK(
            std::equal(r.block.begin(), r.block.end(), data + appcomm::wire::kHeaderSize + r.module.size()));
    }
    return 0;
}
