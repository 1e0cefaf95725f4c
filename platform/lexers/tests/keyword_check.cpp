// Checks that each lexer returns exactly the keywords of the grammar it
// feeds: every keyword the lexer returns is a terminal that some rule of the
// grammar uses, and every keyword terminal that a rule uses is returned by
// the lexer. A keyword the grammar lacks would be a syntax error where the
// word is meant as a name; one the lexer lacks could never be parsed.
//
//   grammar_keyword_check <tag>=<grammar.xml> ...
//
// Each grammar is read from the XML report of bison (its terminals, with
// whether a rule uses them); each mismatch is printed by name. The exit
// status is 1 when any grammar disagrees with its lexer or cannot be read.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "lexers/lexer_api.h"
#include "lexers/token_codes.h"

namespace {

struct Lexer {
    const char* tag;
    void (*prepare)(HWND, const char*, unsigned long);
    void (*goMatching)(int);
    int (*yylex)();
};

#define LEXER(tag)                                                                                   \
    Lexer {                                                                                          \
#tag, Lex_##tag##_DLL_PrepareToScan, Lex_##tag##_DLL_EnableGoMatching, Lex_##tag##_DLL_yylex \
    }

const Lexer kLexers[] = {LEXER(m60), LEXER(s10), LEXER(49x), LEXER(p23)};

// The keyword codes the lexer gives the keyword table's texts.
std::set<int> LexerKeywords(const Lexer& lexer) {
    std::set<int> codes;
    for (int code = KEYWORD_FIRST_CODE; code <= KEYWORD_LAST_CODE; ++code) {
        const char* text = KeywordText(code);
        if (text == nullptr) continue;
        const std::string_view word(text);
        lexer.prepare(nullptr, word.data(), static_cast<unsigned long>(word.size()));
        lexer.goMatching(code == KW_GO ? 1 : 0);
        if (lexer.yylex() == code) codes.insert(code);
        lexer.goMatching(0);
    }
    return codes;
}

// The value of attribute `name` in the element text `element`.
std::string Attribute(const std::string& element, const std::string& name) {
    const std::string key = " " + name + "=\"";
    const std::size_t at = element.find(key);
    if (at == std::string::npos) return {};
    const std::size_t begin = at + key.size();
    return element.substr(begin, element.find('"', begin) - begin);
}

// The keyword terminals that rules of the grammar use, by code, with the
// grammar's names for them; false when the report cannot be read.
bool GrammarKeywords(const std::string& path, std::map<int, std::string>& keywords) {
    std::ifstream in(path);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    const std::string xml = text.str();
    bool any = false;
    for (std::size_t at = xml.find("<terminal "); at != std::string::npos;
         at = xml.find("<terminal ", at + 1)) {
        any = true;
        const std::string element = xml.substr(at, xml.find('>', at) - at);
        const int code = std::atoi(Attribute(element, "token-number").c_str());
        if (TokenClassOf(code) != TokenClass::Keyword) continue;
        if (Attribute(element, "usefulness") == "useful") keywords[code] = Attribute(element, "name");
    }
    return any;
}

// The mismatches of one grammar with its lexer, printed; their count.
int Compare(const Lexer& lexer, const std::map<int, std::string>& grammar) {
    const std::set<int> returned = LexerKeywords(lexer);
    int mismatches = 0;
    for (int code : returned) {
        if (grammar.count(code) != 0) continue;
        std::printf("%s: the lexer returns the keyword %s (%d), which no rule of the grammar uses\n",
                    lexer.tag, KeywordText(code), code);
        ++mismatches;
    }
    for (const auto& [code, name] : grammar) {
        if (returned.count(code) != 0) continue;
        std::printf("%s: the grammar uses the keyword %s (%d), which the lexer does not return\n", lexer.tag,
                    name.c_str(), code);
        ++mismatches;
    }
    if (mismatches == 0)
        std::printf("%s: %zu keywords, the same in the lexer and the grammar\n", lexer.tag, returned.size());
    return mismatches;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <tag>=<grammar.xml> ...\n", argv[0]);
        return 2;
    }
    int failures = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const std::size_t equals = arg.find('=');
        const std::string tag = arg.substr(0, equals);
        const Lexer* lexer = nullptr;
        for (const Lexer& l : kLexers) {
            if (tag == l.tag) lexer = &l;
        }
        std::map<int, std::string> grammar;
        if (equals == std::string::npos || lexer == nullptr) {
            std::printf("%s: no lexer of this tag\n", arg.c_str());
            ++failures;
        } else if (!GrammarKeywords(arg.substr(equals + 1), grammar)) {
            std::printf("%s: the grammar's report %s cannot be read\n", tag.c_str(),
                        arg.substr(equals + 1).c_str());
            ++failures;
        } else {
            failures += Compare(*lexer, grammar);
        }
    }
    return failures == 0 ? 0 : 1;
}
