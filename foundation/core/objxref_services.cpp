#include "foundation/core/objxref_services.h"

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
    return proc != nullptr ? reinterpret_cast<Init>(proc)(list) : 0;
}

int ObjXrefServices::ReinitObjDictMngr() {
    using Reinit = int (*)();
    FARPROC proc = Bind("ObjXref_ReinitObjDictMngr");
    return proc != nullptr ? reinterpret_cast<Reinit>(proc)() : 0;
}

int ObjXrefServices::LoadAndParseOneObj(void* connection, int dialect, unsigned char kind, const char* name) {
    using Load = int (*)(void*, int, unsigned char, const char*);
    FARPROC proc = Bind("ObjXref_LoadAndParseOneObj");
    return proc != nullptr ? reinterpret_cast<Load>(proc)(connection, dialect, kind, name) : 0;
}

int ObjXrefServices::ParseOneObjText(int dialect, unsigned char kind, const char* name, const char* text) {
    using Parse = int (*)(int, unsigned char, const char*, const char*);
    FARPROC proc = Bind("ObjXref_ParseOneObjText");
    return proc != nullptr ? reinterpret_cast<Parse>(proc)(dialect, kind, name, text) : 0;
}

int ObjXrefServices::SendErrorMessages(ObjXrefMessageCallback callback) {
    using Send = int (*)(ObjXrefMessageCallback);
    FARPROC proc = Bind("ObjXref_SendErrorMessages");
    return proc != nullptr ? reinterpret_cast<Send>(proc)(callback) : 0;
}
