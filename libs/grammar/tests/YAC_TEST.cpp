// The test grammar's module, and the hooks through which the tests choose
// the probe rules' kind and patterns and reach the pattern translator.

#include <string>

#include "grammar/grammar_library.h"
#include "grammar/tree_actions.h"
#include "probe.h"
#include "test_grammar_hooks.h"

GANTRY_GRAMMAR_LIBRARY("testgrammar", "YAC_TEST", t01)

namespace {

// The null flags stand beside the strings because an absent pattern and an empty one are different
// inputs. The values hold until the next TestGrammar_SetProbe.
struct Probe {
    int32_t kind = ABSTRACT;
    bool treeNull = true;
    std::string tree;
    bool listNull = true;
    std::string list;
} gProbe;

}  // namespace

int32_t ProbeKind() {
    return gProbe.kind;
}
// The pointer leads into the probe's own string, so it must not be kept across a
// TestGrammar_SetProbe.
const char* ProbeTreePattern() {
    return gProbe.treeNull ? nullptr : gProbe.tree.c_str();
}
const char* ProbeListPattern() {
    return gProbe.listNull ? nullptr : gProbe.list.c_str();
}
// Gives 0 for a null value or a leaf that is not a keyword, so an absent optional word needs no
// test by the caller.
int32_t Presence(const void* keywordLeaf) {
    const auto* keyword = static_cast<const Keyword*>(keywordLeaf);
    return keyword != nullptr && keyword->kind == LEAF_KEYWORD ? keyword->code : 0;
}

// Copies both patterns, so the caller's buffers may go away before the parse.
void TestGrammar_SetProbe(int32_t kind, const char* treePattern, const char* listPattern) {
    gProbe.kind = kind;
    gProbe.treeNull = treePattern == nullptr;
    gProbe.tree = treePattern != nullptr ? treePattern : "";
    gProbe.listNull = listPattern == nullptr;
    gProbe.list = listPattern != nullptr ? listPattern : "";
}

const char* TestGrammar_Cmds2Pattern(const char* commands, int32_t n) {
    return gantry::grammar::Cmds2Pattern(commands, n);
}
