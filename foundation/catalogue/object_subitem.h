// A sub-item of an object record: a constraint, binding or trigger of a table,
// or a binding of a rule or default, as a code and two texts.
#pragma once

#include <cstdint>
#include <string>

class CatalogueSource;
class CCheckedFile;

class CObjectSubItem {
public:
    // Codes of the fixed code-text table.
    static constexpr int16_t kForeignKey = 0;    // "FK": text1 constraint name, text2 definition
    static constexpr int16_t kPrimaryKey = 1;    // "PK"
    static constexpr int16_t kUnique = 2;        // "UI"
    static constexpr int16_t kCheck = 3;         // "CC"
    static constexpr int16_t kBoundRule = 4;     // "BR"
    static constexpr int16_t kBoundDefault = 5;  // "BD"
    static constexpr int16_t kTrigger = 6;       // "TR": text1 owner.name of the trigger
    static constexpr int16_t kUdtTarget = 7;     // "UDT"
    static constexpr int16_t kColumnTarget = 8;  // "COL"
    static constexpr int16_t kNoCode = -1;

    CObjectSubItem() = default;
    // The code is derived from the code text (CodeFromText).
    CObjectSubItem(const std::string& codeText, const std::string& text1, const std::string& text2);
    // The code text is the table's text for the code; empty for a code with
    // bit 0x8000 set (as -1 has) or a code beyond the table.
    CObjectSubItem(int16_t code, const std::string& text1, const std::string& text2);

    // -1 for a null or empty text, else the index of the exact (case-sensitive)
    // match in the table, searched from code 8 down to 0; -1 when none matches.
    static int16_t CodeFromText(const char* text);
    // The table's text for a code; empty for a code outside 0..8.
    static const char* TextFromCode(int16_t code);

    // The same code text (byte for byte) and the same text1 (a name, equal
    // through the source's name comparison): the two describe the same
    // constraint or binding, whose definitions (text2) may still differ.
    bool MatchesKey(const CObjectSubItem& other, const CatalogueSource* source) const;

    // The stored form: code text, text1 and text2 (the code is derived on
    // reading). Strings are written whole; the reader keeps at most 254
    // characters of each. 1 while the file is not in error.
    int Write(CCheckedFile& file) const;
    int Read(CCheckedFile& file);
    static constexpr int32_t kTextLimit = 255;

    std::string codeText;
    std::string text1;
    std::string text2;
    int16_t code = kNoCode;
};

bool operator==(const CObjectSubItem& a, const CObjectSubItem& b);
