// The drop writers of every kind and the drop section of a run. Every drop
// is guarded by a test that the object exists, so that a drop script runs
// against a database that lacks some of its objects, and a second run of it
// does nothing.
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>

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
using script_text::kBatchBreak;

namespace {

const char* const kTestHead = "if exists (select ";
const std::string kWhere = "\r\n           where ";
const std::string kAnd = "\r\n             and ";

// "if exists (select what\r\n from table\r\n where first[\r\n and more]...)\r\n"
std::string ExistsTest(const char* what, const char* table, const std::string& first,
                       std::initializer_list<std::string> more = {}) {
    std::string t = std::string(kTestHead) + what + "\r\n           from " + table + kWhere + first;
    for (const std::string& m : more) t += kAnd + m;
    return t + ")\r\n";
}

std::string Upto(const std::string& text, const char* ends) {
    const std::size_t at = text.find_first_of(ends);
    return at == std::string::npos ? text : text.substr(0, at);
}

std::string After(const std::string& text, char mark) {
    const std::size_t at = text.find(mark);
    return at == std::string::npos ? std::string() : text.substr(at + 1);
}

// The table of a key or index record "owner.table(name...)": the text after
// the first "." up to "(", or the whole text up to "(" when the table part
// carries no owner.
std::string TableOfRecord(const std::string& name) {
    const std::string head = Upto(name, "(");
    const std::size_t dot = head.find('.');
    return dot == std::string::npos ? head : head.substr(dot + 1);
}

}  // namespace

// --- the guarded frame ----------------------------------------------------------------

void CExtractionSession::WriteGuardedDrop(CCheckedFile& file, const std::string& test,
                                          const std::string& order, const char* kindWord,
                                          const std::string& printName, int32_t action) {
    const bool print = GenPrint();
    file.WriteText(test);
    if (print) file.WriteText("begin\r\n");
    file.WriteText(order);
    if (print) {
        WritePrintLine(file, action, kindWord, printName, 2);
        file.WriteText("end\r\n" + kBatchBreak);
    } else {
        file.WriteText(kBatchBreak);
    }
}

// --- the walk of a kind's list ----------------------------------------------------------

void CExtractionSession::WalkDropList(CCheckedFile& file, int32_t kind,
                                      const std::function<Dropped(CDbObjectInfo& object)>& drop) {
    CKindObjectList* list = KindList(kind);
    if (list == nullptr) return;
    const int32_t count = list->CountSelected();
    NextGaugeStep(count);
    if (count > 0) SetLine(0, "Output drop orders");
    for (ListPosition pos = list->GetHeadPosition(); pos != 0;) {
        CDbObjectInfo& object = *list->GetNext(pos);
        if (object.selected == 0) continue;
        if (Step(CProgressDialog::kStepAdvance, object.name) != 0) continue;
        const Dropped done = drop(object);
        if (done == Dropped::kLeftOut) continue;
        if (done == Dropped::kLeavesTheList) {
            // The record goes; the position moves back onto the record that followed it.
            const int32_t index = list->IndexOf(&object);
            list->Remove(&object);
            pos = static_cast<ListPosition>(index + 1);
            if (index >= list->GetCount()) pos = 0;
        }
        NoteFileError(file);
    }
    file.Flush();
    NoteFileError(file);
}

// --- rules, defaults, types ------------------------------------------------------------

