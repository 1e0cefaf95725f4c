// The tables writer: create statements laid out from the pieces of the
// catalogue procedure (0x600 and later) or composed from column rows (4.9x),
// the column bindings, and the constraints as separate "alter table"
// statements, with the foreign keys of referencing tables.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "extract/session/extraction_session.h"
#include "foundation/catalogue/kind_object_list.h"
#include "foundation/catalogue/object_kinds.h"
#include "foundation/catalogue/object_selection.h"
#include "foundation/connection/server_connection.h"
#include "foundation/connection/sql_text.h"
#include "foundation/core/file_utils.h"
#include "foundation/core/progress_dialog.h"
#include "foundation/profiles/release_profile.h"

using gantry::sql::IsIdentifier;
using gantry::sql::IsObjectName;
using gantry::sql::QuoteLiteral;
using script_text::kBatchBreak;
using script_text::kBatchEnd;

namespace {

constexpr const char* kPieceFormat = "%s%s%s%s%s%s%s%s%d%d%d";

bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

std::string Indent(int32_t depth) {
    return "\r\n" + std::string(static_cast<std::size_t>(depth > 0 ? depth : 0), '\t');
}

void DropLeading(std::string& p, char c) {
    std::size_t n = 0;
    if (!p.empty() && p[0] == c) n = 1;
    while (n < p.size() && p[n] == ' ') ++n;
    p.erase(0, n);
}

// One row of pieces: eight texts of 256 bytes and three numbers.
struct PieceRow {
    char text[8][256] = {};
    int32_t number[3] = {};
    int Scan(DBHANDLE h, int32_t* set) {
        return dbscanf(h, set, kPieceFormat, text[0], text[1], text[2], text[3], text[4], text[5], text[6],
                       text[7], &number[0], &number[1], &number[2]);
    }
};

}  // namespace

// --- layout ----------------------------------------------------------------------------

void CExtractionSession::BeginTableLayout() {
    layout_ = TableLayout{};
}

void CExtractionSession::FormatCreateTable(CCheckedFile& file, std::string p) {
    TableLayout& l = layout_;
    if (StartsWith(p, ",")) {
        file.WriteText("," + l.indent);
        p.erase(0, 1);
    }
    if (p.find('(') != std::string::npos) {
        const bool opens = StartsWith(p, "(");
        if (opens) file.WriteText(l.indent + "( ");
        l.indent = Indent(++l.depth);
        if (opens) {
            DropLeading(p, '(');
            file.WriteText(p);
            return;
        }
    }
    if (p.find(')') != std::string::npos) {
        l.indent = Indent(--l.depth);
        if (StartsWith(p, ")")) {
            DropLeading(p, ')');
            file.WriteText(l.depth != 0 ? std::string(" ") : l.indent);
            file.WriteText(")" + l.indent + p);
            return;
        }
    }
    if (p.compare(0, 12, "create table") == 0) {
        l.depth = 1;
        l.attribute = 0;
        l.indent = Indent(1);
        file.WriteText(p.substr(0, p.size() - 1) + "\r\n(" + l.indent);
        return;
    }
    if (p == "null" || p == "not null" || p == "identity") {
        file.WriteText((l.attribute ? " " : "") + p);
        l.attribute = 1;
        return;
    }
    if (StartsWith(p, "default ") || StartsWith(p, "DEFAULT ")) {
        file.WriteText(std::string(l.attribute ? " " : "") + "default " + p.substr(8));
        l.attribute = 1;
        return;
    }
    if (StartsWith(p, "constraint ") || StartsWith(p, "CONSTRAINT ")) {
        file.WriteText(l.indent + p);
        return;
    }
    if (StartsWith(p, "check ") || StartsWith(p, "CHECK ")) {
        file.WriteText(" check " + p.substr(6));
        return;
    }
    l.attribute = 0;
    const std::size_t blank = p.find(' ');
    const std::string name = blank == std::string::npos ? std::string() : p.substr(0, blank);
    const std::string type = blank == std::string::npos ? p : p.substr(blank + 1);
    std::string column = name.size() < 26 ? script_text::Pad(name, 26) : name + " ";
    column += type;
    column = column.size() < 47 ? script_text::Pad(column, 47) : column + " ";
    file.WriteText(column);
}

