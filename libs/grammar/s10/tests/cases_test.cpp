// The trees of the s10 grammar where the analysis reads them (the root and
// its batches, EXECUTE, GRANT and REVOKE, the tables of a SELECT, the table
// hints, AT ISOLATION and RAISERROR, ...), as case files (see
// tests/support/grammar/case_files.h): cases/<group>/<name>.sql is parsed,
// and its tree must equal cases/<group>/<name>.dump. The options line
//
//   -- options: dialect=s10 part=first-statement
//
// parses in the plain s10 dialect (else the full one), and dumps the tree of
// the first statement of the first batch (else the whole tree).

#include "s10_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/grammar/case_files.h"

namespace {

struct CaseOptions {
    S10Options parse;
    bool firstStatement = false;
};

CaseOptions OptionsOf(const std::vector<std::string>& words) {
    CaseOptions options;
    for (const std::string& word : words) {
        if (word == "dialect=s10")
            options.parse.dialect = TSQL_S10;
        else if (word == "part=first-statement")
            options.firstStatement = true;
        else
            ADD_FAILURE() << "unknown option " << word;
    }
    return options;
}

class CaseTest : public S10Test, public ::testing::WithParamInterface<std::string> {};

TEST_P(CaseTest, TreeAsExpected) {
    const case_files::Case c = case_files::Read(S10_CASES_DIR, GetParam());
    const CaseOptions options = OptionsOf(c.options);
    ASSERT_EQ(Parse(c.text, options.parse), 0) << c.text;
    case_files::ExpectDump(S10_CASES_DIR, GetParam(),
                           tree_dump::Dump(options.firstStatement ? FirstStatement() : Root()));
}

INSTANTIATE_TEST_SUITE_P(S10, CaseTest, ::testing::ValuesIn(case_files::Names(S10_CASES_DIR)),
                         [](const auto& info) { return CaseName(info.param); });

}  // namespace