int CExtractionSession::WriteDropBoundObjects(CCheckedFile& file, int32_t kind) {
    const bool rule = kind == ObjectKind::Rule;
    const char* kindWord = rule ? "rule" : "default";
    WalkDropList(file, kind, [&](CDbObjectInfo& object) {
        if (!IsObjectName(object.name)) {
            RefuseName(kindWord, object.name);
            return Dropped::kLeftOut;
        }
        for (const CObjectSubItem& binding : object.subItems) {
            if (binding.code != CObjectSubItem::kUdtTarget && binding.code != CObjectSubItem::kColumnTarget)
                continue;
            if (!IsObjectName(binding.text1)) {
                RefuseName(kindWord, object.name + " / " + binding.text1);
                continue;
            }
            const std::string test =
                binding.code == CObjectSubItem::kUdtTarget
                    ? ExistsTest("name", "systypes", "name='" + binding.text1 + "'")
                    : ExistsTest("name", "sysobjects", "name='" + Upto(binding.text1, ".") + "'",
                                 {"type='U'"});
            WriteGuardedDrop(file, test,
                             std::string("  exec ") + (rule ? "sp_unbindrule" : "sp_unbindefault") + " '" +
                                 binding.text1 + "'\r\n",
                             kindWord, object.name, kActionUnbinding);
        }
        WriteGuardedDrop(
            file,
            ExistsTest("name", "sysobjects", "name='" + object.name + "'", {rule ? "type='R'" : "type='D'"}),
            std::string(rule ? "  drop rule " : "  drop default ") + object.name + "\r\n", kindWord,
            object.name);
        return Dropped::kWritten;
    });
    return 1;
}

int CExtractionSession::WriteDropRules(CCheckedFile& file) {
    return WriteDropBoundObjects(file, ObjectKind::Rule);
}

int CExtractionSession::WriteDropDefaults(CCheckedFile& file) {
    return WriteDropBoundObjects(file, ObjectKind::Default);
}

int CExtractionSession::WriteDropUserTypes(CCheckedFile& file) {
    WalkDropList(file, ObjectKind::UserDataType, [&](CDbObjectInfo& type) {
        if (!IsIdentifier(type.name)) {
            RefuseName("user data type", type.name);
            return Dropped::kLeftOut;
        }
        WriteGuardedDrop(file, ExistsTest("name", "systypes", "name='" + type.name + "'"),
                         "  exec sp_droptype '" + type.name + "'\r\n", "udt", type.name);
        return Dropped::kWritten;
    });
    return 1;
}

// --- tables ------------------------------------------------------------------------

void CExtractionSession::WriteDropTableDelta(CCheckedFile& file, CDbObjectInfo& table) {
    const std::string qualified = table.GetQualifiedName();
    for (const CObjectSubItem& item : table.subItems) {
        if (item.code == CObjectSubItem::kBoundRule || item.code == CObjectSubItem::kBoundDefault) {
            // text1: "rule,column".
            const std::string bound = Upto(item.text1, ",");
            const std::string column = After(item.text1, ',');
            if (!IsIdentifier(column) || !IsObjectName(bound)) {
                RefuseName("binding of", qualified + "." + column);
                continue;
            }
            const bool rule = item.code == CObjectSubItem::kBoundRule;
            file.WriteText(std::string(rule ? "sp_unbindrule '" : "sp_unbindefault '") + table.name + "." +
                           column + "'\r\n" + kBatchBreak);
            WritePrintLine(file, kActionUnbinding, rule ? "rule" : "default", bound);
        } else if (item.code >= CObjectSubItem::kForeignKey && item.code <= CObjectSubItem::kCheck) {
            if (!IsIdentifier(item.text1)) {
                RefuseName("constraint", item.text1);
                continue;
            }
            file.WriteText("alter table " + qualified + "\r\n  drop constraint " + item.text1 + "\r\n" +
                           kBatchBreak);
            WritePrintLine(file, kActionAlteration, "table", table.name);
        }
    }
}

