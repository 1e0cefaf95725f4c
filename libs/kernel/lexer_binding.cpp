#include "kernel/lexer_binding.h"

#include <cstdio>

#include "winapi/module.h"

namespace nucleus {

bool LexerOfDialect(int32_t dialect, const char** library, const char** tag) {
    switch (dialect) {
        case 1:
            *library = "altlexer";
            *tag = "49x";
            return true;
        case 2:
        case 4:
            *library = "syblexer";
            *tag = "s10";
            return true;
        case 3:
        case 5:
            *library = "mslexer";
            *tag = "m60";
            return true;
        case 101:
            *library = "pllexer";
            *tag = "p23";
            return true;
        default:
            return false;
    }
}

namespace {

template <typename F>
bool Bind(HMODULE module, const char* tag, const char* operation, F*& target) {
    char name[64];
    std::snprintf(name, sizeof name, "Lex_%s_DLL_%s", tag, operation);
    target = reinterpret_cast<F*>(GetProcAddress(module, name));
    return target != nullptr;
}

}  // namespace

LexerBinding BindLexer(int32_t dialect) {
    LexerBinding b;
    const char* library = nullptr;
    const char* tag = nullptr;
    if (!LexerOfDialect(dialect, &library, &tag)) return LexerBinding{};
    HMODULE module = GetModuleHandleA(library);
    if (module == nullptr) return LexerBinding{};
    bool ok = Bind(module, tag, "yylex", b.yylex) &&
              Bind(module, tag, "CurrentTokenPos", b.currentTokenPos) &&
              Bind(module, tag, "NextTokenPos", b.nextTokenPos) && Bind(module, tag, "yyText", b.yyText) &&
              Bind(module, tag, "CommentAddr", b.commentAddr) &&
              Bind(module, tag, "QuotedStringAddr", b.quotedStringAddr);
    if (!ok) return LexerBinding{};
    b.dialect = dialect;
    return b;
}

}  // namespace nucleus
