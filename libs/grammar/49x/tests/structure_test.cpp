// The shape of the generated 49x parser: its rule count, and the rules that
// carry their number in the grammar's comments and node-kind table where
// the generator puts them.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/grammar/parser_source.h"

namespace {

TEST(Alt49xStructure, RulesKeepTheNumbersTheirCommentsGive) {
    const std::string source = parser_source::Read(ALT_PARSER_SOURCE);
    ASSERT_FALSE(source.empty()) << ALT_PARSER_SOURCE;
    EXPECT_EQ(parser_source::Define(source, "YYNRULES"), 788 + 1);  // and the generator's start rule
    struct Pin {
        int rule;
        const char* production;
    } pins[] = {
        {1, "sentence: meta_block_opt separators_opt batch_list separators_opt"},
        {233, "noholdlock_argument_marker: %empty"},
        {244, "index_hint_marker: %empty"},
        {273, "isolation_marker: %empty"},
        {530, "read_level_marker: %empty"},
        {607,
         "grant_statement: GRANT all_privileges ON object_reference column_list_opt grantee_clause "
         "grant_option_opt"},
        {610, "grant_statement: GRANT statement_privilege_list grantee_clause"},
        {615,
         "revoke_statement: REVOKE all_privileges ON object_reference column_list_opt grantee_clause "
         "cascade_opt"},
        {618, "revoke_statement: REVOKE statement_privilege_list grantee_clause"},
        {788, "load_database_statement: LOAD DATABASE database_name FROM dump_device_list dump_options_opt"},
    };
    for (const Pin& p : pins) {
        EXPECT_TRUE(parser_source::HasActionRule(source, p.rule, p.production))
            << p.rule << " " << p.production;
    }
}

}  // namespace
