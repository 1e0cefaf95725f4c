// Catalogue files: a catalogue written as directives, one per line, read
// into a server through the builder. Words are separated by blanks; "..."
// quotes a word (a doubled quote inside stands for one); a line ending with
// <<WORD takes the following lines up to a line WORD as its text. Lines
// starting with # are comments. See data/demo/demo.catalogue.
#include <fstream>
#include <sstream>

#include "sqlbridge/embedded/embedded.h"
#include "sqlbridge/embedded/registry.h"
#include "sqlbridge/embedded/server.h"

namespace sqlbridge::embedded {
namespace {

// Cuts one line into words and returns false just for a quote left open. A closing <<WORD is not
// added to the words: it comes back in heredoc, so callers count words without it and test the tag
// separately.
bool SplitWords(const std::string& line, std::vector<std::string>& words, std::string& heredoc) {
    words.clear();
    heredoc.clear();
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '"') {
            std::string w;
            ++i;
            for (;;) {
                if (i >= line.size()) return false;
                if (line[i] == '"') {
                    // Two quotes in a row add one quote and the word goes on, while a single one
                    // ends it: "say ""hi""" gives say "hi".
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        w += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                w += line[i++];
            }
            // A quoted word is kept even when empty, which is how a directive passes an empty
            // value. It also skips the << test, so a quoted "<<END" stays an ordinary word.
            words.push_back(w);
        } else {
            size_t j = i;
            while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
            std::string w = line.substr(i, j - i);
            // The tag counts just as the last thing on the line, a trailing carriage return aside.
            // In "view v <<END" the word ends at 12, the line's length, and heredoc becomes END;
            // with a blank after it, or with a bare <<, it is a plain word.
            if (w.rfind("<<", 0) == 0 && w.size() > 2 && j >= line.size() - (line.back() == '\r' ? 1 : 0))
                heredoc = w.substr(2);
            else
                words.push_back(w);
            i = j;
        }
    }
    return true;
}

// Copies the words from index from up to but not including to. An end past the list is cut back to
// its size, but from is not checked, so callers must keep it within the list.
std::vector<std::string> Keys(const std::vector<std::string>& w, size_t from, size_t to) {
    return std::vector<std::string>(w.begin() + static_cast<std::ptrdiff_t>(from),
                                    w.begin() + static_cast<std::ptrdiff_t>(std::min(to, w.size())));
}

}  // namespace

