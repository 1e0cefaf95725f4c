// The start-up of treekeeper: its module (string table of its messages and
// export table of its functions), the filing of its messages and what it
// releases when it is unloaded.
#include <iterator>

#include "common/library_module.h"
#include "tree/arbor_internal.h"
#include "winapi/prompt.h"

namespace arbor {
namespace {

constexpr const char* kBadHandler =
    "The value passed to this function doesn't correspond to a valid number returned by "
    "ArborDLL_AllocTreeHandler().";
constexpr const char* kBadHandler1st =
    "The value passed as 1st argument to this function doesn't correspond to a valid number returned by "
    "ArborDLL_AllocTreeHandler().";
constexpr const char* kDiscarded =
    "Function has reached a discarded element (node, list or leaf): check integrity of your data structure !";
constexpr const char* kDiscardedNoDeletion =
    "Function has reached a discarded element (node, list or leaf): check integrity of your data structure ! "
    "For "
    "safety, deletion of element hasn't been made.";
constexpr const char* kDiscardedJumped =
    "Function has reached a discarded element (node, list or leaf): check integrity of your data structure ! "
    "For "
    "safety, restitution of element has been jumped.";
constexpr const char* kDiscardedIgnored =
    "Function has reached a discarded element (node, list or leaf): check integrity of your data structure ! "
    "This "
    "element have been ignored, for safety.";
constexpr const char* kCallbackLostAtMatch =
    "Can't call callback to inform it a pattern has been found: callback has been lost by a call to "
    "ArborDLL_FinishPatternSearch(...) not followed by a pattern restoration";
constexpr const char* kIsAmongElts =
    "A problem has occured while calling ArborDLL_IsAmongElts() in order to initialize the fast-matching "
    "algorithm, "
    "sorry.";
constexpr const char* kEltRelease =
    "A memory desallocation call failed for an element 'ListElt' of a linked list.";
constexpr const char* kHeadRelease =
    "A memory desallocation call failed for an element 'ListHead' of a linked list.";
constexpr const char* kNeedSubAlphabet =
    "A sub-alphabet (may be empty: (LPSTR)'' ) must be specified when kind of search contains item "
    "SEARCH_ON_LEAVES.";
constexpr const char* kNoSubAlphabet =
    "A sub-alphabet must not be specified when kind of search doesn't contain item SEARCH_ON_LEAVES.";
constexpr const char* kUnknownLetter =
    "Specified sub-alphabet contains an unknown kind of leaf: check for integrity with previous call to "
    "function "
    "ArborDLL_AllocTreeHandler(...).";
constexpr const char* kNoSearchBit =
    "Value specified for kind of search should contain at least one of items SEARCH_ON_NODES, "
    "SEARCH_ON_LISTS or "
    "SEARCH_ON_LEAVES.";
constexpr const char* kNoAlphabet = "Alphabet given is argument is NULL or contain no letters at all !";
constexpr const char* kNoMemory = "No enough RAM to allocate internal buffer, sorry.";

const winapi::StringEntry kMessages[] = {
    {kMsgAllocBadMemHandler, "The memory handler passed in argument doesn't correspond to an existing one."},
    {kMsgAllocDuplicateLetter, "Your string contain a duplicate character, which is forbidden !"},
    {kMsgAllocBadAlphabet,
     "NULL, empty string or string having more than 254 characters passed in argument !"},
    {kMsgAllocForbiddenLetter,
     "One can't use (SonKind)(0) nor (SonKind)(1) nor (SonKind)('*') as a letter of alphabet, and such a "
     "letter has "
     "been found in the alphabet passed to this function !"},
    {kMsgAllocNoMemory,
     "Can't allocate a structure used then to handle your requests of syntaxic tree management, sorry."},
    {kMsgAllocNoSlot,
     "All entries for contexts are already used: increase the value of define 'MAX_CONTEXTS' and recompile "
     "this DLL."},
    {kMsgFreeBadHandler, kBadHandler},
    {kMsgNodeNoMemory, "A memory allocation call failed while creating a node."},
    {kMsgNodeSonsNoMemory, "A memory allocation call failed while creating son(s) of a node."},
    {kMsgNodeSonsRelease, "A memory desallocation call failed for array of sons of a node."},
    {kMsgNodeRelease, "A memory desallocation call failed for a node structure."},
    {kMsgBindNoModule, "The handle of DLL in charge of leaves deletion/display should not be 0 !"},
    {kMsgBindNotFound,
     "One call to function 'GetProcAddress' returned NULL: check function names specified, and verify they "
     "are in an "
     "'EXPORT' section of the .DEF file of their host DLL !"},
    {kMsgDeleteBindNoAlphabet, kNoAlphabet},
    {kMsgDisplayBindNoAlphabet, kNoAlphabet},
    {kMsgBindNoNames,
     "The string containing list of function names used for leave deletion/display is 'NULL' or empty !"},
    {kMsgBindTooMany,
     "Too many function names (or pointers) specified in function list used for leaves deletion/display !"},
    {kMsgBindTooFew,
     "Too few function names (or pointers) specified in function list used for leaves deletion/display !"},
    {kMsgDeleteBindBadHandler, kBadHandler1st},
    {kMsgDisplayBindBadHandler, kBadHandler1st},
    {kMsgListHeadNoMemory, "A memory allocation call failed while creating a structure 'ListHead'."},
    {kMsgListEltNoMemory, "A memory allocation call failed while creating a structure 'ListElt'."},
    {kMsgDeleteListEltRelease, kEltRelease},
    {kMsgDeleteListHeadRelease, kHeadRelease},
    {kMsgNotSonsNotAList,
     "Attempt to remove like for a 'LIST' a structure of invalid signature (ie !=LIST)."},
    {kMsgNotSonsEltRelease, kEltRelease},
    {kMsgNotSonsHeadRelease, kHeadRelease},
    {kMsgDelListOfTreesBadKind,
     "Unknown value of signature for an element of syntaxic-tree (should be NODE or LIST): deletion of list "
     "is "
     "aborted !"},
    {kMsgResetBadHandler, kBadHandler},
    {kMsgGetListBadHandler, kBadHandler},
    {kMsgAppendBadLast,
     "Unknown value of signature for element of tree previously appended: appending of new element is "
     "impossible and "
     "cancelled !"},
    {kMsgAppendBadNew,
     "Unknown value of signature for element of tree to be appended: appending of new element is impossible "
     "and "
     "cancelled !"},
    {kMsgInstallBadHandler, kBadHandler},
    {kMsgInstallNoModule,
     "The handle of DLL containing callback function called when searched pattern is found should should not "
     "be 0 !"},
    {kMsgInstallNoCallbackName,
     "The string containing callback function name called when searched pattern is found is NULL !"},
    {kMsgInstallNotFound,
     "Call to function 'GetProcAddress' returned NULL: check callback name, and verify it is in an 'EXPORT' "
     "section "
     "of the .DEF file of its host DLL !"},
    {kMsgInstallNoSearchBit, kNoSearchBit},
    {kMsgInstallBadKind,
     "Value specified for kind of search contains a bad value, out of items SEARCH_ON_NODES, "
     "SEARCH_ON_LISTS, "
     "SEARCH_ON_LEAVES [and BRK_AT_GOOD_(NODE|LIST)] ."},
    {kMsgInstallNeedSubAlphabet, kNeedSubAlphabet},
    {kMsgInstallNoSubAlphabet, kNoSubAlphabet},
    {kMsgInstallUnknownLetter, kUnknownLetter},
    {kMsgExecBadHandler, kBadHandler},
    {kMsgExecNotInstalled,
     "One never should try to call this function before having previouly successfully called function "
     "ArborDLL_Install{Pattern|MultiplePatterns}Search(...)."},
    {kMsgExecIllegalResult,
     "(internal callback error) A value different out of set {-1,0,1} has been returned by tree iterator: "
     "check "
     "callback function returning values !"},
    {kMsgExecCallbackLost,
     "Can't call callback to inform it of end of tree stepping: callback has been lost by a call to "
     "ArborDLL_FinishPatternSearch(...) not followed by a pattern restoration !"},
    {kMsgExecLabelTable, kIsAmongElts},
    {kMsgClimbLabelTable, kIsAmongElts},
    {kMsgGetPatternBadHandler, kBadHandler},
    {kMsgReplaceBadHandler, kBadHandler},
    {kMsgReplaceBadBlock,
     "A NULL pointer has been passed in argument, or the given pattern structure is not a valid one whose "
     "contents "
     "has been filled by function ArborDLL_GetCurrentPattern()."},
    {kMsgFinishPatternBadHandler, kBadHandler},
    {kMsgWriteBindBadHandler, kBadHandler1st},
    {kMsgWriteBindNoModule,
     "The handle of DLL in charge of leaves deletion/display should should not be 0 !"},
    {kMsgWriteBindNoAlphabet, kNoAlphabet},
    {kMsgWriteBindNoNames,
     "The string containing list of function names used for leave contents writing is 'NULL' or empty !"},
    {kMsgWriteBindNotFound,
     "One call to function 'GetProcAddress' returned NULL: check function names specified, and verify they "
     "are in an "
     "'EXPORT' section of the .DEF file of their host DLL."},
    {kMsgWriteBindTooMany,
     "Too many function names (or pointers) specified in function list used for leaves contents writing."},
    {kMsgWriteBindTooFew,
     "Too few function names (or pointers) specified in function list used for leaves contents writing."},
    {kMsgFinishSearchBadHandler, kBadHandler},
    {kMsgFindBadHandler, kBadHandler1st},
    {kMsgFindNullArgument,
     "NULL has been passed as root for sub-tree, or as address to be assigned to the working area."},
    {kMsgFindBadKind, "Kind of search should be one of values: FIND_FIRST, FIND_NEXT, or FIND_ALL."},
    {kMsgFindDirectionChanged,
     "Can't change of searching direction between consecutive calls of this function with FIND_FIRST/NEXT "
     "and/or "
     "FIND_NEXT/NEXT."},
    {kMsgFindAllNeedsCallback,
     "Must specify a valid value for callback DLL instance handle, and a string containing callback name "
     "when kind "
     "of search is set to 'FIND_ALL' !"},
    {kMsgFindCallbackNotFound,
     "One call to function 'GetProcAddress' returned NULL: check function names specified, and verify they "
     "are in an "
     "'EXPORT' section of the .DEF file of their host DLL."},
    {kMsgFindNextFirst,
     "Should call this function with 'FIND_FIRST' before calling it with 'FIND_NEXT' as kind of search."},
    {kMsgFindNoCallbackAllowed,
     "Must not specify a valid value for callback DLL instance handle, nor a string containing callback name "
     "when "
     "kind of search is set to 'FIND_FIRST' or 'FIND_NEXT' !"},
    {kMsgFindRootChanged,
     "Root sub-tree pointer should not varies from one call to another when kind of search is set to "
     "'FIND_NEXT' !"},
    {kMsgFindUserArea,
     "Can't allocate or lock a memory area returned to user in which text is built: check whether some other "
     "running "
     "application can desallocate 64K of memory..."},
    {kMsgFindWorkArea,
     "Can't allocate or lock a memory area used for internal operations: check whether some other running "
     "application can desallocate 64K of memory..."},
    {kMsgFindErrorsWhileWriting,
     "Count of number of errors belonging to the current task has changed while building text issued from "
     "sub-tree: "
     "search of pattern can't be attempted, sorry."},
    {kMsgFindComment,
     "An head of comment '/*', or a comment terminator '*/', has been found in built text: search of pattern "
     "can't "
     "be attempted, sorry."},
    {kMsgFindPairedLists,
     "Both aborting headers list and aborting footer list must be different of NULL when flag "
     "'nAbortingPaired' is "
     "set to 1."},
    {kMsgFindEmptyPattern, "Search of a NULL or empty ('') pattern is forbidden."},
    {kMsgFindPatternTooLong,
     "The given searched pattern is too long (should not exeed 255 characters): search of this latter "
     "pattern can't "
     "be attempted, sorry."},
    {kMsgFindPairedCounts,
     "When flag 'nAbortingPaired' is set to 1, lists of aborting header(s) and footer(s) must have the same "
     "number of "
     "elements (separated by '\\n'), which is not the case."},
    {kMsgFindNewlineInPattern,
     "Function detects presence of a forbidden character '\\n' in searched pattern: search of pattern can't "
     "be "
     "attempted, sorry."},
    {kMsgFindBadMap, "Invalid map given in argument."},
    {kMsgLeafNullArgument,
     "No NULL argument is allowed for tree root, nor text buffer, nor 1st character position."},
    {kMsgLeafWorkArea,
     "Can't allocate memory for a garbage working area, used for text restitution (big enough to store whole "
     "text: "
     "64Ko was the requested size), sorry !"},
    {kMsgLeafPointerBefore,
     "Arguments error: position of 1st character of searched string is before position of the 1st character "
     "of text "
     "supposed to contain it !"},
    {kMsgLeafBadHandler, kBadHandler},
    {kMsgLeafTextDiffers,
     "An internal check has detected that text in which search of leaf is made doesn't correspond to the "
     "same one "
     "which could be obtained by text restitution of the given root tree !"},
    {kMsgMatchLostLeaf, kCallbackLostAtMatch},
    {kMsgMatchLostNode, kCallbackLostAtMatch},
    {kMsgMatchLostList, kCallbackLostAtMatch},
    {kMsgFirstOfListNull,
     "NULL is not to be given nor for List-Head nor for List-Element to be put as linked list 1st element."},
    {kMsgNthLeafBadIndex, "Index of searched leaf must be greater or equal to 1L."},
    {kMsgFindEltNoSearchBit, kNoSearchBit},
    {kMsgFindEltBadKind,
     "Value specified for kind of search contains a bad value, out of items SEARCH_ON_NODES, "
     "SEARCH_ON_LISTS, "
     "SEARCH_ON_LEAVES."},
    {kMsgFindEltNeedSubAlphabet, kNeedSubAlphabet},
    {kMsgFindEltNoSubAlphabet, kNoSubAlphabet},
    {kMsgFindEltUnknownLetter, kUnknownLetter},
    {kMsgDetachEltRelease,
     "A problem has occured when freeing the 'ListElt' stucture host of the removed element from list."},
    {kMsgDetachSonRelease,
     "A problem has occured when freeing the 'ListElt' stucture to be removed from list."},
    {kMsgUndoNotAList,
     "Attempt to execute an 'undo' of insertion of a list element on an object which is not a ListHead: "
     "operation "
     "cancelled, for safety."},
    {kMsgUndoEmptyList,
     "Attempt to execute an 'undo' of insertion of a list element on an empty list: list is left unchanged."},
    {kMsgWalkKilledSingle, kDiscarded},
    {kMsgWalkKilledMultiple, kDiscarded},
    {kMsgDisplayKilledNode, kDiscarded},
    {kMsgDisplayKilledList, kDiscarded},
    {kMsgDeleteKilledNode, kDiscardedNoDeletion},
    {kMsgDeleteKilledList, kDiscardedNoDeletion},
    {kMsgDelListOfTreesKilled, kDiscardedNoDeletion},
    {kMsgAppendKilledLast,
     "Signature of element of tree previously appended is KILLED: appending of new element is impossible and "
     "cancelled, for safety !"},
    {kMsgAppendKilledNew,
     "Attempt to append an element of signature 'KILLED' to current list of trees: check integrity of your "
     "data "
     "structure ! For safety, appending of element hasn't been made."},
    {kMsgWriteKilledRoot, kDiscardedJumped},
    {kMsgWriteKilledInNode, kDiscardedJumped},
    {kMsgWriteKilledInList, kDiscardedJumped},
    {kMsgFathersKilledRoot,
     "Function has reached a discarded element (node, list or leaf): check integrity of your data structure "
     "! No "
     "fathers were built for son(s) of this element."},
    {kMsgFathersKilledSon,
     "Function has reached a discarded element (node, list or leaf): check integrity of your data structure "
     "! A "
     "father for this element hasn't been set by function."},
    {kMsgLeafAtOffsetKilled,
     "Function has reached a discarded element (node, list or leaf): check integrity of your data structure "
     "! For "
     "safety, restitution of element in string has been jumped."},
    {kMsgFirstLeafKilled, kDiscardedIgnored},
    {kMsgNthLeafKilled, kDiscardedIgnored},
    {kMsgFindEltKilled, kDiscardedIgnored},
    {kMsgFindEltKilledInNode, kDiscardedIgnored},
    {kMsgFindEltKilledInList, kDiscardedIgnored},
    {kMsgIterateKilled,
     "Function has reached a discarded element (node, list or leaf): check integrity of your data structure "
     "! "
     "Iterator has returned NULL, for safety."},
    {kMsgTypeKilled,
     "Argument given to function points on a discarded element: check integrity of your data structure !"},
    {kMsgDepthKilled, kDiscardedIgnored},
    {kMsgLastLeafKilled, kDiscardedIgnored},
    {kMsgIterateNotAList,
     "Attempt to iterate as a 'LIST' the contents of a stucture of invalid signature (ie !=LIST). Iterator "
     "has "
     "returned NULL, for safety."},
    {kMsgIterateNextFirst,
     "One should pass 'GET_NEXT' only after having previously passed 'GET_1ST', 'GET_NEXT', 'GET_LAST' or "
     "'GET_PREV' !"},
    {kMsgIteratePrevFirst,
     "One should pass 'GET_PREV' only after having previously passed 'GET_1ST', 'GET_NEXT', 'GET_LAST' or "
     "'GET_PREV' !"},
    {kMsgIterateListChanged,
     "Pointer on list-head varies between this call and previous call: this is illegal (use GET_STOP to "
     "declare a "
     "break during a list iteration before calling this function again) !"},
    {kMsgIterateBadAction,
     "Argument passed to iterator should be one of values: GET_1ST, GET_LAST, GET_NEXT, GET_PREV or GET_STOP "
     "!"},
    {kMsgTypeNull,
     "No NULL argument is allowed as tree-element for which the type is wanted (should be a NODE or a LIST "
     "only)."},
    {kMsgTypeLeaf,
     "A pointer to a leaf has been given in argument: this is illegal since only either a NODE or a LIST "
     "possess "
     "such kind of 'type' field."},
    {kMsgQueueNoMemory, kNoMemory},
    {kMsgQueueRelease, "A problem has occured while freeing internal buffer memory, sorry."},
    {kMsgNestingTooDeep, "Too many nested levels for syntax-tree searchings, sorry."},
    {kMsgNestingNoPattern,
     "Unable to obtain previoulsy installed pattern. Check you're not using several TX products with "
     "different "
     "versions at the same time !"},
    {kMsgTsqlTreeNotSet,
     "This function should be called only after having already called function NucleusDLL_Init() "
     "successfully !"},
    {kMsgFindBadLength,
     "Incorrect value was given for length of syntaxic-tree's text after packed rewriting, sorry !"},
    {kMsgCreateBadHandler, kBadHandler},
    {kMsgDeleteBadHandler, kBadHandler},
    {kMsgListOfTreesBadHandler, kBadHandler},
    {kMsgDisplayBadHandler, kBadHandler},
    {kMsgWriteBadHandler, kBadHandler},
    {kMsgListEditBadHandler, kBadHandler},
    {kMsgFindEltBadHandler, kBadHandler},
    {kMsgBindAlphabetTooLong, "Alphabet given in argument contains more than 254 letters !"},
    {kMsgNoDeleteFunction,
     "No function for leaves deletion has been specified for the kind of a leaf met: this leaf hasn't been "
     "deleted."},
    {kMsgNoWriteFunction,
     "No function for leaves contents writing has been specified for the kind of a leaf met: restitution of "
     "this "
     "leaf has been jumped."},
    {kMsgWalkNoMemory, kNoMemory},
    {kMsgTextTooLong,
     "The text issued from sub-tree doesn't fit in the given buffer: restitution has been stopped, for "
     "safety."},
    {kMsgNotInList,
     "The given list element doesn't belong to the given list: operation cancelled, for safety."},
    {kMsgInstallSubAlphabetTooLong,
     "Specified sub-alphabet is longer than 255 characters: pattern search can't be installed."},
    {kMsgNotAList,
     "Attempt to handle like a 'LIST' a structure of invalid signature (ie !=LIST): operation cancelled, for "
     "safety."},
    {kMsgListLoops,
     "The chain of elements of a list loops back on itself: check integrity of your data structure ! "
     "Operation cancelled, for safety."},
};

const winapi::ExportEntry kExports[] = {
    {"ArborDLL_AllocTreeHandler", winapi::AsProc(ArborDLL_AllocTreeHandler)},
    {"ArborDLL_GoodTreeHandlerNo", winapi::AsProc(ArborDLL_GoodTreeHandlerNo)},
    {"ArborDLL_FreeTreeHandler", winapi::AsProc(ArborDLL_FreeTreeHandler)},
    {"ArborDLL_SetTsqlTreeId", winapi::AsProc(ArborDLL_SetTsqlTreeId)},
    {"ArborDLL_GetTsqlTreeId", winapi::AsProc(ArborDLL_GetTsqlTreeId)},
    {"ArborDLL_FctsForDelete", winapi::AsProc(ArborDLL_FctsForDelete)},
    {"ArborDLL_FctsForDisplay", winapi::AsProc(ArborDLL_FctsForDisplay)},
    {"ArborDLL_FctsForTxtWrite", winapi::AsProc(ArborDLL_FctsForTxtWrite)},
    {"ArborDLL_GetType", winapi::AsProc(ArborDLL_GetType)},
    {"ArborDLL_SetFctPtrs", winapi::AsProc(ArborDLL_SetFctPtrs)},
    {"ArborDLL_CreateNode", winapi::AsProc(ArborDLL_CreateNode)},
    {"ArborDLL_CreateList", winapi::AsProc(ArborDLL_CreateList)},
    {"ArborDLL_UndoCreateList", winapi::AsProc(ArborDLL_UndoCreateList)},
    {"ArborDLL_DeleteTree", winapi::AsProc(ArborDLL_DeleteTree)},
    {"ArborDLL_DeleteList", winapi::AsProc(ArborDLL_DeleteList)},
    {"ArborDLL_DeleteListNotSons", winapi::AsProc(ArborDLL_DeleteListNotSons)},
    {"ArborDLL_ResetListOfTrees", winapi::AsProc(ArborDLL_ResetListOfTrees)},
    {"ArborDLL_GetListOfTrees", winapi::AsProc(ArborDLL_GetListOfTrees)},
    {"ArborDLL_DelListOfTrees", winapi::AsProc(ArborDLL_DelListOfTrees)},
    {"ArborDLL_CountListSons", winapi::AsProc(ArborDLL_CountListSons)},
    {"ArborDLL_CountListSonsByKind", winapi::AsProc(ArborDLL_CountListSonsByKind)},
    {"ArborDLL_GetListLength", winapi::AsProc(ArborDLL_GetListLength)},
    {"ArborDLL_DisplaySons", winapi::AsProc(ArborDLL_DisplaySons)},
    {"ArborDLL_DisplayList", winapi::AsProc(ArborDLL_DisplayList)},
    {"ArborDLL_InstallPatternSearch", winapi::AsProc(ArborDLL_InstallPatternSearch)},
    {"ArborDLL_InstallMultiplePatternsSearch", winapi::AsProc(ArborDLL_InstallMultiplePatternsSearch)},
    {"ArborDLL_InstallNthPatternSearch", winapi::AsProc(ArborDLL_InstallNthPatternSearch)},
    {"ArborDLL_InstallNthMultiplePatternsSearch", winapi::AsProc(ArborDLL_InstallNthMultiplePatternsSearch)},
    {"ArborDLL_ExecuteSearchings", winapi::AsProc(ArborDLL_ExecuteSearchings)},
    {"ArborDLL_FinishPatternSearch", winapi::AsProc(ArborDLL_FinishPatternSearch)},
    {"ArborDLL_GetCurrentPattern", winapi::AsProc(ArborDLL_GetCurrentPattern)},
    {"ArborDLL_ReplacePattern", winapi::AsProc(ArborDLL_ReplacePattern)},
    {"ArborDLL_GenericExecSearchingMultiple", winapi::AsProc(ArborDLL_GenericExecSearchingMultiple)},
    {"ArborDLL_TxtAppend", winapi::AsProc(ArborDLL_TxtAppend)},
    {"ArborDLL_TxtRoom", winapi::AsProc(ArborDLL_TxtRoom)},
    {"ArborDLL_StrWriteTree", winapi::AsProc(ArborDLL_StrWriteTree)},
    {"ArborDLL_StrWriteSons", winapi::AsProc(ArborDLL_StrWriteSons)},
    {"ArborDLL_StrWriteList", winapi::AsProc(ArborDLL_StrWriteList)},
    {"ArborDLL_StrWriteTreeStructure", winapi::AsProc(ArborDLL_StrWriteTreeStructure)},
    {"ArborDLL_StrWriteTreeMixed", winapi::AsProc(ArborDLL_StrWriteTreeMixed)},
    {"ArborDLL_StrWriteTreeBounded", winapi::AsProc(ArborDLL_StrWriteTreeBounded)},
    {"ArborDLL_StrWriteTreeStructureBounded", winapi::AsProc(ArborDLL_StrWriteTreeStructureBounded)},
    {"ArborDLL_StrWriteTreeMixedBounded", winapi::AsProc(ArborDLL_StrWriteTreeMixedBounded)},
    {"ArborDLL_StrWriteTreeLength", winapi::AsProc(ArborDLL_StrWriteTreeLength)},
    {"ArborDLL_StrWriteTreeStructureLength", winapi::AsProc(ArborDLL_StrWriteTreeStructureLength)},
    {"ArborDLL_StrWriteTreeMixedLength", winapi::AsProc(ArborDLL_StrWriteTreeMixedLength)},
    {"ArborDLL_FindTsqlString", winapi::AsProc(ArborDLL_FindTsqlString)},
    {"ArborDLL_FinishTsqlStringSearch", winapi::AsProc(ArborDLL_FinishTsqlStringSearch)},
    {"ArborDLL_LeafFromTxtPtr", winapi::AsProc(ArborDLL_LeafFromTxtPtr)},
    {"ArborDLL_BuildFathers", winapi::AsProc(ArborDLL_BuildFathers)},
    {"ArborDLL_ClimbUpToDesiredKind", winapi::AsProc(ArborDLL_ClimbUpToDesiredKind)},
    {"ArborDLL_ClimbUpToLabeledElt", winapi::AsProc(ArborDLL_ClimbUpToLabeledElt)},
    {"ArborDLL_ClimbUpSoLongLabelMatch", winapi::AsProc(ArborDLL_ClimbUpSoLongLabelMatch)},
    {"ArborDLL_ClimbUpToLabeledEltMultiple", winapi::AsProc(ArborDLL_ClimbUpToLabeledEltMultiple)},
    {"ArborDLL_Find1stLeaf", winapi::AsProc(ArborDLL_Find1stLeaf)},
    {"ArborDLL_FindNthLeaf", winapi::AsProc(ArborDLL_FindNthLeaf)},
    {"ArborDLL_FindLastLeaf", winapi::AsProc(ArborDLL_FindLastLeaf)},
    {"ArborDLL_IterateListSons", winapi::AsProc(ArborDLL_IterateListSons)},
    {"ArborDLL_SetEltAs1stOfList", winapi::AsProc(ArborDLL_SetEltAs1stOfList)},
    {"ArborDLL_InsertInList", winapi::AsProc(ArborDLL_InsertInList)},
    {"ArborDLL_DetachSonFromList", winapi::AsProc(ArborDLL_DetachSonFromList)},
    {"ArborDLL_DetachListEltFromList", winapi::AsProc(ArborDLL_DetachListEltFromList)},
    {"ArborDLL_FindEltBySonPtr", winapi::AsProc(ArborDLL_FindEltBySonPtr)},
    {"ArborDLL_Find1stMatchingElt", winapi::AsProc(ArborDLL_Find1stMatchingElt)},
    {"ArborDLL_Find1stMatchingEltWidthwise", winapi::AsProc(ArborDLL_Find1stMatchingEltWidthwise)},
    {"ArborDLL_GetTreeMaxDepth", winapi::AsProc(ArborDLL_GetTreeMaxDepth)},
    {"ArborDLL_CountLeaves", winapi::AsProc(ArborDLL_CountLeaves)},
    {"ArborDLL_GetEltsDeltaDepth", winapi::AsProc(ArborDLL_GetEltsDeltaDepth)},
    {"SARG_Set", winapi::AsProc(SARG_Set)},
    {"SARG_Get", winapi::AsProc(SARG_Get)},
    {"SARG_SetAsCste", winapi::AsProc(SARG_SetAsCste)},
    {"SARG_SetAsCol", winapi::AsProc(SARG_SetAsCol)},
    {"SARG_SetAsOpe", winapi::AsProc(SARG_SetAsOpe)},
    {"SARG_SetAsJoin", winapi::AsProc(SARG_SetAsJoin)},
    {"SARG_SetAsOuterJoin", winapi::AsProc(SARG_SetAsOuterJoin)},
    {"SARG_GetIfCste", winapi::AsProc(SARG_GetIfCste)},
    {"SARG_GetIfCol", winapi::AsProc(SARG_GetIfCol)},
    {"SARG_GetIfOpe", winapi::AsProc(SARG_GetIfOpe)},
    {"SARG_GetIfJoin", winapi::AsProc(SARG_GetIfJoin)},
    {"SARG_GetIfOuterJoin", winapi::AsProc(SARG_GetIfOuterJoin)},
    {"SARG_SetAsSarg", winapi::AsProc(SARG_SetAsSarg)},
    {"SARG_GetIfSarg", winapi::AsProc(SARG_GetIfSarg)},
    {"SARG_Show", winapi::AsProc(SARG_Show)},
};

constexpr const char* kModuleKey = "ARBOR";

gantry::LibraryModule g_module("treekeeper", kModuleKey, __FILE__, kMessages, std::size(kMessages), kExports,
                               std::size(kExports));

// Releases what the library keeps between calls when it is unloaded.
struct Unload {
    ~Unload() { ArborDLL_Find1stMatchingEltWidthwise(-1, 0, 0, 0, nullptr, nullptr); }
};
Unload g_unload;

}  // namespace

void File(int number, int line) {
    g_module.FileError(number, line, 1);
}

void Box(const char* text, const char* caption, unsigned int style) {
    MessageBoxA(nullptr, text, caption, style);
}

const char* ModuleKey() {
    return kModuleKey;
}

}  // namespace arbor
