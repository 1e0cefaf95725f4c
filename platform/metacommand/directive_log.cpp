// The record of the calls the grammars make.

#include "metacommand/metacommand.h"

namespace metacommand {
namespace {

// The list is built on first use, so a call made during static initialization finds it ready.
std::vector<Call>& Log() {
    static std::vector<Call> calls;
    return calls;
}

}  // namespace

// The caller gets a copy, which later calls and clears do not change.
std::vector<Call> Calls() {
    return Log();
}

void ClearCalls() {
    // Only the records go; the nodes they point to are not freed.
    Log().clear();
}

}  // namespace metacommand

using metacommand::Call;
using metacommand::CallKind;

void DirectiveDLL_Set_Confirm_Flag(int32_t flag) {
    metacommand::Log().push_back(Call{CallKind::ConfirmFlag, flag, nullptr, nullptr, nullptr, nullptr});
}

void DirectiveDLL_Add_FieldDescr(void* prompt, void* variable, void* datatype, int32_t presence,
                                 void* defaultClause) {
    metacommand::Log().push_back(
        Call{CallKind::FieldDescr, presence, prompt, variable, datatype, defaultClause});
}