void CExtractionSession::WriteDropTable(CCheckedFile& file, CDbObjectInfo& table) {
    file.WriteText(ExistsTest("name", "sysobjects", "name='" + table.name + "'",
                              {"uid=user_id('" + table.owner + "')", "type='U'"}));
    file.WriteText("begin\r\n");
    for (const CDbObjectInfo* ref : table.References()) {
        if (ref->externalRefMark == 0) continue;
        // The owner text of a referencing constraint is "db..table".
        const std::string& owner = ref->owner;
        const std::string database = Upto(owner, ".");
        std::string target = owner;
        if (Settings().refCurrentDb == 0 && connection_ != nullptr &&
            connection_->CompareNames(database.c_str(), profile_->database.c_str()) == 0 &&
            owner.size() >= database.size() + 2)
            target = owner.substr(database.size() + 2);
        if (!IsObjectName(target) || !IsIdentifier(ref->name)) {
            RefuseName("referencing constraint", target + " " + ref->name);
            continue;
        }
        file.WriteText("  if object_id('" + target + "') is not null\r\n    alter table " + target +
                       "\r\n    drop constraint " + ref->name + "\r\n");
    }
    file.WriteText("  drop table " + table.owner + "." + table.name + "\r\n");
    WritePrintLine(file, kActionDrop, "table", table.name, 2);
    file.WriteText("end\r\n" + kBatchBreak);
}

int CExtractionSession::WriteDropTables(CCheckedFile& file) {
    WalkDropList(file, ObjectKind::Table, [&](CDbObjectInfo& table) {
        if (!IsIdentifier(table.name) || !IsIdentifier(table.owner)) {
            RefuseName("table", table.GetQualifiedName());
            return Dropped::kLeftOut;
        }
        if (table.subItemDiffMark != 0) {
            WriteDropTableDelta(file, table);
            return Dropped::kLeavesTheList;
        }
        WriteDropTable(file, table);
        return Dropped::kWritten;
    });
    return cancel_ == 0;
}

// --- keys and indexes ----------------------------------------------------------------

int CExtractionSession::WriteDropKeys(CCheckedFile& file) {
    WalkDropList(file, ObjectKind::Key, [&](CDbObjectInfo& key) {
        const std::string table = TableOfRecord(key.name);
        const std::string inside = After(key.name, '(');
        const std::string type = Upto(inside, ",)");
        const std::size_t comma = inside.find(',');
        const std::string dependent =
            comma == std::string::npos ? std::string() : Upto(inside.substr(comma + 1), ")");
        const char letter = type.empty() ? '\0' : type[0];
        if (letter != 'p' && letter != 'f' && letter != 'c') return Dropped::kLeftOut;
        if (!IsIdentifier(table) || (letter != 'p' && !IsIdentifier(dependent))) {
            RefuseName("key", key.name);
            return Dropped::kLeftOut;
        }
        if (letter == 'p') {
            WriteGuardedDrop(file, ExistsTest("id", "syskeys", "object_name(id)='" + table + "'", {"type=1"}),
                             "  exec sp_dropkey 'primary', '" + table + "'\r\n", "primary key", table);
        } else {
            const bool foreign = letter == 'f';
            WriteGuardedDrop(
                file,
                ExistsTest("id", "syskeys", "object_name(id)='" + table + "'",
                           {"object_name(depid)='" + dependent + "'", foreign ? "type=2" : "type=3"}),
                std::string("  exec sp_dropkey '") + (foreign ? "foreign" : "common") + "', '" + table +
                    "', '" + dependent + "'\r\n",
                foreign ? "foreign key" : "common key", table + "," + dependent);
        }
        return Dropped::kWritten;
    });
    return 1;
}

int CExtractionSession::WriteDropIndexes(CCheckedFile& file) {
    WalkDropList(file, ObjectKind::Index, [&](CDbObjectInfo& index) {
        const std::string table = TableOfRecord(index.name);
        const std::string name = Upto(After(index.name, '('), ")");
        if (!IsIdentifier(table) || !IsIdentifier(name)) {
            RefuseName("index", index.name);
            return Dropped::kLeftOut;
        }
        WriteGuardedDrop(file,
                         ExistsTest("name", "sysindexes", "name='" + name + "'",
                                    {"indid>0", "object_name(id)='" + table + "'"}),
                         " drop index " + table + "." + name + "\r\n", "index", name);
        return Dropped::kWritten;
    });
    return 1;
}