void CExtractionSession::FormatConstraint(CCheckedFile& file, bool continuation, const std::string& table,
                                          std::string p) {
    if (p.compare(0, 10, "constraint") == 0 || p.compare(0, 10, "CONSTRAINT") == 0) {
        if (continuation) file.WriteText(kBatchEnd);
        file.WriteText("alter table " + table + "\r\n\tadd " + p);
        return;
    }
    if (StartsWith(p, ")")) {
        file.WriteText(")\r\n");
        DropLeading(p, ')');
        if (Settings().refCurrentDb == 0 && StartsWith(p, "references")) {
            const std::size_t from = std::strlen("references ");
            const std::size_t dots = p.find("..", from);
            if (dots != std::string::npos && connection_ != nullptr &&
                connection_->CompareNames(p.substr(from, dots - from).c_str(),
                                          connection_->GetDatabase().c_str()) == 0)
                p = "references " + p.substr(dots + 2);
        }
        if (!p.empty()) file.WriteText("\t" + p);
        return;
    }
    file.WriteText(p);
}

// --- the writer -----------------------------------------------------------------------------

int CExtractionSession::WriteCreateTables(CCheckedFile& file, KindCounters& counters, bool constraintsOnly,
                                          bool progress) {
    const bool old = connection_ != nullptr && connection_->GetVersion() < CServerConnection::kVersion600;
    int result = cancel_ == 0;
    if (!old)
        result = WriteTables600(file, counters, constraintsOnly, progress);
    else if (!constraintsOnly)
        result = WriteTables490(file, counters);
    if (!deferKeys_) WritePendingForeignKeys(file, pendingKeys_);
    file.Flush();
    NoteFileError(file);
    return result && cancel_ == 0;
}

void CExtractionSession::WriteTableColumnBindings(CCheckedFile& file, KindCounters& counters,
                                                  const char* separator) {
    DBHANDLE h = GetDbProcess();
    char table[256] = {}, column[256] = {}, def[256] = {}, rule[256] = {}, typeDef[256] = {},
         typeRule[256] = {};
    while (dbscanf(h, nullptr, "%s%s%s%s%s%s", table, column, def, rule, typeDef, typeRule)) {
        for (char* t : {table, column, def, rule, typeDef, typeRule}) TrimTrailingBlanks(t);
        const std::string target = std::string(table) + "." + column;
        if (Step(1, target) != 0) continue;
        if (!IsIdentifier(table) || !IsIdentifier(column) || (*def && !IsObjectName(def)) ||
            (*rule && !IsObjectName(rule))) {
            RefuseName("binding of", target);
            continue;
        }
        // A column carries its own binding only where it differs from its type's.
        auto bind = [&](const char* own, const char* ofType, const char* verb, const char* kindWord,
                        int32_t counter) {
            if (std::strcmp(own, ofType) == 0) return;
            if (*own) {
                file.WriteText(std::string("sp_bind") + verb + " " + own + separator + target + "'\r\n" +
                               kBatchBreak);
                WritePrintLine(file, kActionBinding, kindWord, own);
                ++counters.n[static_cast<std::size_t>(counter)];
            } else if (*ofType) {
                file.WriteText(std::string("sp_unbind") + verb + " '" + target + "'\r\n" + kBatchBreak);
            }
        };
        bind(rule, typeRule, "rule", "rule", 1);
        bind(def, typeDef, "efault", "default", 2);
        NoteFileError(file);
    }
}

// Writes the constraint pieces of `table`; true when any was written.
bool CExtractionSession::WriteTableConstraints(CCheckedFile& file, const std::string& table,
                                               const std::string& printName) {
    SetLine(0, "Receiving data from server...");
    if (!IsObjectName(table)) {
        RefuseName("table", table);
        return false;
    }
    if (!SendRequest("sp_a_constraintinfo " + QuoteLiteral(table))) return false;
    SetLine(0, "Output creation orders");
    SetLine(2, "Table Constraints");
    DBHANDLE h = GetDbProcess();
    PieceRow row;
    // Each constraint starts with its "constraint name ..." piece.
    std::vector<std::string> pieces, foreign;
    bool inForeign = false;
    while (row.Scan(h, nullptr)) {
        if (Step(0, "") != 0) continue;
        for (int i = 0; i < 7; ++i) {
            std::string piece = row.text[i];
            if (TrimTrailingBlanks(piece).empty()) continue;
            if (StartsWith(piece, "constraint ") || StartsWith(piece, "CONSTRAINT ")) {
                std::string lower = piece;
                for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                inForeign = lower.find(" foreign key") != std::string::npos;
            }
            (inForeign ? foreign : pieces).push_back(piece);
        }
    }
    WriteConstraintPieces(file, table, printName, pieces);
    if (!foreign.empty()) {
        const std::string database = connection_ != nullptr ? connection_->GetDatabase() : std::string();
        pendingKeys_.push_back({database, table, printName, "", std::move(foreign)});
    }
    return !pieces.empty();
}

