// The SARG word of nodes and lists: five exclusive kind flags and the
// SARG value, with a fixed-width text for tracing.
#include <cstring>
#include <string>

#include "tree/arbor_internal.h"
#include "winapi/prompt.h"

using namespace arbor;

namespace {

// Tests for null before reading the kind, so the checks built on it accept a null pointer.
bool IsNodeOrList(const NodeOrListElem* element) {
    return element != nullptr && (element->kind == NODE || element->kind == LIST);
}

// The error box of a SARG function given something that has no SARG word.
bool Checked(const NodeOrListElem* element, const char* function) {
    if (IsNodeOrList(element)) return true;
    // The caption names the function that was called, for example "SARG_Set(...)".
    std::string caption = std::string(function) + "(...)";
    Box("Function called on an SQL tree-element which is NULL or else neither a NODE nor a LIST !",
        caption.c_str(), MB_OK | MB_ICONERROR);
    return false;
}

// Clears all five kind bits before setting one, which keeps the kinds exclusive. A flag of 0
// therefore removes whatever kind was set: after SARG_SetAsCol with 1, SARG_SetAsJoin with 0
// leaves no kind. The SARG value is kept.
void SetKindFlag(NodeOrListElem* element, uint32_t bit, int32_t flag, const char* function) {
    if (!Checked(element, function)) return;
    uint32_t word = element->sarg & ~SARG_KIND_BITS;
    if (flag != 0) word |= bit;
    element->sarg = word;
}

// 0 stands for a flag that is not set and also for a refused element; the box tells them apart.
int32_t GetKindFlag(const NodeOrListElem* element, uint32_t bit, const char* function) {
    if (!Checked(element, function)) return 0;
    return (element->sarg & bit) != 0 ? 1 : 0;
}

// "NODE" or "LIST", five 11-character flag fields and the 12-character value.
char g_show[4 + 5 * 11 + 12 + 1];

}  // namespace

// Writes the whole word, kind bits and value together, without enforcing that just one kind is
// set.
void SARG_Set(NodeOrListElem* element, uint32_t value) {
    if (Checked(element, "SARG_Set")) element->sarg = value;
}

uint32_t SARG_Get(const NodeOrListElem* element) {
    return Checked(element, "SARG_Get") ? element->sarg : 0;
}

void SARG_SetAsCste(NodeOrListElem* element, int32_t flag) {
    SetKindFlag(element, SARG_CSTE, flag, "SARG_SetAsCste");
}
void SARG_SetAsCol(NodeOrListElem* element, int32_t flag) {
    SetKindFlag(element, SARG_COL, flag, "SARG_SetAsCol");
}
void SARG_SetAsOpe(NodeOrListElem* element, int32_t flag) {
    SetKindFlag(element, SARG_OPE, flag, "SARG_SetAsOpe");
}
void SARG_SetAsJoin(NodeOrListElem* element, int32_t flag) {
    SetKindFlag(element, SARG_JOIN, flag, "SARG_SetAsJoin");
}
void SARG_SetAsOuterJoin(NodeOrListElem* element, int32_t flag) {
    SetKindFlag(element, SARG_OUTER_JOIN, flag, "SARG_SetAsOuterJoin");
}

int32_t SARG_GetIfCste(const NodeOrListElem* element) {
    return GetKindFlag(element, SARG_CSTE, "SARG_GetIfCste");
}
int32_t SARG_GetIfCol(const NodeOrListElem* element) {
    return GetKindFlag(element, SARG_COL, "SARG_GetIfCol");
}
int32_t SARG_GetIfOpe(const NodeOrListElem* element) {
    return GetKindFlag(element, SARG_OPE, "SARG_GetIfOpe");
}
int32_t SARG_GetIfJoin(const NodeOrListElem* element) {
    return GetKindFlag(element, SARG_JOIN, "SARG_GetIfJoin");
}
int32_t SARG_GetIfOuterJoin(const NodeOrListElem* element) {
    return GetKindFlag(element, SARG_OUTER_JOIN, "SARG_GetIfOuterJoin");
}

void SARG_SetAsSarg(NodeOrListElem* element, int32_t value) {
    if (!Checked(element, "SARG_SetAsSarg")) return;
    // The mask lets the low three bits of `value` through: 9 counts as 1.
    element->sarg |= (static_cast<uint32_t>(value) & 7u) << SARG_VALUE_SHIFT;
}

int32_t SARG_GetIfSarg(const NodeOrListElem* element) {
    if (!Checked(element, "SARG_GetIfSarg")) return 0;
    return static_cast<int32_t>((element->sarg & SARG_VALUE_BITS) >> SARG_VALUE_SHIFT);
}

// Returns a fixed text or the shared buffer g_show, which the next call overwrites, so a caller
// that needs two texts at once must copy the first. Bad elements get a text of their own here
// instead of the error box.
const char* SARG_Show(const NodeOrListElem* element) {
    if (element == nullptr) return "NULL pointer !";
    if (element->kind == KILLED) return "KILLED element !";
    if (!IsNodeOrList(element)) return "Neither NODE or LIST !";

    // Equal widths keep trace lines aligned: with one flag or none the text has 4 + 11 + 12 = 27
    // characters. Several flags can show together, since SARG_Set accepts any word; the buffer has
    // room for all five.
    static constexpr struct {
        uint32_t bit;
        const char* field;  // 11 characters each
    } kFlags[] = {
        {SARG_CSTE, ",Cste      "}, {SARG_COL, ",Col       "},        {SARG_OPE, ",Ope       "},
        {SARG_JOIN, ",Join      "}, {SARG_OUTER_JOIN, ",*=Join    "},
    };
    // Indexed by the SARG value, so the order of the texts matters, and each must keep its 12
    // characters.
    static constexpr const char* kValues[] = {",SARG:False ", ",SARG:True  ", ",SARG:Always", ",SARG:NEVER ",
                                              ",SARG:DUNNO "};

    std::strcpy(g_show, element->kind == NODE ? "NODE" : "LIST");
    bool anyFlag = false;
    for (const auto& flag : kFlags) {
        if ((element->sarg & flag.bit) != 0) {
            std::strcat(g_show, flag.field);
            anyFlag = true;
        }
    }
    // Blank field of the same 11 characters, so the value stays in its column.
    if (!anyFlag) std::strcat(g_show, "           ");
    uint32_t value = (element->sarg & SARG_VALUE_BITS) >> SARG_VALUE_SHIFT;
    // Values from 5 up have no text and must not be used as an index.
    std::strcat(g_show, value < 5 ? kValues[value] : ",SARG:??????");
    return g_show;
}
