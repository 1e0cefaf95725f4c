// The dump of a table into an edit control.

#include <gtest/gtest.h>

#include <string>

#include "lexicon_fixture.h"
#include "tests/support/string_edit_sink.h"

namespace {

using lexicon_test::ExpectNothingFiled;
using lexicon_test::LexiconTest;

const char kBanner[] = "+---------------+\r\n| Symbols Table |\r\n+---------------+\r\n";

TEST_F(LexiconTest, DisplayAppendsEveryChainAfterTheExistingText) {
    // abc goes in before a and both land in chain 2, so (a)--(abc) in the dump shows the chain in
    // ascending order, not in that of the insertions.
    tbl_symb* table = MakeTable(3, DISTINCT_UPPER_AND_LOWER_CASES, {"abc", "b", "a"});
    ASSERT_NE(table, nullptr);
    // Where the three texts land among three chains.
    ASSERT_EQ(LexiconDLL_hash_string("a", 3), 2);
    ASSERT_EQ(LexiconDLL_hash_string("abc", 3), 2);
    ASSERT_EQ(LexiconDLL_hash_string("b", 3), 1);

    winapi::StringEditSink edit("earlier line\r\n");
    edit.SetSelection(0, 3);  // the dump goes to the end whatever is selected
    LexiconDLL_Display(&edit, table);
    // The banner follows the earlier text with nothing put between them. Chain 0 holds no text and
    // still gets its line.
    EXPECT_EQ(edit.GetText(), std::string("earlier line\r\n") + kBanner +
                                  "Value 'nMax'            : 3\r\n"
                                  "Value 'bCase_Sensitive' : 1\r\n"
                                  "[  0]--#\r\n"
                                  "[  1]--(b)--#\r\n"
                                  "[  2]--(a)--(abc)--#\r\n");
    EXPECT_GT(edit.ScrollCount(), 0u);
    ExpectNothingFiled();
}

TEST_F(LexiconTest, DisplayWritesLongTextsWhole) {
    tbl_symb* table = MakeTable(1, CONFOND_UPPER_AND_LOWER_CASES);
    ASSERT_NE(table, nullptr);
    // Long enough to show a line cut at a smaller fixed size. The single chain puts the text at
    // index 0 whatever its hash.
    const std::string longText(3000, 'q');
    ASSERT_NE(LexiconDLL_Symbol_Inserts(longText.c_str(), table), nullptr);
    winapi::StringEditSink edit;
    LexiconDLL_Display(&edit, table);
    EXPECT_EQ(edit.GetText(), std::string(kBanner) +
                                  "Value 'nMax'            : 1\r\n"
                                  "Value 'bCase_Sensitive' : 0\r\n"
                                  "[  0]--(" +
                                  longText + ")--#\r\n");
}

TEST_F(LexiconTest, DisplaySaysWhatIsMissing) {
    winapi::StringEditSink edit;
    LexiconDLL_Display(&edit, nullptr);
    EXPECT_EQ(edit.GetText(), std::string(kBanner) + "Table is NULL\r\n");

    tbl_symb* table = MakeTable(2, DISTINCT_UPPER_AND_LOWER_CASES);
    ASSERT_NE(table, nullptr);
    // The array is set aside and put back below: with null heads, emptying the table returns at
    // once, and a delete would free neither the elements nor the array.
    symbol_elt** heads = table->heads;
    table->heads = nullptr;
    // The dump appends, so the first message has to go before the second is compared.
    edit.Clear();
    LexiconDLL_Display(&edit, table);
    table->heads = heads;
    EXPECT_EQ(edit.GetText(), std::string(kBanner) + "Table entries is NULL\r\n");
}

TEST_F(LexiconTest, DisplayToNoWindowDoesNothing) {
    tbl_symb* table = MakeTable(2, DISTINCT_UPPER_AND_LOWER_CASES, {"a"});
    ASSERT_NE(table, nullptr);
    LexiconDLL_Display(nullptr, table);
    // A null window is accepted quietly: no message may be filed for it.
    ExpectNothingFiled();
}

}  // namespace
