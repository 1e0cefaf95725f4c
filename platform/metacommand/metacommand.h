// metacommand: the meta-command library the m60 and s10 grammars call for
// the blocks of meta-commands in a script (the confirmation flag of a block
// and the description of each of its prompted fields).
//
// The library keeps the calls it was given, in order, until the next
// DirectiveDLL_Test_Clear; the grammars use no result of it.
#pragma once

#include <cstdint>
#include <vector>

#include "gantry_export.h"

// The confirmation flag of the block being read.
GANTRY_C_EXPORT void DirectiveDLL_Set_Confirm_Flag(int32_t flag);

// One prompted field: the quoted-string leaf of its prompt, the identifier
// leaf of its variable, its data-type node, MANDATORY (403) or OPTIONAL
// (406), and its default clause or null.
GANTRY_C_EXPORT void DirectiveDLL_Add_FieldDescr(void* prompt, void* variable, void* datatype,
                                                 int32_t presence, void* defaultClause);

namespace metacommand {

enum class CallKind { ConfirmFlag, FieldDescr };

struct Call {
    CallKind kind;
    int32_t value;  // the flag, or the presence code of a field
    void* prompt;
    void* variable;
    void* datatype;
    void* defaultClause;
};

// The calls since the last clear, oldest first.
GANTRY_EXPORT std::vector<Call> Calls();
GANTRY_EXPORT void ClearCalls();

}  // namespace metacommand
