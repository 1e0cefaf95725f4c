/*
 * Finds message texts by number with a linear search of a constant table, so the order of the
 * entries is free.
 */
#include "foundation/connection/connection_strings.h"

namespace {

struct Entry {
    uint32_t id;
    const char* text;
};

// CheckCatalogueProcedures compares the first ten characters of the server's release text with
// ProcedureRelease, so that entry must stay ten characters long.
constexpr Entry kStrings[] = {
    {ConnectionStringId::ProcedureRelease, "10/31/1997"},
    {ConnectionStringId::ProceduresMissing,
     "Gantry requires stored procedures which have not been installed\non this server.\n"
     "Run the \"Server Installation\" utility to complete installation."},
    {ConnectionStringId::OpenConnectionFailed, "Open connection to server failed"},
    {ConnectionStringId::ProceduresOutdated,
     "The stored procedures found on this server correspond\nto a previous version of Gantry.\n\n"
     "Please run the \"Server Side Install\" utility to upgrade them."},
};

}  // namespace

std::string ConnectionString(uint32_t id) {
    for (const Entry& e : kStrings)
        if (e.id == id) return e.text;
    // Number 99, for example, gives "<Bad resource ID=99>".
    return "<Bad resource ID=" + std::to_string(id) + ">";
}
