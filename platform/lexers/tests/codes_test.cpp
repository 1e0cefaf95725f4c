// Texts and the code sequences each dialect's lexer gives for them.

#include "lexer_fixture.h"

namespace {

// One row of the table-driven test below. The lexer's whole code list must equal codes, so an
// extra, missing or swapped token fails the row just as a wrong code does.
struct CodesCase {
    const char* name;
    const LexerOps* lexer;
    // A C string, so it ends at its first NUL. A text with a NUL byte inside cannot stand in this
    // table; ErrorsReportTheOffendingToken builds such texts with an explicit length.
    const char* text;
    bool go;
    std::vector<int> codes;  // the end code (0) or the error code included
};

// googletest finds this function by argument-dependent lookup and shows a row by its name; without
// it the struct would be printed as raw bytes. It must therefore stay in the namespace of
// CodesCase.
void PrintTo(const CodesCase& c, std::ostream* os) {
    *os << c.name;
}

// A single-character token is its own code, so the rows write it as a character literal: '*'
// stands for 42 and ':' for 58. In P23Range the text "1..10" must give 413, 282, 413, which shows
// that the first dot is not taken into the number. The rows hold only the addresses of the lexer
// tables, so they do not rely on those objects being initialized first.
const CodesCase kCases[] = {
    // Keywords only where the dialect's grammar uses them; names otherwise.
    {"M60SelectKeywordsAnyCase",
     &kM60,
     "Select * from T where x In (1)",
     false,
     {KW_SELECT, '*', KW_FROM, TOKEN_IDENTIFIER, KW_WHERE, TOKEN_IDENTIFIER, KW_IN, '(', TOKEN_INTEGER, ')',
      0}},
    {"M60PlanIsAName",
     &kM60,
     "select plan, right from t",
     false,
     {KW_SELECT, TOKEN_IDENTIFIER, ',', KW_RIGHT, KW_FROM, TOKEN_IDENTIFIER, 0}},
    {"S10RightIsAName",
     &kS10,
     "select plan, right from t",
     false,
     {KW_SELECT, TOKEN_IDENTIFIER, ',', TOKEN_IDENTIFIER, KW_FROM, TOKEN_IDENTIFIER, 0}},
    {"S10KeywordsOfItsGrammar",
     &kS10,
     "DUMP TRAN db WITH TRUNCATE_ONLY PARTITION",
     false,
     {KW_DUMP, KW_TRAN, TOKEN_IDENTIFIER, KW_WITH, TOKEN_IDENTIFIER, KW_PARTITION, 0}},
    {"M60LacksS10Keywords",
     &kM60,
     "PARTITION ROLE USING",
     false,
     {TOKEN_IDENTIFIER, TOKEN_IDENTIFIER, TOKEN_IDENTIFIER, 0}},
    {"S10LacksThen",
     &kS10,
     "case when a then b",
     false,
     {TOKEN_IDENTIFIER, TOKEN_IDENTIFIER, TOKEN_IDENTIFIER, TOKEN_IDENTIFIER, TOKEN_IDENTIFIER, 0}},
    // Words of m60 expressions that the s10 grammar has no terminal for
    // (their codes lie above its highest, 470): names there.
    {"S10LeavesM60ValueWordsAsNames",
     &kS10,
     "nullif current_user session_user system_user current_timestamp identitycol",
     false,
     {TOKEN_IDENTIFIER, TOKEN_IDENTIFIER, TOKEN_IDENTIFIER, TOKEN_IDENTIFIER, TOKEN_IDENTIFIER,
      TOKEN_IDENTIFIER, 0}},
    {"M60ValueWords",
     &kM60,
     "nullif current_user session_user system_user current_timestamp identitycol",
     false,
     {KW_NULLIF, KW_CURRENT_USER, KW_SESSION_USER, KW_SYSTEM_USER, KW_CURRENT_TIMESTAMP, KW_IDENTITYCOL, 0}},
    {"A49xFollowsS10", &k49x, "PRINT right PARTITION", false, {KW_PRINT, TOKEN_IDENTIFIER, KW_PARTITION, 0}},
    // The 49x grammar has no cursor statements, CREATE SCHEMA or ONLINE DATABASE.
    {"A49xLacksTheirWords",
     &k49x,
     "open fetch deallocate authorization schema online close",
     false,
     {TOKEN_IDENTIFIER, TOKEN_IDENTIFIER, TOKEN_IDENTIFIER, TOKEN_IDENTIFIER, TOKEN_IDENTIFIER,
      TOKEN_IDENTIFIER, KW_CLOSE, 0}},
    {"LabelBeforeColon",
     &kM60,
     "retry :\r\n  goto retry",
     false,
     {TOKEN_LABEL, ':', KW_GOTO, TOKEN_IDENTIFIER, 0}},
    {"KeywordBeforeColonStaysKeyword", &kS10, "BEGIN: x", false, {KW_BEGIN, ':', TOKEN_IDENTIFIER, 0}},
    {"GoMatchingOn",
     &kM60,
     "select 1\r\ngo\r\n  GO  \r\nselect 2",
     true,
     {KW_SELECT, TOKEN_INTEGER, KW_GO, KW_GO, KW_SELECT, TOKEN_INTEGER, 0}},
    {"GoMatchingOff",
     &kM60,
     "select 1\r\ngo\r\nselect 2",
     false,
     {KW_SELECT, TOKEN_INTEGER, TOKEN_IDENTIFIER, KW_SELECT, TOKEN_INTEGER, 0}},
    {"GoNotAloneOnItsRow",
     &kS10,
     "exec go\r\ngo x",
     true,
     {KW_EXEC, TOKEN_IDENTIFIER, TOKEN_IDENTIFIER, TOKEN_IDENTIFIER, 0}},
    // A "go" that is no batch separator is a plain name, so a label too.
    {"GoLabelWithMatchingOff",
     &kM60,
     "go:\r\n  goto go",
     false,
     {TOKEN_LABEL, ':', KW_GOTO, TOKEN_IDENTIFIER, 0}},
    {"GoLabelWithMatchingOn", &kS10, "go :\r\ngo", true, {TOKEN_LABEL, ':', KW_GO, 0}},
    {"Variables",
     &kM60,
     "select @a = @@rowcount, @ x",
     false,
     {KW_SELECT, TOKEN_VARIABLE_418, '=', TOKEN_VARIABLE_419, ',', '@', TOKEN_IDENTIFIER, 0}},
    {"OuterJoins",
     &kS10,
     "where a.x *= b.x and b.y=*c.y",
     false,
     {KW_WHERE, TOKEN_IDENTIFIER, '.', TOKEN_IDENTIFIER, TOKEN_OUTER_JOIN_278, TOKEN_IDENTIFIER, '.',
      TOKEN_IDENTIFIER, KW_AND, TOKEN_IDENTIFIER, '.', TOKEN_IDENTIFIER, TOKEN_OUTER_JOIN_279,
      TOKEN_IDENTIFIER, '.', TOKEN_IDENTIFIER, 0}},
    {"Constants",
     &kM60,
     "0x1F 0x 12 1.5 .5 2e3 $12.50 $3",
     false,
     {TOKEN_HEX_CONSTANT, TOKEN_HEX_CONSTANT, TOKEN_INTEGER, TOKEN_NUMBER_415, TOKEN_NUMBER_415,
      TOKEN_NUMBER_415, TOKEN_NUMBER_416, TOKEN_NUMBER_416, 0}},
    {"Strings", &kS10, "'it''s' \"say \"\"hi\"\"\" ''", false, {TOKEN_STRING, TOKEN_STRING, TOKEN_STRING, 0}},
    {"BracketedNamesInM60",
     &kM60,
     "select [order id] from [my]]t]",
     false,
     {KW_SELECT, TOKEN_IDENTIFIER, KW_FROM, TOKEN_IDENTIFIER, 0}},
    {"NoBracketsInS10", &kS10, "[x]", false, {'[', TOKEN_IDENTIFIER, ']', 0}},
    {"TempTables",
     &kM60,
     "create table #t (a int) drop table ##g",
     false,
     {KW_CREATE, KW_TABLE, TOKEN_IDENTIFIER, '(', TOKEN_IDENTIFIER, TOKEN_IDENTIFIER, ')', KW_DROP, KW_TABLE,
      TOKEN_IDENTIFIER, 0}},
    {"Comments",
     &kM60,
     "/* a /* nested */ b */ x -- tail\r\ny",
     false,
     {TOKEN_COMMENT, TOKEN_IDENTIFIER, TOKEN_COMMENT, TOKEN_IDENTIFIER, 0}},
    {"ComparisonsAreTwoCharacters", &kM60, "a>=b", false, {TOKEN_IDENTIFIER, '>', '=', TOKEN_IDENTIFIER, 0}},
    {"MetaKeywords",
     &kS10,
     "META_BEGIN CARTOUCHE WITH CONFIRM META_END",
     false,
     {KW_META_BEGIN, KW_CARTOUCHE, KW_WITH, KW_CONFIRM, KW_META_END, 0}},
    {"UnterminatedString", &kM60, "select 'abc", false, {KW_SELECT, LEXERR_PREMATURE_END}},
    {"UnterminatedComment", &kS10, "x /* never closed", false, {TOKEN_IDENTIFIER, LEXERR_PREMATURE_END}},
    {"UnterminatedBracket", &kM60, "[abc", false, {LEXERR_PREMATURE_END}},
    {"NestedCommentNotClosed", &kM60, "/* a /* b */", false, {LEXERR_PREMATURE_END}},
    {"ControlCharacter", &k49x, "a \x01 b", false, {TOKEN_IDENTIFIER, LEXERR_BAD_CHARACTER}},
    {"EmptyText", &kP23, "", false, {0}},
    // p23
    {"P23Operators",
     &kP23,
     "x := y || 'a' ** 2 ; f(a => 1) <<lbl>>",
     false,
     {TOKEN_IDENTIFIER, TOKEN_ASSIGN_267, TOKEN_IDENTIFIER, TOKEN_OPERATOR_270, TOKEN_STRING,
      TOKEN_OPERATOR_272, TOKEN_INTEGER, ';', TOKEN_IDENTIFIER, '(', TOKEN_IDENTIFIER, TOKEN_ASSOCIATE_268,
      TOKEN_INTEGER, ')', TOKEN_LABEL_OPEN_269, TOKEN_IDENTIFIER, TOKEN_LABEL_CLOSE_271, 0}},
    {"P23Comparisons",
     &kP23,
     "a != b <> c ^= d ~= e <= f >= g < h",
     false,
     {TOKEN_IDENTIFIER, TOKEN_COMPARE_273, TOKEN_IDENTIFIER, TOKEN_COMPARE_273, TOKEN_IDENTIFIER,
      TOKEN_COMPARE_273, TOKEN_IDENTIFIER, TOKEN_COMPARE_273, TOKEN_IDENTIFIER, TOKEN_COMPARE_275,
      TOKEN_IDENTIFIER, TOKEN_COMPARE_276, TOKEN_IDENTIFIER, '<', TOKEN_IDENTIFIER, 0}},
    {"P23Range",
     &kP23,
     "FOR i IN REVERSE 1..10 LOOP NULL; END LOOP;",
     false,
     {KW_FOR, TOKEN_IDENTIFIER, KW_IN, KW_REVERSE, TOKEN_INTEGER, TOKEN_RANGE_282, TOKEN_INTEGER, KW_LOOP,
      KW_NULL, ';', KW_END, KW_LOOP, ';', 0}},
    {"P23Prior",
     &kP23,
     "start with mgr is null connect by prior emp = mgr",
     false,
     {KW_START, KW_WITH, TOKEN_IDENTIFIER, KW_IS, KW_NULL, KW_CONNECT, KW_BY, TOKEN_PREFIX_263,
      TOKEN_IDENTIFIER, '=', TOKEN_IDENTIFIER, 0}},
    {"P23NumbersAndNames",
     &kP23,
     "1.5 2E3 7 \"Mixed Name\" v$x plan go",
     false,
     {TOKEN_NUMBER_416, TOKEN_NUMBER_416, TOKEN_INTEGER, TOKEN_IDENTIFIER, TOKEN_IDENTIFIER, TOKEN_IDENTIFIER,
      TOKEN_IDENTIFIER, 0}},
    {"P23CommentsDoNotNest", &kP23, "/* a /* b */ c", false, {TOKEN_COMMENT, TOKEN_IDENTIFIER, 0}},
    {"P23DatabaseLink", &kP23, "t@remote", false, {TOKEN_IDENTIFIER, '@', TOKEN_IDENTIFIER, 0}},
};

class LexerCodes : public ::testing::TestWithParam<CodesCase> {};

TEST_P(LexerCodes, GivesTheCodes) {
    const CodesCase& c = GetParam();
    // LexAll stops after the end code or the first error, so an expected list ends there too: "a
    // \x01 b" gives two codes and b is not reached.
    EXPECT_EQ(Codes(LexAll(*c.lexer, c.text, c.go)), c.codes) << c.text;
}

// The lambda puts the row's name into the test's name, where googletest accepts only letters,
// digits and underscores and wants no name twice. A new row has to keep to that.
INSTANTIATE_TEST_SUITE_P(Lexers, LexerCodes, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Checks the class of the codes rather than the codes themselves, with one text for all four
// lexers. LexerError is not among the classes ruled out, so a dialect that meets a byte it has no
// token for still passes, with only the tokens up to there checked.
TEST(LexerCodes, EveryCodeIsOneTheKernelAllows) {
    const std::string text =
        "create proc p @a int as\r\nbegin /* c */ select @a=1, 'x', 0x0, $1, 1.5 from #t where a*=b\r\n"
        "l: if @@error != 0 goto l else return end\r\ngo\r\n";
    // Matching is on so that the row holding only go can come back as KW_GO from a dialect that
    // has the separator.
    for (const LexerOps* ops : {&kM60, &kS10, &k49x, &kP23})
        for (const Lexed& t : LexAll(*ops, text, true)) {
            TokenClass cls = TokenClassOf(t.code);
            EXPECT_TRUE(cls != TokenClass::Refused && cls != TokenClass::ParserJump &&
                        cls != TokenClass::NoLeaf && cls != TokenClass::KernelFailure)
                << ops->tag << " " << t.code << " " << t.text;
            if (cls == TokenClass::Keyword) {
                // Only the lengths are compared, because the table holds CREATE where the text has
                // create. The pointer cannot be null here: the codes of class Keyword are exactly
                // those with a text in the table.
                EXPECT_EQ(std::string(KeywordText(t.code)).size(), t.text.size()) << t.text;
            }
        }
}

TEST(LexerPositions, RowsColumnsAndTabs) {
    auto tokens = LexAll(kM60, "select\r\n\tx,\ty  -- c\r\n'a\r\nb' z");
    // An ASSERT because the lambda below indexes the vector unchecked. The eight are select, x,
    // the comma, y, the comment, the string, z and the end.
    ASSERT_EQ(tokens.size(), 8u);
    auto at = [&](int i, int row, int col, int nextRow, int nextCol) {
        EXPECT_EQ(tokens[i].row, row) << i;
        EXPECT_EQ(tokens[i].col, col) << i;
        EXPECT_EQ(tokens[i].nextRow, nextRow) << i;
        EXPECT_EQ(tokens[i].nextCol, nextCol) << i;
    };
    at(0, 1, 1, 1, 7);    // select
    // The tab stands at column 1, and ((1 - 1) / 8 + 1) * 8 + 1 = 9.
    at(1, 2, 9, 2, 10);   // x after a tab
    at(2, 2, 10, 2, 11);  // ,
    // The tab stands at column 11, and ((11 - 1) / 8 + 1) * 8 + 1 = 17.
    at(3, 2, 17, 2, 18);  // y after the tab stop at 17
    // After y the two blanks take columns 18 and 19, so the comment's four bytes take 20 to 23.
    at(4, 2, 20, 2, 24);  // -- c, the line break not included
    EXPECT_EQ(tokens[4].text, "-- c");
    // Inside the string the carriage return takes column 3 of row 3 and the line feed opens row 4,
    // where b and the closing quote take columns 1 and 2.
    at(5, 3, 1, 4, 3);  // a string over two rows
    EXPECT_EQ(tokens[5].text, "'a\r\nb'");
    at(6, 4, 4, 4, 5);  // z
    at(7, 4, 5, 4, 5);  // the end: end position, length 0
    EXPECT_EQ(tokens[7].length, 0);
    EXPECT_EQ(tokens[6].length, 1);
}

TEST(LexerPositions, ErrorsReportTheOffendingToken) {
    auto unterminated = LexAll(kS10, "x\r\n  'abc\r\nde");
    ASSERT_EQ(unterminated.back().code, LEXERR_PREMATURE_END);
    // The error is placed at the opening quote, after two blanks on row 2, not where the text runs
    // out on row 3.
    EXPECT_EQ(unterminated.back().row, 2);
    EXPECT_EQ(unterminated.back().col, 3);
    EXPECT_EQ(unterminated.back().text, "'abc\r\nde");

    // The length is given because a string built from the literal alone would stop at the NUL and
    // hold only "ab".
    const std::string withNul("ab\0cd", 5);
    auto nul = LexAll(kM60, withNul);
    ASSERT_EQ(Codes(nul), (std::vector<int>{TOKEN_IDENTIFIER, LEXERR_NUL_BYTE}));
    EXPECT_EQ(nul[1].row, 1);
    // The name ab takes columns 1 and 2; the NUL ends it and is reported as a token of its own at
    // column 3.
    EXPECT_EQ(nul[1].col, 3);

    auto nulInString = LexAll(kP23, std::string("x 'a\0b'", 7));
    ASSERT_EQ(Codes(nulInString), (std::vector<int>{TOKEN_IDENTIFIER, LEXERR_NUL_BYTE}));
    // Column 3 is the string's opening quote; the NUL itself stands at column 5. The closing quote
    // is present, so the NUL alone makes this token an error.
    EXPECT_EQ(nulInString[1].col, 3);
}

// A name then ':' on its row is a label whatever blanks stand between, as
// its restitution (blanks written as spaces) is; a line feed ends the row.
TEST(LexerCodes, LabelLookAheadTreatsEveryBlankAlike) {
    struct Case {
        const char* blanks;
        // The code expected for the name n, the first token of the text.
        int first;
    };
    // A lone carriage return leaves the colon on the same row, so n stays a label. "\r\n" contains
    // a line feed, so n is a plain name there.
    const Case cases[] = {{"", TOKEN_LABEL},          {" ", TOKEN_LABEL},       {"\t", TOKEN_LABEL},
                          {"\r", TOKEN_LABEL},        {"\f", TOKEN_LABEL},      {"\v", TOKEN_LABEL},
                          {" \r\f\v\t", TOKEN_LABEL}, {"\n", TOKEN_IDENTIFIER}, {"\r\n", TOKEN_IDENTIFIER}};
    // p23 is left out: the P23Operators row shows its labels written as <<lbl>>, with the name
    // inside a plain identifier.
    for (const LexerOps* ops : {&kM60, &kS10, &k49x})
        for (const Case& c : cases) {
            const std::string text = std::string("n") + c.blanks + ":";
            auto tokens = LexAll(*ops, text);
            ASSERT_GE(tokens.size(), 1u);
            // PrintToString shows control characters as escapes, so a failure tells "\f" from
            // "\v".
            EXPECT_EQ(tokens[0].code, c.first) << ops->tag << " " << testing::PrintToString(text);
            // The written-back form lexes the same.
            const std::string restituted = c.first == TOKEN_LABEL ? "n :" : "n\r\n:";
            EXPECT_EQ(LexAll(*ops, restituted)[0].code, c.first) << ops->tag;
        }
}

TEST(LexerPositions, LengthBoundsTheText) {
    const char text[] = "select a, b";
    auto tokens = LexAll(kM60, std::string(text, 8));  // "select a"
    // The last code is 0 and not LEXERR_NUL_BYTE: the terminator that std::string keeps after its
    // 8 bytes lies outside the counted text.
    EXPECT_EQ(Codes(tokens), (std::vector<int>{KW_SELECT, TOKEN_IDENTIFIER, 0}));
}

TEST(LexerTexts, KeywordTextAsTyped) {
    auto tokens = LexAll(kM60, "SeLeCt");
    ASSERT_EQ(tokens[0].code, KW_SELECT);
    // The token's text comes from the source; the keyword table would give SELECT.
    EXPECT_EQ(tokens[0].text, "SeLeCt");
    EXPECT_EQ(tokens[0].length, 6);
}

}  // namespace
