// Freeing comment lists and the delete functions of the four leaf kinds.

#include "kernel/kernel_module.h"

using namespace nucleus;

namespace {

// Marks the leaf killed, frees its comments and then the record; a leaf
// already killed is refused. `freeText` runs between the two for a leaf
// that owns a text.
template <typename Leaf, typename FreeText>
int32_t DeleteLeaf(void* record, Message recordMessage, FreeText freeText) {
    if (record == nullptr) return 1;
    auto* leaf = static_cast<Leaf*>(record);
    if (leaf->kind == KILLED) {
        File(kMsgAlreadyKilled, __LINE__);
        return 0;
    }
    leaf->kind = KILLED;
    int32_t result = freeText(leaf) ? 1 : 0;
    if (NucleusDLL_DelCommentList(leaf->pos.comments) != 1) result = 0;
    if (!Release(leaf)) {
        File(recordMessage, __LINE__);
        result = 0;
    }
    return result;
}

template <typename Leaf>
bool NoText(Leaf*) {
    return true;
}

}  // namespace

int32_t NucleusDLL_DelCommentList(Comment* list) {
    int32_t result = 1;
    for (Comment* c = list; c != nullptr;) {
        Comment* next = c->next;
        if (c->lpComTxt != nullptr && !Release(c->lpComTxt)) {
            File(kMsgFreeCommentText, __LINE__);
            result = 0;
        }
        if (!Release(c)) {
            File(kMsgFreeComment, __LINE__);
            result = 0;
        }
        c = next;
    }
    return result;
}

int32_t NucleusDLL_Delete_SglId(void* leaf) {
    return DeleteLeaf<SglId>(leaf, kMsgFreeSglId, NoText<SglId>);
}

int32_t NucleusDLL_Delete_Keyword(void* leaf) {
    return DeleteLeaf<Keyword>(leaf, kMsgFreeKeyword, NoText<Keyword>);
}

int32_t NucleusDLL_Delete_SglCh(void* leaf) {
    return DeleteLeaf<SglCh>(leaf, kMsgFreeSglCh, NoText<SglCh>);
}

int32_t NucleusDLL_Delete_Cst(void* leaf) {
    return DeleteLeaf<Cst>(leaf, kMsgFreeCst, [](Cst* cst) {
        if (cst->szCst == nullptr || Release(cst->szCst)) return true;
        File(kMsgFreeCstText, __LINE__);
        return false;
    });
}
