// The tokenkernel library's module: its start-up (marker, registration with
// errorhub and with the module registry), its string table and the table of
// its exported functions. The tree manager binds the leaf functions by name
// in this export table, so every function it is handed a name of is here.

#include <iterator>

#include "common/library_module.h"
#include "kernel/kernel_module.h"

namespace {

using namespace nucleus;

const winapi::StringEntry kStrings[] = {
    {kMsgAllocComment,
     "NucleusDLL_Alloc_Comment(): A memory allocation call failed while creating a structure 'Comment'."},
    {kMsgAllocCommentText,
     "NucleusDLL_Alloc_Comment(): A memory allocation call failed while attempting to allocate space to "
     "receive a copy of argument string."},
    {kMsgAllocSglId,
     "NucleusDLL_Alloc_SglId(): A memory allocation call failed while attempting to create a structure "
     "'SglId'."},
    {kMsgAllocKeyword,
     "NucleusDLL_Alloc_Keyword(): A memory allocation call failed while attempting to create a structure "
     "'Keyword'."},
    {kMsgAllocCst,
     "NucleusDLL_Alloc_Cst(): A memory allocation call failed while attempting to create a structure 'Cst'."},
    {kMsgAllocCstText,
     "NucleusDLL_Alloc_Cst(): A memory allocation call failed while attempting to allocate space to receive "
     "a copy of argument string 'szCst'."},
    {kMsgAllocSglCh,
     "NucleusDLL_Alloc_SglCh(): A memory allocation call failed while attempting to create a structure "
     "'SglCh'."},
    {kMsgFreeCommentText,
     "CommentList_Delete(): A memory desallocation call failed while removing text 'lpComTxt' of an element "
     "of a linked-list of comments."},
    {kMsgFreeComment,
     "CommentList_Delete(): A memory desallocation call failed while removing a 'Comment' structure (element "
     "of a linked-list of comments)."},
    {kMsgFreeSglId,
     "NucleusDLL_Delete_SglId(): A memory desallocation call failed while removing a structure 'SglId'."},
    {kMsgFreeKeyword,
     "NucleusDLL_Delete_Keyword(): A memory desallocation call failed while removing a 'Keyword' structure."},
    {kMsgFreeCstText,
     "NucleusDLL_Delete_Cst(): A memory desallocation call failed while removing duplicated text 'szCst' of "
     "a 'Cst' structure."},
    {kMsgFreeCst,
     "NucleusDLL_Delete_Cst(): A memory desallocation call failed while removing a structure 'Cst'."},
    {kMsgFreeSglCh,
     "NucleusDLL_Delete_SglCh(): A memory desallocation call failed for while removing a structure 'SglCh'."},
    {kMsgUnknownKeyword,
     "NucleusDLL_Code_2_Keyword(): Unknown code for keyword: it has been replaced by '?\?\?' in text !"},
    {kMsgInitAllocHandler, "NucleusDLL_Init(): A call to 'ArborDLL_AllocTreeHandler(...)' has failed."},
    {kMsgInitDisplay, "NucleusDLL_Init(): A call to 'ArborDLL_FctsForDisplay(...)' has failed."},
    {kMsgInitDelete, "NucleusDLL_Init(): A call to 'ArborDLL_FctsForDelete(...)' has failed."},
    {kMsgInitTxtWrite, "NucleusDLL_Init(): A call to 'ArborDLL_FctsForTxtWrite(...)' has failed."},
    {kMsgUnknownLeafInList,
     "NucleusDLL_DelListOfLeaves(): Unknown value of signature for a leaf : deletion of list is aborted !"},
    {kMsgRowColUnknownLeaf,
     "NucleusDLL_RowColFromTxtPtr(): The returned leaf by call to ArborDLL_LeafFromTxtPtr(...) has an "
     "unknown signature !"},
    {kMsgTextNullOutput,
     "NucleusDLL_Tree_2_Text(): A NULL pointer has been given as text collector string !"},
    {kMsgTextInstall,
     "NucleusDLL_Tree_2_Text(): The call to 'ArborDLL_FctsForTxtWrite(...)' in order to install specific "
     "functions for tokens restitution has failed ! Tree handler may be damaged..."},
    {kMsgTextRestore,
     "NucleusDLL_Tree_2_Text(): The call to 'ArborDLL_FctsForTxtWrite(...)' in order to restore default "
     "functions for tokens restitution has failed ! Tree handler may be damaged..."},
    {kMsgLengthInstall,
     "NucleusDLL_Tree_2_Length(): The call to 'ArborDLL_FctsForTxtWrite(...)' in order to install specific "
     "functions for tokens restitution has failed ! Tree handler may be damaged..."},
    {kMsgLengthRestore,
     "NucleusDLL_Tree_2_Length(): The call to 'ArborDLL_FctsForTxtWrite(...)' in order to restore default "
     "functions for tokens restitution has failed ! Tree handler may be damaged..."},
    {kMsgAppendUnknownLeaf,
     "NucleusDLL_Append_Token(): The signature of leaf passed to this function is unknown (should be in set "
     "{ 'I','K','C','X',reserved:'@' })"},
    {kMsgAlreadyKilled,
     "NucleusDLL_Delete_{Keyword|Cst|SglCh|SglId}(): Warning ! - The leaf to be deleted has already been "
     "deleted before : check memory free algorithm (signature set to KILLED)"},
    {kMsgKilledLeaf,
     "NucleusDLL_GetLeaf{1st|Last}CharPos(): The signature of the leaf passed in argument corresponds to a "
     "killed leaf."},
    {kMsgIncorrectCode,
     "NucleusDLL_FetchToken(): Incorrect code met for a character: check #defines in grammar-files "
     "header..."},
    {kMsgFetchInterrupted, "NucleusDLL_FetchToken(): Lexing loop interrupted because of an error..."},
    {kMsgPackedInstall,
     "NucleusDLL_Tree_2_PackedLength(): The call to 'ArborDLL_FctsForTxtWrite(...)' in order to install "
     "specific functions for tokens restitution has failed ! Tree handler may be damaged..."},
    {kMsgPackedRestore,
     "NucleusDLL_Tree_2_PackedLength(): The call to 'ArborDLL_FctsForTxtWrite(...)' in order to restore "
     "default functions for tokens restitution has failed ! Tree handler may be damaged..."},
    {kMsgNoLexer,
     "NucleusDLL_FetchToken(): No lexer is loaded for the current dialect (or it lacks an operation): the "
     "text cannot be read."},
};

#define NUCLEUS_EXPORT(name) \
    { #name, winapi::AsProc(name) }

const winapi::ExportEntry kExports[] = {
    // Configuration, fetching and the parser-jump queue.
    NUCLEUS_EXPORT(NucleusDLL_Init),
    NUCLEUS_EXPORT(NucleusDLL_FetchTokenInit),
    NUCLEUS_EXPORT(NucleusDLL_FetchToken),
    NUCLEUS_EXPORT(NucleusDLL_Get_yylval_ptr),
    NUCLEUS_EXPORT(NucleusDLL_HandleParserErrors),
    NUCLEUS_EXPORT(NucleusDLL_AddParserJump),
    NUCLEUS_EXPORT(NucleusDLL_GetParserJump),
    NUCLEUS_EXPORT(NucleusDLL_CleanParserJumps),
    NUCLEUS_EXPORT(NucleusDLL_GetLexerError),
    NUCLEUS_EXPORT(NucleusDLL_GetLexiconError),
    NUCLEUS_EXPORT(NucleusDLL_GetTokensCount),
    NUCLEUS_EXPORT(NucleusDLL_GetCommentList),
    NUCLEUS_EXPORT(NucleusDLL_GetListOfLeaves),
    NUCLEUS_EXPORT(NucleusDLL_DelListOfLeaves),
    NUCLEUS_EXPORT(NucleusDLL_GetDLLinstance),
    NUCLEUS_EXPORT(NucleusDLL_DisplayTree),
    // Leaves and the keyword table.
    NUCLEUS_EXPORT(NucleusDLL_Alloc_Keyword),
    NUCLEUS_EXPORT(NucleusDLL_Alloc_SglCh),
    NUCLEUS_EXPORT(NucleusDLL_Alloc_SglId),
    NUCLEUS_EXPORT(NucleusDLL_Alloc_Cst),
    NUCLEUS_EXPORT(NucleusDLL_Alloc_Comment),
    NUCLEUS_EXPORT(NucleusDLL_Code_2_Keyword),
    // Leaf functions bound by name, the echo and the comment lists.
    NUCLEUS_EXPORT(NucleusDLL_Display_SglId),
    NUCLEUS_EXPORT(NucleusDLL_Display_Keyword),
    NUCLEUS_EXPORT(NucleusDLL_Display_Cst),
    NUCLEUS_EXPORT(NucleusDLL_Display_SglCh),
    NUCLEUS_EXPORT(NucleusDLL_Delete_SglId),
    NUCLEUS_EXPORT(NucleusDLL_Delete_Keyword),
    NUCLEUS_EXPORT(NucleusDLL_Delete_Cst),
    NUCLEUS_EXPORT(NucleusDLL_Delete_SglCh),
    NUCLEUS_EXPORT(NucleusDLL_Append_SglId),
    NUCLEUS_EXPORT(NucleusDLL_Append_Keyword),
    NUCLEUS_EXPORT(NucleusDLL_Append_Cst),
    NUCLEUS_EXPORT(NucleusDLL_Append_SglCh),
    NUCLEUS_EXPORT(NucleusDLL_AppendLength_SglId),
    NUCLEUS_EXPORT(NucleusDLL_AppendLength_Keyword),
    NUCLEUS_EXPORT(NucleusDLL_AppendLength_Cst),
    NUCLEUS_EXPORT(NucleusDLL_AppendLength_SglCh),
    NUCLEUS_EXPORT(NucleusDLL_DisplayToken),
    NUCLEUS_EXPORT(NucleusDLL_DisplayComments),
    NUCLEUS_EXPORT(NucleusDLL_DelCommentList),
    // Restitution, mapping and positions.
    NUCLEUS_EXPORT(NucleusDLL_Append_Token),
    NUCLEUS_EXPORT(NucleusDLL_Append_Length),
    NUCLEUS_EXPORT(NucleusDLL_GetAppendedLength),
    NUCLEUS_EXPORT(NucleusDLL_SetMappingEnv),
    NUCLEUS_EXPORT(NucleusDLL_Tree_2_Text),
    NUCLEUS_EXPORT(NucleusDLL_Tree_2_Length),
    NUCLEUS_EXPORT(NucleusDLL_Tree_2_PackedLength),
    NUCLEUS_EXPORT(NucleusDLL_GetLeaf1stCharPos),
    NUCLEUS_EXPORT(NucleusDLL_GetLeafLastCharPos),
    NUCLEUS_EXPORT(NucleusDLL_RowColFromTxtPtr),
    NUCLEUS_EXPORT(NucleusDLL_GetPosForKeyword),
    NUCLEUS_EXPORT(NucleusDLL_GetPosForSglCh),
};

// Built at library load, before any function of the library can run.
gantry::LibraryModule gModule("tokenkernel", "NUCLEUS", __FILE__, kStrings, std::size(kStrings), kExports,
                              std::size(kExports));

}  // namespace

namespace nucleus {

void File(Message message, int sourceLine) {
    gModule.FileError(message, sourceLine, 1);
}

HINSTANCE Instance() {
    return gModule.Instance();
}

}  // namespace nucleus
