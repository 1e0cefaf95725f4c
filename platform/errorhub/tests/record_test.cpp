// Tests of errorhub's records and the objects beside them.
#include <unistd.h>

#include <cstring>
#include <ctime>

#include "errorhub_fixture.h"

namespace {

TEST_F(ErrorHubTest, RecordKeepsCopiesOfItsStrings) {
    char path[64], function[32], text[512];
    std::strcpy(path, kArbor);
    std::strcpy(function, "<unknown>");
    std::strcpy(text, "Bad node");
    const auto before = static_cast<uint32_t>(std::time(nullptr));
    FaultlogDLL_AddError(new CErrorDescription(120, path, function, 7, text, 4));
    std::memset(path, 'x', sizeof path - 1);
    std::memset(function, 'y', sizeof function - 1);
    std::strcpy(text, "reused");

    CErrorDescription* r = FaultlogDLL_GetError("ARBOR", ERRHUB_SEV_ALL);
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->GetHostFile(), kArbor);
    EXPECT_STREQ(r->GetFunction(), "<unknown>");
    EXPECT_STREQ(r->GetErrorMsg(), "Bad node");
    EXPECT_EQ(r->GetLineNo(), 120);
    EXPECT_EQ(r->GetMsgNo(), 7);
    EXPECT_EQ(r->GetSeverity(), 4);
    EXPECT_GE(r->GetTimeStamp(), before);
    EXPECT_LE(r->GetTimeStamp(), static_cast<uint32_t>(std::time(nullptr)));
    EXPECT_EQ(r->GetProcess(), static_cast<uint32_t>(getpid()));
}

TEST_F(ErrorHubTest, NullStringsStayNull) {
    FaultlogDLL_AddError(new CErrorDescription(1, kArbor, nullptr, 2, nullptr, 1));
    CErrorDescription* r = FaultlogDLL_GetError(nullptr, ERRHUB_SEV_ALL);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetFunction(), nullptr);
    EXPECT_EQ(r->GetErrorMsg(), nullptr);
}

// A module's marker makes it known at load; its records then count under
// each of its names.
TEST_F(ErrorHubTest, MarkerAndHandlerObjectsLiveBesideRecords) {
    {
        CMarkerDescription marker(0, kNucleus, "<static>", 0);
        CErrorHandler handler;
        File(kNucleus, 1);
        EXPECT_EQ(FaultlogDLL_GetErrorsCount("NUCLEUS.cpp", ERRHUB_SEV_ALL), 1);
    }
    // Neither going away forgets the records of the process.
    EXPECT_EQ(FaultlogDLL_GetErrorsCount("nucleus", ERRHUB_SEV_ALL), 1);
}

}  // namespace
