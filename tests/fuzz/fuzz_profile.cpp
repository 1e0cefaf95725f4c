// Profile files of any bytes: every value reads within its buffer, and
// adding a key to a section of its own leaves every value as it was.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "tests/support/scratch_folder.h"
#include "winapi/profile.h"

namespace {

// A null section asks for the section names, and a section with its null key for that section's
// key names. The static buffer, 131072 bytes, is reused by each call, so names are copied out
// before returning.
std::vector<std::string> List(const char* section, const char* file) {
    static std::vector<char> buffer(1 << 17);
    const uint32_t n = GetPrivateProfileStringA(section, nullptr, "", buffer.data(),
                                                static_cast<uint32_t>(buffer.size()), file);
    FUZZ_CHECK(n < buffer.size());
    std::vector<std::string> names;
    // Names lie one after another, each ended by a NUL: "a" then "bc" are read at offsets 0 and 2,
    // and the walk goes on at 5.
    for (size_t at = 0; at < n && buffer[at] != '\0';) {
        names.emplace_back(buffer.data() + at);
        at += names.back().size() + 1;
    }
    return names;
}

// Looks up each listed key by name. A name listed twice keeps its first entry, since emplace does
// not overwrite.
std::map<std::pair<std::string, std::string>, std::string> Values(const char* file) {
    std::map<std::pair<std::string, std::string>, std::string> values;
    char value[4096];
    for (const std::string& section : List(nullptr, file))
        for (const std::string& key : List(section.c_str(), file)) {
            const uint32_t n =
                GetPrivateProfileStringA(section.c_str(), key.c_str(), "", value, sizeof value, file);
            FUZZ_CHECK(n < sizeof value && value[n] == '\0');
            values.emplace(std::make_pair(section, key), value);
        }
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Both statics are set up on the first call and shared by all later inputs. The environment
    // variable is set before the settings folder is made, so that the folder can follow it.
    static const testsupport::ScratchFolder scratch("fuzz-profile");
    static const std::string folder = [] {
        FUZZ_CHECK(scratch.Made());
        setenv("XDG_CONFIG_HOME", scratch.root().c_str(), 1);
        FUZZ_CHECK(winapi::EnsureSettingsFolder());
        return scratch.root();
    }();
    if (size > (1u << 16)) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The added section must be new to the file; otherwise the write could change a value already
    // held in `before`.
    if (text.find("zzfuzz") != std::string::npos) return 0;
    const char* file = "fuzz.ini";
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before Values reads it.
    std::ofstream(winapi::ProfilePath(file), std::ios::binary | std::ios::trunc) << text;
    const auto before = Values(file);
    FUZZ_CHECK(WritePrivateProfileStringA("zzfuzz", "added", "1", file) != 0);
    char added[8];
    // The returned count leaves out the terminator, so the value "1" gives 1.
    FUZZ_CHECK(GetPrivateProfileStringA("zzfuzz", "added", "", added, sizeof added, file) == 1 &&
               added[0] == '1');
    // (A name list stops at an empty name, so what follows one is not listed.)
    auto after = Values(file);
    // Takes the added key out so that the maps can be compared; erasing a key that was not listed
    // does nothing.
    after.erase({"zzfuzz", "added"});
    FUZZ_CHECK(after == before);
    return 0;
}
