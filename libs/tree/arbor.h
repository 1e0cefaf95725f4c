// treekeeper: the tree manager of the SQL analysis chain.
//
// Syntax trees are made of nodes (a fixed number of sons) and lists (a
// doubly linked chain of list elements, one son each), with leaves owned by
// another module (the token kernel). Every element and every leaf begins
// with the same header: a kind byte, a father link and a creation-order link.
//
// All work goes through numbered tree handlers (0 to 19): a handler names
// the memory handler the elements come from, the alphabet of leaf letters of
// its trees and the three tables of leaf functions (delete, display, text
// write) bound by exported name.
//
// This header holds the element records, the constants and the callback
// types; the exported functions are declared in the headers included at the
// end.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/get_actions.h"
#include "gantry_export.h"
#include "winapi/module.h"
#include "winapi/window.h"

// ---------------------------------------------------------------------------
// Element kinds

// First byte of every node, list and leaf.
using SonKind = unsigned char;

constexpr SonKind NODE = 0;      // a Node
constexpr SonKind LIST = 1;      // a ListHead
constexpr SonKind KILLED = '*';  // an element already released
// Every other value is a leaf letter of the handler's alphabet.

// ---------------------------------------------------------------------------
// Special label values (labels are 32-bit signed)

// Label of a plain sequence node that has no kind of its own.
constexpr int32_t ABSTRACT = static_cast<int32_t>(0x80000001u);
// Matches any label (single-label searches).
constexpr int32_t ARBOR_ANY_LABEL = static_cast<int32_t>(0x80000002u);
// Ends a label array.
constexpr int32_t ARBOR_END_OF_LABELS = static_cast<int32_t>(0x80000003u);
// Result of ArborDLL_GetType for an element that has no label.
constexpr int32_t ARBOR_BAD_TYPE = static_cast<int32_t>(0x80000004u);

// Stands for a whole label array that matches any label (multiple-label
// searches take it in place of the array pointer).
inline const int32_t* const ARBOR_ANY_LABELS =
    reinterpret_cast<const int32_t*>(static_cast<uintptr_t>(0x80000002u));

// ---------------------------------------------------------------------------
// Tree elements. Widths are fixed: labels and flag words are 32-bit, every
// link is a pointer.

// The header shared by nodes, lists and leaves.
struct TreeElt {
    SonKind kind;
    void* father;  // element holding this one as a son (set by ArborDLL_BuildFathers)
    void* next;    // nodes and lists: next of the list of trees; leaves: leaf chain
};

struct Node {
    SonKind kind;  // NODE
    void* father;
    void* next;
    int32_t label;
    uint32_t sarg;     // SARG flags (see arbor_sarg.h)
    int32_t reserved;  // 0
    int32_t nSons;     // fixed at creation
    void** sons;       // nSons pointers (nullptr when nSons is 0); a son may be nullptr
};

struct ListElt {
    ListElt* next;
    ListElt* prev;
    void* son;  // any element or leaf, or nullptr
};

struct ListHead {
    SonKind kind;  // LIST
    void* father;
    void* next;
    int32_t label;
    uint32_t sarg;
    int32_t reserved;  // 0
    ListElt* first;    // nullptr in an empty list
    ListElt* last;
};

// The common view of a Node or a ListHead up to its SARG word.
struct NodeOrListElem {
    SonKind kind;
    void* father;
    void* next;
    int32_t label;
    uint32_t sarg;
};

// ---------------------------------------------------------------------------
// Handlers

constexpr int32_t ARBOR_MAX_HANDLERS = 20;
constexpr int32_t ARBOR_MAX_ALPHABET = 254;  // letters of an alphabet, at most

// ---------------------------------------------------------------------------
// Leaf functions (bound by exported name into a handler's tables)

// Releases the leaf: 1 on success, 0 on failure.
using ARBOR_DeleteFct = int (*)(void* leaf);
// Shows the leaf in the window; the result is not used.
using ARBOR_DisplayFct = void (*)(HWND window, void* leaf);
// Appends the leaf's text to the end of `text`. A writer should append
// through ArborDLL_TxtAppend (arbor_text.h), which keeps the writes of a
// bounded walk inside the caller's buffer.
using ARBOR_TxtWriteFct = void (*)(char* text, void* leaf);

