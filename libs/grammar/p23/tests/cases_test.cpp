// The shapes of the p23 grammar's trees, as case files (see
// tests/support/grammar/case_files.h): cases/<group>/<name>.sql is parsed,
// and its tree must equal cases/<group>/<name>.dump. The options line
//
//   -- options: part=block-son-2|block-son-3|only-statement
//
// dumps son 2 or 3 of the block, or the block's only statement, instead of
// the whole tree.

#include "p23_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/grammar/case_files.h"
#include "tests/support/grammar/tree_dump.h"

namespace {

enum class Part { Root, BlockSon2, BlockSon3, OnlyStatement };

Part PartOf(const std::vector<std::string>& words) {
    Part part = Part::Root;
    for (const std::string& word : words) {
        if (word == "part=block-son-2")
            part = Part::BlockSon2;
        else if (word == "part=block-son-3")
            part = Part::BlockSon3;
        else if (word == "part=only-statement")
            part = Part::OnlyStatement;
        else
            ADD_FAILURE() << "unknown option " << word;
    }
    return part;
}

class CaseTest : public P23Test, public ::testing::WithParamInterface<std::string> {};

TEST_P(CaseTest, TreeAsExpected) {
    const case_files::Case c = case_files::Read(P23_CASES_DIR, GetParam());
    const Part part = PartOf(c.options);
    ASSERT_EQ(Parse(c.text), 0) << c.text;
    const void* tree = nullptr;
    switch (part) {
        case Part::Root:
            tree = Root();
            break;
        case Part::BlockSon2:
        case Part::BlockSon3: {
            const Node* block = Block();
            ASSERT_NE(block, nullptr);
            const int son = part == Part::BlockSon2 ? 2 : 3;
            ASSERT_GT(block->nSons, son);
            tree = block->sons[son];
            break;
        }
        case Part::OnlyStatement:
            tree = OnlyStatement();
            ASSERT_NE(tree, nullptr);
            break;
    }
    case_files::ExpectDump(P23_CASES_DIR, GetParam(), tree_dump::Dump(tree));
}

INSTANTIATE_TEST_SUITE_P(P23, CaseTest, ::testing::ValuesIn(case_files::Names(P23_CASES_DIR)),
                         [](const auto& info) { return CaseName(info.param); });

}  // namespace
