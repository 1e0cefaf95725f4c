// Sentences and batches: what a text of batches accepts, the lone CREATE
// statements, the root without the build flag, and where a procedure call
// without EXEC is recognised.

#include "m60_fixture.h"

namespace {

class BatchTest : public M60Test {};

TEST_F(BatchTest, TextsOfBatches) {
    struct Case {
        const char* text;
        int result;
    } cases[] = {
        {"", 0},
        {"go", 0},
        {"go\ngo\n", 0},
        {"SELECT 1\ngo\n\ngo\nSELECT 2\ngo\n", 0},
        {"SELECT 1 go", 0},  // go is a separator only alone on its line: here an alias
        {"PRINT @a go", 1},
        {"CREATE VIEW v AS SELECT 1", 0},
        {"CREATE VIEW v AS SELECT 1\nSELECT 2", 1},
        {"SELECT 2\nCREATE VIEW v AS SELECT 1", 1},
        {"SELECT 2\ngo\nCREATE VIEW v AS SELECT 1\ngo\nSELECT 3", 0},
        {"CREATE DEFAULT d AS 0 SELECT 1", 1},
        {"CREATE RULE r AS @v > 0 PRINT 'x'", 1},
        {"CREATE TRIGGER tr ON t FOR DELETE AS SELECT 1 SELECT 2", 0},
        {"CREATE PROC p AS SELECT 1 SELECT 2\ngo\nEXEC p", 0},
        {"CREATE PROC p AS SELECT 1 CREATE VIEW v AS SELECT 1", 1},
        {"p", 0},
        {"p 1 SELECT 2", 0},
        {"SELECT 2 p 1", 1},  // a call without EXEC only heads a batch
        {"SELECT 1\ngo\np 1", 0},
        {"@r = p 1", 0},
        {"IF 1 = 1 ELSE PRINT 'x'", 1},
        {"BEGIN END", 1},
        {"META_BEGIN META_END SELECT 1", 0},
        {"SELECT 1 META_BEGIN META_END", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(Parse(c.text), c.result) << c.text;
}

TEST_F(BatchTest, RootIsNullWithoutTheBuildFlag) {
    ASSERT_EQ(Parse("SELECT 1\ngo\nSELECT 2", {.build = 0}), 0);
    EXPECT_EQ(Root(), nullptr);
    ASSERT_EQ(Parse("SELECT 1"), 0);
    EXPECT_NE(Root(), nullptr);
}

TEST_F(BatchTest, EmptyTextGivesARootOfTwoNullSons) {
    ASSERT_EQ(Parse(""), 0);
    ASSERT_NE(Root(), nullptr);
    EXPECT_EQ(Root()->label, ABSTRACT);
    EXPECT_EQ(Root()->nSons, 2);
    EXPECT_EQ(Son(Root(), 0), nullptr);
    EXPECT_EQ(Son(Root(), 1), nullptr);
}

TEST_F(BatchTest, StatementListHoldsTheWrappedFirstStatementThenTheOthers) {
    ASSERT_EQ(Parse("PRINT 'a' PRINT 'b' PRINT 'c'"), 0);
    const void* list = Son(Son(Root(), 2), 0);
    ASSERT_EQ(LabelOf(list), 3001);
    EXPECT_EQ(LabelOf(Element(list, 0)), 3001);  // the node of rule 51 over the first statement
    EXPECT_EQ(LabelOf(Son(Element(list, 0), 0)), 30052);
    EXPECT_EQ(LabelOf(Element(list, 1)), 30052);
    EXPECT_EQ(LabelOf(Element(list, 2)), 30052);
    EXPECT_EQ(Element(list, 3), nullptr);
}

}  // namespace
