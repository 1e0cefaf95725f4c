// The layout of create-table and constraint pieces, as tables of piece
// sequences and the text each gives.
#include <gtest/gtest.h>

#include <fstream>

#include "session_fixture.h"

namespace sessiontest {
namespace {

class Layout : public SessionTest {
protected:
    std::string Lay(const std::vector<std::string>& pieces, bool constraints) {
        CExtractionSession session(connection, nullptr);
        CCheckedFile file;
        EXPECT_EQ(file.Open(folder.Path("layout"), CCheckedFile::modeCreate | CCheckedFile::modeWrite), 1);
        session.BeginTableLayout();
        bool continuation = false;
        for (const std::string& p : pieces) {
            if (constraints) {
                session.FormatConstraint(file, continuation, "dbo.orders", p);
                continuation = true;
            } else {
                session.FormatCreateTable(file, p);
            }
        }
        file.Close();
        return folder.Read("layout");
    }
};

TEST_P(Layout, CreateTablePieces) {
    struct Case {
        std::vector<std::string> pieces;
        std::string text;
    } cases[] = {
        {{"create table dbo.t(", "id int", "not null", ")"},
         "create table dbo.t\r\n(\r\n\tid                        int                  not null\r\n)\r\n"},
        // A type with a length keeps the depth; "default" follows the attributes.
        {{"create table dbo.t(", "name varchar(40)", "not null", "default 'x'", ",qty int", "null",
          "identity", ") on 'default'"},
         "create table dbo.t\r\n(\r\n\tname                      varchar(40)          not null default "
         "'x',\r\n"
         "\tqty                       int                  null identity\r\n)\r\non 'default'"},
        // A name of 26 characters or more keeps one blank, as does a long type.
        {{"create table dbo.t(", "a_rather_long_column_name_of_30 numeric_type_with_a_long_name(10,2)"},
         "create table dbo.t\r\n(\r\n\ta_rather_long_column_name_of_30 numeric_type_with_a_long_name(10,2) "},
        // A piece without a blank: an empty name, the piece as the type.
        {{"create table dbo.t(", "lonely"},
         "create table dbo.t\r\n(\r\n\t" + std::string(26, ' ') + "lonely" + std::string(15, ' ')},
        {{"create table dbo.t(", "id int", "constraint ck_x", "check (id > 0)", ")"},
         "create table dbo.t\r\n(\r\n\tid                        int                  \r\n\tconstraint ck_x "
         "check (id > 0)"
         "\r\n)\r\n"},
        // An opening piece goes one level down.
        {{"create table dbo.t(", "(a", ")"}, "create table dbo.t\r\n(\r\n\t\r\n\t( a )\r\n\t"},
    };
    for (const Case& c : cases) EXPECT_EQ(Lay(c.pieces, false), c.text) << c.pieces.back();
}

TEST_P(Layout, ConstraintPieces) {
    settings.refCurrentDb = 0;
    struct Case {
        std::vector<std::string> pieces;
        std::string text;
    } cases[] = {
        {{"constraint pk primary key (id", ")"},
         "alter table dbo.orders\r\n\tadd constraint pk primary key (id)\r\n"},
        // The current database drops out of a reference, another one stays.
        {{"constraint fk foreign key (c", ") references shop..customers (c", ")"},
         "alter table dbo.orders\r\n\tadd constraint fk foreign key (c)\r\n\treferences customers (c)\r\n"},
        {{"constraint fk foreign key (c", ") references stock..books (c", ")"},
         "alter table dbo.orders\r\n\tadd constraint fk foreign key (c)\r\n\treferences stock..books "
         "(c)\r\n"},
        // The second constraint of a table starts a new batch.
        {{"constraint a unique (x", ")", "constraint b check (y > 0", ")"},
         "alter table dbo.orders\r\n\tadd constraint a unique (x)\r\ngo\r\nalter table dbo.orders\r\n\tadd "
         "constraint b "
         "check (y > 0)\r\n"},
        {{"constraint c check (a = 1", " or a = 2", ")"},
         "alter table dbo.orders\r\n\tadd constraint c check (a = 1 or a = 2)\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Lay(c.pieces, true), c.text) << c.pieces[0];
    settings.refCurrentDb = 1;
    EXPECT_EQ(Lay({"constraint fk foreign key (c", ") references shop..customers (c", ")"}, true),
              "alter table dbo.orders\r\n\tadd constraint fk foreign key (c)\r\n\treferences shop..customers "
              "(c)\r\n");
}

INSTANTIATE_TEST_SUITE_P(Server, Layout, ::testing::Values(sqlbridge::embedded::kVersion1000),
                         [](const auto& info) { return VersionTag(info.param); });

}  // namespace
}  // namespace sessiontest
