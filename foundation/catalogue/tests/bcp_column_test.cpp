// Tests of the column record: defaults, copies and its stored layouts.
#include "foundation/catalogue/bcp_column.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <vector>

#include "foundation/core/checked_file.h"
#include "tests/support/case_name.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_prompt.h"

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

void PrintTo(const AssignmentCase& c, std::ostream* os) {
    PrintCaseName(c.what, os);
}

class DefaultAssignment : public ::testing::TestWithParam<AssignmentCase> {};

TEST_P(DefaultAssignment, FollowsNullabilityThenType) {
    const AssignmentCase& c = GetParam();
    CBcpColumn column;
    column.typeCode = c.typeCode;
    column.nullable = c.nullable;
    column.identity = c.identity;
    column.numericConstant = 7.5;
    std::tm when{};
    when.tm_year = 1998 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 4;
    when.tm_hour = 13;
    when.tm_min = 5;
    when.tm_sec = 9;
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

INSTANTIATE_TEST_SUITE_P(Table, DefaultAssignment,
                         ::testing::Values(AssignmentCase{"nullable char", 47, 1, 0, 0, ""},
                                           AssignmentCase{"identity int", 56, 0, 1, 0, ""},
                                           AssignmentCase{"char", 47, 0, 0, -4, " "},
                                           AssignmentCase{"varchar", 39, 0, 0, -4, " "},
                                           AssignmentCase{"binary", 45, 0, 0, -4, " "},
                                           AssignmentCase{"varbinary", 37, 0, 0, -4, " "},
                                           AssignmentCase{"smalldatetime", 58, 0, 0, -4, nullptr},
                                           AssignmentCase{"datetime", 61, 0, 0, -4, nullptr},
                                           AssignmentCase{"datetimn", 111, 0, 0, -4, nullptr},
                                           AssignmentCase{"int", 56, 0, 0, -3, ""},
                                           AssignmentCase{"numeric", 108, 0, 0, -3, ""}));

TEST(BcpColumn, CurrentTimeStampHasMonthDayYearForm) {
    CBcpColumn column;
    column.typeCode = CBcpColumn::kTypeDateTime;
    column.SetDefaultAssignment();
    EXPECT_EQ(column.assignment, -4);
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

namespace {

// The stored form of a column, written and read through a real file.
class BcpColumnRecord : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch_.Made());
        path_ = scratch_.Path("bcp_column.bin");
    }

    void WriteBytes(const std::vector<unsigned char>& bytes) {
        std::ofstream out(path_, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<unsigned char> ReadBytes() {
        std::ifstream in(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    testsupport::ScratchFolder scratch_{"gantry_bcp_column"};
    std::string path_;
};

void Append(std::vector<unsigned char>& bytes, const std::string& text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.push_back(0);
}

void AppendLE(std::vector<unsigned char>& bytes, uint64_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
}

TEST_F(BcpColumnRecord, WritesTheNewestLayoutByteForByte) {
    CBcpColumn column;
    column.name = "price";
    column.typeName = "numeric(8,2)";
    column.typeCode = CBcpColumn::kTypeNumeric;
    column.precision = 8;
    column.scale = 2;
    column.nullable = 1;
    column.identity = 0;
    column.assignment = -3;
    column.numericConstant = 1.5;
    column.stringConstant = "x";
    column.changeCode = 7;
    {
        CCheckedFile file;
        ASSERT_EQ(file.Open(path_, CCheckedFile::modeCreate | CCheckedFile::modeWrite), 1);
        EXPECT_EQ(column.Write(file), 1);
    }
    std::vector<unsigned char> expected;
    Append(expected, "price");
    Append(expected, "numeric(8,2)");
    AppendLE(expected, 108, 4);
    AppendLE(expected, 8, 2);
    AppendLE(expected, 2, 2);
    AppendLE(expected, 1, 4);
    AppendLE(expected, 0, 4);
    AppendLE(expected, static_cast<uint16_t>(-3), 2);
    AppendLE(expected, 0x3FF8000000000000ULL, 8);  // 1.5
    Append(expected, "x");
    EXPECT_EQ(ReadBytes(), expected);

    CBcpColumn back;
    CCheckedFile file;
    ASSERT_EQ(file.Open(path_, CCheckedFile::modeRead), 1);
    EXPECT_EQ(back.Read(file, 0x3603), 1);
    EXPECT_EQ(back.name, "price");
    EXPECT_EQ(back.typeName, "numeric(8,2)");
    EXPECT_EQ(back.typeCode, 108);
    EXPECT_EQ(back.precision, 8);
    EXPECT_EQ(back.scale, 2);
    EXPECT_EQ(back.nullable, 1);
    EXPECT_EQ(back.assignment, -3);
    EXPECT_EQ(back.numericConstant, 1.5);
    EXPECT_EQ(back.stringConstant, "x");
    EXPECT_EQ(back.changeCode, CBcpColumn::kNotCompared);
}

TEST_F(BcpColumnRecord, OlderVersionsStoreNarrowFlagsAndNoConstants) {
    // 0x3500: nullable and identity as i16, no constants.
    std::vector<unsigned char> bytes;
    Append(bytes, "id");
    Append(bytes, "int");
    AppendLE(bytes, 56, 4);
    AppendLE(bytes, 0, 2);
    AppendLE(bytes, 0, 2);
    AppendLE(bytes, 0xFFFF, 2);  // nullable -1, sign-extended
    AppendLE(bytes, 1, 2);
    AppendLE(bytes, 2, 2);
    bytes.push_back('!');  // the next record's first byte stays unread
    WriteBytes(bytes);

    CBcpColumn column;
    column.numericConstant = 9.0;
    column.stringConstant = "old";
    CCheckedFile file;
    ASSERT_EQ(file.Open(path_, CCheckedFile::modeRead), 1);
    EXPECT_EQ(column.Read(file, 0x3500), 1);
    EXPECT_EQ(column.nullable, -1);
    EXPECT_EQ(column.identity, 1);
    EXPECT_EQ(column.assignment, 2);
    EXPECT_EQ(column.numericConstant, 0.0);
    EXPECT_EQ(column.stringConstant, "");
    char next = 0;
    EXPECT_TRUE(file.ReadBytes(&next, 1));
    EXPECT_EQ(next, '!');
}

TEST_F(BcpColumnRecord, ACutRecordIsAnError) {
    std::vector<unsigned char> bytes;
    Append(bytes, "id");
    Append(bytes, "int");
    AppendLE(bytes, 56, 2);  // the type code ends half way
    WriteBytes(bytes);
    CBcpColumn column;
    CCheckedFile file;
    ASSERT_EQ(file.Open(path_, CCheckedFile::modeRead), 1);
    EXPECT_EQ(column.Read(file, 0x3603), 0);
}

TEST_F(BcpColumnRecord, AnOverlongNameIsCutAndReported) {
    std::vector<unsigned char> bytes;
    Append(bytes, std::string(40, 'n'));
    Append(bytes, "after");
    WriteBytes(bytes);
    CCheckedFile file;
    ASSERT_EQ(file.Open(path_, CCheckedFile::modeRead), 1);
    std::string text;
    bool cut = false;
    EXPECT_EQ(file.ReadString(text, CBcpColumn::kNameLimit, &cut), 31);
    EXPECT_TRUE(cut);
    EXPECT_EQ(file.ReadString(text, CBcpColumn::kNameLimit, &cut), 5);
    EXPECT_FALSE(cut);
    EXPECT_EQ(text, "after");
}

// A string constant of more than 255 characters is refused with a message,
// never cut: neither set nor written.
TEST_F(BcpColumnRecord, AStringConstantLongerThanTheLimitIsRefused) {
    winapi::ScriptedPrompt prompt;
    winapi::PromptScope scope{prompt};
    struct Case {
        std::size_t length;
        bool accepted;
    };
    for (const Case& c : {Case{0, true}, Case{255, true}, Case{256, false}, Case{1000, false}}) {
        prompt.Clear();
        CBcpColumn column;
        column.stringConstant = "before";
        EXPECT_EQ(column.SetStringConstant(std::string(c.length, 'k')), c.accepted) << c.length;
        EXPECT_EQ(column.stringConstant, c.accepted ? std::string(c.length, 'k') : "before") << c.length;
        EXPECT_EQ(prompt.Count(), c.accepted ? 0u : 1u) << c.length;
        if (!c.accepted) {
            EXPECT_NE(prompt.Last().text.find("255 characters"), std::string::npos);
        }
    }

    // Set directly, a too long constant makes the write fail, and nothing of
    // the column reaches the file.
    CBcpColumn column;
    column.name = "code";
    column.stringConstant = std::string(256, 'k');
    {
        CCheckedFile file;
        ASSERT_EQ(file.Open(path_, CCheckedFile::modeCreate | CCheckedFile::modeWrite), 1);
        EXPECT_EQ(column.Write(file), 0);
    }
    EXPECT_TRUE(ReadBytes().empty());
    column.stringConstant.resize(255);
    {
        CCheckedFile file;
        ASSERT_EQ(file.Open(path_, CCheckedFile::modeCreate | CCheckedFile::modeWrite), 1);
        EXPECT_EQ(column.Write(file), 1);
    }
    CCheckedFile file;
    ASSERT_EQ(file.Open(path_, CCheckedFile::modeRead), 1);
    CBcpColumn read;
    EXPECT_EQ(read.Read(file, 0x3600), 1);
    EXPECT_EQ(read.stringConstant, std::string(255, 'k'));
}

}  // namespace
