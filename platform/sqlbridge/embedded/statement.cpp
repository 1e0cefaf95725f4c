/*
 * Breaks SQL text into tokens and recognizes statements and procedure calls in it. Tokenize serves
 * both statements and patterns; Match lays a tokenized pattern over a tokenized statement and
 * collects what its placeholders stood for. Procedure calls can be read from tokens or, for the
 * plain forms, straight from the text by ReadProcedureCall. Normalize keeps the text as text and
 * merely evens out blanks and comments. The functions keep no state between calls and report
 * failure by returning false, at which point their output arguments may be partly filled.
 */
#include "sqlbridge/embedded/statement.h"

#include <cctype>
#include <cstdlib>

namespace sqlbridge::embedded {
namespace {

// With @ and # as starting characters, "@id", "@@trancount" and "#tmp" are each one word. Digits
// and $ may only follow.
bool WordStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '@' || c == '#';
}
bool WordChar(char c) {
    return WordStart(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '$';
}

bool SameWord(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Skips a comment at i; true when one was there.
bool SkipComment(const std::string& s, size_t& i) {
    if (i + 1 >= s.size() || (s[i] != '-' && s[i] != '/')) return false;
    if (s.compare(i, 2, "--") == 0) {
        while (i < s.size() && s[i] != '\n') ++i;
        return true;
    }
    if (s.compare(i, 2, "/*") == 0) {
        size_t end = s.find("*/", i + 2);
        i = end == std::string::npos ? s.size() : end + 2;
        return true;
    }
    return false;
}

}  // namespace

// Returns false only for an unclosed quote or bracket. Signs are tokens of their own, "-5" being
// "-" and "5", so the readers of numbers below have to put them together.
bool Tokenize(const std::string& s, std::vector<Token>& out, bool pattern) {
    out.clear();
    out.reserve(s.size() / 4 + 4);
    size_t i = 0;
    while (i < s.size()) {
        char c = s[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (SkipComment(s, i)) {
        } else if (pattern && c == '?' && i + 1 < s.size() &&
                   std::string("sinw").find(s[i + 1]) != std::string::npos) {
            // Placeholders exist only in patterns; in a statement a question mark falls through to
            // punctuation.
            out.push_back({Token::Placeholder, std::string(1, s[i + 1])});
            i += 2;
        } else if (c == '\'' || c == '"') {
            std::string text;
            size_t j = i + 1;
            // A doubled quote stands for one. For 'it''s', the loop appends "it", meets two quotes
            // and adds one, appends "s", and stops at the last quote. Reaching the end of the text
            // first means that the string is unclosed.
            for (;;) {
                if (j >= s.size()) return false;
                if (s[j] == c) {
                    if (j + 1 < s.size() && s[j + 1] == c) {
                        text += c;
                        j += 2;
                        continue;
                    }
                    break;
                }
                const size_t run = s.find(c, j);
                const size_t stop = run == std::string::npos ? s.size() : run;
                text.append(s, j, stop - j);
                j = stop;
            }
            out.push_back({Token::String, std::move(text), c});
            i = j + 1;
        } else if (c == '[') {
            size_t end = s.find(']', i);
            if (end == std::string::npos) return false;
            // The brackets are dropped and the content becomes a plain Word, blanks included;
            // callers that need a real name test it with IsIdentifier.
            out.push_back({Token::Word, s.substr(i + 1, end - i - 1)});
            i = end + 1;
        } else if (WordStart(c)) {
            size_t j = i;
            while (j < s.size() && WordChar(s[j])) ++j;
            out.push_back({Token::Word, s.substr(i, j - i)});
            i = j;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            size_t j = i;
            if (c == '0' && i + 1 < s.size() && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
                j = i + 2;
                while (j < s.size() && std::isxdigit(static_cast<unsigned char>(s[j]))) ++j;
            } else {
                while (j < s.size() && (std::isdigit(static_cast<unsigned char>(s[j])) || s[j] == '.')) ++j;
                // An exponent belongs to the number when digits follow it.
                if (j < s.size() && (s[j] == 'e' || s[j] == 'E')) {
                    // Looks ahead without moving j: "1.5e-3" becomes one number, while "1e+" gives
                    // the number "1", the word "e" and the sign "+".
                    size_t k = j + 1;
                    if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
                    if (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k]))) {
                        while (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k]))) ++k;
                        j = k;
                    }
                }
            }
            out.push_back({Token::Number, s.substr(i, j - i)});
            i = j;
        } else {
            static const char* two[] = {"<>", "!=", "<=", ">=", "!<", "!>"};
            std::string p(1, c);
            // Only these three characters can start a two-character operator: "<=" is one token,
            // "=<" is two.
            if (c == '<' || c == '>' || c == '!')
                for (const char* t : two)
                    if (s.compare(i, 2, t) == 0) p = t;
            out.push_back({Token::Punct, p});
            i += p.size();
        }
    }
    return true;
}

