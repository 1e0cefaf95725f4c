// MK_TREE, MK_LIST, the pattern translator and the small action parts.

#include "grammar/tree_actions.h"

#include <strings.h>

#include <cstring>
#include <vector>

#include "metacommand/metacommand.h"

namespace gantry::grammar {

namespace {

// The one buffer for translated patterns: a result of Cmds2Pattern holds only until the next call,
// so callers use it at once. The extra character is for the terminator.
char gPattern[kPatternMaxLength + 1];

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Tells the two notations apart by the first character: a selection has one * (keep) or _ (drop)
// per position, while a command list starts with a tilde.
bool IsSelection(const char* pattern) {
    return pattern[0] == '*' || pattern[0] == '_';
}

// The selection pattern of `pattern` for a rule of length n (a command
// pattern is translated); null when translating failed.
const char* Selection(const char* pattern, int32_t n) {
    return IsSelection(pattern) ? pattern : Cmds2Pattern(pattern, n);
}

// Keeps the sons in the order given. Null when the node could not be created; the sons are then
// left untouched.
Node* NewNode(int32_t kind, const std::vector<void*>& sons) {
    Node* node = ArborDLL_CreateNode(State().treeHandler, kind, static_cast<int32_t>(sons.size()));
    if (node == nullptr) return nullptr;
    for (std::size_t i = 0; i < sons.size(); ++i) node->sons[i] = sons[i];
    return node;
}

void* Value(int32_t position) {
    return ValueAt(position)->leaf;
}

}  // namespace

// Starts with every position kept and marks the listed ones as dropped: "~2,~3" for n = 4 turns
// "****" into "*__*". Each error files its own message and returns null, whatever the buffer holds
// by then.
const char* Cmds2Pattern(const char* commands, int32_t n) {
    // Checked before the first write, since the fill loop relies on n fitting into the buffer.
    if (n >= kPatternMaxLength) {
        File(kMsgPatternTooLong, __LINE__, kSeverityAction);
        return nullptr;
    }
    // A negative length counts as 0, and then every index is out of range.
    if (n < 0) n = 0;
    for (int32_t i = 0; i < n; ++i) gPattern[i] = '*';
    gPattern[n] = '\0';
    const char* p = commands != nullptr ? commands : "";
    while (*p != '\0') {
        if (*p != '~') {
            File(kMsgPatternTildeExpected, __LINE__, kSeverityAction);
            return nullptr;
        }
        ++p;
        if (!IsDigit(*p)) {
            File(kMsgPatternDigitExpected, __LINE__, kSeverityAction);
            return nullptr;
        }
        long position = 0;
        // All digits are consumed, but the number stops growing once it exceeds n, so a long one
        // cannot overflow: with n = 4, "~123" goes 1, 12 and stays 12, which is rejected below.
        for (; IsDigit(*p); ++p)
            if (position <= n) position = position * 10 + (*p - '0');  // past n it stays past n
        if (position < 1 || position > n) {
            File(kMsgPatternBadIndex, __LINE__, kSeverityAction);
            return nullptr;
        }
        // Positions count from 1, the buffer from 0. Naming a position twice changes nothing more.
        gPattern[position - 1] = '_';
        if (*p == ',') {
            ++p;
            if (*p == '\0') {  // a comma must be followed by an item
                File(kMsgPatternTildeExpected, __LINE__, kSeverityAction);
                return nullptr;
            }
        } else if (*p != '\0') {
            File(kMsgPatternCommaExpected, __LINE__, kSeverityAction);
            return nullptr;
        }
    }
    return gPattern;
}

// Makes a node from the values of the rule being reduced. Without a pattern all are sons; with
// one, just those marked *: "~1,~3" for three values gives "_*_" and a node with the second alone.
Node* MkTree(int32_t kind, const char* pattern) {
    int32_t n = ReducedQty();
    std::vector<void*> sons;
    if (pattern == nullptr) {
        if (n == 0) return nullptr;
        for (int32_t k = 1; k <= n; ++k) sons.push_back(Value(k));
        return NewNode(kind, sons);
    }
    const char* selection = Selection(pattern, n);
    if (selection == nullptr) return nullptr;
    // Matters for a selection written out by the caller; a translated one has length n by
    // construction. The loop below indexes up to n - 1 and depends on it.
    if (std::strlen(selection) != static_cast<std::size_t>(n)) {
        File(kMsgTreePatternLength, __LINE__, kSeverityAction);
        return nullptr;
    }
    for (int32_t k = 1; k <= n; ++k)
        if (selection[k - 1] == '*') sons.push_back(Value(k));
    // Dropping every value is no error: the result is null without a record, as for an empty rule.
    return sons.empty() ? nullptr : NewNode(kind, sons);
}

// The first value of the rule is the list so far, and the kept values after it form one new
// element. That is why the loops start at 2 and a pattern may not drop position 1.
ListHead* MkList(int32_t kind, const char* pattern) {
    int32_t n = ReducedQty();
    if (n < 1) return nullptr;
    std::vector<void*> kept;
    if (pattern == nullptr) {
        for (int32_t k = 2; k <= n; ++k) kept.push_back(Value(k));
    } else {
        const char* selection = Selection(pattern, n);
        if (selection == nullptr) return nullptr;
        // Tested before the length, so a pattern with both errors is filed as dropping the list.
        if (selection[0] == '_') {
            File(kMsgListPatternKeepsList, __LINE__, kSeverityAction);
            return nullptr;
        }
        if (std::strlen(selection) != static_cast<std::size_t>(n)) {
            File(kMsgListPatternLength, __LINE__, kSeverityAction);
            return nullptr;
        }
        for (int32_t k = 2; k <= n; ++k)
            if (selection[k - 1] == '*') kept.push_back(Value(k));
    }
    // A single kept value becomes the element itself, several are wrapped in one ABSTRACT node,
    // none gives null: with three values, "~2" gives "*_*" and the third value is the element.
    void* element = kept.empty() ? nullptr : kept.size() == 1 ? kept.front() : NewNode(ABSTRACT, kept);
    if (element == nullptr) return nullptr;
    return ArborDLL_CreateList(State().treeHandler, kind, Value(1), element);
}

// Files the record under the caller's source line, raises the kernel's parser error and stores the
// failure code in the shared state.
void BuildFailed(int message, int sourceLine) {
    File(message, sourceLine, kSeverityAction);
    NucleusDLL_HandleParserErrors(0, 1);
    State().failure = kParseBuildFailure;
}

void MarkColumn(void* leaf) {
    if (!Building() || leaf == nullptr) return;
    SonKind kind = static_cast<TreeElt*>(leaf)->kind;
    // Two leaf kinds have a mark; for any other the pointer stays null and nothing is written.
    uint32_t* mark = kind == LEAF_SGLID   ? &static_cast<SglId*>(leaf)->mark
                     : kind == LEAF_SGLCH ? &static_cast<SglCh*>(leaf)->mark
                                          : nullptr;
    // Only the first byte in memory of the 32-bit mark is replaced; the other three keep what they
    // hold.
    if (mark != nullptr)
        reinterpret_cast<unsigned char*>(mark)[0] = static_cast<unsigned char>(LEAF_COLUMN_MARK);
}

// Picks one of the three kinds by the word's text, ignoring case: "output" gives outputKind. A
// node or list stands for its first leaf.
int32_t DirectionKind(void* word, int32_t outKind, int32_t outputKind, int32_t otherKind) {
    void* leaf = word;
    if (leaf != nullptr) {
        SonKind kind = static_cast<TreeElt*>(leaf)->kind;
        if (kind == NODE || kind == LIST) leaf = ArborDLL_FindNthLeaf(leaf, 1);
    }
    const char* text = nullptr;
    if (leaf != nullptr && static_cast<TreeElt*>(leaf)->kind == LEAF_SGLID) {
        const symbol_elt* element = static_cast<SglId*>(leaf)->element;
        if (element != nullptr) text = element->text;
    } else if (leaf != nullptr && static_cast<TreeElt*>(leaf)->kind == LEAF_KEYWORD) {
        // A keyword leaf carries a code, so its text is fetched to be compared like an
        // identifier's.
        text = NucleusDLL_Code_2_Keyword(static_cast<Keyword*>(leaf)->code);
    }
    // Reached by a null word, another kind of leaf or an identifier without its symbol element;
    // all of these count as some other word.
    if (text == nullptr) return otherKind;
    if (strcasecmp(text, "OUT") == 0) return outKind;
    if (strcasecmp(text, "OUTPUT") == 0) return outputKind;
    return otherKind;
}

// Like MetaField below, it passes its arguments on only while a tree is being built; a parse
// without the build flag has no effect on the meta-command state.
void MetaConfirm(int32_t flag) {
    if (Building()) DirectiveDLL_Set_Confirm_Flag(flag);
}

void MetaField(void* prompt, void* variable, void* datatype, int32_t presence, void* defaultClause) {
    if (Building()) DirectiveDLL_Add_FieldDescr(prompt, variable, datatype, presence, defaultClause);
}

}  // namespace gantry::grammar