// --- views, procedures, triggers ------------------------------------------------------

int CExtractionSession::WriteDropViews(CCheckedFile& file) {
    WalkDropList(file, ObjectKind::View, [&](CDbObjectInfo& view) {
        if (!IsIdentifier(view.name)) {
            RefuseName("view", view.name);
            return Dropped::kLeftOut;
        }
        WriteGuardedDrop(file, ExistsTest("name", "sysobjects", "name='" + view.name + "'", {"type='V'"}),
                         "  drop view " + view.name + "\r\n", "view", view.name);
        return Dropped::kWritten;
    });
    return 1;
}

int CExtractionSession::WriteDropCodeObjects(CCheckedFile& file, int32_t kind) {
    const bool trigger = kind == ObjectKind::Trigger;
    const char* kindWord = trigger ? "trigger" : "procedure";
    WalkDropList(file, kind, [&](CDbObjectInfo& object) {
        if (!IsIdentifier(object.name) || !IsIdentifier(object.owner)) {
            RefuseName(kindWord, object.GetQualifiedName());
            return Dropped::kLeftOut;
        }
        WriteGuardedDrop(
            file,
            ExistsTest("name", "sysobjects", "name='" + object.name + "'",
                       {"uid=user_id('" + object.owner + "')", trigger ? "type='TR'" : "type='P'"}),
            std::string(trigger ? "  drop trigger " : "  drop procedure ") + object.owner + "." +
                object.name + "\r\n",
            kindWord, object.name);
        return Dropped::kWritten;
    });
    return 1;
}

int CExtractionSession::WriteDropProcedures(CCheckedFile& file) {
    return WriteDropCodeObjects(file, ObjectKind::Procedure);
}

int CExtractionSession::WriteDropTriggers(CCheckedFile& file) {
    return WriteDropCodeObjects(file, ObjectKind::Trigger);
}

// --- users and groups, permissions, messages ----------------------------------------------

int CExtractionSession::WriteDropUsers() {
    CCheckedFile& file = output_;
    NextGaugeStep(10);
    DBHANDLE h = GetDbProcess();
    char login[256] = {}, user[256] = {}, group[256] = {};
    if (SendRequest("sp_a_userinfo")) {
        SetLine(0, "Output drop orders");
        int32_t set = 0;
        while (dbscanf(h, &set, "%s%s%s", login, user, group)) {
            TrimTrailingBlanks(login);
            TrimTrailingBlanks(user);
            if (Step(CProgressDialog::kStepGrow, user) != 0) continue;
            // sp_dropuser and the test on sysusers take the name in the database.
            const std::string name = *user ? user : login;
            if (!IsIdentifier(name) || (*user && !IsIdentifier(user))) {
                RefuseName("user", *user ? user : login);
                continue;
            }
            if (connection_->CompareNames(user, "guest") == 0) {
                WriteGuardedDrop(file, ExistsTest("*", "sysusers", "suid = -1"),
                                 "  exec sp_dropuser guest\r\n", "user", user);
            } else {
                WriteGuardedDrop(
                    file, ExistsTest("name", "sysusers", "name='" + name + "'", {"uid > 1", "uid != gid"}),
                    "  exec sp_dropuser '" + name + "'\r\n", "user", *user ? user : login);
            }
            NoteFileError(file);
        }
        // The second result set names the database owner: not a user to drop.
        if (set != 0) {
            char owner[256] = {};
            while (dbscanf(h, nullptr, "%s", owner)) {
            }
        }
    }
    if (SendRequest("sp_a_groupinfo")) {
        SetLine(0, "Output drop orders");
        while (dbscanf(h, nullptr, "%s", group)) {
            TrimTrailingBlanks(group);
            if (Step(CProgressDialog::kStepGrow, group) != 0) continue;
            if (!IsIdentifier(group)) {
                RefuseName("group", group);
                continue;
            }
            WriteGuardedDrop(file,
                             ExistsTest("name", "sysusers", "name='" + std::string(group) + "'",
                                        {"uid = gid", "gid = -suid", "suid != -2"}),
                             std::string("  exec sp_dropgroup '") + group + "'\r\n", "group", group);
            NoteFileError(file);
        }
    }
    file.Flush();
    NoteFileError(file);
    return 1;
}

