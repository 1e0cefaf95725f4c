/*
 * Tests the start values of a column, its default assignment and its copy. The table-driven suite
 * sets the type code, nullability and identity, calls SetDefaultAssignment with a fixed local time
 * and compares the result. The overload that reads the clock can only be checked for the shape of
 * its text.
 */
#include <gtest/gtest.h>

#include "case_name.h"

#include <regex>

#include "app/catalogue/bcp_column.h"

namespace {

TEST(BcpColumn, NewColumnIsUnset) {
    const CBcpColumn column;
    EXPECT_EQ(column.name, "");
    EXPECT_EQ(column.typeName, "");
    EXPECT_EQ(column.typeCode, -1);
    EXPECT_EQ(column.precision, 0);
    EXPECT_EQ(column.scale, 0);
    EXPECT_EQ(column.nullable, 0);
    EXPECT_EQ(column.identity, 0);
    EXPECT_EQ(column.assignment, -1);
    EXPECT_EQ(column.numericConstant, 0.0);
    EXPECT_EQ(column.stringConstant, "");
    EXPECT_EQ(column.changeCode, 0xF000);
}

struct AssignmentCase {
    const char* what;
    int32_t typeCode;
    int32_t nullable;
    int32_t identity;
    int16_t assignment;
    const char* stringConstant;  // nullptr: a time stamp
};

void PrintTo(const AssignmentCase& c, std::ostream* os) { PrintCaseName(c.what, os); }

class DefaultAssignment : public ::testing::TestWithParam<AssignmentCase> {};

TEST_P(DefaultAssignment, FollowsNullabilityThenType) {
    const AssignmentCase& c = GetParam();
    CBcpColumn column;
    column.typeCode = c.typeCode;
    column.nullable = c.nullable;
    column.identity = c.identity;
    // A value no default would produce: finding it again shows that numericConstant is left alone,
    // also where the assignment is -3.
    column.numericConstant = 7.5;
    std::tm when{};
    // tm_year counts from 1900 and tm_mon from 0, so 98, 2 and 4 stand for 03/04/1998.
    when.tm_year = 1998 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 4;
    when.tm_hour = 13;
    when.tm_min = 5;
    when.tm_sec = 9;
    // With -1 mktime works out daylight saving itself, so converting back to local time gives
    // 13:05:09 again.
    when.tm_isdst = -1;
    column.SetDefaultAssignment(std::mktime(&when));
    EXPECT_EQ(column.assignment, c.assignment) << c.what;
    EXPECT_EQ(column.numericConstant, 7.5) << c.what;
    if (c.stringConstant != nullptr) {
        EXPECT_EQ(column.stringConstant, c.stringConstant) << c.what;
    } else {
        EXPECT_EQ(column.stringConstant, "03/04/1998 13:05:09") << c.what;
    }
}

// The "nullable char" row has the same type code 47 as "char" but expects 0 and no constant, which
// pins that nullability is tested before the type.
INSTANTIATE_TEST_SUITE_P(
    Table, DefaultAssignment,
    ::testing::Values(AssignmentCase{"nullable char", 47, 1, 0, 0, ""},
                      AssignmentCase{"identity int", 56, 0, 1, 0, ""},
                      AssignmentCase{"char", 47, 0, 0, -4, " "}, AssignmentCase{"varchar", 39, 0, 0, -4, " "},
                      AssignmentCase{"binary", 45, 0, 0, -4, " "}, AssignmentCase{"varbinary", 37, 0, 0, -4, " "},
                      AssignmentCase{"smalldatetime", 58, 0, 0, -4, nullptr},
                      AssignmentCase{"datetime", 61, 0, 0, -4, nullptr},
                      AssignmentCase{"datetimn", 111, 0, 0, -4, nullptr},
                      AssignmentCase{"int", 56, 0, 0, -3, ""}, AssignmentCase{"numeric", 108, 0, 0, -3, ""}));

TEST(BcpColumn, CurrentTimeStampHasMonthDayYearForm) {
    CBcpColumn column;
    column.typeCode = CBcpColumn::kTypeDateTime;
    column.SetDefaultAssignment();
    EXPECT_EQ(column.assignment, -4);
    // regex_match has to cover the whole string, so a longer or an empty stamp fails too.
    EXPECT_TRUE(std::regex_match(column.stringConstant, std::regex(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)")))
        << column.stringConstant;
}

TEST(BcpColumn, CopyKeepsTheChangeCode) {
    CBcpColumn column;
    column.name = "qty";
    column.typeName = "numeric(10,2)";
    column.typeCode = 108;
    column.precision = 10;
    column.scale = 2;
    column.assignment = 3;
    column.stringConstant = "x";
    column.changeCode = 0x0002;
    const CBcpColumn copy(column);
    EXPECT_EQ(copy.changeCode, 0x0002);
    EXPECT_EQ(copy.typeName, "numeric(10,2)");
    EXPECT_EQ(copy.precision, 10);
    EXPECT_EQ(copy.assignment, 3);
}

}  // namespace
