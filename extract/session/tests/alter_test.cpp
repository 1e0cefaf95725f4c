// The alter statements of a delta: one statement per added column of each
// alterable table, appended to the single output file behind its header.
#include <gtest/gtest.h>

#include <fstream>

#include "foundation/catalogue/kind_object_list.h"
#include "foundation/catalogue/object_kinds.h"
#include "foundation/catalogue/object_selection.h"
#include "foundation/core/confirm_overwrite.h"
#include "session_fixture.h"

namespace sessiontest {
namespace {

class AlterTest : public SessionTest {};

// Builds a nullable column, which the expected script shows as a trailing "null". The change code
// decides whether an alterable table gets a statement for the column: in these tests 4 yields one
// and 0 yields none.
CBcpColumn Added(const char* name, const char* type, uint16_t code) {
    CBcpColumn column;
    column.name = name;
    column.typeName = type;
    column.nullable = 1;
    column.changeCode = code;
    return column;
}

TEST_P(AlterTest, AddsTheAppendedColumnsOfAlterableTablesOnly) {
    auto session = MakeSession(CFileOptions::kSingleFile, false);
    CKindObjectList* tables = session->GetSelection().GetKindList(ObjectKind::Table);
    ASSERT_GE(tables->GetCount(), 2);
    CDbObjectInfo& altered = *tables->GetAt(0);
    altered.alterableMark = 1;
    // The unchanged column sits between the two added ones, so the expected text shows both that
    // it is skipped and that the statements keep column order: note, then rank.
    altered.columns.push_back(Added("note", "varchar(40)", 4));
    altered.columns.push_back(Added("kept", "int", 0));
    altered.columns.push_back(Added("rank", "int", 4));
    CDbObjectInfo& other = *tables->GetAt(1);
    other.columns.push_back(Added("ignored", "int", 4));  // not alterable: no statement

    int32_t answer = kOverwriteAll;
    ASSERT_EQ(session->WriteFileBanners(answer, true), 1);
    const std::string path = session->GetFileOptions().singleOutputFile;
    // The banner is read before the alter step so that the later comparison covers the whole file:
    // the old content untouched, the new text directly behind it.
    const std::string banner = ReadFile(path);
    ASSERT_EQ(session->WriteAlterStatements(), 1);

    const std::string q = altered.GetQualifiedName();
    // One header serves all statements, and the blank line comes once, after the last go. Each
    // header line is 79 characters wide, for example "** " plus 73 dashes plus " **".
    const std::string expected =
        "\r\n/" + std::string(78, '*') +
        "\r\n** Generated script (alter): TABLES IDENTIFIED BY THE DELTA PROCESS          **\r\n** " +
        std::string(73, '-') + " **\r\n" + std::string(78, '*') + "/\r\ngo\r\n" + "alter table " + q +
        "\r\n  add note varchar(40) null\r\ngo\r\n" + "alter table " + q +
        "\r\n  add rank int null\r\ngo\r\n\r\n";
    EXPECT_EQ(ReadFile(path), banner + expected);
    bool reported = false;
    for (const std::string& line : report.lines)
        reported = reported || line == "\r\nGenerating Alter Orders...\r\nOutput file         : " + path;
    EXPECT_TRUE(reported);
}

TEST_P(AlterTest, WritesNothingWithoutAnAlterableTable) {
    auto session = MakeSession(CFileOptions::kSingleFile, false);
    int32_t answer = kOverwriteAll;
    ASSERT_EQ(session->WriteFileBanners(answer, true), 1);
    const std::string path = session->GetFileOptions().singleOutputFile;
    const std::string banner = ReadFile(path);
    // With no table marked, the result is 0 and the file stays as it was, without even the section
    // header.
    EXPECT_EQ(session->WriteAlterStatements(), 0);
    EXPECT_EQ(ReadFile(path), banner);
}

INSTANTIATE_TEST_SUITE_P(Server, AlterTest, ::testing::Values(sqlbridge::embedded::kVersion1000),
                         [](const auto& info) { return VersionTag(info.param); });

}  // namespace
}  // namespace sessiontest
