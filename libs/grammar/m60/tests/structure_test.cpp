// The shape of the generated parser: the number of rules and nonterminals,
// the empty rules, the longest right side, and rules that others refer to
// by number (gates, markers, the analysis's expectations) in their place.
// The state count and table sizes are the generator's and are not pinned.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/grammar/parser_source.h"

namespace {

std::string ParserSource() {
    return parser_source::Read(M60_PARSER_SOURCE);
}

using parser_source::Define;
using parser_source::RightSideLengths;

TEST(M60Structure, RulesNonterminalsEmptyRulesAndLongestRightSide) {
    std::string source = ParserSource();
    ASSERT_FALSE(source.empty()) << M60_PARSER_SOURCE;
    EXPECT_EQ(Define(source, "YYNRULES"), 922 + 1);  // and the generator's start rule
    EXPECT_EQ(Define(source, "YYNNTS"), 342 + 1);    // and the generator's start symbol
    std::vector<int> lengths = RightSideLengths(source);
    ASSERT_EQ(lengths.size(), 924u);
    int empty = 0, longest = 0;
    for (std::size_t rule = 2; rule < lengths.size(); ++rule) {
        empty += lengths[rule] == 0;
        longest = std::max(longest, lengths[rule]);
    }
    EXPECT_EQ(empty, 31);
    EXPECT_EQ(longest, 13);
}

TEST(M60Structure, RulesKeepTheirNumbers) {
    std::string source = ParserSource();
    struct Pin {
        int rule;
        const char* production;
    } pins[] = {
        {1, "sentence: meta_block_opt separators_opt batch_list separators_opt"},
        {6, "empty: %empty"},
        {51, "statement_list: statement"},
        {189, "function_call: USER"},
        {233, "escape_marker: %empty"},
        {328, "derived_table_start: %empty"},
        {409, "browse_marker: %empty"},
        {455, "execute_keyword: EXECUTE"},
        {800, "column_default_start: %empty"},
        {829, "cursor_query_start: %empty"},
        {903, "dump_table_keyword: TABLE"},
    };
    for (const Pin& p : pins) {
        EXPECT_TRUE(parser_source::HasActionRule(source, p.rule, p.production))
            << p.rule << " " << p.production;
    }
}

}  // namespace
