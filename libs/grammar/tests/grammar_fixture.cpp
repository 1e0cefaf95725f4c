/*
 * Runs one scripted parse at a time against the kernel and the test grammar, and reads back what
 * was filed. A script becomes tokens, leading jump codes move to the kernel's queue, the rest is
 * loaded into the scripted lexer, and yyparse gives the result. Kernel, error list and failure
 * counters are process-wide, so SetUp resets them and TearDown checks that the parse gave back its
 * memory. Each Parse first releases the previous one, so a tree lives until the next Parse, Finish
 * or TearDown.
 */
#include "grammar_fixture.h"

#include <cctype>
#include <cstring>
#include <map>
#include <ostream>

#include "memkeeper/memkeeper.h"
#include "metacommand/metacommand.h"
#include "tree/arbor_elements.h"
#include "winapi/globalmem.h"

// Lets the test library print a record in a failed comparison, for example YAC_TEST#109/2 for
// number 109 with severity 2.
void PrintTo(const Filed& f, std::ostream* os) {
    *os << f.module << "#" << f.number << "/" << f.severity;
}

void GrammarTest::SetUp() {
    FaultlogDLL_Test_Clear();
    HeapwardDLL_Test_FailNthAlloc(0);
    // Zero disarms a failure that an earlier test may have left armed; OpenHeaps below must not
    // run into it.
    for (auto call : {winapi::GlobalCall::Alloc, winapi::GlobalCall::Lock, winapi::GlobalCall::Unlock,
                      winapi::GlobalCall::Free})
        winapi::FailNthGlobalCall(call, 0);
    NucleusDLL_CleanParserJumps();
    NucleusDLL_HandleParserErrors(0, 0);
    metacommand::ClearCalls();
    TestGrammar_SetProbe(ABSTRACT, nullptr, nullptr);
    scripted_lexer::Register();
    OpenHeaps();
    // A fatal assertion inside OpenHeaps leaves that function only, so SetUp has to look for it
    // and stop itself.
    if (HasFatalFailure()) return;
    globalBlocksAtStart = winapi::GlobalBlockCount();
}

void GrammarTest::TearDown() {
    // Disarmed before the release, or the clean-up could fail on a fault meant for the test body.
    HeapwardDLL_Test_FailNthAlloc(0);
    Finish();
    CloseHeaps();
    // Counted after Finish and CloseHeaps, when just the blocks a test declared as lost may
    // remain.
    EXPECT_EQ(winapi::GlobalBlockCount(), globalBlocksAtStart + expectedLeakedBlocks) << "stack blocks left";
    scripted_lexer::Unregister();
    FaultlogDLL_Test_Clear();
}

std::vector<ScriptToken> GrammarTest::Tokens(const std::string& script) {
    static const std::map<std::string, int> keywords = {
        {"BETWEEN", 258}, {"AND", 259},       {"NOT", 261},      {"OR", 262},     {"CONFIRM", 301},
        {"DECLARE", 309}, {"EXEC", 322},      {"EXISTS", 324},   {"IN", 335},     {"IS", 340},
        {"LIKE", 342},    {"NULL", 349},      {"PRINT", 360},    {"SELECT", 374}, {"WHERE", 398},
        {"WITH", 400},    {"MANDATORY", 403}, {"OPTIONAL", 406}, {"ESCAPE", 433}, {"ALTER", 286},
        {"*=", 278},      {"#e", 407},        {"#c", 408},
    };
    std::vector<ScriptToken> tokens;
    int col = 1;
    std::size_t at = 0;
    while (at < script.size()) {
        if (script[at] == ' ') {
            ++at;
            ++col;
            continue;
        }
        std::size_t end = script.find(' ', at);
        if (end == std::string::npos) end = script.size();
        std::string word = script.substr(at, end - at);
        int code;
        std::string text = word;
        // The table is asked first, so "*=" and "#e" are found before the rules that look at the
        // first character. A lone % fails the length test below and falls through to its own
        // character code.
        if (auto k = keywords.find(word); k != keywords.end())
            code = k->second;
        else if (word[0] == '%' && word.size() > 1)
            code = std::stoi(word.substr(1));
        else if (std::isdigit(static_cast<unsigned char>(word[0])))
            code = TOKEN_INTEGER;
        else if (word[0] == '\'' && word.size() >= 2) {
            code = TOKEN_STRING;
            text = word.substr(1, word.size() - 2);
        } else if (word[0] == '@')
            code = TOKEN_VARIABLE_418;
        else if (word.size() == 1 && !std::isalpha(static_cast<unsigned char>(word[0])))
            code = static_cast<unsigned char>(word[0]);
        else
            code = TOKEN_IDENTIFIER;
        // Taken from the word and not from the text, so the columns of a quoted string include its
        // quotes.
        int len = static_cast<int>(word.size());
        tokens.push_back(ScriptToken{code, text, 1, col, 1, col + len});
        col += len;
        at = end;
    }
    return tokens;
}

