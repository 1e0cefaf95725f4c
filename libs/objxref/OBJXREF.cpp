// The objectxref library's module: its start-up (marker, registration with
// errorhub and with the module registry, which gives the instance handle the
// tree manager binds the callbacks in), its export table and its boxes.

#include <cstdio>
#include <cstring>
#include <iterator>

#include "objxref/objxref_module.h"
#include "winapi/prompt.h"

namespace {

const winapi::ExportEntry kExports[] = {
    {"ObjXref_InitObjDictMngr", winapi::AsProc(ObjXref_InitObjDictMngr)},
    {"ObjXref_ReinitObjDictMngr", winapi::AsProc(ObjXref_ReinitObjDictMngr)},
    {"ObjXref_LoadAndParseOneObj", winapi::AsProc(ObjXref_LoadAndParseOneObj)},
    {"ObjXref_ParseOneObjText", winapi::AsProc(ObjXref_ParseOneObjText)},
    {"ObjXref_SendErrorMessages", winapi::AsProc(ObjXref_SendErrorMessages)},
    {"ObjXref_SQL_2_Proc_Callback", winapi::AsProc(ObjXref_SQL_2_Proc_Callback)},
    {"OBJXREFDLL_SQL_2_TAorVW_Callback", winapi::AsProc(OBJXREFDLL_SQL_2_TAorVW_Callback)},
    {"ObjXref_SQL_2_Grant_Callback", winapi::AsProc(ObjXref_SQL_2_Grant_Callback)},
    {"ObjXref_SQL_2_Revoke_Callback", winapi::AsProc(ObjXref_SQL_2_Revoke_Callback)},
};

// Built at library load, before any function of the library can run. The
// library files no error records of its own: its string table is empty.
gantry::LibraryModule gModule("objectxref", "OBJXREF", __FILE__, nullptr, 0, kExports, std::size(kExports));

constexpr std::size_t kBoxText = 128;

}  // namespace

namespace objxref {

gantry::LibraryModule& Module() {
    return gModule;
}

void Box(const char* format, const char* name) {
    // The name is cut first, so that the whole text fits the box buffer.
    const std::size_t fixed = std::strlen(format) >= 2 ? std::strlen(format) - 2 : 0;
    const int room = fixed < kBoxText - 1 ? static_cast<int>(kBoxText - 1 - fixed) : 0;
    char cut[kBoxText];
    std::snprintf(cut, sizeof cut, "%.*s", room, name != nullptr ? name : "");
    char text[kBoxText];
    std::snprintf(text, sizeof text, format, cut);
    MessageBoxA(nullptr, text, "ObjXref Error", MB_OK | MB_ICONERROR);
}

}  // namespace objxref