void CExtractionSession::WriteConstraintPieces(CCheckedFile& file, const std::string& table,
                                               const std::string& printName,
                                               const std::vector<std::string>& pieces) {
    bool any = false;
    for (const std::string& piece : pieces) {
        FormatConstraint(file, any, table, piece);
        any = true;
    }
    if (any) {
        file.WriteText(kBatchBreak);
        WritePrintLine(file, kActionAlteration, "table", printName);
    }
    NoteFileError(file);
}

void CExtractionSession::WritePendingForeignKeys(CCheckedFile& file,
                                                 std::vector<PendingForeignKeys>& pending) {
    for (const PendingForeignKeys& keys : pending) {
        if (keys.statement.empty()) {
            WriteConstraintPieces(file, keys.table, keys.printName, keys.pieces);
            continue;
        }
        file.WriteText(keys.statement);
        WritePrintLine(file, kActionAlteration, "table", keys.printName);
        NoteFileError(file);
    }
    pending.clear();
}

void CExtractionSession::RecreateReferencingKeys(CCheckedFile& file, CDbObjectInfo& table) {
    CKindObjectList* tables = KindList(ObjectKind::Table);
    for (CDbObjectInfo* ref : table.References()) {
        if (ref->externalRefMark == 0) break;
        const std::string& owner = ref->owner;
        const std::string db = owner.substr(0, owner.find('.'));
        std::string name = owner;
        const bool other = connection_ == nullptr ||
                           connection_->CompareNames(db.c_str(), connection_->GetDatabase().c_str()) != 0;
        if (Settings().refCurrentDb == 0 && !other) {
            const std::size_t dots = owner.find("..");
            name = dots == std::string::npos ? owner : owner.substr(dots + 2);
        }
        if (tables != nullptr) {
            if (CDbObjectInfo* found = tables->FindByName(name.c_str())) {
                if (found->selected != 0) continue;
                name = found->GetQualifiedName();
            }
        }
        WriteTableConstraints(file, name, name);
    }
}

int CExtractionSession::WriteTables600(CCheckedFile& file, KindCounters& counters, bool constraintsOnly,
                                       bool progress) {
    CKindObjectList* list = KindList(ObjectKind::Table);
    if (list == nullptr) return cancel_ == 0;
    counters.n[0] = list->CountSelected();
    if (progress)
        NextGaugeStep(inlineConstraints_ != 0 && !constraintsOnly ? 2 * counters.n[0] : counters.n[0]);
    DBHANDLE h = GetDbProcess();
    const uint32_t stepFlags = progress ? CProgressDialog::kStepAdvance : 0;
    for (ListPosition pos = list->GetHeadPosition(); pos != 0 && !constraintsOnly;) {
        CDbObjectInfo& t = *list->GetNext(pos);
        if (t.selected == 0) continue;
        if (Step(CProgressDialog::kStepAdvance, t.name) != 0) continue;
        const std::string qualified = t.GetQualifiedName();
        if (!IsObjectName(qualified)) {
            RefuseName("table", qualified);
            continue;
        }
        if (t.subItemDiffMark != 0) {
            for (const CObjectSubItem& s : t.subItems) {
                const bool constraint = s.code >= 1 && s.code <= 3;
                const bool binding = s.code == 4 || s.code == 5;
                if (!constraint && !binding) continue;
                if (constraint) {
                    static const char* const kForms[] = {"", " primary key ", " unique ", " "};
                    if (!IsIdentifier(s.text1)) {
                        RefuseName("constraint", s.text1);
                        continue;
                    }
                    file.WriteText("alter table " + qualified + "\r\n  add constraint " + s.text1 +
                                   kForms[s.code] + s.text2 + "\r\n" + kBatchBreak);
                    WritePrintLine(file, kActionAlteration, "table", t.name);
                    continue;
                }
                const std::size_t comma = s.text1.find(',');
                const std::string object = s.text1.substr(0, comma);
                const std::string column = comma == std::string::npos ? "" : s.text1.substr(comma + 1);
                if (!IsObjectName(object) || !IsIdentifier(column)) {
                    RefuseName("binding of", t.name);
                    continue;
                }
                const bool rule = s.code == 4;
                file.WriteText(std::string(rule ? "sp_bindrule " : "sp_bindefault ") + object + ", '" +
                               t.name + "." + column + "'\r\n" + kBatchBreak);
                WritePrintLine(file, kActionBinding, rule ? "rule" : "default", object);
            }
            continue;
        }
        SetLine(0, "Receiving data from server...");
        if (!SendRequest("sp_a_tableinfo " + QuoteLiteral(qualified))) continue;
        SetLine(2, "Tables");
        SetLine(0, "Output creation orders");
        BeginTableLayout();
        PieceRow row;
        int32_t set = 0;
        while (row.Scan(h, &set)) {
            if (Step(0, "") != 0) continue;
            for (int i = 0; i < 7; ++i) {
                std::string piece = row.text[i];
                if (!TrimTrailingBlanks(piece).empty()) FormatCreateTable(file, piece);
            }
            NoteFileError(file);
        }
        file.WriteText("\r\n" + kBatchBreak);
        WritePrintLine(file, kActionCreation, "table", t.name);
        SetLine(0, "Receiving data from server...");
        if (set != 0) {
            SetLine(2, "Column Rules/Defaults");
            WriteTableColumnBindings(file, counters, ", '");
        }
    }
    if (inlineConstraints_ == 0) return cancel_ == 0;
    for (ListPosition pos = list->GetHeadPosition(); pos != 0;) {
        CDbObjectInfo& t = *list->GetNext(pos);
        if (t.selected == 0) continue;
        if (Step(stepFlags, t.name) != 0) continue;
        const std::string qualified = t.GetQualifiedName();
        if (t.subItemDiffMark != 0) {
            for (const CObjectSubItem& s : t.subItems) {
                if (s.code != 0) continue;
                if (!IsObjectName(qualified) || !IsIdentifier(s.text1)) {
                    RefuseName("constraint", s.text1);
                    continue;
                }
                const std::string database =
                    connection_ != nullptr ? connection_->GetDatabase() : std::string();
                pendingKeys_.push_back({database,
                                        qualified,
                                        t.name,
                                        "alter table " + qualified + "\r\n  add constraint " + s.text1 +
                                            " foreign key " + s.text2 + "\r\n" + kBatchBreak,
                                        {}});
            }
            continue;
        }
        if (Settings().recreateFK != 0 && (GetFileOptions().dropFlag != 0 || t.recreatedMark != 0))
            RecreateReferencingKeys(file, t);
        WriteTableConstraints(file, qualified, t.name);
    }
    return cancel_ == 0;
}

