// The shape of the generated s10 parser: its rules, nonterminals, empty
// rules and longest right side, and the rules that gates, markers and the
// context word refer to by number in their place. The state count and table
// sizes are the generator's and are not pinned.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/grammar/parser_source.h"

namespace {

TEST(S10Structure, RulesNonterminalsEmptyRulesAndLongestRightSide) {
    const std::string source = parser_source::Read(S10_PARSER_SOURCE);
    ASSERT_FALSE(source.empty()) << S10_PARSER_SOURCE;
    EXPECT_EQ(parser_source::Define(source, "YYNRULES"), 819 + 1);  // and the generator's start rule
    EXPECT_EQ(parser_source::Define(source, "YYNNTS"), 289 + 1);    // and the generator's start symbol
    const std::vector<int> lengths = parser_source::RightSideLengths(source);
    ASSERT_EQ(lengths.size(), 821u);
    // Entry n + 1 is rule n.
    const std::vector<int> rules(lengths.begin() + 2, lengths.end());
    EXPECT_EQ(std::count(rules.begin(), rules.end(), 0), 9);
    EXPECT_EQ(*std::max_element(rules.begin(), rules.end()), 13);
    for (int rule : {6, 241, 243, 252, 281, 325, 536, 538, 741}) EXPECT_EQ(lengths[rule + 1], 0) << rule;
}

TEST(S10Structure, RulesKeepTheirNumbers) {
    const std::string source = parser_source::Read(S10_PARSER_SOURCE);
    struct Pin {
        int rule;
        const char* production;
    } pins[] = {
        {1, "sentence: meta_block_opt separators_opt batch_list separators_opt"},
        {6, "empty: %empty"},
        {50, "statement_list: statement"},
        {173, "function_call: USER"},
        {241, "noholdlock_argument_marker: %empty"},
        {243, "holdlock_argument_marker: %empty"},
        {252, "index_hint_marker: %empty"},
        {281, "isolation_marker: %empty"},
        {325, "browse_marker: %empty"},
        {509, "parameter: variable name"},
        {536, "table_count_marker: %empty"},
        {538, "read_level_marker: %empty"},
        {540, "set_statement: SET tran_keyword ISOLATION LEVEL name"},
        {541, "set_statement: SET ROWCOUNT variable"},
        {669, "column_name: name"},
        {741, "cursor_query_start: %empty"},
        {742,
         "declare_cursor_statement: DECLARE cursor_name CURSOR cursor_query_start FOR union_query "
         "order_by_opt for_clause_opt"},
        {819, "load_database_statement: LOAD DATABASE database_name FROM dump_device_list dump_options_opt"},
    };
    for (const Pin& p : pins) {
        EXPECT_TRUE(parser_source::HasActionRule(source, p.rule, p.production))
            << p.rule << " " << p.production;
    }
}

}  // namespace