// Applies the directives in file order and stops at the first error, which is reported as
// path:line: reason. Directives applied before that stay in the builder.
bool LoadCatalogueFile(ServerBuilder& b, const std::string& path, std::string& error) {
    // Binary mode leaves carriage returns in place on every platform; the loop below strips one
    // from each line end.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    // All lines are held at once, because a directive may read ahead for its text and an error
    // quotes the directive's own line.
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    // The database that later directives write to. It is null until the first database line, and
    // each further database line replaces it.
    std::unique_ptr<DatabaseBuilder> db;
    auto fail = [&](size_t n, const std::string& why) {
        error = path + ":" + std::to_string(n + 1) + ": " + why;
        return false;
    };
    for (size_t n = 0; n < lines.size(); ++n) {
        std::vector<std::string> w;
        std::string tag;
        size_t at = n;
        if (!SplitWords(lines[n], w, tag)) return fail(n, "an unclosed quote");
        if (w.empty() || w[0][0] == '#') continue;
        std::string text;
        if (!tag.empty()) {
            bool closed = false;
            std::string sep;
            // On success n rests on the closing line, and the outer loop's increment then steps
            // past it.
            for (++n; n < lines.size(); ++n) {
                // The closing line must equal the tag exactly; with blanks around it, it is taken
                // as text.
                if (lines[n] == tag) {
                    closed = true;
                    break;
                }
                text += sep + lines[n];
                // The separator is set after the first line, so it stands between lines and not at
                // the end: lines a and b give "a\r\nb".
                sep = "\r\n";
            }
            if (!closed) return fail(at, "the text is not closed by " + tag);
        }
        // std::stoi and std::stol throw on text that is no number or is out of range; the catch
        // below turns that into an error for this line.
        try {
            const std::string& d = w[0];
            auto need = [&](size_t count) { return w.size() >= count; };
            auto needDb = [&]() { return db != nullptr; };
            if (d == "server" && need(2)) {
                // Base 0 lets the version be written as 0x1000 or in decimal.
                InitServer(b, static_cast<int32_t>(std::stol(w[1], nullptr, 0)));
                if (w.size() > 2) b.CaseSensitive(w[2] == "case-sensitive");
            } else if (d == "login" && need(3)) {
                b.Login(w[1], w[2], w.size() > 3 ? w[3] : "master");
            } else if (d == "language" && need(4)) {
                b.Language(w[1], w[2], w[3]);
            } else if (d == "procversion" && need(2)) {
                b.ProcedureVersion(w[1]);
            } else if (d == "repository" && need(2)) {
                b.Repository(w[1]);
            } else if (d == "archive" && need(7) && !tag.empty()) {
                b.ArchiveVersion(w[1][0], w[2], w[3], std::stoi(w[4]), std::stoi(w[5]), w[6], text);
            } else if (d == "database" && need(2)) {
                db = std::make_unique<DatabaseBuilder>(b.Database(w[1], w.size() > 2 ? w[2] : ""));
            } else if (!needDb()) {
                // The branches above work on the server and need no database; those below use db,
                // so this test must stay between them. A server directive with too few words also
                // lands here while no database is open, which is why the message names both
                // causes.
                return fail(at, "\"" + d + "\" needs a database line before it, or its words are missing");
            } else if (d == "dated" && need(2)) {
                // A date with a time arrives as two words and is joined again: 1996-01-02 and
                // 10:00:00 become "1996-01-02 10:00:00".
                db->Dated(w.size() > 2 ? w[1] + " " + w[2] : w[1]);
            } else if (d == "group" && need(2)) {
                db->Group(w[1]);
            } else if (d == "user" && need(3)) {
                // A lone - stands for an empty login, that is, a user without one.
                db->User(w[1], w[2] == "-" ? "" : w[2], w.size() > 3 ? w[3] : "public");
            } else if (d == "guest") {
                db->Guest();
            } else if (d == "owner" && need(2)) {
                db->Owner(w[1]);
            } else if ((d == "rule" || d == "default" || d == "view" || d == "procedure") && need(2) &&
                       !tag.empty()) {
                if (d == "rule")
                    db->Rule(w[1], text);
                else if (d == "default")
                    db->Default(w[1], text);
                else if (d == "view")
                    db->View(w[1], text);
                else
                    db->Procedure(w[1], text);
            } else if (d == "trigger" && need(4) && !tag.empty()) {
                db->Trigger(w[1], w[2], w[3], text);
            } else if (d == "type" && need(3)) {
                db->Type(w[1], w[2], w.size() > 3 && w[3] == "null");
            } else if (d == "table" && need(2) && !tag.empty()) {
                std::vector<ColumnSpec> cols;
                std::istringstream body(text);
                for (std::string c; std::getline(body, c);) {
                    // The text was joined with "\r\n" and getline splits at the line feed, so the
                    // carriage return is removed here. Lines of blanks are no columns.
                    if (!c.empty() && c.back() == '\r') c.pop_back();
                    if (c.find_first_not_of(" \t") != std::string::npos) cols.push_back(c);
                }
                db->Table(w[1], cols, w.size() > 2 ? w[2] : "default");
            } else if (d == "rows" && need(2) && !tag.empty()) {
                std::vector<RowSpec> rows;
                std::istringstream body(text);
                for (std::string r; std::getline(body, r);) {
                    if (!r.empty() && r.back() == '\r') r.pop_back();
                    if (r.find_first_not_of(" \t") == std::string::npos) continue;
                    RowSpec row;
                    std::string field;
                    // The added bar closes the last field. Without it getline would drop an empty
                    // last one: "1|a|" must give three fields, the third empty.
                    std::istringstream fields(r + "|");
                    while (std::getline(fields, field, '|')) {
                        size_t a = field.find_first_not_of(' ');
                        // Trims blanks on both sides. A field with nothing in it becomes an empty
                        // string, and just the exact word NULL becomes a null.
                        field = a == std::string::npos ? ""
                                                       : field.substr(a, field.find_last_not_of(' ') - a + 1);
                        if (field == "NULL")
                            row.push_back(kNull);
                        else
                            row.push_back(field);
                    }
                    rows.push_back(row);
                }
                db->Rows(w[1], rows);
            } else if (d == "index" && need(7)) {
                // The keys come last because their number varies: table, name, flags, segment,
                // rows per page, then one or more keys. The flags may be hexadecimal.
                db->Index(w[1], w[2], Keys(w, 6, w.size()), static_cast<int32_t>(std::stol(w[3], nullptr, 0)),
                          w[4], std::stoi(w[5]));
            } else if (d == "key" && need(4)) {
                // Without an arrow this stays at the end of the list, so all remaining words are
                // keys and the dependent part is empty. For "key orders 2 cust -> customers id"
                // arrow is 4: the keys are cust, the dependent table is word 5 and its keys start
                // at word 6.
                size_t arrow = w.size();
                for (size_t i = 3; i < w.size(); ++i)
                    if (w[i] == "->") arrow = i;
                std::string dep = arrow + 1 < w.size() ? w[arrow + 1] : "";
                // The test keeps the start index within the list, as Keys requires.
                db->Key(w[1], std::stoi(w[2]), Keys(w, 3, arrow), dep,
                        arrow + 2 <= w.size() ? Keys(w, arrow + 2, w.size()) : std::vector<std::string>{});
            } else if (d == "constraint" && need(5)) {
                db->Constraint(w[1], std::stoi(w[2]), w[3], w[4], w.size() > 5 ? w[5] : "");
            } else if (d == "bindrule" && need(3)) {
                db->BindRule(w[1], w[2]);
            } else if (d == "binddefault" && need(3)) {
                db->BindDefault(w[1], w[2]);
            } else if ((d == "grant" || d == "revoke") && need(4)) {
                // The directive's own word is passed on as the action. A - as object means a
                // statement permission.
                db->Permission(d, w[1], w[2] == "-" ? "" : w[2], w[3], w.size() > 4 ? w[4] : "");
            } else if (d == "message" && need(4)) {
                db->Message(std::stoi(w[1]), std::stoi(w[2]), w[3], w.size() > 4 ? w[4] : "us_english");
            } else {
                return fail(at, "unknown directive or missing words: " + lines[at]);
            }
        } catch (const std::exception&) {
            return fail(at, "a number is wrong: " + lines[at]);
        }
        // The builder keeps its first error instead of throwing, so it is asked after each
        // directive; asked at the end, the line number would be lost. An error it already held
        // before the call fails the first directive.
        if (!b.Error().empty()) return fail(at, b.Error());
    }
    return true;
}

}  // namespace sqlbridge::embedded
