// The create writers of every kind but tables: object texts (rules,
// defaults, views, procedures, triggers with their code blocks) and the
// statements composed from the sp_a_ detail procedures (user data types,
// keys, indexes, users and groups, permissions, user messages).
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "extract/session/extraction_session.h"
#include "foundation/catalogue/kind_object_list.h"
#include "foundation/catalogue/object_kinds.h"
#include "foundation/catalogue/object_selection.h"
#include "foundation/connection/server_connection.h"
#include "foundation/connection/sql_text.h"
#include "foundation/core/app_message.h"
#include "foundation/core/file_utils.h"
#include "foundation/core/progress_dialog.h"
#include "winapi/globalmem.h"
#include "winapi/prompt.h"

using gantry::sql::IsIdentifier;
using gantry::sql::IsObjectName;
using gantry::sql::QuoteLiteral;
using script_text::kBatchBreak;
using script_text::kBatchEnd;

namespace {

// Turns the selected catalogue objects into the script that creates them again. A writer walks the
// list of its kind, checks names before they enter the script, fetches the object's text or the
// rows of a detail procedure, and writes statements, batch ends and print lines. A name that fails
// goes to RefuseName and the walk carries on. The writers share the connection, the progress state
// and cancel_; each row loop reads to its end before the next request goes out. The short forms at
// the end give back one count instead of the full counters.
constexpr std::size_t kCodeBlockLimit = 0x8000;
constexpr int32_t kMaxKeyColumns = 8;
constexpr int32_t kMaxIndexColumns = 16;

std::string Stars(std::size_t n) {
    return std::string(n, '*');
}

// GlobalUnlock returns nonzero while the block is still locked, and GlobalFree returns the handle
// when it fails, so both results mean trouble when set. A null block is accepted, which lets
// callers release without checking whether a load gave them one.
void ReleaseText(HGLOBAL block) {
    if (block == nullptr) return;
    const bool stillLocked = GlobalUnlock(block) != 0;
    const bool notFreed = GlobalFree(block) != nullptr;
    if (stillLocked || notFreed) AppMessageBox("Unable to unlock/free global memory !", MB_OK | MB_ICONSTOP);
}

// The text after `open` up to the first of `ends` (tried in order), or none.
bool ExtractBlock(const std::string& text, const char* open, std::initializer_list<const char*> ends,
                  std::string& block) {
    const std::size_t at = text.find(open);
    if (at == std::string::npos) return false;
    const std::size_t from = at + std::strlen(open);
    // The order of the list decides, not the position in the text. If the first marker stands at
    // 90 and the second at 40, the block runs to 90, so callers must list the marker that ends the
    // block most precisely first.
    for (const char* end : ends) {
        const std::size_t to = text.find(end, from);
        if (to != std::string::npos) {
            block = text.substr(from, to - from);
            return true;
        }
    }
    // Without an end marker there is no block: the caller's string keeps its value and an unclosed
    // section is not written.
    return false;
}

bool Contains(const std::string& text, std::initializer_list<const char*> parts) {
    for (const char* p : parts)
        if (text.find(p) != std::string::npos) return true;
    return false;
}

}  // namespace

// --- shared operations ------------------------------------------------------------

void CExtractionSession::WriteLongText(CCheckedFile& file, const char* text, int32_t length) {
    if (text == nullptr) return;
    // A zero or negative length writes nothing, and a null character before the given length ends
    // the text early.
    const std::size_t size = strnlen(text, length > 0 ? static_cast<std::size_t>(length) : 0);
    // The text goes out in pieces of at most 2047 characters through the session's line_ buffer. A
    // text of 5000 characters is written as 2047, 2047 and 906.
    for (std::size_t at = 0; at < size; at += 2047) {
        line_.assign(text + at, std::min<std::size_t>(2047, size - at));
        file.WriteText(line_);
    }
}

// A header counts as standard when it has a line for the name, one for the database and one for
// the server. Each may be written plainly or with the @(#) mark, and the leading line feed makes
// the star the first character of its line.
bool CExtractionSession::HasStandardHeader(const std::string& text) {
    return Contains(text, {"\n*Procedure  Name", "\n*Trigger  Name", "\n*@(#)Procedure  Name",
                           "\n*@(#)Trigger  Name"}) &&
           Contains(text, {"\n*Database", "\n*@(#)Database"}) &&
           Contains(text, {"\n*Server", "\n*@(#)Server"});
}

// Reduces the blanks and tabs between *CODE and Before: or After: to one blank. WriteCodeBlock
// searches for the markers with exactly one blank, so a header typed with several, or with a tab,
// would otherwise lose its code blocks.
void CExtractionSession::NormalizeCodeMarkers(std::string& text) {
    const std::string marker = "\r\n*CODE";
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
        const std::size_t from = at + marker.size();
        std::size_t to = from;
        while (to < text.size() && (text[to] == ' ' || text[to] == '\t')) ++to;
        // No blank after the marker means there is nothing to reduce; the text stays as it is.
        if (to == from) continue;
        if (text.compare(to, 7, "Before:") != 0 && text.compare(to, 6, "After:") != 0) continue;
        text.replace(from, to - from, " ");
    }
}

