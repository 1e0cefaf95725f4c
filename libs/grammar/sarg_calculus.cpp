// The SARG readers, writers and the calculus of conditions.

#include "grammar/sarg_calculus.h"

#include "grammar/tree_actions.h"
#include "tree/arbor_navigation.h"

namespace gantry::grammar::sarg {

namespace {

// A node or a list, the only elements that carry a SARG word.
const NodeOrListElem* Element(const void* value) {
    if (value == nullptr) return nullptr;
    SonKind kind = static_cast<const TreeElt*>(value)->kind;
    return kind == NODE || kind == LIST ? static_cast<const NodeOrListElem*>(value) : nullptr;
}

// Null when the flag is off or the value is null or a leaf. The setters test this result, which is
// what turns them into no-ops.
NodeOrListElem* Writable(void* value) {
    return On() ? const_cast<NodeOrListElem*>(Element(value)) : nullptr;
}

template <typename Get>
int32_t Read(const void* value, int32_t fallback, Get get) {
    const NodeOrListElem* element = On() ? Element(value) : nullptr;
    return element != nullptr ? get(element) : fallback;
}

// The element a LIKE pattern stands for: through parentheses (the
// expression between the two parenthesis leaves of a 2091 node) and through
// single-son 9001 or ABSTRACT wrappers.
const void* PatternCore(const void* value) {
    constexpr int32_t kParenthesis = 2091;
    constexpr int32_t kArithmetic = 9001;
    // A 2091 node around a single-son 9001 node around 'ab%' ends at the string leaf. Any other
    // shape stops the loop, so an addition is returned whole, and a wrapper with a null son gives
    // null.
    while (value != nullptr && static_cast<const TreeElt*>(value)->kind == NODE) {
        const Node* node = static_cast<const Node*>(value);
        if (node->label == kParenthesis && node->nSons == 3)
            value = node->sons[1];
        else if ((node->label == kArithmetic || node->label == ABSTRACT) && node->nSons == 1)
            value = node->sons[0];
        else
            break;
    }
    return value;
}

}  // namespace

bool On() {
    return State().computeSarg != 0;
}

// The default of 1 makes leaves and absent operands count as constant, so they never spoil an AND
// over several operands.
int32_t Cste(const void* value) {
    return Read(value, 1, SARG_GetIfCste);
}
int32_t Col(const void* value) {
    return Read(value, 0, SARG_GetIfCol);
}
int32_t Ope(const void* value) {
    return Read(value, 0, SARG_GetIfOpe);
}
// SARG_ALWAYS as the default is neutral in Combine: an operand without a word leaves the other
// side's value unchanged.
int32_t Sarg(const void* value) {
    return Read(value, SARG_ALWAYS, SARG_GetIfSarg);
}
uint32_t Word(const void* value) {
    const NodeOrListElem* element = On() ? Element(value) : nullptr;
    return element != nullptr ? SARG_Get(element) : 0;
}

void SetCste(void* node, bool flag) {
    if (NodeOrListElem* e = Writable(node)) SARG_SetAsCste(e, flag ? 1 : 0);
}
void SetCol(void* node, bool flag) {
    if (NodeOrListElem* e = Writable(node)) SARG_SetAsCol(e, flag ? 1 : 0);
}
void SetOpe(void* node, bool flag) {
    if (NodeOrListElem* e = Writable(node)) SARG_SetAsOpe(e, flag ? 1 : 0);
}
void SetJoin(void* node, bool flag) {
    if (NodeOrListElem* e = Writable(node)) SARG_SetAsJoin(e, flag ? 1 : 0);
}
void SetOuterJoin(void* node, bool flag) {
    if (NodeOrListElem* e = Writable(node)) SARG_SetAsOuterJoin(e, flag ? 1 : 0);
}
void SetSarg(void* node, int32_t value) {
    if (NodeOrListElem* e = Writable(node)) SARG_SetAsSarg(e, value);
}
// Copying from a null or a leaf writes 0, which clears the target's whole word rather than leaving
// it alone.
void Copy(void* node, const void* from) {
    if (NodeOrListElem* e = Writable(node)) SARG_Set(e, Word(from));
}

// The order of the tests is the rule. NEVER wins over everything, ALWAYS yields to the other
// value, and DUNNO wins over TRUE and FALSE. Thus NEVER with ALWAYS is NEVER, and ALWAYS with TRUE
// is TRUE.
int32_t Combine(int32_t a, int32_t b) {
    if (a == SARG_NEVER || b == SARG_NEVER) return SARG_NEVER;
    if (a == SARG_ALWAYS) return b;
    if (b == SARG_ALWAYS) return a;
    if (a == SARG_DUNNO || b == SARG_DUNNO) return SARG_DUNNO;
    if (a == SARG_TRUE && b == SARG_TRUE) return SARG_TRUE;
    // Equal TRUE values have already returned, so this is TRUE against FALSE, which gives NEVER.
    // Only two FALSE values reach the last line.
    if (a == SARG_TRUE || b == SARG_TRUE) return SARG_NEVER;
    return SARG_FALSE;
}

int32_t Negate(int32_t a) {
    switch (a) {
        case SARG_FALSE:
            return SARG_TRUE;
        case SARG_TRUE:
            return SARG_FALSE;
        case SARG_ALWAYS:
        case SARG_NEVER:
            return a;
        // Takes SARG_DUNNO and also any value outside the five known ones.
        default:
            return SARG_DUNNO;
    }
}

void AllConstant(void* node, const void* a, const void* b, const void* c) {
    SetCste(node, Cste(a) && Cste(b) && Cste(c));
}

void AndOr(void* node, const void* left, const void* right) {
    SetCste(node, Cste(left) && Cste(right));
    SetSarg(node, Combine(Sarg(left), Sarg(right)));
}

void Not(void* node, const void* condition) {
    SetCste(node, Cste(condition));
    SetSarg(node, Negate(Sarg(condition)));
}

// A column against a constant, on either side, takes the value stored on the operator node. Two
// columns or two constants give ALWAYS, and an operand that is neither gives NEVER.
void Comparison(void* node, const void* left, const void* op, const void* right) {
    bool cl = Cste(left), cr = Cste(right), kl = Col(left), kr = Col(right);
    SetCste(node, cl && cr);
    int32_t value;
    if ((cl || kl) && (cr || kr)) {
        if ((kl && cr) || (kr && cl))
            value = Ope(op);
        else if ((kl && kr) || (cl && cr))
            value = SARG_ALWAYS;
        else
            value = SARG_DUNNO;
    } else {
        value = SARG_NEVER;
    }
    SetSarg(node, value);
    // Set only for a column on both sides; the flag is never cleared here.
    if (kl && kr) SetJoin(node, true);
}

void Quantified(void* node, const void* left, const void* op, const void* subquery) {
    bool cl = Cste(left), kl = Col(left), cs = Cste(subquery);
    SetCste(node, cl && cs);
    // The tests run in order, so the final DUNNO is left for a column against a subquery that is
    // not constant. A constant against such a subquery gives NEVER.
    int32_t value = !cl && !kl  ? SARG_NEVER
                    : kl && cs  ? Ope(op)
                    : cl && cs  ? SARG_ALWAYS
                    : cl && !kl ? SARG_NEVER
                                : SARG_DUNNO;
    SetSarg(node, value);
}

// Follows the same order as Quantified, but a column with a constant subquery takes the caller's
// match value, as there is no operator node to read.
void InSubquery(void* node, const void* left, const void* subquery, int32_t match) {
    bool cl = Cste(left), kl = Col(left), cs = Cste(subquery);
    SetCste(node, cl && cs);
    int32_t value = !cl && !kl  ? SARG_NEVER
                    : kl && cs  ? match
                    : cl && cs  ? SARG_ALWAYS
                    : cl && !kl ? SARG_NEVER
                                : SARG_DUNNO;
    SetSarg(node, value);
}

void InList(void* node, const void* left, const void* list, int32_t match) {
    bool constant = Cste(left) && Cste(list);
    SetCste(node, constant);
    // A column with a list that is not constant gives NEVER, where the subquery form gives DUNNO.
    int32_t value = constant ? SARG_ALWAYS : Col(left) ? (Cste(list) ? match : SARG_NEVER) : SARG_NEVER;
    SetSarg(node, value);
}

void Between(void* node, const void* value, const void* low, const void* high, int32_t match) {
    bool bounds = Cste(low) && Cste(high);
    SetCste(node, Cste(value) && bounds);
    // Both bounds must be constant for anything but NEVER. The column test comes first, so a value
    // flagged as both column and constant gives match.
    SetSarg(node, Col(value) && bounds ? match : Cste(value) && bounds ? SARG_ALWAYS : SARG_NEVER);
}

void IsNull(void* node, const void* value, int32_t match) {
    SetCste(node, Cste(value));
    // Reads back the flag written just above, so the two calls must keep their order. With the
    // flag off the read gives 1 and neither write has any effect.
    SetSarg(node, Cste(node) ? SARG_ALWAYS : Col(value) ? match : SARG_NEVER);
}

// Only a non-constant column on the left with a constant pattern gets as far as looking at the
// pattern's text. Two constants give ALWAYS and every other pairing NEVER.
void Like(void* node, const void* left, const void* pattern, const void* escape, int32_t match) {
    bool cl = Cste(left), kl = Col(left), cp = Cste(pattern), kp = Col(pattern);
    SetCste(node, cl && cp);
    int32_t value = SARG_NEVER;
    if ((!cl && !kl) || (!cp && !kp)) {
        value = SARG_NEVER;
    } else if (cl && cp) {
        value = SARG_ALWAYS;
    } else if (cl || !cp) {
        value = SARG_NEVER;
    } else {
        void* core = const_cast<void*>(PatternCore(pattern));
        const void* leaf = nullptr;
        // A second leaf means the pattern is more than one literal, and the value then stays
        // NEVER.
        if (core != nullptr && ArborDLL_FindNthLeaf(core, 2) == nullptr)
            leaf = ArborDLL_Find1stMatchingElt(State().treeHandler, SEARCH_ON_LEAVES, 0, 0, "C", core);
        // A constant of another token kind also leaves the value at NEVER.
        if (leaf != nullptr && static_cast<const Cst*>(leaf)->code == TOKEN_STRING) {
            // An escape character can turn a wildcard into plain text, so the prefix is not
            // measured.
            if (escape != nullptr) {
                value = SARG_DUNNO;
            } else {
                const char* text = static_cast<const Cst*>(leaf)->szCst;
                // Counts the characters before the first wildcard, and the text includes its
                // opening quote. 'ab%' gives 3 and 'a%' gives 2, so both take match, while '%ab'
                // gives 1 and is NEVER. A null text counts 0.
                int k = 0;
                while (text != nullptr && text[k] != '\0' && text[k] != '%' && text[k] != '_') ++k;
                value = k < 2 ? SARG_NEVER : match;
            }
        }
    }
    SetSarg(node, value);
}

// Any nonzero cste counts as constant; the SARG value does not depend on it.
void Never(void* node, int32_t cste) {
    SetCste(node, cste != 0);
    SetSarg(node, SARG_NEVER);
}

// Leaves the Cste flag untouched. ALWAYS lets the other side of an AND or OR decide the combined
// value.
void OuterJoin(void* node) {
    SetOuterJoin(node, true);
    SetSarg(node, SARG_ALWAYS);
}

}  // namespace gantry::grammar::sarg
