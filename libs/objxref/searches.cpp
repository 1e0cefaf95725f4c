// The four pattern searches: each saves the pattern in force, installs its
// own with the callback's exported name, walks the tree and puts the saved
// pattern back.
#include "objxref/objxref_module.h"
#include "objxref/objxref_state.h"

namespace objxref {
namespace {

const int32_t kExecKinds[] = {30038, 5514, 5515, static_cast<int32_t>(ARBOR_END_OF_LABELS)};
const int32_t kTableKinds[] = {9101, 9102, 9103, 9104, static_cast<int32_t>(ARBOR_END_OF_LABELS)};
const int32_t kNoListLabels[] = {static_cast<int32_t>(ARBOR_END_OF_LABELS)};

// `kinds` ended by ARBOR_END_OF_LABELS for a multiple search, else `kind`.
bool Search(Node* root, const char* callback, const int32_t* kinds, int32_t kind) {
    if (root == nullptr || !AnalysisOpen()) return false;
    const int32_t handler = ArborDLL_GetTsqlTreeId();
    ARBOR_PatternParms saved{};
    const bool anySaved = ArborDLL_GetCurrentPattern(handler, nullptr) == 1;
    if (anySaved && ArborDLL_GetCurrentPattern(handler, &saved) != 1) {
        Box("Cannot_Get_Pattern");
        return false;
    }
    HINSTANCE module = Module().Instance();
    const int32_t installed =
        kinds != nullptr
            ? ArborDLL_InstallMultiplePatternsSearch(handler, module, callback, SEARCH_ON_NODES, kinds,
                                                     kNoListLabels, nullptr)
            : ArborDLL_InstallPatternSearch(handler, module, callback, SEARCH_ON_NODES, kind, 0, nullptr);
    int32_t walked = 0;
    if (installed == 1) {
        walked = ArborDLL_ExecuteSearchings(handler, root);
        ArborDLL_FinishPatternSearch(handler);
    }
    if (anySaved) ArborDLL_ReplacePattern(handler, &saved);
    return installed == 1 && walked == 1;
}

}  // namespace

bool SearchExecRefs(Node* root) {
    return Search(root, "ObjXref_SQL_2_Proc_Callback", kExecKinds, 0);
}

bool SearchGrantRefs(Node* root) {
    return Search(root, "ObjXref_SQL_2_Grant_Callback", nullptr, 30041);
}

bool SearchRevokeRefs(Node* root) {
    return Search(root, "ObjXref_SQL_2_Revoke_Callback", nullptr, 30057);
}

bool SearchTableRefs(Node* root) {
    return Search(root, "OBJXREFDLL_SQL_2_TAorVW_Callback", kTableKinds, 0);
}

}  // namespace objxref
