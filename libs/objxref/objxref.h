// objectxref: the objects that one view or stored procedure refers to, read
// from its text on a live server. For a procedure: the procedures it
// executes and the objects of its GRANT and REVOKE statements; for a view:
// the tables and views it uses. The names go onto one reference list that
// the program owns and the library fills.
#pragma once

#include <cstdint>

#include "gantry_export.h"

struct st_ObjXref_Node {
    char name[124];  // at most 123 characters, NUL-terminated
    st_ObjXref_Node* next;
};

// The reference list: nodes are made and freed by the library only; the
// program reads `count` names along `next`.
struct st_ObjXref_List {
    st_ObjXref_Node* first;
    int32_t count;
};

inline constexpr int kObjXrefNameMax = 123;

// Keeps the list into which every later analysis pushes its names (its
// contents are not touched): 1, or 0 for a null list.
GANTRY_C_EXPORT int ObjXref_InitObjDictMngr(st_ObjXref_List* list);
// Frees every node of the registered list: 1.
GANTRY_C_EXPORT int ObjXref_ReinitObjDictMngr(void);

// Empties the list, loads the text of view 'V' or procedure 'P' `name` on
// the sqlbridge connection and pushes every name it refers to at the head
// of the list. `version` is the dialect: 5, 4 or 1. 1 when the text was
// loaded and analysed; 0 at once (list untouched) for a null or dead
// connection or a null or empty name; 0 with a box when the text cannot be
// read, does not lex or parse, the analysis is refused (its error records
// are then waiting for ObjXref_SendErrorMessages) or a search fails. The
// connection is left ready for a new request.
GANTRY_C_EXPORT int ObjXref_LoadAndParseOneObj(void* connection, int version, unsigned char kind,
                                               const char* name);

// The same analysis of a text the caller already holds (a view's or
// procedure's create statement, as a workfile keeps it): empties the list,
// analyses `text` and pushes its names. 1 when analysed; 0 at once (list
// untouched) for a null or empty name or a null text; 0 with a box when the
// text does not lex or parse or a search fails.
GANTRY_C_EXPORT int ObjXref_ParseOneObjText(int version, unsigned char kind, const char* name,
                                            const char* text);

// Takes every error record that the analysis chain filed and passes each,
// formatted as one line, to `callback` with 2 (a null callback only takes
// them). 0 none held, 1 drained, -2 records still held after draining (the
// callback is told), -1 when called again from the callback.
GANTRY_C_EXPORT int ObjXref_SendErrorMessages(void (*callback)(char* line, int code));

// The pattern-search callbacks the tree manager binds by these names (the
// tree manager's callback form: the element, then NODE or an end status).
GANTRY_C_EXPORT int32_t ObjXref_SQL_2_Proc_Callback(void* element, unsigned char code);
GANTRY_C_EXPORT int32_t OBJXREFDLL_SQL_2_TAorVW_Callback(void* element, unsigned char code);
GANTRY_C_EXPORT int32_t ObjXref_SQL_2_Grant_Callback(void* element, unsigned char code);
GANTRY_C_EXPORT int32_t ObjXref_SQL_2_Revoke_Callback(void* element, unsigned char code);
