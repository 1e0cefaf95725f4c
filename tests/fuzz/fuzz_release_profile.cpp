// Release profile files of any bytes: a file that loads saves, and the saved
// file loads again to the same profile (its second save gives the same bytes).
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "foundation/catalogue/object_kinds.h"
#include "foundation/catalogue/object_selection.h"
#include "foundation/profiles/release_profile.h"
#include "fuzz_check.h"
#include "tests/support/scratch_folder.h"

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const testsupport::ScratchFolder scratch("fuzz-rpf");
    static const std::string folder = [] {
        FUZZ_CHECK(scratch.Made());
        return scratch.root();
    }();
    if (size > (1u << 16)) return 0;
    const std::string input = folder + "/input.rpf", once = folder + "/once.rpf",
                      twice = folder + "/twice.rpf";
    std::ofstream(input, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    CReleaseProfile first;
    if (first.Load(nullptr, input, nullptr) != 1) return 0;
    // A field too long for the reader is refused at the save; nothing to compare.
    if (first.Save(once) != 1) return 0;
    CReleaseProfile second;
    FUZZ_CHECK(second.Load(nullptr, once, nullptr) == 1);
    for (int32_t kind = 0; kind < kKindCount; ++kind)
        FUZZ_CHECK(second.GetSelection().GetKindState(kind) == first.GetSelection().GetKindState(kind));
    FUZZ_CHECK(second.Save(twice) == 1);
    FUZZ_CHECK(ReadAll(twice) == ReadAll(once));
    return 0;
}
