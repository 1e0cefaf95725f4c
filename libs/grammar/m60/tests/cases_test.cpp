// Texts and their expected trees, as case files (see
// tests/support/grammar/case_files.h): cases/<group>/<name>.sql is parsed,
// and its tree must equal cases/<group>/<name>.dump. The options line
//
//   -- options: dialect=3 sarg jump=expression|condition|select
//
// changes the parse.

#include "lexers/token_codes.h"
#include "m60_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/grammar/case_files.h"

namespace {

M60Options OptionsOf(const std::vector<std::string>& words) {
    M60Options options;
    for (const std::string& word : words) {
        if (word == "dialect=3")
            options.dialect = TSQL_M60;
        else if (word == "sarg")
            options.sarg = 1;
        else if (word == "jump=expression")
            options.jump = TOKEN_JUMP_EXPRESSION;
        else if (word == "jump=condition")
            options.jump = TOKEN_JUMP_CONDITION;
        else if (word == "jump=select")
            options.jump = TOKEN_JUMP_SELECT;
        else
            ADD_FAILURE() << "unknown option " << word;
    }
    return options;
}

class CaseTest : public M60Test, public ::testing::WithParamInterface<std::string> {};

TEST_P(CaseTest, TreeAsExpected) {
    const case_files::Case c = case_files::Read(M60_CASES_DIR, GetParam());
    const M60Options options = OptionsOf(c.options);
    ASSERT_EQ(Parse(c.text, options), 0) << c.text;
    case_files::ExpectDump(M60_CASES_DIR, GetParam(), Tree(options.sarg != 0));
}

INSTANTIATE_TEST_SUITE_P(M60, CaseTest, ::testing::ValuesIn(case_files::Names(M60_CASES_DIR)),
                         [](const auto& info) { return CaseName(info.param); });

}  // namespace