// ---------------------------------------------------------------------------
// Pattern search

// Kinds of search (bit set).
constexpr uint32_t SEARCH_ON_NODES = 0x1;
constexpr uint32_t SEARCH_ON_LISTS = 0x2;
constexpr uint32_t SEARCH_ON_LEAVES = 0x4;
constexpr uint32_t BRK_AT_GOOD_NODE = 0x100;  // do not descend below a matching node
constexpr uint32_t BRK_AT_GOOD_LIST = 0x200;  // do not descend below a matching list

// Sub-alphabet that matches every leaf.
#define ARBOR_MATCH_ALL "MATCH_ALL"

// Statuses of the final callback call after a walk.
constexpr SonKind ARBOR_WALK_ERROR_VALUE = 252;  // the callback returned an illegal value
constexpr SonKind ARBOR_WALK_STOPPED = 253;      // the callback returned 0
constexpr SonKind ARBOR_WALK_FAILED = 254;       // the walk ended on an error (-1)
constexpr SonKind ARBOR_WALK_COMPLETED = 255;

// Called for each match (element, kind: NODE, LIST or the leaf letter):
// 1 goes on, 0 stops the walk, -1 reports an error. Called once more after
// the walk with nullptr and one of the statuses above.
using ARBOR_PatternCallback = int32_t (*)(void* element, SonKind kind);

// Stamp of a pattern block copied out by ArborDLL_GetCurrentPattern.
constexpr uint32_t ARBOR_PATTERN_STAMP = 22222;

// Pattern modes.
constexpr int32_t ARBOR_MODE_SINGLE = 0;
constexpr int32_t ARBOR_MODE_MULTIPLE = 1;
constexpr int32_t ARBOR_MODE_NTH_SINGLE = 2;
constexpr int32_t ARBOR_MODE_NTH_MULTIPLE = 3;

// The installed pattern of a handler, and the copies callers keep of it to
// run a nested search. A copy refers to the caller's label arrays: they must
// live until the copy has been put back.
struct ARBOR_PatternParms {
    uint32_t stamp;  // 0 in the handler, ARBOR_PATTERN_STAMP in a copy
    ARBOR_PatternCallback callback;
    int32_t mode;  // ARBOR_MODE_*
    uint32_t kind;
    int32_t nodeLabel;          // single modes
    const int32_t* nodeLabels;  // multiple modes (or ARBOR_ANY_LABELS)
    int32_t listLabel;          // single modes
    const int32_t* listLabels;  // multiple modes (or ARBOR_ANY_LABELS)
    char subAlphabet[256];      // empty when none or MATCH_ALL
    int32_t matchAll;           // 1 when the sub-alphabet was MATCH_ALL
    uint32_t countdown;         // Nth modes
};

// ---------------------------------------------------------------------------
// Text search

constexpr int32_t FIND_FIRST = 10;
constexpr int32_t FIND_NEXT = 11;
constexpr int32_t FIND_ALL = 12;  // negate a kind to search backwards

// Called for each match of a FIND_ALL search with the match's address in
// the user text and the user text; 1 goes on, anything else stops. Called
// once more after the last match with nullptr; -1 from that call makes the
// search return nullptr.
using ARBOR_FindAllCallback = int32_t (*)(char* match, char* userText);

// ---------------------------------------------------------------------------
// List iteration actions

// GET_STOP, GET_1ST and GET_NEXT come from common/get_actions.h.
constexpr int32_t GET_LAST = 3;
constexpr int32_t GET_PREV = 4;

// Result of ArborDLL_GetEltsDeltaDepth when the elements are not related.
constexpr uint32_t ARBOR_NOT_AN_ANCESTOR = 0xFFFF;

#include "tree/arbor_elements.h"
#include "tree/arbor_handlers.h"
#include "tree/arbor_navigation.h"
#include "tree/arbor_pattern.h"
#include "tree/arbor_sarg.h"
#include "tree/arbor_text.h"
