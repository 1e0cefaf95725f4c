// The shape of the generated s10 parser: its rules, nonterminals, empty
// rules and longest right side, read from the generated source.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Source() {
    std::ifstream in(S10_PARSER_SOURCE);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int Define(const std::string& source, const std::string& name) {
    std::smatch m;
    if (!std::regex_search(source, m, std::regex("#define " + name + " +([0-9]+)"))) return -1;
    return std::stoi(m[1]);
}

// The rule lengths, rule 0 (the generator's start rule) first.
std::vector<int> RuleLengths(const std::string& source) {
    std::smatch m;
    if (!std::regex_search(source, m, std::regex(R"(yyr2\[\] =\s*\{([^}]*)\})"))) return {};
    std::vector<int> lengths;
    std::stringstream values(m[1].str());
    std::string value;
    while (std::getline(values, value, ',')) lengths.push_back(std::stoi(value));
    // The table starts with an unused entry before rule 0.
    lengths.erase(lengths.begin());
    return lengths;
}

TEST(S10Structure, TheParserHasTheGrammarsRules) {
    const std::string source = Source();
    ASSERT_FALSE(source.empty()) << S10_PARSER_SOURCE;
    // The generator counts its own start rule and start symbol.
    EXPECT_EQ(Define(source, "YYNRULES"), 819 + 1);
    EXPECT_EQ(Define(source, "YYNNTS"), 289 + 1);
    const std::vector<int> lengths = RuleLengths(source);
    ASSERT_EQ(lengths.size(), 820u);
    EXPECT_EQ(std::count(lengths.begin(), lengths.end(), 0), 9);
    EXPECT_EQ(*std::max_element(lengths.begin(), lengths.end()), 13);
    // The markers sit at their rule numbers.
    for (int rule : {6, 241, 243, 252, 281, 325, 536, 538, 741}) EXPECT_EQ(lengths[rule], 0) << rule;
    EXPECT_EQ(lengths[274], 13);
}

}  // namespace
