/*
 * Searches a generated parser's source as plain text, with no real parsing, so each lookup depends
 * on the generator's exact spelling and spacing.
 */
#include "parser_source.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace parser_source {

std::string Read(const char* path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int Define(const std::string& source, const std::string& name) {
    std::smatch m;
    // The name goes into the pattern unescaped, and the first match wins.
    if (!std::regex_search(source, m, std::regex("#define " + name + " +([0-9]+)"))) return -1;
    return std::stoi(m[1]);
}

std::vector<int> RightSideLengths(const std::string& source) {
    std::vector<int> lengths;
    std::size_t at = source.find("yyr2[] =");
    if (at == std::string::npos) return lengths;
    std::size_t open = source.find('{', at), close = source.find('}', at);
    // Takes what lies between the braces. stoi skips blanks and line breaks before a number, so
    // "0, 2,\n 1" gives 0, 2, 1.
    std::istringstream numbers(source.substr(open + 1, close - open - 1));
    for (std::string item; std::getline(numbers, item, ',');) lengths.push_back(std::stoi(item));
    return lengths;
}

bool HasActionRule(const std::string& source, int rule, const std::string& production) {
    // Rule 3 is sought as "case 4:", with two blanks before the comment's end.
    return source.find("case " + std::to_string(rule + 1) + ": /* " + production + "  */") !=
           std::string::npos;
}

}  // namespace parser_source
