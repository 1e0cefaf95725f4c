// The library's start-up: registration with errorhub before any failure,
// its string table, and binding every exported function by name.

#include "winapi/module.h"

#include <gtest/gtest.h>

#include <ostream>

#include "lexicon_fixture.h"

namespace {

using lexicon_test::kMessageCount;
using lexicon_test::kMessageTexts;

// GetModuleHandleA only finds a module that is already loaded and gives null otherwise, so the
// callers check the handle against null.
HMODULE Library() {
    return GetModuleHandleA("symboltable");
}

TEST(LexiconModuleTest, IsRegisteredAtLoadWithNoRecords) {
    // Referencing one function makes sure the library is loaded.
    ASSERT_EQ(LexiconDLL_hash_string("", 1), 0);
    EXPECT_NE(Library(), nullptr);
    // A plain TEST runs without the fixture, so nothing is drained first. The count is 0 only
    // while no earlier test in the same process left a TBL_SYMB record behind.
    EXPECT_EQ(FaultlogDLL_GetErrorsCount("TBL_SYMB", ERRHUB_SEV_ALL), 0);
}

TEST(LexiconModuleTest, StringTableHoldsEveryMessageText) {
    ASSERT_NE(Library(), nullptr);
    char buffer[512];
    // Message numbers serve directly as string ids, starting at 0. LoadStringA cuts a text to the
    // buffer and returns its length, or 0 when the id has no string, so a text of 512 characters
    // or more would fail the comparison.
    for (int i = 0; i < kMessageCount; ++i) {
        ASSERT_GT(LoadStringA(Library(), static_cast<unsigned>(i), buffer, sizeof buffer), 0) << i;
        EXPECT_STREQ(buffer, kMessageTexts[i]) << i;
    }
    // With 20 texts the valid ids are 0 to 19, and id 20 must be absent. A message added to the
    // library needs its text in kMessageTexts too, or this line fails.
    EXPECT_EQ(LoadStringA(Library(), static_cast<unsigned>(kMessageCount), buffer, sizeof buffer), 0);
}

struct ExportCase {
    const char* name;
    FARPROC address;
};

// GoogleTest finds this by argument-dependent lookup and prints the export's name for a failing
// case instead of the raw bytes of the struct.
void PrintTo(const ExportCase& c, std::ostream* os) {
    *os << c.name;
}

class LexiconExportTest : public ::testing::TestWithParam<ExportCase> {};

TEST_P(LexiconExportTest, IsBoundByName) {
    // The address found by name must equal the one the test was linked with. A name that isn't
    // exported gives null and fails the same way.
    EXPECT_EQ(GetProcAddress(Library(), GetParam().name), GetParam().address);
}

// The list is kept by hand, so a new export is covered only once it is added here. Each name also
// becomes the test's suffix, which must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Exports, LexiconExportTest,
    ::testing::Values(
        ExportCase{"LexiconDLL_Create", winapi::AsProc(LexiconDLL_Create)},
        ExportCase{"LexiconDLL_Empty", winapi::AsProc(LexiconDLL_Empty)},
        ExportCase{"LexiconDLL_Delete", winapi::AsProc(LexiconDLL_Delete)},
        ExportCase{"LexiconDLL_Symbol_Exists", winapi::AsProc(LexiconDLL_Symbol_Exists)},
        ExportCase{"LexiconDLL_Symbol_Inserts", winapi::AsProc(LexiconDLL_Symbol_Inserts)},
        ExportCase{"LexiconDLL_Symbol_Deletes", winapi::AsProc(LexiconDLL_Symbol_Deletes)},
        ExportCase{"LexiconDLL_Display", winapi::AsProc(LexiconDLL_Display)},
        ExportCase{"LexiconDLL_Enumerate_Symbols", winapi::AsProc(LexiconDLL_Enumerate_Symbols)},
        ExportCase{"LexiconDLL_Enumerate_Elements", winapi::AsProc(LexiconDLL_Enumerate_Elements)},
        ExportCase{"LexiconDLL_Enumerate_Elements_Sorted",
                   winapi::AsProc(LexiconDLL_Enumerate_Elements_Sorted)},
        ExportCase{"LexiconDLL_hash_string", winapi::AsProc(LexiconDLL_hash_string)},
        ExportCase{"LexiconDLL_hash_uppered_string", winapi::AsProc(LexiconDLL_hash_uppered_string)},
        ExportCase{"LexiconDLL_HPJW", winapi::AsProc(LexiconDLL_HPJW)}),
    [](const ::testing::TestParamInfo<ExportCase>& info) { return std::string(info.param.name); });

}  // namespace
