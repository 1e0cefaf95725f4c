// tokenkernel: the bridge between the dialect lexers and the grammars.
//
// Each token the analysis keeps becomes a leaf: a small record that holds
// what the token was and where it stood, and that hangs in a syntax tree of
// the tree manager beside its nodes and lists (every leaf begins with the
// tree manager's element header). Comments become comment records that hang
// on the leaf of the token that follows them. Identifiers are recorded in
// the analysis's symbol table, and the leaf points to the table's element.
//
// All state is process-wide and single-threaded: one analysis at a time.
// Failures are filed with errorhub under the module key NUCLEUS (severity 1)
// and reported through the return values.
//
// This header holds the records and constants; the exported functions are
// declared in the headers included at the end.
#pragma once

#include <cstdint>
#include <type_traits>

#include "gantry_export.h"
#include "lexers/token_codes.h"
#include "symtab/lexicon.h"
#include "tree/arbor.h"
#include "winapi/module.h"
#include "winapi/window.h"

// ---------------------------------------------------------------------------
// Leaf kinds: the first byte of every leaf (KILLED once it has been freed).

constexpr SonKind LEAF_SGLID = 'I';
constexpr SonKind LEAF_KEYWORD = 'K';
constexpr SonKind LEAF_CST = 'C';
constexpr SonKind LEAF_SGLCH = 'X';
// A caller-built record laid out like a Keyword whose only used field is
// the comment pointer of its position: the restitution writes its comments
// (the comments after a text's last token). The kernel never allocates one.
constexpr SonKind COMMENT_PSEUDO_LEAF = '%';

// The leaf alphabet of the kernel's tree handlers, letters in this order.
#define NUCLEUS_LEAF_ALPHABET "IKCX"

// The byte the grammars write into the mark word of an SglId or SglCh leaf
// used as a column name (or the star of a select list).
constexpr char LEAF_COLUMN_MARK = 'C';

// Dialect values (nTSQL_Version).
inline constexpr int32_t TSQL_49X = 1;
inline constexpr int32_t TSQL_S10 = 2;
inline constexpr int32_t TSQL_M60 = 3;
inline constexpr int32_t TSQL_S10_FULL = 4;
inline constexpr int32_t TSQL_M60_FULL = 5;
inline constexpr int32_t TSQL_P23 = 101;

// ---------------------------------------------------------------------------
// Positions. Rows and columns count from 1, as the lexers give them.

struct Comment;

// The two row and column pairs of a token.
struct TokPos {
    int32_t firstRow;
    int32_t firstCol;
    int32_t nextRow;  // position right after the token: a token that starts
    int32_t nextCol;  // there touches this one
};

// A token's position and the comments met before it; it serves wherever
// a TokPos is asked for.
struct TokInfo : TokPos {
    Comment* comments;  // first comment between the previous token and this one
};

// One comment of a text, in a singly linked list in text order.
struct Comment {
    char* lpComTxt;  // the comment's own copy of its text
    TokPos pos;
    Comment* next;
};

// ---------------------------------------------------------------------------
// Leaves. Each begins with the tree manager's header (kind, father link,
// leaf-chain link).

struct Keyword {
    SonKind kind;  // LEAF_KEYWORD
    void* father;
    void* next;
    int32_t code;  // keyword code (token_codes.h)
    TokInfo pos;
    uint32_t casePattern;  // letter case as typed (_hstrcase2val); 0: the table's letters
};

struct SglCh {
    SonKind kind;  // LEAF_SGLCH
    void* father;
    void* next;
    char character;  // the token code 1-255 as a character
    TokInfo pos;
    uint32_t mark;  // 0 when made; its first byte belongs to the grammars
};

struct SglId {
    SonKind kind;  // LEAF_SGLID
    void* father;
    void* next;
    symbol_elt* element;  // the identifier's text is the element's text
    TokInfo pos;
    uint32_t mark;  // 0 when made; its first byte belongs to the grammars
};

struct Cst {
    SonKind kind;  // LEAF_CST
    void* father;
    void* next;
    char* szCst;   // the leaf's own copy of the token text
    int32_t code;  // the token code
    TokInfo pos;
    uint32_t mark;  // 0 when made
};

// ---------------------------------------------------------------------------
// The grammars' parser value. The kernel writes only its first word: the
// address of the leaf it just made in parser mode.

union YYSTYPE {
    void* leaf;
    intptr_t word;
};
// A generated parser takes this type as its value type. It is trivial, so
// the parser may move its value stack with plain copies when it grows.
#define YYSTYPE_IS_DECLARED 1
#define YYSTYPE_IS_TRIVIAL 1
static_assert(std::is_trivially_copyable_v<YYSTYPE> && sizeof(YYSTYPE) == sizeof(void*));

// A renaming pair; arrays of pairs end with a pair whose old name is null.
// A null new name writes the identifier as an empty text.
struct hstr_couple {
    const char* lpszOld;
    const char* lpszNew;
};

#include "kernel/nucleus_fetch.h"
#include "kernel/nucleus_leaves.h"
#include "kernel/nucleus_text.h"
