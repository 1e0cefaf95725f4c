// The quoting and name checks that every statement built from outside text
// goes through.
#include "sqlbridge/sql_text.h"

#include <gtest/gtest.h>

namespace {

using namespace gantry::sql;

// The result is the text between two single quotes, with each quote inside written twice. Text
// that tries to close its literal therefore stays inside it, as the fourth case shows. The last
// case counts it through: two quotes in become four, and the outer pair makes six.
TEST(SqlText, LiteralsDoubleTheirQuotes) {
    EXPECT_EQ(QuoteLiteral(""), "''");
    EXPECT_EQ(QuoteLiteral("orders"), "'orders'");
    EXPECT_EQ(QuoteLiteral("o'brien"), "'o''brien'");
    EXPECT_EQ(QuoteLiteral("x' or '1'='1"), "'x'' or ''1''=''1'");
    EXPECT_EQ(QuoteLiteral("''"), "''''''");
}

// One name with the answer expected from each of the two checks. An identifier is a single part,
// an object name up to three parts joined by points, so a name such as "dbo.orders" fails the
// first check and passes the second.
struct NameCase {
    const char* name;
    bool identifier;
    bool objectName;
};

class Names : public ::testing::TestWithParam<NameCase> {};

// Both checks run on each name, and neither failure stops the other, so one run shows which of the
// two disagrees.
TEST_P(Names, AreCheckedBeforeTheyGoIntoAStatement) {
    EXPECT_EQ(IsIdentifier(GetParam().name), GetParam().identifier) << GetParam().name;
    EXPECT_EQ(IsObjectName(GetParam().name), GetParam().objectName) << GetParam().name;
}

// An empty part is taken only as the owner between two points: "shop..orders" passes, while
// ".orders", "orders." and "dbo.." do not. Brackets and double quotes are refused even when well
// formed, and so are bytes outside ASCII, whether they come as a UTF-8 pair or as a single byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, Names,
    ::testing::Values(NameCase{"orders", true, true}, NameCase{"_tmp#1$", true, true},
                      NameCase{"#temp", true, true}, NameCase{"dbo.orders", false, true},
                      NameCase{"shop..orders", false, true}, NameCase{"shop.dbo.orders", false, true},
                      NameCase{"a.b.c.d", false, false}, NameCase{"a...b", false, false},
                      NameCase{".orders", false, false}, NameCase{"orders.", false, false},
                      NameCase{"dbo..", false, false}, NameCase{"", false, false},
                      NameCase{"1orders", false, false}, NameCase{"orders; drop table x", false, false},
                      NameCase{"o'brien", false, false}, NameCase{"order details", false, false},
                      NameCase{"[orders]", false, false}, NameCase{"orders--", false, false},
                      NameCase{"orders(ix)", false, false}, NameCase{"@total", true, true},
                      NameCase{"dbo.@t", false, true}, NameCase{"\"orders\"", false, false},
                      NameCase{"[dbo].orders", false, false}, NameCase{"shop.[my.dbo].orders", false, false},
                      NameCase{"caf\xc3\xa9", false, false}, NameCase{"\xe9t\xe9", false, false},
                      NameCase{"dbo.caf\xc3\xa9", false, false}));

// The expected parts of one name. When split is false the remaining fields are not read.
struct SplitCase {
    const char* name;
    bool split;  // false: more than three parts
    size_t count;
    const char *database, *owner, *plain;
};

class Splits : public ::testing::TestWithParam<SplitCase> {};

// The count is compared as well as the parts, because empty parts alone do not tell "orders" (one
// part) from ".orders" (two parts with an empty owner).
TEST_P(Splits, GiveTheDatabaseOwnerAndName) {
    const SplitCase& c = GetParam();
    const auto parts = SplitObjectName(c.name);
    ASSERT_EQ(parts.has_value(), c.split) << c.name;
    if (!parts) return;
    EXPECT_EQ(parts->count, c.count) << c.name;
    EXPECT_EQ(parts->database, c.database) << c.name;
    EXPECT_EQ(parts->owner, c.owner) << c.name;
    EXPECT_EQ(parts->name, c.plain) << c.name;
}

// Splitting only cuts and does not judge: "", "orders." and ".." are split here although
// IsObjectName refuses them. Parts are filled from the right, so a lone part is the name. Brackets
// and quotes stay in the part, a doubled quote does not end a quoted part, and an opened bracket
// without its end runs to the end of the text, so "dbo.[open.end" has two parts.
INSTANTIATE_TEST_SUITE_P(
    Cases, Splits,
    ::testing::Values(SplitCase{"orders", true, 1, "", "", "orders"}, SplitCase{"", true, 1, "", "", ""},
                      SplitCase{"dbo.orders", true, 2, "", "dbo", "orders"},
                      SplitCase{"shop..orders", true, 3, "shop", "", "orders"},
                      SplitCase{"shop.dbo.orders", true, 3, "shop", "dbo", "orders"},
                      SplitCase{".orders", true, 2, "", "", "orders"},
                      SplitCase{"orders.", true, 2, "", "orders", ""}, SplitCase{"..", true, 3, "", "", ""},
                      SplitCase{"a.b.c.d", false, 0, "", "", ""}, SplitCase{"a...b", false, 0, "", "", ""},
                      // A point inside brackets or double quotes belongs to its part.
                      SplitCase{"[my.db]..[or.ders]", true, 3, "[my.db]", "", "[or.ders]"},
                      SplitCase{"\"a.b\".\"c\"", true, 2, "", "\"a.b\"", "\"c\""},
                      SplitCase{"\"a\"\".b\".c", true, 2, "", "\"a\"\".b\"", "c"},
                      SplitCase{"dbo.[open.end", true, 2, "", "dbo", "[open.end"},
                      SplitCase{"a.b.[c.d", true, 3, "a", "b", "[c.d"},
                      SplitCase{"a.b.c.[d", false, 0, "", "", ""},
                      SplitCase{"caf\xc3\xa9.t\xe9", true, 2, "", "caf\xc3\xa9", "t\xe9"}));

// The limit is inclusive: 128 characters pass and 129 do not.
TEST(SqlText, LongIdentifiersAreRefused) {
    EXPECT_TRUE(IsIdentifier(std::string(128, 'a')));
    EXPECT_FALSE(IsIdentifier(std::string(129, 'a')));
}

// Only a name of three parts has a database. With two parts the first one is the owner, so
// "dbo.orders" gives an empty text.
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
    // The chain goes on after a refusal, but the first refused name is the one reported: "x y",
    // which comes later, does not replace "master;".
    EXPECT_EQ(bad.refused(), "master;");
    // A refused name is left out of the text too, so even a caller that does not ask ok() finds no
    // trace of it there.
    EXPECT_EQ(bad.text().find("master;"), std::string::npos);

    // An empty database name counts as refused and is not skipped silently.
    Statement empty;
    empty.Database("");
    EXPECT_FALSE(empty.ok());
}

}  // namespace
