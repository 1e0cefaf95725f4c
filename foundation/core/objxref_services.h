// What the program uses of the object cross-reference library: its
// reference list (owned by the program, nodes made and freed by the
// library), the start-up and shutdown calls and the per-object analysis,
// bound by name through the module registry so that a missing library is a
// clear failure, not a crash.
#pragma once

// The records of the list are the library's own.
#include "objxref/objxref.h"

// The program's reference list.
st_ObjXref_List& ProgramReferenceList();

// The library's module name in the registry.
inline constexpr const char* kObjXrefModule = "objectxref";

// What the library hands each drained error record to (the line and 2).
using ObjXrefMessageCallback = void (*)(char* line, int value);

class ObjXrefServices {
public:
    virtual ~ObjXrefServices() = default;
    // ObjXref_InitObjDictMngr with the list; 0 when refused or missing.
    virtual int InitObjDictMngr(st_ObjXref_List* list);
    // ObjXref_ReinitObjDictMngr; 0 when the library is missing.
    virtual int ReinitObjDictMngr();
    // ObjXref_LoadAndParseOneObj: 1 when the text was loaded and analysed
    // (its references are in the registered list), 0 otherwise; 0 when the
    // library is missing.
    virtual int LoadAndParseOneObj(void* connection, int dialect, unsigned char kind, const char* name);
    // ObjXref_ParseOneObjText: the same over a text at hand (a workfile's);
    // 0 when the library is missing.
    virtual int ParseOneObjText(int dialect, unsigned char kind, const char* name, const char* text);
    // ObjXref_SendErrorMessages: 0 when nothing is held, above 0 when
    // records were drained, below 0 on a refusal; 0 when the library is
    // missing (nothing can be held).
    virtual int SendErrorMessages(ObjXrefMessageCallback callback);
};
