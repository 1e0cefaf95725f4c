// Tests of errorhub's counts by module key and severity mask.
#include <ostream>

#include "errorhub_fixture.h"

namespace {

struct CountCase {
    const char* key;
    int mask;
    int expected;
};

void PrintTo(const CountCase& c, std::ostream* os) {
    *os << (c.key ? c.key : "(null)") << " mask " << c.mask;
}

class CountingTest : public ErrorHubTest, public ::testing::WithParamInterface<CountCase> {};

// Two ARBOR records of severity 1 and one YAC_MS60 record of each grammar
// severity; NUCLEUS is registered but has filed nothing.
TEST_P(CountingTest, CountsByKeyAndMask) {
    FaultlogDLL_RegisterTowardsDll(kNucleus);
    File(kArbor, 1);
    File(kMs60, 2);
    File(kArbor, 1);
    File(kMs60, 4);
    const CountCase& c = GetParam();
    EXPECT_EQ(FaultlogDLL_GetErrorsCount(c.key, c.mask), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, CountingTest,
                         ::testing::Values(
                             // module key in any letter case
                             CountCase{"ARBOR", 15, 2}, CountCase{"arbor", 15, 2}, CountCase{"Arbor", 1, 2},
                             // file name with extension, any letter case
                             CountCase{"ARBOR.cpp", 15, 2}, CountCase{"arbor.CPP", 15, 2},
                             // full path
                             CountCase{"/src/libs/tree/ARBOR.cpp", 15, 2},
                             CountCase{"/SRC/libs/tree/arbor.cpp", 15, 2},
                             // names that are not the module's
                             CountCase{"/elsewhere/ARBOR.cpp", 15, 0}, CountCase{"ARBOR.c", 15, 0},
                             CountCase{"ARB", 15, 0}, CountCase{"tree/ARBOR.cpp", 15, 0},
                             CountCase{"", 15, 0}, CountCase{"NUCLEUS", 15, 0}, CountCase{"NEVERSEEN", 15, 0},
                             // severity masks
                             CountCase{"yac_ms60", 2, 1}, CountCase{"yac_ms60", 4, 1},
                             CountCase{"yac_ms60", 6, 2}, CountCase{"yac_ms60", 1, 0},
                             CountCase{"arbor", 2, 0}, CountCase{"YAC_MS60.cpp", 15, 2},
                             // every module
                             CountCase{nullptr, 15, 4}, CountCase{nullptr, 1, 2}, CountCase{nullptr, 2, 1},
                             CountCase{nullptr, 5, 3}, CountCase{nullptr, 0, 0}, CountCase{nullptr, 8, 0}));

TEST_F(ErrorHubTest, CountGrowsByOnePerFiledRecord) {
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(File(kArbor, 1), 1);
        EXPECT_EQ(FaultlogDLL_GetErrorsCount(nullptr, ERRHUB_SEV_ALL), i);
        EXPECT_EQ(FaultlogDLL_GetErrorsCount("ARBOR", ERRHUB_SEV_ALL), i);
    }
    EXPECT_EQ(FaultlogDLL_GetErrorsCount("NUCLEUS", ERRHUB_SEV_ALL), 0);
}

TEST_F(ErrorHubTest, RegistrationReturnsOneAndCountsNothing) {
    EXPECT_EQ(FaultlogDLL_RegisterTowardsDll(kNucleus), 1);
    EXPECT_EQ(FaultlogDLL_RegisterTowardsDll(kNucleus), 1);
    EXPECT_EQ(FaultlogDLL_RegisterTowardsDll(nullptr), 1);
    EXPECT_EQ(FaultlogDLL_GetErrorsCount("nucleus", ERRHUB_SEV_ALL), 0);
    EXPECT_EQ(FaultlogDLL_GetErrorsCount(nullptr, ERRHUB_SEV_ALL), 0);
}

// The same module key from two source files of the same name is one module;
// each path names it, an unseen path does not.
TEST_F(ErrorHubTest, OneModuleUnderSeveralPaths) {
    File("/a/ANALYST.cpp", 1);
    File("/b/ANALYST.cxx", 1);
    EXPECT_EQ(FaultlogDLL_GetErrorsCount("ANALYST", ERRHUB_SEV_ALL), 2);
    EXPECT_EQ(FaultlogDLL_GetErrorsCount("/a/ANALYST.cpp", ERRHUB_SEV_ALL), 2);
    EXPECT_EQ(FaultlogDLL_GetErrorsCount("ANALYST.cxx", ERRHUB_SEV_ALL), 2);
    EXPECT_EQ(FaultlogDLL_GetErrorsCount("/c/ANALYST.cpp", ERRHUB_SEV_ALL), 0);
}

TEST_F(ErrorHubTest, RecordsWithoutHostFileAreOfUnknownOrigin) {
    FaultlogDLL_AddError(new CErrorDescription(1, nullptr, nullptr, 5, nullptr, 1));
    FaultlogDLL_AddError(new CErrorDescription(2, "", "f", 6, "t", 2));
    EXPECT_EQ(FaultlogDLL_GetErrorsCount(ERRHUB_UNKNOWN_MODULE, ERRHUB_SEV_ALL), 2);
    EXPECT_EQ(FaultlogDLL_GetErrorsCount(nullptr, ERRHUB_SEV_ALL), 2);
}

// A severity with no bit in any usual mask is held, not counted, and
// forgotten by CleanHandler.
TEST_F(ErrorHubTest, SeverityZeroIsHeldButNeverCounted) {
    File(kArbor, 0);
    EXPECT_EQ(FaultlogDLL_Test_ListErrors(nullptr, 0), 1);
    EXPECT_EQ(FaultlogDLL_GetErrorsCount(nullptr, ERRHUB_SEV_ALL), 0);
    EXPECT_EQ(FaultlogDLL_GetErrorsCount(nullptr, -1), 0);
    EXPECT_EQ(FaultlogDLL_GetError(nullptr, ERRHUB_SEV_ALL), nullptr);
    CErrorHandler handler;
    EXPECT_EQ(handler.CleanHandler(0), 1);
    EXPECT_EQ(FaultlogDLL_Test_ListErrors(nullptr, 0), 0);
}

TEST_F(ErrorHubTest, CleanHandlerForgetsEveryModuleAndCountingStartsAgain) {
    File(kArbor, 1);
    File(kMs60, 2);
    File(kNucleus, 1);
    CErrorHandler handler;
    EXPECT_EQ(handler.CleanHandler(0), 3);
    for (const char* key : {static_cast<const char*>(nullptr), "ARBOR", "YAC_MS60", "NUCLEUS"})
        EXPECT_EQ(FaultlogDLL_GetErrorsCount(key, ERRHUB_SEV_ALL), 0);
    EXPECT_EQ(FaultlogDLL_GetError(nullptr, ERRHUB_SEV_ALL), nullptr);
    EXPECT_EQ(handler.CleanHandler(0), 0);

    File(kMs60, 4);
    EXPECT_EQ(FaultlogDLL_GetErrorsCount("yac_ms60", 4), 1);
    EXPECT_EQ(FaultlogDLL_GetErrorsCount(nullptr, ERRHUB_SEV_ALL), 1);
}

}  // namespace
