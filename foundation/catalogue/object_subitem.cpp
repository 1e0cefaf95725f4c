#include "foundation/catalogue/object_subitem.h"

#include <cstring>

#include "foundation/catalogue/catalogue_source.h"

namespace {
constexpr int16_t kCodeCount = 9;
const char* const kCodeTexts[kCodeCount] = {"FK", "PK", "UI", "CC", "BR", "BD", "TR", "UDT", "COL"};
}  // namespace

CObjectSubItem::CObjectSubItem(const std::string& codeText_, const std::string& text1_,
                               const std::string& text2_)
    : codeText(codeText_), text1(text1_), text2(text2_), code(CodeFromText(codeText_.c_str())) {}

CObjectSubItem::CObjectSubItem(int16_t code_, const std::string& text1_, const std::string& text2_)
    : codeText(TextFromCode(code_)), text1(text1_), text2(text2_), code(code_) {}

int16_t CObjectSubItem::CodeFromText(const char* text) {
    if (text == nullptr || *text == '\0') {
        return kNoCode;
    }
    for (int16_t code = kCodeCount - 1; code >= 0; --code) {
        if (std::strcmp(kCodeTexts[code], text) == 0) {
            return code;
        }
    }
    return kNoCode;
}

const char* CObjectSubItem::TextFromCode(int16_t code) {
    // A negative code (bit 0x8000 set) has no text.
    if (code < 0 || code >= kCodeCount) {
        return "";
    }
    return kCodeTexts[code];
}

bool operator==(const CObjectSubItem& a, const CObjectSubItem& b) {
    return a.code == b.code && a.codeText == b.codeText && a.text1 == b.text1 && a.text2 == b.text2;
}

bool CObjectSubItem::MatchesKey(const CObjectSubItem& other, const CatalogueSource* source) const {
    return codeText == other.codeText && NamesEqual(text1, other.text1, source);
}
