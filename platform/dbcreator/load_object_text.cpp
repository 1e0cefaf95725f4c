// CreateDB_LoadOneObjText: a view's or procedure's text read from the server.
#include <string>

#include "dbcreator/dbcreator.h"
#include "sqlbridge/object_text.h"
#include "sqlbridge/sqlbridge.h"

namespace {

constexpr int32_t kDialectPieceEndLfIsCr = 5;

// The text handed out last.
std::string& LastText() {
    // One buffer serves the whole process, which is why a caller must copy a text it wants to
    // keep.
    static std::string text;
    return text;
}

// Null marks an unknown kind, and the caller turns it away before the server is asked.
const char* TextProcedure(unsigned char kind) {
    switch (kind) {
        case 'V':
            return "sp_a_viewinfo";
        case 'P':
            return "sp_a_spinfo";
        default:
            return nullptr;
    }
}

}  // namespace

char* CreateDB_LoadOneObjText(void* connection, int32_t version, unsigned char kind, const char* name,
                              int32_t /*reserved*/) {
    std::string& text = LastText();
    // Cleared ahead of the checks, so even a call with bad arguments ends the life of the previous
    // text.
    text.clear();
    const char* procedure = TextProcedure(kind);
    if (connection == nullptr || procedure == nullptr || name == nullptr || *name == '\0') return nullptr;
    DBHANDLE handle = static_cast<DBHANDLE>(connection);
    if (!gantry::sql::LoadTextByProcedure(handle, procedure, name, version == kDialectPieceEndLfIsCr, text)) {
        // Drops whatever a failed load may have left behind.
        text.clear();
        return nullptr;
    }
    return text.data();
}