bool CExtractionSession::WriteCodeBlock(CCheckedFile& file, const std::string& name, const std::string& text,
                                        int32_t kind, bool pre) {
    std::string block;
    // The code before the object ends first of all at the *CODE After line. Without that entry at
    // the head of the list it would run on to the author line and take the closing code with it.
    // The other markers serve headers that have no such line.
    const bool found =
        pre ? ExtractBlock(text, "\r\n*CODE Before:\r\n",
                           {"\r\n*CODE After", "\r\n*Author", "\r\n*File Path", "\r\n***"}, block)
            : ExtractBlock(text, "\r\n*CODE After:\r\n", {"\r\n*Author", "\r\n*File Path", "\r\n***"}, block);
    if (!found) return false;
    // The largest block written is 32767 characters. A larger one is reported to the user and
    // counts as not written, so the caller gets false just as for a missing block.
    if (block.size() >= kCodeBlockLimit) {
        AppMessageBox(pre ? "Procedure/Trigger PreCode too large,\ngeneration failed !"
                          : "Procedure/Trigger PostCode too large,\ngeneration failed !",
                      MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    const bool trigger = kind == ObjectKind::Trigger;
    // The padding keeps the frame straight for names of up to 30 characters: both forms are 44
    // characters wide, and the 35 that follow make 79, the width of the 78 stars and their slash.
    const std::string object = trigger ? "** TRIGGER " + script_text::Pad(name, 30) + "   "
                                       : "** PROCEDURE " + script_text::Pad(name, 30) + " ";
    std::string frame = pre ? "\r\n/" : "/";
    frame += Stars(78) + "\r\n" + object +
             (pre ? "** PreCode block from TX Header  **\r\n" : "** PostCode block from TX Header **\r\n");
    frame += Stars(78) + "/\r\n";
    file.WriteText(frame);
    file.WriteText(block);
    file.WriteText("\r\n" + kBatchBreak);
    NoteFileError(file);
    return true;
}

bool CExtractionSession::WritePreCode(CCheckedFile& file, const std::string& name, const std::string& text,
                                      int32_t kind) {
    return WriteCodeBlock(file, name, text, kind, true);
}

bool CExtractionSession::WritePostCode(CCheckedFile& file, const std::string& name, const std::string& text,
                                       int32_t kind) {
    return WriteCodeBlock(file, name, text, kind, false);
}

// --- object texts -------------------------------------------------------------------

int CExtractionSession::WriteTextObjects(CCheckedFile& file, KindCounters& counters, int32_t kind,
                                         const char* kindWord) {
    CKindObjectList* list = KindList(kind);
    // A kind without a list has nothing to write and is no failure; the result then tells only
    // whether the run was cancelled.
    if (list == nullptr) return cancel_ == 0;
    // Counted before the walk, so the figure is the number of selected objects, including those
    // refused below.
    counters.n[0] = list->CountSelected();
    NextGaugeStep(counters.n[0]);
    const bool rule = kind == ObjectKind::Rule;
    for (ListPosition pos = list->GetHeadPosition(); pos != 0;) {
        CDbObjectInfo& object = *list->GetNext(pos);
        if (object.selected == 0) continue;
        // A nonzero Step skips the object but not the rest of the walk; the return value then
        // reports a cancel through cancel_.
        if (Step(CProgressDialog::kStepAdvance, object.name) != 0) continue;
        if (!IsObjectName(object.name)) {
            RefuseName(kindWord, object.name);
            continue;
        }
        SetLine(0, "Receiving data from server...");
        HGLOBAL block = nullptr;
        int32_t length = 0;
        const char* text =
            connection_ != nullptr ? connection_->LoadObjectText(object, kind, block, length) : nullptr;
        if (text != nullptr) {
            WriteLongText(file, text, length);
            file.WriteText(kBatchBreak);
            WritePrintLine(file, kActionCreation, kindWord, object.name);
        }
        // Released only after the text is written, since LoadObjectText hands out the block
        // together with the text pointer.
        ReleaseText(block);
        // Views are complete at this point. Rules and defaults go on, because their bindings
        // belong in the script as well.
        if (kind != ObjectKind::Rule && kind != ObjectKind::Default) continue;
        for (const CObjectSubItem& binding : object.subItems) {
            if (!IsObjectName(binding.text1)) {
                RefuseName(kindWord, object.name + " / " + binding.text1);
                continue;
            }
            // The binding follows the batch that creates the object, since the server can bind
            // only what exists. A rule pub_rule with the binding titles.pub_id gives: sp_bindrule
            // pub_rule, 'titles.pub_id'.
            file.WriteText(std::string(rule ? "sp_bindrule " : "sp_bindefault ") + object.name + ", '" +
                           binding.text1 + "'\r\n" + kBatchBreak);
            WritePrintLine(file, kActionBinding, kindWord, object.name);
        }
    }
    file.Flush();
    return cancel_ == 0;
}

int CExtractionSession::WriteCreateRules(CCheckedFile& file, KindCounters& counters) {
    return WriteTextObjects(file, counters, ObjectKind::Rule, "rule");
}

int CExtractionSession::WriteCreateDefaults(CCheckedFile& file, KindCounters& counters) {
    return WriteTextObjects(file, counters, ObjectKind::Default, "default");
}

int CExtractionSession::WriteCreateViews(CCheckedFile& file, KindCounters& counters) {
    return WriteTextObjects(file, counters, ObjectKind::View, "view");
}

// Writes one procedure or trigger in a fixed order: the header's opening code, the comment frame,
// the drop of a placeholder if there is one, the text, the print line, and the header's closing
// code. cyclicLive says that WriteCreateProcedures has already put a placeholder of this name into
// the script.
void CExtractionSession::WriteFullObject(CCheckedFile& file, CDbObjectInfo& object, int32_t kind,
                                         bool cyclicLive) {
    const bool trigger = kind == ObjectKind::Trigger;
    // The name goes into the frames and the print statements.
    if (!IsObjectName(object.name)) {
        RefuseName(trigger ? "trigger" : "procedure", object.name);
        return;
    }
    SetLine(0, "Receiving data from server...");
    HGLOBAL block = nullptr;
    int32_t length = 0;
    char* loaded =
        connection_ != nullptr ? connection_->LoadObjectText(object, kind, block, length) : nullptr;
    if (loaded == nullptr) {
        ReleaseText(block);
        return;
    }
    // Works on its own copy because the markers may be rewritten below. The block still has to be
    // released on every path that got this far.
    std::string text(loaded, strnlen(loaded, static_cast<std::size_t>(length)));
    const bool header = HasStandardHeader(text);
    // Must come before both WritePreCode and WritePostCode, which find their sections only by the
    // reduced markers. The rewritten text is also what goes into the script.
    if (header) NormalizeCodeMarkers(text);
    const bool prePost = Settings().insertPrePost != 0 && header;
    // The opening block begins with its own line break. When it is switched off, missing or too
    // large, a bare line break takes its place, so the frame still starts on a new line.
    if (!prePost || !WritePreCode(file, object.name, text, kind)) file.WriteText("\r\n");
    const std::string name = script_text::Pad(object.name, 30);
    std::string frame = "/" + Stars(78) + "\r\n";
    if (object.IsArchived()) {
        char head[512];
        // The buffer is a hard limit: snprintf cuts a longer line and ends it with a null, so a
        // long name shortens the comment instead of running past the array.
        std::snprintf(head, sizeof head,
                      trigger ? "** TRIGGER %-30s   ** Archive from TXMM, VerID: %-3d **\r\n"
                              : "** PROCEDURE %-30s ** Archive from TXMM, VerID: %-3d **\r\n",
                      object.name.c_str(), object.archiveVersion);
        frame += head;
        // The repository's texts, made inert in the frame.
        std::snprintf(head, sizeof head, "** Saved on %-19s, by %-7s ** %-30s**\r\n",
                      script_text::InComment(object.GetArchiveDate()).c_str(),
                      script_text::InComment(object.GetArchiveUser()).c_str(),
                      script_text::InComment(object.GetArchiveLabel()).c_str());
        frame += head;
    } else {
        frame += trigger ? "** TRIGGER " + name + "   ** Object from System Catalog    **\r\n"
                         : "** PROCEDURE " + name + " ** Object from System Catalog    **\r\n";
    }
    frame += Stars(78) + "/\r\n" + kBatchEnd;
    file.WriteText(frame);
    // The placeholder holds the name, so it is dropped in a batch of its own before the real text.
    // The drop uses the qualified name, the same one the placeholder was created with.
    if (cyclicLive) {
        const std::string qualified = object.GetQualifiedName();
        if (IsObjectName(qualified)) {
            char drop[512];
            std::snprintf(drop, sizeof drop, "drop proc %-31s /* Drop and replace the dummy proc */\r\n",
                          qualified.c_str());
            file.WriteText(drop + kBatchEnd);
        } else {
            RefuseName("procedure", qualified);
        }
    }
    file.WriteText(text);
    file.WriteText(kBatchBreak);
    WritePrintLine(file, kActionCreation, trigger ? "trigger" : "procedure", object.name);
    // Closing code comes after the batch that creates the object, so it can already use it.
    if (prePost) WritePostCode(file, object.name, text, kind);
    ReleaseText(block);
}

// Writes the procedures in up to three walks so that those calling each other in a circle find a
// target. The first walk creates a stub for each cyclic procedure, the second replaces the stubs,
// and the third adds the archived versions. A procedure is selected for a walk by its cyclicMark
// and IsArchived().
int CExtractionSession::WriteCreateProcedures(CCheckedFile& file, KindCounters& counters) {
    CKindObjectList* list = KindList(ObjectKind::Procedure);
    if (list == nullptr) return cancel_ == 0;
    counters.n[0] = list->CountSelected();
    NextGaugeStep(counters.n[0]);
    // First walk: live procedures, a placeholder for each cyclic one.
    for (ListPosition pos = list->GetHeadPosition(); pos != 0 && cancel_ == 0;) {
        CDbObjectInfo& p = *list->GetNext(pos);
        if (p.selected == 0 || p.IsArchived()) continue;
        if (Step(CProgressDialog::kStepAdvance, p.name) != 0) break;
        if (p.cyclicMark == 0) {
            WriteFullObject(file, p, ObjectKind::Procedure, false);
            continue;
        }
        const std::string qualified = p.GetQualifiedName();
        if (!IsObjectName(qualified)) {
            RefuseName("procedure", qualified);
            continue;
        }
        file.WriteText("\r\n/" + Stars(78) + "\r\n** PROCEDURE " + script_text::Pad(p.name, 30) +
                       " ** Dummy text to resolve X-Refs  **\r\n" + Stars(78) + "/\r\n");
        // The stub is a valid procedure with an empty body. Procedures written after it can refer
        // to the name before its real text has appeared.
        file.WriteText("create proc " + qualified + " as return\r\n" + kBatchBreak);
    }
    // Second walk, with the reordering on: the cyclic ones in full.
    if (Settings().procedureOrder == 0) {
        for (ListPosition pos = list->GetHeadPosition(); pos != 0 && cancel_ == 0;) {
            CDbObjectInfo& p = *list->GetNext(pos);
            // No Step in this walk: the gauge already moved for these procedures when their stubs
            // were written. In this way a selected procedure moves it once over the three walks,
            // which matches the step size set from n[0].
            if (p.selected == 0 || p.IsArchived() || p.cyclicMark == 0) continue;
            WriteFullObject(file, p, ObjectKind::Procedure, true);
        }
    }
    // Third walk: the archive versions.
    for (ListPosition pos = list->GetHeadPosition(); pos != 0 && cancel_ == 0;) {
        CDbObjectInfo& p = *list->GetNext(pos);
        if (p.selected == 0 || !p.IsArchived()) continue;
        if (Step(CProgressDialog::kStepAdvance, p.name) != 0) break;
        WriteFullObject(file, p, ObjectKind::Procedure, false);
    }
    file.Flush();
    return cancel_ == 0;
}

int CExtractionSession::WriteCreateTriggers(CCheckedFile& file, KindCounters& counters) {
    CKindObjectList* list = KindList(ObjectKind::Trigger);
    if (list == nullptr) return cancel_ == 0;
    counters.n[0] = list->CountSelected();
    NextGaugeStep(counters.n[0]);
    for (ListPosition pos = list->GetHeadPosition(); pos != 0;) {
        CDbObjectInfo& t = *list->GetNext(pos);
        if (t.selected == 0) continue;
        if (Step(CProgressDialog::kStepAdvance, t.name) != 0) continue;
        // Triggers get no placeholder, so there is nothing to drop first and the last argument is
        // false.
        WriteFullObject(file, t, ObjectKind::Trigger, false);
    }
    file.Flush();
    return cancel_ == 0;
}

// --- user data types, keys, indexes ---------------------------------------------------

int CExtractionSession::WriteCreateUserTypes(CCheckedFile& file, KindCounters& counters) {
    CKindObjectList* list = KindList(ObjectKind::UserDataType);
    if (list == nullptr) return cancel_ == 0;
    counters.n[0] = list->CountSelected();
    NextGaugeStep(counters.n[0]);
    // Precision and scale are read only from servers of version 6.00 or later. The flag also picks
    // the scan format below, which must match the number of columns the procedure returns.
    const bool precision =
        connection_ != nullptr && connection_->GetVersion() >= CServerConnection::kVersion600;
    DBHANDLE h = GetDbProcess();
    for (ListPosition pos = list->GetHeadPosition(); pos != 0;) {
        CDbObjectInfo& type = *list->GetNext(pos);
        if (type.selected == 0) continue;
        if (Step(CProgressDialog::kStepAdvance, type.name) != 0) continue;
        if (!IsIdentifier(type.name)) {
            RefuseName("user data type", type.name);
            continue;
        }
        SetLine(0, "Receiving data from server...");
        if (!SendRequest("sp_a_udtinfo " + QuoteLiteral(type.name))) continue;
        SetLine(0, "Output creation orders");
        char base[256] = {}, rule[256] = {}, def[256] = {};
        uint8_t length = 0, nullable = 0, prec = 0, scale = 0;
        // A continue inside this loop goes on to the next row, not to the next type, so a refused
        // row does not leave the rest of the result unread.
        while (precision
                   ? dbscanf(h, nullptr, "%s%c%c%s%s%c%c", base, &length, &nullable, rule, def, &prec, &scale)
                   : dbscanf(h, nullptr, "%s%c%c%s%s", base, &length, &nullable, rule, def)) {
            TrimTrailingBlanks(base);
            TrimTrailingBlanks(rule);
            TrimTrailingBlanks(def);
            // The base type must be a plain identifier. Rule and default may be empty, which means
            // none is bound, and may otherwise carry an owner.
            if (!IsIdentifier(base) || (*rule && !IsObjectName(rule)) || (*def && !IsObjectName(def))) {
                RefuseName("user data type", type.name);
                continue;
            }
            std::string s = "exec sp_addtype '" + type.name + "', '" + base;
            // Compares through the connection, so the type names are matched by the same name
            // comparison as the other catalogue names in this code.
            auto is = [&](std::initializer_list<const char*> names) {
                for (const char* n : names)
                    if (connection_->CompareNames(base, n) == 0) return true;
                return false;
            };
            if (is({"char", "varchar", "nchar", "nvarchar", "binary", "varbinary"}))
                s += "(" + std::to_string(length) + ")";
            else if (is({"numeric", "numericn", "decimal", "decimaln"}))
                s += "(" + std::to_string(prec) + "," + std::to_string(scale) + ")";
            // For a type tid on varchar with length 40 and nullable 0 the result is: exec
            // sp_addtype 'tid', 'varchar(40)', 'not null'. With decimal, precision 10 and scale 2,
            // the middle part reads 'decimal(10,2)'. Other types get no brackets.
            s += std::string("', '") + (nullable == 0 ? "not " : "") + "null'\r\n" + kBatchBreak;
            file.WriteText(s);
            WritePrintLine(file, kActionCreation, "udt", type.name);
            // The bindings come after the type's own batch because they name the new type. They
            // are counted apart, rules in n[1] and defaults in n[2], while n[0] holds the selected
            // types.
            if (*rule) {
                file.WriteText(std::string("sp_bindrule ") + rule + ", " + type.name + "\r\n" + kBatchBreak);
                WritePrintLine(file, kActionBinding, "rule", rule);
                ++counters.n[1];
            }
            if (*def) {
                file.WriteText(std::string("sp_bindefault ") + def + ", " + type.name + "\r\n" + kBatchBreak);
                WritePrintLine(file, kActionBinding, "default", def);
                ++counters.n[2];
            }
        }
    }
    file.Flush();
    return cancel_ == 0;
}

// Writes primary, foreign and common keys, each counted in its own slot. With progress off the
// gauge is neither set up nor advanced, so the keys can be written as part of another step.
int CExtractionSession::WriteCreateKeys(CCheckedFile& file, KindCounters& counters, bool progress) {
    CKindObjectList* list = KindList(ObjectKind::Key);
    if (list == nullptr) return cancel_ == 0;
    if (progress) NextGaugeStep(list->CountSelected());
    DBHANDLE h = GetDbProcess();
    for (ListPosition pos = list->GetHeadPosition(); pos != 0;) {
        CDbObjectInfo& key = *list->GetNext(pos);
        if (key.selected == 0) continue;
        if (Step(progress ? CProgressDialog::kStepAdvance : 0, key.name) != 0) continue;
        // A key's name carries its parts in brackets. From titles(foreign,publishers) come the
        // table titles, the type foreign and the dependent publishers; titles(primary) has no
        // comma and leaves the dependent empty.
        const std::size_t open = key.name.find('(');
        const std::string table = key.name.substr(0, open);
        std::string dependent;
        const std::size_t comma = key.name.find(',');
        if (comma != std::string::npos)
            dependent = key.name.substr(comma + 1, key.name.find(')', comma) - comma - 1);
        // The record names its key's type; the procedure answers every key on
        // the dependent table, so a table with a foreign and a common key on
        // one table would otherwise get both twice.
        const std::string typeText =
            open == std::string::npos
                ? ""
                : key.name.substr(open + 1, key.name.find_first_of(",)", open) - open - 1);
        // 0 stands for a type word that is missing or unknown. No row is then filtered by type,
        // and whatever the procedure answers for the table is written.
        const int16_t wanted = typeText == "primary"   ? 1
                               : typeText == "foreign" ? 2
                               : typeText == "common"  ? 3
                                                       : 0;
        // Table and owner must be plain identifiers, but the dependent table may be qualified. The
        // checks come before the request, because the same parts go into both the request and the
        // statement.
        if (!IsIdentifier(table) || !IsIdentifier(key.owner) ||
            (!dependent.empty() && !IsObjectName(dependent))) {
            RefuseName("key", key.name);
            continue;
        }
        SetLine(0, "Receiving data from server...");
        std::string request = "sp_a_keyinfo " + QuoteLiteral(table) + ", " + QuoteLiteral(key.owner);
        if (!dependent.empty()) request += ", " + QuoteLiteral(dependent);
        if (!SendRequest(request)) continue;
        SetLine(0, "Output creation orders");
        int16_t type = 0;
        int32_t count = 0;
        // The row has 16 column fields in two halves: 0 to 7 are the key's columns and 8 to 15
        // their partners in the dependent table, so column i pairs with 8 + i.
        char cols[16][256] = {};
        while (dbscanf(h, nullptr, "%h%d%s%s%s%s%s%s%s%s%s%s%s%s%s%s%s%s", &type, &count, cols[0], cols[1],
                       cols[2], cols[3], cols[4], cols[5], cols[6], cols[7], cols[8], cols[9], cols[10],
                       cols[11], cols[12], cols[13], cols[14], cols[15])) {
            if (type < 1 || type > 3 || (wanted != 0 && type != wanted)) continue;
            // This check must precede the loops: a count above 8 would mix the two halves and then
            // read past the array.
            if (count < 0 || count > kMaxKeyColumns) {
                RefuseName("key (more columns than a row carries)", key.name);
                continue;
            }
            bool ok = true;
            for (int32_t i = 0; i < count; ++i) {
                TrimTrailingBlanks(cols[i]);
                TrimTrailingBlanks(cols[8 + i]);
                // Partner columns are checked only for common keys, the one type that writes them.
                ok = ok && IsIdentifier(cols[i]) && (type != 3 || IsIdentifier(cols[8 + i]));
            }
            if (!ok) {
                RefuseName("key", key.name);
                continue;
            }
            std::string s;
            if (type == 3) {
                // A common key lists its columns in pairs, one pair on a line. With id in field 0
                // and order_id in field 8 the line reads: id, order_id. The other two types list
                // just the first half on one line.
                s = "exec sp_commonkey '" + table + "', " + dependent + ",";
                for (int32_t i = 0; i < count; ++i)
                    s += std::string(i == 0 ? "\r\n  " : ",\r\n  ") + cols[i] + ", " + cols[8 + i];
            } else {
                s = type == 1 ? "exec sp_primarykey '" + table + "',\r\n"
                              : "exec sp_foreignkey '" + table + "', " + dependent + ",\r\n";
                for (int32_t i = 0; i < count; ++i) s += std::string(i == 0 ? "  " : ", ") + cols[i];
            }
            file.WriteText(s + "\r\n" + kBatchBreak);
            WritePrintLine(file, kActionCreation,
                           type == 1   ? "primary key"
                           : type == 2 ? "foreign key"
                                       : "common key",
                           type == 1 ? table : table + "," + dependent);
            // Type 1, 2 or 3 maps to slot 0, 1 or 2: primary, foreign, common. The range check at
            // the top of the loop keeps the slot valid.
            ++counters.n[type - 1];
        }
    }
    file.Flush();
    return cancel_ == 0;
}

int CExtractionSession::WriteCreateIndexes(CCheckedFile& file, KindCounters& counters, bool progress) {
    CKindObjectList* list = KindList(ObjectKind::Index);
    if (list == nullptr) return cancel_ == 0;
    if (progress) NextGaugeStep(list->CountSelected());
    DBHANDLE h = GetDbProcess();
    for (ListPosition pos = list->GetHeadPosition(); pos != 0;) {
        CDbObjectInfo& ix = *list->GetNext(pos);
        if (ix.selected == 0) continue;
        if (Step(progress ? CProgressDialog::kStepAdvance : 0, ix.name) != 0) continue;
        // An index is named as its table with the index in brackets: titles(titleind) gives the
        // table titles and the index titleind. A name without a bracket leaves the index empty and
        // is refused below.
        const std::size_t open = ix.name.find('(');
        const std::string table = ix.name.substr(0, open);
        const std::string index = open == std::string::npos
                                      ? std::string()
                                      : ix.name.substr(open + 1, ix.name.find(')', open) - open - 1);
        // For an index the owner field holds a number. It goes into the request without quotes, so
        // anything but digits is refused first.
        if (!IsObjectName(table) || !IsIdentifier(index) || ix.owner.empty() ||
            ix.owner.find_first_not_of("0123456789") != std::string::npos) {
            RefuseName("index", ix.name);
            continue;
        }
        SetLine(0, "Receiving data from server...");
        if (!SendRequest("sp_a_indexinfo " + QuoteLiteral(table) + ", " + ix.owner)) continue;
        SetLine(0, "Output creation orders");
        int16_t flags = 0, keyCount = 0, maxRows = 0;
        char segment[256] = {};
        char cols[16][256] = {};
        while (dbscanf(h, nullptr, "%h%s%h%h%s%s%s%s%s%s%s%s%s%s%s%s%s%s%s%s", &flags, segment, &keyCount,
                       &maxRows, cols[0], cols[1], cols[2], cols[3], cols[4], cols[5], cols[6], cols[7],
                       cols[8], cols[9], cols[10], cols[11], cols[12], cols[13], cols[14], cols[15])) {
            // The row carries 16 column fields, so a larger count would read past the array in the
            // loops below.
            if (keyCount < 0 || keyCount > kMaxIndexColumns) {
                RefuseName("index (more columns than a row carries)", ix.name);
                continue;
            }
            // The segment is trimmed before its check, because it is written into the statement
            // and compared with the name default.
            TrimTrailingBlanks(segment);
            bool ok = IsIdentifier(segment);
            for (int32_t i = 0; i < keyCount; ++i) ok = ok && IsIdentifier(TrimTrailingBlanks(cols[i]));
            if (!ok) {
                RefuseName("index", ix.name);
                continue;
            }
            std::string s = "create ";
            // The bits of flags become words of the statement. A value of 0x13 has 0x10, 0x2 and
            // 0x1 set and gives create unique clustered index, followed further down by with
            // IGNORE_DUP_KEY. That index raises all three counters: unique, clustered and total.
            if (flags & 0x2) {
                s += "unique ";
                ++counters.n[0];
            }
            if (flags & 0x10) {
                s += "clustered ";
                ++counters.n[1];
            }
            ++counters.n[2];
            s += "index " + index + "\r\n  on " + table + "( ";
            for (int32_t i = 0; i < keyCount; ++i) s += std::string(i ? ", " : "") + cols[i];
            s += " )";
            // The with clause may appear only if at least one option follows, so this condition
            // has to name the same bits and value as the option calls below. A new option must be
            // added in both places.
            if ((flags & (0x1 | 0x4 | 0x40)) || maxRows > 0) {
                s += "\r\n  with";
                // The separator is a blank for the first option and a comma for the later ones, so
                // no option needs to know which others are present.
                const char* sep = " ";
                auto option = [&](const std::string& text) {
                    s += sep + text;
                    sep = ", ";
                };
                if (flags & 0x1) option("IGNORE_DUP_KEY");
                if (flags & 0x4) option("IGNORE_DUP_ROW");
                if (flags & 0x40) option("ALLOW_DUP_ROW");
                if (maxRows > 0) option("max_rows_per_page = " + std::to_string(maxRows));
            }
            s += "\r\n  on ";
            // The word default is reserved in Transact-SQL, so the segment of that name has to be
            // quoted; other segment names are written bare.
            s += connection_->CompareNames(segment, "default") == 0 ? std::string("'default'")
                                                                    : std::string(segment);
            file.WriteText(s + "\r\n" + kBatchBreak);
            WritePrintLine(file, kActionCreation, "index", index);
        }
    }
    file.Flush();
    return cancel_ == 0;
}

// --- users, permissions, messages ------------------------------------------------------

int CExtractionSession::WriteCreateUsers(KindCounters& counters) {
    CCheckedFile& file = output_;
    NextGaugeStep(10);
    DBHANDLE h = GetDbProcess();
    char group[256] = {};
    // Groups are written before users, because a sp_adduser line can name its group and the group
    // must exist when the script runs.
    if (SendRequest("sp_a_groupinfo")) {
        SetLine(0, "Output creation orders");
        while (dbscanf(h, nullptr, "%s", group)) {
            TrimTrailingBlanks(group);
            if (Step(CProgressDialog::kStepGrow, group) != 0) continue;
            if (!IsIdentifier(group)) {
                RefuseName("group", group);
                continue;
            }
            file.WriteText(std::string("exec sp_addgroup ") + group + "\r\n" + kBatchBreak);
            WritePrintLine(file, kActionCreation, "group", group);
            ++counters.n[0];
            NoteFileError(file);
        }
    }
    if (SendRequest("sp_a_userinfo")) {
        SetLine(0, "Output creation orders");
        char login[256] = {}, user[256] = {};
        int32_t set = 0;
        // The user rows end when dbscanf returns 0. The set variable is passed along so that the
        // code below can tell whether the reading has moved on to the owner rows.
        for (;;) {
            if (dbscanf(h, &set, "%s%s%s", login, user, group) == 0) break;
            TrimTrailingBlanks(login);
            TrimTrailingBlanks(user);
            TrimTrailingBlanks(group);
            if (Step(CProgressDialog::kStepGrow, user) != 0) continue;
            // Login and group may be empty, the user name may not.
            if (!IsIdentifier(user) || (*login && !IsIdentifier(login)) || (*group && !IsIdentifier(group))) {
                RefuseName("user", user);
                continue;
            }
            // The guest user has no login of its own, so it is added by name alone without login
            // or group.
            if (connection_->CompareNames(user, "guest") == 0) {
                file.WriteText("exec sp_adduser guest\r\n" + kBatchBreak);
            } else {
                // A user without a login gets the user name in its place. User bob with an empty
                // login in the group staff gives: exec sp_adduser 'bob','bob','staff'.
                file.WriteText(std::string("exec sp_adduser '") + (*login ? login : user) + "','" + user +
                               "','" + group + "'\r\n" + kBatchBreak);
            }
            WritePrintLine(file, kActionCreation, "user", user);
            ++counters.n[1];
            NoteFileError(file);
        }
        // The owner comes from the same request as the users, with one column per row, and needs
        // its own scan. It is written last, after all the users.
        if (set != 0) {
            char owner[256] = {};
            while (dbscanf(h, nullptr, "%s", owner)) {
                TrimTrailingBlanks(owner);
                if (!IsIdentifier(owner)) {
                    RefuseName("database owner", owner);
                    continue;
                }
                file.WriteText(std::string("exec sp_changedbowner '") + owner + "'\r\n");
                ++counters.n[2];
                NoteFileError(file);
            }
            // The owner line carries no batch end itself; one is added here, and only if a line
            // was written.
            if (counters.n[2] > 0) file.WriteText("\r\n" + kBatchBreak);
        }
    }
    file.Flush();
    NoteFileError(file);
    // The result is 1 even when rows were skipped by Step, so a cancel cannot be read from it.
    return 1;
}

int CExtractionSession::WriteCreatePermissions(KindCounters& counters) {
    return WritePermissions(false, counters);
}

// Serves both directions. Creating repeats each grant or revoke as the server lists it; dropping
// writes a revoke for each grant. Related statements are collected in one batch, so the script has
// one print line per group and not per statement.
int CExtractionSession::WritePermissions(bool drop, KindCounters& counters) {
    CCheckedFile& file = output_;
    NextGaugeStep(10);
    DBHANDLE h = GetDbProcess();
    if (SendRequest("sp_a_perminfo")) {
        SetLine(0, drop ? "Output drop orders" : "Output creation orders");
        char action[256] = {}, privilege[256] = {}, object[256] = {}, column[256] = {}, grantee[256] = {};
        std::string prevPrivilege, prevObject, prevGrantee;
        // A statement was written since the last batch end.
        bool open = false;
        // Names the group just closed from the prev values, by its object or, for a privilege
        // without one, by its grantee. It must therefore run before those values take on the new
        // row.
        auto endBatch = [&] {
            open = false;
            file.WriteText(kBatchBreak);
            WritePrintLine(file, drop ? kActionDrop : kActionCreation, "permissions",
                           prevObject.empty() ? prevGrantee : prevObject);
        };
        while (dbscanf(h, nullptr, "%s%s%s%s%s", action, privilege, object, column, grantee)) {
            for (char* t : {action, privilege, object, column, grantee}) TrimTrailingBlanks(t);
            if (Step(CProgressDialog::kStepGrow, object) != 0) continue;
            // Object and column may be empty, as with a privilege such as create table that
            // applies to no object. Action and grantee must be present.
            bool ok = IsIdentifier(action) && IsIdentifier(grantee) && (!*object || IsObjectName(object)) &&
                      (!*column || IsIdentifier(column));
            // A privilege is one or more words ("create table").
            for (const char* p = privilege; ok && *p; ++p)
                ok = std::isalpha(static_cast<unsigned char>(*p)) || *p == ' ';
            if (!ok || !*privilege) {
                RefuseName("permission of", grantee);
                continue;
            }
            const bool grant = connection_->CompareNames(action, "grant") == 0;
            // The drops take back what was granted; a revoke has nothing to
            // take back and leaves the open batch as it is.
            if (drop && !grant) continue;
            // A batch closes when the grantee changes, or when privilege and object both change.
            // After select on authors, a select on titles for the same grantee stays in the batch;
            // an insert on titles starts a new one.
            if (open && ((connection_->CompareNames(privilege, prevPrivilege.c_str()) != 0 &&
                          connection_->CompareNames(object, prevObject.c_str()) != 0) ||
                         connection_->CompareNames(grantee, prevGrantee.c_str()) != 0))
                endBatch();
            prevPrivilege = privilege;
            prevObject = object;
            prevGrantee = grantee;
            // A grant of select on authors to bob becomes, when dropping: revoke select on authors
            // from bob. A column follows its object in brackets.
            std::string s = std::string(drop ? "revoke" : action) + " " + privilege;
            if (*object) {
                s += std::string(" on ") + object;
                if (*column) s += std::string("(") + column + ")";
            }
            // Only a grant that is being created takes the word to; the other statements are
            // revokes and take from.
            s += grant && !drop ? " to " : " from ";
            file.WriteText(s + grantee + "\r\n");
            ++counters.n[0];
            open = true;
            NoteFileError(file);
        }
        // Closes the last batch, which no following row can close. With nothing written, no batch
        // end appears.
        if (open) endBatch();
    }
    file.Flush();
    NoteFileError(file);
    return 1;
}

// Reads the user messages and hands each row to the callback, so the caller decides what is
// written while the request, the gauge and the final flush stay here. The state text is shown as
// the progress line during the reading.
void CExtractionSession::ReadUserMessages(const char* state, const UserMessageWriter& write) {
    CCheckedFile& file = output_;
    NextGaugeStep(10);
    DBHANDLE h = GetDbProcess();
    // The test is for version 6.00 exactly, not for later ones. Only then is the fifth column
    // scanned; otherwise level stays 0.
    const bool severity =
        connection_ != nullptr && connection_->GetVersion() == CServerConnection::kVersion600;
    if (SendRequest("sp_a_usermsginfo")) {
        SetLine(0, state);
        int32_t number = 0;
        int16_t unused = 0, level = 0;
        char text[256] = {}, language[256] = {};
        while (severity ? dbscanf(h, nullptr, "%d%s%h%s%h", &number, text, &unused, language, &level)
                        : dbscanf(h, nullptr, "%d%s%h%s", &number, text, &unused, language)) {
            // Only the language is trimmed. The message text is passed on as read, since blanks at
            // its end may belong to it.
            TrimTrailingBlanks(language);
            if (Step(CProgressDialog::kStepGrow, "#" + std::to_string(number) + " (" + language + ")") != 0)
                continue;
            write(number, text, language, level);
        }
    }
    file.Flush();
    NoteFileError(file);
}

int CExtractionSession::WriteCreateUserMessages(KindCounters& counters) {
    CCheckedFile& file = output_;
    // Must stay the same condition as in ReadUserMessages. If the two differed, the statement
    // would carry a level of 0 that was not read, or leave out one that was.
    const bool severity =
        connection_ != nullptr && connection_->GetVersion() == CServerConnection::kVersion600;
    const auto write = [&](int32_t number, const char* text, const char* language, int16_t level) {
        if (!IsIdentifier(language)) {
            RefuseName("message", std::to_string(number));
            return;
        }
        std::string literal;
        // A false result is reported as a text with a line end and the message is left out. The
        // literal must bring its own double quotes, as the statement below adds none.
        if (!script_text::InLiteral(text, '"', literal)) {
            RefuseName("message (its text holds a line end)", std::to_string(number));
            return;
        }
        std::string s = "sp_addmessage " + std::to_string(number);
        // The level stands between number and text. Message 50001 with level 16 gives:
        // sp_addmessage 50001, 16, then the quoted text and the language. Without the level the
        // text follows the number directly.
        if (severity) s += ", " + std::to_string(level);
        s += ", " + literal + ", " + language + "\r\n" + kBatchBreak;
        file.WriteText(s);
        WritePrintLineNumber(file, kActionCreation, "message", number);
        ++counters.n[0];
        NoteFileError(file);
    };
    ReadUserMessages("Output creation orders", write);
    return 1;
}

// --- the check-in forms: the count of the kind only --------------------------------------

#define GANTRY_COUNT_FORM(Writer, ...)          \
    {                                           \
        KindCounters counters;                  \
        const int result = Writer(__VA_ARGS__); \
        count = counters.n[0];                  \
        return result;                          \
    }

// These forms differ from the writers above only in taking an int32_t in place of KindCounters.
// The macro supplies the function body with a local named counters, and passing that local picks
// the other overload, so the call is not a recursion. The count is n[0].
int CExtractionSession::WriteCreateRules(CCheckedFile& file, int32_t& count)
    GANTRY_COUNT_FORM(WriteCreateRules, file,
                      counters) int CExtractionSession::WriteCreateDefaults(CCheckedFile& file,
                                                                            int32_t& count)
        GANTRY_COUNT_FORM(WriteCreateDefaults, file,
                          counters) int CExtractionSession::WriteCreateUserTypes(CCheckedFile& file,
                                                                                 int32_t& count)
            GANTRY_COUNT_FORM(WriteCreateUserTypes, file, counters) int CExtractionSession::WriteCreateTables(
                CCheckedFile& file, int32_t& count, bool constraintsOnly, bool progress)
                GANTRY_COUNT_FORM(WriteCreateTables, file, counters, constraintsOnly,
                                  progress) int CExtractionSession::WriteCreateKeys(CCheckedFile& file,
                                                                                    int32_t& count,
                                                                                    bool progress) {
    // Written out by hand because n[0] holds just the primary keys here. The number of selected
    // keys is taken from the list instead, with 0 when there is no list.
    KindCounters counters;
    const int result = WriteCreateKeys(file, counters, progress);
    count = KindList(ObjectKind::Key) != nullptr ? KindList(ObjectKind::Key)->CountSelected() : 0;
    return result;
}
int CExtractionSession::WriteCreateIndexes(CCheckedFile& file, int32_t& count, bool progress) {
    KindCounters counters;
    const int result = WriteCreateIndexes(file, counters, progress);
    // For indexes n[0] counts the unique ones, so the count again comes from the selection. It
    // includes indexes that were refused.
    count = KindList(ObjectKind::Index) != nullptr ? KindList(ObjectKind::Index)->CountSelected() : 0;
    return result;
}
// For views, procedures and triggers n[0] is the number selected, so the macro form fits.
int CExtractionSession::WriteCreateViews(CCheckedFile& file, int32_t& count)
    GANTRY_COUNT_FORM(WriteCreateViews, file,
                      counters) int CExtractionSession::WriteCreateProcedures(CCheckedFile& file,
                                                                              int32_t& count)
        GANTRY_COUNT_FORM(WriteCreateProcedures, file,
                          counters) int CExtractionSession::WriteCreateTriggers(CCheckedFile& file,
                                                                                int32_t& count)
            GANTRY_COUNT_FORM(WriteCreateTriggers, file, counters)

#undef GANTRY_COUNT_FORM
