/*
 * Forwards two calls to functions found by name in the module kObjXrefModule at run time, and
 * holds the process's single reference list, empty at first.
 */
#include "app/frame/objxref_services.h"

#include "winapi/module.h"

st_ObjXref_List& ProgramReferenceList() {
    static st_ObjXref_List list{nullptr, 0};
    return list;
}

namespace {

FARPROC Bind(const char* name) {
    HMODULE module = GetModuleHandleA(kObjXrefModule);
    return module != nullptr ? GetProcAddress(module, name) : nullptr;
}

}  // namespace

int ObjXrefServices::InitObjDictMngr(st_ObjXref_List* list) {
    using Init = int (*)(st_ObjXref_List*);
    FARPROC proc = Bind("ObjXref_InitObjDictMngr");
    // 0 also stands for a module not loaded or a function not found.
    return proc != nullptr ? reinterpret_cast<Init>(proc)(list) : 0;
}

int ObjXrefServices::ReinitObjDictMngr() {
    using Reinit = int (*)();
    FARPROC proc = Bind("ObjXref_ReinitObjDictMngr");
    return proc != nullptr ? reinterpret_cast<Reinit>(proc)() : 0;
}
