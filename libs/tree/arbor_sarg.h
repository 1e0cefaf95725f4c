// SARG flags of a Node or ListHead: bits 0-4 Cste, Col, Ope, Join and
// OuterJoin (exclusive), bits 5-7 the SARG value.
#pragma once

#include "tree/arbor.h"

constexpr uint32_t SARG_CSTE = 0x01;
constexpr uint32_t SARG_COL = 0x02;
constexpr uint32_t SARG_OPE = 0x04;
constexpr uint32_t SARG_JOIN = 0x08;
constexpr uint32_t SARG_OUTER_JOIN = 0x10;
constexpr uint32_t SARG_KIND_BITS = 0x1F;
constexpr int SARG_VALUE_SHIFT = 5;
constexpr uint32_t SARG_VALUE_BITS = 0xE0;

// SARG values.
constexpr int32_t SARG_FALSE = 0;
constexpr int32_t SARG_TRUE = 1;
constexpr int32_t SARG_ALWAYS = 2;
constexpr int32_t SARG_NEVER = 3;
constexpr int32_t SARG_DUNNO = 4;

// Every function but SARG_Show shows an error box for nullptr or an element
// that is neither a node nor a list; setters then change nothing and
// getters return 0.
GANTRY_C_EXPORT void SARG_Set(NodeOrListElem* element, uint32_t value);
GANTRY_C_EXPORT uint32_t SARG_Get(const NodeOrListElem* element);

GANTRY_C_EXPORT void SARG_SetAsCste(NodeOrListElem* element, int32_t flag);
GANTRY_C_EXPORT void SARG_SetAsCol(NodeOrListElem* element, int32_t flag);
GANTRY_C_EXPORT void SARG_SetAsOpe(NodeOrListElem* element, int32_t flag);
GANTRY_C_EXPORT void SARG_SetAsJoin(NodeOrListElem* element, int32_t flag);
GANTRY_C_EXPORT void SARG_SetAsOuterJoin(NodeOrListElem* element, int32_t flag);

GANTRY_C_EXPORT int32_t SARG_GetIfCste(const NodeOrListElem* element);
GANTRY_C_EXPORT int32_t SARG_GetIfCol(const NodeOrListElem* element);
GANTRY_C_EXPORT int32_t SARG_GetIfOpe(const NodeOrListElem* element);
GANTRY_C_EXPORT int32_t SARG_GetIfJoin(const NodeOrListElem* element);
GANTRY_C_EXPORT int32_t SARG_GetIfOuterJoin(const NodeOrListElem* element);

// ORs (value & 7) into bits 5-7; SARG_GetIfSarg reads them back as 0-7.
GANTRY_C_EXPORT void SARG_SetAsSarg(NodeOrListElem* element, int32_t value);
GANTRY_C_EXPORT int32_t SARG_GetIfSarg(const NodeOrListElem* element);

// A fixed-width description of the element, in a buffer of the library
// that stays valid until the next call.
GANTRY_C_EXPORT const char* SARG_Show(const NodeOrListElem* element);
