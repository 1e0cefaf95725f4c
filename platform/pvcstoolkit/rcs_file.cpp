#include "pvcstoolkit/rcs_file.h"

#include <cctype>
#include <set>
#include <sstream>

#include "winapi/regular_file.h"

namespace pvcstk {

namespace {

struct Token {
    enum Kind { Word, String, Colon, Semi, End } kind = End;
    std::string text;
};

class Lexer {
public:
    explicit Lexer(const std::string& text) : text_(text) {}

    Token Next() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
        if (pos_ >= text_.size()) return {};
        const char c = text_[pos_];
        if (c == ';') return ++pos_, Token{Token::Semi, ";"};
        if (c == ':') return ++pos_, Token{Token::Colon, ":"};
        if (c == '@') {
            ++pos_;
            std::string s;
            for (;;) {
                if (pos_ >= text_.size()) throw Bad();
                if (text_[pos_] == '@') {
                    if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '@') {
                        s.push_back('@');
                        pos_ += 2;
                        continue;
                    }
                    ++pos_;
                    return Token{Token::String, std::move(s)};
                }
                s.push_back(text_[pos_++]);
            }
        }
        std::string w;
        while (pos_ < text_.size()) {
            const char d = text_[pos_];
            if (std::isspace(static_cast<unsigned char>(d)) || d == ';' || d == ':' || d == '@' || d == '$' ||
                d == ',') {
                break;
            }
            w.push_back(d);
            ++pos_;
        }
        if (w.empty()) throw Bad();
        return Token{Token::Word, std::move(w)};
    }

    Token Peek() {
        const size_t saved = pos_;
        Token t = Next();
        pos_ = saved;
        return t;
    }

    struct Bad {};

private:
    const std::string& text_;
    size_t pos_ = 0;
};

bool IsNum(const std::string& w) {
    if (w.empty() || !std::isdigit(static_cast<unsigned char>(w[0]))) return false;
    for (char c : w) {
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.') return false;
    }
    return true;
}

// The rest of a phrase up to its ';'.
std::vector<Token> Phrase(Lexer& lex) {
    std::vector<Token> items;
    for (;;) {
        Token t = lex.Next();
        if (t.kind == Token::End) throw Lexer::Bad();
        if (t.kind == Token::Semi) return items;
        items.push_back(std::move(t));
    }
}

std::vector<std::pair<std::string, std::string>> Pairs(const std::vector<Token>& items) {
    std::vector<std::pair<std::string, std::string>> out;
    for (size_t i = 0; i < items.size(); i += 3) {
        if (i + 2 >= items.size() || items[i].kind != Token::Word || items[i + 1].kind != Token::Colon ||
            items[i + 2].kind != Token::Word) {
            throw Lexer::Bad();
        }
        out.emplace_back(items[i].text, items[i + 2].text);
    }
    return out;
}

std::string One(const std::vector<Token>& items, bool optional) {
    if (items.empty() && optional) return {};
    if (items.size() != 1 || items[0].kind != Token::Word) throw Lexer::Bad();
    return items[0].text;
}

}  // namespace

const RcsDelta* RcsArchive::Find(const std::string& revision) const {
    auto it = deltas.find(revision);
    return it == deltas.end() ? nullptr : &it->second;
}

std::vector<const RcsDelta*> RcsArchive::Trunk() const {
    std::vector<const RcsDelta*> out;
    std::set<std::string> seen;
    for (const RcsDelta* d = Find(head); d != nullptr && seen.insert(d->revision).second; d = Find(d->next)) {
        out.push_back(d);
    }
    return out;
}

std::optional<RcsArchive> ParseRcsText(const std::string& text) {
    try {
        Lexer lex(text);
        RcsArchive a;
        Token t = lex.Next();
        if (t.kind != Token::Word || t.text != "head") return std::nullopt;
        a.head = One(Phrase(lex), true);
        bool sawAccess = false, sawSymbols = false, sawLocks = false;
        // Administrative phrases up to the first delta or "desc".
        for (;;) {
            t = lex.Peek();
            if (t.kind != Token::Word) throw Lexer::Bad();
            if (IsNum(t.text) || t.text == "desc") break;
            lex.Next();
            std::vector<Token> items = Phrase(lex);
            if (t.text == "symbols")
                a.symbols = Pairs(items), sawSymbols = true;
            else if (t.text == "locks")
                a.locks = Pairs(items), sawLocks = true;
            else if (t.text == "access")
                sawAccess = true;
        }
        if (!sawAccess || !sawSymbols || !sawLocks) return std::nullopt;
        // Deltas.
        while (IsNum(lex.Peek().text) && lex.Peek().kind == Token::Word) {
            RcsDelta d;
            d.revision = lex.Next().text;
            bool sawDate = false, sawAuthor = false, sawNext = false;
            for (;;) {
                t = lex.Peek();
                if (t.kind != Token::Word) throw Lexer::Bad();
                if (IsNum(t.text) || t.text == "desc") break;
                lex.Next();
                std::vector<Token> items = Phrase(lex);
                if (t.text == "date")
                    d.date = One(items, false), sawDate = true;
                else if (t.text == "author")
                    d.author = One(items, false), sawAuthor = true;
                else if (t.text == "next")
                    d.next = One(items, true), sawNext = true;
            }
            if (!sawDate || !sawAuthor || !sawNext || a.deltas.count(d.revision) != 0) return std::nullopt;
            a.deltas.emplace(d.revision, std::move(d));
        }
        t = lex.Next();
        if (t.kind != Token::Word || t.text != "desc") return std::nullopt;
        t = lex.Next();
        if (t.kind != Token::String) return std::nullopt;
        a.description = t.text;
        // Delta texts: every delta needs its log and text.
        std::set<std::string> texts;
        for (;;) {
            t = lex.Next();
            if (t.kind == Token::End) break;
            if (t.kind != Token::Word || !IsNum(t.text)) return std::nullopt;
            auto it = a.deltas.find(t.text);
            if (it == a.deltas.end()) return std::nullopt;
            bool sawText = false;
            while (!sawText) {
                Token key = lex.Next();
                if (key.kind != Token::Word) return std::nullopt;
                if (key.text == "log" || key.text == "text") {
                    Token s = lex.Next();
                    if (s.kind != Token::String) return std::nullopt;
                    if (key.text == "log")
                        it->second.log = s.text;
                    else
                        sawText = true;
                } else {
                    Phrase(lex);
                }
            }
            texts.insert(t.text);
        }
        if (texts.size() != a.deltas.size()) return std::nullopt;
        if (!a.head.empty() && a.Find(a.head) == nullptr) return std::nullopt;
        for (const auto& [rev, d] : a.deltas) {
            if (!d.next.empty() && a.Find(d.next) == nullptr) return std::nullopt;
        }
        return a;
    } catch (const Lexer::Bad&) {
        return std::nullopt;
    }
}

std::optional<RcsArchive> ReadRcsFile(const std::string& path) {
    constexpr std::size_t kMaxRcsFileBytes = 256u << 20;
    // A pipe or device in the archive's place is refused, not waited on.
    const std::optional<std::string> text = winapi::ReadRegularFile(path, kMaxRcsFileBytes);
    if (!text) return std::nullopt;
    return ParseRcsText(*text);
}

}  // namespace pvcstk
