// Tests of a library's module: registration, error filing and its buffer.
#include "common/library_module.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// The numbers leave a gap between 1 and 7, so that message 3 can serve as a number without text.
const winapi::StringEntry kStrings[] = {
    {1, "Symbol table allocation failed"},
    {7, "Bad chain count"},
};

// Exists only to have an address that can be looked up by name in the export table.
int Probe() {
    return 42;
}

const winapi::ExportEntry kExports[] = {
    {"TestDLL_Probe", winapi::AsProc(Probe)},
};

// A library of its own, as an analysis library defines it at load time.
gantry::LibraryModule& Module() {
    // A function-local static is built at the first call and kept until the program ends, so the
    // tests share one registration, one current message and one buffer.
    static gantry::LibraryModule module("commontest", "TESTMOD", "/src/libs/test/TESTMOD.cpp", kStrings, 2,
                                        kExports, 1);
    return module;
}

class LibraryModuleTest : public ::testing::Test {
protected:
    void SetUp() override { Drain(); }
    void TearDown() override { Drain(); }
    // Errorhub's records outlive a test, so they are emptied before and after each one. GetError
    // removes the record it returns, and a null module name matches records of any module, which
    // is why the loop ends with nothing left.
    static void Drain() {
        while (FaultlogDLL_GetError(nullptr, ERRHUB_SEV_ALL) != nullptr) {
        }
    }
};

TEST_F(LibraryModuleTest, RegisteredBeforeAnyErrorIsFiled) {
    gantry::LibraryModule& m = Module();
    EXPECT_EQ(m.RegistrationResult(), 1);
    ASSERT_NE(m.Instance(), nullptr);
    // The library was registered as "commontest"; finding it in capitals shows that the lookup
    // ignores case.
    EXPECT_EQ(GetModuleHandleA("COMMONTEST"), m.Instance());
    EXPECT_EQ(GetProcAddress(m.Instance(), "TestDLL_Probe"), winapi::AsProc(Probe));
    EXPECT_EQ(FaultlogDLL_GetErrorsCount("TESTMOD", ERRHUB_SEV_ALL), 0);
}

struct FilingCase {
    int number;
    int line;
    int severity;
    // The text expected in the record, which for a number without a string is the fallback with
    // that number in it.
    const char* text;
};

void PrintTo(const FilingCase& c, std::ostream* os) {
    *os << "message " << c.number;
}

class FilingTest : public LibraryModuleTest, public ::testing::WithParamInterface<FilingCase> {};

TEST_P(FilingTest, FilesOneRecordWithTheModulesData) {
    const FilingCase& c = GetParam();
    gantry::LibraryModule& m = Module();
    m.FileError(c.number, c.line, c.severity);

    EXPECT_EQ(m.CurrentMessage(), c.number);
    // The same record is found under the key in small letters, the file name with its extension
    // and the plain key. Counting leaves it in place, so the order of these checks is free until
    // GetError takes it.
    EXPECT_EQ(FaultlogDLL_GetErrorsCount("testmod", ERRHUB_SEV_ALL), 1);
    EXPECT_EQ(FaultlogDLL_GetErrorsCount("TESTMOD.cpp", c.severity), 1);
    CErrorDescription* record = FaultlogDLL_GetError("TESTMOD", ERRHUB_SEV_ALL);
    ASSERT_NE(record, nullptr);
    EXPECT_STREQ(record->GetHostFile(), "/src/libs/test/TESTMOD.cpp");
    EXPECT_STREQ(record->GetFunction(), "<unknown>");
    EXPECT_EQ(record->GetLineNo(), c.line);
    EXPECT_EQ(record->GetMsgNo(), c.number);
    EXPECT_EQ(record->GetSeverity(), c.severity);
    EXPECT_STREQ(record->GetErrorMsg(), c.text);
    // Zero here shows both that taking the record removed it and that a single call filed no
    // second one.
    EXPECT_EQ(FaultlogDLL_GetErrorsCount("TESTMOD", ERRHUB_SEV_ALL), 0);
}

// 3 falls in the gap of the string table and -5 is negative, so the two reach the fallback text by
// different conditions.
INSTANTIATE_TEST_SUITE_P(Messages, FilingTest,
                         ::testing::Values(FilingCase{1, 120, 1, "Symbol table allocation failed"},
                                           FilingCase{7, 121, 2, "Bad chain count"},
                                           FilingCase{3, 122, 4, "<Bad resource ID=3>"},
                                           FilingCase{-5, 123, 1, "<Bad resource ID=-5>"}));

TEST_F(LibraryModuleTest, BufferIsReusedAfterFiling) {
    gantry::LibraryModule& m = Module();
    m.FileError(1, 10, 1);
    m.FileError(7, 11, 1);
    // Records come back in the order they were filed, so this is message 1, although the buffer
    // already holds message 7.
    CErrorDescription* first = FaultlogDLL_GetError("TESTMOD", ERRHUB_SEV_ALL);
    ASSERT_NE(first, nullptr);
    // The handler kept its own copy of the first text.
    EXPECT_STREQ(first->GetErrorMsg(), "Symbol table allocation failed");
    EXPECT_EQ(std::string(m.MessageBuffer()), "Bad chain count");
}

}  // namespace

namespace {

// Runs without the fixture, so it clears errorhub itself at both ends.
TEST(LibraryModuleAllocation, FailedRecordAllocationHandsOverANullRecord) {
    FaultlogDLL_Test_Clear();
    // Makes the next record allocation fail, so that `new` yields null and no constructor runs.
    FaultlogDLL_Test_FailNthRecordAlloc(1);
    Module().FileError(1, 200, 1);
    // The failure is not lost: errorhub holds it as a record of unknown origin.
    EXPECT_EQ(FaultlogDLL_GetErrorsCount(nullptr, ERRHUB_SEV_ALL), 1);
    EXPECT_EQ(FaultlogDLL_GetErrorsCount(ERRHUB_UNKNOWN_MODULE, ERRHUB_SEV_ALL), 1);
    // A null record carries no source path, so the failure cannot be counted under the module's
    // key.
    EXPECT_EQ(FaultlogDLL_GetErrorsCount("TESTMOD", ERRHUB_SEV_ALL), 0);
    FaultlogDLL_Test_Clear();
}

}  // namespace
