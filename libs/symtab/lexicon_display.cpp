// A readable dump of a table, appended to the end of an edit control.

#include <cstdio>
#include <string>

#include "symtab/lexicon.h"
#include "symtab/lexicon_index.h"
#include "symtab/lexicon_module.h"
#include "winapi/editsink.h"

namespace {

// Appends at the end of the control's text: caret to the end, caret into
// view, selection replaced.
void Append(HWND edit, const char* text) {
    SendMessageA(edit, EM_SETSEL, static_cast<WPARAM>(-1), -1);
    SendMessageA(edit, EM_SCROLLCARET, 0, 0);
    SendMessageA(edit, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(text));
}

void Append(HWND edit, const std::string& text) {
    Append(edit, text.c_str());
}

}  // namespace

GANTRY_C_EXPORT void LexiconDLL_Display(HWND editControl, tbl_symb* table) {
    Append(editControl, "+---------------+\r\n");
    Append(editControl, "| Symbols Table |\r\n");
    Append(editControl, "+---------------+\r\n");
    if (table == nullptr) {
        Append(editControl, "Table is NULL\r\n");
        return;
    }
    if (lexicon::RefuseDeleted(*table, __LINE__)) {
        Append(editControl, "Table is deleted\r\n");
        return;
    }
    if (table->heads == nullptr) {
        Append(editControl, "Table entries is NULL\r\n");
        return;
    }
    lexicon::IndexOrderChains(*table);
    char line[64];
    std::snprintf(line, sizeof line, "Value 'nMax'            : %d\r\n", table->nMax);
    Append(editControl, line);
    std::snprintf(line, sizeof line, "Value 'bCase_Sensitive' : %d\r\n", table->bCase_Sensitive);
    Append(editControl, line);
    for (int32_t chain = 0; chain < table->nMax; ++chain) {
        std::snprintf(line, sizeof line, "[%3d]", chain);
        Append(editControl, line);
        // Texts have no length limit: each is written as a string of its own.
        for (const symbol_elt* e = table->heads[chain]; e != nullptr; e = e->next)
            Append(editControl, "--(" + std::string(e->text != nullptr ? e->text : "") + ")");
        Append(editControl, "--#\r\n");
    }
}
