// The analyzer tests' fixture: every test starts from an empty errorhub and
// an empty parser-jump queue; an analysis is run with the real lexers and
// grammars, and what it built is released the way its callers release it,
// each handler checked for balance before it is freed. After each test no
// handler of the test is left alive and errorhub holds nothing that the
// test did not take.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "analyzer/analyst.h"

struct Flags {
    int action = 2;
    int list = 1;
    int tree = 1;
    int tables = 1;
    int recordKeywords = 0;
    int matchGo = 0;
    int sarg = 0;
};

class AnalystTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the analysis into info_ (handlers -1 unless preset).
    void Analyze(int dialect, const std::string& text, Flags flags = {}, HWND trace = nullptr);
    // Deletes what info_ holds, checks every handler's balance and frees it.
    void Release();
    // The records filed since the last clear, as "MODULE#number ...", and
    // then forgets them.
    std::string TakeRecords();

    TSQLinfo info_{};
    std::string text_;

private:
    int liveHandlers_ = 0;
};

// The records held, as "MODULE#number ..." (the file part of the source
// path without its extension), oldest first.
std::string HeldRecords();
