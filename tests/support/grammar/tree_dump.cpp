/*
 * Prints a parse tree as bracketed text, nodes in round and lists in square brackets, for
 * comparison with stored dumps. Line builds the one-line form by recursion; Indented uses it
 * wherever it fits the width and otherwise puts each son on lines of its own. Squeeze removes the
 * layout differences between the two, and ForEachNode walks the same structure for other checks.
 */
#include "tree_dump.h"

#include <cctype>

#include "kernel/nucleus_leaves.h"
#include "tree/arbor_sarg.h"

namespace tree_dump {
namespace {

std::string Label(int32_t label) {
    return label == ABSTRACT ? "A" : std::to_string(label);
}

// Flag letters come in the fixed order c, k, o, j, x, then the value if it is not zero: the column
// and operator flags with value 3 give "{ko=3}". A zero word prints nothing.
std::string SargWord(const NodeOrListElem* element) {
    uint32_t word = SARG_Get(element);
    if (word == 0) return "";
    std::string out = "{";
    if (word & SARG_CSTE) out += 'c';
    if (word & SARG_COL) out += 'k';
    if (word & SARG_OPE) out += 'o';
    if (word & SARG_JOIN) out += 'j';
    if (word & SARG_OUTER_JOIN) out += 'x';
    if (uint32_t value = (word & SARG_VALUE_BITS) >> SARG_VALUE_SHIFT; value != 0)
        out += "=" + std::to_string(value);
    return out + "}";
}

std::string Mark(uint32_t mark) {
    // Only the low byte is compared, so higher bits in the mark do not matter.
    return static_cast<char>(mark & 0xFF) == LEAF_COLUMN_MARK ? "#C" : "";
}

// Expects a non-null element that is neither node nor list; a kind without a case here prints as
// "?leaf" and does not stop the dump.
std::string Leaf(const void* leaf) {
    switch (static_cast<const TreeElt*>(leaf)->kind) {
        case LEAF_SGLID: {
            const auto* id = static_cast<const SglId*>(leaf);
            return std::string(id->element->text) + Mark(id->mark);
        }
        case LEAF_KEYWORD: {
            const char* text = NucleusDLL_Code_2_Keyword(static_cast<const Keyword*>(leaf)->code);
            // A std::string cannot be built from a null pointer, hence the substitute.
            return text != nullptr ? text : "?keyword";
        }
        case LEAF_CST:
            return static_cast<const Cst*>(leaf)->szCst;
        case LEAF_SGLCH: {
            const auto* ch = static_cast<const SglCh*>(leaf);
            return std::string(1, ch->character) + Mark(ch->mark);
        }
        default:
            return "?leaf";
    }
}

// The one-line form.
std::string Line(const void* element, const DumpOptions& options);

// Leaves the bracket open: the caller adds the sons and then Close.
std::string Head(const void* element, const DumpOptions& options) {
    const auto* any = static_cast<const TreeElt*>(element);
    bool node = any->kind == NODE;
    // Nodes and lists hold their label in different structs, so the cast must follow the kind.
    int32_t label =
        node ? static_cast<const Node*>(element)->label : static_cast<const ListHead*>(element)->label;
    std::string out = std::string(node ? "(" : "[") + Label(label);
    if (options.sarg) out += SargWord(static_cast<const NodeOrListElem*>(element));
    return out;
}

template <typename F>
void ForEachSon(const void* element, F&& f) {
    // Whatever is not a node is read as a list, so callers must rule out null and leaves first.
    // Null sons are passed on to f.
    if (static_cast<const TreeElt*>(element)->kind == NODE) {
        const auto* node = static_cast<const Node*>(element);
        for (int32_t i = 0; i < node->nSons; ++i) f(node->sons[i]);
    } else {
        for (const ListElt* e = static_cast<const ListHead*>(element)->first; e != nullptr; e = e->next)
            f(e->son);
    }
}

bool Composite(const void* element) {
    SonKind kind = static_cast<const TreeElt*>(element)->kind;
    return kind == NODE || kind == LIST;
}

std::string Close(const void* element) {
    return static_cast<const TreeElt*>(element)->kind == NODE ? ")" : "]";
}

std::string Line(const void* element, const DumpOptions& options) {
    // A missing son keeps its place as "-": a node labelled 12 with sons a, null and a list
    // labelled 3 holding b gives "(12 a - [3 b])".
    if (element == nullptr) return "-";
    if (!Composite(element)) return Leaf(element);
    std::string out = Head(element, options);
    ForEachSon(element, [&](const void* son) { out += " " + Line(son, options); });
    return out + Close(element);
}

void Indented(const void* element, const DumpOptions& options, int depth, std::string& out) {
    std::string line = Line(element, options);
    std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    // The indent counts towards the width: at depth 3 with width 80, the element itself may take
    // 74 characters. A leaf or null cannot be split, so it stays on one line even when too long.
    if (element == nullptr || !Composite(element) ||
        static_cast<int>(indent.size() + line.size()) <= options.width) {
        out += indent + line + "\n";
        return;
    }
    out += indent + Head(element, options) + "\n";
    ForEachSon(element, [&](const void* son) { Indented(son, options, depth + 1, out); });
    // Each son's text ends in a newline, as does the head when there are no sons; dropping the
    // last one puts the closing bracket directly behind what it closes.
    out.pop_back();
    out += Close(element) + "\n";
}

}  // namespace

// The result ends with a newline, unlike that of OneLine.
std::string Dump(const void* element, DumpOptions options) {
    std::string out;
    Indented(element, options, 0, out);
    return out;
}

std::string OneLine(const void* element, DumpOptions options) {
    return Line(element, options);
}

// Makes a dump laid out by hand comparable with a generated one: "( 12\n  a )" becomes "(12 a)".
std::string Squeeze(const std::string& text) {
    std::string out;
    bool blank = false;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            blank = true;
            continue;
        }
        // A blank is written only once a further character follows, so blanks at the end vanish,
        // as do those at the start and just inside brackets.
        if (blank && !out.empty() && out.back() != '(' && out.back() != '[' && c != ')' && c != ']')
            out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

// Visits a node before its sons. Lists are walked through but not passed to visit, and null or a
// leaf ends the descent.
void ForEachNode(const void* element, const std::function<void(const Node*)>& visit) {
    if (element == nullptr || !Composite(element)) return;
    if (static_cast<const TreeElt*>(element)->kind == NODE) visit(static_cast<const Node*>(element));
    ForEachSon(element, [&](const void* son) { ForEachNode(son, visit); });
}

}  // namespace tree_dump