int CExtractionSession::WriteDropPermissions() {
    KindCounters unused;
    return WritePermissions(true, unused);
}

int CExtractionSession::WriteDropUserMessages() {
    CCheckedFile& file = output_;
    const int32_t version = connection_ != nullptr ? connection_->GetVersion() : 0;
    // Messages of the 10.x line live in the database, the others in master.
    const char* table =
        version == CServerConnection::kVersion1000 ? "sysusermessages" : "master..sysmessages";
    ReadUserMessages("Output drop orders", [&](int32_t number, const char*, const char*, int16_t) {
        const std::string n = std::to_string(number);
        WriteGuardedDrop(file, ExistsTest("error", table, "error=" + n),
                         "  exec sp_dropmessage " + n + "\r\n", "message", n);
        NoteFileError(file);
    });
    return 1;
}

// --- the drop section of a run ------------------------------------------------------------

void CExtractionSession::WriteDropScripts() {
    static const std::vector<int32_t> kDropOrder = {10, 11, 8, 7, 6, 5, 4, 3, 2, 1, 0, 9};
    CFileOptions& options = GetFileOptions();
    CObjectSelection& selection = GetSelection();
    std::string previous;
    for (std::size_t at = 0; at < kDropOrder.size(); ++at) {
        const int32_t kind = kDropOrder[at];
        if (cancel_ != 0) break;
        if (selection.GetKindState(kind) == CObjectSelection::kNone) continue;
        const std::string file = options.GetDropFile(kind);
        EnterSectionFile(previous, file, kind);
        Report("\r\nGenerating Drop Orders...\r\nOutput file         : " + file);
        // The byte count reported takes in what the file held before.
        std::error_code error;
        const auto before = std::filesystem::file_size(file, error);
        const uint64_t earlier = error ? 0 : before;
        if (!OpenForAppend(file)) {
            NoteSectionsNotWritten("drop", kDropOrder, at);
            break;
        }
        output_.WriteString(SectionHeader("drop", GetKindDisplayName(kind)).c_str());
        switch (kind) {
            case ObjectKind::Rule:
                WriteDropRules(output_);
                break;
            case ObjectKind::Default:
                WriteDropDefaults(output_);
                break;
            case ObjectKind::UserDataType:
                WriteDropUserTypes(output_);
                break;
            case ObjectKind::Table:
                WriteDropTables(output_);
                break;
            case ObjectKind::Key:
                WriteDropKeys(output_);
                break;
            case ObjectKind::Index:
                WriteDropIndexes(output_);
                break;
            case ObjectKind::View:
                WriteDropViews(output_);
                break;
            case ObjectKind::Procedure:
                WriteDropProcedures(output_);
                break;
            case ObjectKind::Trigger:
                WriteDropTriggers(output_);
                break;
            case ObjectKind::UserGroup:
                WriteDropUsers();
                break;
            case ObjectKind::Permission:
                WriteDropPermissions();
                break;
            default:
                WriteDropUserMessages();
                break;
        }
        if (output_.IsOpen()) output_.Flush();
        NoteFileError(output_);
        char text[64];
        std::snprintf(text, sizeof text, "Total output        : %lu bytes.",
                      static_cast<unsigned long>(
                          static_cast<uint32_t>(earlier + static_cast<uint32_t>(output_.GetByteCount()))));
        Report(text);
        CloseOutput();
        if (fileFailed_ != 0) NoteSectionsNotWritten("drop", kDropOrder, at);
    }
}
