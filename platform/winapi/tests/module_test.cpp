// Tests of the module registry: string tables, GetProcAddress, registration.
#include "winapi/module.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Looks up strings, procedures and names in a small module that the fixture registers before each
// test and unregisters afterwards. The two functions serve as its exports, and the tables hold
// entries that a lookup must skip or refuse. Later tests replace the tables under the same handle,
// or drop the module and try the handle again.
int Alpha() {
    return 1;
}
// Its name begins with the whole of the other export's name, so a lookup comparing only a prefix
// would confuse the two.
int AlphaBeta() {
    return 2;
}

const winapi::StringEntry kStrings[] = {
    {1, "Hello"},
    {2, ""},
    {-3, "negative ids are never found"},
    {4, nullptr},
};

// The entry without a name must be passed over, not compared.
const winapi::ExportEntry kExports[] = {
    {"Alpha", winapi::AsProc(Alpha)},
    {"AlphaBeta", winapi::AsProc(AlphaBeta)},
    {nullptr, winapi::AsProc(Alpha)},
};

class ModuleRegistry : public ::testing::Test {
protected:
    // The counts are written by hand and must follow the length of the two tables.
    void SetUp() override { module = winapi::RegisterModule("RegistryTestLib", kStrings, 4, kExports, 3); }
    void TearDown() override { winapi::UnregisterModule(module); }
    HINSTANCE module = nullptr;
};

struct LoadCase {
    unsigned int id;
    // Size includes the terminating null, while the result leaves it out: size 5 holds "Hell" and
    // gives 4.
    int size;
    const char* text;
    int result;
};

TEST_F(ModuleRegistry, LoadStringCopiesWithinTheBuffer) {
    const LoadCase cases[] = {
        {1, 64, "Hello", 5}, {1, 6, "Hello", 5}, {1, 5, "Hell", 4},
        {1, 2, "H", 1},      {1, 1, "", 0},      {2, 64, "", 0},  // an empty string
        {3, 64, "", 0},                                           // only negative -3 exists
        {4, 64, "", 0},                                           // a null text
        {99, 64, "", 0},
    };
    for (const LoadCase& c : cases) {
        char buffer[64];
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(LoadStringA(module, c.id, buffer, c.size), c.result) << c.id << "/" << c.size;
        EXPECT_STREQ(buffer, c.text) << c.id << "/" << c.size;
        // At 64 the buffer is used whole and has no byte after it to check.
        if (c.size < 64) {
            EXPECT_EQ(buffer[c.size], 'x') << "wrote past the buffer";
        }
    }
}

TEST_F(ModuleRegistry, LoadStringRefusesBadArguments) {
    char buffer[8] = "keep";
    EXPECT_EQ(LoadStringA(module, 1, nullptr, 8), 0);
    EXPECT_EQ(LoadStringA(module, 1, buffer, 0), 0);
    EXPECT_STREQ(buffer, "keep");
    EXPECT_EQ(LoadStringA(nullptr, 1, buffer, 8), 0);
    // A usable buffer is emptied even when the module is refused, so the caller does not read old
    // text.
    EXPECT_STREQ(buffer, "");
}

TEST_F(ModuleRegistry, GetProcAddressWantsTheExactName) {
    EXPECT_EQ(GetProcAddress(module, "Alpha"), winapi::AsProc(Alpha));
    EXPECT_EQ(GetProcAddress(module, "AlphaBeta"), winapi::AsProc(AlphaBeta));
    for (const char* name : {"alpha", "ALPHA", "Alph", "Alpha ", "AlphaBet", ""})
        EXPECT_EQ(GetProcAddress(module, name), nullptr) << name;
    EXPECT_EQ(GetProcAddress(module, nullptr), nullptr);
    EXPECT_EQ(GetProcAddress(nullptr, "Alpha"), nullptr);
}

TEST_F(ModuleRegistry, ModuleNamesAreCaseInsensitive) {
    EXPECT_EQ(GetModuleHandleA("RegistryTestLib"), module);
    EXPECT_EQ(GetModuleHandleA("registrytestlib"), module);
    EXPECT_EQ(GetModuleHandleA("REGISTRYTESTLIB"), module);
    EXPECT_EQ(GetModuleHandleA("RegistryTest"), nullptr);
    EXPECT_EQ(GetModuleHandleA(nullptr), nullptr);
    EXPECT_STREQ(winapi::ModuleName(module), "RegistryTestLib");
}

TEST_F(ModuleRegistry, RegisteringAgainReplacesTheTablesAndKeepsTheHandle) {
    const winapi::StringEntry other[] = {{1, "Other"}};
    // The name differs only in case, so it finds the registered module. The null table comes with
    // a count of 5, which must not be followed.
    EXPECT_EQ(winapi::RegisterModule("REGISTRYTESTLIB", other, 1, nullptr, 5), module);
    char buffer[16];
    EXPECT_EQ(LoadStringA(module, 1, buffer, sizeof buffer), 5);
    EXPECT_STREQ(buffer, "Other");
    EXPECT_EQ(GetProcAddress(module, "Alpha"), nullptr);  // a null table has no entries
}

TEST_F(ModuleRegistry, AnUnregisteredHandleIsRefused) {
    HINSTANCE stale = module;
    winapi::UnregisterModule(module);
    // Keeps TearDown from unregistering the same handle twice.
    module = nullptr;
    char buffer[16];
    EXPECT_EQ(LoadStringA(stale, 1, buffer, sizeof buffer), 0);
    EXPECT_EQ(GetProcAddress(stale, "Alpha"), nullptr);
    EXPECT_EQ(winapi::ModuleName(stale), nullptr);
    EXPECT_EQ(GetModuleHandleA("RegistryTestLib"), nullptr);
    // A module needs a name; an empty or null one registers nothing.
    EXPECT_EQ(winapi::RegisterModule("", kStrings, 1, nullptr, 0), nullptr);
    EXPECT_EQ(winapi::RegisterModule(nullptr, kStrings, 1, nullptr, 0), nullptr);
}

}  // namespace
