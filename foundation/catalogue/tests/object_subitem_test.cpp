// Tests of the sub-items: codes from their texts, copies and keys.
#include "foundation/catalogue/object_subitem.h"

#include <gtest/gtest.h>

#include "tests/support/case_name.h"

namespace {

// Checks a sub-item in three ways: the code found from its text, the fields its constructors fill,
// and the key by which a stored sub-item is matched to a live one. The code and key checks run
// from tables, where each row becomes a test of its own. The key rows share one stored sub-item
// and differ in the live one and in whether a catalogue source is passed.
struct CodeCase {
    const char* text;
    int16_t code;
};

void PrintTo(const CodeCase& c, std::ostream* os) {
    PrintCaseName(c.text, os);
}

class SubItemCodeFromText : public ::testing::TestWithParam<CodeCase> {};

TEST_P(SubItemCodeFromText, DerivesTheCodeFromTheExactText) {
    const CodeCase& c = GetParam();
    EXPECT_EQ(CObjectSubItem::CodeFromText(c.text), c.code);
    // CodeFromText takes a null pointer and gives -1, but a std::string cannot be built from null,
    // so that row skips the constructor.
    if (c.text != nullptr) {
        EXPECT_EQ(CObjectSubItem(std::string(c.text), "a", "b").code, c.code);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SubItemCodeFromText,
                         ::testing::Values(CodeCase{"FK", 0}, CodeCase{"PK", 1}, CodeCase{"UI", 2},
                                           CodeCase{"CC", 3}, CodeCase{"BR", 4}, CodeCase{"BD", 5},
                                           CodeCase{"TR", 6}, CodeCase{"UDT", 7}, CodeCase{"COL", 8},
                                           CodeCase{"col", -1}, CodeCase{"Fk", -1}, CodeCase{"FK ", -1},
                                           CodeCase{"", -1}, CodeCase{nullptr, -1}, CodeCase{"XX", -1}));

TEST(SubItem, CodeConstructorTakesTheTableText) {
    EXPECT_EQ(CObjectSubItem(int16_t{8}, "t1", "t2").codeText, "COL");
    EXPECT_EQ(CObjectSubItem(int16_t{6}, "dbo.trg", "").codeText, "TR");
    EXPECT_EQ(CObjectSubItem(int16_t{-1}, "x", "").codeText, "");
    // As an int16_t, 0x8003 is -32765. Its low bits alone would be 3, the code of "CC", so the
    // empty text shows that the whole value counts.
    EXPECT_EQ(CObjectSubItem(static_cast<int16_t>(0x8003), "x", "").codeText, "");
    EXPECT_EQ(CObjectSubItem(int16_t{9}, "x", "").codeText, "");
}

TEST(SubItem, CopyKeepsAllFourFields) {
    const CObjectSubItem original(std::string("FK"), "fk_orders", "foreign key (id) references t(id)");
    const CObjectSubItem copy(original);
    EXPECT_EQ(copy, original);
    EXPECT_EQ(copy.code, 0);
    EXPECT_EQ(copy.text2, "foreign key (id) references t(id)");
}

}  // namespace

#include "fake_catalogue_source.h"

namespace {

struct KeyCase {
    const char* what;
    const char* codeText;
    const char* text1;
    bool withSource;
    bool matches;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    PrintCaseName(c.what, os);
}

class SubItemKey : public ::testing::TestWithParam<KeyCase> {};

// The definition differs from the stored one in every row, so a match also shows that text2 is no
// part of the key.
TEST_P(SubItemKey, CodeTextByBytesNameThroughTheServer) {
    const KeyCase& c = GetParam();
    const CObjectSubItem stored(std::string("FK"), "fk_Orders", "foreign key (id) references t(id)");
    const CObjectSubItem live(std::string(c.codeText), c.text1, "another definition");
    const FakeCatalogueSource source;
    EXPECT_EQ(stored.MatchesKey(live, c.withSource ? &source : nullptr), c.matches) << c.what;
}

// The stored name is "fk_Orders". Without a source "FK_ORDERS" differs from it, with one the two
// match. The code text "fk" fails even with a source, because only the name is compared through
// it.
INSTANTIATE_TEST_SUITE_P(Table, SubItemKey,
                         ::testing::Values(KeyCase{"same bytes", "FK", "fk_Orders", false, true},
                                           KeyCase{"name case without server", "FK", "FK_ORDERS", false,
                                                   false},
                                           KeyCase{"name case through server", "FK", "FK_ORDERS", true, true},
                                           KeyCase{"code text case", "fk", "fk_Orders", true, false},
                                           KeyCase{"other code", "PK", "fk_Orders", true, false},
                                           KeyCase{"other name", "FK", "fk_lines", true, false}));

}  // namespace
