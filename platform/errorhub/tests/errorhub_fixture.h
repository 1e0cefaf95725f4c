// Every errorhub test starts and ends with an empty handler.
#pragma once

#include <gtest/gtest.h>

#include "errorhub/errorhub.h"

// Clears the errorhub handler before and after each test, so records filed by one test are not
// counted in the next, and gives tests a short call to file a record.
class ErrorHubTest : public ::testing::Test {
protected:
    void SetUp() override { FaultlogDLL_Test_Clear(); }
    void TearDown() override { FaultlogDLL_Test_Clear(); }

    static int File(const char* path, int severity, int msgNo = 1, const char* text = "failure") {
        return FaultlogDLL_AddError(
            new CErrorDescription(100 + msgNo, path, "<unknown>", msgNo, text, severity));
    }
};

inline constexpr char kArbor[] = "/src/libs/tree/ARBOR.cpp";
inline constexpr char kMs60[] = "/src/libs/grammar/YAC_MS60.cpp";
inline constexpr char kNucleus[] = "/src/libs/kernel/NUCLEUS.cpp";