// Makes texts that differ only in blanks and comments outside quotes equal; case is kept. A space
// is written only when more text follows, so none leads or trails: "  select  'a  b' -- x" becomes
// "select 'a  b'".
std::string Normalize(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    bool blank = false;
    while (i < s.size()) {
        char c = s[i];
        if (c == '\'' || c == '"') {
            size_t j = i + 1;
            while (j < s.size()) {
                if (s[j] == c) {
                    if (j + 1 < s.size() && s[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            if (blank && !out.empty()) out += ' ';
            blank = false;
            // For an unclosed quote j is already the size of the text, so the end is capped; i
            // then passes the end and the loop stops.
            out.append(s, i, std::min(j + 1, s.size()) - i);
            i = j + 1;
        } else if (std::isspace(static_cast<unsigned char>(c)) || SkipComment(s, i)) {
            // SkipComment has already moved i past a comment, so only a blank is stepped over
            // here.
            if (std::isspace(static_cast<unsigned char>(c))) ++i;
            blank = true;
        } else {
            if (blank && !out.empty()) out += ' ';
            blank = false;
            // The run of characters up to the next quote, blank or comment start.
            size_t j = i + 1;
            // The scan starts after the first character, so a "-" or "/" that opens no comment is
            // taken along: "a-b" is copied as "a" and then "-b", with no space between.
            while (j < s.size() && s[j] != '\'' && s[j] != '"' && s[j] != '-' && s[j] != '/' &&
                   !std::isspace(static_cast<unsigned char>(s[j])))
                ++j;
            out.append(s, i, j - i);
            i = j;
        }
    }
    return out;
}

// Captures come in the order of the placeholders. After a false return, caps may hold those of the
// part that did match.
bool Match(const std::vector<Token>& pattern, const std::vector<Token>& st, std::vector<Capture>& caps) {
    caps.clear();
    size_t j = 0;
    for (const Token& p : pattern) {
        if (p.kind == Token::Placeholder) {
            char k = p.text[0];
            if (k == 's') {
                if (j >= st.size() || st[j].kind != Token::String) return false;
                caps.push_back({'s', st[j].text});
                ++j;
            } else if (k == 'i') {
                bool neg = false;
                if (j < st.size() && st[j].kind == Token::Punct && (st[j].text == "-" || st[j].text == "+")) {
                    neg = st[j].text == "-";
                    ++j;
                }
                // Whole decimal numbers only: "1.5" and "0x1F" do not match. Eighteen digits
                // always fit an int64_t, so neither strtoll nor the negation can overflow.
                if (j >= st.size() || st[j].kind != Token::Number ||
                    st[j].text.find_first_not_of("0123456789") != std::string::npos || st[j].text.size() > 18)
                    return false;
                int64_t v = std::strtoll(st[j].text.c_str(), nullptr, 10);
                caps.push_back({'i', (neg ? "-" : "") + st[j].text, neg ? -v : v});
                ++j;
            } else if (k == 'w') {
                if (j >= st.size() || st[j].kind != Token::Word || !IsIdentifier(st[j].text)) return false;
                caps.push_back({'w', st[j].text});
                ++j;
            } else {  // 'n'
                if (j >= st.size() || st[j].kind != Token::Word || !IsIdentifier(st[j].text)) return false;
                std::string name = st[j++].text;
                for (;;) {
                    // Up to two dots may join name parts, so "db..t" is captured as one name. j
                    // moves on only when a further name follows the dots; otherwise they are left
                    // for the next pattern token.
                    size_t k2 = j;
                    std::string dots;
                    while (k2 < st.size() && st[k2].kind == Token::Punct && st[k2].text == "." &&
                           dots.size() < 2) {
                        dots += '.';
                        ++k2;
                    }
                    if (dots.empty() || k2 >= st.size() || st[k2].kind != Token::Word ||
                        !IsIdentifier(st[k2].text))
                        break;
                    name += dots + st[k2].text;
                    j = k2 + 1;
                }
                caps.push_back({'n', name});
            }
            continue;
        }
        if (j >= st.size() || st[j].kind != p.kind) return false;
        if (p.kind == Token::Word ? !SameWord(p.text, st[j].text) : p.text != st[j].text) return false;
        ++j;
    }
    // The whole statement must be used up; tokens left over mean no match.
    return j == st.size();
}

bool ParseProcedureCall(const std::vector<Token>& t, ProcedureCall& call) {
    size_t j = 0;
    if (j < t.size() && t[j].kind == Token::Word &&
        (SameWord(t[j].text, "exec") || SameWord(t[j].text, "execute")))
        ++j;
    // The name.
    if (j >= t.size() || t[j].kind != Token::Word || !IsIdentifier(t[j].text)) return false;
    call.name = t[j++].text;
    for (;;) {
        std::string dots;
        size_t k = j;
        while (k < t.size() && t[k].kind == Token::Punct && t[k].text == "." && dots.size() < 2) {
            dots += '.';
            ++k;
        }
        if (dots.empty() || k >= t.size() || t[k].kind != Token::Word || !IsIdentifier(t[k].text)) break;
        call.name += dots + t[k].text;
        j = k + 1;
    }
    call.args.clear();
    while (j < t.size()) {
        ProcedureCall::Arg arg;
        // A word starting with @ names a parameter only when "=" follows. Without it the word is
        // left in place to be read as the value.
        if (t[j].kind == Token::Word && t[j].text[0] == '@' && j + 1 < t.size() &&
            t[j + 1].kind == Token::Punct && t[j + 1].text == "=") {
            arg.param = t[j].text;
            j += 2;
        }
        if (j >= t.size()) return false;
        bool neg = false;
        if (t[j].kind == Token::Punct && t[j].text == "-") {
            neg = true;
            ++j;
            if (j >= t.size() || t[j].kind != Token::Number) return false;
        }
        const Token& v = t[j++];
        if (v.kind == Token::String || v.kind == Token::Number) {
            arg.value = (neg ? "-" : "") + v.text;
        } else if (v.kind == Token::Word && IsIdentifier(v.text)) {
            // Only the bare word counts as null; the quoted 'null' is a String token and stays
            // text.
            if (SameWord(v.text, "null"))
                arg.isNull = true;
            else
                arg.value = v.text;
        } else {
            return false;
        }
        // The output marker is accepted but not recorded in the argument.
        if (j < t.size() && t[j].kind == Token::Word &&
            (SameWord(t[j].text, "out") || SameWord(t[j].text, "output")))
            ++j;
        call.args.push_back(arg);
        if (j < t.size()) {
            if (t[j].kind != Token::Punct || t[j].text != ",") return false;
            ++j;
            if (j >= t.size()) return false;
        }
    }
    return true;
}

// Reads the plain form of a call without building tokens. False means that the text does not fit
// this form, not that it is wrong: comments, brackets, double quotes and decimal numbers all end
// here, and Execute then tokenizes the batch. `first` is the batch's first word in lower case, so
// for "exec p 1" it is "exec" while call.name is "p".
bool ReadProcedureCall(const std::string& s, ProcedureCall& call, std::string& first) {
    size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    };
    // The word at i as Tokenize reads it ("" when none), then past it.
    const auto word = [&] {
        const size_t from = i;
        if (i < s.size() && WordStart(s[i]))
            while (++i < s.size() && WordChar(s[i])) {
            }
        return std::string_view(s).substr(from, i - from);
    };
    const auto isWord = [](std::string_view w, std::string_view lower) {
        if (w.size() != lower.size()) return false;
        for (size_t k = 0; k < w.size(); ++k)
            if (std::tolower(static_cast<unsigned char>(w[k])) != lower[k]) return false;
        return true;
    };
    skipBlanks();
    std::string_view w = word();
    if (w.empty() || w.size() > 128) return false;
    first.assign(w);
    for (char& c : first) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (first == "exec" || first == "execute") {
        skipBlanks();
        w = word();
        if (w.empty() || w.size() > 128) return false;
    }
    call.name.assign(w);
    // Blanks around the dots are not accepted here. "db..p" takes both dots in one round and keeps
    // them in the name.
    while (i < s.size() && s[i] == '.') {
        const size_t dots = i + 1 < s.size() && s[i + 1] == '.' ? 2 : 1;
        i += dots;
        w = word();
        if (w.empty() || w.size() > 128) return false;
        call.name.append(dots, '.').append(w);
    }
    call.args.clear();
    if (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i]))) return false;
    skipBlanks();
    while (i < s.size()) {
        ProcedureCall::Arg arg;
        if (s[i] == '@') {
            const size_t at = i;
            const std::string_view param = word();
            skipBlanks();
            if (i < s.size() && s[i] == '=') {
                arg.param.assign(param);
                ++i;
                skipBlanks();
                if (i >= s.size()) return false;
            } else {
                // No "=" followed, so the word is read again below as the value.
                i = at;
            }
        }
        const char c = s[i];
        if (c == '\'') {
            for (size_t j = i + 1;;) {
                const size_t quote = s.find('\'', j);
                if (quote == std::string::npos) return false;
                arg.value.append(s, j, quote - j);
                if (quote + 1 < s.size() && s[quote + 1] == '\'') {
                    arg.value += '\'';
                    j = quote + 2;
                    continue;
                }
                i = quote + 1;
                break;
            }
        } else if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
            if (c == '-') {
                if (i + 1 < s.size() && s[i + 1] == '-') return false;  // a comment
                arg.value = "-";
                ++i;
                // Blanks after the sign are dropped, so "- 5" gives the value "-5".
                skipBlanks();
                if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return false;
            }
            const size_t from = i;
            while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
            // A number that goes on after its digits, such as "1.5", "1e3" or "0x1F", is left to
            // the tokenizer.
            if (i < s.size() && (s[i] == '.' || s[i] == 'e' || s[i] == 'E' || s[i] == 'x' || s[i] == 'X'))
                return false;
            arg.value.append(s, from, i - from);
        } else {
            w = word();
            if (w.empty() || w.size() > 128) return false;
            if (isWord(w, "null"))
                arg.isNull = true;
            else
                arg.value.assign(w);
        }
        skipBlanks();
        const size_t afterValue = i;
        w = word();
        // A second word after a value shows that this is no call: "select name from users" reads
        // as select with the argument name, and is turned down at "from".
        if (isWord(w, "out") || isWord(w, "output"))
            skipBlanks();
        else if (!w.empty())
            return false;
        else
            i = afterValue;
        call.args.push_back(std::move(arg));
        if (i >= s.size()) break;
        if (s[i] != ',') return false;
        ++i;
        skipBlanks();
        // A comma must be followed by another argument, so "p 1," is refused.
        if (i >= s.size()) return false;
    }
    return true;
}

}  // namespace sqlbridge::embedded
