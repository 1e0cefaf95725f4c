/*
 * Reads the create statement from view and procedure workfiles, has the cross-reference library
 * parse it, and turns the names found into links between records, which the extraction's
 * reordering then sorts. OrderViewsAndProcedures first goes through all entries to collect the
 * texts and the keys of the created objects, and only then runs OrderKind for the views and for
 * the procedures, since the warnings need the complete set of keys. Names are matched through
 * BuildNameKey.
 */
#include "pvcs/build_order.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <map>

#include "extract/session/extraction_session.h"
#include "foundation/catalogue/kind_object_list.h"
#include "foundation/catalogue/object_kinds.h"
#include "foundation/connection/server_connection.h"
#include "foundation/core/objxref_services.h"
#include "foundation/core/report_session.h"
#include "pvcs/script_build.h"

namespace {

constexpr int32_t kTableStatement = 3;
constexpr int32_t kViewStatement = 8;
constexpr int32_t kProcedureStatement = 9;
// A library that keeps reporting records is not asked more often than this.
constexpr int kMaxErrorDrains = 256;

// The extraction session's report lines go to the build's report.
class ForwardingSink : public ReportSink {
public:
    explicit ForwardingSink(const std::function<void(const std::string&)>& report) : report_(report) {}
    void AppendLine(const std::string& text) override { report_(text); }
    bool IsEmpty() const override { return false; }

private:
    const std::function<void(const std::string&)>& report_;
};

// The first and last non-blank positions must be one apart, so exactly two characters remain: "
// GO " gives b = 2 and e = 3 and matches, "go 5" does not.
bool IsGoLine(const std::string& line) {
    const size_t b = line.find_first_not_of(" \t");
    const size_t e = line.find_last_not_of(" \t");
    return b != std::string::npos && e - b == 1 && strncasecmp(line.c_str() + b, "go", 2) == 0;
}

// The workfile's first statement up to the line "go" that ends its batch,
// and the name it creates.
bool ReadCreateStatement(const std::string& path, std::string& text, std::string& name) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string line;
    bool started = false;
    while (std::getline(in, line)) {
        // Binary mode keeps the carriage return of a CRLF line. It is cut here because IsGoLine
        // trims only blanks and tabs and would miss "go" with it attached.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!started) {
            std::string table;
            if (ClassifyLine(line, table) < 0) continue;
            started = true;
            name = CreatedObjectName(line);
        } else if (IsGoLine(line)) {
            break;
        }
        text += line + "\n";
    }
    return started && !name.empty();
}

// [[server.]database.]owner.]name: the key of the name, or empty for a
// name of another database (the build cannot tell what that holds).
std::string ReferenceKey(const std::string& reference) {
    // Two dots mean a database part: "pubs.dbo.titles" gives an empty key, which the caller skips,
    // while "dbo.titles" gives "titles".
    if (std::count(reference.begin(), reference.end(), '.') >= 2) return {};
    return BuildNameKey(reference);
}

void DrainXrefErrors(ObjXrefServices& xref) {
    for (int calls = 0; calls < kMaxErrorDrains && xref.SendErrorMessages(nullptr) > 0; ++calls) {
    }
}

}  // namespace

int XrefDialect(int32_t serverVersion) {
    return serverVersion == CServerConnection::kVersion600    ? 5
           : serverVersion == CServerConnection::kVersion1000 ? 4
                                                              : 1;
}

std::string CreatedObjectName(const std::string& line) {
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || strncasecmp(line.c_str() + at, "create", 6) != 0) return {};
    at = line.find_first_not_of(" \t", at + 6);  // the kind word
    if (at == std::string::npos) return {};
    at = line.find_first_of(" \t", at);
    if (at == std::string::npos) return {};
    at = line.find_first_not_of(" \t", at);
    if (at == std::string::npos) return {};
    // Up to a blank, "(" or ";" outside brackets and quotes.
    size_t end = at;
    while (end < line.size() && std::strchr(" \t(;", line[end]) == nullptr) {
        // A bracket or quote jumps past its closing mark, so "create view dbo.[my view] (a)" gives
        // "dbo.[my view]". Without a closing mark `end` becomes size + 1, which ends the loop and
        // is cut back in the return.
        const char close = line[end] == '[' ? ']' : line[end] == '"' ? '"' : '\0';
        end = close != '\0' ? std::min(line.find(close, end + 1), line.size()) + 1 : end + 1;
    }
    return line.substr(at, std::min(end, line.size()) - at);
}

