// The library's module (OBJXREF.cpp), its boxes and its reference list.
#pragma once

#include "common/library_module.h"
#include "objxref/objxref.h"

namespace objxref {

gantry::LibraryModule& Module();

// A box captioned "ObjXref Error" with the error icon; `format` holds at
// most one "%s", filled with `name`, cut so that the text stays within 127
// characters.
void Box(const char* format, const char* name = "");

// The list registered by ObjXref_InitObjDictMngr, null before.
st_ObjXref_List*& RegisteredList();
// Frees every node of the registered list.
void FreeRefList();
// Pushes `name` at the head of the list: false when the node cannot be made.
bool PushReference(const char* name);

}  // namespace objxref