int GrammarTest::Parse(const std::string& script, Options options) {
    return Parse(Tokens(script), options);
}

int GrammarTest::Parse(std::vector<ScriptToken> tokens, Options options) {
    // Has to come before treeHandler is overwritten below, as the old tree belongs to the old
    // handler.
    Finish();
    NucleusDLL_CleanParserJumps();
    // 99 and 98 mark a failed set-up; they differ from the 0, 1 and -2 that the tests expect of a
    // parse.
    if (NucleusDLL_Init(options.dialect, 0, options.build, 1, 0, 0, hNodes, hTokens) != 1) return 99;
    if (options.build) treeHandler = ArborDLL_GetTsqlTreeId();
    if (Parse_t01_DLL_PrepareToParse(3, options.build, 1, 0, options.sarg, options.dialect, 0) != 1)
        return 98;
    // Leading jump codes go to the kernel's queue, as the analysis queues them.
    std::size_t jumps = 0;
    // Just the jumps before the first other token are counted; a jump code further on stays in the
    // token stream. "#e a" queues one code and loads the single token a.
    while (jumps < tokens.size() && tokens[jumps].code >= TOKEN_JUMP_EXPRESSION &&
           tokens[jumps].code <= TOKEN_JUMP_SELECT)
        ++jumps;
    // The codes are copied out because the erase below removes their tokens.
    std::vector<int> queued;
    for (std::size_t i = 0; i < jumps; ++i) queued.push_back(tokens[i].code);
    tokens.erase(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(jumps));
    scripted_lexer::Load(std::move(tokens));
    NucleusDLL_FetchTokenInit(nullptr, symbols);
    for (int code : queued) NucleusDLL_AddParserJump(code);
    return Parse_t01_DLL_yyparse();
}

void GrammarTest::Finish() {
    ReleaseParse();
}

void* GrammarTest::FirstStatement() const {
    Node* root = Root();
    // A root that is a list, as for "a ; b", gives null here, as does a 3001 node without exactly
    // one son.
    if (root == nullptr || root->kind != NODE || root->nSons != 1) return nullptr;
    return root->sons[0];
}

std::vector<Filed> GrammarTest::Records() {
    const CErrorDescription* records[256];
    int n = FaultlogDLL_Test_ListErrors(records, 256);
    std::vector<Filed> filed;
    for (int i = 0; i < n && i < 256; ++i) {
        // A null entry becomes a visible value, so the comparison fails with a message instead of
        // a crash.
        if (records[i] == nullptr) {
            filed.push_back({"<null>", 0, 0});
            continue;
        }
        std::string path = records[i]->GetHostFile();
        std::size_t slash = path.find_last_of('/');
        std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
        // The path is cut to the name before its first dot: "/src/OTHER.cpp" gives OTHER. A path
        // without slash or dot is taken whole.
        filed.push_back({file.substr(0, file.find('.')), records[i]->GetMsgNo(), records[i]->GetSeverity()});
    }
    return filed;
}

std::vector<Filed> GrammarTest::Records(const std::string& module) {
    std::vector<Filed> all = Records(), mine;
    for (const Filed& f : all)
        if (f.module == module) mine.push_back(f);
    return mine;
}
