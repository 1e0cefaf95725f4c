// Reading the statements of the program's scripts from their tokens, and
// storing what they make or take away through the fixture builder, so that
// objects made by a script look exactly like objects a test built.
#pragma once

#include <cctype>
#include <string>
#include <vector>

#include "sqlbridge/embedded/embedded.h"
#include "sqlbridge/embedded/repertoire.h"
#include "sqlbridge/embedded/session.h"

namespace sqlbridge::embedded {

// True when token i is the word `word` (given in lower case), in any case.
inline bool Is(const std::vector<Token>& t, size_t i, const char* word) {
    if (i >= t.size() || t[i].kind != Token::Word) return false;
    const std::string& text = t[i].text;
    size_t k = 0;
    for (; k < text.size(); ++k)
        if (word[k] == '\0' || std::tolower(static_cast<unsigned char>(text[k])) != word[k]) return false;
    return word[k] == '\0';
}
inline bool IsPunct(const std::vector<Token>& t, size_t i, const char* p) {
    return i < t.size() && t[i].kind == Token::Punct && t[i].text == p;
}

// A name of identifiers joined by points, from token i; "" when none.
inline std::string NameAt(const std::vector<Token>& t, size_t& i) {
    if (i >= t.size() || t[i].kind != Token::Word) return "";
    std::string name = t[i++].text;
    while (IsPunct(t, i, ".")) {
        name += ".";
        ++i;
        if (IsPunct(t, i, ".")) continue;
        if (i >= t.size() || t[i].kind != Token::Word) return "";
        name += t[i++].text;
    }
    return name;
}

// "(a, b)" from token i (at the "("); false when malformed.
inline bool NameList(const std::vector<Token>& t, size_t& i, std::vector<std::string>& names) {
    if (!IsPunct(t, i++, "(")) return false;
    for (;;) {
        std::string n = NameAt(t, i);
        if (n.empty()) return false;
        names.push_back(n);
        if (IsPunct(t, i, ")")) return ++i, true;
        if (!IsPunct(t, i++, ",")) return false;
    }
}

// Runs one builder call against the current database; refuses with the
// builder's reason when it fails.
template <typename F>
void Build(Context& ctx, F call) {
    ServerBuilder builder(ctx.session.sharedServer());
    DatabaseBuilder db(builder, ctx.CurrentName());
    call(db);
    if (!builder.Error().empty()) ctx.Refuse(2714, 16, builder.Error());
}

// The guarded drops of a drop script batch ("if exists (...)", "if
// object_id(...) is not null", "begin ... end", several statements a
// batch); false when the batch is none of them.
bool RunDropBatch(Context& ctx, const std::vector<Token>& tokens);

}  // namespace sqlbridge::embedded