int CExtractionSession::WriteTables490(CCheckedFile& file, KindCounters& counters) {
    CKindObjectList* list = KindList(ObjectKind::Table);
    if (list == nullptr) return cancel_ == 0;
    counters.n[0] = list->CountSelected();
    NextGaugeStep(counters.n[0]);
    DBHANDLE h = GetDbProcess();
    for (ListPosition pos = list->GetHeadPosition(); pos != 0;) {
        CDbObjectInfo& t = *list->GetNext(pos);
        if (t.selected == 0) continue;
        if (Step(CProgressDialog::kStepAdvance, t.name) != 0) continue;
        const std::string qualified = t.GetQualifiedName();
        if (!IsObjectName(qualified)) {
            RefuseName("table", qualified);
            continue;
        }
        // A refused request writes nothing for the table.
        if (!SendRequest("sp_a_tableinfo " + QuoteLiteral(qualified))) continue;
        SetLine(0, "Output creation orders");
        SetLine(2, "Tables");
        char table[256] = {}, column[256] = {}, type[256] = {}, segment[256] = {};
        int32_t length = 0, colid = 0, set = 0;
        uint8_t status = 0;
        std::string text;
        bool bad = false;
        while (dbscanf(h, &set, "%s%s%d%c%s%d%s", table, column, &length, &status, type, &colid, segment)) {
            if (Step(0, "") != 0) continue;
            for (char* s : {table, column, type, segment}) TrimTrailingBlanks(s);
            if (!IsObjectName(table) || !IsIdentifier(column) || !IsIdentifier(type) ||
                !IsIdentifier(segment)) {
                bad = true;
                continue;
            }
            text += colid == 1 ? std::string("create table ") + table + "\r\n(\r\n" : std::string(",\r\n");
            text += std::string("  ") + column + "  " + type;
            for (const char* sized : {"char", "varchar", "nchar", "nvarchar", "binary", "varbinary"})
                if (connection_->CompareNames(type, sized) == 0) text += "(" + std::to_string(length) + ")";
            text += status == 8 ? " null" : " not null";
        }
        if (bad) {
            RefuseName("table", qualified);
        } else if (!text.empty()) {
            const std::string seg = connection_->CompareNames(segment, "default") == 0
                                        ? std::string("'default'")
                                        : std::string(segment);
            file.WriteText(text + "\r\n)\r\non " + seg + "\r\n" + kBatchBreak);
            WritePrintLine(file, kActionCreation, "table", t.name);
        }
        NoteFileError(file);
        if (set != 0) {
            SetLine(2, "Table Rules/Defaults");
            WriteTableColumnBindings(file, counters, ",'");
        }
    }
    return cancel_ == 0;
}
