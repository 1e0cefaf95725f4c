// One object: its text loaded through dbcreator, analysed, searched by kind.
#include <cstring>

#include "dbcreator/dbcreator.h"
#include "objxref/objxref_module.h"
#include "objxref/objxref_state.h"
#include "sqlbridge/sqlbridge.h"

namespace objxref {
namespace {

bool OnlyBlanks(const char* text) {
    return text[std::strspn(text, " \t\r\n")] == '\0';
}

// Leaves the connection ready for the program's next request.
void ReleaseConnection(DBHANDLE connection) {
    switch (dbgetconnectionstatus(connection)) {
        case 3:
        case 4:
        case 5:
            dbendproc(connection, nullptr, 56);
            break;
        case 6:
        case 7:
        case 8:
            dbendrequest(connection);
            break;
        default:
            break;
    }
}

// Stored procedures and views are searched for references.
bool KnownKind(unsigned char kind) {
    return kind == 'P' || kind == 'V';
}

void BoxUnknownKind() {
    Box("ObjXref_ParseObjText(): Unknown object kind.");
}

// The searches of the object's kind over its tree; false when one fails.
bool SearchByKind(unsigned char kind, Node* root) {
    switch (kind) {
        case 'P':
            return SearchExecRefs(root) && SearchGrantRefs(root) && SearchRevokeRefs(root);
        case 'V':
            return SearchTableRefs(root);
        default:
            BoxUnknownKind();
            return false;
    }
}

}  // namespace

// 1 when the text was analysed and searched. A text that the lexer or the
// grammar rejects, or an analysis the driver refuses (its error records are
// waiting to be drained), gives 0 so that the caller logs it and drains.
int ParseObjText(unsigned char kind, const char* name, const char* text, int version) {
    if (name == nullptr || text == nullptr) return 0;
    if (OnlyBlanks(text)) return 1;

    Verdicts v;
    Node* root = StartAnalysis(text, version, v);
    // A refused analysis has no verdicts of its own; otherwise each step
    // that failed is shown, in the order of the steps.
    if (v.overall != 1) {
        Box("ObjXref_ParseObjText(): Pb_Top_Analysis_Fct");
    } else {
        if (v.lexing == -1) Box("ObjXref_ParseObjText(): Error in Lexing process");
        if (v.parsing == -1) Box("ObjXref_ParseObjText(): Error in Parsing process");
        if (v.tables != 1) Box("ObjXref_ParseObjText(): Error in Table_Symbols process");
    }
    if (v.cleanup != 1) Box("ObjXref_ParseObjText(): Pb. RAM_Cleanup");

    int result = 0;
    if (root != nullptr && v.overall == 1 && v.lexing == 1 && v.parsing == 1) {
        if (!AnalysisOpen())
            Box("ObjXref_ParseObjText(): Cant_Read_TSQLinfo");
        else
            result = SearchByKind(kind, root) ? 1 : 0;
    }
    EndAnalysis();
    return result;
}

}  // namespace objxref

int ObjXref_LoadAndParseOneObj(void* connection, int version, unsigned char kind, const char* name) {
    DBHANDLE handle = static_cast<DBHANDLE>(connection);
    if (handle == nullptr || dbisdead(handle) || name == nullptr || *name == '\0') return 0;
    objxref::FreeRefList();
    // A kind that has no searches is told as such, before its text is asked
    // for (the loader would refuse it as unreadable).
    if (!objxref::KnownKind(kind)) {
        objxref::BoxUnknownKind();
        return 0;
    }
    int result = 0;
    const char* text = CreateDB_LoadOneObjText(handle, version, kind, name, 0);
    if (text == nullptr) {
        objxref::Box("Error while reading object: '%s'", name);
    } else {
        result = objxref::ParseObjText(kind, name, text, version);
        if (result == 0) objxref::Box("Error while parsing text of object: '%s'", name);
    }
    if (!dbisdead(handle)) objxref::ReleaseConnection(handle);
    return result;
}

int ObjXref_ParseOneObjText(int version, unsigned char kind, const char* name, const char* text) {
    if (name == nullptr || *name == '\0' || text == nullptr) return 0;
    objxref::FreeRefList();
    const int result = objxref::ParseObjText(kind, name, text, version);
    if (result == 0) objxref::Box("Error while parsing text of object: '%s'", name);
    return result;
}
