// The quoting and name checks that every statement built from outside text
// goes through.
#include <gtest/gtest.h>

#include "sqlbridge/sql_text.h"

namespace {

using namespace gantry::sql;

TEST(SqlText, LiteralsDoubleTheirQuotes) {
    EXPECT_EQ(QuoteLiteral(""), "''");
    EXPECT_EQ(QuoteLiteral("orders"), "'orders'");
    EXPECT_EQ(QuoteLiteral("o'brien"), "'o''brien'");
    EXPECT_EQ(QuoteLiteral("x' or '1'='1"), "'x'' or ''1''=''1'");
    EXPECT_EQ(QuoteLiteral("''"), "''''''");
}

struct NameCase {
    const char* name;
    bool identifier;
    bool objectName;
};

class Names : public ::testing::TestWithParam<NameCase> {};

TEST_P(Names, AreCheckedBeforeTheyGoIntoAStatement) {
    EXPECT_EQ(IsIdentifier(GetParam().name), GetParam().identifier) << GetParam().name;
    EXPECT_EQ(IsObjectName(GetParam().name), GetParam().objectName) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Names,
    ::testing::Values(NameCase{"orders", true, true}, NameCase{"_tmp#1$", true, true}, NameCase{"#temp", true, true},
                      NameCase{"dbo.orders", false, true}, NameCase{"shop..orders", false, true},
                      NameCase{"shop.dbo.orders", false, true}, NameCase{"a.b.c.d", false, false},
                      NameCase{"a...b", false, false}, NameCase{".orders", false, false},
                      NameCase{"orders.", false, false}, NameCase{"dbo..", false, false}, NameCase{"", false, false},
                      NameCase{"1orders", false, false}, NameCase{"orders; drop table x", false, false},
                      NameCase{"o'brien", false, false}, NameCase{"order details", false, false},
                      NameCase{"[orders]", false, false}, NameCase{"orders--", false, false},
                      NameCase{"orders(ix)", false, false}));

TEST(SqlText, LongIdentifiersAreRefused) {
    EXPECT_TRUE(IsIdentifier(std::string(128, 'a')));
    EXPECT_FALSE(IsIdentifier(std::string(129, 'a')));
}

TEST(SqlText, DatabaseOfAQualifiedName) {
    EXPECT_EQ(DatabaseOf("shop..orders"), "shop");
    EXPECT_EQ(DatabaseOf("shop.dbo.orders"), "shop");
    EXPECT_EQ(DatabaseOf("dbo.orders"), "");
    EXPECT_EQ(DatabaseOf("orders"), "");
}

TEST(SqlText, AStatementWithARefusedNameIsNotOk) {
    Statement good("select count(1) from ");
    good.Object("shop..orders").Raw(" where x = ").Literal("it's").Raw(" and n = ").Number(-3);
    EXPECT_TRUE(good.ok());
    EXPECT_EQ(good.text(), "select count(1) from shop..orders where x = 'it''s' and n = -3");

    Statement bad("select 1 from ");
    bad.Database("master;").Raw("..sysobjects").Object("x y");
    EXPECT_FALSE(bad.ok());
    EXPECT_EQ(bad.refused(), "master;");
    EXPECT_EQ(bad.text().find("master;"), std::string::npos);

    Statement empty;
    empty.Database("");
    EXPECT_FALSE(empty.ok());
}

}  // namespace