// The owner is dropped too, so "dbo.[Titles]" and "guest.titles" share the key "titles".
std::string BuildNameKey(const std::string& name) {
    const size_t dot = name.rfind('.');
    std::string key = dot == std::string::npos ? name : name.substr(dot + 1);
    key.erase(std::remove_if(key.begin(), key.end(), [](char c) { return c == '[' || c == ']' || c == '"'; }),
              key.end());
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

namespace {

// One kind's entries with their create statements (`texts`), placed.
std::vector<OrderedBuildEntry> OrderKind(std::vector<OrderedBuildEntry> ordered,
                                         const std::vector<std::string>& texts, bool views,
                                         const std::set<std::string>& contained, int dialect,
                                         const std::function<void(const std::string&)>& report) {
    // A lone entry needs no placing and is not parsed, so it brings no messages either.
    if (ordered.size() < 2) return ordered;

    // The records the extraction's reordering places: one per workfile.
    CKindObjectList list(static_cast<int16_t>(views ? ObjectKind::View : ObjectKind::Procedure), 0);
    std::map<std::string, CDbObjectInfo*> byKey;
    // Leads from a placed record back to its entry, because the reordering hands back records
    // only.
    std::map<const CDbObjectInfo*, size_t> index;
    for (size_t i = 0; i < ordered.size(); ++i) {
        CDbObjectInfo* record =
            list.AddObject(ordered[i].name.empty() ? ordered[i].entry->workfile : ordered[i].name, "", 0, 1);
        index[record] = i;
        // When two names share a key, emplace keeps the first record and references go to that
        // one.
        if (!ordered[i].name.empty()) byKey.emplace(BuildNameKey(ordered[i].name), record);
    }
    ObjXrefServices xref;
    for (size_t i = 0; i < ordered.size(); ++i) {
        CDbObjectInfo& object = *list.GetAt(static_cast<int32_t>(i));
        const std::string& name = ordered[i].name;
        if (name.empty() ||
            xref.ParseOneObjText(dialect, views ? 'V' : 'P', name.c_str(), texts[i].c_str()) != 1) {
            report("T-SQL Parser Error  : Error while parsing object '" +
                   (name.empty() ? ordered[i].entry->workfile : name) + "'!");
            report("Reordering Status   : Parsing Failure!");
            DrainXrefErrors(xref);
            // The links made so far are given up: the entries return in their original order
            // without cyclic marks, though warnings about earlier objects may already be in the
            // report.
            return ordered;
        }
        std::set<std::string> missing;
        // The list is not asked for by object, so it has to be read before the next text is
        // parsed.
        const st_ObjXref_List& references = ProgramReferenceList();
        const st_ObjXref_Node* node = references.first;
        for (int32_t n = 0; n < references.count && node != nullptr; ++n, node = node->next) {
            const std::string key =
                ReferenceKey(std::string(node->name, strnlen(node->name, sizeof node->name)));
            if (key.empty()) continue;
            const auto target = byKey.find(key);
            if (target != byKey.end()) {
                // byKey holds one kind only. A view named in a procedure therefore makes no link,
                // but it is found in `contained` and raises no warning.
                object.AddReference(target->second);
                target->second->AddReferencing(&object);
            } else if (contained.count(key) == 0) {
                missing.insert(key);
            }
        }
        for (const std::string& key : missing)
            report("Invalid Ref. Warning: '" + name + "' refers to '" + key +
                   "', which this build does not create.");
    }
    ForwardingSink sink(report);
    CExtractionSession(nullptr, &sink).ReorderByReferences(list);

    std::vector<OrderedBuildEntry> placed;
    for (const CDbObjectInfo* record : list.GetOrder()) {
        OrderedBuildEntry o = ordered[index[record]];
        o.cyclic = record->cyclicMark != 0;
        placed.push_back(o);
    }
    return placed;
}

}  // namespace

BuildOrder OrderViewsAndProcedures(const std::vector<const CRevisionEntry*>& entries,
                                   const std::string& directory, int dialect,
                                   const std::function<void(const std::string&)>& report) {
    // Slot 0 holds the views and slot 1 the procedures. The entries and texts of a slot must stay
    // in step, as OrderKind pairs them by index.
    std::vector<OrderedBuildEntry> kinds[2];
    std::vector<std::string> texts[2];
    std::set<std::string> contained;
    for (const CRevisionEntry* entry : entries) {
        // Tables are not ordered, but their names count as created, so a view over one brings no
        // warning.
        if (entry->statementKind == kTableStatement && !entry->tableName.empty())
            contained.insert(BuildNameKey(entry->tableName));
        if (entry->statementKind != kViewStatement && entry->statementKind != kProcedureStatement) continue;
        const int k = entry->statementKind == kViewStatement ? 0 : 1;
        OrderedBuildEntry o;
        o.entry = entry;
        std::string text;
        // The directory is joined as it stands, so it must end in a separator. An unreadable file
        // keeps its entry, with an empty name that makes OrderKind leave the whole kind in list
        // order.
        if (!ReadCreateStatement(directory + entry->workfile, text, o.name)) o.name.clear();
        if (!o.name.empty()) contained.insert(BuildNameKey(o.name));
        kinds[k].push_back(o);
        texts[k].push_back(text);
    }
    BuildOrder order;
    order.views = OrderKind(std::move(kinds[0]), texts[0], true, contained, dialect, report);
    order.procedures = OrderKind(std::move(kinds[1]), texts[1], false, contained, dialect, report);
    return order;
}
