// hugetext: string functions for large text buffers, letter-case patterns of
// keywords, and character maps that compare names the way a server's sort
// order does.
//
// Text is bytes: every function works on unsigned char values 0..255 and
// "letter" means an ASCII letter A-Z / a-z. Bytes above 0x7F are never
// changed by the case functions.
//
// Null pointers are tolerated everywhere: a null input text reads as the
// empty text, a null output buffer is left alone and the function returns
// null (or 0 / -1 where stated).
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "gantry_export.h"

// ---------------------------------------------------------------------------
// String functions with the behaviour of their C counterparts.

// Length of a NUL-terminated text; 0 for null.
GANTRY_C_EXPORT size_t _hstrlen(const char* text);

// strcpy: copies src (null reads as "") into dst; returns dst.
GANTRY_C_EXPORT char* _hstrcpy(char* dst, const char* src);

// strncpy: copies at most n bytes of src and pads the rest of the n bytes
// with NUL. Like strncpy, dst is NOT terminated when src has n or more bytes.
GANTRY_C_EXPORT char* _hstrncpy(char* dst, const char* src, size_t n);

// strchr: first occurrence of (char)c in text, the terminator when c is 0,
// or null.
GANTRY_C_EXPORT char* _hstrchr(const char* text, int c);

// strcmp on unsigned bytes: negative, zero or positive. Null sorts as "".
GANTRY_C_EXPORT int _hstrcmp(const char* a, const char* b);

// Case-insensitive (ASCII) comparison of at most n characters: 0 when the
// first n characters (or the whole texts, when shorter) are equal ignoring
// case; otherwise negative or positive as strcmp on the lower-cased bytes.
GANTRY_C_EXPORT int _hstrnicmp(const char* a, const char* b, size_t n);

// strspn: length of the leading run of text made of bytes in accept.
GANTRY_C_EXPORT size_t _hstrspn(const char* text, const char* accept);

// strstr: first occurrence of pattern in text, or null. An empty pattern
// finds the start of text.
GANTRY_C_EXPORT char* _hstrstr(const char* text, const char* pattern);

// strstr ignoring ASCII letter case.
GANTRY_C_EXPORT char* _hstristr(const char* text, const char* pattern);

// Reverses text in place; returns text.
GANTRY_C_EXPORT char* _hstrrev(char* text);

// Removes the blanks (space, tab, CR, LF, VT, FF) at both ends of text, in
// place: the kept characters move to the start of the buffer. Returns text.
GANTRY_C_EXPORT char* _hstrbtrim(char* text);

// Copies n bytes; the two blocks may overlap (memmove semantics). Returns dst.
GANTRY_C_EXPORT void* _hmemcpy(void* dst, const void* src, size_t n);

// ---------------------------------------------------------------------------
// Letter-case pattern of a token as typed.
//
// Encoding: bit 31 (HSTR_CASE_PRESENT) is set in every pattern, so that no
// pattern is 0; bit i (0 <= i <= 30) is 1 when the i-th letter of the text
// (counting letters only, from 0; other characters are skipped) is upper
// case. Letters after the 31st take the case of the 31st (bit 30).
//   "SeLeCt" -> 0x80000015, "GO" -> 0x80000003, "go" -> 0x80000000.
// A value of 0 means "no pattern".

#define HSTR_CASE_PRESENT 0x80000000u
#define HSTR_CASE_LETTERS 31

// Pattern of text; 0 for a null text. A text without letters still gives a
// pattern (HSTR_CASE_PRESENT alone).
GANTRY_C_EXPORT uint32_t _hstrcase2val(const char* text);

// Writes the letters of text into the case of pattern, in place; other
// characters stay. Pattern 0 (no pattern) leaves text unchanged. Returns text.
// _hstrval2case(copy of keyword, _hstrcase2val(typed)) gives the typed text
// for any keyword equal to the typed token ignoring case.
GANTRY_C_EXPORT char* _hstrval2case(char* text, uint32_t pattern);

// ---------------------------------------------------------------------------
// Character maps.
//
// A map puts every byte value into a class; classes are ranked. Comparisons
// go by class rank, so characters of one class compare equal.
//
// The map text (what _hmapdefine reads) lists the characters of a character
// set in sort order, lowest first, as a server's sort-order transcription
// does ("A=a B=b C=c" in a case-insensitive order, "A a B b" in a
// case-sensitive dictionary order):
//   - blanks (space, tab, CR, LF, VT, FF) only separate; they are never
//     listed themselves;
//   - every other character of the text is listed, each one a class of its
//     own, ranked in the order the characters stand ("AaB": A < a < B);
//   - an '=' between two listed characters is a joiner: the character after
//     it goes into the class of the character before it ("A=a=\xc0" is one
//     class). Any other '=' (standing alone, or at the start or end of a
//     word of non-blanks, or right after a joiner) is the character '=';
//   - a character listed again is ignored where it stands again; a class
//     whose every character was listed before adds no class;
//   - the representative of a class (what _hmapstrcpy writes) is its first
//     listed character.
// Characters the text does not list (always NUL and the blanks) are each a
// class of their own, ranked below every listed class, in byte order; each
// is its own representative. So NUL ranks lowest and a text sorts before
// its own extensions.
// Example: "0 1 2 A=a B=b C=c" makes "abc" == "ABC" and "a" < "B".
//
// _hmapdefine returns HMAP_NONE when the text is null or lists no
// character (empty or blanks only), or when memory runs out. Any other text
// gives a map. A null map or HMAP_NONE given to the functions below means
// plain bytes: byte comparison (ASCII case-insensitive for _hmapstricmp),
// plain copy and plain search.

typedef struct HugetextMap* HMAP;

#define HMAP_NONE ((HMAP)(uintptr_t)0x80000001u)

GANTRY_C_EXPORT HMAP _hmapdefine(const char* text);

// Frees a map from _hmapdefine; null and HMAP_NONE are ignored.
GANTRY_C_EXPORT void _hmapfree(HMAP map);

// strcmp by class rank: negative, zero or positive.
GANTRY_C_EXPORT int _hmapstrcmp(HMAP map, const char* a, const char* b);

// As _hmapstrcmp on at most n characters.
GANTRY_C_EXPORT int _hmapstrncmp(HMAP map, const char* a, const char* b, size_t n);

// As _hmapstrcmp with ASCII letters lower-cased first, so it ignores case
// even under a case-sensitive map.
GANTRY_C_EXPORT int _hmapstricmp(HMAP map, const char* a, const char* b);

// Writes the mapped form of src into dst (each character replaced by the
// representative of its class); two texts equal under the map copy to the
// same text. dst must hold _hstrlen(src) + 1 bytes. Returns dst.
GANTRY_C_EXPORT char* _hmapstrcpy(HMAP map, char* dst, const char* src);

// Bounded _hmapstrcpy: writes at most cap - 1 characters and always
// terminates dst. Returns 0 when all of src was copied, 1 when the copy was
// cut to fit, -1 when dst is null or cap is 0 (nothing written).
GANTRY_C_EXPORT int _hmapstrncpy_s(HMAP map, char* dst, size_t cap, const char* src);

// First character of text in the class of (char)c; the terminator when c is
// 0; null when none.
GANTRY_C_EXPORT char* _hmapstrchr(HMAP map, const char* text, int c);

// First place in text where pattern matches class by class; text itself for
// an empty pattern; null when none (or text is null).
GANTRY_C_EXPORT char* _hmapstrstr(HMAP map, const char* text, const char* pattern);
