// Leaf and comment allocation and the keyword table.

#include <cstring>

#include "hugetext/hugetext.h"
#include "kernel/kernel_module.h"
#include "memkeeper/memkeeper.h"

namespace nucleus {

void* Allocate(std::size_t size) {
    return HeapwardDLL_BytesAlloc(State().leafMemory, size, 0, nullptr);
}

bool Release(void* block) {
    return block == nullptr || HeapwardDLL_BytesFree(State().leafMemory, block, 0, nullptr) != 0;
}

namespace {

// A copy of `text` ("" for null) from the leaf memory handler, or null.
char* CopyText(const char* text) {
    std::size_t length = _hstrlen(text);
    auto* copy = static_cast<char*>(Allocate(length + 1));
    if (copy == nullptr) return nullptr;
    if (length > 0) std::memcpy(copy, text, length);
    copy[length] = '\0';
    return copy;
}

template <typename Leaf>
Leaf* NewLeaf(SonKind kind, const TokInfo* position) {
    auto* leaf = static_cast<Leaf*>(Allocate(sizeof(Leaf)));
    if (leaf == nullptr) return nullptr;
    leaf->kind = kind;
    leaf->father = nullptr;
    leaf->next = nullptr;
    if (position != nullptr) leaf->pos = *position;
    return leaf;
}

}  // namespace

const char* KeywordLeafText(const Keyword* leaf, char (&buffer)[kKeywordBufferSize]) {
    const char* text = NucleusDLL_Code_2_Keyword(leaf->code);
    if (leaf->casePattern == 0) return text;
    std::size_t length = std::strlen(text);
    if (length >= kKeywordBufferSize) length = kKeywordBufferSize - 1;
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
    _hstrval2case(buffer, leaf->casePattern);
    return buffer;
}

TokInfo* LeafPosition(void* leaf) {
    if (leaf == nullptr) return nullptr;
    switch (static_cast<TreeElt*>(leaf)->kind) {
        case LEAF_KEYWORD:
        case COMMENT_PSEUDO_LEAF:
            return &static_cast<Keyword*>(leaf)->pos;
        case LEAF_SGLCH:
            return &static_cast<SglCh*>(leaf)->pos;
        case LEAF_SGLID:
            return &static_cast<SglId*>(leaf)->pos;
        case LEAF_CST:
            return &static_cast<Cst*>(leaf)->pos;
        default:
            return nullptr;
    }
}

const char* SglIdText(const SglId* leaf) {
    return leaf->element != nullptr && leaf->element->text != nullptr ? leaf->element->text : "";
}

}  // namespace nucleus

using namespace nucleus;

Keyword* NucleusDLL_Alloc_Keyword(const TokInfo* position, int32_t code, uint32_t casePattern) {
    auto* leaf = NewLeaf<Keyword>(LEAF_KEYWORD, position);
    if (leaf == nullptr) {
        File(kMsgAllocKeyword, __LINE__);
        return nullptr;
    }
    leaf->code = code;
    leaf->casePattern = casePattern;
    return leaf;
}

SglCh* NucleusDLL_Alloc_SglCh(const TokInfo* position, char character) {
    auto* leaf = NewLeaf<SglCh>(LEAF_SGLCH, position);
    if (leaf == nullptr) {
        File(kMsgAllocSglCh, __LINE__);
        return nullptr;
    }
    leaf->character = character;
    leaf->mark = 0;
    return leaf;
}

SglId* NucleusDLL_Alloc_SglId(const TokInfo* position, symbol_elt* element) {
    auto* leaf = NewLeaf<SglId>(LEAF_SGLID, position);
    if (leaf == nullptr) {
        File(kMsgAllocSglId, __LINE__);
        return nullptr;
    }
    leaf->element = element;
    leaf->mark = 0;
    return leaf;
}

Cst* NucleusDLL_Alloc_Cst(const TokInfo* position, int32_t code, const char* text) {
    auto* leaf = NewLeaf<Cst>(LEAF_CST, position);
    if (leaf == nullptr) {
        File(kMsgAllocCst, __LINE__);
        return nullptr;
    }
    leaf->code = code;
    leaf->mark = 0;
    leaf->szCst = CopyText(text);
    if (leaf->szCst == nullptr) {
        File(kMsgAllocCstText, __LINE__);
        Release(leaf);
        return nullptr;
    }
    return leaf;
}

Comment* NucleusDLL_Alloc_Comment(const TokInfo* position, const char* text) {
    auto* comment = static_cast<Comment*>(Allocate(sizeof(Comment)));
    if (comment == nullptr) {
        File(kMsgAllocComment, __LINE__);
        return nullptr;
    }
    if (position != nullptr) {
        comment->pos = *static_cast<const TokPos*>(position);
        comment->next = position->comments;
    }
    comment->lpComTxt = CopyText(text);
    if (comment->lpComTxt == nullptr) {
        File(kMsgAllocCommentText, __LINE__);
        Release(comment);
        return nullptr;
    }
    return comment;
}

const char* NucleusDLL_Code_2_Keyword(int32_t code) {
    const char* text = KeywordText(code);
    if (text != nullptr) return text;
    File(kMsgUnknownKeyword, __LINE__);
    return "???";
}
