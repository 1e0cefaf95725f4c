// The callbacks of the four searches: each finds, below the statement node
// it is given, the form that names the referenced object and records that
// name's text on the reference list.
#include <cstring>
#include <initializer_list>

#include "objxref/objxref_module.h"
#include "objxref/objxref_state.h"

namespace objxref {
namespace {

constexpr int32_t kGoOn = 1;
constexpr int32_t kStop = -1;

struct Form {
    int32_t kind;
    int32_t son;  // the son that holds the object's name
};

bool IsOneOf(int32_t label, std::initializer_list<int32_t> kinds) {
    for (int32_t k : kinds)
        if (k == label) return true;
    return false;
}

// The first node of `kind` at or below `node`, in pre-order.
Node* FindForm(Node* node, int32_t kind) {
    return static_cast<Node*>(
        ArborDLL_Find1stMatchingElt(ArborDLL_GetTsqlTreeId(), SEARCH_ON_NODES, kind, 0, nullptr, node));
}

// Writes the subtree's text and pushes it. A text longer than a node's name
// is skipped with a box; the writing never goes past the work buffer.
void Record(void* subtree, const char* what) {
    char work[kObjXrefNameMax + 1] = {};
    const int32_t handler = ArborDLL_GetTsqlTreeId();
    const int32_t length = ArborDLL_StrWriteTreeLength(handler, subtree);
    if (length < 0 || length > kObjXrefNameMax ||
        ArborDLL_StrWriteTreeBounded(handler, work, sizeof work, subtree) == nullptr) {
        Box("Reference name longer than 123 characters skipped.");
        return;
    }
    if (!PushReference(work)) {
        char text[96];
        std::strcpy(text, "Unsufficient memory for '");
        std::strcat(text, what);
        std::strcat(text, "' reference allocation !");
        Box(text);
    }
}

// What every callback does before its own work: false when it must return `result`.
bool Prologue(void* element, unsigned char code, std::initializer_list<int32_t> kinds, int32_t& result) {
    if (element == nullptr) {
        if (code == ARBOR_WALK_ERROR_VALUE) Box("Tree_Iterator_Error");
        result = 0;
        return false;
    }
    if (!IsOneOf(ArborDLL_GetType(element), kinds)) {
        Box("Unknown_Pattern");
        result = kStop;
        return false;
    }
    return true;
}

// The son of the first form found, or the statement-permission form, in the
// order given.
int32_t RecordOnSon(Node* statement, std::initializer_list<Form> objectForms,
                    std::initializer_list<int32_t> permissionForms, const char* what, const char* notFound) {
    for (const Form& f : objectForms) {
        Node* form = FindForm(statement, f.kind);
        if (form == nullptr) continue;
        if (f.son < form->nSons && form->sons[f.son] != nullptr) Record(form->sons[f.son], what);
        return kGoOn;
    }
    for (int32_t kind : permissionForms)
        if (FindForm(statement, kind) != nullptr) return kGoOn;
    Box(notFound);
    return kStop;
}

}  // namespace
}  // namespace objxref

using objxref::Form;

int32_t ObjXref_SQL_2_Proc_Callback(void* element, unsigned char code) {
    int32_t result = 0;
    if (!objxref::Prologue(element, code, {30038, 5514, 5515}, result)) return result;
    Node* call = static_cast<Node*>(element);
    for (int32_t kind : {2101, 2102}) {
        Node* form = objxref::FindForm(call, kind);
        if (form == nullptr) continue;
        if (form->nSons > 0 && form->sons[0] != nullptr) objxref::Record(form->sons[0], "EXEC");
        return objxref::kGoOn;
    }
    for (int32_t kind : {2103, 2104, 4523, 4524})
        if (objxref::FindForm(call, kind) != nullptr) return objxref::kGoOn;
    objxref::Box("Cant_Find_Node_SP_Call");
    return objxref::kStop;
}

int32_t OBJXREFDLL_SQL_2_TAorVW_Callback(void* element, unsigned char code) {
    int32_t result = 0;
    if (!objxref::Prologue(element, code, {9101, 9102, 9103, 9104}, result)) return result;
    objxref::Record(element, "I/U/S/D");
    return objxref::kGoOn;
}

int32_t ObjXref_SQL_2_Grant_Callback(void* element, unsigned char code) {
    int32_t result = 0;
    if (!objxref::Prologue(element, code, {30041}, result)) return result;
    return objxref::RecordOnSon(
        static_cast<Node*>(element),
        {{2062, 3}, {2063, 3}, {4032, 3}, {4033, 3}, {4533, 3}, {4534, 3}, {5512, 5}, {5513, 6}},
        {2064, 2065, 4034, 4035, 4535, 4536}, "GRANT", "Cant_Find_Node_Grant");
}

int32_t ObjXref_SQL_2_Revoke_Callback(void* element, unsigned char code) {
    int32_t result = 0;
    if (!objxref::Prologue(element, code, {30057}, result)) return result;
    return objxref::RecordOnSon(static_cast<Node*>(element),
                                {{2114, 3},
                                 {2116, 3},
                                 {4057, 6},
                                 {4058, 3},
                                 {4059, 6},
                                 {4060, 3},
                                 {4560, 4},
                                 {4561, 4},
                                 {5520, 6},
                                 {5521, 7}},
                                {2115, 2117, 4061, 4062, 4562, 4563}, "REVOKE", "Cant_Find_Node_Revoke");
}
