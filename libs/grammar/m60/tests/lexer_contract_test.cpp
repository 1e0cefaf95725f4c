// What the grammar needs of mslexer: a keyword code for exactly the
// grammar's keyword terminals (other words, such as OUT, OUTPUT, NEXT,
// ABSOLUTE and the type names, are identifiers), and the token categories
// of variables, outer joins, labels, constants and quoted names.

#include "kernel/nucleus_fetch.h"
#include "kernel/nucleus_leaves.h"
#include "lexers/lexer_api.h"
#include "lexers/token_codes.h"
#include "m60_fixture.h"

namespace {

// The keyword terminals of the grammar.
const int32_t kKeywordTerminals[] = {
    258, 259, 260, 261, 262, 264, 265, 284, 285, 286, 287, 288, 289, 290, 291, 292, 293, 295, 297,
    298, 299, 300, 301, 302, 304, 305, 306, 307, 308, 309, 310, 311, 312, 313, 314, 315, 317, 318,
    320, 322, 323, 324, 326, 327, 328, 329, 330, 331, 332, 333, 334, 335, 336, 337, 339, 340, 341,
    342, 344, 345, 346, 347, 348, 349, 350, 351, 352, 354, 359, 360, 361, 362, 363, 364, 365, 366,
    367, 368, 369, 370, 371, 372, 373, 374, 375, 376, 377, 378, 379, 381, 384, 385, 386, 387, 388,
    389, 390, 391, 392, 393, 395, 396, 397, 398, 399, 400, 401, 402, 403, 404, 405, 406, 410, 422,
    423, 424, 425, 426, 427, 428, 429, 430, 433, 434, 435, 436, 437, 438, 439, 440, 445, 446, 447,
    448, 449, 450, 451, 452, 453, 457, 459, 463, 465, 471, 472, 475, 476, 477, 478, 479, 480, 481,
    482, 483, 484, 485, 486, 487, 488, 489, 490, 491, 492, 493, 494, 495, 496, 497, 498, 500,
};

// Reads tokens straight from the kernel instead of calling Parse, so a wrong code is seen as such
// and not as a syntax error somewhere later.
class LexerContractTest : public M60Test {
protected:
    // The codes of the text's tokens in parser mode, without a grammar.
    std::vector<int32_t> Codes(const std::string& text) {
        // The scanner receives a pointer into this member, so the buffer has to outlive the call
        // that prepares it; the next call to Codes replaces it.
        text_ = text;
        Lex_m60_DLL_PrepareToScan(nullptr, text_.data(), static_cast<unsigned long>(text_.size()));
        // GO matching has to be on for a GO alone on its line to come back as KW_GO. It is
        // switched off again below so that the setting does not stay on after the call.
        Lex_m60_DLL_EnableGoMatching(1);
        // EXPECT is used because ASSERT can only return from a void function, and this one returns
        // the codes.
        EXPECT_EQ(NucleusDLL_Init(TSQL_M60_FULL, 0, 0, 1, 0, 0, hNodes, hTokens), 1);
        NucleusDLL_FetchTokenInit(nullptr, symbols);
        std::vector<int32_t> codes;
        // Either end code stops the loop and is left out of the result. The limit of 100 codes
        // makes a scanner that never reports an end fail the comparison instead of hanging the
        // test.
        for (int32_t code = NucleusDLL_FetchToken();
             code != TOKEN_END_OF_TEXT && code != TOKEN_END && codes.size() < 100;
             code = NucleusDLL_FetchToken())
            codes.push_back(code);
        Lex_m60_DLL_EnableGoMatching(0);
        return codes;
    }
};

TEST_F(LexerContractTest, EveryKeywordTerminalHasItsCode) {
    // Pins the size of the table, so a code dropped from or added to the list by accident is
    // noticed even though the loop below would still pass.
    EXPECT_EQ(std::size(kKeywordTerminals), 170u);
    for (int32_t code : kKeywordTerminals) {
        // Each code makes a round trip: the kernel gives its spelling, the lexer reads that
        // spelling, and the same code must come back.
        const char* text = NucleusDLL_Code_2_Keyword(code);
        // Stops the test here because Codes takes a std::string, which must not be built from a
        // null pointer.
        ASSERT_NE(text, nullptr) << code;
        EXPECT_EQ(Codes(text), std::vector<int32_t>{code}) << text;
    }
}

// The list mixes cases and near misses: GO2 must not be read as GO followed by a number, and OUT
// stays a name in either case.
TEST_F(LexerContractTest, OtherWordsAreIdentifiers) {
    for (const char* word :
         {"OUT", "OUTPUT", "out", "NEXT", "ABSOLUTE", "RELATIVE", "PRIOR", "int", "varchar", "datetime",
          "NOCOUNT", "WORK", "DELAY", "LOG", "NOWAIT", "CUBE", "GO2", "IGNORE_DUP_KEY"})
        EXPECT_EQ(Codes(word), std::vector<int32_t>{TOKEN_IDENTIFIER}) << word;
}

TEST_F(LexerContractTest, TokenCategories) {
    // The codes are the full sequence in order, without the end code. A single character stands
    // for itself, so >= is expected as '>' and then '='.
    struct Case {
        const char* text;
        std::vector<int32_t> codes;
    } cases[] = {
        {"@x", {TOKEN_VARIABLE_418}},
        {"@@rowcount", {TOKEN_VARIABLE_419}},
        {"a *= b", {TOKEN_IDENTIFIER, TOKEN_OUTER_JOIN_278, TOKEN_IDENTIFIER}},
        {"a =* b", {TOKEN_IDENTIFIER, TOKEN_OUTER_JOIN_279, TOKEN_IDENTIFIER}},
        {"here:", {TOKEN_LABEL, ':'}},
        {"12", {TOKEN_INTEGER}},
        {"0x1F", {TOKEN_HEX_CONSTANT}},
        {"1.5", {TOKEN_NUMBER_415}},
        {"$12.50", {TOKEN_NUMBER_416}},
        {"'it''s'", {TOKEN_STRING}},
        {"\"x\"", {TOKEN_STRING}},
        {"[a b]", {TOKEN_IDENTIFIER}},
        {"a >= b", {TOKEN_IDENTIFIER, '>', '=', TOKEN_IDENTIFIER}},
        {"SELECT 1\ngo\n", {KW_SELECT, TOKEN_INTEGER, KW_GO}},
        {"SELECT 1 go", {KW_SELECT, TOKEN_INTEGER, TOKEN_IDENTIFIER}},
    };
    // The two GO rows differ only in the line break: go on its own line is KW_GO, while go after 1
    // on the same line is an identifier.
    for (const Case& c : cases) EXPECT_EQ(Codes(c.text), c.codes) << c.text;
}

}  // namespace
