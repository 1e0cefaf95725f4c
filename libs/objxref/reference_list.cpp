// The program's reference list: registered once, emptied before every
// object and at shutdown. Nodes come from the library's own heap.
#include <cstdlib>
#include <cstring>

#include "objxref/objxref_module.h"
#include "objxref/objxref_state.h"

namespace objxref {

// Keeps one pointer to a list the program owns, and makes and frees the nodes on it. PushReference
// adds at the head, so names stand in the reverse order of their finding, and FreeRefList takes
// them off at the same end. While no list is registered, neither touches anything.
st_ObjXref_List*& RegisteredList() {
    static st_ObjXref_List* list = nullptr;
    return list;
}

void FreeRefList() {
    st_ObjXref_List* list = RegisteredList();
    if (list == nullptr) return;
    while (list->count > 0 && list->first != nullptr) {
        st_ObjXref_Node* node = list->first;
        list->first = node->next;
        std::free(node);
        --list->count;
    }
}

bool PushReference(const char* name) {
    st_ObjXref_List* list = RegisteredList();
    // Without a list the name is dropped but counts as pushed, so Record shows no memory box.
    if (list == nullptr) return true;
    auto* node = static_cast<st_ObjXref_Node*>(std::malloc(sizeof(st_ObjXref_Node)));
    if (node == nullptr) return false;
    std::memset(node->name, 0, sizeof node->name);
    // Copies at most 123 characters; the zeroed last byte ends the name.
    std::strncpy(node->name, name, sizeof node->name - 1);
    node->next = list->first;
    list->first = node;
    ++list->count;
    return true;
}

}  // namespace objxref

int ObjXref_InitObjDictMngr(st_ObjXref_List* list) {
    objxref::EndAnalysis();
    objxref::RegisteredList() = list;
    return list != nullptr ? 1 : 0;
}

int ObjXref_ReinitObjDictMngr(void) {
    objxref::EndAnalysis();
    objxref::FreeRefList();
    return 1;
}
