// A selection with one object of every listed kind (a table with two
// columns, a sub-item and a reference, a rule with a binding, procedures
// with an archive version), and its stored bytes built by hand.
#pragma once

#include "foundation/catalogue/object_selection.h"
#include "stored_bytes.h"

namespace golden {

// Builds one selection twice: as records in Build and as hand-ordered bytes in SectionBytes. The
// two must agree value for value, so a change in Build needs the same change in the byte side,
// where ListHead, Object and Column write the fields in their stored order. The objects share this
// one date, which is why Object can write it without taking it as a parameter.
constexpr int32_t kDate = 800000000;

inline CDbObjectInfo* Add(CObjectSelection& s, int32_t kind, const std::string& name, int32_t selected = 1) {
    return s.GetKindList(kind)->AddObject(name, "dbo", kDate, selected);
}

inline void Build(CObjectSelection& s) {
    // The three kinds changed after the loop give 2 at position 7, 0 at position 10 and 2 at
    // position 11 in the row of states that SectionBytes writes.
    for (int32_t kind = 0; kind < kKindCount; ++kind) s.UpdateKindState(kind, 1);
    s.UpdateKindState(ObjectKind::Procedure, 2);
    s.UpdateKindState(ObjectKind::Permission, 0);
    s.UpdateKindState(ObjectKind::UserMessage, 2);
    for (int32_t kind = 0; kind < kListedKindCount; ++kind) {
        CKindObjectList& list = *s.GetKindList(kind);
        list.dateFrom = "01/02/1995";
        list.dateTo = "12/29/2026";
    }
    s.GetKindList(ObjectKind::Key)->considerTables = 1;
    s.GetKindList(ObjectKind::Procedure)->showArchives = 1;

    CDbObjectInfo* rule = Add(s, ObjectKind::Rule, "r_state");
    rule->textSize = 30;
    rule->checksum = 0x1234;
    rule->subItems.emplace_back("COL", "authors.state", "");
    Add(s, ObjectKind::Default, "d_zero");
    Add(s, ObjectKind::UserDataType, "id_type");
    CDbObjectInfo* table = Add(s, ObjectKind::Table, "titles");
    CBcpColumn id;
    id.name = "title_id";
    id.typeName = "varchar(6)";
    id.typeCode = 39;
    CBcpColumn price;
    price.name = "price";
    price.typeName = "numeric(8,2)";
    price.typeCode = 108;
    price.precision = 8;
    price.scale = 2;
    price.nullable = 1;
    price.assignment = 2;
    price.numericConstant = 1.5;
    price.stringConstant = "x";
    table->columns = {id, price};
    table->subItems.emplace_back("PK", "pk_titles", "(title_id)");
    table->AddExternalReference("publishers", "dbo");
    Add(s, ObjectKind::Key, "titles(pk)");
    // The size is 1048577, which does not fit in 16 bits, so a field stored too narrow would show
    // up.
    Add(s, ObjectKind::Index, "titles(ix_title)")->textSize = 0x10 * 65536 + 1;
    Add(s, ObjectKind::View, "v_titles");
    Add(s, ObjectKind::Procedure, "p_list");
    Add(s, ObjectKind::Procedure, "p_unused", 0);
    CDbObjectInfo* old =
        s.GetKindList(ObjectKind::Procedure)->AddArchiveOnly("p_old", 12, 3, "Jan 02 1996, ann, first", 0);
    // AddArchiveOnly takes no date, but Object writes kDate for each record, so the date is set by
    // hand.
    old->creationDate = kDate;
    Add(s, ObjectKind::Trigger, "tr_titles");
    for (int32_t kind = 0; kind < kListedKindCount; ++kind) s.GetKindList(kind)->RememberServerCount();
}

// The parameters are stored in the reverse of their order here, showArchives before
// considerTables. ListHead(1) therefore describes the key list and ListHead(0, 1) the procedure
// list.
inline Bytes ListHead(int32_t considerTables = 0, int32_t showArchives = 0) {
    Bytes b;
    b.I32(1).I32(0).I32(0).I32(0).Str("01/02/1995").Str("12/29/2026").Str("dbo").Str("");
    b.I32(0).I32(showArchives).I32(considerTables);
    return b;
}

inline Bytes Object(const std::string& name, int32_t selected = 1, int32_t archive = -1,
                    int32_t textSize = -1, int32_t checksum = 0) {
    Bytes b;
    b.I32(selected).Str(name).Str("dbo").I32(kDate).I32(archive).I32(textSize).I32(checksum);
    return b;
}

inline Bytes Column(const std::string& name, const std::string& type, int32_t code, int16_t precision,
                    int16_t scale, int32_t nullable, int16_t assignment, double constant,
                    const std::string& text) {
    Bytes b;
    b.Str(name).Str(type).I32(code).I16(precision).I16(scale).I32(nullable).I32(0).I16(assignment);
    b.F64(constant).Str(text);
    return b;
}

// The selection section of Build, from the record tables.
inline std::string SectionBytes() {
    Bytes b;
    for (int32_t state : {1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 0, 2}) b.I32(state);
    // Nine lists follow, each as its kind number, its head, its object count and its objects.
    b.I32(9);
    b.I32(0).Add(ListHead()).I32(1).Add(Object("r_state", 1, -1, 30, 0x1234));
    b.I32(1).Str("COL").Str("authors.state").Str("");
    // The last zero is an empty sub-item count. Rules and defaults carry that count after the
    // object, while types, keys, indexes, views, procedures and triggers end with the object
    // itself.
    b.I32(1).Add(ListHead()).I32(1).Add(Object("d_zero")).I32(0);
    b.I32(2).Add(ListHead()).I32(1).Add(Object("id_type"));
    b.I32(3).Add(ListHead()).I32(1).Add(Object("titles"));
    // A table goes on with three counted runs in this order: columns, sub-items and references.
    b.I32(2).Add(Column("title_id", "varchar(6)", 39, 0, 0, 0, -1, 0.0, ""));
    b.Add(Column("price", "numeric(8,2)", 108, 8, 2, 1, 2, 1.5, "x"));
    b.I32(1).Str("PK").Str("pk_titles").Str("(title_id)");
    b.I32(1).Str("publishers").Str("dbo");
    b.I32(4).Add(ListHead(1)).I32(1).Add(Object("titles(pk)"));
    b.I32(5).Add(ListHead()).I32(1).Add(Object("titles(ix_title)", 1, -1, 0x10 * 65536 + 1));
    b.I32(6).Add(ListHead()).I32(1).Add(Object("v_titles"));
    // The three records keep the order in which Build added them. Of the archive data of p_old the
    // version 3 is stored, but neither the repository number 12 nor the text.
    b.I32(7)
        .Add(ListHead(0, 1))
        .I32(3)
        .Add(Object("p_list"))
        .Add(Object("p_unused", 0))
        .Add(Object("p_old", 0, 3));
    b.I32(8).Add(ListHead()).I32(1).Add(Object("tr_titles"));
    return b.data;
}

}  // namespace golden
