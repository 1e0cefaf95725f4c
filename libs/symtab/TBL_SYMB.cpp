// The symboltable library's module: its start-up (marker, registration with
// errorhub and with the module registry), its string table and the table of
// its exported functions.

#include <iterator>

#include "symtab/lexicon.h"
#include "symtab/lexicon_module.h"

namespace {

// Pairs each message id with its text, so that the code reporting an error passes an id and never
// the wording. Neighbouring literals are joined into one string without a separator, so the space
// at the end of a piece matters: without it, two words would run together. Some ids serve several
// functions, which is why their texts name a family such as
// LexiconDLL_Enumerate_{Symbols|Elements[_Sorted]}. The module takes the number of entries from
// std::size, so a new pair needs no count changed.
const winapi::StringEntry kStrings[] = {
    {lexicon::kMsgBadMemHandler,
     "LexiconDLL_LexiconDLL_Create() : The memory handler passed in argument doesn't correspond to an "
     "existing one."},
    {lexicon::kMsgZeroHeight,
     "LexiconDLL_LexiconDLL_Create() : The argument 'wHeight' should not be 0 (number of entries in symbols "
     "set)."},
    {lexicon::kMsgBadCaseMode,
     "LexiconDLL_LexiconDLL_Create() : The value for case sensitivity should be "
     "CONFOND_UPPER_AND_LOWER_CASES or "
     "DISTINCT_UPPER_AND_LOWER_CASES."},
    {lexicon::kMsgAllocTable,
     "LexiconDLL_LexiconDLL_Create() : A memory allocation call failed : can't create an empty symbols "
     "table, "
     "sorry !"},
    {lexicon::kMsgAllocHeads,
     "LexiconDLL_LexiconDLL_Create() : A memory allocation call failed : can't create table used to store "
     "heads of "
     "symbols lists, sorry ! Try to reduce value of 'wHeight'."},
    {lexicon::kMsgFreeText,
     "LexiconDLL_Empty() : A memory free call failed when removing a symbol from table..."},
    {lexicon::kMsgFreeElement,
     "LexiconDLL_Empty() : A memory free call failed when removing an element used to link symbols "
     "themselves..."},
    {lexicon::kMsgFreeHeads,
     "LexiconDLL_LexiconDLL_Delete() : A memory free call failed when removing table used to store heads of "
     "symbols "
     "lists..."},
    {lexicon::kMsgFreeTable,
     "LexiconDLL_LexiconDLL_Delete() : A memory free call failed when removing the now empty symbols table "
     "structure..."},
    {lexicon::kMsgAllocElement,
     "LexiconDLL_Symbol_Inserts() : A memory allocation call failed : Can't create an new element in linked "
     "lists of "
     "symbols, sorry !"},
    {lexicon::kMsgAllocText,
     "LexiconDLL_Symbol_Inserts() : A memory allocation call failed : Can't allocate memory to store text of "
     "the "
     "symbol to be inserted, sorry !"},
    {lexicon::kMsgNullTable,
     "LexiconDLL_Enumerate_{Symbols|Elements[_Sorted]}() : A NULL pointer has been given in argument as "
     "symbols "
     "table to be enumerated."},
    {lexicon::kMsgNullEntry,
     "LexiconDLL_Enumerate_{Symbols|Elements[_Sorted]}() : A NULL pointer has been given in argument for "
     "entry #."},
    {lexicon::kMsgNoFreeEntry,
     "LexiconDLL_Enumerate_{Symbols|Elements[_Sorted]}() : There doesn't remain a free entry to perform the "
     "requested iteration, sorry."},
    {lexicon::kMsgBadEntry,
     "LexiconDLL_Enumerate_{Symbols|Elements[_Sorted]}() : Entry # passed to function with GET_NEXT / "
     "GET_STOP as "
     "action doesn't correspond to a valid entry #."},
    {lexicon::kMsgEntryTableMismatch,
     "LexiconDLL_Enumerate_{Symbols|Elements[_Sorted]}() : Pointer given for symbols table with GET_NEXT / "
     "GET_STOP "
     "as action doesn't correspond to the allocated entry #."},
    {lexicon::kMsgBadAction,
     "LexiconDLL_Enumerate_{Symbols|Elements[_Sorted]}() : A value different of GET_1ST, GET_NEXT and "
     "GET_STOP has "
     "been given in argument as action."},
    {lexicon::kMsgAllocCursors,
     "LexiconDLL_Enumerate_Elements_Sorted() : A memory allocation has failed: cannot enumerate your symbols "
     "table "
     "lexicographically, sorry."},
    {lexicon::kMsgFreeCursors,
     "LexiconDLL_Enumerate_Elements_Sorted() : A memory free call failed when removing temporary allocated "
     "RAM..."},
    {lexicon::kMsgDeletedTable,
     "LexiconDLL_*() : The symbols table given in argument has already been deleted: call refused, for "
     "safety."},
};

// Callers that bind at run time find a function by the string on the left, so renaming one breaks
// them without any compile error. AsProc also drops the signature: a caller casts the address back
// to the type it expects, and a changed parameter list goes unnoticed here. A function missing
// from the table cannot be found by name even if the header declares it. Both tables stand above
// gModule because objects in one file are initialised in the order they are written, and its
// constructor receives them.
const winapi::ExportEntry kExports[] = {
    {"LexiconDLL_Create", winapi::AsProc(LexiconDLL_Create)},
    {"LexiconDLL_Empty", winapi::AsProc(LexiconDLL_Empty)},
    {"LexiconDLL_Delete", winapi::AsProc(LexiconDLL_Delete)},
    {"LexiconDLL_Symbol_Exists", winapi::AsProc(LexiconDLL_Symbol_Exists)},
    {"LexiconDLL_Symbol_Inserts", winapi::AsProc(LexiconDLL_Symbol_Inserts)},
    {"LexiconDLL_Symbol_Deletes", winapi::AsProc(LexiconDLL_Symbol_Deletes)},
    {"LexiconDLL_Display", winapi::AsProc(LexiconDLL_Display)},
    {"LexiconDLL_Enumerate_Symbols", winapi::AsProc(LexiconDLL_Enumerate_Symbols)},
    {"LexiconDLL_Enumerate_Elements", winapi::AsProc(LexiconDLL_Enumerate_Elements)},
    {"LexiconDLL_Enumerate_Elements_Sorted", winapi::AsProc(LexiconDLL_Enumerate_Elements_Sorted)},
    {"LexiconDLL_hash_string", winapi::AsProc(LexiconDLL_hash_string)},
    {"LexiconDLL_hash_uppered_string", winapi::AsProc(LexiconDLL_hash_uppered_string)},
    {"LexiconDLL_HPJW", winapi::AsProc(LexiconDLL_HPJW)},
};

// Built at library load, before any function of the library can run.
gantry::LibraryModule gModule("symboltable", "TBL_SYMB", __FILE__, kStrings, std::size(kStrings), kExports,
                              std::size(kExports));

}  // namespace

namespace lexicon {

// gModule has internal linkage, so this is the way for the library's other files to reach it. It
// hands out a reference to the one instance: callers neither own it nor have to check for null.
gantry::LibraryModule& Module() {
    return gModule;
}

// Files a message under the library's module; sourceLine is passed in because a line number taken
// here would be the same for every error. It returns nothing, so the caller still has to report
// the failure through its own result. The ordering tree in chain_order.cpp does not call it: its
// functions tell a failed allocation by a null or false result alone, and filing an error is left
// to whoever called them.
void FileError(Message message, int sourceLine) {
    gModule.FileError(message, sourceLine, 1);
}

}  // namespace lexicon
