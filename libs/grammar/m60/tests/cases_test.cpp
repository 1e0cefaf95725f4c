// Texts and their expected trees: cases/<group>/<name>.sql is parsed, and
// its tree must equal cases/<group>/<name>.dump (compared blank-insensitive,
// see tree_dump.h for the form). A first line of the text
//
//   -- options: dialect=3 sarg jump=expression|condition|select
//
// changes the parse (it is an ordinary comment to the lexer). With
// M60_WRITE_DUMPS=1 in the environment the dumps are written instead of
// checked, for a new case, and must then be reviewed by hand.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "lexers/token_codes.h"
#include "m60_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

M60Options OptionsOf(const std::string& text) {
    M60Options options;
    const std::string tag = "-- options:";
    if (text.rfind(tag, 0) != 0) return options;
    std::istringstream words(text.substr(tag.size(), text.find('\n') - tag.size()));
    for (std::string word; words >> word;) {
        if (word == "dialect=3") options.dialect = TSQL_M60;
        else if (word == "sarg") options.sarg = 1;
        else if (word == "jump=expression") options.jump = TOKEN_JUMP_EXPRESSION;
        else if (word == "jump=condition") options.jump = TOKEN_JUMP_CONDITION;
        else if (word == "jump=select") options.jump = TOKEN_JUMP_SELECT;
        else ADD_FAILURE() << "unknown option " << word;
    }
    return options;
}

std::vector<std::string> CaseNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(M60_CASES_DIR))
        if (entry.path().extension() == ".sql")
            names.push_back(fs::relative(entry.path(), M60_CASES_DIR).replace_extension().string());
    std::sort(names.begin(), names.end());
    return names;
}

class CaseTest : public M60Test, public ::testing::WithParamInterface<std::string> {};

TEST_P(CaseTest, TreeAsExpected) {
    fs::path base = fs::path(M60_CASES_DIR) / GetParam();
    std::string text = ReadFile(fs::path(base).replace_extension(".sql"));
    M60Options options = OptionsOf(text);
    ASSERT_EQ(Parse(text, options), 0) << text;
    std::string tree = Tree(options.sarg != 0);
    fs::path dump = fs::path(base).replace_extension(".dump");
    const char* write = std::getenv("M60_WRITE_DUMPS");
    if (write != nullptr && std::string(write) == "1") {
        std::ofstream(dump, std::ios::binary) << tree;
        return;
    }
    ASSERT_TRUE(fs::exists(dump)) << dump;
    EXPECT_EQ(tree_dump::Squeeze(tree), tree_dump::Squeeze(ReadFile(dump))) << "got:\n" << tree;
}

std::string CaseName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name;
    for (char c : info.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(M60, CaseTest, ::testing::ValuesIn(CaseNames()), CaseName);

}  // namespace
